/*
 * Draws the strip that shows a live-time label or, while converting, an editor for the time, a
 * city chooser, hour buttons and a notice about skipped or repeated times. The bar holds no
 * conversion of its own: user input goes to the ConversionState, whose changed signal brings
 * refresh() back to copy the state into the widgets. The refreshing_ flag is set during that copy,
 * so that widget signals it causes are not taken for edits. The editor row is created on the first
 * conversion, so code that reaches its widgets must allow for their absence before then.
 */
#include "TimeConverterBar.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "ConversionState.h"
#include "model/ClockStore.h"
#include "platform/SystemContext.h"
#include "time/ClockTexts.h"
#include "ui/LocaleDateTimeEdit.h"
#include "ui/Symbols.h"
#include "ui/TextStyles.h"
#include "ui/WheelNeedsFocus.h"

namespace horlune {
namespace {

// The editor runs in UTC because wall-clock values are carried in the zone of offset 0:
// it then shows exactly the reading the user entered, even one the city skips.
QDateTime editorValue(Instant wallClock) {
    // Rounds to the nearest millisecond, because a double can land just under a whole one and
    // truncation would then lose it.
    return QDateTime::fromMSecsSinceEpoch(std::llround(toUnixSeconds(wallClock) * 1000.0), Qt::UTC);
}

// The inverse of editorValue(); both must use the same scale and zone, or a reading would drift as
// it passes through the editor.
Instant wallClockOf(const QDateTime& value) {
    return fromUnixSeconds(double(value.toMSecsSinceEpoch()) / 1000.0);
}

// Mixes channel by channel: t = 0 gives a, t = 1 gives b, and 0.35 between 0.9 and 1.0 gives
// 0.935. Keep t within 0 to 1. The alpha of the inputs is dropped, so the result is opaque.
QColor blended(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

}  // namespace

TimeConverterBar::TimeConverterBar(ConversionState& state, ClockStore& store, QWidget* parent)
    : QWidget(parent),
      state_(state),
      store_(store),
      liveSymbol_(new QLabel(this)),
      liveText_(new QLabel(tr("Showing the current time"), this)),
      convertingSymbol_(new QLabel(this)),
      notice_(new QWidget(this)),
      noticeText_(new QLabel(notice_)),
      occurrence_(new QWidget(notice_)),
      first_(new QPushButton(occurrence_)),
      second_(new QPushButton(occurrence_)) {
    setMinimumHeight(48);

    noticeText_->setWordWrap(true);
    noticeText_->setTextFormat(Qt::PlainText);
    noticeText_->setFont(TextStyles::callout());
    occurrence_->setAccessibleName(tr("Occurrence"));
    // A button group is exclusive by default, so checking one occurrence unchecks the other;
    // refreshNotice() relies on this and checks just one.
    auto* occurrenceGroup = new QButtonGroup(occurrence_);
    for (QPushButton* b : {first_, second_}) {
        b->setCheckable(true);
        occurrenceGroup->addButton(b);
    }

    mainLine_ = new QHBoxLayout;
    mainLine_->setSpacing(10);
    for (QWidget* w : std::initializer_list<QWidget*>{liveSymbol_, convertingSymbol_, liveText_})
        mainLine_->addWidget(w, 0, Qt::AlignVCenter);
    // This stretch has to stay the last item, since makeConverter() inserts its row at count() -
    // 1.
    mainLine_->addStretch();

    // Reserves room for the warning symbol, which paintEvent() draws at this item's place. The
    // notice's layout owns the item once it is added.
    warningSlot_ =
        new QSpacerItem(symbolSize().width(), symbolSize().height(), QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* occurrenceLine = new QHBoxLayout(occurrence_);
    occurrenceLine->setContentsMargins(0, 0, 0, 0);
    occurrenceLine->setSpacing(0);
    occurrenceLine->addWidget(first_);
    occurrenceLine->addWidget(second_);
    auto* noticeLine = new QHBoxLayout(notice_);
    noticeLine->setContentsMargins(0, 0, 0, 0);
    noticeLine->setSpacing(8);
    noticeLine->addItem(warningSlot_);
    // Layouts put no spacing after an empty item such as the slot.
    noticeLine->addSpacing(noticeLine->spacing());
    // The text grows up to its one-line width (see refreshNotice), so it wraps only when the
    // bar is too narrow for it and the control otherwise follows it directly.
    noticeLine->addWidget(noticeText_, 1, Qt::AlignVCenter);
    noticeLine->addWidget(occurrence_, 0, Qt::AlignVCenter);
    noticeLine->addStretch(0);

    auto* lines = new QVBoxLayout(this);
    lines->setContentsMargins(16, 10, 16, 10);
    lines->setSpacing(6);
    lines->addLayout(mainLine_);
    lines->addWidget(notice_);

    connect(&state_, &ConversionState::changed, this, &TimeConverterBar::refresh);
    connect(&store_, &ClockStore::citiesChanged, this, &TimeConverterBar::refresh);
    // clicked fires for the user's click and not for setChecked(), so showing the state's choice
    // does not send it back.
    connect(first_, &QPushButton::clicked, this, [this] { occurrenceChosen(RepeatedTimeChoice::first); });
    connect(second_, &QPushButton::clicked, this, [this] { occurrenceChosen(RepeatedTimeChoice::second); });

    // Colours come first, while there is no converter yet; if the state is already converting,
    // refresh() then builds the row and its symbols.
    refreshColors();
    refresh();
}

// Runs once, from refresh() while refreshing_ is set, so filling the new editor with its first
// value is not treated as an edit.
void TimeConverterBar::makeConverter() {
    converter_ = new QWidget(this);
    dateTime_ = new LocaleDateTimeEdit(converter_);
    in_ = new QLabel(tr("in"), converter_);
    city_ = new QComboBox(converter_);
    earlier_ = new QToolButton(converter_);
    later_ = new QToolButton(converter_);

    dateTime_->setAccessibleName(tr("Time"));
    // Has to match the UTC values of editorValue(). In another spec the editor would show, and
    // hand back, a shifted reading.
    dateTime_->setTimeSpec(Qt::UTC);
    city_->setAccessibleName(tr("City"));
    city_->setToolTip(tr("The city whose local time you entered"));
    city_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    WheelNeedsFocus::apply(dateTime_);
    WheelNeedsFocus::apply(city_);
    earlier_->setText(tr("Hour Earlier"));
    earlier_->setAccessibleName(earlier_->text());
    earlier_->setToolTip(tr("One hour earlier"));
    later_->setText(tr("Hour Later"));
    later_->setAccessibleName(later_->text());
    later_->setToolTip(tr("One hour later"));
    TextStyles::setTextColor(in_, TextStyles::secondary(palette()));

    auto* hours = new QHBoxLayout;
    hours->setSpacing(0);
    hours->addWidget(earlier_);
    hours->addWidget(later_);
    auto* converterLine = new QHBoxLayout(converter_);
    converterLine->setContentsMargins(0, 0, 0, 0);
    converterLine->setSpacing(10);
    for (QWidget* w : std::initializer_list<QWidget*>{dateTime_, in_, city_})
        converterLine->addWidget(w, 0, Qt::AlignVCenter);
    converterLine->addLayout(hours);
    // After the live text, before the stretch.
    mainLine_->insertWidget(mainLine_->count() - 1, converter_, 0, Qt::AlignVCenter);

    connect(dateTime_, &QDateTimeEdit::dateTimeChanged, this, &TimeConverterBar::dateTimeEdited);
    // activated is emitted for a choice by the user, unlike currentIndexChanged, so
    // refreshCities() can set the index without changing the reference.
    connect(city_, &QComboBox::activated, this, &TimeConverterBar::cityChosen);
    connect(earlier_, &QToolButton::clicked, this, [this] { state_.shiftHours(-1); });
    connect(later_, &QToolButton::clicked, this, [this] { state_.shiftHours(1); });

    // Made last, the editors would come last in the tab order; they come where the bar
    // stands, before its notice.
    QWidget* before = notice_->previousInFocusChain();
    // Walks back to the nearest widget that takes focus and lies outside the new row. The chain is
    // circular, so arriving at notice_ again means there is none, and the order is left alone.
    while (before != notice_ && (before->focusPolicy() == Qt::NoFocus || converter_->isAncestorOf(before)))
        before = before->previousInFocusChain();
    if (before != notice_) {
        QWidget::setTabOrder(before, dateTime_);
        QWidget::setTabOrder(dateTime_, city_);
        QWidget::setTabOrder(city_, earlier_);
        QWidget::setTabOrder(earlier_, later_);
    }
}

void TimeConverterBar::refresh() {
    // Restores the earlier value on leaving, so a nested refresh does not lift the guard of the
    // outer one.
    const QScopedValueRollback guard(refreshing_, true);
    const bool converting = state_.isConverting();
    liveSymbol_->setVisible(!converting);
    liveText_->setVisible(!converting);
    convertingSymbol_->setVisible(converting);
    // Made when first converting: a date and time editor and a city chooser (Qt's spin box,
    // combo box and their styles) are milliseconds of a start and memory no live clock uses.
    if (converting && !converter_) makeConverter();
    if (converter_) converter_->setVisible(converting);
    if (converting) {
        // Must precede refreshNotice(), which words its text with the localeName_ that
        // refreshEditor() updates.
        refreshEditor();
        makeConvertingSymbols();
    }
    // Done in live mode too once the row exists, so the hidden chooser keeps up with cities added,
    // removed or renamed.
    if (converter_) refreshCities();
    refreshNotice();
}

void TimeConverterBar::refreshEditor() {
    const QString localeName = SystemContext::current().localeName();
    // The format is applied again just when the locale differs, which includes the first call if
    // the locale has a name.
    if (localeName != localeName_) {
        localeName_ = localeName;
        dateTime_->setLocaleFormat(localeName);
    }
    // Setting an equal value would still disturb a field the user is typing into.
    const QDateTime value = editorValue(state_.enteredWallClock());
    if (dateTime_->dateTime() != value) dateTime_->setDateTime(value);
}

void TimeConverterBar::refreshCities() {
    const QList<City>& cities = store_.cities();
    // Compares count, ids and names in order, so a rename or a move rebuilds the list while an
    // ordinary time change leaves it untouched.
    bool same = city_->count() == cities.size();
    for (int i = 0; same && i < cities.size(); ++i)
        same =
            city_->itemData(i).toString() == cities[i].id() && city_->itemText(i) == cities[i].displayName();
    if (!same) {
        city_->clear();
        for (const City& c : cities) city_->addItem(c.displayName(), c.id());
    }
    const auto reference = state_.referenceCity();
    // Without a reference city the index is -1, which leaves the chooser with nothing selected.
    const int index = reference ? city_->findData(reference->id()) : -1;
    if (city_->currentIndex() != index) city_->setCurrentIndex(index);
}

void TimeConverterBar::refreshNotice() {
    const auto city = state_.referenceCity();
    const WallClockResolution resolution = state_.resolution();
    std::optional<QString> text;
    if (state_.isConverting() && city)
        text = resolution.notice(state_.enteredWallClock(), *city, localeName_);
    // Hiding the whole row lets the bar shrink to its main line when there is nothing to tell.
    notice_->setVisible(text.has_value());
    if (!text) return;
    noticeText_->setText(*text);
    // Caps the label at its one-line width plus two pixels of slack. Without a cap the stretching
    // label would push the occurrence buttons away from the text.
    noticeText_->setMaximumWidth(noticeText_->fontMetrics().horizontalAdvance(*text) + 2);

    const bool repeated = resolution.kind == WallClockResolution::Kind::repeated;
    occurrence_->setVisible(repeated);
    if (!repeated) return;
    const TimeZone zone = city->timeZone();
    // The two instants have the same reading, so the zone's abbreviation tells them apart, as in
    // CEST and CET; a zone without one falls back to its identifier, the same on both buttons.
    const auto abbreviation = [&](Instant t) {
        return zone.abbreviation(t, localeName_).value_or(zone.identifier());
    };
    first_->setText(tr("First (%1)").arg(abbreviation(resolution.first)));
    second_->setText(tr("Second (%1)").arg(abbreviation(resolution.second)));
    (state_.repeatedChoice() == RepeatedTimeChoice::second ? second_ : first_)->setChecked(true);
}

QSize TimeConverterBar::symbolSize() const {
    const int size = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    return {size, size};
}

void TimeConverterBar::refreshColors() {
    const QColor secondary = TextStyles::secondary(palette());
    liveSymbol_->setPixmap(
        Symbols::icon(QStringLiteral("clock"), secondary).pixmap(symbolSize(), devicePixelRatioF()));
    // in_ is null until the converter is made, and makeConverter() gives it this colour itself.
    for (QWidget* w : std::initializer_list<QWidget*>{liveText_, in_, noticeText_})
        if (w) TextStyles::setTextColor(w, secondary);
    // The icons carry the old colours, so they are marked for making again: at once while
    // converting, otherwise when the next conversion starts.
    convertingSymbolsMade_ = false;
    if (state_.isConverting()) makeConvertingSymbols();
    // The background, hairline and warning symbol are painted, not held by child widgets, so they
    // need a repaint of the bar.
    update();
}

void TimeConverterBar::makeConvertingSymbols() {
    // The arrows belong to buttons of the converter row, so nothing can be made before it exists.
    // The flag keeps later refreshes from rendering the same icons again.
    if (convertingSymbolsMade_ || !converter_) return;
    convertingSymbolsMade_ = true;
    convertingSymbol_->setPixmap(
        Symbols::icon(QStringLiteral("clock.arrow.2.circlepath"), TextStyles::orange())
            .pixmap(symbolSize(), devicePixelRatioF()));
    warning_ = Symbols::icon(QStringLiteral("exclamationmark.triangle.fill"), TextStyles::yellow());
    const QColor buttonText = palette().color(QPalette::ButtonText);
    // Earlier points back along the line: to the right where the layout runs right to left.
    const bool rtl = isRightToLeft();
    earlier_->setIcon(
        Symbols::icon(rtl ? QStringLiteral("chevron.right") : QStringLiteral("chevron.left"), buttonText));
    later_->setIcon(
        Symbols::icon(rtl ? QStringLiteral("chevron.left") : QStringLiteral("chevron.right"), buttonText));
}

void TimeConverterBar::dateTimeEdited(const QDateTime& value) {
    // Drops the echo of refreshEditor() setting the value. A real edit goes to the state and
    // returns through refresh(), which finds the editor already equal and leaves the cursor alone.
    if (refreshing_ || !value.isValid()) return;
    state_.setEnteredWallClock(wallClockOf(value));
}

void TimeConverterBar::cityChosen(int index) {
    if (refreshing_ || index < 0) return;
    // Goes by the stored id and not by position, so the choice is right even if the store's order
    // differs from the list; an id no longer there does nothing.
    const QString id = city_->itemData(index).toString();
    for (const City& c : store_.cities()) {
        if (c.id() == id) {
            state_.chooseReferenceKeepingTime(c);
            return;
        }
    }
}

void TimeConverterBar::occurrenceChosen(RepeatedTimeChoice choice) {
    if (refreshing_) return;
    state_.setRepeatedChoice(choice);
}

void TimeConverterBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& palette = this->palette();
    // A shade apart from the window so the strip reads as a bar under the clocks.
    p.fillRect(rect(), blended(palette.color(QPalette::Window), palette.color(QPalette::Base), 0.35));
    QColor hairline = palette.color(QPalette::WindowText);
    // At 12 percent of the text colour, the one-pixel line along the top edge follows light and
    // dark palettes alike.
    hairline.setAlphaF(0.12f);
    p.fillRect(QRect(0, 0, width(), 1), hairline);

    if (notice_->isVisible()) {
        QRect symbol(QPoint(), symbolSize());
        // The slot's geometry is relative to notice_, so adding that widget's position gives bar
        // coordinates: a slot at (0, 4) in a notice at (16, 50) lies at (16, 54). Centring keeps
        // the symbol in the middle if the slot is given a larger area.
        symbol.moveCenter(warningSlot_->geometry().translated(notice_->pos()).center());
        warning_.paint(&p, symbol);
    }
}

void TimeConverterBar::changeEvent(QEvent* event) {
    // A style change counts as well, because the symbols take their size from the style's small
    // icon metric.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) refreshColors();
    QWidget::changeEvent(event);
}

}  // namespace horlune
