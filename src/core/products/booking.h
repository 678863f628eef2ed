// Booking money and stock into the record's 32-bit float fields: sums in double, stored as float.
#pragma once

namespace vorna {

inline void kirjaa(float& kenttä, double määrä)
{
    kenttä = static_cast<float>(static_cast<double>(kenttä) + määrä);
}

} // namespace vorna
