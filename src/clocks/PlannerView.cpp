/*
 * Shows one day of the reference zone as a stack of city rows, under a header with the day's
 * title, the shared working time and suggested slots. State comes in through setBoard(), which
 * builds one PlannerDay for all the rows, gives them their clocks and marks, and repaints what
 * changed. Keys, drags and buttons do not alter the selection themselves: they emit spanRequested,
 * and the new span shows once setBoard() is given a board that holds it. The rows draw their own
 * strips while this widget draws the bands and focus frames beneath them, so both take their x
 * positions from PlannerRow's helpers. Geometry runs from the header and legend inwards:
 * rowsArea() is what they leave.
 */
#include "PlannerView.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "clocks/PlannerRow.h"
#include "model/ClockStore.h"
#include "platform/DateFormatter.h"
#include "platform/DurationFormatter.h"
#include "platform/GregorianCalendar.h"
#include "platform/SystemContext.h"
#include "platform/TimeZoneDatabase.h"
#include "time/CalendarFile.h"
#include "time/SharedSlot.h"
#include "ui/Symbols.h"
#include "ui/TextStyles.h"

namespace horlune {
namespace {

// Pixels between two rows. layoutRows(), placeRows() and rowAt() all count with it, so the
// heights, the positions and the hit test agree.
constexpr int kRowGap = 2;
// layoutRows() keeps the row height between these two: below the lower one the rows scroll instead
// of shrinking, above the upper one the spare room stays empty.
constexpr int kMinRowHeight = 30;
constexpr int kMaxRowHeight = 56;

}  // namespace

// Builds the header and legend with layouts of their own, but gives the planner itself none:
// layoutRows() places the header, legend, viewport and scroll bar by hand. The rows come later,
// with the first board that has clocks.
PlannerView::PlannerView(ClockStore& store, QWidget* parent)
    : ClockStyleView(parent),
      store_(store),
      previous_(new QToolButton(this)),
      dayLabel_(new QLabel(this)),
      next_(new QToolButton(this)),
      nextOverlap_(new QPushButton(tr("Next Overlap"), this)),
      copy_(new QToolButton(this)),
      saveFile_(new QAction(tr("&Save as Calendar File…"), this)),
      overlap_(new QLabel(this)),
      bestTimes_(new QWidget(this)),
      header_(new QWidget(this)),
      legend_(new QWidget(this)),
      rowsViewport_(new QWidget(this)),
      scrollBar_(new QScrollBar(Qt::Vertical, this)) {
    // The planner takes the pointer over the rows; the viewport only clips them when they scroll.
    rowsViewport_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden explicitly, or showing the planner would show it too. Elsewhere isHidden() stands for
    // "the rows all fit"; unlike isVisible(), it answers correctly before the planner itself is on
    // screen.
    scrollBar_->hide();
    scrollBar_->setFocusPolicy(Qt::NoFocus);
    // Scrolling moves the rows, and with them the bands and the focused name's frame, which the
    // planner paints, so the planner repaints as well.
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this] {
        placeRows();
        update();
    });
    auto* legend = new QHBoxLayout(legend_);
    legend->setContentsMargins(0, 0, 0, 0);
    legend->setSpacing(6);
    // The order here is the order of the colors in changeEvent(), which are matched to the
    // swatches by index: a new entry needs its color there too, or the loop would read past that
    // array.
    for (const QString& text : {tr("Working hours"), tr("Awake"), tr("Night"), tr("Everyone working")}) {
        auto* swatch = new QLabel(legend_);
        auto* label = new QLabel(text, legend_);
        label->setTextFormat(Qt::PlainText);
        label->setFont(TextStyles::caption());
        legend->addWidget(swatch);
        legend->addWidget(label);
        legend->addSpacing(10);
        legendSwatches_.append(swatch);
    }
    legend->addStretch(1);
    setObjectName(QStringLiteral("planner"));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Planner"));

    previous_->setText(tr("Previous Day"));
    previous_->setToolTip(tr("The day before (Page Up)"));
    next_->setText(tr("Next Day"));
    next_->setToolTip(tr("The day after (Page Down)"));
    for (QToolButton* b : {previous_, next_}) {
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::TabFocus);
    }
    nextOverlap_->setToolTip(tr("The next day when everyone is working at the same hour"));
    nextOverlap_->setAutoDefault(false);
    nextOverlap_->setFocusPolicy(Qt::TabFocus);
    // Copy, and beside it in its menu the same as a file: one button in a narrow window.
    copy_->setText(tr("Copy"));
    copy_->setToolTip(tr("Copy the selected time in every city (Ctrl+C)"));
    copy_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    copy_->setPopupMode(QToolButton::MenuButtonPopup);
    copy_->setFocusPolicy(Qt::TabFocus);
    copy_->setEnabled(false);
    saveFile_->setToolTip(tr("Save the selected time as a file for any calendar program"));
    saveFile_->setEnabled(false);
    auto* copyMenu = new QMenu(copy_);
    copyMenu->addAction(saveFile_);
    copy_->setMenu(copyMenu);
    dayLabel_->setTextFormat(Qt::PlainText);
    dayLabel_->setFont(TextStyles::headline());
    // Takes the room the buttons leave and fits its text to it (see fitDayTitle).
    dayLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    dayLabel_->installEventFilter(this);
    overlap_->setTextFormat(Qt::PlainText);
    overlap_->setObjectName(QStringLiteral("everyoneWorking"));

    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    // The day buttons side by side before the date, so they stay put as its width changes.
    line->addWidget(previous_);
    line->addWidget(next_);
    line->addWidget(dayLabel_, 1);
    line->addWidget(copy_);
    line->addWidget(nextOverlap_);
    auto* bestColumn = new QVBoxLayout(bestTimes_);
    bestColumn->setContentsMargins(0, 0, 0, 0);
    bestColumn->setSpacing(0);
    auto* bestTitle = new QLabel(tr("Best times:"), bestTimes_);
    bestTitle->setTextFormat(Qt::PlainText);
    bestColumn->addWidget(bestTitle);
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(bestTimes_);
        b->setFlat(true);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
        // As wide as its text, at the start of the line: the palette follows the appearance, which
        // a style sheet's would not.
        bestColumn->addWidget(b, 0, Qt::AlignLeading);
        bestTimeButtons_.append(b);
        connect(b, &QPushButton::clicked, this, [this, i] {
            // The slot is looked up at the click rather than kept in the button, since the day may
            // have been replaced since, with fewer suggestions, or reset by rebuildRows().
            if (day_ && i < day_->bestTimes().size()) {
                const PlannerDay::Span slot = day_->bestTimes()[i].slot;
                Q_EMIT spanRequested(slot.from, slot.to - slot.from);
            }
        });
    }
    // refreshBestTimes() shows it once there is something to suggest, and lays the rows out again
    // because the header grows.
    bestTimes_->hide();
    auto* column = new QVBoxLayout(header_);
    column->setContentsMargins(8, 8, 12, 6);
    column->setSpacing(4);
    column->addLayout(line);
    column->addWidget(overlap_);
    column->addWidget(bestTimes_);

    connect(previous_, &QToolButton::clicked, this, [this] { stepDay(-1); });
    connect(next_, &QToolButton::clicked, this, [this] { stepDay(+1); });
    connect(nextOverlap_, &QPushButton::clicked, this, &PlannerView::showNextOverlap);
    connect(copy_, &QToolButton::clicked, this, &PlannerView::copySelection);
    connect(saveFile_, &QAction::triggered, this, &PlannerView::askWhereToSave);
    // A null event asks for the icons, swatches and secondary color without passing anything to
    // the base class. It comes last because it uses the widgets and swatches made above.
    changeEvent(nullptr);
}

