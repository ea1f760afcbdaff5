/*
 * Keeps typed copies of the preferences and follows the store. A setter writes only to the store;
 * the copy changes when the store's changed signal brings the key to reload, which also emits the
 * typed signal. Absent or unreadable values become defaults there, so the getters have no failure
 * case.
 */
#include "InterfacePreferences.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "platform/PreferencesStore.h"

namespace horlune {

InterfacePreferences::InterfacePreferences(PreferencesStore& store, QObject* parent)
    : QObject(parent), store_(store) {
    // Loads every key before connecting. Signals emitted here reach nobody, as nothing can be
    // connected to an object still being constructed.
    for (const QString& key : keys() + panelKeys()) reload(key);
    connect(&store_, &PreferencesStore::changed, this, &InterfacePreferences::reload);
}

// Each branch exchanges first and emits afterwards, so a listener that calls the getter already
// sees the new value. Keys that are not listed here are ignored.
void InterfacePreferences::reload(const QString& key) {
    if (key == kAppearance) {
        const auto v = AppAppearance::fromStoredText(store_.string(key).value_or(QString()))
                           .value_or(AppAppearance::system);
        if (std::exchange(appearance_, v) != v) Q_EMIT appearanceChanged(v);
    } else if (key == kClockStyle) {
        const auto v =
            ClockStyle::fromStoredText(store_.string(key).value_or(QString())).value_or(ClockStyle::analog);
        if (std::exchange(clockStyle_, v) != v) Q_EMIT clockStyleChanged(v);
    } else if (key == kShowHistory) {
        const bool v = store_.boolean(key).value_or(true);
        if (std::exchange(showHistory_, v) != v) Q_EMIT showHistoryChanged(v);
    } else if (key == kConversionPaneWidth) {
        const double v = store_.real(key).value_or(kDefaultConversionPaneWidth);
        if (std::exchange(conversionPaneWidth_, v) != v) Q_EMIT conversionPaneWidthChanged(v);
    } else if (key == kShowInPanel) {
        const bool v = store_.boolean(key).value_or(false);
        if (std::exchange(showInPanel_, v) != v) Q_EMIT showInPanelChanged(v);
    } else if (key == kPanelLabelCities) {
        const QStringList v = decodeCityIDs(store_.data(key).value_or(QByteArray()));
        if (std::exchange(panelLabelCities_, v) != v) Q_EMIT panelLabelCitiesChanged(v);
    } else if (key == kStartAtLogin) {
        const bool v = store_.boolean(key).value_or(false);
        if (std::exchange(startAtLogin_, v) != v) Q_EMIT startAtLoginChanged(v);
    }
}

QByteArray InterfacePreferences::encodeCityIDs(const QStringList& ids) {
    return QJsonDocument(QJsonArray::fromStringList(ids)).toJson(QJsonDocument::Compact);
}

// Text that is not a JSON array gives an empty list, since array() is then empty.
QStringList InterfacePreferences::decodeCityIDs(const QByteArray& data) {
    const QJsonDocument document = QJsonDocument::fromJson(data);
    QStringList ids;
    for (const QJsonValue& v : document.array()) {
        if (!v.isString()) return {};
        // Duplicates are skipped before the limit is checked: "a", "a", "b", "c", "d" gives a, b,
        // c and stops at "d".
        if (ids.contains(v.toString())) continue;
        if (ids.size() == kMaxPanelLabelCities) break;
        ids << v.toString();
    }
    return ids;
}

void InterfacePreferences::setAppearance(AppAppearance::Value v) {
    store_.setString(kAppearance, AppAppearance::storedText(v));
}

void InterfacePreferences::setClockStyle(ClockStyle::Value v) {
    store_.setString(kClockStyle, ClockStyle::storedText(v));
}

void InterfacePreferences::setShowHistory(bool v) {
    store_.setBoolean(kShowHistory, v);
}

void InterfacePreferences::setConversionPaneWidth(double v) {
    store_.setReal(kConversionPaneWidth, v);
}

void InterfacePreferences::setShowInPanel(bool v) {
    store_.setBoolean(kShowInPanel, v);
}

// Keeps the first three distinct ids in the order given, so what is stored already meets the limit
// that decodeCityIDs applies.
void InterfacePreferences::setPanelLabelCities(const QStringList& ids) {
    QStringList kept;
    for (const QString& id : ids)
        if (!kept.contains(id) && kept.size() < kMaxPanelLabelCities) kept << id;
    store_.setData(kPanelLabelCities, encodeCityIDs(kept));
}

void InterfacePreferences::setStartAtLogin(bool v) {
    store_.setBoolean(kStartAtLogin, v);
}

}  // namespace horlune
