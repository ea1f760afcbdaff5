/*
 * Keeps typed copies of four stored values in step with the store. The setters write to the store
 * and leave the fields alone; the fields change in reload(), which the store's changed signal
 * calls with a key.
 */
#include "InterfacePreferences.h"

#include "platform/PreferencesStore.h"

namespace horlune {

InterfacePreferences::InterfacePreferences(PreferencesStore& store, QObject* parent)
    : QObject(parent), store_(store) {
    // Signals emitted during this first load reach nobody, as nothing can have connected to this
    // object yet.
    for (const QString& key : keys()) reload(key);
    connect(&store_, &PreferencesStore::changed, this, &InterfacePreferences::reload);
}

void InterfacePreferences::reload(const QString& key) {
    if (key == kAppearance) {
        const auto v = AppAppearance::fromStoredText(store_.string(key).value_or(QString()))
                           .value_or(AppAppearance::system);
        // The field holds the new value before the signal goes out, so a slot that calls the
        // getter already sees it.
        if (std::exchange(appearance_, v) != v) Q_EMIT appearanceChanged(v);
    } else if (key == kClockStyle) {
        // A missing value is read as an empty text, which is none of the stored texts, so it falls
        // back to analog just as an unknown text does.
        const auto v =
            ClockStyle::fromStoredText(store_.string(key).value_or(QString())).value_or(ClockStyle::analog);
        if (std::exchange(clockStyle_, v) != v) Q_EMIT clockStyleChanged(v);
    } else if (key == kShowHistory) {
        const bool v = store_.boolean(key).value_or(true);
        if (std::exchange(showHistory_, v) != v) Q_EMIT showHistoryChanged(v);
    } else if (key == kConversionPaneWidth) {
        const double v = store_.real(key).value_or(kDefaultConversionPaneWidth);
        if (std::exchange(conversionPaneWidth_, v) != v) Q_EMIT conversionPaneWidthChanged(v);
    }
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

}  // namespace horlune