PlannerView::~PlannerView() = default;

// Without a reference clock on the board, the day is that of the system's current zone.
TimeZone PlannerView::referenceZone() const {
    return state_.reference ? state_.reference->timeZone() : TimeZoneDatabase::shared().currentZone();
}

// The selected span, its end counted from the shown instant by the selection's length in seconds.
// There is none in live mode, even though the board still carries a length, which stepDay() and
// the keys then use.
std::optional<PlannerDay::Cell> PlannerView::selection() const {
    if (!state_.isConverting) return std::nullopt;
    return PlannerDay::Cell{state_.shown, state_.shown + state_.selectionLength};
}

// Takes in a new board and brings the day, rows and header up to date. It runs on every tick and
// every step of a drag, so each part is redone only when something it depends on has changed.
void PlannerView::setBoard(const ClockBoard& state) {
    bool sameRows = state.clocks.size() == rows_.size();
    for (qsizetype i = 0; sameRows && i < rows_.size(); ++i)
        sameRows = rows_[i]->cityID() == state.clocks[i].id();
    // These comparisons need the old state_, so they stand before it is overwritten. In live mode
    // a differing shown time or length does not count as a change of selection.
    const bool sameReference = state.reference == state_.reference;
    const bool sameSelection = state.isConverting == state_.isConverting &&
                               (!state.isConverting || (state.shown == state_.shown &&
                                                        state.selectionLength == state_.selectionLength));
    state_ = state;
    // Also drops day_, which makes dayChanged true below, so that the new rows are given a day.
    if (!sameRows) rebuildRows(state.clocks);

    const TimeZone zone = referenceZone();
    // The day shown is the one holding the selected instant, or today when live. Stepping a
    // selection past midnight therefore turns the planner to the next day.
    const Instant anchor = state.isConverting ? state.shown : state.now;
    const QString locale = SystemContext::current().localeName();
    QList<PlannerDay::City> cities = PlannerDay::citiesOf(store_);
    const Instant dayStart = GregorianCalendar::shared(zone).startOfDay(anchor);
    // Two instants of one day have the same start, so a tick or a drag within the day keeps the
    // PlannerDay and the strips laid out from it. Midnight, a changed city, language or zone
    // builds a new one.
    const bool dayChanged = !day_ || day_->start() != dayStart || cities != dayCities_ ||
                            locale != dayLocale_ || !dayZone_ || !(*dayZone_ == zone);
    if (dayChanged) {
        // Another day or other hours: what was found ahead no longer holds.
        if (!day_ || day_->start() != dayStart || cities != dayCities_) noOverlapAhead_ = false;
        // Built once and shared by the rows, which hold it through a shared pointer to const:
        // nobody may alter it, and a row's copy stays alive while day_ is replaced.
        day_ = std::make_shared<const PlannerDay>(PlannerDay::build(zone, anchor, cities, locale));
        dayCities_ = std::move(cities);
        dayLocale_ = locale;
        dayZone_ = zone;
        for (qsizetype i = 0; i < rows_.size(); ++i) rows_[i]->setDay(day_, int(i));
    }
    // The end is exclusive: at the very instant of midnight the current time belongs to the next
    // day, and no line is drawn on this one.
    const bool today = day_->start() <= state.now && state.now < day_->end();
    const auto marked = selection();
    // Between the rows only the selection's band changes, unless the day did.
    const std::optional<PlannerDay::Cell> before = drawnSelection_;
    drawnSelection_ = marked;
    const std::optional<Instant> now = today ? std::optional(state.now) : std::nullopt;
    QRect texts;
    for (qsizetype i = 0; i < rows_.size() && i < state.clocks.size(); ++i) {
        // setClock() answers in the row's coordinates, so the part is moved into the planner's
        // before it joins the others in a single rectangle.
        const QRect changed = rows_[i]->setClock(state.clocks[i]);
        if (!changed.isEmpty()) texts |= changed.translated(rowRect(int(i)).topLeft());
        rows_[i]->setMarks(marked, now);
    }
    // A minute's tick in live mode leaves the header as it is.
    if (dayChanged || !sameReference || !sameSelection) refreshTexts();
    // The best times read in the reference zone and change with the day alone, not the selection.
    if (dayChanged || !sameReference) refreshBestTimes();
    // The line's former instant has to be kept before it is replaced, because both its old and its
    // new place need repainting.
    const std::optional<Instant> nowBefore = drawnNow_;
    drawnNow_ = now;
    // With another day the strips, shared bands and marks may all differ, so working out a smaller
    // region would gain nothing.
    if (dayChanged) return update(bandArea());
    // The focus frame goes from the whole strip to the selection or back.
    if (hasFocus() && before.has_value() != marked.has_value()) return update(bandArea());
    // The band and its focus frame run through the gaps between the rows, and so do the
    // current time's line and the rows' times: a few tall rectangles for the screen, not a
    // few per row.
    const QRect area = rowsArea();
    const QRectF strip = stripRect();
    // The margins cover what paintEvent() draws outside the rows. The selection begins 4 px above
    // them, and its focus frame lies 2 px further out with a 2 px pen, reaching 7 px above and 3
    // px to the side: within the 8 and 5 given here.
    QRegion changed =
        PlannerRow::spanChange(strip, *day_, before, marked, area.top() - 8, area.bottom() + 8, 5);
    changed += texts;
    // Both places by the current geometry: a resize since drew the line anew.
    const auto lineX = [&](const std::optional<Instant>& t) -> std::optional<qreal> {
        if (!t) return std::nullopt;
        return PlannerRow::nowLineX(strip, *day_, *t, devicePixelRatioF());
    };
    const std::optional<qreal> xBefore = lineX(nowBefore), xNow = lineX(now);
    // nowLineX() rounds to a device pixel, so ticks that leave the line on the same pixel compare
    // equal and add nothing to the repaint.
    if (xBefore != xNow) {
        const auto line = [&](qreal x) {
            // A rectangle without width, rounded out to whole pixels and then widened by 3 on both
            // sides: a line at x = 100 repaints from 97 to 103.
            return QRectF(x, area.top(), 0, area.height() + 1).toAlignedRect().adjusted(-3, 0, 3, 0);
        };
        if (xBefore) changed += line(*xBefore);
        if (xNow) changed += line(*xNow);
    }
    update(changed);
}

