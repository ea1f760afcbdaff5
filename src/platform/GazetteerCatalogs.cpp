/*
 * Turns a locale into a chain of catalog folders and merges their geonames.mo files into one
 * lookup. The merged result, or its absence, is cached under the locale string exactly as given,
 * behind a mutex. Listing the languages and visiting all texts go straight to disk and take no
 * lock.
 */
#include "GazetteerCatalogs.h"

#include <QDir>
#include <QHash>
#include <mutex>

#include "LocaleNames.h"

namespace horlune {
namespace {

QString catalogPath(const QString& dir, const QString& language) {
    return dir + u'/' + language + QStringLiteral("/LC_MESSAGES/geonames.mo");
}

}  // namespace

struct GazetteerCatalogs::Cache {
    std::mutex lock;
    // Null where a locale has no catalog; never erased, so pointers stay valid.
    QHash<QString, std::shared_ptr<const GettextCatalog>> byLocale;
};

GazetteerCatalogs::GazetteerCatalogs(QString localeDir) : dir_(std::move(localeDir)), cache_(new Cache) {}

GazetteerCatalogs::~GazetteerCatalogs() = default;

GazetteerCatalogs& GazetteerCatalogs::shared() {
    static GazetteerCatalogs catalogs(QStringLiteral("/usr/share/locale"));
    return catalogs;
}

QStringList GazetteerCatalogs::candidates(const QString& locale) {
    // "de_DE.UTF-8@euro" and "de-DE" alike.
    QString name = locale.section(u'@', 0, 0).section(u'.', 0, 0);
    name.replace(u'-', u'_');
    const QString language = name.section(u'_', 0, 0);
    if (language.isEmpty()) return {};
    QStringList out;
    const QStringList parts = name.split(u'_', Qt::SkipEmptyParts);
    // language_REGION, language_Script, language.
    QString region, script;
    // Four characters mean a script and the first other part is the region: "zh-Hant-TW" gives
    // zh_TW, zh_Hant, zh.
    for (const QString& p : parts.mid(1)) {
        if (p.size() == 4)
            script = p;
        else if (region.isEmpty())
            region = p;
    }
    if (script.isEmpty()) script = LocaleNames::likelyScript(name);
    if (!region.isEmpty()) out << language + u'_' + region;
    if (!script.isEmpty()) out << language + u'_' + script;
    out << language;
    return out;
}

const GettextCatalog* GazetteerCatalogs::forLocale(const QString& locale) {
    // Held through the file reads too, so two threads asking for the same locale cannot both build
    // it; the second waits.
    std::lock_guard guard(cache_->lock);
    if (auto it = cache_->byLocale.constFind(locale); it != cache_->byLocale.cend()) return it->get();
    std::optional<GettextCatalog> merged;
    const QStringList folders = candidates(locale);
    // Broadest folder first, since each overlay replaces what is already there: for "de_AT" the
    // texts of "de" are read early and those of "de_AT" win.
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        auto read = GettextCatalog::read(catalogPath(dir_, *folder));
        if (!read) continue;
        if (merged)
            merged->overlay(*read);
        else
            merged = std::move(read);
    }
    std::shared_ptr<const GettextCatalog> found =
        merged ? std::make_shared<const GettextCatalog>(std::move(*merged)) : nullptr;
    // A null is stored as well, so a locale without catalogs costs the disk lookups only once.
    cache_->byLocale.insert(locale, found);
    // The cache keeps ownership. A rehash moves the shared_ptr, not the catalog it points to.
    return found.get();
}

QStringList GazetteerCatalogs::languages() const {
    QStringList out;
    const QStringList folders = QDir(dir_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& folder : folders)
        if (QFile::exists(catalogPath(dir_, folder))) out << folder;
    return out;
}

void GazetteerCatalogs::visitAll(const Visitor& each) const {
    for (const QString& language : languages())
        GettextCatalog::visitFile(catalogPath(dir_, language), [&](const QString& key, const QString& text) {
            each(language, key, text);
        });
}

}  // namespace horlune
