// GLib and EDS before any Qt header: gio's headers use "signals" as a name.
#include <libecal/libecal.h>

#include "EdsCalendarModule.h"

#include "EdsCalendarConnection.h"

namespace horlune {

namespace {

QString text(const gchar* s) {
    return s ? QString::fromUtf8(s) : QString();
}

}  // namespace

std::unique_ptr<CalendarConnection> EdsCalendarModule::connect(std::function<void()> changed) {
    return std::make_unique<EdsCalendarConnection>(std::move(changed));
}

QString EdsCalendarModule::tzidFor(const QString& zoneIdentifier) {
    ICalTimezone* zone = i_cal_timezone_get_builtin_timezone(zoneIdentifier.toUtf8().constData());
    if (!zone || zone == i_cal_timezone_get_utc_timezone()) return {};
    return text(i_cal_timezone_get_tzid(zone));
}

QString EdsCalendarModule::calendarFileHandlerID() {
    GAppInfo* handler = g_app_info_get_default_for_type("text/calendar", FALSE);
    if (!handler) return {};
    const QString id = text(g_app_info_get_id(handler));
    g_object_unref(handler);
    return id;
}

QStringList EdsCalendarModule::installedApplicationIDs() {
    QStringList ids;
    GList* all = g_app_info_get_all();
    for (GList* link = all; link; link = link->next) {
        if (const char* id = g_app_info_get_id(G_APP_INFO(link->data))) ids << text(id);
    }
    g_list_free_full(all, g_object_unref);
    return ids;
}

bool EdsCalendarModule::launchApplication(const QString& applicationID) {
    GAppInfo* app = g_app_info_get_default_for_type("text/calendar", FALSE);
    if (app && applicationID != text(g_app_info_get_id(app))) g_clear_object(&app);
    GList* all = g_app_info_get_all();
    for (GList* link = all; link && !app; link = link->next) {
        if (applicationID == text(g_app_info_get_id(G_APP_INFO(link->data))))
            app = G_APP_INFO(g_object_ref(link->data));
    }
    g_list_free_full(all, g_object_unref);
    if (!app) return false;
    // GLib splits the desktop file's Exec line into an argument list and starts it without a
    // shell (or activates the application over D-Bus when it asks for that).
    GError* error = nullptr;
    const bool started = g_app_info_launch(app, nullptr, nullptr, &error);
    g_clear_error(&error);
    g_object_unref(app);
    return started;
}

}  // namespace horlune

extern "C" Q_DECL_EXPORT horlune::CalendarModule* horlune_calendar_module_v1() {
    static horlune::EdsCalendarModule module;
    return &module;
}
