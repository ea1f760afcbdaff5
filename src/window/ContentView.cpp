/*
 * Lays out the clocks, the converter bar and the side pane, and keeps them in step with the store,
 * the preferences, the conversion state and the tick. A change to what the clocks show ends in
 * redraw(), which builds one board and hands it to shownStyle_. When the city list or the clock
 * style changes, refreshStructure() must run first, since it chooses that style. Key presses come
 * in through an application-wide event filter and pass routesKeysOf() and handleKey() on their way
 * to the conversion state. The pane's visibility and width are read from the preferences, so the
 * actions write there and the signals move the widgets.
 */
#include "ContentView.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include "ConversionPaneDivider.h"
#include "EmptyStateView.h"
#include "HistoryView.h"
#include "RenameCityDialog.h"
#include "SlidingPane.h"
#include "clocks/AnalogClockGrid.h"
#include "clocks/DigitalClockList.h"
#include "clocks/PlannerView.h"
#include "clocks/WorkingHoursDialog.h"
#include "conversion/TimeConverterBar.h"
#include "model/ClockStore.h"
#include "model/InterfacePreferences.h"
#include "platform/SystemContext.h"
#include "time/TickSource.h"
#include "ui/MenuText.h"
#include "ui/SpringEasing.h"
#include "ui/TickSubscription.h"
#include "window/ClockActionButtons.h"

