/*
 * Lets the user edit the start, end and working days of one city and hands the result to the store
 * on acceptance. setHours() fills the fields from a WorkingHours value, hours() reads them back,
 * and a change in either time field or a day button runs refresh(), which sets the Save button and
 * the note. Days travel as a bit mask, with the country's own mask standing in when no days are
 * set. The constructor builds the widgets first and loads the city's hours last, because refresh()
 * touches nearly all of them.
 */
#include "WorkingHoursDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/ClockStore.h"
#include "platform/DateFormatter.h"
#include "platform/RegionWeekend.h"
#include "platform/SystemContext.h"
#include "platform/TimeZoneDatabase.h"
#include "time/WorkingTime.h"
#include "ui/TimeField.h"

namespace horlune {
namespace {

// Splits minutes since midnight into hour and minute: 570 gives 9 and 30. The input must lie in 0
// to 1439, since QTime has no 24:00 and turns invalid there.
QTime timeOf(int minuteOfDay) {
    return QTime(minuteOfDay / 60, minuteOfDay % 60);
}

int minuteOf(const QTime& t) {
    return t.hour() * 60 + t.minute();
}

// The weekday's name as the locale writes it: "Mon", "lun.", "月".
QString dayName(int weekday, const QString& locale, const QString& skeleton) {
    // 2001-01-07 was a Sunday.
    const Instant sunday = 6 * 86400;
    // The instant is counted from 2001-01-01, so weekday 2 gives 7 * 86400, Monday 8 January.
    // Formatting at offset 0 keeps midnight from slipping into the day before.
    return DateFormatter::text(locale, TimeZoneDatabase::fixedOffsetZone(0), skeleton,
                               sunday + (weekday - 1) * 86400);
}

}  // namespace

WorkingHoursDialog::WorkingHoursDialog(ClockStore& store, const City& city, QWidget* parent)
    : QDialog(parent),
      store_(store),
      city_(city),
      start_(new TimeField(this)),
      end_(new TimeField(this)),
      countryDays_(WorkingTime::workingDaysForZone(city.timeZoneIdentifier)),
      note_(new QLabel(this)),
      save_(nullptr) {
    setWindowTitle(tr("Working Hours"));
    setWindowModality(Qt::WindowModal);
    auto* title = new QLabel(tr("Working Hours in %1").arg(city.displayName()), this);
    QFont bold = title->font();
    bold.setWeight(QFont::DemiBold);
    title->setFont(bold);

    const QString locale = SystemContext::current().localeName();
    start_->setAccessibleName(tr("Start"));
    end_->setAccessibleName(tr("End"));
    note_->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(tr("Start:"), start_);
    form->addRow(tr("End:"), end_);
    auto* week = new QHBoxLayout;
    week->setSpacing(2);
    const int first = RegionWeekend::firstWeekday(locale);
    for (int i = 0; i < 7; ++i) {
        // Rotates the week to begin at the locale's first day while staying within 1 to 7. With
        // first = 2, i = 0 gives 2 (Monday) and i = 6 gives 7 % 7 + 1 = 1 (Sunday).
        const int weekday = (first - 1 + i) % 7 + 1;
        auto* b = new QToolButton(this);
        b->setCheckable(true);
        b->setText(dayName(weekday, locale, QStringLiteral("EEE")));
        b->setAccessibleName(dayName(weekday, locale, QStringLiteral("EEEE")));
        b->setProperty("weekday", weekday);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        connect(b, &QToolButton::toggled, this, &WorkingHoursDialog::refresh);
        week->addWidget(b);
        dayButtons_.append(b);
    }
    week->addStretch(1);
    form->addRow(tr("Working days:"), week);

    auto* buttons = new QDialogButtonBox(this);
    const WorkingHours usual;
    // Minutes are shown as soon as either end is off the hour: 540 and 1020 both leave 0 and pick
    // "j", while 570 leaves 30 and picks "jm".
    const QString skeleton = usual.start % 60 || usual.end % 60 ? QStringLiteral("jm") : QStringLiteral("j");
    const QString usualText = DateFormatter::rangeText(locale, TimeZoneDatabase::fixedOffsetZone(0), skeleton,
                                                       usual.start * 60, usual.end * 60);
    QPushButton* defaults = buttons->addButton(
        tr("&Use %1", "the usual working hours, as 9 AM – 5 PM").arg(usualText), QDialogButtonBox::ResetRole);
    save_ = buttons->addButton(tr("&Save"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    save_->setDefault(true);
    // A button with ResetRole does not close the dialog, so this just refills the fields; the
    // store changes on Save.
    connect(defaults, &QPushButton::clicked, this, [this] { setHours(WorkingHours{}); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(start_, &TimeField::timeChanged, this, &WorkingHoursDialog::refresh);
    connect(end_, &TimeField::timeChanged, this, &WorkingHoursDialog::refresh);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(form);
    layout->addWidget(note_);
    layout->addWidget(buttons);
    setMinimumWidth(340);
    setHours(store.workingHours(city));
}

WorkingHoursDialog* WorkingHoursDialog::open(ClockStore& store, const City& city, QWidget* parent) {
    auto* dialog = new WorkingHoursDialog(store, city, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog keeps its own copy of the city but a reference to the store, so the store must
    // outlive it.
    connect(dialog, &QDialog::accepted, dialog,
            [dialog] { dialog->store_.setWorkingHours(dialog->city_, dialog->hours()); });
    // Qualified because the static open() hides the base class's. It returns at once; the outcome
    // arrives through the accepted signal.
    dialog->QDialog::open();
    return dialog;
}

int WorkingHoursDialog::weekdayOf(const QToolButton* button) const {
    return button->property("weekday").toInt();
}

// Sets bit weekday - 1 for each checked button, so Sunday is bit 0 and Monday to Friday alone give
// 2 + 4 + 8 + 16 + 32 = 62.
WorkingHours WorkingHoursDialog::hours() const {
    std::uint8_t days = 0;
    for (const QToolButton* b : dayButtons_)
        if (b->isChecked()) days |= std::uint8_t(1u << (weekdayOf(b) - 1));
    // The country's days are kept as "the country's", so they follow it.
    return {minuteOf(start_->time()), minuteOf(end_->time()),
            days == countryDays_ ? std::nullopt : std::optional(days)};
}

void WorkingHoursDialog::setHours(const WorkingHours& hours) {
    start_->setTime(timeOf(hours.start));
    end_->setTime(timeOf(hours.end));
    const std::uint8_t days = hours.days.value_or(countryDays_);
    for (QToolButton* b : dayButtons_) {
        // Without the blocker each toggle would run refresh() on a half-applied mask; one call
        // after the loop does the work.
        const QSignalBlocker quiet(b);
        b->setChecked(days & (1u << (weekdayOf(b) - 1)));
    }
    refresh();
}

void WorkingHoursDialog::refresh() {
    const WorkingHours h = hours();
    save_->setEnabled(h.isValid());
    // The first matching case wins, so equal times are reported even when no day is checked.
    note_->setText(h.start == h.end         ? tr("The start and the end must differ.")
                   : h.days && *h.days == 0 ? tr("Choose at least one working day.")
                   : h.crossesMidnight()    ? tr("The hours run past midnight into the next day.")
                                            : QString());
    note_->setVisible(!note_->text().isEmpty());
}

}  // namespace horlune
