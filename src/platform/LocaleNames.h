#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace horlune {

// ICU's names of places in every language: the cities that stand for zones (exemplar
// cities: "東京" for Asia/Tokyo in Japanese), countries, and the short names of zones.
// Zones are named by ICU's canonical identifiers, which keep old names (Asia/Calcutta):
// canonicalID() maps the database's names to them.
class LocaleNames {
public:
    LocaleNames() = delete;

    // A zone's exemplar city in a locale ("Tokio" for Asia/Tokyo in German); empty for a
    // zone of no city (UTC, Etc/GMT-3).
    static QString exemplarCity(const QString& zone, const QString& locale);
    // Every exemplar city that ICU's locales name explicitly, as (canonical zone, name) pairs,
    // without repeats. Cities whose name is their identifier's are not all among them.
    static QList<std::pair<QString, QString>> exemplarCitiesEverywhere();
    // Every short name a locale gives a zone or its metazone ("MEZ" in German, "IST" in
    // Indian English), as (language, abbreviation, canonical zone); a metazone's names go to
    // its reference zone for the world ("Europe/Paris" for Central European time). Only the
    // languages given, when some are.
    struct Abbreviation {
        QString language;
        QString abbreviation;
        QString zone;
    };
    static QList<Abbreviation> zoneAbbreviations(const QStringList& languages = {});
    // ICU's canonical identifier of a zone ("Asia/Kolkata" -> "Asia/Calcutta"); empty when
    // ICU does not know it.
    static QString canonicalID(const QString& zone);

    // A country's name in a locale ("DE", "ja_JP" -> "ドイツ"); empty when ICU has none.
    static QString countryName(const QString& code, const QString& locale);
    // The script a locale is written in, from its likely subtags ("zh_TW" -> "Hant").
    static QString likelyScript(const QString& locale);
    // The language most spoken in a country ("PL" -> "pl"), from the likely subtags.
    static QString likelyLanguage(const QString& countryCode);
    // A country's three-letter code ("US" -> "USA"); empty when ICU has none.
    static QString threeLetterCode(const QString& countryCode);
    // The region of a locale ("en_US" -> "US"), filled in from the likely subtags ("ja" -> "JP").
    static QString region(const QString& locale);
};

}  // namespace horlune
