/*
 * Carries Recent entries to and from JSON and hashes them. A list passes through toJson or
 * fromJson one entry at a time, and one entry that fails makes the whole list fail, so a caller
 * gets a full list or none. Each entry embeds its city in the form City gives it. The hash takes
 * in the same fields that the defaulted equality compares.
 */
#include "CheckedTime.h"

#include <QHashFunctions>
#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace horlune {
namespace {

// Only the canonical 8-4-4-4-12 form; QUuid alone would also take braces. Checked by hand: a
// regular expression would bring in PCRE and its JIT at every start with a Recent list.
std::optional<QUuid> parseUuid(const QString& text) {
    if (text.size() != 36) return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const bool hex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        // Indexes 8, 13, 18 and 23 must hold a dash and the others a hex digit, so a dash one
        // place off fails too.
        if (dash ? c != u'-' : !hex) return std::nullopt;
    }
    return QUuid::fromString(text);
}

}  // namespace

CheckedTime::CheckedTime(Instant date, City city, Instant checkedAt, QUuid id)
    : id(id), date(date), city(std::move(city)), checkedAt(checkedAt) {}

std::optional<QJsonObject> CheckedTime::toJson() const {
    if (!std::isfinite(date) || !std::isfinite(checkedAt)) return std::nullopt;
    // Written in upper case; parseUuid takes either case, so the id survives the round trip.
    QJsonObject o{{QStringLiteral("id"), id.toString(QUuid::WithoutBraces).toUpper()},
                  {QStringLiteral("date"), date},
                  {QStringLiteral("city"), city.toJson()},
                  {QStringLiteral("checkedAt"), checkedAt}};
    // Older entries and builds know no length: an hour.
    if (length != kDefaultLength) o.insert(QStringLiteral("length"), length);
    return o;
}

std::optional<CheckedTime> CheckedTime::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    const QJsonValue id = o.value(QStringLiteral("id")), date = o.value(QStringLiteral("date")),
                     checkedAt = o.value(QStringLiteral("checkedAt"));
    // A missing key reads as undefined, which is neither text nor number, so it fails here just as
    // a wrong type does.
    if (!id.isString() || !date.isDouble() || !checkedAt.isDouble()) return std::nullopt;
    const auto uuid = parseUuid(id.toString());
    const auto city = City::fromJson(o.value(QStringLiteral("city")));
    if (!uuid || !city) return std::nullopt;
    CheckedTime entry(date.toDouble(), *city, checkedAt.toDouble(), *uuid);
    // A damaged length costs the entry its length, not its place in the list.
    const double length = o.value(QStringLiteral("length")).toDouble(kDefaultLength);
    // Both bounds count: 5400 is kept, while 30 or 90000 leaves the 3600 that the new entry starts
    // with. A missing or non-numeric length has already become 3600.
    if (std::isfinite(length) && length >= 60 && length <= kLongestLength) entry.length = length;
    return entry;
}

std::optional<QByteArray> CheckedTime::encodeList(const QList<CheckedTime>& entries) {
    QJsonArray array;
    for (const CheckedTime& e : entries) {
        auto o = e.toJson();
        // Leaving the entry out instead would lose it without the caller knowing.
        if (!o) return std::nullopt;
        array.append(*o);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<QList<CheckedTime>> CheckedTime::decodeList(const QByteArray& data) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray()) return std::nullopt;
    QList<CheckedTime> entries;
    const QJsonArray array = doc.array();
    entries.reserve(array.size());
    for (const QJsonValue& v : array) {
        auto e = fromJson(v);
        if (!e) return std::nullopt;
        entries.append(std::move(*e));
    }
    return entries;
}

size_t qHash(const CheckedTime& entry, size_t seed) {
    QtPrivate::QHashCombine combine;
    seed = combine(seed, entry.id);
    seed = combine(seed, entry.date);
    seed = combine(seed, qHash(entry.city));
    seed = combine(seed, entry.checkedAt);
    return combine(seed, entry.length);
}

}  // namespace horlune
