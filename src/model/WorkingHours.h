#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonValue>
#include <QString>
#include <cstdint>
#include <optional>

namespace horlune {

// A city's working hours as minutes of its local day. An end at or before the start is a
// shift that ends on the next day (22:00-06:00); it belongs to the day it starts on.
struct WorkingHours {
    static constexpr int kMinutesPerDay = 24 * 60;

    WorkingHours() = default;
    WorkingHours(int start, int end, std::optional<std::uint8_t> days = std::nullopt)
        : start(start), end(end), days(days) {}

    int start = 9 * 60;
    int end = 17 * 60;
    // Bit (weekday - 1) set for each working day, 1 = Sunday .. 7 = Saturday; absent for the
    // days of the city's country.
    std::optional<std::uint8_t> days;

    bool crossesMidnight() const { return end <= start; }
    // Start and end within the day and apart, and at least one working day when days are set.
    bool isValid() const;

    bool operator==(const WorkingHours&) const = default;

    // {"start": 540, "end": 1020}, and "days": [2, 3, 4, 5, 6, 7] when set (Monday to Saturday).
    QJsonValue toJson() const;
    static std::optional<WorkingHours> fromJson(const QJsonValue& value);
    // A JSON object of city id -> hours; absent when it cannot be encoded.
    static std::optional<QByteArray> encodeMap(const QHash<QString, WorkingHours>& hours);
    // Entries that do not decode are dropped one by one: a damaged city keeps the others'.
    static QHash<QString, WorkingHours> decodeMap(const QByteArray& data);
};

}  // namespace horlune
