#pragma once

#include <QLineEdit>
#include <QTime>
#include <optional>

namespace horlune {

// A time of day typed as a person writes it ("10:00 PM", "22:00", "10pm", "9h30") and shown
// in the locale's form; Up and Down step it by a quarter hour. A time edit's sections fought
// free typing: "10:00 PM" typed into one ended as "9:00 P".
class TimeField : public QLineEdit {
    Q_OBJECT

public:
    explicit TimeField(QWidget* parent = nullptr);

    QTime time() const { return time_; }
    void setTime(const QTime& time);

Q_SIGNALS:
    void timeChanged(const QTime& time);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void typed(const QString& text);
    // The typed text that does not read as a time goes back to the time before it.
    void finish();
    void step(int minutes);
    void showTime();
    QString format(const QTime& time) const;

    QTime time_{0, 0};
    std::optional<QTime> beforeTyping_;
};

}  // namespace horlune
