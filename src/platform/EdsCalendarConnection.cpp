// GLib and EDS before any Qt header: gio's headers use "signals" as a name.
#include <libecal/libecal.h>
#include <libedataserver/libedataserver.h>

#include "EdsCalendarConnection.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <map>
#include <memory>

namespace horlune {

namespace {

// A finite wait for "connected" blocks the main thread for all of it (and 0 waits forever):
// open without waiting and follow the client's "readonly" notices instead.
constexpr guint32 kNoWait = static_cast<guint32>(-1);
// A calendar's backend can be slow to start on a busy machine: its opening is tried this many
// times, a second, two and four apart, before the calendar is left out until it changes.
constexpr int kOpenAttempts = 4;

// The app's category by its name: the module shares no code with the app.
Q_LOGGING_CATEGORY(lcStore, "horlune")

QString text(const gchar* s) {
    // GLib getters give null for a field that is not set, which becomes an empty string here.
    return s ? QString::fromUtf8(s) : QString();
}

// The client's own "readonly" flag is also set by a notice queued when it connected, which can
// land late and say read-only for a moment. The backend property is what the backend last
// announced, so ask that instead.
bool isWritable(EClient* client) {
    gchar* value = nullptr;
    const bool known = e_client_get_backend_property_sync(client, CLIENT_BACKEND_PROPERTY_READONLY, &value,
                                                          nullptr, nullptr);
    // The property is text, and only exactly "FALSE" counts as writable: a null or any other value
    // reads as read-only. The client's own flag decides only when the property could not be
    // fetched.
    const bool writable = known ? g_strcmp0(value, "FALSE") == 0 : !e_client_is_readonly(client);
    g_free(value);
    return writable;
}

// The texts are marked where they stand so that lupdate files them under this context.
QString storeText(const char* source) {
    return QCoreApplication::translate("horlune::CalendarStore", source);
}

using Calendar = CalendarConnection::Calendar;
using Failure = CalendarConnection::Failure;
using SaveResult = CalendarConnection::SaveResult;
using State = CalendarConnection::State;

// Chooses the message by the error's domain and keeps the error's own text as the detail. The
// error is dereferenced at once, so it must not be null.
Failure failureFrom(const GError* error) {
    QString message;
    if (error->domain == E_CLIENT_ERROR) {
        // The code's own text comes in our language; the service's message in its own.
        message = text(e_client_error_to_string(static_cast<EClientError>(error->code)));
    } else if (error->domain == E_CAL_CLIENT_ERROR) {
        message = text(e_cal_client_error_to_string(static_cast<ECalClientError>(error->code)));
    } else if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_FOUND)) {
        message = storeText(QT_TRANSLATE_NOOP("horlune::CalendarStore", "The calendar no longer exists."));
    } else if (error->domain == G_DBUS_ERROR) {
        message = storeText(
            QT_TRANSLATE_NOOP("horlune::CalendarStore", "The calendar store could not be reached."));
    } else {
        message = storeText(
            QT_TRANSLATE_NOOP("horlune::CalendarStore", "The event could not be added to the calendar."));
    }
    // Stripping cuts the "GDBus.Error:…:" prefix out of the message in place, so it works on a
    // copy and leaves the caller's error as it was.
    GError* copy = g_error_copy(error);
    g_dbus_error_strip_remote_error(copy);
    QString detail = text(copy->message);
    g_error_free(copy);
    // The detail stays empty when it would only repeat the message.
    if (detail == message) detail.clear();
    return {message, detail};
}

// Holds the connection weakly across an asynchronous call.
struct Job {
    QPointer<EdsCalendarConnection> store;
    // The source's uid and not a pointer to its entry, because sync() may erase the entry while
    // the call is under way. It stays empty in the job that open() makes.
    QString uid;
};

// Carries one save through its calls to the store. The job owns a reference to the client and the
// built component; it travels as the raw user data of each call and is taken back into a
// unique_ptr by the callback, so that an early return there frees everything.
struct SaveJob {
    QPointer<EdsCalendarConnection> store;
    ECalClient* client = nullptr;
    ICalComponent* component = nullptr;
    Calendar calendar;
    // Called with the calendar or a failure, but not at all when the connection is gone before the
    // store answers.
    std::function<void(SaveResult)> done;

