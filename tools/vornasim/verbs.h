// The player's actions of `--act D:VERB[:ARG...]`: one const table of verbs per window, combined
// in one list (verbs.cpp). A verb's action calls the very core command that the window's control
// calls, so it passes every check the player's click passes.
#pragma once

#include "core/state/paths.h"
#include "core/status/save_panel.h"

#include <array>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorna::sim {

// What an action works with: the game, its folders, the stream for the lines it prints of what
// the window shows (the player interface prints the notices itself), and the main window's own
// operations that run after an open (nothing on screen in vornasim).
struct Toimija {
    Peli& p;
    const Kansiot& kansiot;
    std::ostream& ulos;
    AvauksenNäkymä pääikkuna;
    // Gives the next question this answer instead of --answers' (a verb that stands for a "yes");
    // none: --answers holds.
    std::function<void(const std::string&)> vastaaSeuraavaan = {};
    // An action left no game to go on with (a next game that could not start): the run stops.
    bool pysäytetty = false;
};

using Arvot = std::vector<std::string>;

// One kind of argument: its name in the syntax, a short help, and what it accepts: the names of
// `nimet` (from the game's own tables where they exist), else what `kelpaa` accepts, else any
// text that is not empty. An optional argument may be left out, with those after it.
struct Argumentti {
    std::string_view nimi;
    std::string_view ohje;
    std::vector<std::string> (*nimet)() = nullptr;
    bool (*kelpaa)(std::string_view) = nullptr;
    bool valinnainen = false;
};

// One verb: its name, the window whose control it is, its arguments in order, its help and its
// action. The arguments are checked when the options are read, before any file is touched.
struct Verbi {
    std::string_view nimi;
    std::string_view ikkuna;
    std::array<const Argumentti*, 3> argumentit; // unused places null
    std::string_view ohje;
    void (*toimi)(Toimija& t, const Arvot& arvot);
};

// The verb tables, one per window (verbs_<subsystem>.cpp).
extern const std::span<const Verbi> tuoteVerbit;
extern const std::span<const Verbi> tilanneVerbit;
extern const std::span<const Verbi> eläinVerbit;
extern const std::span<const Verbi> maaVerbit;
extern const std::span<const Verbi> rakennusVerbit;
extern const std::span<const Verbi> tarvikeVerbit;
extern const std::span<const Verbi> työvoimaVerbit;
extern const std::span<const Verbi> pankkiVerbit;
extern const std::span<const Verbi> sopimusVerbit;
extern const std::span<const Verbi> käyrätVerbit;
extern const std::span<const Verbi> talliVerbit;

// Every verb, from the one list of tables.
const std::vector<const Verbi*>& kaikkiVerbit();

// The verb named so; null when there is none.
const Verbi* verbi(std::string_view nimi);

// Checks the arguments given to a verb: empty when they are right, else what is wrong.
std::string tarkistaArvot(const Verbi& v, const Arvot& arvot);

// The `--help` part on verbs: each verb with its syntax and help, then every argument kind with
// the names it accepts.
void tulostaVerbit(std::ostream& ulos);

// A message as one line: line feeds become " / ".
std::string yhdelleRiville(std::string_view teksti);

// A line the action prints for a control the player cannot reach now (a hidden picture, a
// disabled button): "unavailable: VERB: why". The action then does nothing.
void eiSaatavilla(Toimija& t, std::string_view verbi, std::string_view syy);

} // namespace vorna::sim
