// The automatic slaughter's settings: the species' check boxes and the herds' limit boxes, what a
// box accepts, what a load makes of a stored limit, and the limit in effect.
#pragma once

#include "core/state/ui.h"

#include <optional>
#include <string>
#include <string_view>

namespace vorna {

// The limit boxes' design value.
inline constexpr int32_t teurasRajaOletus = 10;

// What a limit box accepts from the player: a whole number from 0 up, digits only, within 32 bits.
std::optional<int32_t> teurasRajaLuku(std::string_view teksti);

// A stored limit as a load reads it: the number floored to a whole number, as decimal text; the
// design value "10" for a text that is no number, a negative number or one beyond 32 bits.
std::string TeurasRajaNormaaliksi(std::string_view teksti);

// The limit in effect for herd r: the record's text as a whole number, the design value where the
// text is none (an empty box never means a limit of 0).
int32_t teurasRaja(const Muuttujat& m, TeurasRaja::Arvo r);
// The text the box shows for herd r.
std::string teurasRajaTeksti(const Muuttujat& m, TeurasRaja::Arvo r);

// The player types into the box of herd r: a whole number from 0 up becomes the limit; anything
// else (an empty box while typing) leaves the limit as it was. True when the text was taken.
bool asetaTeurasRaja(Muuttujat& m, TeurasRaja::Arvo r, std::string_view teksti);

// The portraits that open the panels: the butcher's shows with a slaughterhouse and a butcher,
// the tanner's with a tanner.
bool teurastajaPaikalla(const Muuttujat& m);
bool nahkuriPaikalla(const Muuttujat& m);

// The player ticks or clears a species' check box: "siirto", silent while a save is being loaded.
void TeurasValinta(Peli& p, TeurasLaatikko::Arvo laatikko, bool päällä);

} // namespace vorna
