#pragma once

#include <QObject>
#include <QPalette>
#include <QString>

#include "model/AppAppearance.h"

namespace horlune {

class InterfacePreferences;

// Applies the appearance preference to the whole application at once: "system" keeps the
// desktop's own style and palette, "light" and "dark" use Fusion with a light or dark palette.
class AppearanceController : public QObject {
    Q_OBJECT

public:
    explicit AppearanceController(InterfacePreferences& preferences, QObject* parent = nullptr);

    void apply(AppAppearance::Value appearance);
    static QPalette lightPalette();
    static QPalette darkPalette();

private:
    QString systemStyle_;
    QPalette systemPalette_;
};

}  // namespace horlune
