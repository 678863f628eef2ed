// Where the game's files live: pictures, sounds and songs in the program folder, the player's
// data (settings, saves, high scores) in a writable data folder.
#pragma once

#include "core/state/file_io.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vorna {

struct Kansiot {
    std::filesystem::path ohjelma; // the program folder: Kuvat, Äänet, Midi, shipped Data
    std::filesystem::path data;    // the player's Data folder
};

// Resolves a game path such as "\Kuvat\sattumat\Tuli.jpg" or "\Data\Savetus.dat": "\Data\..."
// goes to the data folder, everything else under the program folder. Each part matches an
// existing entry regardless of letter case; parts that do not exist keep the given spelling.
std::filesystem::path pelinPolku(const Kansiot& kansiot, std::string_view polku);

// A file of the player's data folder by its plain name ("Savetus.dat").
std::filesystem::path dataTiedosto(const Kansiot& kansiot, std::string_view nimi);

// Letter case folded for comparing names (ASCII and the Latin-1 letters such as Ä, Ö).
std::string foldCase(std::string_view utf8);
// The order of a list of file names: by name whatever the letter case; names that differ only in
// letter case by their bytes.
bool nimiEnnen(std::string_view a, std::string_view b);

// Copies the program folder's shipped Data files that the data folder does not have yet, or has
// empty (a copy a full disk cut short), creating the data folder; never overwrites the player's
// files. Each copy is written whole through a temporary file. When one fails, nothing of it is
// left and the message that ends the game names the file and the cause.
std::optional<std::string> alustaDatakansio(const Kansiot& kansiot, Levy& levy = oletusLevy());

// The data folder made ready at start: created, seeded and found writable. When it is not, the
// message that ends the game, naming the folder and the cause.
std::optional<std::string> valmisteleDatakansio(const Kansiot& kansiot);

// The message of a data folder the game cannot use, and a file operation's cause in Finnish.
std::string datakansioEiKäy(const std::filesystem::path& kansio, std::string_view syy);
std::string syyTekstinä(int errnum);

} // namespace vorna
