/*
 * Keeps one row widget per checked time in step with the store. The constructor, the store's
 * signals, the shared tick and a timer started at the first paint all lead to redraw(), which
 * reads the history again, matches it to the existing rows by entry id, fills in their texts and
 * sets how often ticks are needed. Clicks and menu items go the other way: they call the two
 * callbacks, change the store or fill the clipboard, and leave the rows to the next redraw. Until
 * the first paint the number of rows is capped.
 */
#include "HistoryView.h"

#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "HistoryRow.h"
#include "model/ClockStore.h"
#include "model/PlaceNames.h"
#include "platform/NumberFormatter.h"
#include "platform/SystemContext.h"
#include "time/SharedSlot.h"
#include "time/TickSource.h"
#include "ui/Symbols.h"
#include "ui/TextStyles.h"
#include "ui/TickSubscription.h"

namespace horlune {

namespace {
// More than the default window's pane shows.
constexpr qsizetype kRowsBeforeFirstDrawing = 6;

// Whole minutes since the epoch of Instant, which counts seconds: 125 gives 2. Rounding down
// rather than toward zero keeps -1 in minute -1, apart from minute 0.
double minuteOf(Instant t) {
    return std::floor(t / 60.0);
}
}  // namespace

HistoryView::HistoryView(ClockStore& store, TickSource& ticks, EntryAction select, EntryAction addToCalendar,
                         QWidget* parent)
    : QWidget(parent),
      store_(store),
      select_(std::move(select)),
      addToCalendar_(std::move(addToCalendar)),
      placeholder_(new QWidget(this)),
      placeholderSymbol_(new QLabel(placeholder_)),
      placeholderDescription_(new QLabel(placeholder_)),
      list_(new QScrollArea(this)),
      header_(new QLabel(tr("Recent"))),
      rowsLayout_(new QVBoxLayout),
      divider_(new QFrame(this)),
      footer_(new QWidget(this)),
      count_(new QLabel(footer_)),
      clear_(new QPushButton(tr("Clear"), footer_)),
      ticks_(new TickSubscription(ticks, *this, [this](Instant now) {
          // The app's one tick; only a new minute, another system zone ("yesterday" is a day
          // of that zone) or another way of writing times (a 12/24-hour switch comes with a
          // tick of its own) changes what the rows say.
          const SystemContext& context = SystemContext::current();
          // redraw() stores all three values, so further ticks within the same minute stop at this
          // test.
          if (minuteOf(now) != drawnMinute_ || context.zoneIdentifier() != drawnZone_ ||
              context.localeName() != drawnLocale_)
              redraw(now);
      })) {
    auto* title = new QLabel(tr("No Recent Times"), placeholder_);
    QFont titleFont = TextStyles::headline();
    // A quarter larger in whole pixels: 13 becomes 16. The size comes from QFontInfo because
    // QFont::pixelSize() is -1 for a font set in points.
    titleFont.setPixelSize(QFontInfo(titleFont).pixelSize() * 5 / 4);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    placeholderDescription_->setText(
        tr("Times you check with Horlune appear here. Click one to show it on every clock."));
    placeholderDescription_->setWordWrap(true);
    placeholderDescription_->setAlignment(Qt::AlignCenter);
    auto* placeholderLayout = new QVBoxLayout(placeholder_);
    placeholderLayout->setContentsMargins(20, 20, 20, 20);
    placeholderLayout->addStretch();
    placeholderLayout->addWidget(placeholderSymbol_, 0, Qt::AlignHCenter);
    placeholderLayout->addSpacing(4);
    placeholderLayout->addWidget(title);
    placeholderLayout->addWidget(placeholderDescription_);
    placeholderLayout->addStretch();

    // A plain list over the pane's own background.
    auto* content = new QWidget;
    QFont headerFont = TextStyles::subheadline();
    headerFont.setWeight(QFont::DemiBold);
    header_->setFont(headerFont);
    header_->setContentsMargins(12, 4, 12, 4);
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(2);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 4, 0, 4);
    contentLayout->setSpacing(0);
    contentLayout->addWidget(header_);
    contentLayout->addLayout(rowsLayout_);
    // Takes up the spare height, so that a short list stays at the top instead of spreading over
    // the pane.
    contentLayout->addStretch(1);
    list_->setWidget(content);
    list_->setWidgetResizable(true);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->viewport()->setAutoFillBackground(false);
    // Must follow setWidget(), which turns the content's background filling on.
    content->setAutoFillBackground(false);

