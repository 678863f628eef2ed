// The nine settings of `\Data\Asetukset.dat` (one value a line, Windows-1252), read whenever the
// start window loads; the game never writes the file.
#pragma once

#include "core/state/paths.h"
#include "core/state/ui.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vorna {

// One line of the file: a Boolean or a 16-bit whole number.
struct Asetus {
    std::string_view nimi;
    bool Muuttujat::*totuus;
    int16_t Muuttujat::*luku;
};
extern const std::array<Asetus, 9> asetukset;

// Converts one line into its setting: a Boolean, or a whole number rounded half to even. A text
// that is no value is error 13, a number past 16 bits error 6; either leaves the setting as it was.
void asetaAsetus(Muuttujat& m, const Asetus& a, std::string_view rivi);

// Reads the first nine lines of the file (of any size) into the record, one after the other into
// one buffer; the rest is never read. A missing file is told and changes nothing. Each error is
// reported under the start window's place text: a file that cannot be opened, or something other
// than a file in its place (error 75, naming it), is one report and changes nothing; a line that
// does not convert leaves its setting as it was; a line past the end of the file is error 62, and
// going on converts the last line read into that setting. False when the player chose to stop there.
bool LueAsetukset(Peli& p, const Kansiot& kansiot);

// The last save's name, the first line of `\Data\Savetus.dat` (of any size). A missing file, or
// something other than a file in its place, is told and gives an empty name, as does a name that
// is no valid save name; an empty file is error 62.
std::string LueViimeTallennus(Peli& p, const Kansiot& kansiot);

// The program version the start window sets at its load (`OhjelmanVersio`); saves carry it.
inline constexpr float pelinVersio = 1.5f;

// The start window's place text for errors of its start-up.
inline constexpr std::string_view alkuLatausPaikka = "Alku formi. Ladattaessa alku formia";

} // namespace vorna
