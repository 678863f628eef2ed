// The status window's save panel: the list of saves, the name rules and the save, open and delete
// commands, and what an open brings up to date in the rest of the game.
//
// The name of every command is the text of m.Tilanne.Kohde; `lista` is the panel's list as it
// shows (file names with their ".sav"). The commands talk to the player through the message
// window and the sounds, and return whether the window reads its list afresh afterwards.
#pragma once

#include "core/state/paths.h"
#include "core/state/ui.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorna {

// The saves of the data folder: the files ending ".sav" (in any letter case), sorted by name
// without regard to letter case as a file list shows them.
std::vector<std::string> tilanteidenLista(const Kansiot& kansiot);

// Whether `nimi` + ".sav" is on the list; names are compared as the data folder matches them,
// without regard to letter case.
bool nimiListalla(const std::vector<std::string>& lista, std::string_view nimi);

// The name a click on a list entry writes into the name box: the file's name without its ".sav",
// at most 101 characters.
std::string nimiListalta(std::string_view tiedosto);

// "Tallenna": refuses an empty name, one of 12 characters or more and one that cannot be a file
// name; asks before writing over a listed save; saves and tells so. True when the list is to be
// read afresh (the save ran).
bool TallennaKomento(Peli& p, const Kansiot& kansiot, const std::vector<std::string>& lista);

// What the main window does after an open, each step in its place in the open's order.
struct AvauksenNäkymä {
    using Toiminto = std::function<void(Peli&)>;
    Toiminto tähtiKuvat;     // the star images from TähtiJärjestelmä and Tähdet
    Toiminto Keli;           // the day's weather with its picture and readouts
    Toiminto EläintenKunto;  // the animals' condition
    Toiminto Päivitälukemat; // the readouts
    AvauksenNäkymä();        // the rules alone, nothing on screen
};

// "Avaa": refuses an empty name and a name that is not listed; loads the listed save (whatever its
// name, since it came from the list) and brings the game up to date: the event list emptied, the
// star images, prices, the season and its picture, the weather, the error counter, the notice,
// the animals' condition and the readouts. True when a save was loaded.
bool AvaaKomento(Peli& p, const Kansiot& kansiot, const std::vector<std::string>& lista, const AvauksenNäkymä& n);

// "Poista": with the name listed, or else with the entry `valittu` selected, asks and removes
// that listed save, whatever its name, with its ".fxf". An empty name does nothing; any other
// name with nothing to remove is refused. True when the list is to be read afresh (a removal was
// tried).
bool PoistaKomento(Peli& p, const Kansiot& kansiot, const std::vector<std::string>& lista,
                   const std::optional<std::string>& valittu);

// The error report's place texts of the three buttons, which run their command under it.
inline constexpr const char* tallennusNapinPaikka = "Tilanne formi. Tallennettaessa tilannetta.";
inline constexpr const char* avausNapinPaikka = "Tilanne formi. Avattaessa tilannetta.";
inline constexpr const char* poistoNapinPaikka = "Tilanne formi. Poistettaessa tilannetta.";

} // namespace vorna
