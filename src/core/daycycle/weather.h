// The day's weather `Keli`: accumulators, temperature walk, weather kind and its picture.
#pragma once

#include "core/state/report.h"
#include "core/state/ui.h"

#include <string>

namespace vorna {

// One weather day: fades `Aurinkoa` and `Vettä`, walks `Lämpötila` and `SääTyyppi`, sets the
// day's picture `SäänKuva` (a SääKuva index) and adds the day's sunshine or rain.
void Keli(Peli& p);

// The picture file of a SääKuva index ("\kuvat\sää\aurinkoinen.gif"); empty outside 0..9.
std::string sääKuvanTiedosto(int16_t kuva);
// The tooltip of a SääKuva index; empty outside 0..9.
std::string sääKuvanTeksti(int16_t kuva);

// The temperature label: "+20 °c", "+0 °c", "-5 °c", and its text colour.
std::string lämpötilanTeksti(int16_t lämpötila);
Väri lämpötilanVäri(int16_t lämpötila);

} // namespace vorna
