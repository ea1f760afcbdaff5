#include "ListFormatter.h"

#include <QHash>
#include <QMutex>
#include <algorithm>
#include <array>
#include <memory>

#include <unicode/listformatter.h>

#include "IcuText.h"

namespace horlune {

namespace {

// The text a list of four of that kind puts between its second and third items.
QString middleOf(const icu::Locale& locale, UListFormatterType type, UListFormatterWidth width) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::ListFormatter> format(
        icu::ListFormatter::createInstance(locale, type, width, status));
    if (U_FAILURE(status) || !format) return {};
    const std::array<icu::UnicodeString, 4> marks{u"\uE000", u"\uE001", u"\uE002", u"\uE003"};
    icu::UnicodeString out;
    format->format(marks.data(), int32_t(marks.size()), out, status);
    const QString text = fromIcu(out);
    const qsizetype from = text.indexOf(QChar(0xE001)), to = text.indexOf(QChar(0xE002));
    return U_SUCCESS(status) && from >= 0 && to > from + 1 ? text.mid(from + 1, to - from - 1) : QString();
}

bool hasLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

}  // namespace

QString ListFormatter::separator(const QString& locale) {
    static QMutex mutex;
    static QHash<QString, QString> known;
    const QMutexLocker lock(&mutex);
    if (auto it = known.constFind(locale); it != known.cend()) return *it;
    // The comma of a list, without its "and": where every item takes the conjunction (Arabic
    // "A وB وC"), the comma of its list of units ("A، وB") without the word.
    const icu::Locale l = icuLocale(locale);
    QString found = middleOf(l, ULISTFMT_TYPE_AND, ULISTFMT_WIDTH_WIDE);
    if (found.trimmed().isEmpty() || hasLetter(found)) {
        found = middleOf(l, ULISTFMT_TYPE_UNITS, ULISTFMT_WIDTH_SHORT);
        found.removeIf([](QChar c) { return c.isLetter(); });
    }
    if (found.trimmed().isEmpty()) found = QStringLiteral(", ");
    known.insert(locale, found);
    return found;
}

QString ListFormatter::items(const QString& locale, const QStringList& parts) {
    return parts.join(separator(locale));
}

}  // namespace horlune
