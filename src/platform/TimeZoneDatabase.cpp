#include "TimeZoneDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <unicode/simpletz.h>
#include <unicode/tznames.h>

#include "IcuText.h"
#include "IcuZoneBuilder.h"
#include "Log.h"
#include "SharedRuleBasedTimeZone.h"
#include "SystemContext.h"
#include "TimeZoneImpl.h"

namespace horlune {
namespace {

// Identifiers become file paths: accept only what tz names are made of.
bool isSafeIdentifier(const QString& id) {
    if (id.isEmpty() || id.startsWith('/') || id.endsWith('/') || id.contains(QLatin1String("..")) ||
        id.contains(QLatin1String("//")) || id.startsWith(QLatin1String("posix/")) ||
        id.startsWith(QLatin1String("right/")))
        return false;
    return std::all_of(id.begin(), id.end(), [](QChar c) {
        return c.unicode() < 128 && (c.isLetterOrNumber() || c == '/' || c == '_' || c == '-' || c == '+');
    });
}

// ICU's CLDR 42 data maps some zones to metazones whose rules they have since left
// (America/Ojinaga is on Central time, CLDR still calls it Mountain): compare our raw offset
// with the metazone's reference zone over the months around today.
bool cldrNamesContradictRules(const icu::UnicodeString& id, const icu::TimeZone& zone,
                              const TimeZoneDatabase& db) {
    UErrorCode st = U_ZERO_ERROR;
    thread_local std::unique_ptr<icu::TimeZoneNames> names(
        icu::TimeZoneNames::createInstance(icu::Locale::getRoot(), st));
    if (!names) return false;
    const double day = 86400000.0;
    // The real clock, not the pinned one: this is about the data on this machine, decided once.
    const double now = double(QDateTime::currentMSecsSinceEpoch());
    icu::UnicodeString lastMetazone;
    std::optional<TimeZone> reference;
    for (double t = now - 400 * day; t < now + 3 * 365 * day; t += 14 * day) {
        icu::UnicodeString mz;
        names->getMetaZoneID(id, t, mz);
        if (mz.isEmpty()) continue;
        if (mz != lastMetazone) {
            lastMetazone = mz;
            icu::UnicodeString golden;
            names->getReferenceZoneID(mz, "001", golden);
            std::string g;
            reference = db.zone(QString::fromStdString(golden.toUTF8String(g)));
        }
        if (!reference) continue;
        int32_t r1 = 0, d1 = 0, r2 = 0, d2 = 0;
        zone.getOffset(t, false, r1, d1, st);
        reference->impl().zone->getOffset(t, false, r2, d2, st);
        if (U_SUCCESS(st) && r1 != r2) return true;
    }
    return false;
}

// tzdata.zi's modification time, size and first (version) line; null without the file.
// Time and size alone miss a same-size file written within one tick of the file clock. Plain
// system calls, as this runs with the clocks' tick: QFileInfo's dates cost 200 us a call.
QByteArray dataStamp(const QString& tzdir) {
    const QByteArray path = QFile::encodeName(tzdir + QStringLiteral("/tzdata.zi"));
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) return {};
    char head[64];
    ssize_t n = 0;
    if (const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        n = ::read(fd, head, sizeof head);
        ::close(fd);
    }
    const QByteArray first = QByteArray(head, int(std::max<ssize_t>(n, 0))).split('\n').first();
    return QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qint64(st.st_mtim.tv_nsec)) + ' ' + QByteArray::number(qint64(st.st_size)) +
           ' ' + first;
}

}  // namespace

struct TimeZoneDatabase::Caches {
    std::mutex mutex;
    std::unordered_map<QString, std::shared_ptr<const TimeZone::Impl>> zones;
    // By canonical file path: a link shares its target's rules.
    std::unordered_map<QString, std::shared_ptr<const icu::RuleBasedTimeZone>> rules;
    // Zones of the data before an update, kept for identifiers whose new file fails to load.
    std::unordered_map<QString, std::shared_ptr<const TimeZone::Impl>> previous;
    // Files already warned about: a clock asks for its zone again and again.
    std::unordered_set<QString> unreadable;
    QByteArray dataStamp;
    std::chrono::steady_clock::time_point lastStampCheck{};
};

TimeZoneDatabase::TimeZoneDatabase(QString tzdir)
    : tzdir_(std::move(tzdir)), c_(std::make_unique<Caches>()) {}
TimeZoneDatabase::~TimeZoneDatabase() = default;

TimeZoneDatabase& TimeZoneDatabase::shared() {
    static TimeZoneDatabase db(qEnvironmentVariableIsEmpty("TZDIR") ? QStringLiteral("/usr/share/zoneinfo")
                                                                    : qEnvironmentVariable("TZDIR"));
    return db;
}