    ~SaveJob() {
        g_clear_object(&component);
        g_clear_object(&client);
    }
};

// Gathers the parts of one calendar's export. Several timezone requests are under way at once, so
// the job is shared: each ExportStep holds it, and the last to go releases the client.
struct ExportJob {
    QPointer<EdsCalendarConnection> store;
    ECalClient* client = nullptr;
    QStringList events;
    QStringList timezones;
    // Timezone answers still awaited. Each answer takes one off, found or not.
    int pending = 0;
    std::function<void(std::optional<QString>)> done;

    ~ExportJob() { g_clear_object(&client); }

    // Runs after the event list and again after each timezone, and hands over the text only when
    // nothing is awaited. With two timezones it sees 2, then 1, then 0, and only the last call
    // reaches done.
    void finishIfComplete() {
        if (pending > 0 || !store) return;
        QString text = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n");
        // The timezones come ahead of the events that name them. Nothing is put between the parts,
        // since libical ends each component with its own line break.
        for (const QString& part : timezones + events) text += part;
        text += QStringLiteral("END:VCALENDAR\r\n");
        done(text);
    }
};

// One callback's hold on a job shared by several calls.
struct ExportStep {
    // A C callback gets one raw pointer, so the shared pointer travels inside a heap object that
    // the callback takes back and deletes.
    std::shared_ptr<ExportJob> job;
};

QString icalText(ICalComponent* component) {
    gchar* s = i_cal_component_as_ical_string(component);
    QString result = text(s);
    g_free(s);
    return result;
}

// Adds the TZIDs of the event's start and end to the list without duplicates, so that two events
// in one zone lead to one request. A property without the parameter, such as an all-day date, adds
// nothing.
void collectTzids(ICalComponent* event, QStringList& tzids) {
    for (ICalPropertyKind kind : {I_CAL_DTSTART_PROPERTY, I_CAL_DTEND_PROPERTY}) {
        ICalProperty* property = i_cal_component_get_first_property(event, kind);
        if (!property) continue;
        if (ICalParameter* parameter = i_cal_property_get_first_parameter(property, I_CAL_TZID_PARAMETER)) {
            const QString tzid = text(i_cal_parameter_get_tzid(parameter));
            if (!tzid.isEmpty() && !tzids.contains(tzid)) tzids << tzid;
            // The getters hand out references of their own, so the parameter and the property are
            // both released here.
            g_object_unref(parameter);
        }
        g_object_unref(property);
    }
}

// Adds one VTIMEZONE to the export. A zone that cannot be fetched is left out and does not fail
// the export.
void exportTimezoneReady(GObject* object, GAsyncResult* result, gpointer data) {
    std::unique_ptr<ExportStep> step(static_cast<ExportStep*>(data));
    ICalTimezone* zone = nullptr;  // owned by the client's cache
    GError* error = nullptr;
    if (e_cal_client_get_timezone_finish(E_CAL_CLIENT(object), result, &zone, &error) && zone) {
        if (ICalComponent* component = i_cal_timezone_get_component(zone)) {
            step->job->timezones << icalText(component);
            g_object_unref(component);
        }
    }
    g_clear_error(&error);
    // Counted down on failure as well: otherwise the export would wait forever for a zone the
    // store does not have.
    --step->job->pending;
    step->job->finishIfComplete();
}

// The is-date flag makes the value a plain DATE, with no time or zone. The caller owns the result;
// here both callers pass it on to a function that takes it.
ICalTime* dateValue(const DateComponents& day) {
    ICalTime* t = i_cal_time_new_null_time();
    i_cal_time_set_date(t, day.year, day.month, day.day);
    i_cal_time_set_is_date(t, TRUE);
    return t;
}

