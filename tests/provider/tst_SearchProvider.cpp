/*
 * Queries a desktop search service over D-Bus through its GNOME and KRunner interfaces and
 * compares both answers with expected text. writeServiceFile tells the bus which executable to
 * start, the next call to the service makes the bus start it, and gnomeSearch and krunnerMatch
 * turn the two reply formats into the same Found. The slots depend on their order, which Qt Test
 * takes from the declarations: initTestCase saves the clocks, the real provider is tested first,
 * and pinned then leaves a provider with a fixed date running for the slots after it. State is
 * shared through the bus name, the service file and the saved preferences rather than through
 * members.
 */
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include "model/ClockStore.h"
#include "platform/PreferencesStore.h"
#include "platform/SingleInstance.h"
#include "support/FakeDesktopPortal.h"
#include "support/PinnedSystemContext.h"

using namespace horlune;

namespace {

// Both interfaces are called on this one service and path; only the interface name in the message
// differs.
const QString kService = u"io.github.horlune.Horlune.SearchProvider"_qs;
const QString kPath = u"/io/github/horlune/Horlune/SearchProvider"_qs;
const QString kGnome = u"org.gnome.Shell.SearchProvider2"_qs;
const QString kKRunner = u"org.kde.krunner1"_qs;
const QString kAppID = u"io.github.horlune.Horlune"_qs;

// Sunday 2025-03-09, noon in New York: the day its clocks spring forward at 2:00.
const Instant kNow = test::utc(2025, 3, 9, 16, 0);

// Parallel lists: index i in each belongs to the same result. A failed search call leaves a single
// "error: ..." entry in ids and nothing in names, so filled ids with empty names point to a
// failure, not a hit.
struct Found {
    QStringList ids;
    QStringList names;
    QStringList descriptions;
};

// One bus call, with the reply's arguments; an error fails the calling test through `error`.
QDBusMessage call(const QDBusConnection& bus, const QString& interface, const QString& method,
                  const QVariantList& arguments, int timeoutMs = 10000) {
    QDBusMessage m = QDBusMessage::createMethodCall(kService, kPath, interface, method);
    m.setArguments(arguments);
    // Blocks without running this process's event loop, so signals for objects living here arrive
    // only later, and tests expecting them wait with QTRY_ macros. The timeout also has to cover
    // the start of the provider when this call is what starts it. Errors come back as a message
    // whose type the caller checks.
    return bus.call(m, QDBus::Block, timeoutMs);
}

Found gnomeSearch(const QString& query, const QDBusConnection& bus = QDBusConnection::sessionBus()) {
    // The shell splits the query into terms at white space.
    const QStringList terms = query.split(u' ', Qt::SkipEmptyParts);
    // The braces make a list of one argument, which is itself the whole string list.
    const QDBusMessage ids = call(bus, kGnome, u"GetInitialResultSet"_qs, {terms});
    Found found;
    if (ids.type() != QDBusMessage::ReplyMessage) return {{u"error: "_qs + ids.errorMessage()}, {}, {}};
    found.ids = ids.arguments().value(0).toStringList();
    // Without ids there is nothing to describe, so the second call is left out.
    if (found.ids.isEmpty()) return found;
    const QDBusMessage metas = call(bus, kGnome, u"GetResultMetas"_qs, {found.ids});
    // Qt does not unpack an array of maps by itself; it arrives as a QDBusArgument, a read cursor
    // that has to be walked between beginArray and endArray.
    const QDBusArgument array = metas.arguments().value(0).value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        QVariantMap meta;
        array >> meta;
        found.names.append(meta.value(u"name"_qs).toString());
        found.descriptions.append(meta.value(u"description"_qs).toString());
    }
    array.endArray();
    return found;
}

// KRunner returns everything in one call, unlike the two steps of gnomeSearch. If given, `actions`
// receives one string per result, empty for a result without actions, so it stays aligned with
// ids.
Found krunnerMatch(const QString& query, QStringList* actions = nullptr) {
    const QDBusMessage reply = call(QDBusConnection::sessionBus(), kKRunner, u"Match"_qs, {query});
    if (reply.type() != QDBusMessage::ReplyMessage) return {{u"error: "_qs + reply.errorMessage()}, {}, {}};
    Found found;
    const QDBusArgument array = reply.arguments().value(0).value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        QString id, text, icon;
        int type = 0;
        double relevance = 0;
        QVariantMap properties;
        array.beginStructure();
        // The order and C++ types must match the structure on the wire: three strings, an int, a
        // double and a map. icon, type and relevance are read only to move the cursor on to the
        // properties.
        array >> id >> text >> icon >> type >> relevance >> properties;
        array.endStructure();
        found.ids.append(id);
        found.names.append(text);
        found.descriptions.append(properties.value(u"subtext"_qs).toString());
        if (actions) actions->append(properties.value(u"actions"_qs).toStringList().join(u','));
    }
    array.endArray();
    return found;
}