void TimeZoneDatabase::dropCacheIfDataChanged() const {
    // Callers hold c_->mutex. A stat at most once a second keeps this off the hot path.
    const auto now = std::chrono::steady_clock::now();
    if (now - c_->lastStampCheck < std::chrono::seconds(1)) return;
    c_->lastStampCheck = now;
    const QByteArray stamp = dataStamp(tzdir_);
    if (stamp == c_->dataStamp) return;
    if (!c_->dataStamp.isNull()) {
        for (auto& [id, impl] : c_->zones) c_->previous[id] = impl;
        c_->zones.clear();
        c_->rules.clear();
        c_->unreadable.clear();
    }
    c_->dataStamp = stamp.isNull() ? QByteArray("") : stamp;
}

std::shared_ptr<const TimeZone::Impl> TimeZoneDatabase::load(const QString& identifier) const {
    const QFileInfo file(tzdir_ + '/' + identifier);
    if (!file.isFile()) return nullptr;
    // Links (US/Eastern, Asia/Calcutta) are symlinks to their zone: build each file's rules once.
    const QString canonical = file.canonicalFilePath();
    std::shared_ptr<const icu::RuleBasedTimeZone> rules;
    {
        std::lock_guard lock(c_->mutex);
        if (auto it = c_->rules.find(canonical); it != c_->rules.end()) rules = it->second;
    }
    const icu::UnicodeString id = toIcu(identifier);
    if (!rules) {
        try {
            UErrorCode st = U_ZERO_ERROR;
            rules =
                tz::makeIcuZone(id, tz::TzifData::readFile(QFile::encodeName(canonical).toStdString()), st);
            if (U_FAILURE(st) || !rules) {
                reportUnreadable(canonical, identifier,
                                 std::string("ICU rejects its rules: ") + u_errorName(st));
                return nullptr;
            }
        } catch (const std::exception& e) {
            reportUnreadable(canonical, identifier, e.what());
            return nullptr;
        }
        std::lock_guard lock(c_->mutex);
        rules = c_->rules.try_emplace(canonical, std::move(rules)).first->second;
    }
    auto impl = std::make_shared<TimeZone::Impl>();
    impl->identifier = identifier;
    impl->zone = std::make_unique<tz::SharedRuleBasedTimeZone>(id, std::move(rules));
    impl->checkNames = true;
    return impl;
}

std::optional<TimeZone> TimeZoneDatabase::zone(const QString& identifier) const {
    if (!isSafeIdentifier(identifier)) return std::nullopt;
    {
        std::lock_guard lock(c_->mutex);
        dropCacheIfDataChanged();
        if (auto it = c_->zones.find(identifier); it != c_->zones.end()) return TimeZone(it->second);
    }
    std::shared_ptr<const TimeZone::Impl> impl = load(identifier);
    std::lock_guard lock(c_->mutex);
    if (!impl) {
        // After a tzdata update, keep the zone we had rather than lose it to a bad file.
        if (auto it = c_->previous.find(identifier); it != c_->previous.end())
            impl = it->second;
        else
            return std::nullopt;
    }
    return TimeZone(c_->zones.try_emplace(identifier, std::move(impl)).first->second);
}

void TimeZoneDatabase::reportUnreadable(const QString& file, const QString& identifier,
                                        const std::string& why) const {
    // A file of the tree that is no zone at all (leapseconds) is not a damaged one.
    if (QFileInfo(file).size() > 0 && !tz::TzifData::looksLikeTzif(QFile::encodeName(file).toStdString()))
        return;
    {
        std::lock_guard lock(c_->mutex);
        if (!c_->unreadable.insert(file).second) return;
    }
    qCWarning(lcHorlune, "Time zones: cannot read the zone file %s (%s): %s", qUtf8Printable(file),
              qUtf8Printable(identifier), why.c_str());
}

void TimeZoneDatabase::prepareInBackground(const QStringList& identifiers) const {
    if (identifiers.isEmpty()) return;
    // The pool is made after this database, so it is gone (its work waited for) before it.
    QThreadPool::globalInstance()->start([this, identifiers] {
        for (const QString& identifier : identifiers) zone(identifier);
    });
}

TimeZone TimeZoneDatabase::currentZone() const {
    if (auto z = zone(SystemContext::current().zoneIdentifier())) return *z;
    if (auto z = zone(QStringLiteral("UTC"))) return *z;
    return fixedOffsetZone(0);
}

