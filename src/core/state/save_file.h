// The save text: the record and the windows' settings as the 322 entries of the save, and back.
#pragma once

#include "core/state/game_state.h"
#include "core/state/numerics.h"

#include <functional>
#include <string>
#include <vector>

namespace vorna {

// The save's lines (UTF-8), entry by entry in file order. A float that is no number is error 6:
// the save never holds a line its load refuses.
std::vector<std::string> tilanneRivit(const Muuttujat& m);

// Reads the save's lines into `m`, entry by entry. A line that does not convert to its entry's
// form, a value outside its field's range or its row's limits, or a text the save could not
// write again (holding a line end) goes to `raportoi`: true goes on (the field keeps
// its value and the next entry is read from the next line), false stops at once. Lines past the
// last entry are not read. True when every entry was read or skipped.
bool lueTilanneRivit(const std::vector<std::string>& rivit, Muuttujat& m,
                     const std::function<bool(const AjoVirhe&)>& raportoi);

// Brings every field whose entry the load checks to the nearest value the check accepts. A load
// starts from this, so an entry gone on past keeps a value the next save can hold: at the start
// window the record is a blank one, whose month and year are 0.
void tuoRajoihin(Muuttujat& m);

// Brings a date before the game's first day, 1.6.1980, to that day: a date entry gone on past at
// the start window keeps the blank record's month or year, which could set the game before it.
void tuoPelinAikaan(Muuttujat& m);

} // namespace vorna