// Finds the owner of the name through the bus and ends it with the kill command, then waits for
// the name to become free. The wait matters because the bus starts a service only for a name
// without an owner; an old process would go on answering with its old settings. Does nothing if no
// provider runs.
void stopProvider() {
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!bus->isServiceRegistered(kService)) return;
    const uint pid = bus->servicePid(kService);
    QProcess::execute(u"kill"_qs, {QString::number(pid)});
    QTRY_VERIFY_WITH_TIMEOUT(!bus->isServiceRegistered(kService), 5000);
}

// A provider still running from an earlier test, even a failed one, gives way to this one.
void writeServiceFile(const QString& name, const QString& exec) {
    stopProvider();
    // The session bus looks for service files below the user's data folder, so this process and
    // the bus must agree on where that is.
    const QString dir =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/dbus-1/services"_qs;
    QDir().mkpath(dir);
    QFile f(dir + u'/' + name + u".service"_qs);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Passing both values to one arg call fills them in a single pass, so a percent sign in the
    // name cannot be taken for a placeholder.
    f.write(QStringLiteral("[D-BUS Service]\nName=%1\nExec=%2\n").arg(name, exec).toUtf8());
    // Closing flushes the text to disk; the reload that follows must not read a half-written file.
    f.close();
    // The bus reads its service folders again.
    QDBusConnection::sessionBus().interface()->call(u"ReloadConfig"_qs);
}

}  // namespace

