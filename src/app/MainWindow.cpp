/*
 * Frames one ContentView with a toolbar and menus, and ties it to the shared ClockCommands. A
 * choice of clock style is written to InterfacePreferences, whose change signal leads back to
 * refreshToolbar, so toolbar and menu marks follow the stored value. The content's clockActions
 * are handed to the commands when the window is activated or when they change while it is active.
 * The event handler also reports the first paint and an accepted close to whoever owns the window.
 */
#include "MainWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QToolBar>

#include "ClockCommands.h"
#include "model/ClockStore.h"
#include "model/InterfacePreferences.h"
#include "picker/CityPickerView.h"
#include "ui/SegmentedControl.h"
#include "ui/Symbols.h"
#include "window/ContentView.h"

namespace horlune {
namespace {

QString shortcutText(const char* sequence) {
    return QKeySequence(QString::fromLatin1(sequence)).toString(QKeySequence::NativeText);
}

// A toolbar has no stretch of its own. Two of these, one on either side of a widget, share the
// free width and hold the widget between them.
QWidget* expanding(QWidget* parent) {
    auto* w = new QWidget(parent);
    w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return w;
}

}  // namespace

MainWindow::MainWindow(ClockStore& store, InterfacePreferences& preferences, TickSource& ticks,
                       ClockCommands& commands, PlaceLookup* places, QWidget* parent)
    : QMainWindow(parent),
      store_(store),
      preferences_(preferences),
      commands_(commands),
      ticks_(ticks),
      places_(places),
      content_(new ContentView(store, preferences, ticks, this)),
      style_(new SegmentedControl({tr("Analog"), tr("Digital"), tr("Planner")}, this)),
      addCity_(new QToolButton(this)),
      pane_(new QToolButton(this)) {
    // The brand, untranslated: the window manager shows it once, not "Horlune — Horlune".
    setWindowTitle(QStringLiteral("Horlune"));
    setObjectName(QStringLiteral("horlune"));
    setUnifiedTitleAndToolBarOnMac(true);
    setCentralWidget(content_);
    content_->setMinimumSize(kMinimumContentSize);
    resize(kDefaultSize);
    buildToolbar();
    buildMenus();

    // The toolbar is refreshed even while the window is inactive; publishActions decides for
    // itself whether the commands may be touched.
    connect(content_, &ContentView::actionsChanged, this, [this] {
        refreshToolbar();
        publishActions();
    });
    connect(&store_, &ClockStore::citiesChanged, this, &MainWindow::refreshToolbar);
    connect(&preferences_, &InterfacePreferences::clockStyleChanged, this, &MainWindow::refreshToolbar);
    connect(&preferences_, &InterfacePreferences::showHistoryChanged, this, &MainWindow::refreshToolbar);
    // The connections only bring later changes, so the first state is set here. It has to follow
    // buildMenus, which fills the styleActions_ that refreshToolbar marks.
    refreshToolbar();
}

void MainWindow::buildToolbar() {
    auto* bar = addToolBar(tr("Toolbar"));
    bar->setObjectName(QStringLiteral("toolbar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    // QMainWindow's context menu lists this action for each toolbar; hidden, it gives the user no
    // way to put the toolbar away.
    bar->toggleViewAction()->setVisible(false);

    // The style control sits in the middle, the two actions at the trailing end.
    style_->setAccessibleName(tr("Clock Style"));
    for (QToolButton* b : {analogButton(), digitalButton()})
        b->setToolTip(tr("Show analog or digital clocks"));
    plannerButton()->setToolTip(tr("Plan across the cities' working hours"));
    for (QToolButton* b : {analogButton(), digitalButton(), plannerButton()})
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(style_, &SegmentedControl::activated, this, [this](int index) {
        // The index is a position in ClockStyle::allCases, so the segments given to style_ in the
        // constructor must keep that order. An index outside the list falls back to analog.
        preferences_.setClockStyle(ClockStyle::allCases().value(index, ClockStyle::analog));
    });

    addCity_->setText(tr("Add City"));
    // Only the icon is drawn, but the text still names the button to a screen reader.
    addCity_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(addCity_, &QToolButton::clicked, this, &MainWindow::openCityPicker);
    connect(content_, &ContentView::addCityRequested, this, &MainWindow::openCityPicker);
    connect(pane_, &QToolButton::clicked, this, [this] { content_->togglePane(); });

    bar->addWidget(expanding(bar));
    bar->addWidget(style_);
    bar->addWidget(expanding(bar));
    bar->addWidget(addCity_);
    bar->addWidget(pane_);
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    settings_ = file->addAction(tr("&Settings\u2026"), this, &MainWindow::settingsRequested);
    settings_->setShortcut(QKeySequence(QStringLiteral("Ctrl+,")));
    // On macOS this role moves the item into the application menu.
    settings_->setMenuRole(QAction::PreferencesRole);
    file->addSeparator();
    QAction* quit = file->addAction(tr("&Quit"), qApp, &QApplication::quit);
    quit->setShortcut(QKeySequence::Quit);
    QMenu* view = menuBar()->addMenu(tr("&View"));
    auto* styles = new QActionGroup(this);
    for (ClockStyle::Value v : ClockStyle::allCases()) {
        QAction* a =
            view->addAction(ClockStyle::menuLabel(v), this, [this, v] { preferences_.setClockStyle(v); });
        a->setCheckable(true);
        styles->addAction(a);
        // Kept in the order of allCases, because refreshToolbar matches a position in this list to
        // the style's index.
        styleActions_.append(a);
    }
    view->addSeparator();
    view->addAction(commands_.togglePaneAction());
    QMenu* clock = menuBar()->addMenu(tr("&Clock"));
    commands_.populateClockMenu(clock);
    // Shortcuts work wherever focus is inside this window.
    for (QAction* a : {commands_.convertAction(), commands_.showCurrentTimeAction(),
                       commands_.addToCalendarAction(), commands_.togglePaneAction()})
        addAction(a);
}

// Reads everything anew from the preferences, store and palette, so any signal can be connected to
// it whatever it carries, and calling it once too often does no harm.
void MainWindow::refreshToolbar() {
    const QColor ink = palette().color(QPalette::ButtonText);
    const int style = int(ClockStyle::allCases().indexOf(preferences_.clockStyle()));
    style_->setCurrentIndex(style);
    // With style 1, only styleActions_[1] ends up checked. setChecked emits toggled and not
    // triggered, so marking an item here does not write the preference again.
    for (qsizetype i = 0; i < styleActions_.size(); ++i) styleActions_[i]->setChecked(i == style);

    // At least the limit rather than exactly it, so a store holding more cities than kMaxCities
    // also disables the button.
    const bool full = store_.cities().size() >= ClockStore::kMaxCities;
    addCity_->setIcon(Symbols::icon(QStringLiteral("plus"), ink));
    addCity_->setEnabled(!full);
    // The count passed to tr picks the plural form and replaces %Ln in the locale's digits.
    addCity_->setToolTip(full ? tr("Horlune shows up to %Ln cities", nullptr, ClockStore::kMaxCities)
                              : tr("Add a city"));

    const bool shown = preferences_.showHistory();
    pane_->setText(shown ? tr("Hide Recent") : tr("Show Recent"));
    pane_->setIcon(Symbols::icon(QStringLiteral("sidebar.trailing"), ink));
    // The keys are spelled out here apart from the shortcut itself, which ClockCommands sets on
    // its pane action; change both together.
    pane_->setToolTip((shown ? tr("Hide the Recent pane (%1)") : tr("Show the Recent pane (%1)"))
                          .arg(shortcutText("Ctrl+Meta+I")));
}

CityPickerView* MainWindow::cityPicker() const {
    return picker_;
}

void MainWindow::openCityPicker() {
    // The toolbar button and the content's own request both end here, and a second one while a
    // picker is open makes no second sheet.
    if (picker_) return;
    // A sheet of this window with fresh state each time.
    picker_ = new CityPickerView(store_, ticks_, places_, this);
    picker_->setAttribute(Qt::WA_DeleteOnClose);
    picker_->open();
}

void MainWindow::publishActions() {
    // The commands are shared, so an inactive window must not replace what they act on. Nothing is
    // lost by skipping: event() hands over the current actions on the next activation.
    if (isActiveWindow()) commands_.setActions(content_->clockActions());
}

// When focus goes to another program, activeWindow() is null and the commands keep their set. Each
// branch but the one for closing goes on to the base class, which still has to handle the event.
bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) commands_.setActions(content_->clockActions());
    // Another window in front (the settings window): the commands have no window to act on.
    else if (event->type() == QEvent::WindowDeactivate && QApplication::activeWindow() != nullptr)
        commands_.setActions(std::nullopt);
    else if (event->type() == QEvent::Paint && !drawn_) {
        // Set at the first paint, so later repaints queue no further signal: firstFrameDrawn goes
        // out once for each window.
        drawn_ = true;
        // Queued: the children paint and the frame is flushed before this runs.
        QMetaObject::invokeMethod(this, &MainWindow::firstFrameDrawn, Qt::QueuedConnection);
    } else if (event->type() == QEvent::Close) {
        // The base class runs first because it calls closeEvent, which may refuse; only afterwards
        // does isAccepted() tell whether the window really closes. A refused close emits nothing.
        const bool handled = QMainWindow::event(event);
        if (event->isAccepted()) Q_EMIT closed();
        return handled;
    }
    return QMainWindow::event(event);
}

void MainWindow::changeEvent(QEvent* event) {
    // The icons are made in the palette's button text colour, so a change between light and dark
    // needs new ones.
    if (event->type() == QEvent::PaletteChange) refreshToolbar();
    QMainWindow::changeEvent(event);
}

}  // namespace horlune
