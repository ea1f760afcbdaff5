/*
 * Writes a search result as a slash-separated text id and reads it back. Each text field is
 * percent-encoded on its own, so the slash inside a zone name is not taken for a separator.
 * Reading checks the kind and number of fields, then their contents, then the zone against the
 * database, and gives nothing if a check fails. No instant is stored: instant() works it out from
 * the reading on each call.
 */
#include "SearchResultID.h"

#include <QStringList>
#include <cmath>

#include "platform/TimeZoneDatabase.h"
#include "time/WallClockResolution.h"

namespace horlune {
namespace {

// 1900-01-01 and 2200-01-01 on the 2001 scale.
constexpr qint64 kEarliestWallClock = -3187296000;
constexpr qint64 kLatestWallClock = 6279897600;

// Unreserved characters are kept, so the id never holds the separator nor any space.
QString encodedField(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

std::optional<QString> decodedField(const QString& field, bool mayBeEmpty) {
    // Percent-encoding makes at most three characters of a byte, so 200 ASCII characters take no
    // more than 600; anything longer is refused before it is decoded.
    if (field.size() > SearchResultID::kMaxFieldLength * 3) return std::nullopt;
    for (QChar c : field) {
        const bool unreserved = c.unicode() < 128 && (c.isLetterOrNumber() || c == u'-' || c == u'.' ||
                                                      c == u'_' || c == u'~' || c == u'%');
        if (!unreserved) return std::nullopt;
    }
    const QByteArray bytes = QByteArray::fromPercentEncoding(field.toLatin1());
    // The round trip below leaves one spelling for each text: "%2f" and "%41" are refused, because
    // encodedField() writes "%2F" and "A".
    const QString text = QString::fromUtf8(bytes);
    // Not UTF-8, or not what encodedField would have made of it.
    if (text.toUtf8() != bytes || encodedField(text) != field) return std::nullopt;
    if (text.size() > SearchResultID::kMaxFieldLength || (!mayBeEmpty && text.isEmpty())) return std::nullopt;
    for (QChar c : text)
        if (!c.isPrint()) return std::nullopt;
    return text;
}

std::optional<qint64> decodedInteger(const QString& field) {
    if (field.isEmpty() || field.size() > 12) return std::nullopt;
    bool ok = false;
    const qint64 v = field.toLongLong(&ok);
    // Refuses other spellings of the same number, such as "007", "+7" or "-0".
    if (!ok || QString::number(v) != field) return std::nullopt;
    return v;
}

}  // namespace

QString SearchResultID::encoded() const {
    const QString placeFields = encodedField(place.timeZoneIdentifier) + u'/' + encodedField(place.name) +
                                u'/' + encodedField(place.region);
    if (kind == Kind::place) return QStringLiteral("place/") + placeFields;
    // Rounded to whole seconds, because decodedInteger() reads no fraction.
    return QStringLiteral("conversion/") + QString::number(qint64(std::llround(wallClock))) + u'/' +
           (choice == RepeatedTimeChoice::first ? u'1' : u'2') + u'/' + placeFields;
}

std::optional<SearchResultID> SearchResultID::parse(const QString& text) {
    if (text.isEmpty() || text.size() > kMaxLength) return std::nullopt;
    const QStringList f = text.split(u'/');
    SearchResultID id;
    // Index of the zone field: 1 after "place", 3 after "conversion", its reading and its
    // occurrence.
    qsizetype next = 1;
    // split() keeps empty parts, so a place without a region still has four fields.
    if (f[0] == u"place" && f.size() == 4) {
        id.kind = Kind::place;
    } else if (f[0] == u"conversion" && f.size() == 6) {
        id.kind = Kind::conversion;
        const auto w = decodedInteger(f[1]);
        if (!w || *w < kEarliestWallClock || *w > kLatestWallClock || *w % 60 != 0) return std::nullopt;
        id.wallClock = Instant(*w);
        if (f[2] == u"1")
            id.choice = RepeatedTimeChoice::first;
        else if (f[2] == u"2")
            id.choice = RepeatedTimeChoice::second;
        else
            return std::nullopt;
        next = 3;
    } else {
        return std::nullopt;
    }
    const auto zone = decodedField(f[next], false);
    const auto name = decodedField(f[next + 1], false);
    const auto region = decodedField(f[next + 2], true);
    if (!zone || !name || !region) return std::nullopt;
    // Only a zone the database knows: the identifier names a file under the zone folder.
    if (!TimeZoneDatabase::shared().zone(*zone)) return std::nullopt;
    id.place = City(*name, *region, *zone);
    return id;
}

Instant SearchResultID::instant() const {
    return WallClockResolution::resolve(wallClock, place.timeZone()).instant(choice);
}

}  // namespace horlune
