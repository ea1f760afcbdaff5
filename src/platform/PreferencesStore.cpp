#include "PreferencesStore.h"

#include <QSettings>
#include <QStandardPaths>
#include <cmath>

namespace horlune {

PreferencesStore::PreferencesStore(const QString& filePath, QObject* parent)
    : QObject(parent), settings_(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {}

PreferencesStore::~PreferencesStore() = default;

PreferencesStore& PreferencesStore::standard() {
    static PreferencesStore* store = [] {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        return new PreferencesStore(dir + QStringLiteral("/Horlune/Horlune.conf"));
    }();
    return *store;
}

std::optional<QByteArray> PreferencesStore::data(const QString& key) const {
    const QVariant v = settings_->value(key);
    if (v.typeId() != QMetaType::QByteArray) return std::nullopt;
    return v.toByteArray();
}

std::optional<QString> PreferencesStore::string(const QString& key) const {
    const QVariant v = settings_->value(key);
    if (v.typeId() != QMetaType::QString) return std::nullopt;
    return v.toString();
}

std::optional<bool> PreferencesStore::boolean(const QString& key) const {
    // The INI file reads booleans back as the texts "true" and "false".
    const QVariant v = settings_->value(key);
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (v.typeId() != QMetaType::QString) return std::nullopt;
    const QString s = v.toString();
    if (s == QLatin1String("true")) return true;
    if (s == QLatin1String("false")) return false;
    return std::nullopt;
}

std::optional<double> PreferencesStore::real(const QString& key) const {
    const QVariant v = settings_->value(key);
    bool ok = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::QString;
    const double d = ok ? v.toString().toDouble(&ok) : 0.0;
    // "nan" and "inf" parse, but no caller can use them.
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

void PreferencesStore::store(const QString& key, const QVariant& value) {
    const QVariant old = settings_->value(key);
    settings_->setValue(key, value);
    if (old != settings_->value(key)) Q_EMIT changed(key);
}

void PreferencesStore::setData(const QString& key, const QByteArray& value) {
    store(key, value);
}
void PreferencesStore::setString(const QString& key, const QString& value) {
    store(key, value);
}
void PreferencesStore::setBoolean(const QString& key, bool value) {
    store(key, value);
}
void PreferencesStore::setReal(const QString& key, double value) {
    store(key, value);
}

void PreferencesStore::remove(const QString& key) {
    if (!settings_->contains(key)) return;
    settings_->remove(key);
    Q_EMIT changed(key);
}

bool PreferencesStore::contains(const QString& key) const {
    return settings_->contains(key);
}
QString PreferencesStore::filePath() const {
    return settings_->fileName();
}
void PreferencesStore::sync() {
    settings_->sync();
}

}  // namespace horlune