    auto* line = static_cast<QFrame*>(divider_);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);

    count_->setFont(TextStyles::caption());
    clear_->setFont(TextStyles::subheadline());
    clear_->setAttribute(Qt::WA_MacSmallSize);
    clear_->setToolTip(tr("Remove all recent times"));
    clear_->setAutoDefault(false);
    clear_->setFocusPolicy(Qt::TabFocus);
    auto* footerLayout = new QHBoxLayout(footer_);
    footerLayout->setContentsMargins(12, 8, 12, 8);
    footerLayout->addWidget(count_, 0, Qt::AlignVCenter);
    footerLayout->addStretch(1);
    footerLayout->addWidget(clear_, 0, Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(placeholder_, 1);
    layout->addWidget(list_, 1);
    layout->addWidget(divider_);
    layout->addWidget(footer_);

    // Only the store is changed here; the pane follows through historyChanged below.
    connect(clear_, &QPushButton::clicked, this, [this] { store_.clearHistory(); });
    connect(&store_, &ClockStore::historyChanged, this, [this] { redraw(SystemContext::current().now()); });
    connect(&store_, &ClockStore::citiesChanged, this, [this] { redraw(SystemContext::current().now()); });

    refreshColors();
    // Comes last because redraw() uses the layouts, the footer and the tick subscription. allRows_
    // is still false, so this call makes at most six rows.
    redraw(SystemContext::current().now());
}

// Instants are compared exactly, so every row with this very date is marked, and an absent date
// unmarks them all. Later redraws work the mark out again from displayedDate_.
void HistoryView::setDisplayedDate(std::optional<Instant> date) {
    if (date == displayedDate_) return;
    displayedDate_ = date;
    // Only the mark moves: the rows' texts stay as they are.
    for (HistoryRow* row : std::as_const(rows_)) row->setDisplayed(date && *date == row->entry().date);
}

// Brings rows, texts, placeholder and footer up to date with the store. Rows are matched first and
// filled afterwards, by index, so rows_ must have the length and order of `history` before the
// texts are set.
void HistoryView::redraw(Instant now) {
    drawnMinute_ = minuteOf(now);
    drawnZone_ = SystemContext::current().zoneIdentifier();
    drawnLocale_ = SystemContext::current().localeName();
    const QList<CheckedTime> history =
        allRows_ ? store_.history() : store_.history().mid(0, kRowsBeforeFirstDrawing);
    const bool empty = history.isEmpty();
    placeholder_->setVisible(empty);
    list_->setVisible(!empty);
    divider_->setVisible(!empty);
    footer_->setVisible(!empty);

    // Rows are kept per entry, so a row being clicked is never deleted under the pointer.
    QHash<QUuid, HistoryRow*> old;
    // Each row found below is taken out of this hash, so what remains at the end belongs to
    // entries that are gone. take() gives null for an unknown id, which is the sign to make a new
    // row.
    for (HistoryRow* row : std::as_const(rows_)) old.insert(row->entry().id, row);
    QList<HistoryRow*> next;
    for (const CheckedTime& entry : history) {
        HistoryRow* row = old.take(entry.id);
        if (!row) {
            row = new HistoryRow(list_->widget());
            // The entry is read from the row at the time of the click, not captured, because a
            // kept row gets fresh content at every redraw.
            connect(row, &HistoryRow::clicked, this, [this, row] {
                if (select_) select_(row->entry());
            });
            connect(row, &HistoryRow::customContextMenuRequested, this, [this, row](const QPoint& at) {
                QMenu* menu = buildContextMenu(row->entry());
                // popup() returns at once and the menu is a child of the pane, so without this
                // attribute each menu opened would stay in memory as long as the pane.
                menu->setAttribute(Qt::WA_DeleteOnClose);
                menu->popup(row->mapToGlobal(at));
            });
        }
        next.append(row);
    }
    for (HistoryRow* gone : std::as_const(old)) {
        // A redraw may run inside this row's own click, when the callback changes the store, so
        // the row is deleted only once control is back in the event loop. Hiding it takes it off
        // the screen until then.
        gone->hide();
        gone->deleteLater();
    }
    // On a plain minute tick the same pointers come out in the same order and the layout is left
    // alone. When C joins A and B at the front, all three are added again as C, A, B, since
    // addWidget() only appends; A and B keep their widgets.
    if (next != rows_) {
        for (HistoryRow* row : std::as_const(rows_)) rowsLayout_->removeWidget(row);
        for (HistoryRow* row : std::as_const(next)) {
            rowsLayout_->addWidget(row);
            row->show();
        }
        rows_ = next;
    }

    const QList<City>& cities = store_.cities();
    // Two Sydneys read apart: "Sydney, Nova Scotia, Canada".
    QList<City> entryCities;
    for (const CheckedTime& entry : history) entryCities.append(entry.city);
    // Read by index below, so there must be one name per entry in the order of `history`. Names
    // are told apart only among the entries being drawn.
    const QList<QString> names =
        PlaceNames::distinctNames(entryCities, SystemContext::current().localeName());
    for (qsizetype i = 0; i < history.size(); ++i) {
        const CheckedTime& entry = history[i];
        QList<City> others;
        // The entry's own city already has the row's first line, so it is left out of the others.
        for (const City& c : cities)
            if (c.id() != entry.city.id()) others.append(c);
        // A new row carries no entry until this call, and the click and menu handlers depend on
        // it.
        rows_[i]->setContent(entry, names[i], others, displayedDate_ && *displayedDate_ == entry.date, now);
    }
    // Counts the whole history, not the rows made so far: with ten entries the first frame has six
    // rows but already counts ten.
    const QString count =
        tr("%1 of %2")
            .arg(NumberFormatter::integer(SystemContext::current().localeName(), store_.history().size()),
                 NumberFormatter::integer(SystemContext::current().localeName(), ClockStore::kMaxHistory));
    if (count_->text() != count) count_->setText(count);
    // The placeholder never changes with the time.
    ticks_->setNeed(empty ? TickSource::Resolution::none : TickSource::Resolution::minute);
}

