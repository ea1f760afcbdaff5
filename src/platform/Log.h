#pragma once

#include <QLoggingCategory>

namespace horlune {

// The app's one category, "horlune": what fails without stopping the app, and would otherwise
// pass unseen (QT_LOGGING_RULES="horlune.warning=false" silences it).
Q_DECLARE_LOGGING_CATEGORY(lcHorlune)

}  // namespace horlune
