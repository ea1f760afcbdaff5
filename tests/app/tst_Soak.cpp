/*
 * Steps an injected clock through simulated time, sends the app a tick at each step and compares
 * what the window's clocks hold with readings worked out separately through QTimeZone.
 * faultInClocks() does that comparison, expected() supplies the wanted reading, and convert()
 * types a time, compares again and stops the conversion. The test sets the context's time before
 * each tick, then converts or changes style when either is due, and ends each step by letting Qt
 * deliver events and delete objects. Faults travel as text, empty for none, because a QtTest check
 * inside a helper would return from the helper alone.
 */
#include <malloc.h>
#include <QLocale>
#include <QTest>
#include <QTimeZone>
#include <cmath>

#include "app/HorluneApp.h"
#include "app/MainWindow.h"
#include "clocks/AnalogClockCard.h"
#include "clocks/AnalogClockGrid.h"
#include "clocks/AnalogClockView.h"
#include "clocks/DigitalClockList.h"
#include "clocks/DigitalClockRow.h"
#include "model/ClockStore.h"
#include "model/InterfacePreferences.h"
#include "support/AppFixture.h"
#include "support/BuiltInCities.h"
#include "time/ClockTexts.h"
#include "time/TickSource.h"
#include "window/ContentView.h"
#include "window/HistoryView.h"

// The whole app driven through simulated days by its tick: every clock must show exactly the
// injected time, through daylight-saving changes, conversions written to Recent, and changes
// of clock style. HORLUNE_SOAK_HOURS makes the span longer (bench/soak-memory.sh).

using namespace horlune;

namespace {

// Friday 2025-04-04, 12:00:07 UTC. Within the next two days Chatham, Lord Howe (by half an
// hour), Sydney and Santiago leave daylight saving time.
const Instant kStart = test::utc(2025, 4, 4, 12, 0, 7);
// Not a divisor of a minute, so the seconds hand visits every position.
constexpr double kStep = 107;
// A conversion waits for the first tick at or past its time: 1200 s falls between ticks, so the
// first comes at 12 × 107 = 1284 s.
constexpr double kConversionEvery = 20 * 60;
constexpr double kStyleEvery = 6 * 3600;
// By then Recent is full, both clock styles have been shown and every zone has changed its
// offset: the heap should grow no more.
constexpr double kWarmUp = 48 * 3600;

using test::builtIn;

// What the reading should be, from Qt's own time zone code rather than ours.
struct Reading {
    QDateTime local;
    HandAngles hands;
    ClockTime time;
    QString date;
};

// Works from the whole second at or before `t`. At 15:10:40, `minutes` is 10.67, so the hands
// stand at 95.33, 64 and 240 degrees; the minute hand creeps with the seconds, the second hand
// jumps.
Reading expected(Instant t, const QTimeZone& zone) {
    const QDateTime local = QDateTime::fromSecsSinceEpoch(qint64(std::floor(toUnixSeconds(t))), zone);
    const QTime time = local.time();
    const double minutes = time.minute() + time.second() / 60.0;
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return {local,
            {(time.hour() % 12 + minutes / 60.0) * 30.0, minutes * 6.0, time.second() * 6.0},
            {QString::asprintf("%d:%02d", hour12, time.minute()), time.hour() < 12 ? u"AM"_qs : u"PM"_qs},
            QLocale(QLocale::English, QLocale::UnitedStates).toString(local.date(), u"ddd, MMM d"_qs)};
}

// The tolerance, in degrees, absorbs rounding from different orders of calculation. 0 and 360
// count as different, so both sides must use the same range.
bool near(double a, double b) {
    return std::abs(a - b) < 1e-9;
}

// Bytes the allocator has handed out and not had back, for bench/soak-memory.sh.
qint64 heapInUse() {
    // uordblks leaves out blocks that malloc mapped on their own, usually large ones; hblkhd
    // counts those.
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
}

}  // namespace

class SoakTest : public QObject, private test::AppFixture {
    Q_OBJECT

private:
    // The expected clocks in window order, and their Qt time zones by identifier. init() fills
    // both; the checks index them alongside the app's own lists.
    QList<City> cities;
    QHash<QString, QTimeZone> zones;

    ContentView& content() { return *app->mainWindow().content(); }

