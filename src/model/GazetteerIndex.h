#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/Gazetteer.h"

namespace horlune {

// The gazetteer's places with their names, states and countries folded once, searched in
// memory: a query takes a few milliseconds where the library's own search takes tens, and
// it understands "City, State" and "City, Country".
class GazetteerIndex {
public:
    explicit GazetteerIndex(QList<Gazetteer::Place> places);

    qsizetype size() const { return places_.size(); }

    // Places whose name has consecutive words starting with the words of the query's part
    // before the first comma. Each further comma-separated part must be contained in the
    // place's state or country. Case and accents are ignored as searchCities ignores them.
    // Order: the whole name equal to the query, then names that begin with it, then names
    // that hold it later; each by population, then in the gazetteer's order.
    QList<Gazetteer::Place> find(const QString& query) const;

    // Folded words of a text: "St. John's" -> {"st", "johns"}.
    static QStringList words(const QString& text);

private:
    struct Entry {
        QStringList words;
        QString state;
        QString country;
    };

    QList<Gazetteer::Place> places_;
    QList<Entry> entries_;
};

}  // namespace horlune
