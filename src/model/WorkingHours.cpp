/*
 * Checks working hours and moves them between memory and JSON, one value at a time or as a map
 * keyed by city id. Writing runs from encodeMap through isValid to toJson, and one invalid entry
 * refuses the whole map. Reading runs from decodeMap through fromJson, which checks the times
 * itself and leaves out what it cannot read.
 */
#include "WorkingHours.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace horlune {
namespace {

// A fraction such as 540.5, a negative, 1440 or a non-number gives nullopt; the negated range test
// also turns away NaN.
std::optional<int> minuteOfDay(const QJsonValue& v) {
    if (!v.isDouble()) return std::nullopt;
    const double d = v.toDouble();
    // Range first: only a value in range may become an int.
    if (!(d >= 0 && d < WorkingHours::kMinutesPerDay) || d != std::floor(d)) return std::nullopt;
    return int(d);
}

}  // namespace

bool WorkingHours::isValid() const {
    // A set mask runs from 1 to 127: zero would mean no working day, and 128 or more would set a
    // bit past Saturday.
    return start >= 0 && start < kMinutesPerDay && end >= 0 && end < kMinutesPerDay && start != end &&
           (!days || (*days != 0 && *days < (1u << 7)));
}

QJsonValue WorkingHours::toJson() const {
    QJsonObject o{{QStringLiteral("start"), start}, {QStringLiteral("end"), end}};
    if (days) {
        QJsonArray list;
        // Bit 0 is day 1, so a mask of 6 is written as [2, 3].
        for (int d = 1; d <= 7; ++d)
            if (*days & (1u << (d - 1))) list.append(d);
        o.insert(QStringLiteral("days"), list);
    }
    return o;
}

std::optional<WorkingHours> WorkingHours::fromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    const auto start = minuteOfDay(o.value(QStringLiteral("start")));
    const auto end = minuteOfDay(o.value(QStringLiteral("end")));
    if (!start || !end || *start == *end) return std::nullopt;
    WorkingHours hours{*start, *end, std::nullopt};
    // Days that do not read leave the country's, and the hours stand.
    const QJsonValue days = o.value(QStringLiteral("days"));
    if (days.isArray()) {
        std::uint8_t mask = 0;
        bool valid = !days.toArray().isEmpty();
        // One bad entry voids the whole list: [2, 9] leaves days unset, while a repeat as in [2,
        // 2, 3] sets the same bit again and gives 6.
        for (const QJsonValue& d : days.toArray()) {
            const double n = d.toDouble(0);
            if (!d.isDouble() || n != std::floor(n) || n < 1 || n > 7)
                valid = false;
            else
                mask |= std::uint8_t(1u << (int(n) - 1));
        }
        if (valid) hours.days = mask;
    }
    return hours;
}

std::optional<QByteArray> WorkingHours::encodeMap(const QHash<QString, WorkingHours>& hours) {
    QJsonObject o;
    for (auto it = hours.begin(); it != hours.end(); ++it) {
        if (!it.value().isValid()) return std::nullopt;
        o.insert(it.key(), it.value().toJson());
    }
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QHash<QString, WorkingHours> WorkingHours::decodeMap(const QByteArray& data) {
    QHash<QString, WorkingHours> out;
    const QJsonDocument doc = QJsonDocument::fromJson(data);
    if (!doc.isObject()) return out;
    const QJsonObject o = doc.object();
    for (auto it = o.begin(); it != o.end(); ++it)
        if (auto hours = fromJson(it.value())) out.insert(it.key(), *hours);
    return out;
}

}  // namespace horlune
