/*
 * Offers two windows about calendar access: a question that reports yes or no to a callback, and a
 * settings dialog that works on CalendarService directly. Both are shown with open(), which
 * returns at once, so nothing is decided yet when the calling function gets its pointer back. The
 * settings dialog keeps no state of its own; refresh() reads everything from the service whenever
 * that signals a change.
 */
#include "CalendarAccessDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <utility>

#include "CalendarService.h"
#include "ui/TextStyles.h"

namespace horlune {

CalendarAccessDialog::CalendarAccessDialog(CalendarService& service, QWidget* parent)
    : QDialog(parent),
      service_(service),
      allow_(new QCheckBox(tr("&Allow \u201cHorlune\u201d to add events to your calendars"), this)),
      problem_(new QLabel(this)) {
    setWindowTitle(tr("Calendar Access"));
    auto* title = new QLabel(tr("Calendar Access"), this);
    title->setFont(TextStyles::headline());
    auto* explanation =
        new QLabel(tr("Horlune adds only the events you add from it, to the calendar you choose."), this);
    explanation->setWordWrap(true);
    problem_->setWordWrap(true);
    problem_->setFont(TextStyles::callout());

    auto* buttons = new QDialogButtonBox(this);
    // Done only closes the dialog. The switch has already taken effect when it was toggled.
    QPushButton* done = buttons->addButton(tr("&Done"), QDialogButtonBox::AcceptRole);
    done->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(explanation);
    layout->addWidget(allow_);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    setMinimumWidth(360);

    // toggled also fires when refresh() sets the box. If access becomes allowed elsewhere, the box
    // turns on, on equals the recorded answer and nothing is written back.
    connect(allow_, &QCheckBox::toggled, this, [this](bool on) {
        if (on != service_.isAccessAllowed()) service_.setAccessAllowed(on);
    });
    connect(&service_, &CalendarService::accessChanged, this, &CalendarAccessDialog::refresh);
    connect(&service_, &CalendarService::storeStatusChanged, this, &CalendarAccessDialog::refresh);
    // service_ is a reference, so the dialog must not stay once the service is gone.
    connect(&service_, &QObject::destroyed, this, &QObject::deleteLater);
    // Whether the store answers is part of what this dialog tells.
    service_.openStore();
    // The signals tell of changes only. With access refused, openStore() does nothing and none may
    // come, so the first state is read here.
    refresh();
}

void CalendarAccessDialog::refresh() {
    allow_->setChecked(service_.isAccessAllowed());
    const QString problem = service_.storeProblem();
    problem_->setText(problem.isEmpty() ? QString()
                                        : tr("The calendar store cannot be reached: %1").arg(problem));
    problem_->setVisible(!problem.isEmpty());
}

QDialog* CalendarAccessDialog::ask(QWidget* parent, std::function<void(bool)> answer) {
    auto* box = new QMessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Window modality blocks the parent's window; without a parent there is none to block, so the
    // whole application is.
    box->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    box->setIcon(QMessageBox::Question);
    box->setWindowTitle(tr("Calendar Access"));
    box->setText(tr("Allow \u201cHorlune\u201d to add events to your calendars?"));
    QPushButton* refuse = box->addButton(tr("&Don't Allow"), QMessageBox::RejectRole);
    QPushButton* allow = box->addButton(tr("&Allow"), QMessageBox::AcceptRole);
    box->setDefaultButton(allow);
    box->setEscapeButton(refuse);
    // Exactly one answer, however the box is closed.
    auto answered = std::make_shared<bool>(false);
    // The lambda's captures are const when it runs, so the flag lives behind a shared pointer
    // where it can still be changed.
    connect(box, &QMessageBox::finished, box, [box, allow, answered, answer = std::move(answer)] {
        if (std::exchange(*answered, true)) return;
        // Anything but a click on Allow is a refusal, including Escape, which counts as the refuse
        // button.
        answer(box->clickedButton() == allow);
    });
    box->open();
    return box;
}

CalendarAccessDialog* CalendarAccessDialog::showSettings(CalendarService& service, QWidget* parent) {
    // Becomes null when the closed dialog deletes itself, so the next call builds a new one
    // instead of using a dangling pointer.
    static QPointer<CalendarAccessDialog> shown;
    if (!shown) {
        shown = new CalendarAccessDialog(service, parent);
        shown->setAttribute(Qt::WA_DeleteOnClose);
        shown->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    }
    shown->open();
    shown->raise();
    shown->activateWindow();
    return shown;
}

}  // namespace horlune