namespace horlune {
namespace {

// A plain frame is drawn in the widget's foreground role, so setting that role to Mid colors the
// line and lets it follow a palette change.
QFrame* thinLine(Qt::Orientation orientation, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

// A field that edits text keeps every key; so does a menu bar being worked by the keyboard.
bool keepsItsKeys(const QWidget* w) {
    // Qt's text editors turn on the input method attribute, so they are recognized here without a
    // list of classes. A null widget keeps nothing.
    return w && (w->testAttribute(Qt::WA_InputMethodEnabled) || qobject_cast<const QMenuBar*>(w));
}

}  // namespace

ContentView::ContentView(ClockStore& store, InterfacePreferences& preferences, TickSource& ticks,
                         QWidget* parent)
    : QWidget(parent),
      store_(store),
      preferences_(preferences),
      conversion_(std::make_unique<ConversionState>(store)),
      clocksArea_(new QStackedWidget(this)),
      grid_(new AnalogClockGrid(this)),
      list_(new DigitalClockList(this)),
      barDivider_(thinLine(Qt::Horizontal, this)),
      converterBar_(new TimeConverterBar(*conversion_, store, this)),
      paneDivider_(new ConversionPaneDivider(preferences, this)),
      pane_(new SlidingPane(this)),
      history_(new HistoryView(
          store, ticks,
          [this](const CheckedTime& entry) {
              // Focus returns to the view first, so digits typed after picking an entry reach the
              // converter.
              setFocus(Qt::MouseFocusReason);
              conversion_->selectHistoryEntry(entry);
          },
          [this](const CheckedTime& entry) { conversion_->addHistoryEntryToCalendar(entry); }, pane_)),
      buttonsDivider_(thinLine(Qt::Horizontal, this)),
      actionButtons_(new ClockActionButtons(this)),
      // Live clocks follow the app's tick; converted ones stand still but follow a switch of
      // the way times are written, which comes with a tick of its own.
      ticks_(new TickSubscription(ticks, *this, [this](Instant now) {
          // While converting, a tick is dropped as long as the builder's generation equals that of
          // the board on screen. Only when they differ are the clocks and the converter bar
          // written anew. Without a conversion each tick that arrives redraws.
          const bool converting = conversion_->isConverting();
          if (converting && boards_.currentGeneration() == board_.generation) return;
          redraw(now);
          if (converting) converterBar_->refresh();
      })) {
    // The view takes focus itself, which gives typed digits a home when no control is in use. The
    // focus ring is turned off below, as it would run around the whole content.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MacShowFocusRect, false);

    clocksArea_->addWidget(grid_);
    clocksArea_->addWidget(list_);

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(clocksArea_, 1);
    column->addWidget(barDivider_);
    column->addWidget(converterBar_);

    // The Recent list takes the pane's height; the action buttons sit at its foot.
    auto* paneContent = new QWidget;
    auto* paneLayout = new QVBoxLayout(paneContent);
    paneLayout->setSpacing(0);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->addWidget(history_, 1);
    paneLayout->addWidget(buttonsDivider_);
    paneLayout->addWidget(actionButtons_);
    pane_->setContent(paneContent);
    pane_->setAutoFillBackground(true);
    pane_->setBackgroundRole(QPalette::Window);

    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(column, 1);
    row->addWidget(paneDivider_);
    row->addWidget(pane_);

    // The planner is missing here because it does not exist yet; planner() hosts it when it is
    // made.
    for (ClockStyleView* style : std::initializer_list<ClockStyleView*>{grid_, list_}) hostStyle(style);
    connect(&store_, &ClockStore::workingHoursChanged, this,
            [this] { redraw(SystemContext::current().now()); });

    // Both styles are given the same draggingCity_, so the window has one record of the city being
    // dragged, whichever style is shown.
    grid_->enableReordering(store_, draggingCity_);
    list_->enableReordering(store_, draggingCity_);

    // The tick need is worked out again here because starting a conversion stops the clocks and
    // ending one sets them going. The signal comes last, so its listeners find everything else up
    // to date.
    connect(conversion_.get(), &ConversionState::changed, this, [this] {
        history_->setDisplayedDate(conversion_->displayedDate());
        redraw(SystemContext::current().now());
        refreshTickNeed();
        Q_EMIT actionsChanged();
    });
    connect(this, &ContentView::actionsChanged, this, [this] { actionButtons_->setActions(clockActions()); });
    connect(conversion_.get(), &ConversionState::draftRequested, this, &ContentView::draftRequested);
    // The structure comes before the redraw: redraw() hands the board only to shownStyle_, so in
    // the other order a newly chosen style would not receive it.
    connect(&store_, &ClockStore::citiesChanged, this, [this] {
        refreshStructure();
        redraw(SystemContext::current().now());
    });
    connect(&preferences_, &InterfacePreferences::clockStyleChanged, this, [this] {
        refreshStructure();
        redraw(SystemContext::current().now());
    });
    connect(&preferences_, &InterfacePreferences::showHistoryChanged, this,
            [this](bool shown) { setPaneShown(shown, true); });
    // Also while hidden: the divider corrects a stored width as the window first shows,
    // before the pane itself is visible.
    connect(&preferences_, &InterfacePreferences::conversionPaneWidthChanged, this, [this](double width) {
        // During a slide the animation owns the width, so a change is not applied here; the
        // finished handler reads the preference again and catches up.
        if (!paneAnimation_) setPaneWidth(int(std::lround(ConversionPaneDivider::clamped(width))));
    });
    // The opening state is set without a slide, and the structure is chosen before the first board
    // is drawn.
    setPaneShown(preferences_.showHistory(), false);
    refreshStructure();
    redraw(SystemContext::current().now());
    // Typing a time works wherever focus is in the window: buttons, the combo box and the
    // scroll areas take focus on click and would otherwise keep or drop the digits.
    qApp->installEventFilter(this);
}

ContentView::~ContentView() = default;

// Call it once for each style: a second call would connect the signals twice, and every click
// would then be handled twice.
void ContentView::hostStyle(ClockStyleView* style) {
    connect(style, &ClockStyleView::clockClicked, this, &ContentView::clockClicked);
    connect(style, &ClockStyleView::clockContextMenuRequested, this, &ContentView::showContextMenu);
}

// Calling this makes the planner if there is none, so ask for it only when it is really wanted.
// Adding it to the stack does not show it; refreshStructure() does that.
PlannerView* ContentView::planner() {
    if (planner_) return planner_;
    // Made when first shown: a window in another style needs none of its rows and day.
    planner_ = new PlannerView(store_, this);
    clocksArea_->addWidget(planner_);
    // Where it stood in the focus chain when it was made with the others.
    QWidget::setTabOrder(clocksArea_, planner_);
    hostStyle(planner_);
    connect(planner_, &PlannerView::calendarRequested, this, &ContentView::addToCalendar);
    connect(planner_, &PlannerView::spanRequested, this,
            [this](Instant start, double length) { conversion_->selectSpan(start, length); });
    return planner_;
}

// Chooses the page of the clocks area and hides the bar and buttons when there are no cities.
// shownStyle_ is null exactly in that case, and every user of it has to check.
void ContentView::refreshStructure() {
    const bool hasCities = !store_.cities().isEmpty();
    // Made when first needed: its large symbol and texts cost a start with cities ~4 ms.
    if (!hasCities && !emptyState_) {
        emptyState_ = new EmptyStateView(this);
        clocksArea_->addWidget(emptyState_);
        connect(emptyState_, &EmptyStateView::addCityRequested, this, &ContentView::addCityRequested);
    }
    const ClockStyle::Value style = preferences_.clockStyle();
    // Any style other than digital or planner falls back to the grid. The planner is created only
    // when its branch is taken.
    shownStyle_ = !hasCities                     ? nullptr
                  : style == ClockStyle::digital ? static_cast<ClockStyleView*>(list_)
                  : style == ClockStyle::planner ? static_cast<ClockStyleView*>(planner())
                                                 : static_cast<ClockStyleView*>(grid_);
    // With a null style, emptyState_ is sure to exist: the block above made it under the same
    // condition, now or on an earlier call.
    clocksArea_->setCurrentWidget(shownStyle_ ? static_cast<QWidget*>(shownStyle_) : emptyState_);
    barDivider_->setVisible(hasCities);
    converterBar_->setVisible(hasCities);
    buttonsDivider_->setVisible(hasCities);
    actionButtons_->setVisible(hasCities);
    refreshTickNeed();
    Q_EMIT actionsChanged();
}

// Call it after any change to the conversion or to shownStyle_, the two things it reads. A need
// left at none would freeze live clocks.
void ContentView::refreshTickNeed() {
    // Second hands move every second; the digital list and the planner change with the
    // minute; converted clocks and the empty state not at all.
    using Resolution = TickSource::Resolution;
    ticks_->setNeed(conversion_->isConverting() || !shownStyle_ ? Resolution::none
                                                                : shownStyle_->liveTicks());
}

void ContentView::redraw(Instant now) {
    // One board per change, for whichever style is shown.
    const bool converting = conversion_->isConverting();
    // While converting, the board shows the displayed instant but is still told the real time, as
    // its last argument. Otherwise both are the same. The board is stored even with no style
    // shown, because clocks(), board() and the tick's generation check read it.
    board_ = boards_.build(conversion_->clocks(now), conversion_->referenceCity(), converting,
                           converting ? conversion_->displayedInstant() : now, conversion_->selectionLength(),
                           now);
    if (shownStyle_) shownStyle_->setBoard(board_);
}

// The flags are a snapshot, so holders must fetch a new set after each actionsChanged. The
// functions capture this view and must not be called once it is gone.
ClockActions ContentView::clockActions() {
    ClockActions a;
    a.hasCities = !store_.cities().isEmpty();
    a.isConverting = conversion_->isConverting();
    a.isPaneShown = preferences_.showHistory();
    a.togglePane = [this] { togglePane(); };
    a.startConverting = [this] { startConverting(); };
    a.stopConverting = [this] { stopConverting(); };
    a.addToCalendar = [this] { addToCalendar(); };
    return a;
}

// Only the preference is flipped; its showHistoryChanged signal then leads to setPaneShown(), the
// same path a change made elsewhere takes.
void ContentView::togglePane() {
    preferences_.setShowHistory(!preferences_.showHistory());
}
void ContentView::startConverting() {
    conversion_->startConverting();
}
void ContentView::stopConverting() {
    conversion_->stopConverting();
}
void ContentView::addToCalendar() {
    conversion_->addToCalendar();
}

// Shows or hides the pane and its divider, at once or with a slide. It can be called in the middle
// of a slide, which it then replaces.
void ContentView::setPaneShown(bool shown, bool animated) {
    const int width = int(std::lround(ConversionPaneDivider::clamped(preferences_.conversionPaneWidth())));
    // Stopping a slide midway emits no finished signal, so its handler does not run and the
    // cleanup is done here.
    if (paneAnimation_) {
        paneAnimation_->stop();
        paneAnimation_->deleteLater();
        paneAnimation_ = nullptr;
    }
    paneDivider_->setVisible(shown);
    // A view that is not on screen, as during construction, goes straight to the final state.
    if (!animated || !isVisible()) {
        pane_->setVisible(shown);
        setPaneWidth(width);
        Q_EMIT actionsChanged();
        return;
    }
    // Slides to and from the trailing edge by its width, with no overshoot.
    pane_->setVisible(true);
    // setFixedWidth() pinned the minimum too; left in place, it would keep the shrinking maximum
    // from narrowing the pane.
    pane_->setMinimumWidth(0);
    pane_->setRestingWidth(shown ? width : pane_->width());
    paneAnimation_ = new QPropertyAnimation(pane_, "maximumWidth", this);
    // With a stored width of 300, showing runs the maximum from 0 to 300, and hiding runs it from
    // the present width to 0.
    paneAnimation_->setStartValue(shown ? 0 : pane_->width());
    paneAnimation_->setEndValue(shown ? width : 0);
    paneAnimation_->setDuration(SpringEasing::paneDuration());
    paneAnimation_->setEasingCurve(SpringEasing::paneCurve());
    connect(paneAnimation_, &QPropertyAnimation::finished, this, [this, shown] {
        // Hiding waits until the slide is over, or the pane would vanish at its first step. Fixing
        // the width again undoes the loosened minimum, even for a hidden pane, which is then ready
        // for its next showing.
        pane_->setVisible(shown);
        // The width may have changed while it slid (a reset, say).
        setPaneWidth(int(std::lround(ConversionPaneDivider::clamped(preferences_.conversionPaneWidth()))));
        // The animation is still emitting its signal here, so it is deleted later rather than at
        // once. Clearing the pointer lets width changes act directly again.
        paneAnimation_->deleteLater();
        paneAnimation_ = nullptr;
    });
    paneAnimation_->start();
    Q_EMIT actionsChanged();
}

void ContentView::setPaneWidth(int width) {
    pane_->setFixedWidth(width);
    pane_->setRestingWidth(width);
}

// Returns a copy, which stays valid when the store's list changes, or nothing if the id is
// unknown.
std::optional<City> ContentView::cityWithID(const QString& id) const {
    for (const City& c : store_.cities())
        if (c.id() == id) return c;
    return std::nullopt;
}

void ContentView::clockClicked(const QString& cityID) {
    setFocus(Qt::MouseFocusReason);
    // Outside a conversion a click only moves focus; during one it makes the clicked city the
    // reference.
    if (!conversion_->isConverting()) return;
    if (auto city = cityWithID(cityID)) conversion_->selectReference(*city);
}

// Returns null for an id that is no longer in the store. Otherwise the menu is a child of this
// view, and the caller decides when to delete it.
QMenu* ContentView::buildContextMenu(const QString& cityID) {
    const auto city = cityWithID(cityID);
    if (!city) return nullptr;
    // The actions capture this copy, so they still name the right city if the list changes while
    // the menu is open.
    const City c = *city;
    const auto& cities = store_.cities();
    const bool grid = shownStyle_ && shownStyle_->clocksSideBySide();
    auto* menu = new QMenu(this);
    menu->addAction(tr("&Convert Time from %1").arg(menuLiteral(c.displayName())), this, [this, c] {
        if (conversion_->isConverting())
            conversion_->selectReference(c);
        else
            conversion_->startConverting(c);
    });
    menu->addSeparator();
    menu->addAction(tr("Re&name\u2026"), this, [this, c] { beginRename(c); });
    if (c.customName)
        menu->addAction(tr("Use &Original Name (%1)").arg(menuLiteral(c.localizedName())), this,
                        [this, c] { store_.rename(c, QString()); });
    menu->addAction(tr("&Working Hours\u2026"), this, [this, c] { editWorkingHours(c); });
    menu->addSeparator();
    // Named by where the card goes on screen: a grid mirrored right to left runs leftwards.
    const int left = grid && isRightToLeft() ? +1 : -1;
    QAction* back = menu->addAction(grid ? tr("Move &Left") : tr("Move &Up"), this,
                                    [this, c, left] { store_.shift(c, left); });
    QAction* forward = menu->addAction(grid ? tr("Move &Right") : tr("Move &Down"), this,
                                       [this, c, left] { store_.shift(c, -left); });
    // The list cannot be empty here, since the city was found in it.
    const QString& firstID = cities.first().id();
    const QString& lastID = cities.last().id();
    // A move is disabled at the end it leads to: with a step of -1, Move Left is off for the first
    // city, and with +1 for the last.
    back->setEnabled((left < 0 ? firstID : lastID) != c.id());
    forward->setEnabled((left < 0 ? lastID : firstID) != c.id());
    menu->addSeparator();
    QAction* remove = menu->addAction(tr("Re&move %1").arg(menuLiteral(c.displayName())), this,
                                      [this, c] { store_.remove(c); });
    remove->setProperty("destructive", true);
    return menu;
}

void ContentView::showContextMenu(const QString& cityID, const QPoint& globalPos) {
    QMenu* menu = buildContextMenu(cityID);
    if (!menu) return;
    // popup() returns at once, so the menu has to delete itself on closing; otherwise each one
    // would stay until the view is destroyed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

// Only one rename dialog is open at a time. The pointer to it is a QPointer and becomes null when
// the closed dialog deletes itself.
void ContentView::beginRename(const City& city) {
    if (renameDialog_) renameDialog_->close();
    auto* dialog = new RenameCityDialog(city, window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this,
            [this, dialog] { store_.rename(dialog->city(), dialog->text()); });
    renameDialog_ = dialog;
    dialog->open();
}

void ContentView::editWorkingHours(const City& city) {
    WorkingHoursDialog::open(store_, city, window());
}

RenameCityDialog* ContentView::renameDialog() const {
    return renameDialog_.data();
}

// Installed on the application, the filter also sees events of objects that are not widgets, so
// the type check must come before the cast. Returning true keeps a used key from its receiver; an
// unused one goes on as usual.
bool ContentView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        routesKeysOf(static_cast<QWidget*>(watched)) && handleKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool ContentView::routesKeysOf(const QWidget* receiver) const {
    // Menus, pop-ups, sheets and dialogs are windows of their own and keep their keys.
    if (receiver->window() != window() || QApplication::activePopupWidget()) return false;
    const QWidget* focus = QApplication::focusWidget();
    // The receiver and the focus widget are both asked, so a text field in use keeps its keys even
    // when the event is sent to another widget. Focus in another window does not count.
    return !keepsItsKeys(receiver) && !(focus && focus->window() == window() && keepsItsKeys(focus));
}

bool ContentView::handleKey(const QKeyEvent* event) {
    // Shortcuts are left alone. Shift and the keypad flag are not in the mask, so digits typed
    // with them still arrive.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    // The planner's arrows and pages, from the window itself too, where focus rests at first.
    if (shownStyle_ && QApplication::focusWidget() == this && shownStyle_->handleKey(event)) {
        // On to the style, whose selection a screen reader then reads out.
        shownStyle_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Only a key the conversion state reports as handled is taken from its receiver.
    return event->key() == Qt::Key_Backspace ? conversion_->handleDeleteKey()
                                             : conversion_->handleDigitKey(event->text());
}

void ContentView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first showing sets the focus; later ones leave it where the user put it.
    if (!focusedOnce_) {
        focusedOnce_ = true;
        setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace horlune
