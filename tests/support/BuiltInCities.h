#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "model/City.h"

namespace horlune::test {

// The catalog city of that name; an empty city when there is none.
inline City builtIn(const QString& name) {
    for (const City& c : City::builtInCities())
        if (c.name == name) return c;
    return {};
}

// The catalog's cities of those names, in that order.
inline QList<City> builtIns(const QStringList& names) {
    QList<City> out;
    for (const QString& n : names) out << builtIn(n);
    return out;
}

}  // namespace horlune::test