// The actions hold their own copy of the entry, so they still work when its row or its place in
// the history goes while the menu is open. The menu belongs to the pane; a caller that wants it
// gone sooner has to delete it.
QMenu* HistoryView::buildContextMenu(const CheckedTime& entry) {
    auto* menu = new QMenu(this);
    menu->addAction(tr("&Show on Clocks"), this, [this, entry] {
        if (select_) select_(entry);
    });
    menu->addAction(tr("&Add to Calendar\u2026"), this, [this, entry] {
        if (addToCalendar_) addToCalendar_(entry);
    });
    menu->addAction(tr("&Copy"), this, [this, entry] {
        // The entry's city first, then the clocks.
        QList<City> cities{entry.city};
        for (const City& c : store_.cities())
            if (c.id() != entry.city.id()) cities.append(c);
        // The slot runs from the checked moment for the entry's length. The clipboard takes
        // ownership of the mime data made from it.
        const SharedSlot slot(entry.date, entry.date + entry.length, cities,
                              SystemContext::current().localeName());
        //: the title of a copied time as a calendar event
        QGuiApplication::clipboard()->setMimeData(
            slot.mimeData(tr("Meeting"), SystemContext::current().now()));
    });
    menu->addSeparator();
    QAction* remove = menu->addAction(tr("&Remove from Recent"), this,
                                      [this, entry] { store_.removeHistoryEntry(entry.id); });
    remove->setProperty("destructive", true);
    return menu;
}

// Lifts the row cap at the first paint. The flag is set before the timer starts, so this happens
// once. Ten entries with six rows bring one more redraw; with four entries nothing is missing and
// no timer is needed. The redraw waits for the event loop because adding rows in the middle of a
// paint would hold up that frame.
bool HistoryView::event(QEvent* event) {
    if (event->type() == QEvent::Paint && !allRows_) {
        allRows_ = true;
        // The rest once this frame is out.
        if (rows_.size() < store_.history().size())
            QTimer::singleShot(0, this, [this] { redraw(SystemContext::current().now()); });
    }
    return QWidget::event(event);
}

void HistoryView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The labels' palettes are set on children, which sends no palette change back to the pane, so
    // this does not call itself.
    if (event->type() == QEvent::PaletteChange) refreshColors();
}

// The symbol is a pixmap drawn in one color and the labels have a color of their own, so neither
// follows a new palette unless it is set again here.
void HistoryView::refreshColors() {
    const QColor secondary = TextStyles::secondary(palette());
    placeholderSymbol_->setPixmap(
        Symbols::icon(QStringLiteral("clock.arrow.circlepath"), secondary).pixmap(40, 40));
    for (QLabel* label : {placeholderDescription_, header_, count_}) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, secondary);
        label->setPalette(p);
    }
}

}  // namespace horlune
