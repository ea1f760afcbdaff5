#pragma once

#include <QObject>

#include "AppAppearance.h"
#include "ClockStyle.h"

namespace horlune {

class PreferencesStore;

// The small preferences, typed and with their defaults, over the preferences store. Every
// instance over the same store sees every change at once; an equal value signals nothing.
class InterfacePreferences : public QObject {
    Q_OBJECT

public:
    static inline const QString kAppearance = QStringLiteral("appearance");
    static inline const QString kClockStyle = QStringLiteral("clockStyle");
    static inline const QString kShowHistory = QStringLiteral("showHistory");
    static inline const QString kConversionPaneWidth = QStringLiteral("conversionPaneWidth");
    static constexpr double kDefaultConversionPaneWidth = 270.0;
    static inline const QString kShowInPanel = QStringLiteral("showInPanel");
    // A JSON array of city ids; empty means the first clock.
    static inline const QString kPanelLabelCities = QStringLiteral("panelLabelCities");
    static inline const QString kStartAtLogin = QStringLiteral("startAtLogin");
    static constexpr int kMaxPanelLabelCities = 3;

    explicit InterfacePreferences(PreferencesStore& store, QObject* parent = nullptr);

    AppAppearance::Value appearance() const { return appearance_; }
    ClockStyle::Value clockStyle() const { return clockStyle_; }
    bool showHistory() const { return showHistory_; }
    double conversionPaneWidth() const { return conversionPaneWidth_; }
    bool showInPanel() const { return showInPanel_; }
    // At most kMaxPanelLabelCities distinct ids, as stored; they may name cities no longer
    // on the clocks.
    const QStringList& panelLabelCities() const { return panelLabelCities_; }
    bool startAtLogin() const { return startAtLogin_; }

    void setAppearance(AppAppearance::Value v);
    void setClockStyle(ClockStyle::Value v);
    void setShowHistory(bool v);
    void setConversionPaneWidth(double v);
    void setShowInPanel(bool v);
    void setPanelLabelCities(const QStringList& ids);
    void setStartAtLogin(bool v);

    // The keys, in the order a reset removes them.
    static QStringList keys() { return {kAppearance, kClockStyle, kShowHistory, kConversionPaneWidth}; }
    // Kept by a reset: the panel item and the login entry are the desktop's, not the window's.
    static QStringList panelKeys() { return {kShowInPanel, kPanelLabelCities, kStartAtLogin}; }

    static QByteArray encodeCityIDs(const QStringList& ids);
    // Strings only, duplicates dropped, at most kMaxPanelLabelCities; empty for anything else.
    static QStringList decodeCityIDs(const QByteArray& data);

Q_SIGNALS:
    void appearanceChanged(horlune::AppAppearance::Value);
    void clockStyleChanged(horlune::ClockStyle::Value);
    void showHistoryChanged(bool);
    void conversionPaneWidthChanged(double);
    void showInPanelChanged(bool);
    void panelLabelCitiesChanged(const QStringList&);
    void startAtLoginChanged(bool);

private:
    void reload(const QString& key);

    PreferencesStore& store_;
    AppAppearance::Value appearance_ = AppAppearance::system;
    ClockStyle::Value clockStyle_ = ClockStyle::analog;
    bool showHistory_ = true;
    double conversionPaneWidth_ = kDefaultConversionPaneWidth;
    bool showInPanel_ = false;
    QStringList panelLabelCities_;
    bool startAtLogin_ = false;
};

}  // namespace horlune
