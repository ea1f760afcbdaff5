#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "GettextCatalog.h"

namespace horlune {

// The gazetteer's names in other languages: gettext catalogs (geonames.mo), one per language,
// keyed by GeoNames id for places ("2867714": "München"), by country code for countries
// ("DE") and by country and state code for states ("DE.02": "Bayern").
class GazetteerCatalogs {
public:
    // `localeDir` holds <language>/LC_MESSAGES/geonames.mo.
    explicit GazetteerCatalogs(QString localeDir);
    ~GazetteerCatalogs();

    // Over /usr/share/locale.
    static GazetteerCatalogs& shared();

    // The catalog of a locale's language: its region's and script's texts over the
    // language's ("de_AT" over "de"; "zh_TW" over "zh_Hant" over "zh"); null when there is none
    // (English has none: the gazetteer's own names are English). Read once per locale.
    const GettextCatalog* forLocale(const QString& locale);
    // The languages that have a catalog, by folder name.
    QStringList languages() const;
    // Every key and text of every catalog with the catalog's language (its folder name), read
    // afresh and kept by none: for building an index.
    using Visitor = std::function<void(const QString& language, const QString& key, const QString& text)>;
    void visitAll(const Visitor& each) const;

    // The folder names to try for a locale, most specific first.
    static QStringList candidates(const QString& locale);

private:
    struct Cache;

    QString dir_;
    std::unique_ptr<Cache> cache_;
};

}  // namespace horlune
