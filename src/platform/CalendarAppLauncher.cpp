// GLib before any Qt header: gio's headers use "signals" as a name.
#include <gio/gio.h>

#include "CalendarAppLauncher.h"

namespace horlune {

namespace {

GAppInfo* calendarApplication() {
    GAppInfo* handler = g_app_info_get_default_for_type("text/calendar", FALSE);
    const QString handlerId = handler ? QString::fromUtf8(g_app_info_get_id(handler)) : QString();

    QStringList installed;
    GList* all = g_app_info_get_all();
    for (GList* link = all; link; link = link->next) {
        if (const char* id = g_app_info_get_id(G_APP_INFO(link->data))) installed << QString::fromUtf8(id);
    }
    const QString chosen = CalendarAppLauncher::chooseApplicationId(handlerId, installed);

    GAppInfo* result = nullptr;
    if (handler && chosen == handlerId) result = G_APP_INFO(g_object_ref(handler));
    for (GList* link = all; link && !result && !chosen.isEmpty(); link = link->next) {
        if (chosen == QString::fromUtf8(g_app_info_get_id(G_APP_INFO(link->data))))
            result = G_APP_INFO(g_object_ref(link->data));
    }
    g_list_free_full(all, g_object_unref);
    g_clear_object(&handler);
    return result;
}

}  // namespace

const QStringList& CalendarAppLauncher::fallbackApplicationIds() {
    static const QStringList ids = {QStringLiteral("org.gnome.Calendar.desktop"),
                                    QStringLiteral("org.gnome.Evolution.desktop")};
    return ids;
}

QString CalendarAppLauncher::chooseApplicationId(const QString& calendarFileHandlerId,
                                                 const QStringList& installedIds) {
    if (!calendarFileHandlerId.isEmpty()) return calendarFileHandlerId;
    for (const QString& id : fallbackApplicationIds())
        if (installedIds.contains(id)) return id;
    return {};
}

QString CalendarAppLauncher::applicationId() {
    GAppInfo* app = calendarApplication();
    if (!app) return {};
    const QString id = QString::fromUtf8(g_app_info_get_id(app));
    g_object_unref(app);
    return id;
}

bool CalendarAppLauncher::launch() {
    GAppInfo* app = calendarApplication();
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
