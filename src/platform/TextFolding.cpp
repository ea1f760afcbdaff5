/*
 * Reduces text to a form without case or accents, so that matching is a plain substring search on
 * two folded strings. If ICU fails, only case is folded.
 */
#include "TextFolding.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include "IcuText.h"

namespace horlune {

QString TextFolding::fold(const QString& text) {
    UErrorCode st = U_ZERO_ERROR;
    static const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(st);
    static const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(st);
    if (!nfd || !nfc) return text.toCaseFolded();
    const icu::UnicodeString decomposed = nfd->normalize(toIcu(text), st);
    icu::UnicodeString bare;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        // Works by code point, since a character outside the BMP takes two UTF-16 units.
        if (u_charType(c) != U_NON_SPACING_MARK) bare.append(c);
        i += U16_LENGTH(c);
    }
    bare.foldCase();
    const icu::UnicodeString composed = nfc->normalize(bare, st);
    return U_SUCCESS(st) ? fromIcu(composed) : text.toCaseFolded();
}

bool TextFolding::contains(const QString& text, const QString& query) {
    // A query that folds to nothing matches every text.
    return fold(text).contains(fold(query));
}

}  // namespace horlune
