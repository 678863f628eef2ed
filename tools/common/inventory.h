// The asset inventory (assets/inventory.tsv): every file the game loads from its program folder,
// with its size, how it is made and the names the game asks for it by.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vorna::assets {

enum class Kind { Picture, Sound, Song, Data };

struct Asset {
    std::string file;                // relative to the program folder, '/' separated, UTF-8
    int width = 0;                   // pictures only
    int height = 0;
    std::vector<std::string> recipe; // words of the recipe column
    std::vector<std::string> names;  // the game's own paths for it; empty for listed folders
    std::string shows;               // what it shows or sounds like

    Kind kind() const;
    std::string extension() const;   // lower case, without the dot
};

// Reads the inventory; throws std::runtime_error naming the line on a malformed row.
std::vector<Asset> readInventory(const std::filesystem::path& tsv);

// The assets of one kind, in inventory order.
std::vector<Asset> ofKind(const std::vector<Asset>& all, Kind kind);

// The path of an asset's file under the program folder.
std::filesystem::path onDisk(const std::filesystem::path& programDir, const Asset& a);

// The value of a generator's command-line option ("--out DIR"); a missing one is an error that
// names the tool's usage.
const char* option(int argc, char** argv, const char* name, const char* usage);

} // namespace vorna::assets
