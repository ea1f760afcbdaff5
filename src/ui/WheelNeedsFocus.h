#pragma once

#include <QObject>

class QWidget;

namespace horlune {

// A value control (a menu, a date field) that the mouse wheel changes only while it has focus:
// a wheel merely passing over it must not change the time or the city.
class WheelNeedsFocus : public QObject {
    Q_OBJECT

public:
    static void apply(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

}  // namespace horlune