// Replaces the rows when the clocks' ids or their order changed. Pointers to old rows are invalid
// afterwards, and keyboard focus goes to the reference clock's row, or the first if there is none.
void PlannerView::rebuildRows(const QList<CityClock>& clocks) {
    qDeleteAll(rows_);
    rows_.clear();
    focusedRow_ = 0;
    for (qsizetype i = 0; i < clocks.size(); ++i) {
        auto* row = new PlannerRow(clocks[i], rowsViewport_);
        // A child added to a parent that is already visible stays hidden until it is shown.
        row->show();
        rows_.append(row);
        if (clocks[i].isReference) focusedRow_ = int(i);
    }
    // New rows take the day from the next build.
    day_.reset();
    // The new rows have no size or place yet, and setBoard() goes on to use rowRect() on them.
    layoutRows();
}

// What the header and legend leave, less the scroll bar's width when it is shown. Its height is
// never negative, even in a very low window. layoutRows() uses the same offsets of 6 and 8 to
// decide whether the rows fit, so change them together.
QRect PlannerView::rowsArea() const {
    const int top = header_->geometry().bottom() + 6;
    const int bottom = legend_->geometry().top() - 8;
    return QRect(0, top, width() - (scrollBar_->isHidden() ? 0 : scrollBar_->width()),
                 std::max(0, bottom - top));
}

// The row in the planner's coordinates, scrolling included. It may lie partly or wholly outside
// rowsArea(), and the index must be a valid one.
QRect PlannerView::rowRect(int row) const {
    return rows_[row]->geometry().translated(rowsViewport_->pos());
}

QColor PlannerView::everyoneWorkingColor(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128 ? QColor(0x4c, 0xc0, 0x6a)
                                                             : QColor(0x1f, 0x8a, 0x3e);
}

