// Conversions between Qt and ICU strings and locales, for the adapters of this folder.
#pragma once

#include <QString>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace horlune {

inline icu::UnicodeString toIcu(const QString& s) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(s.utf16()), int32_t(s.size()));
}

inline QString fromIcu(const icu::UnicodeString& s) {
    return QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length());
}

inline icu::Locale icuLocale(const QString& name) {
    return icu::Locale(name.toUtf8().constData());
}

}  // namespace horlune
