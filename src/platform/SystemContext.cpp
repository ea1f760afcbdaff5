#include "SystemContext.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cstdlib>

namespace horlune {
namespace {

std::atomic<const SystemContext*> installed{nullptr};

QString firstLine(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readLine(4096)).trimmed();
}

}  // namespace

Instant SystemContext::now() const {
    return fromUnixSeconds(double(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
}

QString SystemContext::zoneIdentifier() const {
    if (const char* tz = std::getenv("TZ"); tz && *tz) {
        QString s = QString::fromLocal8Bit(tz[0] == ':' ? tz + 1 : tz);
        if (s.startsWith('/')) return zoneIdentifierFromPath(s);
        return s;
    }
    const QFileInfo link(QStringLiteral("/etc/localtime"));
    if (link.isSymLink()) {
        if (QString id = zoneIdentifierFromPath(link.symLinkTarget()); !id.isEmpty()) return id;
    }
    return firstLine(QStringLiteral("/etc/timezone"));
}

QString SystemContext::localeName() const {
    for (const char* var : {"LC_ALL", "LC_TIME", "LANG"}) {
        if (const char* v = std::getenv(var); v && *v) return localeFromPosix(QString::fromLocal8Bit(v));
    }
    return localeFromPosix(QStringLiteral("C"));
}

const SystemContext& SystemContext::current() {
    static const SystemContext host;
    const SystemContext* c = installed.load(std::memory_order_acquire);
    return c ? *c : host;
}

void SystemContext::install(const SystemContext* context) {
    installed.store(context, std::memory_order_release);
}

QString SystemContext::localeFromPosix(const QString& posix) {
    QString name = posix;
    QString modifier;
    if (int at = name.indexOf('@'); at >= 0) {
        modifier = name.mid(at);
        name.truncate(at);
    }
    if (int dot = name.indexOf('.'); dot >= 0) name.truncate(dot);
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return QStringLiteral("en_US_POSIX");
    return name + modifier;
}

QString SystemContext::zoneIdentifierFromPath(const QString& path) {
    const QString clean = QFileInfo(path).absoluteFilePath();
    const int pos = clean.lastIndexOf(QLatin1String("zoneinfo/"));
    if (pos < 0) return {};
    QString id = clean.mid(pos + 9);
    for (const char* prefix : {"posix/", "right/"}) {
        if (id.startsWith(QLatin1String(prefix))) id = id.mid(6);
    }
    return id;
}

}  // namespace horlune