// First whether the selection began before the day, then whether it goes on after it. Three hours
// from 11 PM give {false, true}; a selection that ends exactly at midnight gives {false, false}.
std::pair<bool, bool> PlannerView::selectionBeyondTheDay() const {
    const auto s = selection();
    if (!s || !day_) return {false, false};
    return {s->start<day_->start(), s->end> day_->end()};
}

QRect PlannerView::bandArea() const {
    // The bands and their frames reach 8 px above and below the rows.
    return rowsArea().adjusted(0, -10, 0, 10);
}

// The rows start at x = 0 and are as wide as this area, so the strip of one imaginary row as tall
// as the area gives the left and right edges for them all.
QRectF PlannerView::stripRect() const {
    const QRect area = rowsArea();
    return PlannerRow::stripRect(QRect(0, area.top(), area.width(), area.height()));
}

// Places everything by hand, in an order that matters: the header and legend first, since
// rowsArea() is measured from them, then the scroll bar, whose presence narrows the viewport, and
// the rows last.
void PlannerView::layoutRows() {
    header_->setGeometry(0, 0, width(), header_->sizeHint().height());
    const int legendHeight = legend_->sizeHint().height();
    legend_->setGeometry(8, height() - legendHeight - 4, width() - 16, legendHeight);
    // Rows that do not fit scroll: their height stays readable.
    const int n = int(rows_.size());
    const int top = header_->geometry().bottom() + 6;
    const int room = std::max(0, legend_->geometry().top() - 8 - top);
    // The gaps come off before dividing. Five rows in 200 px get (200 - 8) / 5 = 38 px and take
    // 198. In 150 px they would get 28, are held at 30, take 158, and so scroll over a range of 8.
    const int fitting = n ? (room - (n - 1) * kRowGap) / n : kMinRowHeight;
    const int h = std::clamp(fitting, kMinRowHeight, kMaxRowHeight);
    const int content = n * h + std::max(0, n - 1) * kRowGap;
    const bool scrolls = content > room;
    {
        // Setting the range can clamp the value and emit valueChanged, which would place the rows
        // while they still have their old height. placeRows() at the end takes up the new value.
        const QSignalBlocker quiet(scrollBar_);
        const int w = scrollBar_->sizeHint().width();
        scrollBar_->setGeometry(width() - w, top, w, room);
        scrollBar_->setRange(0, scrolls ? content - room : 0);
        scrollBar_->setPageStep(room);
        scrollBar_->setSingleStep(h + kRowGap);
    }
    // Shown or hidden only when that changes: hiding it under a drag would end the drag.
    if (scrollBar_->isHidden() == scrolls) scrollBar_->setVisible(scrolls);
    // After the scroll bar is shown or hidden, because rowsArea() subtracts its width only while
    // it is there.
    rowsViewport_->setGeometry(rowsArea());
    for (int i = 0; i < n; ++i) rows_[i]->resize(rowsViewport_->width(), h);
    placeRows();
}

// Relies on the rows having one common height. Scrolled by 8 with rows of 30, the second row
// stands at 32 - 8 = 24 in the viewport.
void PlannerView::placeRows() {
    const int offset = scrollBar_->value();
    for (qsizetype i = 0; i < rows_.size(); ++i)
        rows_[i]->move(0, int(i) * (rows_[i]->height() + kRowGap) - offset);
}

void PlannerView::wheelEvent(QWheelEvent* event) {
    // When nothing scrolls, the base class leaves the event to the parent, so a scrolling area
    // around the planner can still use the wheel.
    if (scrollBar_->isHidden()) return QWidget::wheelEvent(event);
    QCoreApplication::sendEvent(scrollBar_, event);
}

// Scrolls as little as brings the row fully into view. Rows are already placed with the offset
// taken off, so a top of -12 means 12 px back, and a bottom of 155 in a view of 150 means 6 px on,
// bottom() being the last pixel inside.
void PlannerView::scrollToRow(int row) {
    if (scrollBar_->isHidden() || row < 0 || row >= rows_.size()) return;
    const QRect r = rows_[row]->geometry();
    const int view = rowsViewport_->height();
    if (r.top() < 0)
        scrollBar_->setValue(scrollBar_->value() + r.top());
    else if (r.bottom() >= view)
        scrollBar_->setValue(scrollBar_->value() + r.bottom() - view + 1);
}

// Picks the first title that fits, from the longest form to the shortest, and the shortest if none
// does. Screen readers get the full form regardless; the tooltip shows it when the label had to
// shorten it.
void PlannerView::fitDayTitle() {
    if (dayTitles_.isEmpty()) return;
    const QFontMetrics metrics(dayLabel_->font());
    const int room = dayLabel_->contentsRect().width();
    QString title = dayTitles_.last();
    for (const QString& t : std::as_const(dayTitles_))
        if (metrics.horizontalAdvance(t) <= room) {
            title = t;
            break;
        }
    if (dayLabel_->text() != title) dayLabel_->setText(title);
    dayLabel_->setAccessibleName(dayTitles_.first());
    dayLabel_->setToolTip(title == dayTitles_.first() ? QString() : dayTitles_.first());
}

bool PlannerView::eventFilter(QObject* watched, QEvent* event) {
    // The buttons beside it change width with their texts: the label's own size decides.
    if (watched == dayLabel_ && event->type() == QEvent::Resize) fitDayTitle();
    return QWidget::eventFilter(watched, event);
}

