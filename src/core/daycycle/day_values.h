// Values one day step passes between its steps, and the draw helper every daily rule uses.
#pragma once

#include "core/state/random.h"

#include <cstdint>

namespace vorna {

// Live for one day step; none of them is saved.
struct PäivänArvot {
    int32_t TyöntekijöitäYhteensä = 0;   // all workers, for the star rating
    int32_t RakennustasojaYhteensä = 0;  // the 13 building levels summed, for the star rating
    float VarastonTäyttö = 0;            // the store fill measured before the day's animal products
    int32_t Rehuntarve = 0;              // the herd's feed estimate, kg a day
    float Laidunosuus = 1;               // the grazing animals' share of ration taken from the silo
    float Satopohja = 0;                 // the day's crop base outside winter
};

} // namespace vorna
