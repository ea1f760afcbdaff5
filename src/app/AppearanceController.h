#pragma once

#include <QObject>
#include <QPalette>
#include <QString>

#include "model/AppAppearance.h"

namespace horlune {

class DesktopSettings;
class InterfacePreferences;

// Applies the appearance preference to the whole application at once: "system" keeps the
// desktop's own style and palette, "light" and "dark" use Fusion with a light or dark palette.
// Once it follows the desktop's settings, "system" also follows the desktop's light or dark
// preference as it changes.
class AppearanceController : public QObject {
    Q_OBJECT

public:
    explicit AppearanceController(InterfacePreferences& preferences, QObject* parent = nullptr);

    void followDesktop(DesktopSettings& desktop);
    void apply(AppAppearance::Value appearance);
    static QPalette lightPalette();
    static QPalette darkPalette();

private:
    void applySystem();

    InterfacePreferences& preferences_;
    DesktopSettings* desktop_ = nullptr;
    QString systemStyle_;
    QPalette systemPalette_;
};

}  // namespace horlune
