#include "PlaceLookup.h"

namespace horlune {

PlaceLookup::~PlaceLookup() = default;

}  // namespace horlune