// Without the "UTC" TZID the reading would be written as a floating time, which every
// reader takes in its own zone.
ECalComponentDateTime* utcDateTime(const CalendarConnection::Time& time) {
    ICalTime* t = i_cal_time_new_from_timet_with_zone(static_cast<time_t>(time.unixSeconds), FALSE,
                                                      i_cal_timezone_get_utc_timezone());
    // The "take" form adopts both the time and the copied string, so neither is freed here.
    return e_cal_component_datetime_new_take(t, g_strdup("UTC"));
}

ECalComponentDateTime* dateTimeIn(const CalendarConnection::Time& time, ICalTimezone* icalZone) {
    // The second pass of a repeated hour can only be said in UTC.
    if (!time.reading) return utcDateTime(time);
    const DateComponents& c = *time.reading;
    ICalTime* t = i_cal_time_new_null_time();
    i_cal_time_set_date(t, c.year, c.month, c.day);
    i_cal_time_set_time(t, c.hour, c.minute, c.second);
    // This attaches the zone without converting: a reading of 9:30 stays 9:30, now in that zone.
    i_cal_time_set_timezone(t, icalZone);
    // The TZID comes from the same zone object that save() sends to the store, so the event and
    // its VTIMEZONE agree on the name.
    return e_cal_component_datetime_new_take(t, g_strdup(i_cal_timezone_get_tzid(icalZone)));
}

// The zone libical can describe in a VTIMEZONE; null for UTC and for zones it lacks.
ICalTimezone* icalZoneFor(const CalendarConnection::Event& event) {
    // All-day events are written as dates, which have no zone.
    if (event.isAllDay || event.zoneIdentifier.isEmpty()) return nullptr;
    ICalTimezone* zone = i_cal_timezone_get_builtin_timezone(event.zoneIdentifier.toUtf8().constData());
    // A null zone makes componentFor() write UTC times and lets save() skip sending a timezone.
    if (zone == i_cal_timezone_get_utc_timezone()) return nullptr;
    return zone;
}

// Builds the VEVENT with a fresh uid and returns a component the caller owns. A null zone means
// that a timed event is written in UTC; optional fields that are not set leave their property out.
ICalComponent* componentFor(const CalendarConnection::Event& event, ICalTimezone* icalZone) {
    ECalComponent* comp = e_cal_component_new();
    e_cal_component_set_new_vtype(comp, E_CAL_COMPONENT_EVENT);
    gchar* uid = e_util_generate_uid();
    e_cal_component_set_uid(comp, uid);
    g_free(uid);

    const QByteArray summary = event.summary.toUtf8();
    ECalComponentText* summaryText = e_cal_component_text_new(summary.constData(), nullptr);
    e_cal_component_set_summary(comp, summaryText);
    e_cal_component_text_free(summaryText);
    if (event.location) e_cal_component_set_location(comp, event.location->toUtf8().constData());
    if (event.url) e_cal_component_set_url(comp, event.url->toUtf8().constData());
    if (event.description) {
        // The setter takes a list because iCalendar has room for several descriptions. The list
        // and its one text remain ours after the call and are freed together.
        GSList* descriptions = g_slist_prepend(
            nullptr, e_cal_component_text_new(event.description->toUtf8().constData(), nullptr));
        e_cal_component_set_descriptions(comp, descriptions);
        g_slist_free_full(descriptions, reinterpret_cast<GDestroyNotify>(e_cal_component_text_free));
    }

    ECalComponentDateTime* start;
    ECalComponentDateTime* end;
    // The end of an all-day event is exclusive in iCalendar: an event on 3 May alone starts on the
    // 3rd and ends on the 4th.
    if (event.isAllDay) {
        start = e_cal_component_datetime_new_take(dateValue(event.startDay), nullptr);
        end = e_cal_component_datetime_new_take(dateValue(event.endDayExclusive), nullptr);
    } else if (icalZone) {
        start = dateTimeIn(event.start, icalZone);
        end = dateTimeIn(event.end, icalZone);
    } else {
        start = utcDateTime(event.start);
        end = utcDateTime(event.end);
    }
    e_cal_component_set_dtstart(comp, start);
    e_cal_component_set_dtend(comp, end);
    e_cal_component_datetime_free(start);
    e_cal_component_datetime_free(end);

    if (event.alarmOffset) {
        ECalComponentAlarm* alarm = e_cal_component_alarm_new();
        e_cal_component_alarm_set_action(alarm, E_CAL_COMPONENT_ALARM_DISPLAY);
        // The offset is in seconds from the start, and negative values lie before it: -900 rings a
        // quarter of an hour early.
        ICalDuration* before = i_cal_duration_new_from_int(*event.alarmOffset);
        e_cal_component_alarm_take_trigger(alarm, e_cal_component_alarm_trigger_new_relative(
                                                      E_CAL_COMPONENT_ALARM_TRIGGER_RELATIVE_START, before));
        g_object_unref(before);
        // A DISPLAY alarm must carry a description; readers show it.
        e_cal_component_alarm_take_description(alarm, e_cal_component_text_new(summary.constData(), nullptr));
        e_cal_component_add_alarm(comp, alarm);
        e_cal_component_alarm_free(alarm);
    }

    // The getter only lends the component inside comp, so it is cloned before comp is released.
    ICalComponent* icomp = i_cal_component_clone(e_cal_component_get_icalcomponent(comp));
    g_object_unref(comp);
    return icomp;
}

}  // namespace

