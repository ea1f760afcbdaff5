#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

#include "platform/TimeZone.h"

namespace horlune {

// One clock: a named place bound to a tz identifier, optionally renamed by the user.
struct City {
    QString name;
    QString region;
    QString timeZoneIdentifier;
    std::optional<QString> customName;

    City() = default;
    City(QString name, QString region, QString timeZoneIdentifier,
         std::optional<QString> customName = std::nullopt);

    // Identity: name and zone. Neither region nor custom name take part.
    QString id() const { return name + '|' + timeZoneIdentifier; }
    // The custom name as typed, else the place's name in the user's language.
    QString displayName() const;
    // The place's name and its state and country in the user's language ("東京", "日本"),
    // whatever name the user gave the clock.
    QString localizedName() const;
    QString localizedRegion() const;
    // The zone of the identifier, or the system's current zone when it is unknown.
    TimeZone timeZone() const;

    bool operator==(const City&) const = default;

    QJsonObject toJson() const;
    // Absent when a required key is missing or has the wrong type.
    static std::optional<City> fromJson(const QJsonValue& value);
    // Compact JSON array; absent when the list cannot be encoded.
    static std::optional<QByteArray> encodeList(const QList<City>& cities);
    // All or nothing: one bad element fails the whole array.
    static std::optional<QList<City>> decodeList(const QByteArray& data);

    // The 80 built-in cities, in table order.
    static const QList<City>& builtInCities();
    // Built-in cities merged with those derived from every known identifier, sorted by name.
    static const QList<City>& allPlaces();
    // What allPlaces holds, built afresh from the given identifiers and sorted for the locale.
    static QList<City> makeAllPlaces(const QStringList& identifiers, const QString& locale);
    // "America/Argentina/Buenos_Aires" -> Buenos Aires in America; absent for single-piece
    // identifiers and for the Etc, SystemV, US, Canada, Mexico, Brazil and Chile trees.
    static std::optional<City> cityForZoneIdentifier(const QString& identifier);
    // The city that stands for a zone; always a city.
    static City localCity(const TimeZone& zone);
};

size_t qHash(const City& city, size_t seed = 0);

}  // namespace horlune
