#include "Log.h"

namespace horlune {

Q_LOGGING_CATEGORY(lcHorlune, "horlune")

}  // namespace horlune