// What the asynchronous callbacks work on. registryReady() fills in the registry, sync() matches
// the entries to the enabled calendars, connectClient(), clientConnected() and
// propertiesRetrieved() open each one in turn, and settle() reports the outcome to the owner.
struct EdsCalendarConnection::Private {
    // How far the opening of one calendar has got. The client is set only once it is ready for
    // use; `failed` marks an attempt that did not work, and `failures` counts those in a row.
    struct Entry {
        ECalClient* client = nullptr;
        bool connecting = false;
        bool failed = false;
        int failures = 0;
    };

    EdsCalendarConnection* q;
    // Shared by the asynchronous calls to the store, so that the destructor can stop them
    // together.
    GCancellable* cancellable = g_cancellable_new();
    ESourceRegistry* registry = nullptr;
    std::map<QString, Entry> entries;  // by source uid

    explicit Private(EdsCalendarConnection* owner) : q(owner) {}

    ~Private() {
        // The callbacks of cancelled calls still arrive later from the event loop. By then the
        // QPointer in their job is null, and they only clean up.
        g_cancellable_cancel(cancellable);
        for (auto& [uid, entry] : entries) dropClient(entry);
        if (registry) {
            g_signal_handlers_disconnect_by_data(registry, this);
            g_object_unref(registry);
        }
        g_object_unref(cancellable);
    }

    void dropClient(Entry& entry) {
        if (!entry.client) return;
        // A running save or export may hold its own reference to the client and keep it alive, so
        // the handlers must go before this object does.
        g_signal_handlers_disconnect_by_data(entry.client, this);
        g_clear_object(&entry.client);
    }

    bool anyConnecting() const {
        for (const auto& [uid, entry] : entries)
            if (entry.connecting) return true;
        return false;
    }

    void connectClient(ESource* source, Entry& entry) {
        // Set before the call, so that a sync() in the meantime does not open the same calendar
        // twice. The count of failures is kept, as this may be a retry.
        entry.connecting = true;
        entry.failed = false;
        auto* job = new Job{q, text(e_source_get_uid(source))};
        e_cal_client_connect(source, E_CAL_CLIENT_SOURCE_TYPE_EVENTS, kNoWait, cancellable, clientConnected,
                             job);
    }

    // Opens a client for every new enabled event calendar and drops those of calendars that
    // were removed or disabled: a client kept past its calendar's deletion still "accepts"
    // events, which then go nowhere.
    void sync() {
        GList* enabled = e_source_registry_list_enabled(registry, E_SOURCE_EXTENSION_CALENDAR);
        // The pointers are borrowed from the enabled list, which is therefore freed only at the
        // end.
        std::map<QString, ESource*> present;
        for (GList* link = enabled; link; link = link->next) {
            auto* source = E_SOURCE(link->data);
            present.emplace(text(e_source_get_uid(source)), source);
        }
        for (auto it = entries.begin(); it != entries.end();) {
            if (present.count(it->first)) {
                ++it;
                continue;
            }
            // The entry may still be connecting. Its callback then finds no entry and releases the
            // client it was given.
            dropClient(it->second);
            it = entries.erase(it);
        }
        for (auto& [uid, source] : present) {
            Entry& entry = entries[uid];
            // A failed entry is left to retry(): otherwise a change to some other calendar would
            // start it again at once, past the waits and the limit on attempts.
            if (!entry.client && !entry.connecting && !entry.failed) connectClient(source, entry);
        }
        g_list_free_full(enabled, g_object_unref);
    }

