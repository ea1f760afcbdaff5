/*
 * Draws one checked time as a clickable row: time and city on the first line, then the date, the
 * other cities and when it was checked. setContent() turns an entry into finished texts and stores
 * them; painting and measuring read only those texts. otherCitiesLines() wraps the other cities
 * for both, so the height the layout reserves matches what is painted. Wrapped lines and
 * first-line metrics are cached, and must be dropped when the text or the fonts they came from
 * change.
 */
#include "HistoryRow.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include "platform/DateFormatter.h"
#include "platform/ListFormatter.h"
#include "platform/NumberFormatter.h"
#include "platform/SystemContext.h"
#include "platform/TimeZoneDatabase.h"
#include "time/ClockTexts.h"
#include "ui/TextStyles.h"

namespace horlune {

namespace {
constexpr int kSideMargin = 12;
constexpr int kVerticalMargin = 4;
constexpr int kLineSpacing = 3;
constexpr int kItemSpacing = 3;
constexpr int kMinimumGap = 6;
// The cap bounds the row's height however many cities there are; text beyond it is elided.
constexpr int kMaximumOtherLines = 4;

QFont timeFont() {
    return TextStyles::withMonospacedDigits(TextStyles::system(22, QFont::Light));
}
QFont dayPeriodFont() {
    return TextStyles::callout();
}
QFont cityFont() {
    QFont f = TextStyles::callout();
    f.setWeight(QFont::Medium);
    return f;
}
}  // namespace

HistoryRow::HistoryRow(QWidget* parent) : QAbstractButton(parent) {
    // A click shows the entry; keyboard focus stays with the clocks, where typing goes.
    setFocusPolicy(Qt::TabFocus);
    // A right click is emitted as customContextMenuRequested, so the menu is up to whoever
    // listens.
    setContextMenuPolicy(Qt::CustomContextMenu);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The height depends on how the other cities wrap, so the layout must ask heightForWidth().
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QString HistoryRow::otherCitiesText(const CheckedTime& entry, const QList<City>& otherCities,
                                    const QString& locale) {
    const TimeZone entryZone = entry.city.timeZone();
    QStringList parts;
    for (const City& city : otherCities) {
        const TimeZone zone = city.timeZone();
        const ClockTime time = ClockTexts::clockTimeText(entry.date, zone, locale);
        QString part = city.displayName() + QLatin1Char(' ') + time.time;
        if (time.dayPeriod) part += QLatin1Char(' ') + *time.dayPeriod;
        // Days are counted against the date in the entry's own city, and a city on the same date
        // gets no mark.
        const int days = ClockTexts::calendarDayDifference(entry.date, zone, entryZone);
        if (days != 0)
            part += QStringLiteral(" (") + NumberFormatter::signedInteger(locale, days) + QLatin1Char(')');
        parts.append(part);
    }
    // otherCitiesLines() splits the text at this same separator, so the two strings must stay
    // equal.
    return parts.join(QStringLiteral(" \u00B7 "));
}

// Changes the mark alone, without working out the texts again.
void HistoryRow::setDisplayed(bool displayed) {
    if (displayed == isDisplayed_) return;
    isDisplayed_ = displayed;
    update();
}

void HistoryRow::setContent(const CheckedTime& entry, const QString& cityName, const QList<City>& otherCities,
                            bool isDisplayed, Instant now) {
    const QString locale = SystemContext::current().localeName();
    const TimeZone zone = entry.city.timeZone();
    const ClockTime time = ClockTexts::clockTimeText(entry.date, zone, locale);
    const QString date = ClockTexts::clockDateText(entry.date, zone, locale);
    const QString others = otherCitiesText(entry, otherCities, locale);
    // This text depends on the present moment, so it can change while the entry stays the same.
    const QString checkedAt =
        DateFormatter::relativeText(entry.checkedAt, now, locale, TimeZoneDatabase::shared().currentZone());
    // Redrawn every minute: most rows read the same as before and need no repaint.
    const bool same = entry == entry_ && isDisplayed == isDisplayed_ && time.time == time_ &&
                      time.dayPeriod == dayPeriod_ && cityName == city_ && date == date_ &&
                      others == otherCities_ && checkedAt == checkedAt_;
    if (same) return;
    entry_ = entry;
    isDisplayed_ = isDisplayed;
    time_ = time.time;
    dayPeriod_ = time.dayPeriod;
    city_ = cityName;
    date_ = date;
    // Wrapped lines depend on this text but not on the time or the mark, so other changes keep the
    // cache.
    if (others != otherCities_) linesAtWidth_.clear();
    otherCities_ = others;
    checkedAt_ = checkedAt;
    updateAccessibleName();
    // A changed text can wrap to another number of lines, so the layout must ask for the height
    // again.
    updateGeometry();
    update();
}

void HistoryRow::updateAccessibleName() {
    QStringList texts{dayPeriod_ ? time_ + QLatin1Char(' ') + *dayPeriod_ : time_, city_, date_};
    if (!otherCities_.isEmpty()) texts.append(otherCities_);
    texts.append(checkedAt_);
    const QString name = ListFormatter::items(SystemContext::current().localeName(), texts);
    // Setting a name notifies assistive tools, so an unchanged one is not set again.
    if (accessibleName() != name) setAccessibleName(name);
}

QColor HistoryRow::emphasisColor() const {
    return isDisplayed_ ? TextStyles::orange() : palette().color(QPalette::WindowText);
}

QStringList HistoryRow::otherCitiesLines(int width) const {
    if (otherCities_.isEmpty()) return {};
    // A very narrow row gives a negative width: 10 pixels less two margins of 12 is -14, which
    // becomes 1.
    width = std::max(width, 1);
    if (auto it = linesAtWidth_.constFind(width); it != linesAtWidth_.cend()) return *it;
    const QFont font = TextStyles::caption();
    const QFontMetrics metrics(font);
    // Lines break between cities rather than inside one, where the width allows.
    const QString separator = QStringLiteral(" \u00B7 ");
    QStringList parts = otherCities_.split(separator);
    // No-break spaces hold a city's name and time together. They replace spaces one for one, and
    // plain() turns them back in the finished lines.
    for (QString& part : parts) part.replace(QLatin1Char(' '), QChar(0x00A0));
    const QString shown = parts.join(separator);
    auto plain = [](QString text) { return text.replace(QChar(0x00A0), QLatin1Char(' ')); };
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // With three lines done, the fourth starts where the third ended and takes everything
        // left.
        if (lines.size() == kMaximumOtherLines - 1) {
            // The last line allowed takes the rest of the text, elided.
            lines.append(plain(metrics.elidedText(shown.mid(line.textStart()), Qt::ElideRight, width)));
            break;
        }
        lines.append(plain(shown.mid(line.textStart(), line.textLength()).trimmed()));
    }
    layout.endLayout();
    if (linesAtWidth_.size() >= 8) linesAtWidth_.clear();  // a pane being dragged wider
    linesAtWidth_.insert(width, lines);
    return lines;
}

// The fonts share a baseline, so the height is the largest ascent plus the largest descent, which
// may come from different fonts. Ascents of 22 and 13 with descents of 5 and 6 give 28.
const HistoryRow::FirstLine& HistoryRow::firstLine() const {
    if (!firstLine_) {
        const QFontMetrics time(timeFont()), city(cityFont()), dayPeriod(dayPeriodFont());
        const int ascent = std::max({time.ascent(), city.ascent(), dayPeriod.ascent()});
        const int descent = std::max({time.descent(), city.descent(), dayPeriod.descent()});
        firstLine_ = FirstLine{ascent, ascent + descent};
    }
    return *firstLine_;
}

int HistoryRow::firstLineAscent() const {
    return firstLine().ascent;
}

int HistoryRow::firstLineHeight() const {
    return firstLine().height;
}

// Adds up the same parts in the same order as paintEvent(); a change to one needs the same change
// in the other, or text is cut off or leaves a gap.
int HistoryRow::heightWithOtherLines(qsizetype otherLines) const {
    const QFontMetrics caption(TextStyles::caption());
    int height = kVerticalMargin + firstLineHeight() + kLineSpacing + caption.height();
    if (otherLines > 0)
        height += kLineSpacing + int(otherLines - 1) * caption.lineSpacing() + caption.height();
    height += kLineSpacing + QFontMetrics(TextStyles::caption2()).height() + kVerticalMargin;
    return height;
}

// Takes off both margins, which gives the width paintEvent() wraps at, so both use the same cached
// lines.
int HistoryRow::heightForWidth(int width) const {
    return heightWithOtherLines(otherCitiesLines(width - 2 * kSideMargin).size());
}

QSize HistoryRow::sizeHint() const {
    // The list lays its rows out by heightForWidth at its real width: this height is only a
    // preference, and laying the other cities out at a width of its own would cost every row
    // a text layout at start.
    return {240, heightWithOtherLines(otherCities_.isEmpty() ? 0 : 1)};
}

QSize HistoryRow::minimumSizeHint() const {
    // Narrow rows elide; they never widen the pane. At their narrowest the other cities take
    // every line they may.
    return {2 * kSideMargin + 40, heightWithOtherLines(otherCities_.isEmpty() ? 0 : kMaximumOtherLines)};
}

void HistoryRow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isDown()) {
        QColor pressed = palette().color(QPalette::Highlight);
        pressed.setAlphaF(0.15f);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(4, 1, -4, -1), 6, 6);
        p.fillPath(shape, pressed);
    }

    const int left = kSideMargin;
    const int right = width() - kSideMargin;
    const QColor emphasis = emphasisColor();
    const QColor secondary = TextStyles::secondary(palette());
    // Laid out left to right, then mirrored whole right to left: the time leads from the right.
    const bool mirrored = isRightToLeft();
    // Takes x from the leading edge and returns the text's width, so the next item can follow. Set
    // the font first, as it is measured with the painter's. Mirrored in a row 300 wide, a text 50
    // wide at x 12 starts at 238 and ends 12 from the right.
    const auto draw = [&](int x, int baseline, const QString& text) {
        const int w = p.fontMetrics().horizontalAdvance(text);
        p.drawText(QPoint(mirrored ? width() - x - w : x, baseline), text);
        return w;
    };

    // The first line sits on one baseline.
    int y = kVerticalMargin;
    const int baseline = y + firstLineAscent();
    p.setPen(emphasis);
    p.setFont(timeFont());
    int x = left + draw(left, baseline, time_);
    if (dayPeriod_) {
        x += kItemSpacing;
        p.setFont(dayPeriodFont());
        x += draw(x, baseline, *dayPeriod_);
    }
    const QFontMetrics cityMetrics(cityFont());
    // The city gets what the time leaves. In a row 300 wide with x at 72, that is 288 - 84 = 204
    // pixels; with no room left, no city is drawn.
    const int cityRoom = right - (x + kItemSpacing + kMinimumGap + kItemSpacing);
    const QString city = cityRoom > 0 ? cityMetrics.elidedText(city_, Qt::ElideRight, cityRoom) : QString();
    p.setFont(cityFont());
    draw(right - cityMetrics.horizontalAdvance(city), baseline, city);
    y += firstLineHeight() + kLineSpacing;

    const QFontMetrics caption(TextStyles::caption());
    p.setFont(TextStyles::caption());
    p.setPen(secondary);
    draw(left, y + caption.ascent(), date_);
    y += caption.height();

    const auto others = otherCitiesLines(right - left);
    if (!others.isEmpty()) {
        y += kLineSpacing;
        for (const QString& line : others) {
            draw(left, y + caption.ascent(), line);
            y += caption.lineSpacing();
        }
        // The loop added a full line spacing for each line, but the last counts only its height.
        // Three lines thus take two spacings and one height, as in heightWithOtherLines().
        y += caption.height() - caption.lineSpacing();
    }

    y += kLineSpacing;
    p.setFont(TextStyles::caption2());
    p.setPen(TextStyles::tertiary(palette()));
    draw(left, y + QFontMetrics(TextStyles::caption2()).ascent(), checkedAt_);
}

void HistoryRow::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // Colors are looked up while painting, so a new palette needs only a repaint; new fonts make
    // both caches and the height stale.
    if (event->type() == QEvent::PaletteChange) update();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange) {
        linesAtWidth_.clear();
        firstLine_.reset();
        updateGeometry();
    }
}

}  // namespace horlune
