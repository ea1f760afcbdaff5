#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class QSettings;

namespace horlune {

// The user's preferences: typed values under text keys, kept by QSettings. One shared
// object per file, so everything bound to a key hears every change at once.
class PreferencesStore : public QObject {
    Q_OBJECT

public:
    // A store over the given settings file (tests use a throw-away one).
    explicit PreferencesStore(const QString& filePath, QObject* parent = nullptr);
    ~PreferencesStore() override;

    // The user's standard preferences (~/.config/Horlune/Horlune.conf).
    static PreferencesStore& standard();

    // Each getter is absent for a missing key or a value of another type.
    std::optional<QByteArray> data(const QString& key) const;
    std::optional<QString> string(const QString& key) const;
    std::optional<bool> boolean(const QString& key) const;
    std::optional<double> real(const QString& key) const;

    void setData(const QString& key, const QByteArray& value);
    void setString(const QString& key, const QString& value);
    void setBoolean(const QString& key, bool value);
    void setReal(const QString& key, double value);
    void remove(const QString& key);

    bool contains(const QString& key) const;
    QString filePath() const;
    // Writes pending changes to disk now (Qt otherwise writes them soon after).
    void sync();

Q_SIGNALS:
    // Only when the stored value really changed.
    void changed(const QString& key);

private:
    void store(const QString& key, const QVariant& value);
    void checkSaveSoon();
    void reportFailure(bool writing);

    std::unique_ptr<QSettings> settings_;
    bool checkPending_ = false;
    bool failureReported_ = false;
};

}  // namespace horlune