    // Tries only an entry that is marked failed, so a calendar that was removed, is connecting or
    // has opened since is left alone.
    void retry(ESource* source) {
        auto it = entries.find(text(e_source_get_uid(source)));
        if (it != entries.end() && it->second.failed) connectClient(source, it->second);
    }

    void retryLater(const QString& uid, int failures) {
        // The first, second and third failures wait 1000, 2000 and 4000 ms. With q as its context
        // the timer dies with the connection, so the lambda cannot run on a deleted object.
        QTimer::singleShot(1000 << (failures - 1), q, [this, uid] {
            ESource* source =
                registry ? e_source_registry_ref_source(registry, uid.toUtf8().constData()) : nullptr;
            if (!source) return;
            retry(source);
            g_object_unref(source);
        });
    }

    // Follows each step that may have changed the calendars. The state turns open once no calendar
    // is connecting, whether they opened or failed, so a slow one waiting for its retry does not
    // hold it back. Either branch calls changed_ once, as setState() does so itself.
    void settle() {
        if (q->state_ == State::opening && !anyConnecting())
            q->setState(State::open);
        else
            q->changed_();
    }

    static void registryReady(GObject*, GAsyncResult* result, gpointer data) {
        std::unique_ptr<Job> job(static_cast<Job*>(data));
        GError* error = nullptr;
        ESourceRegistry* registry = e_source_registry_new_finish(result, &error);
        // Checked only after the finish call, whose registry or error has to be released even when
        // the connection is gone.
        if (!job->store) {
            g_clear_object(&registry);
            g_clear_error(&error);
            return;
        }
        EdsCalendarConnection* q = job->store;
        Private* d = q->d_;
        if (!registry) {
            q->unreachableDetail_ = failureFrom(error).detail;
            // failureFrom() leaves the detail empty when it equals the message, and only the
            // detail is kept here, so the error's raw text fills in.
            if (q->unreachableDetail_.isEmpty()) q->unreachableDetail_ = text(error->message);
            g_clear_error(&error);
            q->setState(State::unreachable);
            return;
        }
        d->registry = registry;
        // Handlers get d as their data, which is what the destructor disconnects them by.
        for (const char* name : {"source-added", "source-removed", "source-enabled", "source-disabled"})
            g_signal_connect(registry, name, G_CALLBACK(sourcesChanged), d);
        g_signal_connect(registry, "source-changed", G_CALLBACK(sourceChanged), d);
        g_signal_connect(registry, "notify::default-calendar", G_CALLBACK(defaultChanged), d);
        d->sync();
        d->settle();
    }

    // The entry still connecting for the job's calendar, or null once it was removed or disabled.
    static Entry* connectingEntry(const Job& job) {
        if (!job.store) return nullptr;
        auto it = job.store->d_->entries.find(job.uid);
        return it != job.store->d_->entries.end() && it->second.connecting ? &it->second : nullptr;
    }