QStringList TimeZoneDatabase::knownIdentifiers() const {
    QStringList ids;
    QFile zi(tzdir_ + QStringLiteral("/tzdata.zi"));
    if (zi.open(QIODevice::ReadOnly)) {
        while (!zi.atEnd()) {
            const QByteArray line = zi.readLine();
            if (line.startsWith("Z ") || line.startsWith("L ")) {
                const QList<QByteArray> f = line.simplified().split(' ');
                const QByteArray& name = line.startsWith("Z ") ? f.value(1) : f.value(2);
                if (!name.isEmpty()) ids.append(QString::fromUtf8(name));
            }
        }
    } else {
        QDirIterator it(tzdir_, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString id = QDir(tzdir_).relativeFilePath(path);
            // posixrules and localtime are files of the tree, not zones of the database.
            if (id == QLatin1String("posixrules") || id == QLatin1String("localtime")) continue;
            if (isSafeIdentifier(id) && tz::TzifData::looksLikeTzif(QFile::encodeName(path).toStdString()))
                ids.append(id);
        }
    }
    ids.removeIf([](const QString& id) { return !isSafeIdentifier(id); });
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

TimeZone TimeZoneDatabase::fixedOffsetZone(int seconds) {
    static std::mutex mutex;
    static std::unordered_map<int, std::shared_ptr<const TimeZone::Impl>> cache;
    std::lock_guard lock(mutex);
    if (auto it = cache.find(seconds); it != cache.end()) return TimeZone(it->second);
    QString id = QStringLiteral("GMT");
    if (seconds != 0) {
        const int a = std::abs(seconds);
        id += QString::asprintf("%c%02d%02d", seconds < 0 ? '-' : '+', a / 3600, a / 60 % 60);
        if (a % 60) id += QString::asprintf("%02d", a % 60);
    }
    auto impl = std::make_shared<TimeZone::Impl>();
    impl->identifier = id;
    impl->zone = std::make_unique<icu::SimpleTimeZone>(seconds * 1000, toIcu(id));
    return TimeZone(cache.emplace(seconds, std::move(impl)).first->second);
}

QStringList TimeZoneDatabase::abbreviations(const QString& identifier) const {
    if (!isSafeIdentifier(identifier)) return {};
    tz::TzifData data;
    const QString path = tzdir_ + u'/' + identifier;
    try {
        data = tz::TzifData::readFile(QFile::encodeName(path).toStdString());
    } catch (const std::exception& e) {
        // No file is no zone, not a fault.
        if (const QFileInfo file(path); file.isFile())
            reportUnreadable(file.canonicalFilePath(), identifier, e.what());
        return {};
    }
    constexpr int64_t since = 1577836800;  // 2020-01-01: what a zone says today, not before 2015
    std::vector<bool> used(data.types.size(), false);
    for (size_t i = 0; i < data.transitions.size() && i < data.typeIndex.size(); ++i) {
        const bool inEffectSince = i + 1 == data.transitions.size() || data.transitions[i + 1] > since;
        if (inEffectSince && data.typeIndex[i] < used.size()) used[data.typeIndex[i]] = true;
    }
    if (data.transitions.empty() && !used.empty()) used[0] = true;
    QStringList out;
    auto add = [&](const QString& abbreviation) {
        const bool letters = abbreviation.size() >= 2 && std::all_of(abbreviation.begin(), abbreviation.end(),
                                                                     [](QChar c) { return c.isLetter(); });
        if (letters && !out.contains(abbreviation)) out << abbreviation;
    };
    for (size_t i = 0; i < used.size(); ++i)
        if (used[i]) add(QString::fromStdString(data.types[i].abbr));
    // The footer's rule: "IST-2IDT,M3.4.4/26,M10.5.0" names IST and IDT.
    const QString footer = QString::fromStdString(data.footer);
    static const QRegularExpression names(QStringLiteral("^([A-Za-z]+)[^A-Za-z,<]+([A-Za-z]+)?"));
    if (const auto m = names.match(footer); m.hasMatch()) {
        add(m.captured(1));
        add(m.captured(2));
    }
    return out;
}

QString TimeZoneDatabase::version() const {
    QFile zi(tzdir_ + QStringLiteral("/tzdata.zi"));
    if (!zi.open(QIODevice::ReadOnly)) return {};
    const QString line = QString::fromUtf8(zi.readLine(256)).trimmed();  // "# version 2025b"
    return line.startsWith(QLatin1String("# version ")) ? line.mid(10) : QString();
}

const icu::TimeZone& TimeZone::Impl::namedZone() const {
    std::call_once(namedOnce_, [this] {
        if (!checkNames) return;
        icu::UnicodeString id;
        zone->getID(id);
        if (!cldrNamesContradictRules(id, *zone, TimeZoneDatabase::shared())) return;
        std::unique_ptr<icu::TimeZone> neutral(zone->clone());
        neutral->setID(icu::UnicodeString(u"Etc/Unknown"));
        named_ = std::move(neutral);
    });
    return named_ ? *named_ : *zone;
}

}  // namespace horlune
