// The options that vornasim and vornashot share: the game to start or load, the days to run, the
// answers to questions, the player's actions (`--act`) and the save at the end.
#pragma once

#include "verbs.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace vorna::sim {

// One `--act D:VERB[:ARG...]`: the day before which it runs, its verb, its arguments and the
// option as given.
struct Toimi {
    long päivä = 0;
    const Verbi* verbi = nullptr;
    Arvot arvot;
    std::string teksti;
};

struct Valinnat {
    std::string data, nimi, lataa, tallenna;
    int vaikeus = -1, tavoite = -1;
    long päivät = 0;
    std::string vastaus = "Ei"; // the message window's answer to every question
    bool tähdet = true;         // a new game's star system (the start window's box)
    std::vector<Toimi> toimet;  // in the order given
    bool apua = false;          // --help

    bool uusiPeli() const { return !nimi.empty(); }
    bool peli() const { return uusiPeli() || !lataa.empty(); }
};

// A tool's own option with its value: true when the tool knows it; `virhe` set when the value
// is wrong.
using OmaValinta = std::function<bool(std::string_view nimi, std::string_view arvo, std::string& virhe)>;

struct Luettu {
    Valinnat valinnat;
    std::string virhe; // empty when the options are right
};

// Reads the options. Without `peliVaaditaan` a run may name no game at all (nothing else of the
// shared options is then allowed but --data and --answers).
Luettu lueValinnat(int argc, char** argv, const OmaValinta& oma = {}, bool peliVaaditaan = true);

// The shared options' usage and the verbs, after the tool's own first line(s).
void tulostaKäyttö(std::ostream& ulos, std::string_view alku);

} // namespace vorna::sim