    static void clientConnected(GObject*, GAsyncResult* result, gpointer data) {
        std::unique_ptr<Job> job(static_cast<Job*>(data));
        GError* error = nullptr;
        EClient* client = e_cal_client_connect_finish(result, &error);
        // Copied out now because the error is freed before the warning below is written.
        const QString why = error ? text(error->message) : QString();
        g_clear_error(&error);
        Entry* entry = connectingEntry(*job);
        // Reached when the connection is gone, when the calendar was removed or disabled while
        // connecting, or when opening failed. Only the last still has an entry, and only it counts
        // as a failure.
        if (!entry || !client) {
            g_clear_object(&client);
            if (!job->store) return;
            if (entry) {
                entry->connecting = false;
                entry->failed = true;
                ++entry->failures;
                qCWarning(lcStore, "Calendar store: cannot open the calendar %s (attempt %d of %d): %s",
                          qUtf8Printable(job->uid), entry->failures, kOpenAttempts, qUtf8Printable(why));
                // Failures 1 to 3 set a timer. After the fourth the entry stays failed until the
                // registry reports a change to that calendar.
                if (entry->failures < kOpenAttempts) job->store->d_->retryLater(job->uid, entry->failures);
            }
            job->store->d_->settle();
            return;
        }
        // A fresh backend announces that it is writable after the open's answer: one more round
        // trip lets that announcement arrive before the calendar is offered.
        GCancellable* cancellable = job->store->d_->cancellable;
        // The entry stays marked as connecting through this second call, so the state does not
        // turn open too early. The cancellable is fetched beforehand because job.release() empties
        // the pointer and arguments have no fixed order of evaluation.
        e_client_retrieve_properties(client, cancellable, propertiesRetrieved, job.release());
    }

    static void propertiesRetrieved(GObject* object, GAsyncResult* result, gpointer data) {
        std::unique_ptr<Job> job(static_cast<Job*>(data));
        EClient* client = E_CLIENT(object);
        // The outcome is ignored: the call is made for the round trip, and the client is usable
        // without its answer.
        e_client_retrieve_properties_finish(client, result, nullptr);
        Entry* entry = connectingEntry(*job);
        if (!entry) {
            // No entry is left to take the reference that came from clientConnected(), so it is
            // dropped here.
            g_object_unref(client);
            if (job->store) job->store->d_->settle();
            return;
        }
        Private* d = job->store->d_;
        entry->connecting = false;
        entry->failures = 0;
        // The entry takes over the reference, and from here on calendarFor() offers the calendar.
        entry->client = E_CAL_CLIENT(client);
        g_signal_connect(client, "notify::readonly", G_CALLBACK(clientChanged), d);
        d->settle();
    }

    static void sourcesChanged(ESourceRegistry*, ESource*, gpointer data) {
        auto* d = static_cast<Private*>(data);
        d->sync();
        d->settle();
    }

    static void sourceChanged(ESourceRegistry*, ESource* source, gpointer data) {
        auto* d = static_cast<Private*>(data);
        // The way back for a calendar that has used up its attempts, since sync() skips failed
        // entries.
        d->retry(source);
        d->sync();
        d->settle();
    }

    static void defaultChanged(GObject*, GParamSpec*, gpointer data) {
        static_cast<Private*>(data)->q->changed_();
    }

    static void clientChanged(GObject*, GParamSpec*, gpointer data) {
        static_cast<Private*>(data)->q->changed_();
    }

    // Describes the calendar as it is now, or gives nothing unless it is open, listed and enabled.
    // calendars() and save() both go through here, so neither offers or uses a calendar that is
    // gone.
    std::optional<Calendar> calendarFor(const QString& uid) const {
        auto it = entries.find(uid);
        if (!registry || it == entries.end() || !it->second.client) return std::nullopt;
        // The registry forgets a deleted or disabled calendar before its signal reaches sync():
        // until then the entry's client would still take events that go nowhere.
        ESource* listed = e_source_registry_ref_source(registry, uid.toUtf8().constData());
        const bool live = listed && e_source_registry_check_enabled(registry, listed);
        g_clear_object(&listed);
        if (!live) return std::nullopt;
        ESource* source = e_client_get_source(E_CLIENT(it->second.client));
        Calendar c;
        c.calendarIdentifier = uid;
        c.title = text(e_source_get_display_name(source));
        auto* extension =
            static_cast<ESourceSelectable*>(e_source_get_extension(source, E_SOURCE_EXTENSION_CALENDAR));
        gchar* color = e_source_selectable_dup_color(extension);
        c.color = text(color);
        g_free(color);
        // A calendar without a parent source, or whose parent the registry does not know, keeps an
        // empty source title.
        if (const gchar* parentUid = e_source_get_parent(source); parentUid && *parentUid) {
            if (ESource* parent = e_source_registry_ref_source(registry, parentUid)) {
                c.sourceTitle = text(e_source_get_display_name(parent));
                g_object_unref(parent);
            }
        }
        c.allowsContentModifications = isWritable(E_CLIENT(it->second.client));
        return c;
    }

