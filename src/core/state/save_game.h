// Saving and loading a game: the scrambled `.sav`, its `.fxf` signature and `Savetus.dat`.
//
// Both take the name from m.Tilanne.Kohde. The save builds the whole file in memory and replaces
// `.sav` and `.fxf` as a pair (save_files.h), so a failed save leaves the old ones as they were and
// a crash leaves the old or the new game to load. The load reads into
// a copy of the record and puts it in place only when the whole load went through; a load that is
// refused or stopped leaves the running game exactly as it was. `Ladataan` is False afterwards
// whatever happened.
//
// After a load that returns true the caller still has to: set the price tables (AsetaPerusHinnat,
// AsetaNormaaliPalkat, AsetaLihamäärät) and the season, refresh the main window's readouts, redraw
// its star images from TähtiJärjestelmä and Tähdet (hide all five when it is off), and empty and hide
// its event list. Windows showing a loaded setting (price bars, limit boxes, check boxes) take it
// from the record without running their own change handlers again.
#pragma once

#include "core/state/file_io.h"
#include "core/state/paths.h"
#include "core/state/ui.h"

#include <filesystem>
#include <string_view>

namespace vorna {

// A save name the game accepts as a file name: 1 to 11 characters that the data files' code page
// holds, none of / \ : * ? " < > |, no control character, no blank or dot first or last.
bool kelvollinenTallennusNimi(std::string_view nimi);

// The same check; a bad name is refused with a notice in the message window. True when it is good.
bool tarkistaTallennusNimi(Peli& p, std::string_view nimi);

// The file of save `nimi` with its ending (".sav", ".fxf") in the data folder. Check the name first.
std::filesystem::path tilanteenTiedosto(const Kansiot& kansiot, std::string_view nimi, std::string_view pääte);

// Saves the running game under the name in m.Tilanne.Kohde: `.sav` and `.fxf` as a pair that a
// crash never splits and, for any name but exactly "Autosave", `Savetus.dat`. False when refused
// or failed (the error was reported; the old save is whole). A save the load would refuse (a value
// outside its limits, a file over the load's size) is not written: a notice says so. A failure of
// `Savetus.dat` alone is told with a notice: the game is saved.
bool TallennaTilanne(Peli& p, const Kansiot& kansiot, Levy& levy = oletusLevy());

// Loads the save named in m.Tilanne.Kohde, recovering the pair of an interrupted save. A missing
// or mismatching signature, or a `.sav` too large for a save, is refused with a notice. An entry
// gone on past keeps the running record's value brought within the load's limits, and a date
// before the game's first day becomes 1.6.1980 (a blank record at the start window has month and
// year 0). False when refused or stopped. A save of day 31, whose month end has run, loads as
// day 1 of the next month.
bool AvaaTilanne(Peli& p, const Kansiot& kansiot);

// Loads a save the data folder lists, by its file name ("Tila.1.sav"): any name the folder holds,
// since it came from the folder and not from typing. Refused and stopped as above.
bool AvaaListattuTilanne(Peli& p, const Kansiot& kansiot, std::string_view tiedosto);

// The signature of a listed save file: its name with ".fxf" in place of ".sav".
std::filesystem::path tarkisteenTiedosto(const Kansiot& kansiot, std::string_view tiedosto);

// The load itself, from the bytes of a `.sav` whose signature has been checked.
bool lataaTilanne(Peli& p, std::string_view savTavut);

} // namespace vorna
