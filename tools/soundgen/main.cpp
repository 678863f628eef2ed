// soundgen: synthesises every sound effect of the inventory as a 16-bit WAV file.
//   soundgen --inventory assets/inventory.tsv --out PROGRAM_DIR
#include "effects.h"

#include "inventory.h"

#include <cstdio>
#include <stdexcept>

int main(int argc, char** argv)
{
    try {
        const char* usage = "soundgen --inventory FILE --out DIR";
        const char* inventory = vorna::assets::option(argc, argv, "--inventory", usage);
        const char* out = vorna::assets::option(argc, argv, "--out", usage);
        int count = 0;
        for (const auto& a : vorna::assets::ofKind(vorna::assets::readInventory(inventory), vorna::assets::Kind::Sound)) {
            snd::writeWav(vorna::assets::onDisk(out, a), snd::effect(a.recipe));
            ++count;
        }
        std::printf("soundgen: %d sounds\n", count);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
