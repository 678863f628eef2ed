// The workers window's three readouts: the worker total, the stress and the motivation ratings.
#pragma once

#include "core/workforce/workers_view.h"

#include <string_view>

namespace vorna {

// The total of all kinds' workers, summed wide.
long long työläisiäYhteensä(const Muuttujat& m);
// The ratings for the number of kinds without overtime, and for the motivation average.
std::string_view stressiArvio(int ilmanYlitöitä);
std::string_view motivaatioArvio(long long keskiarvo);

// Writes the total into `Työläisiä`.
void Lasketyöläiset(const Muuttujat& m, TyövoimaNäkymä& n);
// The stress rating from the overtime switches of all 17 kinds; empty when the total last written
// is below 1.
void Stressilasku(const Muuttujat& m, TyövoimaNäkymä& n);
// Recomputes the motivations and writes their rating; empty (and nothing recomputed) when the
// total last written is below 1.
void Motilasku(Muuttujat& m, TyövoimaNäkymä& n);

} // namespace vorna
