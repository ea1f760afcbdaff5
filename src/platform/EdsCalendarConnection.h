#pragma once

#include <QObject>
#include <functional>

#include "CalendarConnection.h"

namespace horlune {

// The calendar store as Evolution Data Server keeps it, through libecal. Part of the calendar
// module. Its answers arrive inside Qt's event loop, which on Linux is GLib's, so everything
// runs on the main thread and nothing here waits for the store.
class EdsCalendarConnection final : public QObject, public CalendarConnection {
public:
    explicit EdsCalendarConnection(std::function<void()> changed);
    ~EdsCalendarConnection() override;

    void open() override;
    State state() const override { return state_; }
    QString unreachableDetail() const override { return unreachableDetail_; }
    QList<Calendar> calendars() const override;
    std::optional<QString> defaultCalendarIdentifier() const override;
    void save(const Event& event, const std::optional<QString>& calendarIdentifier,
              std::function<void(SaveResult)> done) override;
    void exportCalendar(const QString& calendarIdentifier,
                        std::function<void(std::optional<QString>)> done) override;

private:
    struct Private;
    friend struct Private;

    void setState(State state);

    std::function<void()> changed_;
    State state_ = State::closed;
    QString unreachableDetail_;
    Private* d_;
};

}  // namespace horlune