void PlannerView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Before the rows are laid out, since the header's size hint is taken from the texts it then
    // holds.
    fitBestTimes();
    layoutRows();
}

void PlannerView::changeEvent(QEvent* event) {
    if (event) QWidget::changeEvent(event);
    // The icons and swatches are pixmaps with their colors drawn in, so they do not follow the
    // palette by themselves. The direction matters for the arrows.
    if (!event || event->type() == QEvent::PaletteChange || event->type() == QEvent::LayoutDirectionChange) {
        const QColor ink = palette().color(QPalette::ButtonText);
        // Pointing the way the day goes: backwards is rightwards right to left.
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        previous_->setIcon(
            Symbols::icon(rtl ? QStringLiteral("chevron.right") : QStringLiteral("chevron.left"), ink));
        next_->setIcon(
            Symbols::icon(rtl ? QStringLiteral("chevron.left") : QStringLiteral("chevron.right"), ink));
        QPalette secondary = overlap_->palette();
        secondary.setColor(QPalette::WindowText, TextStyles::secondary(palette()));
        overlap_->setPalette(secondary);
        const bool dark = palette().color(QPalette::Window).lightness() < 128;
        const QColor colors[] = {PlannerRow::shadeColor(WorkingTime::Shade::working, dark),
                                 PlannerRow::shadeColor(WorkingTime::Shade::waking, dark),
                                 PlannerRow::shadeColor(WorkingTime::Shade::night, dark),
                                 everyoneWorkingColor(palette())};
        for (qsizetype i = 0; i < legendSwatches_.size(); ++i) {
            const qreal dpr = devicePixelRatioF();
            // The pixmap is sized in device pixels and painted in logical ones: at a scale of 2 it
            // is 28 by 20 pixels, still drawn as 14 by 10.
            QPixmap swatch(QSize(14, 10) * dpr);
            swatch.setDevicePixelRatio(dpr);
            swatch.fill(Qt::transparent);
            QPainter p(&swatch);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(colors[i]);
            p.drawRoundedRect(QRectF(0, 0, 14, 10), 2, 2);
            legendSwatches_[i]->setPixmap(swatch);
        }
    }
}

// Rewrites the day's title, the line on shared time, the spoken description and whether copying
// and saving are possible. It uses dayLocale_, so setBoard() updates the day before calling it.
void PlannerView::refreshTexts() {
    if (!day_) return;
    const QString locale = dayLocale_;
    const TimeZone zone = referenceZone();
    dayTitles_.clear();
    // Shorter forms of the day for a narrow window: "Sun, Mar 9, 2025", "Sun, Mar 9".
    for (const char* skeleton : {"yMMMMEEEEd", "yMMMEd", "MMMEd", "MMMd"}) {
        QString title = DateFormatter::text(locale, zone, QString::fromLatin1(skeleton), day_->start());
        //: a day of the reference city, as "Monday, June 16, 2025 in New York"
        if (state_.reference) title = tr("%1 in %2").arg(title, state_.reference->displayName());
        dayTitles_ << title;
    }
    fitDayTitle();
    // Rounded to the nearest minute: 5400 seconds read as 90 minutes, and less than half a minute
    // counts as no shared time.
    const int minutes = int(std::lround(day_->sharedSeconds() / 60));
    QString overlap;
    // Comes before the day's own figure: once a search ahead has found nothing, that answer stays
    // until the day or the cities change.
    if (noOverlapAhead_)
        overlap = tr("No hour when everyone is working in the next year");
    else if (minutes == 0)
        overlap = tr("No hour when everyone is working on this day");
    else
        //: %1 is a length of time in words, as "1 hour, 30 minutes"
        overlap = tr("%1 when everyone is working").arg(DurationFormatter::hoursAndMinutes(locale, minutes));
    if (overlap_->text() != overlap) overlap_->setText(overlap);

    QString described = tr("No time selected");
    if (const auto s = selection()) {
        const QString span =
            DateFormatter::rangeText(locale, zone, QStringLiteral("MMMMEEEEdjmm"), s->start, s->end);
        //: the selected span of hours, as "Selected Wednesday, June 11, 10:00 – 11:00 AM in New York"
        described = state_.reference ? tr("Selected %1 in %2").arg(span, state_.reference->displayName())
                                     : tr("Selected %1").arg(span);
    }
    if (accessibleDescription() != described) setAccessibleDescription(described);
    copy_->setEnabled(bool(selection()));
    saveFile_->setEnabled(bool(selection()));
}

