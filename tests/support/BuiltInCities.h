#pragma once

#include <QString>

#include "model/City.h"

namespace horlune::test {

// The catalog city of that name; an empty city when there is none.
inline City builtIn(const QString& name) {
    for (const City& c : City::builtInCities())
        if (c.name == name) return c;
    return {};
}

}  // namespace horlune::test
