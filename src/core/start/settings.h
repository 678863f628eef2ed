// The nine settings of `\Data\Asetukset.dat` (one value a line, Windows-1252), read whenever the
// start window loads; the game never writes the file.
#pragma once

#include "core/state/paths.h"
#include "core/state/ui.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vorna {

// One line of the file: a Boolean or a whole number within [pienin, suurin], with the value a
// missing or unreadable line gets.
struct Asetus {
    std::string_view nimi;
    bool Muuttujat::*totuus;
    int16_t Muuttujat::*luku;
    int16_t oletus;
    int16_t pienin;
    int16_t suurin;
};
extern const std::array<Asetus, 9> asetukset;

// Converts one line into its setting. A text that is no value is error 13; a number outside the
// setting's range is clamped.
void asetaAsetus(Muuttujat& m, const Asetus& a, std::string_view rivi);

// Reads the file into the record. A missing file is told and changes nothing. A line that does
// not convert is reported under the start window's place text and gets its default; missing
// lines get their defaults and are reported once. False when the player chose to stop there.
bool LueAsetukset(Peli& p, const Kansiot& kansiot);

// The last save's name, the first line of `\Data\Savetus.dat`. A missing file is told and gives
// an empty name, as does a name that is no valid save name; an empty file is error 62.
std::string LueViimeTallennus(Peli& p, const Kansiot& kansiot);

// The program version the start window sets at its load (`OhjelmanVersio`); saves carry it.
inline constexpr float pelinVersio = 1.5f;

// The start window's place text for errors of its start-up.
inline constexpr std::string_view alkuLatausPaikka = "Alku formi. Ladattaessa alku formia";

} // namespace vorna