// Writes each suggestion in full into its button's accessible name and tooltip. fitBestTimes()
// cuts the visible text from that name, so it has to run after this loop. Buttons beyond the
// number of suggestions are hidden.
void PlannerView::refreshBestTimes() {
    const QList<PlannerDay::BestTime>& best = day_->bestTimes();
    const QString locale = dayLocale_;
    const TimeZone zone = referenceZone();
    for (qsizetype i = 0; i < bestTimeButtons_.size(); ++i) {
        QPushButton* b = bestTimeButtons_[i];
        if (i >= best.size()) {
            b->hide();
            continue;
        }
        QStringList outside;
        for (const PlannerDay::Absence& a : best[i].outside) {
            // An absence names its city by its index in the day's rows. Its time is written in
            // that city's zone, while the slot itself is in the reference zone.
            const City& city = day_->rows()[a.row].city;
            const QString name = city.displayName();
            const QString time =
                DateFormatter::text(locale, city.timeZone(), QStringLiteral("jmm"), a.localStart);
            switch (a.why) {
                case PlannerDay::Outside::beforeWork:
                    //: who is not at work in a suggested time, as "Tokyo 7:00 AM, before work"
                    outside << tr("%1 %2, before work").arg(name, time);
                    break;
                case PlannerDay::Outside::afterWork:
                    outside << tr("%1 %2, after work").arg(name, time);
                    break;
                case PlannerDay::Outside::dayOff:
                    outside << tr("%1 %2, day off").arg(name, time);
                    break;
                case PlannerDay::Outside::night:
                    outside << tr("%1 %2, at night").arg(name, time);
                    break;
            }
        }
        const PlannerDay::Span slot = best[i].slot;
        //: a suggested time and who is outside working hours then, as
        //: "7:30 – 8:30 PM: Tokyo 7:00 AM, before work · London 11:00 PM, at night"
        const QString text = tr("%1: %2").arg(
            DateFormatter::rangeText(locale, zone, QStringLiteral("jmm"), slot.from, slot.to),
            outside.join(QStringLiteral(" · ")));
        b->setAccessibleName(text);
        b->setToolTip(text);
        b->show();
    }
    fitBestTimes();
    const bool shown = !best.isEmpty() && !noOverlapAhead_;
    // True when the widget's visibility is not yet what it should be. Showing or hiding it changes
    // the header's height, so the rows are laid out again in that case.
    if (bestTimes_->isHidden() == shown) {
        bestTimes_->setVisible(shown);
        layoutRows();
    }
}

// Tests isHidden() rather than isVisible(), because refreshBestTimes() calls this while the
// surrounding widget may still be hidden. A planner 300 px wide leaves 260 for the text, and the
// room never falls below 40.
void PlannerView::fitBestTimes() {
    // Cut to the width; the whole text is the button's name and tooltip.
    for (QPushButton* b : bestTimeButtons_)
        if (!b->isHidden())
            b->setText(
                b->fontMetrics().elidedText(b->accessibleName(), Qt::ElideRight, std::max(40, width() - 40)));
}

// The selection with the board's cities in their order, or nothing when live. The clipboard and
// the calendar file are both made from it, so they describe the same span.
std::optional<SharedSlot> PlannerView::selectedSlot() const {
    const auto s = selection();
    if (!s) return std::nullopt;
    QList<City> cities;
    for (const CityClock& c : state_.clocks) cities.append(c.city);
    return SharedSlot(s->start, s->end, cities, SystemContext::current().localeName());
}

void PlannerView::copySelection() {
    const auto slot = selectedSlot();
    if (!slot) return;
    // The clipboard takes ownership of the data.
    QGuiApplication::clipboard()->setMimeData(slot->mimeData(tr("Meeting"), SystemContext::current().now()));
}

bool PlannerView::saveSelection(const QString& path) {
    const auto slot = selectedSlot();
    if (!slot) return false;
    return CalendarFile::save(path, slot->calendarFile(tr("Meeting"), SystemContext::current().now()));
}

// The dialog runs its own event loop, so boards can arrive while it is open. saveSelection() reads
// the selection afresh, and the file holds the span selected when the dialog closes. An empty path
// means it was cancelled.
void PlannerView::askWhereToSave() {
    if (!selection()) return;
    //: the suggested name of a saved calendar file
    const QString suggested = QDir::home().filePath(tr("Meeting") + QStringLiteral(".ics"));
    const QString path = QFileDialog::getSaveFileName(this, tr("Save as Calendar File"), suggested,
                                                      tr("Calendar files (*.ics)"));
    if (path.isEmpty()) return;
    if (!saveSelection(path)) {
        QMessageBox::warning(this, tr("Save as Calendar File"),
                             tr("The file could not be saved. Check that the folder can be written to."));
    }
}

// The name column on the leading side, 4 px in from both its edges: a row 700 px wide has a 150 px
// column, so the frame is 142 wide and starts at x = 4.
QRect PlannerView::rowFocusRect(int row) const {
    const QRect r = rowRect(row);
    const int w = PlannerRow::nameWidth(r.width()) - 8;
    return QRect(PlannerRow::mirrored() ? r.right() - 4 - w : r.left() + 4, r.top(), w, r.height());
}

// Moves the planner's own mark between rows; Qt's keyboard focus stays on the planner. The old and
// new frames are repainted with 3 px to spare, and an index out of range or already current does
// nothing.
void PlannerView::setFocusedRow(int row) {
    if (row == focusedRow_ || row < 0 || row >= rows_.size()) return;
    update(rowFocusRect(focusedRow_).adjusted(-3, -3, 3, 3));
    focusedRow_ = row;
    update(rowFocusRect(focusedRow_).adjusted(-3, -3, 3, 3));
    // A screen reader follows to the row and reads it.
    QAccessibleEvent moved(rows_[row], QAccessible::Focus);
    QAccessible::updateAccessibility(&moved);
}

// The instant that keys, day steps and the overlap search start from: the selection's start, or
// when live the start of the cell holding the current time, so that 2:37 PM begins at 2:00. If the
// shown day does not hold the current time, that time itself.
Instant PlannerView::base() const {
    if (state_.isConverting) return state_.shown;
    if (day_) {
        const int now = day_->cellAt(state_.now);
        if (now >= 0) return day_->cells()[now].start;
    }
    return state_.now;
}

