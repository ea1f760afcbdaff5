/*
 * Keeps a time of day in whole minutes and its text in step, from typing, keys, the wheel or
 * setTime(). Typing updates time_ as soon as the text parses but leaves the text alone; finish()
 * and setTime() write it in the locale's form. beforeTyping_ is set only between the first edit
 * and either of those calls.
 */
#include "TimeField.h"

#include <QKeyEvent>
#include <QWheelEvent>

#include "platform/DateFormatter.h"
#include "platform/SystemContext.h"
#include "platform/TimeZoneDatabase.h"
#include "time/TypedTime.h"

namespace horlune {

TimeField::TimeField(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, &TimeField::typed);
    connect(this, &QLineEdit::editingFinished, this, &TimeField::finish);
    showTime();
}

QString TimeField::format(const QTime& time) const {
    // A time of day on the reference date, read where the offset is zero.
    const Instant t = time.msecsSinceStartOfDay() / 1000.0;
    return DateFormatter::text(SystemContext::current().localeName(), TimeZoneDatabase::fixedOffsetZone(0),
                               QStringLiteral("jmm"), t);
}

void TimeField::setTime(const QTime& time) {
    beforeTyping_.reset();
    // Seconds are dropped before comparing, so going from 10:20:05 to 10:20:45 signals nothing.
    const QTime minute(time.hour(), time.minute());
    const bool changed = minute != time_;
    time_ = minute;
    showTime();
    if (changed) Q_EMIT timeChanged(time_);
}

void TimeField::showTime() {
    const QString text = format(time_);
    // An equal text is not set again, as setText() would move the cursor. It does not emit
    // textEdited either, so typed() is not entered from here.
    if (this->text() != text) setText(text);
}

void TimeField::finish() {
    if (beforeTyping_ && !TypedTime::parse(text().trimmed())) setTime(*beforeTyping_);
    beforeTyping_.reset();
    showTime();
}

void TimeField::typed(const QString& text) {
    if (!beforeTyping_) beforeTyping_ = time_;
    // The time as far as it reads; what does not read yet waits for more or for the end.
    if (const auto t = TypedTime::parse(text.trimmed())) {
        const QTime time(t->first, t->second);
        if (time != time_) {
            time_ = time;
            Q_EMIT timeChanged(time_);
        }
    }
}

void TimeField::step(int minutes) {
    const int now = time_.hour() * 60 + time_.minute();
    // To the next quarter hour in that direction, around the day.
    int next = minutes > 0 ? (now / 15 + 1) * 15 : (now % 15 ? now / 15 * 15 : now - 15);
    // Only the sign of `minutes` counts. From 10:20 (620) up gives 630, 10:30, and down gives 615,
    // 10:15. From 0:00 down gives -15, wrapped here to 1425, 23:45.
    next = (next % 1440 + 1440) % 1440;
    setTime(QTime(next / 60, next % 60));
    selectAll();
}

void TimeField::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
            return step(+15);
        case Qt::Key_Down:
            return step(-15);
        case Qt::Key_PageUp:
            // addSecs() wraps at midnight: 23:30 becomes 0:30.
            return setTime(time_.addSecs(3600));
        case Qt::Key_PageDown:
            return setTime(time_.addSecs(-3600));
        default:
            QLineEdit::keyPressEvent(event);
    }
}

void TimeField::wheelEvent(QWheelEvent* event) {
    // Without focus the wheel is left to the base class, so scrolling past the field does not
    // change its time.
    if (!hasFocus()) return QLineEdit::wheelEvent(event);
    const int dy = event->angleDelta().y();
    if (dy != 0) step(dy > 0 ? +15 : -15);
    event->accept();
}

void TimeField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // The base call may already have run finish() through editingFinished; a second run finds
    // beforeTyping_ empty and only refreshes the text.
    finish();
}

}  // namespace horlune
