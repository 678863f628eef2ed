// The trotting races: the names file, the drawn races, the coupon with its marks and stake, and the
// pool result. The race window keeps a `RaviTila` for as long as the program runs; nothing of the
// farm is read or changed, but the draws come from the game's one generator.
#pragma once

#include "core/state/paths.h"
#include "core/state/ui.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vorna {

inline constexpr int lähtöjä = 8;         // races drawn; the first seven are on show
inline constexpr int näkyviäLähtöjä = 7;
inline constexpr int paikkoja = 11;       // horse slots drawn a race; the first ten are on show
inline constexpr int rivejä = 10;
inline constexpr int nimiäEnintään = 100;

using Lähtötaulu = std::array<std::array<std::string, paikkoja>, lähtöjä>;

struct RaviTila {
    std::vector<std::string> HevosNimet;
    uint8_t NimiMäärä = 0;
    Lähtötaulu LähtöNimet, LähtöKertoimet, LähtöMerkit;
    uint8_t ValittuLähtö = 0;
    std::string VetoTyyppi; // "Trio", "V75", "Voittajaveto"; empty until the first choice
    int32_t Panos = 0;

    // The rows on show: the name labels, the odds labels and the mark boxes.
    std::array<std::string, rivejä> RaviNimi, Kerroin, Ruutu;
    std::string otsikko = "Rivi : ";
    bool kuponki = true; // the betting panel; hidden while the result shows
    bool tulos = false;  // the result panel
    std::vector<std::string> Tulos; // its printed lines

    RaviTila();
};

// The names file, "\Data\RaviHevoset.txt".
std::filesystem::path raviHevostenTiedosto(const Kansiot& kansiot);

// "Lyö vetoa": the betting panel again, the bet type "Trio"; nothing is drawn.
void LyöVetoa(RaviTila& t);

// A bet-type button: the names read and all races drawn again, then the type set and the ten mark
// boxes emptied. `tiedosto` is the names file.
void ValitseVetoTyyppi(Peli& p, const std::filesystem::path& tiedosto, RaviTila& t, const std::string& tyyppi);

// Reads the names file (at most a hundred names) and draws the eight races. A missing or empty file
// shows a notice and leaves the races as they were; a file that cannot be read is a run-time error.
void LataaRaviHevoset(Peli& p, const std::filesystem::path& tiedosto, RaviTila& t);

// A race button: race `lähtö` (0 to 6) on show with its stored marks.
void NäytäLähtö(RaviTila& t, int lähtö);

// A click on the name of row `rivi`, and on its odds.
void NimiKlikki(RaviTila& t, int rivi);
void KerroinKlikki(RaviTila& t, int rivi);

// "+" and "-" of the stake.
void PanosPlus(RaviTila& t);
void PanosMiinus(RaviTila& t);

// The pool of one race day.
struct Ravitulos {
    int voittaja = 0;          // the winning row, from 0
    int32_t osallistujat = 0;  // P
    int32_t vaihto = 0;        // T, the turnover
    int32_t n5 = 0, n6 = 0, n7 = 0;
    double q5 = 0, q6 = 0, q7 = 0;
};

// The prizes of each class from the turnover and the winners' counts.
void Palkinnot(Ravitulos& r);

// Draws the pool: the winning row, the participants, the turnover with the stake, the winners.
Ravitulos ArvoTulos(Random& rnd, int32_t panos);

// "Hyväksy kuponki": an incomplete coupon shows its notice and gives false; otherwise the result is
// drawn and printed on the result panel, which replaces the betting panel.
bool HyväksyKuponki(Peli& p, RaviTila& t);

// The result panel's "sulje": the panel hides; the betting panel waits for "Lyö vetoa".
inline void SuljeTulos(RaviTila& t) { t.tulos = false; }

} // namespace vorna
