#include "PreferencesStore.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <cerrno>
#include <cmath>
#include <cstring>

#include <sys/stat.h>

#include "Log.h"

namespace horlune {
namespace {

using namespace std::chrono_literals;

// QSettings holds "<file>.lock" while it saves. A save killed between creating that file and
// writing its owner into it leaves it empty, and QLockFile breaks an ownerless lock only after
// 30 s: the next save, on the GUI thread, would wait that long. An empty lock a moment old has
// no owner left, and QLockFile removes it only when no process holds its native lock.
void breakAbandonedLock(const QString& settingsFile) {
    const QFileInfo lock(settingsFile + QStringLiteral(".lock"));
    if (!lock.exists() || lock.size() != 0) return;
    QLockFile probe(lock.filePath());
    probe.setStaleLockTime(100ms);
    if (probe.tryLock(500ms)) probe.unlock();
}

// QSettings says only "access error"; the file system tells why.
QString accessProblem(const QString& path) {
    const QFileInfo file(path);
    if (file.isDir()) return QStringLiteral("it is a folder");
    if (file.exists()) {
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly)) return probe.errorString();
        return file.isWritable() ? QStringLiteral("saving it failed") : QStringLiteral("it is read-only");
    }
    QFileInfo folder(file.absolutePath());
    while (!folder.exists() && !folder.isRoot()) folder = QFileInfo(folder.absolutePath());
    return folder.isDir() ? QStringLiteral("%1 is not writable").arg(folder.filePath())
                          : QStringLiteral("%1 is not a folder").arg(folder.filePath());
}

// QSettings takes a file it cannot reach (a link to itself, a folder it may not enter) for no
// file at all; empty when there is a file or truly none.
QString unreachable(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 || errno == ENOENT || errno == ENOTDIR)
        return {};
    return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

PreferencesStore::PreferencesStore(const QString& filePath, QObject* parent)
    : QObject(parent), settings_(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {
    // QSettings parses a section's keys when one is first asked for: all of them now, so that a
    // damaged file is told at the start.
    (void)settings_->allKeys();
    reportFailure(false);
}

PreferencesStore::~PreferencesStore() {
    // QSettings would save what is pending without a word.
    if (checkPending_) sync();
}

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
    // Every change is saved soon after, from the event loop.
    breakAbandonedLock(settings_->fileName());
    const QVariant old = settings_->value(key);
    settings_->setValue(key, value);
    checkSaveSoon();
    if (old != settings_->value(key)) Q_EMIT changed(key);
}

void PreferencesStore::checkSaveSoon() {
    // QSettings saves from the event loop and keeps a failure to itself: save right after it
    // and look.
    if (checkPending_) return;
    checkPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            checkPending_ = false;
            sync();
        },
        Qt::QueuedConnection);
}

void PreferencesStore::reportFailure(bool writing) {
    // QSettings keeps its first error for good, so there is one to tell per store.
    if (failureReported_) return;
    const QString path = settings_->fileName();
    QString why;
    switch (settings_->status()) {
        case QSettings::NoError:
            if (!writing) why = unreachable(path);
            break;
        case QSettings::FormatError:
            // Found reading, also when a save reads what another process wrote.
            writing = false;
            why = QStringLiteral("not a valid INI file");
            break;
        case QSettings::AccessError:
            why = accessProblem(path);
            break;
    }
    if (why.isEmpty()) return;
    failureReported_ = true;
    qCWarning(lcHorlune, "Preferences: cannot %s %s: %s", writing ? "write" : "read", qUtf8Printable(path),
              qUtf8Printable(why));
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
    breakAbandonedLock(settings_->fileName());
    settings_->remove(key);
    checkSaveSoon();
    Q_EMIT changed(key);
}

bool PreferencesStore::contains(const QString& key) const {
    return settings_->contains(key);
}
QString PreferencesStore::filePath() const {
    return settings_->fileName();
}
void PreferencesStore::sync() {
    breakAbandonedLock(settings_->fileName());
    settings_->sync();
    reportFailure(true);
}

}  // namespace horlune
