#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include "time/EventDraft.h"

class QWidget;

namespace horlune {

class AddToCalendarView;
class CalendarService;
class ClockStore;

// Opens the add-to-calendar sheet over the main window for each draft it is given, one sheet
// per draft, and puts the calendar-access dialogs in front of the service.
class CalendarSheetPresenter : public QObject {
    Q_OBJECT

public:
    CalendarSheetPresenter(CalendarService& service, ClockStore& store, QWidget* window,
                           QObject* parent = nullptr);
    ~CalendarSheetPresenter() override;

    // The sheet showing the draft, opened now when there is none.
    AddToCalendarView* present(const EventDraft& draft);
    // The open sheet, if any.
    AddToCalendarView* sheet() const;

private:
    CalendarService& service_;
    ClockStore& store_;
    QPointer<QWidget> window_;
    QHash<QUuid, QPointer<AddToCalendarView>> sheets_;
};

}  // namespace horlune
