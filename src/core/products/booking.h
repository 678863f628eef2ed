// Booking money and stock into the record's 32-bit float fields: sums in double, stored as float.
#pragma once

#include "core/state/numerics.h"

namespace vorna {

inline void kirjaa(float& kenttä, double määrä) { lisää(kenttä, määrä); }

} // namespace vorna
