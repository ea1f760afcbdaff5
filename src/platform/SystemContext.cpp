/*
 * Reads time, zone and locale from the host on each call, so a change is seen without a restart.
 * The virtual getters can be replaced by an installed context, which current() prefers over a
 * built-in host object. The desktop's hour cycle is kept apart in an atomic and merged into the
 * locale name by localeName().
 */
#include "SystemContext.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cstdlib>

#include "IcuText.h"

namespace horlune {
namespace {

std::atomic<const SystemContext*> installed{nullptr};
std::atomic<SystemContext::HourCycle> desktopHourCycle{SystemContext::HourCycle::locale};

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
    // An empty TZ counts as unset. Once TZ holds a path, its result is final, even when it is
    // empty because the path lies outside a zoneinfo tree.
    if (const char* tz = std::getenv("TZ"); tz && *tz) {
        const QString s = QString::fromLocal8Bit(tz[0] == ':' ? tz + 1 : tz);
        if (!s.startsWith('/')) return s;
        // Often the system's own link (TZ=:/etc/localtime): the zone it leads to now.
        const QFileInfo file(s);
        return zoneIdentifierFromPath(file.isSymLink() ? file.symLinkTarget() : s);
    }
    const QFileInfo link(QStringLiteral("/etc/localtime"));
    if (link.isSymLink()) {
        // A link that leads outside a zoneinfo tree names no zone, so the search goes on to
        // /etc/timezone.
        if (QString id = zoneIdentifierFromPath(link.symLinkTarget()); !id.isEmpty()) return id;
    }
    return firstLine(QStringLiteral("/etc/timezone"));
}

QString SystemContext::localeName() const {
    QString posix = QStringLiteral("C");
    // POSIX precedence: the first variable that is set and not empty wins.
    for (const char* var : {"LC_ALL", "LC_TIME", "LANG"}) {
        if (const char* v = std::getenv(var); v && *v) {
            posix = QString::fromLocal8Bit(v);
            break;
        }
    }
    return withHourCycle(localeFromPosix(posix), hourCycle());
}

void SystemContext::setHourCycle(HourCycle cycle) {
    desktopHourCycle.store(cycle, std::memory_order_relaxed);
}

SystemContext::HourCycle SystemContext::hourCycle() {
    return desktopHourCycle.load(std::memory_order_relaxed);
}

QString SystemContext::withHourCycle(const QString& locale, HourCycle cycle) {
    if (cycle == HourCycle::locale) return locale;
    icu::Locale l = icuLocale(locale);
    UErrorCode st = U_ZERO_ERROR;
    l.setKeywordValue("hours", cycle == HourCycle::h23 ? "h23" : "h12", st);
    return U_SUCCESS(st) && !l.isBogus() ? QString::fromUtf8(l.getName()) : locale;
}

const SystemContext& SystemContext::current() {
    static const SystemContext host;
    const SystemContext* c = installed.load(std::memory_order_acquire);
    return c ? *c : host;
}

// The release store pairs with the acquire load in current(), so another thread sees a fully built
// context. The object must outlive its installation and any reference taken from current().
void SystemContext::install(const SystemContext* context) {
    installed.store(context, std::memory_order_release);
}

QString SystemContext::localeFromPosix(const QString& posix) {
    QString name = posix;
    QString modifier;
    // The modifier is split off before the charset is cut, or truncating at the dot would lose it:
    // "de_DE.UTF-8@euro" gives "@euro", then "de_DE", then both joined.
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
    // "zoneinfo/" is 9 characters long, and both prefixes below are 6:
    // ".../zoneinfo/right/Europe/Berlin" gives "Europe/Berlin".
    QString id = clean.mid(pos + 9);
    for (const char* prefix : {"posix/", "right/"}) {
        if (id.startsWith(QLatin1String(prefix))) id = id.mid(6);
    }
    return id;
}

}  // namespace horlune