// Counted in calendar days of the reference zone, not by adding 86,400 seconds, which would shift
// the hour across a clock change. If the calendar gives no such instant, nothing is requested.
void PlannerView::stepDay(int days) {
    if (const auto t = GregorianCalendar::shared(referenceZone()).addingDays(base(), days))
        Q_EMIT spanRequested(*t, state_.selectionLength);
}

void PlannerView::showNextOverlap() {
    if (const auto span = PlannerDay::nextOverlap(referenceZone(), base(), dayCities_)) {
        Q_EMIT spanRequested(span->from, span->to - span->from);
        return;
    }
    // Nothing was found: the flag changes the line on shared time and hides the suggestions.
    // setBoard() clears it when the day or the cities change.
    noOverlapAhead_ = true;
    refreshTexts();
    refreshBestTimes();
}

// Returns whether the key was used. On false keyPressEvent() hands it to the base class, and so on
// to the parent, which keeps unused shortcuts working there.
bool PlannerView::handleKey(const QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        if (!selection()) return false;
        copySelection();
        return true;
    }
    // The keypad flag is dropped so that keypad arrows work, and because macOS sets it for
    // ordinary arrow keys too. Any other modifier except Shift alone leaves the key unused.
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool shift = mods == Qt::ShiftModifier;
    if (mods != Qt::NoModifier && !shift) return false;
    const double length = state_.selectionLength;
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right: {
            // The way the arrow points on screen: right to left, Left is later.
            const int step = (event->key() == Qt::Key_Left) != PlannerRow::mirrored() ? -1 : 1;
            // Shift keeps the start and changes the length by an hour, never below one hour.
            // Without it the first arrow in live mode selects from the current cell, and later
            // ones move the span: live at 2:37 PM, Right selects 2:00 and Right again 3:00.
            if (shift)
                Q_EMIT spanRequested(base(), std::clamp(length + step * kHour, kHour, kLongestSelection));
            else
                Q_EMIT spanRequested(state_.isConverting ? base() + step * kHour : base(), length);
            return true;
        }
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (shift) return false;
            stepDay(event->key() == Qt::Key_PageUp ? -1 : 1);
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // At the first or last row the clamp keeps the focus where it is, yet the key still
            // counts as used and does not reach the parent.
            if (shift || rows_.isEmpty()) return false;
            setFocusedRow(
                std::clamp(focusedRow_ + (event->key() == Qt::Key_Up ? -1 : 1), 0, int(rows_.size()) - 1));
            scrollToRow(focusedRow_);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (shift || !selection()) return false;
            Q_EMIT calendarRequested();
            return true;
        default:
            return false;
    }
}

void PlannerView::keyPressEvent(QKeyEvent* event) {
    if (handleKey(event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void PlannerView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The focus frames around the strip or selection and around the focused name are painted here,
    // and bandArea() covers them both.
    update(bandArea());
}

void PlannerView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update(bandArea());
}

// The area is tested first, so that a row scrolled under the header or legend is not hit there.
// Rows are widened by the gap and tried from the top, so a click between two rows goes to the
// upper one.
PlannerRow* PlannerView::rowAt(const QPoint& pos) const {
    if (!rowsArea().contains(pos)) return nullptr;
    for (qsizetype i = 0; i < rows_.size(); ++i)
        if (rowRect(int(i)).adjusted(0, -kRowGap, 0, kRowGap).contains(pos)) return rows_[i];
    return nullptr;
}

// Turns a position into a cell by its share of the day's real length, which also suits days of 23
// or 25 hours: 150 px along a 600 px strip of a 24-hour day is 6 hours in. Positions past the
// edges give the first or last cell; the limit just under 1 keeps the instant before the day's
// end. It returns -1 without a day or a strip.
int PlannerView::cellAtX(qreal x) const {
    if (!day_) return -1;
    const QRectF strip = stripRect();
    if (strip.width() <= 0) return -1;
    const double along = PlannerRow::mirrored() ? strip.right() - x : x - strip.left();
    const double fraction = std::clamp(along / strip.width(), 0.0, 0.999999);
    return std::max(0, day_->cellAt(day_->start() + fraction * (day_->end() - day_->start())));
}

// Asks for the whole cells from one index to the other, in either order: with hourly cells, a drag
// from 14 back to 11 spans 11:00 to 15:00, four hours.
void PlannerView::requestCells(int from, int to) {
    if (!day_ || from < 0 || to < 0) return;
    const int lo = std::min(from, to), hi = std::max(from, to);
    const Instant start = day_->cells()[lo].start;
    const double length = day_->cells()[hi].end - start;
    // Moving the pointer within one cell would otherwise request the same span again with every
    // mouse event.
    if (state_.isConverting && state_.shown == start && state_.selectionLength == length) return;
    Q_EMIT spanRequested(start, length);
}

void PlannerView::mousePressEvent(QMouseEvent* event) {
    PlannerRow* row = rowAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !row) return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    const QRectF strip = stripRect();
    // Before the strip on the leading side is the name column, where a click is for the clock and
    // starts no drag. Beyond the trailing edge, cellAtX() gives the last cell.
    if (PlannerRow::mirrored() ? event->position().x() > strip.right()
                               : event->position().x() < strip.left()) {
        Q_EMIT clockClicked(row->cityID());
        return;
    }
    // The anchor stays for the whole drag, so the selection can grow to either side of the pressed
    // cell.
    dragAnchor_ = cellAtX(event->position().x());
    requestCells(*dragAnchor_, *dragAnchor_);
}

