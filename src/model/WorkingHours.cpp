/*
 * Checks working hours and converts them to and from JSON. Writing is strict and reading lenient:
 * encodeMap() gives up at the first invalid entry, while decodeMap() skips what fromJson() rejects
 * and returns the rest.
 */
#include "WorkingHours.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace horlune {
namespace {

// JSON numbers arrive as doubles, so this accepts only whole ones from 0 to 1439: 540 passes,
// while 540.5, 1440 and -1 give nothing.
std::optional<int> minuteOfDay(const QJsonValue& v) {
    if (!v.isDouble()) return std::nullopt;
    const double d = v.toDouble();
    // Range first: only a value in range may become an int.
    if (!(d >= 0 && d < WorkingHours::kMinutesPerDay) || d != std::floor(d)) return std::nullopt;
    return int(d);
}

}  // namespace

bool WorkingHours::isValid() const {
    // The end may lie before the start, as in 1320 to 360 for a night shift; only equal values are
    // refused.
    return start >= 0 && start < kMinutesPerDay && end >= 0 && end < kMinutesPerDay && start != end;
}

QJsonValue WorkingHours::toJson() const {
    return QJsonObject{{QStringLiteral("start"), start}, {QStringLiteral("end"), end}};
}

std::optional<WorkingHours> WorkingHours::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    const auto start = minuteOfDay(o.value(QStringLiteral("start")));
    const auto end = minuteOfDay(o.value(QStringLiteral("end")));
    if (!start || !end || *start == *end) return std::nullopt;
    return WorkingHours{*start, *end};
}

std::optional<QByteArray> WorkingHours::encodeMap(const QHash<QString, WorkingHours>& hours) {
    QJsonObject o;
    for (auto it = hours.begin(); it != hours.end(); ++it) {
        // An absent result tells failure apart from an empty map, which encodes as {}.
        if (!it.value().isValid()) return std::nullopt;
        o.insert(it.key(), it.value().toJson());
    }
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QHash<QString, WorkingHours> WorkingHours::decodeMap(const QByteArray& data) {
    QHash<QString, WorkingHours> out;
    const QJsonDocument doc = QJsonDocument::fromJson(data);
    // Malformed data parses to a null document, which is no object, so it ends here with an empty
    // map.
    if (!doc.isObject()) return out;
    const QJsonObject o = doc.object();
    for (auto it = o.begin(); it != o.end(); ++it)
        if (auto hours = fromJson(it.value())) out.insert(it.key(), *hours);
    return out;
}

}  // namespace horlune