    // Every clock of the window, from the models its views hold, shows `shown`; empty when so.
    QString faultInClocks(Instant shown) {
        // Returns the first fault found. The counts are compared before the loop, since it indexes
        // the cities and the rows or cards with one `i`.
        const QList<CityClock>& clocks = content().clocks();
        if (clocks.size() != cities.size()) return u"%1 clocks"_qs.arg(clocks.size());
        const bool digital = app->preferences().clockStyle() == ClockStyle::digital;
        const auto& cards = content().analogGrid()->cards();
        const auto& rows = content().digitalList()->rows();
        if ((digital ? rows.size() : cards.size()) != cities.size())
            return u"the view holds another count"_qs;

        for (qsizetype i = 0; i < clocks.size(); ++i) {
            const CityClock& clock = clocks[i];
            const QString where =
                u"clock %1 (%2) at %3: "_qs.arg(i).arg(clock.city.name).arg(toUnixSeconds(shown));
            if (clock.city != cities[i]) return where + u"another city"_qs;
            // Exact equality works because the start and the step are whole seconds, so adding
            // them brings no rounding.
            if (clock.date != shown) return where + u"shows %1"_qs.arg(toUnixSeconds(clock.date));
            if (clock.timeZone().identifier() != cities[i].timeZoneIdentifier)
                return where + u"in zone "_qs + clock.timeZone().identifier();

            const Reading want = expected(shown, zones[cities[i].timeZoneIdentifier]);
            const QString locale = context->locale_;
            // Only the style on show is examined. The other view is examined once a style change
            // brings it up, when the test calls this again at the same instant.
            if (digital) {
                const CityClock& held = rows[i]->clock();
                if (held != clock) return where + u"the row holds another clock"_qs;
                const ClockTime time = ClockTexts::clockTimeText(held.date, held.timeZone(), locale);
                if (time != want.time)
                    return where + u"reads %1 %2, not %3 %4"_qs.arg(time.time,
                                                                    time.dayPeriod.value_or(u""_qs),
                                                                    want.time.time, *want.time.dayPeriod);
            } else {
                const AnalogClockCard* card = cards[i];
                if (card->clock() != clock) return where + u"the card holds another clock"_qs;
                const AnalogClockView* face = card->face();
                if (face->date() != shown || face->timeZone().identifier() != cities[i].timeZoneIdentifier)
                    return where + u"the face shows another time"_qs;
                const HandAngles hands = ClockTexts::handAngles(face->date(), face->timeZone());
                if (!near(hands.hour, want.hands.hour) || !near(hands.minute, want.hands.minute) ||
                    !near(hands.second, want.hands.second))
                    return where + u"hands at %1/%2/%3, not %4/%5/%6 (%7)"_qs.arg(hands.hour)
                                       .arg(hands.minute)
                                       .arg(hands.second)
                                       .arg(want.hands.hour)
                                       .arg(want.hands.minute)
                                       .arg(want.hands.second)
                                       .arg(want.local.toString(Qt::ISODate));
            }
            const QString date = ClockTexts::clockDateText(clock.date, clock.timeZone(), locale);
            if (date != want.date) return where + u"dated %1, not %2"_qs.arg(date, want.date);
        }
        return {};
    }

    QString faultInRecent() {
        const auto& history = app->store().history();
        if (history.size() > ClockStore::kMaxHistory) return u"%1 checked times"_qs.arg(history.size());
        if (content().historyView()->rows().size() != history.size())
            return u"the pane shows %1 of %2 checked times"_qs.arg(content().historyView()->rows().size())
                .arg(history.size());
        return {};
    }

    // Converts from the k-th city at a typed time, as the keyboard does, then stops, which
    // writes it to Recent.
    QString convert(int k) {
        const City reference = cities[k % cities.size()];
        content().conversion().startConverting(reference);
        // Kept for the check on Recent below, which asks for no entry when the typed time is the
        // current minute.
        const Instant startedAt = std::floor(context->now_ / 60) * 60;
        // 7 shares no factor with 24, nor 13 with 60, so the hours repeat only after 24
        // conversions and the minutes after 60. For k = 5 this types 1105 in Sydney.
        const int hour = (k * 7) % 24, minute = (k * 13) % 60;
        content().setFocus();
        QTest::keyClicks(&content(), QString::asprintf("%02d%02d", hour, minute));
        if (!content().conversion().isConverting()) return u"typing did not convert"_qs;

        const Instant shown = content().conversion().displayedInstant();
        // Each typed time exists in the default span: the zones that change then set their clocks
        // back, which repeats local times and skips none.
        const QTime local = expected(shown, zones[reference.timeZoneIdentifier]).local.time();
        if (local != QTime(hour, minute))
            return u"typed %1:%2, shows %3"_qs.arg(hour).arg(minute).arg(local.toString());
        if (const QString fault = faultInClocks(shown); !fault.isEmpty()) return u"converting: "_qs + fault;

        QTest::keyClick(&app->mainWindow(), Qt::Key_Escape);
        if (content().conversion().isConverting()) return u"Escape did not stop"_qs;
        const auto& history = app->store().history();
        // Recent keeps whole minutes, so the shown instant is rounded down before comparing.
        if (shown != startedAt && (history.isEmpty() || history.first().date != std::floor(shown / 60) * 60 ||
                                   history.first().city.id() != reference.id()))
            return u"the conversion from %1 is not first in Recent"_qs.arg(reference.name);
        return {};
    }

private Q_SLOTS:
    void init() {
        // en_US is required: expected() writes its times with AM and PM and its dates in US
        // English.
        setUp(kStart, u"Australia/Sydney"_qs, u"en_US"_qs);
        // Kathmandu, Chatham and Tehran, and Lord Howe after its change, are off UTC by a fraction
        // of an hour, so the minutes differ between clocks too.
        cities = {builtIn(u"New York"_qs),
                  builtIn(u"London"_qs),
                  *City::cityForZoneIdentifier(u"Australia/Lord_Howe"_qs),
                  builtIn(u"Kathmandu"_qs),
                  *City::cityForZoneIdentifier(u"Pacific/Chatham"_qs),
                  builtIn(u"Sydney"_qs),
                  builtIn(u"Santiago"_qs),
                  builtIn(u"Tehran"_qs)};
        for (const City& c : cities) {
            QVERIFY2(!c.name.isEmpty(), "a city is missing from the catalog");
            zones.insert(c.timeZoneIdentifier, QTimeZone(c.timeZoneIdentifier.toUtf8()));
            QVERIFY(zones[c.timeZoneIdentifier].isValid());
        }
        seedCities(cities);
        QVERIFY(launch());
    }
    void cleanup() { tearDown(); }