    static void exportListReady(GObject* object, GAsyncResult* result, gpointer data) {
        std::unique_ptr<ExportStep> step(static_cast<ExportStep*>(data));
        GSList* components = nullptr;
        GError* error = nullptr;
        const bool ok =
            e_cal_client_get_object_list_finish(E_CAL_CLIENT(object), result, &components, &error);
        // The reason is dropped, as an export reports failure only as a missing text.
        g_clear_error(&error);
        const std::shared_ptr<ExportJob> job = step->job;
        if (!job->store) {
            g_slist_free_full(components, g_object_unref);
            return;
        }
        if (!ok) {
            job->done(std::nullopt);
            return;
        }
        QStringList tzids;
        for (GSList* link = components; link; link = link->next) {
            auto* component = static_cast<ICalComponent*>(link->data);
            job->events << icalText(component);
            collectTzids(component, tzids);
        }
        g_slist_free_full(components, g_object_unref);
        // Set in full before the first request goes out, so that no answer can find the count at
        // zero while others are still to be sent.
        job->pending = int(tzids.size());
        for (const QString& tzid : tzids)
            e_cal_client_get_timezone(job->client, tzid.toUtf8().constData(), job->store->d_->cancellable,
                                      exportTimezoneReady, new ExportStep{job});
        // Finishes right away when no event names a zone; otherwise the last timezone answer does
        // it.
        job->finishIfComplete();
    }

    // The event is created only after the store has taken its timezone. If that fails the save
    // ends here, with no event written.
    static void timezoneAdded(GObject* object, GAsyncResult* result, gpointer data) {
        std::unique_ptr<SaveJob> job(static_cast<SaveJob*>(data));
        GError* error = nullptr;
        const bool ok = e_cal_client_add_timezone_finish(E_CAL_CLIENT(object), result, &error);
        if (!job->store) {
            g_clear_error(&error);
            return;
        }
        if (!ok) {
            const Failure failure = failureFrom(error);
            g_clear_error(&error);
            job->done(failure);
            return;
        }
        create(std::move(job));
    }

    // The connection must still exist: save() calls this directly and timezoneAdded() checks
    // first. The locals are read before job.release() empties the pointer.
    static void create(std::unique_ptr<SaveJob> job) {
        Private* d = job->store->d_;
        ECalClient* client = job->client;
        ICalComponent* component = job->component;
        e_cal_client_create_object(client, component, E_CAL_OPERATION_FLAG_NONE, d->cancellable, created,
                                   job.release());
    }

    static void created(GObject* object, GAsyncResult* result, gpointer data) {
        std::unique_ptr<SaveJob> job(static_cast<SaveJob*>(data));
        GError* error = nullptr;
        gchar* uid = nullptr;
        const bool ok = e_cal_client_create_object_finish(E_CAL_CLIENT(object), result, &uid, &error);
        // The caller is told the calendar and not the event's uid, but the string is still ours to
        // free.
        g_free(uid);
        if (!job->store) {
            g_clear_error(&error);
            return;
        }
        if (!ok) {
            const Failure failure = failureFrom(error);
            g_clear_error(&error);
            job->done(failure);
            return;
        }
        // The calendar as it was when the save began, which may be the default one instead of the
        // one asked for.
        job->done(job->calendar);
    }
};

// Contacts nothing yet: the state stays closed until open(). The function is called without a
// test, so it must not be empty.
EdsCalendarConnection::EdsCalendarConnection(std::function<void()> changed)
    : changed_(std::move(changed)), d_(new Private(this)) {}

EdsCalendarConnection::~EdsCalendarConnection() {
    delete d_;
}

void EdsCalendarConnection::setState(State state) {
    // Stored before the notice, so that a listener asking for the state gets the new one.
    state_ = state;
    changed_();
}

