/*
 * Starts the app under one language at a time and checks its windows, menus and dialogs: that
 * translated texts replace the English ones, that they fit their widgets, that access keys do not
 * clash, and that Arabic mirrors the layout but not the clock faces. startIn() installs the
 * catalog and sets the locale before the launch, and cleanup() undoes both, since the whole run
 * shares one application object. The free functions walk the widget tree and return texts or
 * faults as lists, so a failing check can name everything it found. A last test only saves
 * pictures for a person to judge.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "app/HorluneApp.h"
#include "app/MainWindow.h"
#include "calendar/AddToCalendarView.h"
#include "calendar/CalendarSheetPresenter.h"
#include "clocks/AnalogClockView.h"
#include "clocks/PlannerView.h"
#include "clocks/WorkingHoursDialog.h"
#include "model/ClockStore.h"
#include "model/ClockStyle.h"
#include "model/InterfacePreferences.h"
#include "panel/PanelMenu.h"
#include "picker/CityPickerView.h"
#include "platform/CalendarAccessRecord.h"
#include "platform/TimeZoneDatabase.h"
#include "platform/Translations.h"
#include "settings/GeneralSettingsView.h"
#include "settings/SettingsView.h"
#include "support/AppFixture.h"
#include "support/BuiltInCities.h"
#include "support/Menus.h"
#include "support/Screenshot.h"
#include "window/ContentView.h"
#include "window/HistoryView.h"
#include "window/RenameCityDialog.h"

using namespace horlune;

namespace {

// Every text a person reads or hears in `root`: labels, buttons, tabs, tooltips, accessible
// names, and the menus with their items.
QStringList textsIn(QWidget* root) {
    // findChildren() goes through all levels but leaves out `root` itself. Hidden widgets are read
    // as well, so a page or sheet need not be on screen; the same text may appear more than once.
    QStringList out;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(w)) out << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) out << button->text();
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) out << tabs->tabText(i);
        out << w->toolTip() << w->accessibleName();
    }
    // Menu texts keep their ampersands, so callers must search for “&File”, not “File”. A menu is
    // found only when its parent chain leads to `root`.
    for (QMenu* menu : root->findChildren<QMenu*>()) {
        out << menu->title();
        for (QAction* a : menu->actions()) out << a->text();
    }
    out.removeAll(QString());
    return out;
}

// The texts in `root` that do not fit the room they are shown in: a single line wider than its
// label or button, wrapped lines taller than their label.
QStringList clippedTexts(QWidget* root) {
    QStringList out;
    // `root` must already be on screen: in a window that is not shown the visible region is empty,
    // so its widgets are passed over and nothing is reported. Widgets scrolled wholly out of view
    // are skipped the same way.
    const auto shown = [root](QWidget* w) {
        return w->isVisibleTo(root) && !w->visibleRegion().isEmpty() && w->width() > 0;
    };
    for (QLabel* label : root->findChildren<QLabel*>()) {
        // Rich text is skipped, because its markup would be measured as if it were shown.
        if (!shown(label) || label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
        const int room = label->contentsRect().width() - 2 * label->margin() - 2 * label->indent();
        // One pixel of slack allows for rounding: with room for 100 px, a line of 101 passes and
        // one of 102 is cut. A wrapped label is asked how tall it needs to be at its present width
        // instead.
        const bool cut = label->wordWrap() ? label->heightForWidth(label->width()) > label->height() + 1
                                           : label->fontMetrics().horizontalAdvance(label->text()) > room + 1;
        // Cut on purpose, the whole text in its tooltip: still cut.
        const bool elided = label->text().endsWith(u'\u2026') && !label->toolTip().isEmpty();
        if (cut || elided) out << QStringLiteral("label “%1” (%2 px)").arg(label->text()).arg(label->width());
    }
    // Fields: their text against the room inside the frame, less the two pixels each side Qt
    // keeps for the cursor; a menu button's text against its field.
    for (QLineEdit* field : root->findChildren<QLineEdit*>()) {
        if (!shown(field) || field->text().isEmpty()) continue;
        QStyleOptionFrame option;
        // initFrom() fills only what widgets have in common. The frame width is set by hand, as
        // the line edit's own option setup is protected.
        option.initFrom(field);
        option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QMargins margins = field->textMargins();
        // With a contents rectangle of 120 px and no text margins, the text has 116.
        const int room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width() -
                         margins.left() - margins.right() - 4;
        if (field->fontMetrics().horizontalAdvance(field->text()) > room + 1)
            out << QStringLiteral("field “%1” (%2 px)").arg(field->text()).arg(room);
    }
    for (QComboBox* box : root->findChildren<QComboBox*>()) {
        // An editable box shows its text in a line edit of its own, which the loop above has
        // measured.
        if (!shown(box) || box->currentText().isEmpty() || box->isEditable()) continue;
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.currentText = box->currentText();
        const int room = box->style()
                             ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
                             .width();
        if (box->fontMetrics().horizontalAdvance(box->currentText()) > room + 1)
            out << QStringLiteral("menu button “%1” (%2 px)").arg(box->currentText()).arg(room);
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (!shown(button) || button->text().isEmpty()) continue;
        // The size hint covers icon, padding and frame as well as the text, so a button narrower
        // than its hint has too little room for its label.
        if (button->sizeHint().width() > button->width() + 1)
            out << QStringLiteral("button “%1” (%2 of %3 px)")
                       .arg(button->text())
                       .arg(button->width())
                       .arg(button->sizeHint().width());
    }
    return out;
}

// The access key of a label ("&File" -> "F", "ファイル(&F)" -> "F"), empty without one.
QString accessKey(const QString& label) {
    // For “&File” the sequence reads “Alt+F”, and the part after the last plus sign is F. A label
    // without a mnemonic gives an empty sequence and so an empty key.
    return QKeySequence::mnemonic(label).toString().section(u'+', -1).toUpper();
}

// The labels of `group` that share an access key, and in English those without one.
QStringList accessKeyFaults(const QString& group, const QStringList& labels, bool englishRequired) {
    QStringList out;
    QHash<QString, QString> taken;
    for (const QString& label : labels) {
        const QString key = accessKey(label);
        // Labels without a key are never entered in `taken`, so they cannot clash with each other.
        if (key.isEmpty()) {
            if (englishRequired) out << QStringLiteral("%1: “%2” has no access key").arg(group, label);
            continue;
        }
        if (taken.contains(key))
            out << QStringLiteral("%1: “%2” and “%3” share %4").arg(group, taken[key], label, key);
        // The newest label replaces the earlier one, so three labels on one key give two faults,
        // first with second and second with third.
        taken.insert(key, label);
    }
    return out;
}

QStringList menuLabels(QMenu* menu) {
    QStringList out;
    // Disabled items stay in the list, because they still carry a key; hidden ones and separators
    // are dropped.
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->isVisible()) out << a->text();
    return out;
}

// The buttons a dialog shows at once, and its tabs. Qt's own standard buttons carry the
// keys Qt's translations give them: checked for clashes, not required.
std::pair<QStringList, QStringList> dialogLabels(QWidget* dialog) {
    QStringList own, standard;
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
        // A button with a menu shows a value, as a combo box does: its label is beside it.
        const bool chooser = qobject_cast<QPushButton*>(b) && static_cast<QPushButton*>(b)->menu();
        // Buttons on a tab page that is not in front are left out, so a dialog with tabs has to be
        // read once per tab. Tool buttons are left out too.
        if (!b->isVisibleTo(dialog) || b->text().isEmpty() || qobject_cast<QToolButton*>(b) || chooser)
            continue;
        auto* box = qobject_cast<QDialogButtonBox*>(b->parentWidget());
        // A button added to the box with custom text and a role also answers NoButton and counts
        // as the app's own.
        const bool isStandard = box && box->standardButton(b) != QDialogButtonBox::NoButton;
        (isStandard ? standard : own) << b->text();
    }
    // Tab titles share the keyboard with the buttons, so they go in the same group.
    for (QTabWidget* tabs : dialog->findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i) own << tabs->tabText(i);
    return {own, standard};
}

}  // namespace

class TranslationsTest : public QObject, private test::AppFixture {
    Q_OBJECT

private:
    // Handed to install() and reset in cleanup(), so it lives for one test row.
    std::unique_ptr<QObject> translations;

    void startIn(const QString& language, const QString& locale, const QList<City>& moreCities = {}) {
        // The language and locale are set before launch(), since a text already fetched with tr()
        // does not change when a translator is installed later.
        translations = std::make_unique<QObject>();
        // English is the source: no catalog to install.
        QCOMPARE(Translations::install({language}, translations.get()),
                 language == u"en"_qs ? QString() : language);
        // Numbers as the app formats them under LC_ALL=<locale>.
        QLocale::setDefault(QLocale(locale));
        // Sunday 2025-03-09, the day New York skips 02:00 to 03:00.
        setUp(test::utc(2025, 3, 9, 12), u"America/New_York"_qs, locale);
        // Refused before: the sheet says so without a calendar store to ask.
        CalendarAccessRecord::besidePreferences(*prefs->store)
            .setAnswer(CalendarAccessRecord::Answer::refused);
        // Extra cities go at the end, so New York stays first in the list.
        seedCities(test::builtIns({u"New York"_qs, u"London"_qs, u"Tokyo"_qs, u"Sydney"_qs}) + moreCities);
        QVERIFY(launch());
    }
    ContentView& content() { return *app->mainWindow().content(); }

    // The sheet as it is without a calendar store to reach: access allowed, no session bus.
    AddToCalendarView* openSheetWithoutStore() {
        // The bus address is pointed at a name beside the preferences file, where no socket
        // listens, so connecting fails. The guard puts the old address back on each way out,
        // including the timeout.
        const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const auto restore = qScopeGuard([&] { qputenv("DBUS_SESSION_BUS_ADDRESS", bus); });
        qputenv("DBUS_SESSION_BUS_ADDRESS",
                "unix:path=" + QFile::encodeName(QFileInfo(prefs->path()).dir().filePath(u"no-bus"_qs)));
        // This answer stays allowed afterwards, so a test that also wants the refused sheet has to
        // open that one first.
        CalendarAccessRecord::besidePreferences(*prefs->store)
            .setAnswer(CalendarAccessRecord::Answer::allowed);
        content().addToCalendar();
        AddToCalendarView* sheet = nullptr;
        // The failed connection may be noticed late, so the sheet is fetched and checked again
        // until its row says unreachable. After ten seconds the result is null, which callers must
        // check.
        const bool shown = QTest::qWaitFor(
            [&] {
                sheet = app->calendarSheets().sheet();
                return sheet && sheet->isVisible() &&
                       sheet->calendarRow() == AddToCalendarView::CalendarRow::unreachable;
            },
            10000);
        return shown ? sheet : nullptr;
    }

private Q_SLOTS:
    // There is no init(): each test picks its language through startIn(), and one of them never
    // calls it, so tearDown() has to cope without a setUp(). The app goes first, while its
    // translations still exist.
    void cleanup() {
        tearDown();
        translations.reset();
        QLocale::setDefault(QLocale::system());
        // Arabic switches the whole application to right to left; a leftover would mirror the
        // tests that follow.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }

    void everyLanguageReachesTheWindowItsMenusAndTheSheet_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        // The File menu, the toolbar's Add City, the entered clock's relation line, the sheet's button.
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("de") << u"de"_qs << u"de_DE"_qs
                            << QStringList{u"&Datei"_qs, u"Stadt hinzufügen"_qs, u"Eingegebene Zeit"_qs,
                                           u"Zum Kalender &hinzufügen"_qs};
        QTest::newRow("fr") << u"fr"_qs << u"fr_FR"_qs
                            << QStringList{u"&Fichier"_qs, u"Ajouter une ville"_qs, u"Heure saisie"_qs,
                                           u"A&jouter au calendrier"_qs};
        QTest::newRow("es") << u"es"_qs << u"es_ES"_qs
                            << QStringList{u"&Archivo"_qs, u"Añadir ciudad"_qs, u"Hora introducida"_qs,
                                           u"&Añadir al calendario"_qs};
        QTest::newRow("pt_BR") << u"pt_BR"_qs << u"pt_BR"_qs
                               << QStringList{u"&Arquivo"_qs, u"Adicionar cidade"_qs, u"Horário informado"_qs,
                                              u"&Adicionar ao calendário"_qs};
        QTest::newRow("ja") << u"ja"_qs << u"ja_JP"_qs
                            << QStringList{u"ファイル(&F)"_qs, u"都市を追加"_qs, u"入力した時刻"_qs,
                                           u"カレンダーに追加(&A)"_qs};
        QTest::newRow("zh_CN") << u"zh_CN"_qs << u"zh_CN"_qs
                               << QStringList{u"文件(&F)"_qs, u"添加城市"_qs, u"输入的时间"_qs,
                                              u"添加到日历(&A)"_qs};
        QTest::newRow("ar") << u"ar"_qs << u"ar_EG"_qs
                            << QStringList{u"&ملف"_qs, u"إضافة مدينة"_qs, u"الوقت المُدخل"_qs,
                                           u"إ&ضافة إلى التقويم"_qs};
    }
    void everyLanguageReachesTheWindowItsMenusAndTheSheet() {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        QFETCH(QStringList, expected);
        startIn(language, locale);
        // The entered clock exists only while converting, so a time is typed before the texts are
        // read.
        QTest::keyClicks(&content(), u"930"_qs);
        QTRY_VERIFY(content().conversion().isConverting());
        content().addToCalendar();
        QTRY_VERIFY(app->calendarSheets().sheet() != nullptr);
        const QStringList texts = textsIn(&app->mainWindow()) + textsIn(app->calendarSheets().sheet());
        // In the same order as each row's `expected`, since the loop pairs them by index. Finding
        // the translation is not enough: the English text must be gone from the window and the
        // sheet.
        const QStringList english{u"&File"_qs, u"Add City"_qs, u"Entered time"_qs, u"&Add to Calendar"_qs};
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QVERIFY2(texts.contains(expected[i]), qPrintable(expected[i]));
            QVERIFY2(!texts.contains(english[i]), qPrintable(english[i]));
        }
        QCOMPARE(QGuiApplication::layoutDirection(),
                 language == u"ar"_qs ? Qt::RightToLeft : Qt::LeftToRight);
    }

    // German and French run long, Japanese and Chinese need their fonts: nothing cut off at the
    // default size nor at the narrowest, live or with the skipped-time notice.
    void layoutsHoldInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        for (const char* l : {"en_US", "de_DE", "fr_FR", "es_ES", "pt_BR", "ja_JP", "zh_CN", "ar_EG"}) {
            const QString locale = QString::fromLatin1(l);
            // Portuguese and Chinese keep the region in the language name; the rest use the first
            // two letters, so de_DE becomes de.
            const QString language = locale == u"pt_BR"_qs || locale == u"zh_CN"_qs ? locale : locale.left(2);
            QTest::newRow(l) << language << locale;
        }
    }
    void layoutsHoldInEveryLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        // And a long name, which some languages keep in Latin letters.
        startIn(language, locale, {City(u"Ho Chi Minh City"_qs, u"Vietnam"_qs, u"Asia/Ho_Chi_Minh"_qs)});
        MainWindow& window = app->mainWindow();
        // Live has to come first: the test never clears the time typed in the second round, so
        // nothing after it would be live.
        for (const bool converting : {false, true}) {
            if (converting) {
                QTest::keyClicks(&content(), u"230"_qs);
                QTRY_VERIFY(content().conversion().isConverting());
            }
            for (const ClockStyle::Value style : ClockStyle::allCases()) {
                app->preferences().setClockStyle(style);
                for (const QSize size :
                     {MainWindow::kDefaultSize, QSize(MainWindow::kMinimumContentSize.width(), 560)}) {
                    window.resize(size);
                    QTRY_COMPARE(window.size(), size);
                    // Laying out one widget can post requests for its parents, so several passes
                    // are run before measuring; texts measured too early could look cut when they
                    // are not.
                    for (int pass = 0; pass < 4; ++pass)
                        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                    const QStringList clipped = clippedTexts(&window);
                    QVERIFY2(clipped.isEmpty(), qPrintable(QStringLiteral("%1, %2 at %3 px: %4")
                                                               .arg(locale, ClockStyle::label(style))
                                                               .arg(size.width())
                                                               .arg(clipped.join(u"; "_qs))));
                }
            }
            // The next round types its time with the analog clocks up, whichever style the loop
            // ended on.
            app->preferences().setClockStyle(ClockStyle::analog);
        }
        // The sheet, the picker and the settings window are as wide as they are in English.
        const auto holds = [&locale](QWidget* w, const char* what) {
            for (int pass = 0; pass < 4; ++pass)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const QStringList clipped = clippedTexts(w);
            // The problem is returned as text, because a QVERIFY2 inside the lambda would leave
            // only the lambda. The callers make sure the widget is visible first.
            return clipped.isEmpty() ? QString()
                                     : QStringLiteral("%1 %2: %3").arg(locale, what, clipped.join(u"; "_qs));
        };
        // Two forms of the sheet are measured, since the row for the calendar differs between
        // them: first refused access, then access allowed but no store to reach.
        content().addToCalendar();
        QTRY_VERIFY(app->calendarSheets().sheet() != nullptr);
        QTRY_VERIFY(app->calendarSheets().sheet()->isVisible());
        QString problem = holds(app->calendarSheets().sheet(), "calendar sheet");
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        app->calendarSheets().sheet()->close();
        AddToCalendarView* fileSheet = openSheetWithoutStore();
        QVERIFY(fileSheet);
        problem = holds(fileSheet, "calendar sheet without a store");
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        fileSheet->close();
        window.openCityPicker();
        QTRY_VERIFY(window.cityPicker() != nullptr && window.cityPicker()->isVisible());
        problem = holds(window.cityPicker(), "picker");
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        window.cityPicker()->close();
        auto* hours = WorkingHoursDialog::open(app->store(), test::builtIn(u"Tokyo"_qs), &window);
        QVERIFY(QTest::qWaitForWindowExposed(hours));
        problem = holds(hours, "working hours");
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        hours->close();
        app->showSettings();
        QTRY_VERIFY(app->settingsWindow() != nullptr && app->settingsWindow()->isVisible());
        // One tab at a time, as the texts of a page that is not in front are not measured.
        for (int tab : {0, 1}) {
            app->settingsWindow()->tabs()->setCurrentIndex(tab);
            problem = holds(app->settingsWindow(), tab ? "settings, cities" : "settings, general");
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
    }

    // Every menu item and dialog button can be reached from the keyboard: each has an access
    // key in English, and no language gives two in one menu or dialog the same key.
    void accessKeysInEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        for (const char* l : {"en_US", "de_DE", "fr_FR", "es_ES", "pt_BR", "ja_JP", "zh_CN", "ar_EG"}) {
            const QString locale = QString::fromLatin1(l);
            const QString language = locale == u"pt_BR"_qs || locale == u"zh_CN"_qs ? locale : locale.left(2);
            QTest::newRow(l) << language << locale;
        }
    }
    void accessKeysInEveryLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        startIn(language, locale);
        const bool english = language == u"en"_qs;
        MainWindow& window = app->mainWindow();
        // Faults are gathered and checked once at the end, so one run lists all the clashes in a
        // language.
        QStringList faults;
        const auto menu = [&](const QString& group, QMenu* m) {
            faults << accessKeyFaults(group, menuLabels(m), english);
        };
        const auto dialog = [&](const QString& group, QWidget* d) {
            const auto [own, standard] = dialogLabels(d);
            // The app's own labels are checked alone for missing keys, then together with the
            // standard buttons for clashes. A clash between two own labels is therefore listed
            // twice.
            faults << accessKeyFaults(group, own, english) << accessKeyFaults(group, own + standard, false);
        };

        QStringList titles;
        // The titles in the bar are open to Alt together, so they form one group; each menu's
        // items form another.
        for (QAction* a : window.menuBar()->actions()) {
            titles << a->text();
            if (a->menu()) menu(u"menu "_qs + a->text(), a->menu());
        }
        faults << accessKeyFaults(u"menu bar"_qs, titles, english);
        // The panel shows the item's menu with the same keys, written its own way.
        faults << accessKeyFaults(u"panel menu"_qs, PanelMenu::commandLabels(), english);

        // A reference, so the cities must stay unchanged until its last use in beginRename().
        const City& first = app->store().cities().first();
        for (const ClockStyle::Value style : {ClockStyle::analog, ClockStyle::digital}) {
            app->preferences().setClockStyle(style);
            // The caller owns the built menu; it is read and freed without being shown.
            std::unique_ptr<QMenu> m(content().buildContextMenu(first.id()));
            menu(u"clock menu, "_qs + ClockStyle::label(style), m.get());
        }
        {
            // Made by hand, so the menu can be read while Recent is empty: 14:00 UTC is 10:00 in
            // New York.
            const CheckedTime entry(test::utc(2025, 3, 9, 14), first, test::utc(2025, 3, 9, 12));
            std::unique_ptr<QMenu> m(content().historyView()->buildContextMenu(entry));
            menu(u"Recent menu"_qs, m.get());
        }
        // This menu belongs to the planner's button, so it is not wrapped in a unique_ptr like the
        // ones above.
        app->preferences().setClockStyle(ClockStyle::planner);
        QTRY_VERIFY(content().planner()->isVisible());
        menu(u"planner’s Copy menu"_qs, content().planner()->copyButton()->menu());
        app->preferences().setClockStyle(ClockStyle::analog);

        auto* hours = WorkingHoursDialog::open(app->store(), first, &window);
        QVERIFY(QTest::qWaitForWindowExposed(hours));
        dialog(u"working hours"_qs, hours);
        hours->close();
        content().beginRename(first);
        QTRY_VERIFY(content().renameDialog() != nullptr && content().renameDialog()->isVisible());
        dialog(u"rename"_qs, content().renameDialog());
        content().renameDialog()->close();
        window.openCityPicker();
        QTRY_VERIFY(window.cityPicker() != nullptr && window.cityPicker()->isVisible());
        dialog(u"picker"_qs, window.cityPicker());
        window.cityPicker()->close();
        content().addToCalendar();
        QTRY_VERIFY(app->calendarSheets().sheet() != nullptr && app->calendarSheets().sheet()->isVisible());
        dialog(u"calendar sheet"_qs, app->calendarSheets().sheet());
        app->calendarSheets().sheet()->close();
        app->showSettings();
        SettingsView* settings = app->settingsWindow();
        QTRY_VERIFY(settings != nullptr && settings->isVisible());
        for (int tab : {0, 1}) {
            settings->tabs()->setCurrentIndex(tab);
            dialog(u"settings, tab "_qs + QString::number(tab), settings);
        }
        // The loop ends on the second tab, while the reset button is on the first and must be
        // visible to take the click.
        settings->tabs()->setCurrentIndex(0);
        QTest::mouseClick(settings->general()->resetButton(), Qt::LeftButton);
        QTRY_VERIFY(settings->general()->resetConfirmation() != nullptr);
        dialog(u"reset"_qs, settings->general()->resetConfirmation());
        // Rejected, so nothing is reset: only the labels are wanted.
        settings->general()->resetConfirmation()->reject();
        settings->close();

        QVERIFY2(faults.isEmpty(), qPrintable(locale + u": "_qs + faults.join(u"; "_qs)));
    }

    // In Arabic the window mirrors: the pane on the left, the toolbar from the right.
    void arabicMirrorsTheWindow() {
        startIn(u"ar"_qs, u"ar_EG"_qs);
        MainWindow& window = app->mainWindow();
        QVERIFY(window.isRightToLeft());
        QTRY_VERIFY(content().conversionPane()->isVisible());
        // Mapped to window coordinates, because x() counts from the parent. The pane's left edge
        // must lie in the left quarter.
        const int paneX = content().conversionPane()->mapTo(&window, QPoint()).x();
        QVERIFY2(paneX < window.width() / 4, qPrintable(QString::number(paneX)));
        // In a right-to-left toolbar the analog button comes first in reading order, so Add City
        // lies to its left.
        QVERIFY(window.addCityButton()->mapTo(&window, QPoint()).x() <
                window.analogButton()->mapTo(&window, QPoint()).x());
    }

    // A face never mirrors: 12 on top, hands clockwise, in either direction.
    void facesDrawTheSameRightToLeft() {
        const TimeZone utc = *TimeZoneDatabase::shared().zone(u"UTC"_qs);
        QImage drawn[2];
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            AnalogClockView face;
            face.setLayoutDirection(direction);
            face.resize(200, 200);
            // 3:10:40 is a lopsided time: the hands stand at about 95, 64 and 240 degrees, and a
            // mirrored face would show them at 265, 296 and 120.
            face.setClock(test::utc(2025, 1, 15, 3, 10, 40), utc, true);
            // The comparison serves as the index: 0 for left to right, 1 for right to left.
            drawn[direction == Qt::RightToLeft] = face.grab().toImage();
        }
        QCOMPARE(drawn[1], drawn[0]);
    }

    // For a person to look at: the window converting a skipped time, the calendar sheet, the
    // picker and both tabs of the settings window.
    void renders_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        QTest::newRow("de") << u"de"_qs << u"de_DE"_qs;
        QTest::newRow("ja") << u"ja"_qs << u"ja_JP"_qs;
        QTest::newRow("zh_CN") << u"zh_CN"_qs << u"zh_CN"_qs;
        QTest::newRow("ar") << u"ar"_qs << u"ar_EG"_qs;
    }
    void renders() {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        startIn(language, locale);
        // Gives names such as l10n-de-converting, so the languages do not overwrite each other's
        // pictures.
        const QString prefix = u"l10n-"_qs + language + u'-';
        QTest::keyClicks(&content(), u"230"_qs);
        QTRY_VERIFY(content().conversion().isConverting());
        QVERIFY(test::saveScreenshot(&app->mainWindow(), prefix + u"converting"_qs));
        app->mainWindow().resize(MainWindow::kMinimumContentSize.width(), 560);
        // The window system may apply a resize late, so the picture waits for the new width.
        QTRY_COMPARE(app->mainWindow().width(), MainWindow::kMinimumContentSize.width());
        QVERIFY(test::saveScreenshot(&app->mainWindow(), prefix + u"converting-narrow"_qs));
        app->preferences().setClockStyle(ClockStyle::digital);
        QVERIFY(test::saveScreenshot(&app->mainWindow(), prefix + u"digital-narrow"_qs));

        // The planner on New York's Sunday: nobody works, so it suggests its best times.
        app->preferences().setClockStyle(ClockStyle::planner);
        app->mainWindow().resize(MainWindow::kDefaultSize);
        QTRY_COMPARE(app->mainWindow().size(), MainWindow::kDefaultSize);
        QVERIFY(test::saveScreenshot(&app->mainWindow(), prefix + u"planner"_qs));
        app->mainWindow().resize(MainWindow::kMinimumContentSize.width(), 560);
        QTRY_COMPARE(app->mainWindow().width(), MainWindow::kMinimumContentSize.width());
        QVERIFY(test::saveScreenshot(&app->mainWindow(), prefix + u"planner-narrow"_qs));
        // The smallest size takes the larger of hint and set minimum in each direction: 700×400
        // and 600×500 would give 700×500.
        app->mainWindow().resize(
            app->mainWindow().minimumSizeHint().expandedTo(app->mainWindow().minimumSize()));
        QVERIFY(test::saveScreenshot(&app->mainWindow(), prefix + u"planner-smallest"_qs));
        auto* hours = WorkingHoursDialog::open(app->store(), test::builtIn(u"Tokyo"_qs), &app->mainWindow());
        QVERIFY(QTest::qWaitForWindowExposed(hours));
        QVERIFY(test::saveScreenshot(hours, prefix + u"working-hours"_qs));
        hours->close();
        app->preferences().setClockStyle(ClockStyle::analog);

        content().addToCalendar();
        QTRY_VERIFY(app->calendarSheets().sheet() != nullptr);
        QVERIFY(test::saveScreenshot(app->calendarSheets().sheet(), prefix + u"calendar-sheet"_qs));
        app->calendarSheets().sheet()->close();
        AddToCalendarView* fileSheet = openSheetWithoutStore();
        QVERIFY(fileSheet);
        QVERIFY(test::saveScreenshot(fileSheet, prefix + u"calendar-sheet-no-store"_qs));
        fileSheet->close();

        app->mainWindow().openCityPicker();
        QTRY_VERIFY(app->mainWindow().cityPicker() != nullptr);
        QVERIFY(test::saveScreenshot(app->mainWindow().cityPicker(), prefix + u"picker"_qs));
        app->mainWindow().cityPicker()->close();

        app->showSettings();
        SettingsView* settings = app->settingsWindow();
        QVERIFY(settings);
        QVERIFY(test::saveScreenshot(settings, prefix + u"settings-general"_qs));
        settings->tabs()->setCurrentIndex(1);
        QVERIFY(test::saveScreenshot(settings, prefix + u"settings-cities"_qs));
        settings->close();
    }
};

QTEST_MAIN(TranslationsTest)
#include "tst_Translations.moc"