    void clocksFollowTheTickForDays() {
        const double hours = qEnvironmentVariableIsSet("HORLUNE_SOAK_HOURS")
                                 ? qEnvironmentVariable("HORLUNE_SOAK_HOURS").toDouble()
                                 : 48.0;
        QVERIFY(hours > 0);
        const Instant end = kStart + hours * 3600;
        QHash<QString, int> offsetChanges;
        QHash<QString, int> lastOffset;
        int steps = 0, conversions = 0;
        qint64 warmHeap = -1;
        Instant nextConversion = kStart + kConversionEvery, nextStyle = kStart + kStyleEvery;

        for (Instant t = kStart; t <= end; t += kStep, ++steps) {
            context->now_ = t;
            Q_EMIT app->ticks().tick(t);
            QString fault = faultInClocks(t);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));

            for (const City& c : cities) {
                const int offset = zones[c.timeZoneIdentifier].offsetFromUtc(
                    QDateTime::fromSecsSinceEpoch(qint64(toUnixSeconds(t)), Qt::UTC));
                if (lastOffset.contains(c.name) && lastOffset[c.name] != offset) ++offsetChanges[c.name];
                lastOffset[c.name] = offset;
            }
            // One conversion at most per step, which keeps up because a step is far shorter than
            // the interval. The counter is raised in the call, so convert() counts from 0 and the
            // message from 1.
            if (t >= nextConversion) {
                nextConversion += kConversionEvery;
                fault = convert(conversions++);
                QVERIFY2(fault.isEmpty(), qPrintable(u"conversion %1: "_qs.arg(conversions) + fault));
                // Live again at once, from the injected time.
                fault = faultInClocks(t);
                QVERIFY2(fault.isEmpty(), qPrintable(fault));
            }
            if (t >= nextStyle) {
                nextStyle += kStyleEvery;
                const bool digital = app->preferences().clockStyle() == ClockStyle::digital;
                app->preferences().setClockStyle(digital ? ClockStyle::analog : ClockStyle::digital);
                fault = faultInClocks(t);
                QVERIFY2(fault.isEmpty(), qPrintable(u"after the style change: "_qs + fault));
            }
            fault = faultInRecent();
            QVERIFY2(fault.isEmpty(), qPrintable(fault));

            // Paint what changed and delete what was let go, as the event loop would.
            QCoreApplication::processEvents();
            // processEvents() leaves objects given to deleteLater() here, so without this call
            // they would pile up and count as heap growth.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Read once, at the first tick past the warm-up. The default 48 hours end at a tick
            // 172698 s in, short of 172800, so only longer runs read and report the heap.
            if (warmHeap < 0 && t >= kStart + kWarmUp) warmHeap = heapInUse();
        }

        QCOMPARE(app->store().history().size(), qMin(conversions, ClockStore::kMaxHistory));
        // Shorter runs may end before all four changes. Exactly one is right for spans that stop
        // before these zones go back to daylight time later in the year.
        if (hours >= 48) {
            for (const QString& name : {u"Lord Howe"_qs, u"Chatham"_qs, u"Sydney"_qs, u"Santiago"_qs})
                QVERIFY2(offsetChanges.value(name) == 1,
                         qPrintable(name + u" did not change its offset once"_qs));
        }
        // The default span gives 1615 ticks and 143 conversions.
        qInfo("%d ticks over %.0f simulated hours, %d conversions, %lld in Recent", steps, hours, conversions,
              qlonglong(app->store().history().size()));
        if (warmHeap >= 0)
            qInfo("heap in use after %.0f simulated hours: %lld bytes, at the end: %lld bytes",
                  kWarmUp / 3600, qlonglong(warmHeap), qlonglong(heapInUse()));
    }
};

QTEST_MAIN(SoakTest)
#include "tst_Soak.moc"