void EdsCalendarConnection::open() {
    // A call while opening or open does nothing, but after "unreachable" it starts a new attempt.
    if (state_ == State::opening || state_ == State::open) return;
    unreachableDetail_.clear();
    setState(State::opening);
    e_source_registry_new(d_->cancellable, Private::registryReady, new Job{this, {}});
}

QList<Calendar> EdsCalendarConnection::calendars() const {
    // calendarFor() asks the registry whether each is still there and enabled.
    QList<Calendar> list;
    // The map is sorted by key, so the list comes in the order of the source uids. Calendars still
    // opening or failed are left out.
    for (const auto& [uid, entry] : d_->entries)
        if (auto c = d_->calendarFor(uid)) list.append(*c);
    return list;
}

// This may name a calendar that has not opened or is read-only, which is why save() still passes
// it through calendarFor().
std::optional<QString> EdsCalendarConnection::defaultCalendarIdentifier() const {
    if (!d_->registry) return std::nullopt;
    ESource* source = e_source_registry_ref_default_calendar(d_->registry);
    if (!source) return std::nullopt;
    const QString uid = text(e_source_get_uid(source));
    g_object_unref(source);
    return uid;
}

void EdsCalendarConnection::exportCalendar(const QString& calendarIdentifier,
                                           std::function<void(std::optional<QString>)> done) {
    auto it = d_->entries.find(calendarIdentifier);
    // Here done runs before this function returns; in the other case it runs later, from the event
    // loop.
    if (it == d_->entries.end() || !it->second.client) {
        done(std::nullopt);
        return;
    }
    auto job = std::make_shared<ExportJob>();
    job->store = this;
    // The job's own reference keeps the client alive even if the calendar is removed during the
    // export.
    job->client = E_CAL_CLIENT(g_object_ref(it->second.client));
    job->done = std::move(done);
    // "#t" is the query that is true of every object, so the whole calendar is listed.
    e_cal_client_get_object_list(job->client, "#t", d_->cancellable, Private::exportListReady,
                                 new ExportStep{job});
}

void EdsCalendarConnection::save(const Event& event, const std::optional<QString>& calendarIdentifier,
                                 std::function<void(SaveResult)> done) {
    if (!d_->registry) {
        done(Failure{storeText(QT_TRANSLATE_NOOP("horlune::CalendarStore", "No calendar store is running.")),
                     unreachableDetail_});
        return;
    }
    std::optional<Calendar> target;
    // The calendar asked for wins if it is live; if it is gone or none was named, the default
    // takes its place. One that is live but read-only is refused below and not replaced.
    if (calendarIdentifier) target = d_->calendarFor(*calendarIdentifier);
    if (!target) {
        if (const auto fallback = defaultCalendarIdentifier()) target = d_->calendarFor(*fallback);
    }
    if (!target) {
        done(Failure{storeText(QT_TRANSLATE_NOOP("horlune::CalendarStore",
                                                 "There is no calendar to add the event to.")),
                     {}});
        return;
    }
    // A read-only local calendar accepts the event and silently loses it: refuse it here.
    if (!target->allowsContentModifications) {
        done(Failure{storeText(QT_TRANSLATE_NOOP("horlune::CalendarStore", "The calendar “%1” is read-only."))
                         .arg(target->title),
                     {}});
        return;
    }

    auto job = std::make_unique<SaveJob>();
    job->store = this;
    // The lookup cannot miss: calendarFor() has just found this entry with its client.
    job->client = E_CAL_CLIENT(g_object_ref(d_->entries.at(target->calendarIdentifier).client));
    ICalTimezone* zone = icalZoneFor(event);
    job->component = componentFor(event, zone);
    job->calendar = *target;
    job->done = std::move(done);
    // All-day events and times in UTC need no VTIMEZONE, so the event goes straight to the store.
    if (!zone) {
        Private::create(std::move(job));
        return;
    }
    // Other readers resolve the TZID only through a VTIMEZONE in the same calendar.
    ECalClient* client = job->client;
    e_cal_client_add_timezone(client, zone, d_->cancellable, Private::timezoneAdded, job.release());
}

}  // namespace horlune
