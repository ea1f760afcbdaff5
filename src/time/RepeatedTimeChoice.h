#pragma once

namespace horlune {

// Which of the two instants of a wall-clock reading that occurs twice is meant.
enum class RepeatedTimeChoice { first, second };

}  // namespace horlune
