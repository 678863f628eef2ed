// The bookkeeper's settings as the panel edits them. The settings are the record's
// `m.Tuotteet` (`Myy`, `Tyyli`, `rulla`), in the panel's and the save's line order
// `kirjanpitoRivit`; a new game has every box unticked, every style "Kaikki" and `rulla` 1.
#pragma once

#include "core/state/ui.h"

#include <string_view>

namespace vorna {

inline constexpr std::string_view tyyliKaikki = "Kaikki";
inline constexpr std::string_view tyyliPuolet = "Puolet";

// The panel opens from the bookkeeper's picture, which the products window shows at its opening
// only while a bookkeeper is employed.
inline bool kirjanpitäjäPaikalla(const Muuttujat& m) { return m.Työntekijät[TyöntekijäLaji::Kirjanpitäjä] >= 1; }

// A line's check box was set to `ruksi`: stores it, and plays "siirto" unless a saved game is
// being loaded (`Ladataan`), so setting the boxes from a save is silent.
void KirjanpitoRuksi(Peli& p, TuoteLaji::Arvo k, bool ruksi);

// A line's toggle button: plays "siirto"; "Kaikki" becomes "Puolet", any other text "Kaikki".
void VaihdaMyyntiTyyli(Peli& p, TuoteLaji::Arvo k);

// The interval label `MyyntiAika` for `rulla`: 0 "joka kuukausi", 1 "joka viikko".
std::string_view myyntiAikaTeksti(int16_t rulla);

} // namespace vorna
