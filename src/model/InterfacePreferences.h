#pragma once

#include <QObject>

#include "AppAppearance.h"
#include "ClockStyle.h"

namespace horlune {

class PreferencesStore;

// The four small preferences, typed and with their defaults, over the preferences store.
// Every instance over the same store sees every change at once; an equal value signals nothing.
class InterfacePreferences : public QObject {
    Q_OBJECT

public:
    static inline const QString kAppearance = QStringLiteral("appearance");
    static inline const QString kClockStyle = QStringLiteral("clockStyle");
    static inline const QString kShowHistory = QStringLiteral("showHistory");
    static inline const QString kConversionPaneWidth = QStringLiteral("conversionPaneWidth");
    static constexpr double kDefaultConversionPaneWidth = 270.0;

    explicit InterfacePreferences(PreferencesStore& store, QObject* parent = nullptr);

    AppAppearance::Value appearance() const { return appearance_; }
    ClockStyle::Value clockStyle() const { return clockStyle_; }
    bool showHistory() const { return showHistory_; }
    double conversionPaneWidth() const { return conversionPaneWidth_; }

    void setAppearance(AppAppearance::Value v);
    void setClockStyle(ClockStyle::Value v);
    void setShowHistory(bool v);
    void setConversionPaneWidth(double v);

    // The keys, in the order a reset removes them.
    static QStringList keys() { return {kAppearance, kClockStyle, kShowHistory, kConversionPaneWidth}; }

Q_SIGNALS:
    void appearanceChanged(horlune::AppAppearance::Value);
    void clockStyleChanged(horlune::ClockStyle::Value);
    void showHistoryChanged(bool);
    void conversionPaneWidthChanged(double);

private:
    void reload(const QString& key);

    PreferencesStore& store_;
    AppAppearance::Value appearance_ = AppAppearance::system;
    ClockStyle::Value clockStyle_ = ClockStyle::analog;
    bool showHistory_ = true;
    double conversionPaneWidth_ = kDefaultConversionPaneWidth;
};

}  // namespace horlune
