/*
 * Looks up names of places and languages in ICU: cities and zone abbreviations in its zone string
 * bundles, countries, scripts and regions through icu::Locale. A single city lookup uses a
 * per-thread cache of opened bundles, while the two listings over many languages walk each bundle
 * with the C API and close it at once. Bundle keys have a colon where zone identifiers have a
 * slash, so each side converts. An ICU failure gives an empty result or skips that language rather
 * than reporting an error.
 */
#include "LocaleNames.h"

#include <QHash>
#include <QSet>
#include <memory>
#include <mutex>

#include <unicode/resbund.h>
#include <unicode/timezone.h>
#include <unicode/tznames.h>
#include <unicode/ures.h>
#include <unicode/utypes.h>

#include "IcuText.h"

namespace horlune {
namespace {

// A locale's zone strings, opened once per locale and thread. Read directly rather than
// through a TimeZoneNames, which also reads every metazone's mapping and its names: half a
// megabyte of ICU's data kept resident for a city's name.
icu::ResourceBundle* zoneStringsOf(const QString& locale) {
    // Being per thread, the cache needs no lock. Entries are not removed, and a rehash moves the
    // shared_ptr but not the bundle, so a returned pointer stays good for the thread's life;
    // callers must not delete it.
    thread_local QHash<QString, std::shared_ptr<icu::ResourceBundle>> all;
    auto it = all.find(locale);
    if (it == all.end()) {
        UErrorCode st = U_ZERO_ERROR;
        icu::ResourceBundle bundle(U_ICUDATA_NAME "-zone", icuLocale(locale), st);
        std::shared_ptr<icu::ResourceBundle> strings;
        if (U_SUCCESS(st)) {
            strings = std::make_shared<icu::ResourceBundle>(bundle.getWithFallback("zoneStrings", st));
            if (U_FAILURE(st)) strings.reset();
        }
        // A failed open is stored too, as null, so a locale without zone strings is tried only
        // once per thread.
        it = all.insert(locale, strings);
    }
    return it->get();
}

QString ustring(const UChar* s, int32_t length) {
    // Copies the text, so the result outlives the bundle that s points into.
    return QString(reinterpret_cast<const QChar*>(s), length);
}

// The languages of ICU's locales, one each: their zone names cover the regional variants'.
QStringList languagesWithZoneNames() {
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    QStringList out;
    QSet<QString> seen;
    for (int32_t i = 0; i < count; ++i) {
        const QString language = QString::fromLatin1(locales[i].getLanguage());
        // Variants collapse into their language: "de", "de_AT" and "de_CH" add a single "de".
        if (!language.isEmpty() && !seen.contains(language)) {
            seen.insert(language);
            out << language;
        }
    }
    // Regional Englishes name zones their own way ("IST" in India, "AEST" in Australia).
    for (const char* english : {"en_AU", "en_CA", "en_GB", "en_IE", "en_IN", "en_NZ"})
        out << QLatin1String(english);
    return out;
}

// Each table of a locale's zoneStrings: its key ("Asia:Tokyo", "meta:Europe_Central") and
// the strings of the keys asked for.
template <typename Each>
void visitZoneStrings(const QString& language, std::initializer_list<const char*> keys, Each each) {
    UErrorCode st = U_ZERO_ERROR;
    UResourceBundle* bundle = ures_open(U_ICUDATA_NAME "-zone", language.toLatin1().constData(), &st);
    if (U_FAILURE(st)) return;
    // Only the locale's own strings: what it inherits from a parent is visited there.
    UResourceBundle* strings = ures_getByKey(bundle, "zoneStrings", nullptr, &st);
    while (U_SUCCESS(st) && ures_hasNext(strings)) {
        UResourceBundle* zone = ures_getNextResource(strings, nullptr, &st);
        if (U_FAILURE(st)) break;
        // Besides zones and metazones, zoneStrings holds plain strings such as the GMT format,
        // which have no keys to look up.
        if (ures_getType(zone) == URES_TABLE) {
            const QString key = QString::fromLatin1(ures_getKey(zone));
            for (const char* k : keys) {
                // A status of its own for each key: a zone lacking one of them is normal and must
                // not end the loop through st.
                UErrorCode kst = U_ZERO_ERROR;
                int32_t length = 0;
                const UChar* s = ures_getStringByKey(zone, k, &length, &kst);
                if (U_SUCCESS(kst) && length > 0) each(key, ustring(s, length));
            }
        }
        // Passing null above made ICU allocate this bundle, so it is closed on each turn.
        ures_close(zone);
    }
    ures_close(strings);
    ures_close(bundle);
}

}  // namespace

QString LocaleNames::canonicalID(const QString& zone) {
    UErrorCode st = U_ZERO_ERROR;
    icu::UnicodeString canonical;
    icu::TimeZone::getCanonicalID(toIcu(zone), canonical, st);
    return U_FAILURE(st) ? QString() : fromIcu(canonical);
}

QString LocaleNames::exemplarCity(const QString& zone, const QString& locale) {
    const QString canonical = canonicalID(zone);
    // ICU makes one up from any identifier with a slash ("Etc/GMT-3" -> "GMT-3").
    if (canonical.isEmpty() || canonical.startsWith(QLatin1String("Etc/")) ||
        canonical.startsWith(QLatin1String("SystemV/")))
        return {};
    if (icu::ResourceBundle* strings = zoneStringsOf(locale)) {
        QByteArray key = canonical.toLatin1();
        key.replace('/', ':');
        UErrorCode st = U_ZERO_ERROR;
        // "Asia/Tokyo" is looked up as "Asia:Tokyo", then its "ec" string. A miss at either step
        // leaves st failed, and the identifier's last part is used instead.
        icu::ResourceBundle names = strings->getWithFallback(key.constData(), st);
        const icu::UnicodeString city =
            U_SUCCESS(st) ? names.getWithFallback("ec", st).getString(st) : icu::UnicodeString();
        if (U_SUCCESS(st) && !city.isEmpty()) return fromIcu(city);
    }
    // As ICU names a zone its locale leaves unnamed: by its identifier's last part.
    const qsizetype slash = canonical.lastIndexOf(u'/');
    // Rejects an identifier with no slash (-1), a leading one (0) or nothing after the last.
    // "America/New_York" has its slash at 7, so mid(8) gives "New_York" and then "New York".
    if (slash <= 0 || slash + 1 == canonical.size()) return {};
    return canonical.mid(slash + 1).replace(u'_', u' ');
}

QList<std::pair<QString, QString>> LocaleNames::exemplarCitiesEverywhere() {
    QList<std::pair<QString, QString>> out;
    QSet<QString> seen;
    for (const QString& language : languagesWithZoneNames()) {
        visitZoneStrings(language, {"ec"}, [&](const QString& key, const QString& city) {
            if (key.startsWith(QLatin1String("meta:"))) return;
            QString zone = key;
            zone.replace(u':', u'/');
            // The newline keeps zone and city apart in the key. Languages that share a spelling,
            // as German and Spanish do with "Tokio", yield one pair.
            if (const QString pair = zone + u'\n' + city; !seen.contains(pair)) {
                seen.insert(pair);
                out.append({zone, city});
            }
        });
    }
    return out;
}

QList<LocaleNames::Abbreviation> LocaleNames::zoneAbbreviations(const QStringList& only) {
    UErrorCode st = U_ZERO_ERROR;
    // Needed only to map metazones to zones, which does not depend on a language, so the root
    // locale serves for all of them.
    std::unique_ptr<icu::TimeZoneNames> root(icu::TimeZoneNames::createInstance(icu::Locale::getRoot(), st));
    if (U_FAILURE(st)) return {};
    QHash<QString, QString> references;
    QList<Abbreviation> out;
    QSet<QString> seen;
    for (const QString& language : only.isEmpty() ? languagesWithZoneNames() : only) {
        visitZoneStrings(language, {"sg", "ss", "sd"}, [&](const QString& key, const QString& abbreviation) {
            QString zone;
            if (key.startsWith(QLatin1String("meta:"))) {
                const QString metazone = key.mid(5);
                auto it = references.find(metazone);
                // The same metazones recur in language after language, so each is resolved once
                // per call. One without a reference zone is remembered as empty and dropped below.
                if (it == references.end()) {
                    icu::UnicodeString reference;
                    root->getReferenceZoneID(toIcu(metazone), "001", reference);
                    it = references.insert(metazone, reference.isBogus() ? QString() : fromIcu(reference));
                }
                zone = *it;
            } else {
                zone = key;
                zone.replace(u':', u'/');
            }
            if (zone.isEmpty()) return;
            // The language is part of the key, so an abbreviation shared by two languages is
            // listed for both; only repeats within one language go, as when the generic and
            // standard names are the same.
            if (const QString triple = language + u'\n' + abbreviation + u'\n' + zone;
                !seen.contains(triple)) {
                seen.insert(triple);
                out.append({language, abbreviation, zone});
            }
        });
    }
    return out;
}

QString LocaleNames::countryName(const QString& code, const QString& locale) {
    const icu::Locale country("und", code.toLatin1().constData());
    icu::UnicodeString name;
    country.getDisplayCountry(icuLocale(locale), name);
    // ICU answers an unknown code with the code itself.
    const QString out = fromIcu(name);
    return out == code ? QString() : out;
}

QString LocaleNames::likelyScript(const QString& locale) {
    icu::Locale l = icuLocale(locale);
    UErrorCode st = U_ZERO_ERROR;
    // Fills in only the subtags that are absent, so a script given in the locale is kept.
    l.addLikelySubtags(st);
    return U_FAILURE(st) ? QString() : QString::fromLatin1(l.getScript());
}

QString LocaleNames::likelyLanguage(const QString& countryCode) {
    icu::Locale l("und", countryCode.toLatin1().constData());
    UErrorCode st = U_ZERO_ERROR;
    // With the language undetermined, the country alone decides: "und_PL" becomes "pl_Latn_PL",
    // which gives "pl".
    l.addLikelySubtags(st);
    return U_FAILURE(st) ? QString() : QString::fromLatin1(l.getLanguage());
}

QString LocaleNames::threeLetterCode(const QString& countryCode) {
    const icu::Locale l("und", countryCode.toLatin1().constData());
    return QString::fromLatin1(l.getISO3Country());
}

QString LocaleNames::region(const QString& locale) {
    icu::Locale l = icuLocale(locale);
    // ICU returns an empty C string, not null, when there is no country, so the first character
    // tells. A region given in the locale wins over the likely one.
    if (*l.getCountry()) return QString::fromLatin1(l.getCountry());
    UErrorCode st = U_ZERO_ERROR;
    l.addLikelySubtags(st);
    return U_FAILURE(st) ? QString() : QString::fromLatin1(l.getCountry());
}

}  // namespace horlune
