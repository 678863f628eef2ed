// songgen: arranges the songs of the inventory and writes them as MIDI files.
//   songgen --inventory assets/inventory.tsv --out PROGRAM_DIR
#include "arrange.h"
#include "midi_file.h"

#include "inventory.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>

namespace {

// Deletes every .mid file in a folder that holds a listed song unless it is itself listed; other
// files and folders are left alone.
void removeOtherSongs(const std::filesystem::path& out, const std::vector<vorna::assets::Asset>& songs)
{
    std::set<std::filesystem::path> keep, folders;
    for (const auto& a : songs) {
        keep.insert(vorna::assets::onDisk(out, a));
        folders.insert(vorna::assets::onDisk(out, a).parent_path());
    }
    for (const auto& folder : folders)
        for (const auto& e : std::filesystem::directory_iterator(folder))
            if (e.path().extension() == ".mid" && !keep.count(e.path()))
                std::filesystem::remove(e.path());
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const char* usage = "songgen --inventory FILE --out DIR";
        const char* inventory = vorna::assets::option(argc, argv, "--inventory", usage);
        const char* out = vorna::assets::option(argc, argv, "--out", usage);
        int count = 0;
        for (const auto& a : vorna::assets::ofKind(vorna::assets::readInventory(inventory), vorna::assets::Kind::Song)) {
            // The recipe's second word is the song key; .at throws if the recipe has only one
            // word.
            const std::string& key = a.recipe.at(1);
            const song::Song* s = nullptr;
            // With a repeated key the last matching song is used.
            for (const auto& candidate : song::songs())
                if (candidate.key == key)
                    s = &candidate;
            if (!s)
                throw std::runtime_error("unknown song: " + key);
            const song::Arrangement arr = song::arrange(*s);
            const double secs = song::lengthSeconds(arr);
            // Checked before writing, so the song that fails gets no file, while songs before it
            // are already written.
            if (secs < 60 || secs > 180)
                throw std::runtime_error(s->title + " lasts " + std::to_string(secs) + " s, not one to three minutes");
            song::writeMidi(vorna::assets::onDisk(out, a), *s, arr);
            std::printf("songgen: %s, %.0f s\n", s->title.c_str(), secs);
            ++count;
        }
        // the game plays every song it finds in the folder, so songs dropped from the list go
        removeOtherSongs(out, vorna::assets::ofKind(vorna::assets::readInventory(inventory), vorna::assets::Kind::Song));
        std::printf("songgen: %d songs\n", count);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "songgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
