/*
 * Starts the whole app on a preferences path holding damaged data and checks both what it shows
 * and what it leaves on disk. The data function builds one row for each kind of damage, with the
 * cities, history count, appearance, style and warning text to expect. The test function puts that
 * damage on a scratch path and runs the app inside an inner scope. Only after the app and its
 * store are destroyed does it compare the path and its folder with what was there before.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <random>

#include "app/HorluneApp.h"
#include "app/MainWindow.h"
#include "clocks/AnalogClockGrid.h"
#include "clocks/DigitalClockList.h"
#include "model/ClockStore.h"
#include "model/InterfacePreferences.h"
#include "platform/PreferencesStore.h"
#include "support/BuiltInCities.h"
#include "support/PinnedSystemContext.h"
#include "support/SeedCities.h"
#include "window/ContentView.h"
#include "window/HistoryView.h"

// The app started on a preferences file that was edited, cut or replaced by something else:
// it opens its window with the fallbacks, and a start alone leaves the file as it was.

using namespace horlune;

namespace {

// The first and third kinds write the row's bytes, the third then taking all permissions away. The
// other two put something else at the path, so their rows leave the bytes empty.
enum class Damage { contents, directory, unreadable, linkToItself };

// Expected wherever no city list can be read. The order counts, as it is compared as a list.
const QStringList kDefaultCities{u"Berlin"_qs, u"Cupertino"_qs, u"New York"_qs, u"London"_qs};

using test::builtIn;

// Uses the plain name, not a custom one, and keeps the store's order, so a comparison checks the
// order too.
QStringList names(const QList<City>& cities) {
    QStringList out;
    for (const City& c : cities) out << c.name;
    return out;
}

// A file as the app writes it, from a store on a scratch path of its own.
QByteArray writtenByTheApp(const std::function<void(PreferencesStore&)>& fill) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"scratch.conf"_qs);
    {
        // The inner scope destroys the store before the file is read back, so anything it writes
        // on the way out is in the bytes.
        PreferencesStore prefs(path);
        fill(prefs);
    }
    QFile f(path);
    // A file that does not open gives empty bytes instead of an error; a row expecting Lima would
    // then fail on its cities.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// These macros specialise a Qt template, so they must stand outside any namespace. Without them
// the enums could not be test columns.
Q_DECLARE_METATYPE(Damage)
Q_DECLARE_METATYPE(horlune::AppAppearance::Value)
Q_DECLARE_METATYPE(horlune::ClockStyle::Value)

class DamagedPreferencesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this with the test by its _data suffix. Each row must stream its values in the
    // order and with the exact types of the columns.
    void startsWithFallbacksAndKeepsTheFile_data() {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QStringList>("cities");
        QTest::addColumn<int>("history");
        QTest::addColumn<AppAppearance::Value>("appearance");
        QTest::addColumn<ClockStyle::Value>("style");
        // Why the store says it cannot read the file; empty: it reads, whatever the values.
        QTest::addColumn<QString>("told");

        const auto system = AppAppearance::system;
        const auto analog = ClockStyle::analog;
        // Bytes of a good file, used twice: with lines appended, which fall into the section the
        // file ends in, and whole for the unreadable row.
        const QByteArray limaNairobi = writtenByTheApp([](PreferencesStore& p) {
            test::seedCities(p, test::builtIns({u"Lima"_qs, u"Nairobi"_qs}));
        });

        // The lists stay; every interface key holds a value of a type it never has.
        QTest::newRow("interface keys of other types")
            << Damage::contents
            << limaNairobi +
                   "appearance=@ByteArray(dark)\n"
                   "clockStyle=@Rect(0 0 640 480)\n"
                   "showHistory=yes, please\n"
                   "conversionPaneWidth=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x4Wide\\0)\n"
            << QStringList{u"Lima"_qs, u"Nairobi"_qs} << 0 << system << analog << QString();

        // The file itself is well formed and only the JSON inside the two values is cut, so no
        // warning is expected: the cities fall back and the history is empty.
        QTest::newRow("both lists cut short") << Damage::contents << writtenByTheApp([](PreferencesStore& p) {
            p.setData(ClockStore::kCitiesKey, "[{\"name\":\"Lima\",\"region\":\"Pe");
            p.setData(ClockStore::kHistoryKey, "[{\"id\":\"{6f1c");
        }) << kDefaultCities << 0 << system << analog
                                              << QString();

        // Everything before the cut still reads.
        QByteArray complete = writtenByTheApp([](PreferencesStore& p) {
            test::seedCities(p, test::builtIns({u"Lima"_qs, u"Nairobi"_qs, u"Tokyo"_qs}));
            QList<CheckedTime> history;
            // Three entries, at 0, 60 and 120, so the history has text enough to be cut in the
            // middle.
            for (int i = 0; i < 3; ++i) history << CheckedTime(60.0 * i, builtIn(u"Tokyo"_qs), 0);
            p.setData(ClockStore::kHistoryKey, *CheckedTime::encodeList(history));
            p.setString(InterfacePreferences::kAppearance, u"dark"_qs);
            p.setString(InterfacePreferences::kClockStyle, u"digital"_qs);
        });
        // Keeps "history=", 8 bytes, and the first 32 bytes of its value. Dark and digital are
        // still expected, so this row also needs those keys to be written ahead of the history.
        QTest::newRow("file cut off in the history")
            << Damage::contents << complete.left(complete.indexOf("history=") + 40)
            << QStringList{u"Lima"_qs, u"Nairobi"_qs, u"Tokyo"_qs} << 0 << AppAppearance::dark
            << ClockStyle::digital << QString();

        // Shown in the system's zone; its entry in Recent too.
        QTest::newRow("city in a zone that does not exist")
            << Damage::contents << writtenByTheApp([](PreferencesStore& p) {
                   // The second city is well formed except for its zone, and the history entry
                   // refers to that same city, so neither may be dropped.
                   const QList<City> cities{builtIn(u"Lima"_qs),
                                            City(u"Atlantis"_qs, {}, u"Atlantic/Atlantis"_qs)};
                   p.setData(ClockStore::kCitiesKey, *City::encodeList(cities));
                   p.setData(ClockStore::kHistoryKey,
                             *CheckedTime::encodeList({CheckedTime(600, cities[1], 0)}));
               })
            << QStringList{u"Lima"_qs, u"Atlantis"_qs} << 1 << system << analog << QString();

        QByteArray garbage(4096, '\0');
        // A fixed seed gives the same 4096 bytes on every run, so a failure can be repeated.
        std::mt19937 random(7);
        for (char& c : garbage) c = char(random());
        QTest::newRow("binary garbage") << Damage::contents << garbage << kDefaultCities << 0 << system
                                        << analog << u"not a valid INI file"_qs;
        // Unlike garbage, an empty file counts as readable: same fallbacks, but no warning.
        QTest::newRow("empty file") << Damage::contents << QByteArray() << kDefaultCities << 0 << system
                                    << analog << QString();
        QTest::newRow("directory") << Damage::directory << QByteArray() << kDefaultCities << 0 << system
                                   << analog << u"it is a folder"_qs;
        // The bytes are good and name Lima and Nairobi; the default cities show that they could
        // not be read.
        QTest::newRow("unreadable") << Damage::unreadable << limaNairobi << kDefaultCities << 0 << system
                                    << analog << u"Permission denied"_qs;
        QTest::newRow("link to itself") << Damage::linkToItself << QByteArray() << kDefaultCities << 0
                                        << system << analog << u"Too many levels of symbolic links"_qs;
    }

    void startsWithFallbacksAndKeepsTheFile() {
        QFETCH(Damage, damage);
        QFETCH(QByteArray, contents);
        QFETCH(QStringList, cities);
        QFETCH(int, history);
        QFETCH(AppAppearance::Value, appearance);
        QFETCH(ClockStyle::Value, style);
        QFETCH(QString, told);

        // Declared before the app so that it outlives it. Its zone is what the city with the
        // unknown zone must fall back to.
        test::PinnedSystemContext context(test::utc(2025, 6, 11, 18, 20, 42), u"Europe/Berlin"_qs);
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath(u"Horlune"_qs));
        const QString path = home.filePath(u"Horlune/Horlune.conf"_qs);
        switch (damage) {
            case Damage::contents:
            case Damage::unreadable: {
                // Closed at the end of this block, so the bytes are on disk before the app opens
                // the path.
                QFile f(path);
                QVERIFY(f.open(QIODevice::WriteOnly));
                QCOMPARE(f.write(contents), contents.size());
                break;
            }
            case Damage::directory:
                QVERIFY(QDir().mkpath(path));
                break;
            case Damage::linkToItself:
                // The link's target is its own path, so following it never reaches a file.
                QVERIFY(QFile::link(path, path));
                break;
        }
        if (damage == Damage::unreadable) {
            QVERIFY(QFile::setPermissions(path, {}));
            // Root can open the file even without permissions, which would make the row
            // meaningless, so it is skipped after the permissions are given back.
            if (QFile f(path); f.open(QIODevice::ReadOnly)) {
                QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
                QSKIP("this user reads files whatever their permissions (root)");
            }
        }

        // Must come before the store is made, which may warn at once. Qt Test also fails the row
        // if the announced message never arrives.
        if (!told.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(u"Preferences: cannot read %1: %2"_qs.arg(path, told)));
        {
            // The app is made after the store and so destroyed before it; both are gone when the
            // file is examined below.
            PreferencesStore prefs(path);
            HorluneApp app(prefs);
            MainWindow& window = app.mainWindow();
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            ContentView& content = *window.content();

            QCOMPARE(names(app.store().cities()), cities);
            // The views must show as many clocks and rows as the store holds, so a damaged entry
            // is not lost between the two.
            QCOMPARE(content.clocks().size(), cities.size());
            QCOMPARE(app.store().history().size(), history);
            QCOMPARE(content.historyView()->rows().size(), history);
            for (const CityClock& clock : content.clocks()) {
                if (clock.city.name == u"Atlantis")
                    QCOMPARE(clock.timeZone().identifier(), u"Europe/Berlin"_qs);
            }

            QCOMPARE(app.preferences().appearance(), appearance);
            QCOMPARE(app.preferences().clockStyle(), style);
            // Only the view of the expected style is checked.
            QVERIFY((style == ClockStyle::digital ? static_cast<QWidget*>(content.digitalList())
                                                  : static_cast<QWidget*>(content.analogGrid()))
                        ->isVisible());
            // No row stores a valid value for this key, so the pane is expected to show in each.
            QVERIFY(app.preferences().showHistory());
            QCOMPARE(app.preferences().conversionPaneWidth(),
                     InterfacePreferences::kDefaultConversionPaneWidth);
            QVERIFY(content.conversionPane()->isVisible());
            QTRY_COMPARE(content.conversionPane()->width(), 270);

            // Time for anything the start might save later, then quit as the app does.
            QTest::qWait(200);
        }

        const QFileInfo after(path);
        switch (damage) {
            case Damage::contents: {
                QFile f(path);
                QVERIFY(f.open(QIODevice::ReadOnly));
                QCOMPARE(f.readAll(), contents);
                break;
            }
            case Damage::unreadable: {
                // Checked before the permissions are restored for reading, since a file replaced
                // by a save would come with new ones.
                QCOMPARE(after.permissions(), QFile::Permissions());
                QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
                QFile f(path);
                QVERIFY(f.open(QIODevice::ReadOnly));
                QCOMPARE(f.readAll(), contents);
                break;
            }
            case Damage::directory:
                QVERIFY(after.isDir());
                break;
            case Damage::linkToItself:
                // A save that put a regular file in place of the link would fail here.
                QVERIFY(after.isSymLink());
                QCOMPARE(after.symLinkTarget(), path);
                break;
        }
        // System is needed to list the link that leads nowhere, Hidden to catch dot files. Exactly
        // one entry means no backup, lock or temporary file was left behind.
        QCOMPARE(QDir(home.filePath(u"Horlune"_qs))
                     .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"Horlune.conf"_qs});
    }
};

QTEST_MAIN(DamagedPreferencesTest)
#include "tst_DamagedPreferences.moc"
