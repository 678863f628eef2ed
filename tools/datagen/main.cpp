// datagen: the data files the game ships in its program folder's Data: the trotters' names and
// the starting high-score lists.
//   datagen --inventory assets/inventory.tsv --names assets/ravihevoset.txt --out PROGRAM_DIR
#include "inventory.h"

#include "core/highscores/highscore_lists.h"
#include "core/state/scramble.h"
#include "core/state/text_file.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <stdexcept>

namespace {

// The races use at most this many names; more would bring up a notice in every race.
constexpr size_t kMostHorses = 100;

std::vector<std::string> horseNames(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(std::string("cannot read ") + path);
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        if (!seen.insert(line).second)
            throw std::runtime_error("horse name twice: " + line);
        bool ok = true;
        names.push_back(vorna::utf8ToCp1252(line, &ok));
        if (!ok)
            throw std::runtime_error("horse name outside Windows-1252: " + line);
    }
    if (names.size() <= 10 || names.size() > kMostHorses)
        throw std::runtime_error("the races need 11 to 100 horse names, the list has " + std::to_string(names.size()));
    return names;
}

// The reset's list of the goal whose file this is, scrambled as the game scrambles its lists.
std::string startingList(const std::filesystem::path& path)
{
    for (const vorna::EnnätysLaji& list : vorna::ennätysLajit)
        if (vorna::pelinPolku({}, list.tiedosto).filename() == path.filename())
            return vorna::SekoitaTiedosto(vorna::listanRivit(list, vorna::oletusLista(list)));
    throw std::runtime_error("no high-score list is kept in " + path.filename().string());
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const char* usage = "datagen --inventory FILE --names FILE --out DIR";
        const char* inventory = vorna::assets::option(argc, argv, "--inventory", usage);
        const char* out = vorna::assets::option(argc, argv, "--out", usage);
        const char* names = vorna::assets::option(argc, argv, "--names", usage);
        int count = 0;
        for (const auto& a : vorna::assets::ofKind(vorna::assets::readInventory(inventory), vorna::assets::Kind::Data)) {
            const std::string& recipe = a.recipe.at(0);
            const auto path = vorna::assets::onDisk(out, a);
            std::filesystem::create_directories(path.parent_path());
            if (recipe == "horses")
                vorna::writeBytesAtomically(path, vorna::joinLines(horseNames(names)));
            else if (recipe == "highscores")
                vorna::writeBytesAtomically(path, startingList(path));
            else
                throw std::runtime_error("unknown data recipe: " + recipe);
            ++count;
        }
        std::printf("datagen: %d files\n", count);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "datagen: %s\n", e.what());
        return 1;
    }
    return 0;
}