void PlannerView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragAnchor_ || !(event->buttons() & Qt::LeftButton)) return;
    // Only x counts: Qt keeps sending the moves here while the button is down, so a drag may leave
    // the rows and still select.
    requestCells(*dragAnchor_, cellAtX(event->position().x()));
}

void PlannerView::mouseReleaseEvent(QMouseEvent* event) {
    dragAnchor_.reset();
    QWidget::mouseReleaseEvent(event);
}

void PlannerView::contextMenuEvent(QContextMenuEvent* event) {
    // From the keyboard, the focused row's, beside its name.
    if (event->reason() == QContextMenuEvent::Keyboard && focusedRow_ < rows_.size()) {
        event->accept();
        const QRect r = rowFocusRect(focusedRow_);
        Q_EMIT clockContextMenuRequested(rows_[focusedRow_]->cityID(), mapToGlobal(r.bottomLeft()));
        return;
    }
    if (PlannerRow* row = rowAt(event->pos())) {
        event->accept();
        Q_EMIT clockContextMenuRequested(row->cityID(), event->globalPos());
    }
}

// Paints from the bottom up: the shared bands, the selection, the focus frames. The rows are child
// widgets, painted afterwards, so their cells and names lie over all of this.
void PlannerView::paintEvent(QPaintEvent*) {
    if (!day_ || rows_.isEmpty()) return;
    QPainter p(this);
    const QRectF strip = stripRect();
    // Down the rows in view, when they scroll.
    const QRect area = rowsArea();
    // Both ends stand 4 px clear of the rows: bottom() is the last pixel inside a QRect, hence the
    // 5 below. With scrolled rows the area's edges take over, so the bands do not run into the
    // header or legend.
    const qreal top = std::max(rowRect(0).top(), area.top()) - 4;
    const qreal bottom = std::min(rowRect(int(rows_.size()) - 1).bottom(), area.bottom()) + 5;
    // Everyone working: one band down the column, showing between and around the cells, with
    // a solid bar above and below the rows.
    const QColor bar = everyoneWorkingColor(palette());
    QColor band = bar;
    band.setAlphaF(0.45);
    p.setPen(Qt::NoPen);
    for (const PlannerDay::Span& shared : day_->shared()) {
        const QRectF span = PlannerRow::between(PlannerRow::xOf(strip, *day_, shared.from),
                                                PlannerRow::xOf(strip, *day_, shared.to), top, bottom - top)
                                .adjusted(-0.5, 0, 0.5, 0);
        p.setBrush(band);
        p.drawRect(span);
        p.setBrush(bar);
        p.drawRect(QRectF(span.left(), top - 4, span.width(), 4));
        p.drawRect(QRectF(span.left(), bottom, span.width(), 4));
    }
    if (const auto s = selection()) {
        const qreal x0 = PlannerRow::xOf(strip, *day_, s->start), x1 = PlannerRow::xOf(strip, *day_, s->end);
        QColor fill = TextStyles::orange();
        fill.setAlphaF(0.28);
        p.setBrush(fill);
        const QRectF span = PlannerRow::between(x0, x1, top, bottom - top);
        p.drawRect(span);
        // A selection that goes on past the day's end, or began before its start, says so at
        // that edge, pointing the way the day runs.
        const auto [before, after] = selectionBeyondTheDay();
        p.setBrush(TextStyles::orange());
        const qreal mid = (top + bottom) / 2;
        // 1 when later times lie to the right, -1 when mirrored. With it one formula serves both
        // directions: for an end at x = 500 the arrow has its base at 491 and its tip at 499;
        // mirrored, an end at 100 gives 109 and 101.
        const qreal onward = x1 >= x0 ? 1 : -1;
        if (after)
            p.drawPolygon(QPolygonF{QPointF(x1 - 9 * onward, mid - 7), QPointF(x1 - onward, mid),
                                    QPointF(x1 - 9 * onward, mid + 7)});
        if (before)
            p.drawPolygon(QPolygonF{QPointF(x0 + 9 * onward, mid - 7), QPointF(x0 + onward, mid),
                                    QPointF(x0 + 9 * onward, mid + 7)});
        if (hasFocus()) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(palette().color(QPalette::Highlight), 2));
            p.drawRoundedRect(span.adjusted(-2, -2, 2, 2), 3, 3);
        }
    } else if (hasFocus()) {
        // With nothing selected the frame goes round the whole strip, which is why setBoard()
        // repaints the full band area when a selection appears or disappears under focus.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRoundedRect(QRectF(strip.left() - 2, top - 2, strip.width() + 4, bottom - top + 4), 3, 3);
    }
    if (hasFocus() && focusedRow_ < rows_.size()) {
        // Under the row's name, which the row draws over it.
        QColor under = palette().color(QPalette::Highlight);
        under.setAlphaF(0.18);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(under);
        p.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        // Drawn in by half the 1.5 px pen, so the stroke stays within rowFocusRect() and the area
        // setFocusedRow() repaints.
        p.drawRoundedRect(QRectF(rowFocusRect(focusedRow_)).adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
    }
}

}  // namespace horlune
