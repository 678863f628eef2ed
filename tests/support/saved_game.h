// Test games for the save: a record whose every saved field holds its own value, and a save folder.
#pragma once

#include "core/state/game_state.h"
#include "core/state/paths.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vorna::test {

// Every field the save holds set to a value of its own (within its range), chart lists with items
// (the last one empty), cash 12,345,678 and a player name with characters at the top of the code
// page. Unsaved fields keep their defaults.
Muuttujat täysiPeli();

// A temporary data folder, removed at the end of the test.
struct TilapäinenKansio {
    Kansiot kansiot;
    TilapäinenKansio();
    ~TilapäinenKansio();
    std::filesystem::path data() const { return kansiot.data; }
    // The names of the files in the data folder, sorted.
    std::vector<std::string> tiedostot() const;
};

// Writes a save of these plain lines under `nimi`, scrambled and with its signature.
void kirjoitaTilanne(const Kansiot& kansiot, const std::string& nimi, const std::vector<std::string>& rivit);

} // namespace vorna::test
