#include "TextFolding.h"

#include <algorithm>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include "IcuText.h"

namespace horlune {

namespace {

// Letters with a stroke or a ligature have no decomposition to drop a mark from, yet people
// type them as the plain letters: Łódź as lodz, Øresund as oresund.
void foldUndecomposable(QString& s) {
    for (qsizetype i = 0; i < s.size(); ++i) {
        switch (s[i].unicode()) {
            case 0x0142:
                s[i] = u'l';
                break;  // ł
            case 0x00F8:
                s[i] = u'o';
                break;  // ø
            case 0x0111:
                s[i] = u'd';
                break;  // đ
            case 0x00F0:
                s[i] = u'd';
                break;  // ð
            case 0x0127:
                s[i] = u'h';
                break;  // ħ
            case 0x0131:
                s[i] = u'i';
                break;  // ı
            case 0x0167:
                s[i] = u't';
                break;  // ŧ
            case 0x00E6:
                s.replace(i, 1, QStringLiteral("ae"));
                break;
            case 0x0153:
                s.replace(i, 1, QStringLiteral("oe"));
                break;
            case 0x00FE:
                s.replace(i, 1, QStringLiteral("th"));
                break;
            default:
                break;
        }
    }
}

}  // namespace

QString TextFolding::fold(const QString& text) {
    // Most names and queries are plain ASCII, for which folding is lowering.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLower();
    UErrorCode st = U_ZERO_ERROR;
    static const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(st);
    static const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(st);
    if (!nfd || !nfc) return text.toCaseFolded();
    const icu::UnicodeString decomposed = nfd->normalize(toIcu(text), st);
    icu::UnicodeString bare;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        if (u_charType(c) != U_NON_SPACING_MARK) bare.append(c);
        i += U16_LENGTH(c);
    }
    bare.foldCase();
    const icu::UnicodeString composed = nfc->normalize(bare, st);
    if (U_FAILURE(st)) return text.toCaseFolded();
    QString out = fromIcu(composed);
    foldUndecomposable(out);
    return out;
}

bool TextFolding::contains(const QString& text, const QString& query) {
    // A query that folds to nothing matches every text.
    return fold(text).contains(fold(query));
}

}  // namespace horlune