// Both interfaces over a private session bus, with the provider started by the bus as the
// desktop starts it: the real binary first, then one with the date pinned for the answers
// that depend on it.
class SearchProviderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A skip here skips every test of the class, so none of them touches an ordinary session bus.
    void initTestCase() {
        if (!test::onPrivateBus()) QSKIP("needs the private session bus of with-private-bus.sh");
        // The user's clocks, as the app keeps them.
        PreferencesStore& preferences = PreferencesStore::standard();
        ClockStore store(preferences);
        // Iterates over a copy, because remove changes the store's list during the loop.
        for (const City& c : QList<City>(store.cities())) store.remove(c);
        store.add(City(u"New York"_qs, u"United States"_qs, u"America/New_York"_qs));
        store.add(City(u"London"_qs, u"United Kingdom"_qs, u"Europe/London"_qs));
        store.add(City(u"Tokyo"_qs, u"Japan"_qs, u"Asia/Tokyo"_qs));
        // The provider is a separate process, so the clocks must have left this one's memory
        // before it starts.
        preferences.sync();
    }

    void theRealProviderStartsOnTheFirstQuery() {
        writeServiceFile(kService, QStringLiteral(HORLUNE_SEARCH_PROVIDER));
        // Makes sure that it is the query below that starts the provider.
        QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(kService));
        const Found tokyo = gnomeSearch(u"tokyo"_qs);
        QVERIFY2(!tokyo.names.isEmpty(), qPrintable(tokyo.ids.join(u'\n')));
        QVERIFY(tokyo.names.first().startsWith(u"Tokyo \u2014 "_qs));
        QVERIFY(krunnerMatch(u"tokyo"_qs).names.first().startsWith(u"Tokyo \u2014 "_qs));
        // An empty ids also rules out a failed call, which would have left an error entry there.
        QVERIFY(gnomeSearch(u"xyzzyqw"_qs).ids.isEmpty());
        stopProvider();
    }

    // The desktop's 12- or 24-hour choice, as the app follows it.
    void theRealProviderFollowsTheDesktopsClock() {
        // No service file is written here: the one from the previous test still stands, and the
        // first query starts the real provider anew, after the portal is published.
        test::FakeDesktopPortal portal;
        portal.setClockFormat(u"12h"_qs);
        QVERIFY(portal.publish());
        // The real provider uses the real time, so only the shape can be checked. The patterns
        // exclude each other: "1:05 PM Mon" has AM or PM before the weekday, "13:05 Mon" does not.
        const QRegularExpression twelve(u"^Tokyo \u2014 \\d{1,2}:\\d{2} [AP]M \\w{3}$"_qs);
        const QRegularExpression twentyFour(u"^Tokyo \u2014 \\d{2}:\\d{2} \\w{3}$"_qs);
        QTRY_VERIFY(twelve.match(krunnerMatch(u"tokyo"_qs).names.value(0)).hasMatch());
        portal.changeClockFormat(u"24h"_qs);
        // The change and the next query are not synchronised, so an early answer may still have
        // the old format; the query is repeated until the new one shows.
        QTRY_VERIFY(twentyFour.match(krunnerMatch(u"tokyo"_qs).names.value(0)).hasMatch());
        stopProvider();
    }

    // The answers are in the user's language, as the app's are.
    void theRealProviderSpeaksTheUsersLanguage() {
        // env sets the language for the provider alone and then runs it, so this test process
        // keeps its own.
        writeServiceFile(kService, u"/usr/bin/env LANGUAGE=de LANG=de_DE.UTF-8 "_qs +
                                       QStringLiteral(HORLUNE_SEARCH_PROVIDER));
        const QString name = gnomeSearch(u"9:30 tokyo"_qs).names.value(0);
        QVERIFY2(name.contains(u" in "_qs) && name.endsWith(u" hier"_qs), qPrintable(name));
        stopProvider();
    }

    // Starts the provider with a fixed time, 1741536000 in Unix seconds, a fixed zone and a fixed
    // locale. It is deliberately not stopped: the exact texts expected further down hold only for
    // this process.
    void pinned() {
        writeServiceFile(kService, QStringLiteral("%1 %2 America/New_York en_US")
                                       .arg(QStringLiteral(HORLUNE_PINNED_SEARCH_PROVIDER))
                                       .arg(qint64(toUnixSeconds(kNow))));
        // The gazetteer's index is built in the background: places beyond the catalog
        // answer once it is ready.
        QTRY_VERIFY_WITH_TIMEOUT(!gnomeSearch(u"springfield, illinois"_qs).ids.isEmpty(), 30000);
    }

    void bothInterfacesAnswer_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("description");  // of the first result

        // 9:30 on Monday in Tokyo (UTC+9) is 00:30 UTC, which is 20:30 on Sunday in New York
        // (UTC-4 since that morning) and 00:30 in London, still on UTC.
        const QString clocksAt0930Tokyo =
            u"New York 8:30 PM Sun \u00b7 London 12:30 AM Mon \u00b7 Tokyo 9:30 AM Mon"_qs;
        // 16:00 UTC is 1:00 on Monday in Tokyo, and 9 - (-4) gives the 13 hours.
        QTest::newRow("city") << u"tokyo"_qs << QStringList{u"Tokyo \u2014 1:00 AM Mon"_qs}
                              << u"Tomorrow, +13HRS \u00b7 Japan"_qs;
        QTest::newRow("city, state") << u"springfield, illinois"_qs
                                     << QStringList{u"Springfield \u2014 11:00 AM Sun"_qs}
                                     << u"Today, -1HRS \u00b7 Illinois, United States"_qs;
        QTest::newRow("time and place")
            << u"9:30 tokyo"_qs << QStringList{u"9:30 AM Mon in Tokyo = 8:30 PM Sun here"_qs}
            << clocksAt0930Tokyo;
        QTest::newRow("am, in") << u"9:30am in tokyo"_qs
                                << QStringList{u"9:30 AM Mon in Tokyo = 8:30 PM Sun here"_qs}
                                << clocksAt0930Tokyo;
        // Two Londons, each in its own zone: each said with its region.
        QTest::newRow("24-hour")
            << u"17:00 london"_qs
            << QStringList{u"5:00 PM Sun in London, England, United Kingdom = 1:00 PM Sun here"_qs,
                           u"5:00 PM Sun in London, Ontario, Canada = 5:00 PM Sun here"_qs}
            << u"New York 1:00 PM Sun \u00b7 London 5:00 PM Sun \u00b7 Tokyo 2:00 AM Mon"_qs;
        // Berlin's 9:30 of today has passed: the next.
        QTest::newRow("digits")
            << u"930 berlin"_qs << QStringList{u"9:30 AM Mon in Berlin = 4:30 AM Mon here"_qs}
            << u"New York 4:30 AM Mon \u00b7 London 8:30 AM Mon \u00b7 Tokyo 5:30 PM Mon"_qs;
        // Sydney is at UTC+11 in March, so it is 3:00 on Monday there and noon is still ahead:
        // 01:00 UTC, or 21:00 on Sunday in New York.
        QTest::newRow("noon")
            << u"noon sydney"_qs
            << QStringList{u"12:00 PM Mon in Sydney, New South Wales, Australia = 9:00 PM Sun here"_qs}
            << u"New York 9:00 PM Sun \u00b7 London 1:00 AM Mon \u00b7 Tokyo 10:00 AM Mon"_qs;
        // Today's 2:30 was skipped and is past: tomorrow's.
        QTest::newRow("passed")
            << u"2:30 new york"_qs << QStringList{u"2:30 AM Mon in New York = 2:30 AM Mon here"_qs}
            << u"New York 2:30 AM Mon \u00b7 London 6:30 AM Mon \u00b7 Tokyo 3:30 PM Mon"_qs;
        // From here on, an empty list of names means that neither interface may return any result.
        QTest::newRow("unknown place") << u"9:30 xyzzyqw"_qs << QStringList{} << QString();
        QTest::newRow("no place") << u"xyzzyqw"_qs << QStringList{} << QString();
        QTest::newRow("time alone") << u"9:30"_qs << QStringList{} << QString();
        QTest::newRow("empty") << u""_qs << QStringList{} << QString();
        QTest::newRow("blank") << u"   "_qs << QStringList{} << QString();
        QTest::newRow("very long") << QString(100000, u'a') << QStringList{} << QString();
        QTest::newRow("path") << u"../../../../etc/passwd"_qs << QStringList{} << QString();
        QTest::newRow("command") << u"9:30 $(touch /tmp/horlune-pwned); tokyo"_qs << QStringList{}
                                 << QString();
    }

    void bothInterfacesAnswer() {
        QFETCH(QString, query);
        QFETCH(QStringList, names);
        QFETCH(QString, description);
        for (const Found& found : {gnomeSearch(query), krunnerMatch(query)}) {
            // Only the leading results are compared, so further, weaker matches may follow. With
            // no names expected this compares two empty lists, and the check on ids below does the
            // work.
            QCOMPARE(found.names.mid(0, names.size()), names);
            if (!names.isEmpty()) QCOMPARE(found.descriptions.first(), description);
            if (names.isEmpty()) QCOMPARE(found.ids, QStringList{});
        }
        // The file would exist if the "command" row had ever reached a shell.
        QVERIFY(!QFile::exists(u"/tmp/horlune-pwned"_qs));
    }

    void placeAndZoneQueriesFindTheirZones_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("zone");
        // The slash inside a zone name is percent-encoded in ids, since a plain slash separates
        // their fields.
        QTest::newRow("generic name") << u"mountain time"_qs << u"America%2FDenver"_qs;
        QTest::newRow("offset") << u"utc+5:30"_qs << u"Asia%2FKolkata"_qs;
        // Many European zones share this abbreviation, so only the start of the zone is fixed.
        QTest::newRow("abbreviation") << u"cest"_qs << u"Europe%2F"_qs;
    }

    void placeAndZoneQueriesFindTheirZones() {
        QFETCH(QString, query);
        QFETCH(QString, zone);
        const Found found = gnomeSearch(query);
        QVERIFY2(!found.ids.isEmpty(), qPrintable(query));
        QVERIFY2(found.ids.first().startsWith(u"place/"_qs + zone), qPrintable(found.ids.join(u' ')));
        QCOMPARE(krunnerMatch(query).ids, found.ids);
    }

    void badIdsAreLeftOut() {
        // Several kinds of malformed id: a file path, a zone that does not exist, an overlong
        // text, a conversion with odd numbers and an empty string.
        const QStringList bad{u"../../etc/passwd"_qs, u"place/Mars%2FOlympus/X/Y"_qs, QString(5000, u'x'),
                              u"conversion/1/1/Asia%2FTokyo/Tokyo/Japan"_qs, u""_qs};
        const QString good = gnomeSearch(u"tokyo"_qs).ids.first();
        // The good id comes last, so its answer also shows that the bad ones before it did not end
        // the processing.
        const QDBusMessage metas =
            call(QDBusConnection::sessionBus(), kGnome, u"GetResultMetas"_qs, {QStringList(bad) << good});
        QCOMPARE(metas.type(), QDBusMessage::ReplyMessage);
        const QDBusArgument array = metas.arguments().value(0).value<QDBusArgument>();
        QList<QVariantMap> list;
        array >> list;
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().value(u"id"_qs).toString(), good);
        // Still there after all of it.
        QVERIFY(!gnomeSearch(u"tokyo"_qs).ids.isEmpty());
    }

    void choosingAResultAsksTheApp() {
        // This process plays the running app.
        SingleInstance app(kAppID);
        // This process must own the app's name for the provider's requests to arrive here. Each
        // one is recorded with the action name, its parameters and the platform data.
        QCOMPARE(app.start({}), SingleInstance::Role::primary);
        QSignalSpy asked(&app, &SingleInstance::actionActivated);

        const QString conversion = gnomeSearch(u"9:30 tokyo"_qs).ids.first();
        call(QDBusConnection::sessionBus(), kGnome, u"ActivateResult"_qs,
             {conversion, QStringList{u"9:30"_qs, u"tokyo"_qs}, 1234u});
        // Waiting here runs the event loop, which delivers the request to `app`.
        QTRY_COMPARE(asked.size(), 1);
        QCOMPARE(asked[0][0].toString(), u"show-search-result"_qs);
        QCOMPARE(SingleInstance::stringParameter(asked[0][1].toList()), conversion);
        // The timestamp 1234 passed to ActivateResult comes back as a startup id ending in that
        // number.
        QCOMPARE(asked[0][2].toMap().value(u"desktop-startup-id"_qs).toString(), u"_TIME1234"_qs);

        // KRunner offers adding a place that is not a clock, and only that.
        QStringList sydneyActions, tokyoActions;
        const Found sydney = krunnerMatch(u"sydney"_qs, &sydneyActions);
        QCOMPARE(sydneyActions.first(), u"add-city"_qs);
        krunnerMatch(u"tokyo"_qs, &tokyoActions);
        // Tokyo is among the clocks saved by initTestCase, so there is nothing to add.
        QCOMPARE(tokyoActions.first(), QString());
        call(QDBusConnection::sessionBus(), kKRunner, u"Run"_qs, {sydney.ids.first(), u"add-city"_qs});
        QTRY_COMPARE(asked.size(), 2);
        QCOMPARE(asked[1][0].toString(), u"add-city"_qs);
        QCOMPARE(SingleInstance::stringParameter(asked[1][1].toList()), sydney.ids.first());

        // Ids and actions that are not the provider's own never reach the app.
        for (const QString& id : {u"../../etc/passwd"_qs, u"place/Asia%2FTokyo/Tokyo/Japan;ls"_qs, QString()})
            call(QDBusConnection::sessionBus(), kGnome, u"ActivateResult"_qs, {id, QStringList{}, 0u});
        // The id is a valid one here, so only the unknown action can be the reason for refusing.
        call(QDBusConnection::sessionBus(), kKRunner, u"Run"_qs, {sydney.ids.first(), u"rm -rf"_qs});
        // A search after them is answered after them: the provider would have asked by now.
        QVERIFY(!gnomeSearch(u"tokyo"_qs).ids.isEmpty());
        // Gives the event loop time to deliver a late request, which would raise the count above
        // 2.
        QTest::qWait(200);
        QCOMPARE(asked.size(), 2);
    }

    void twoCallersAtOnce() {
        // sessionBus() returns one shared connection; a separately named one has its own address
        // on the bus, so the provider sees two callers.
        QDBusConnection other =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"second caller"_qs);
        QVERIFY(other.isConnected());
        const Found alone = gnomeSearch(u"9:30 tokyo"_qs);
        QList<QDBusPendingCall> calls;
        // Sends 20 calls without waiting, alternating between "tokyo tokyo" for even i and "9:30
        // tokyo" for odd i.
        for (int i = 0; i < 10; ++i) {
            for (const QDBusConnection& bus : {QDBusConnection::sessionBus(), other}) {
                QDBusMessage m =
                    QDBusMessage::createMethodCall(kService, kPath, kGnome, u"GetInitialResultSet"_qs);
                m << QStringList{i % 2 ? u"9:30"_qs : u"tokyo"_qs, u"tokyo"_qs};
                calls.append(bus.asyncCall(m));
            }
        }
        for (qsizetype i = 0; i < calls.size(); ++i) {
            calls[i].waitForFinished();
            const QDBusReply<QStringList> reply = calls[i].reply();
            QVERIFY(reply.isValid());
            // Each i added two calls, so i / 2 here is the round that sent them. Index 6 is round
            // 3, odd, and must equal the answer obtained alone; index 5 is round 2 and only has to
            // be valid.
            if ((i / 2) % 2) QCOMPARE(reply.value(), alone.ids);
        }
        QDBusConnection::disconnectFromBus(u"second caller"_qs);
    }

    void cleanupTestCase() {
        // This slot runs even when initTestCase has skipped, and the session bus may then be the
        // user's own, where no provider should be ended.
        if (test::onPrivateBus()) stopProvider();
    }
};

// Creates a QCoreApplication, which supplies the event loop without needing a display.
QTEST_GUILESS_MAIN(SearchProviderTest)
#include "tst_SearchProvider.moc"
