#pragma once

#include <QUuid>

#include "City.h"
#include "platform/Instant.h"

namespace horlune {

// One entry of the Recent list: a checked minute, the city it was entered in, and when.
struct CheckedTime {
    static constexpr double kDefaultLength = 3600;
    static constexpr double kLongestLength = 86400;

    QUuid id;
    Instant date = 0;
    City city;
    Instant checkedAt = 0;
    // How long the checked time lasts, in seconds: the planner's selection when it was made.
    double length = kDefaultLength;

    CheckedTime() = default;
    CheckedTime(Instant date, City city, Instant checkedAt, QUuid id = QUuid::createUuid());

    bool operator==(const CheckedTime&) const = default;

    // Absent when a number is not finite: JSON cannot carry it.
    std::optional<QJsonObject> toJson() const;
    static std::optional<CheckedTime> fromJson(const QJsonValue& value);
    static std::optional<QByteArray> encodeList(const QList<CheckedTime>& entries);
    // All or nothing: one bad element fails the whole array.
    static std::optional<QList<CheckedTime>> decodeList(const QByteArray& data);
};

size_t qHash(const CheckedTime& entry, size_t seed = 0);

}  // namespace horlune
