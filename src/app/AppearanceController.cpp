/*
 * Turns the stored appearance preference into one application-wide pair of style and palette. The
 * constructor records the style name and palette in force before it changes either, and the system
 * choice later returns to those two values. Three events lead to apply(): construction, a change
 * of the preference and, once followDesktop() has been called, a change of the desktop's colour
 * scheme. For the system choice, applySystem() weighs the recorded palette against the desktop's
 * scheme and picks either the recorded look or Fusion with one of the two palettes built at the
 * end.
 */
#include "AppearanceController.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "model/InterfacePreferences.h"
#include "platform/DesktopSettings.h"

namespace horlune {
namespace {

// Skips the call when the style is already active, since setting a style makes Qt restyle the
// widgets. QApplication takes ownership of the created style.
void setStyle(const QString& style) {
    if (QApplication::style()->name().compare(style, Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(style));
}

// Judges by the window background alone, on a lightness scale of 0 to 255: (36, 36, 36) gives 36
// and counts as dark, (246, 245, 244) gives 245 and does not.
bool isDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128;
}

}  // namespace

AppearanceController::AppearanceController(InterfacePreferences& preferences, QObject* parent)
    : QObject(parent),
      preferences_(preferences),
      systemStyle_(QApplication::style()->name()),
      systemPalette_(QApplication::palette()) {
    // desktop_ is still null here, so a system preference counts as having no scheme and keeps the
    // recorded look until followDesktop() is called.
    apply(preferences.appearance());
    connect(&preferences, &InterfacePreferences::appearanceChanged, this, &AppearanceController::apply);
}

void AppearanceController::followDesktop(DesktopSettings& desktop) {
    desktop_ = &desktop;
    // The signal only triggers a new pass; applySystem() reads the scheme itself. With light or
    // dark chosen, the same look is simply set again.
    connect(&desktop, &DesktopSettings::colorSchemeChanged, this,
            [this] { apply(preferences_.appearance()); });
    // Catches up with the scheme the desktop already has, as the signal reports only later
    // changes.
    apply(preferences_.appearance());
}

void AppearanceController::apply(AppAppearance::Value appearance) {
    switch (appearance) {
        case AppAppearance::system:
            applySystem();
            break;
        case AppAppearance::light:
            setStyle(QStringLiteral("Fusion"));
            QApplication::setPalette(lightPalette());
            break;
        case AppAppearance::dark:
            setStyle(QStringLiteral("Fusion"));
            QApplication::setPalette(darkPalette());
            break;
    }
}

void AppearanceController::applySystem() {
    using Scheme = DesktopSettings::ColorScheme;
    const Scheme scheme = desktop_ ? desktop_->colorScheme() : Scheme::noPreference;
    // The desktop's own look wherever it already matches the preference (a theme that is
    // dark by itself stays as it is); our palettes only where it does not.
    const bool startedDark = isDark(systemPalette_);
    // A program that started with a light palette on a desktop asking for dark comes here; one
    // that started dark falls through to the last branch and keeps its theme.
    if (scheme == Scheme::dark && !startedDark) {
        setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(darkPalette());
    } else if (scheme == Scheme::light && startedDark) {
        setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(lightPalette());
    } else {
        // Also reached with no desktop preference. After a spell in light or dark this is what
        // undoes Fusion.
        setStyle(systemStyle_);
        QApplication::setPalette(systemPalette_);
    }
}

QPalette AppearanceController::lightPalette() {
    // This constructor takes the button colour, then the window colour, and derives the other
    // roles from them, so roles not set below still have a value.
    QPalette p(QColor(246, 245, 244), QColor(250, 250, 250));
    p.setColor(QPalette::Window, QColor(246, 245, 244));
    p.setColor(QPalette::WindowText, QColor(0, 0, 0, 216));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(242, 242, 242));
    p.setColor(QPalette::Text, QColor(0, 0, 0, 216));
    p.setColor(QPalette::Button, QColor(250, 250, 250));
    p.setColor(QPalette::ButtonText, QColor(0, 0, 0, 216));
    p.setColor(QPalette::Highlight, QColor(53, 132, 228));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 255));
    p.setColor(QPalette::ToolTipText, QColor(0, 0, 0));
    p.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 110));
    // setColor() without a group writes all groups, so the disabled colours must come after the
    // general ones or they would be overwritten.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0, 0, 0, 90));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0, 0, 0, 90));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0, 0, 0, 90));
    return p;
}

QPalette AppearanceController::darkPalette() {
    QPalette p(QColor(48, 48, 48), QColor(36, 36, 36));
    p.setColor(QPalette::Window, QColor(36, 36, 36));
    p.setColor(QPalette::WindowText, QColor(255, 255, 255, 230));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::AlternateBase, QColor(42, 42, 42));
    p.setColor(QPalette::Text, QColor(255, 255, 255, 230));
    p.setColor(QPalette::Button, QColor(58, 58, 58));
    p.setColor(QPalette::ButtonText, QColor(255, 255, 255, 230));
    p.setColor(QPalette::Light, QColor(70, 70, 70));
    p.setColor(QPalette::Midlight, QColor(60, 60, 60));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(20, 20, 20));
    p.setColor(QPalette::Shadow, QColor(0, 0, 0));
    p.setColor(QPalette::Highlight, QColor(53, 132, 228));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(48, 48, 48));
    p.setColor(QPalette::ToolTipText, QColor(255, 255, 255));
    p.setColor(QPalette::PlaceholderText, QColor(255, 255, 255, 110));
    p.setColor(QPalette::Link, QColor(120, 174, 237));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(255, 255, 255, 90));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(255, 255, 255, 90));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(255, 255, 255, 90));
    return p;
}

}  // namespace horlune
