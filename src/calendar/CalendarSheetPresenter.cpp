#include "CalendarSheetPresenter.h"

#include <QApplication>

#include "AddToCalendarView.h"
#include "CalendarAccessDialog.h"
#include "CalendarService.h"
#include "model/ClockStore.h"

namespace horlune {

CalendarSheetPresenter::CalendarSheetPresenter(CalendarService& service, ClockStore& store, QWidget* window,
                                               QObject* parent)
    : QObject(parent), service_(service), store_(store), window_(window) {
    // The dialogs go over whatever asked for them: the sheet, else the main window.
    auto front = [this]() -> QWidget* {
        if (QWidget* modal = QApplication::activeModalWidget()) return modal;
        if (AddToCalendarView* open = sheet()) return open;
        return window_;
    };
    service_.setAccessPrompt(
        [front](std::function<void(bool)> answer) { CalendarAccessDialog::ask(front(), std::move(answer)); });
    service_.setPrivacySettingsOpener(
        [this, front] { CalendarAccessDialog::showSettings(service_, front()); });
}

CalendarSheetPresenter::~CalendarSheetPresenter() {
    // The service outlives this presenter; its dialogs must not reach back into it.
    service_.setAccessPrompt({});
    service_.setPrivacySettingsOpener({});
}

AddToCalendarView* CalendarSheetPresenter::present(const EventDraft& draft) {
    if (QPointer<AddToCalendarView> open = sheets_.value(draft.id)) {
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* view = new AddToCalendarView(draft, store_.cities(), service_, window_);
    view->setAttribute(Qt::WA_DeleteOnClose);
    // Cancel, Done and Escape end the dialog without closing it: the draft goes with them.
    connect(view, &QDialog::finished, view, &QObject::deleteLater);
    sheets_.insert(draft.id, view);
    connect(view, &QObject::destroyed, this, [this, id = draft.id] { sheets_.remove(id); });
    view->open();
    return view;
}

AddToCalendarView* CalendarSheetPresenter::sheet() const {
    for (const QPointer<AddToCalendarView>& view : sheets_)
        if (view) return view;
    return nullptr;
}

}  // namespace horlune
