/*
 * Builds a dialog around two time fields and keeps its note and Save button in step with them.
 * Each edit runs refresh(), which reads the fields back as minutes of the day and judges the pair.
 * Nothing reaches the store while editing: open() connects the acceptance of the dialog to the
 * write, so a dialog constructed directly does not save by itself.
 */
#include "WorkingHoursDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "model/ClockStore.h"
#include "platform/DateFormatter.h"
#include "platform/SystemContext.h"
#include "platform/TimeZoneDatabase.h"
#include "time/ClockTexts.h"
#include "time/WorkingTime.h"

namespace horlune {
namespace {

// Takes 0 to 1439: 1050 gives 17:30, while 1440 would give 24:00, which QTime treats as invalid.
QTime timeOf(int minuteOfDay) {
    return QTime(minuteOfDay / 60, minuteOfDay % 60);
}

int minuteOf(const QTime& t) {
    return t.hour() * 60 + t.minute();
}

// "Mon, Tue, Wed, Thu, Fri", in the week's order from Sunday.
QString dayNames(std::uint8_t days, const QString& locale) {
    // 2001-01-07 was a Sunday.
    const Instant sunday = 6 * 86400;
    // A fixed zone without clock changes keeps every step of 86400 seconds on the next weekday.
    const TimeZone utc = TimeZoneDatabase::fixedOffsetZone(0);
    QStringList names;
    // Bit 0 is Sunday and bit 6 Saturday, so 62 (binary 0111110) lists Monday to Friday.
    for (int d = 0; d < 7; ++d)
        if (days & (1u << d))
            names << DateFormatter::text(locale, utc, QStringLiteral("EEE"), sunday + d * 86400);
    return names.join(QStringLiteral(", "));
}

}  // namespace

WorkingHoursDialog::WorkingHoursDialog(ClockStore& store, const City& city, QWidget* parent)
    : QDialog(parent),
      store_(store),
      city_(city),
      start_(new QTimeEdit(this)),
      end_(new QTimeEdit(this)),
      days_(new QLabel(this)),
      note_(new QLabel(this)),
      save_(nullptr) {
    setWindowTitle(tr("Working Hours"));
    setWindowModality(Qt::WindowModal);
    auto* title = new QLabel(tr("Working Hours in %1").arg(city.displayName()), this);
    QFont bold = title->font();
    bold.setWeight(QFont::DemiBold);
    title->setFont(bold);

    const QString locale = SystemContext::current().localeName();
    const QString format = ClockTexts::timeEditFormat(locale);
    for (QTimeEdit* field : {start_, end_}) {
        field->setDisplayFormat(format);
        field->setWrapping(true);
    }
    start_->setAccessibleName(tr("Start"));
    end_->setAccessibleName(tr("End"));
    days_->setText(tr("Working days: %1")
                       .arg(dayNames(WorkingTime::workingDaysForZone(city.timeZoneIdentifier), locale)));
    days_->setWordWrap(true);
    note_->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(tr("Start:"), start_);
    form->addRow(tr("End:"), end_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* defaults = buttons->addButton(tr("Use 9 to 5"), QDialogButtonBox::ResetRole);
    save_ = buttons->addButton(tr("Save"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    save_->setDefault(true);
    // Only fills the fields; the reset role neither accepts nor rejects the dialog, so the user
    // still has to save.
    connect(defaults, &QPushButton::clicked, this, [this] { setHours(WorkingHours{}); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(start_, &QTimeEdit::timeChanged, this, &WorkingHoursDialog::refresh);
    connect(end_, &QTimeEdit::timeChanged, this, &WorkingHoursDialog::refresh);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(form);
    layout->addWidget(note_);
    layout->addWidget(days_);
    layout->addWidget(buttons);
    setMinimumWidth(340);
    // Comes last because it ends in refresh(), which uses save_, and that is null until the button
    // box has made it.
    setHours(store.workingHours(city));
}

// Returns at once, without waiting for an answer. The dialog deletes itself when closed, so
// callers must not keep the returned pointer beyond that.
WorkingHoursDialog* WorkingHoursDialog::open(ClockStore& store, const City& city, QWidget* parent) {
    auto* dialog = new WorkingHoursDialog(store, city, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, dialog,
            [dialog] { dialog->store_.setWorkingHours(dialog->city_, dialog->hours()); });
    dialog->QDialog::open();
    return dialog;
}

WorkingHours WorkingHoursDialog::hours() const {
    return {minuteOf(start_->time()), minuteOf(end_->time())};
}

void WorkingHoursDialog::setHours(const WorkingHours& hours) {
    start_->setTime(timeOf(hours.start));
    end_->setTime(timeOf(hours.end));
    // timeChanged fires only when a field's value really changes, so setting the times already
    // shown would leave the note and the button unset without this call.
    refresh();
}

void WorkingHoursDialog::refresh() {
    const WorkingHours h = hours();
    save_->setEnabled(h.isValid());
    // Equal times are refused, so 540 and 540 disable Save. A start of 1320 and an end of 360 is a
    // night shift from 22:00 to 06:00 and only gets the note.
    note_->setText(!h.isValid()          ? tr("The start and the end must differ.")
                   : h.crossesMidnight() ? tr("The hours run past midnight into the next day.")
                                         : QString());
    note_->setVisible(!note_->text().isEmpty());
}

}  // namespace horlune
