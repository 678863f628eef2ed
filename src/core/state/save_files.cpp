// A save's two files on disk.
#include "core/state/save_files.h"

#include "core/state/numerics.h"
#include "core/state/save_game.h"
#include "core/state/save_signature.h"

#include <array>
#include <set>
#include <utility>

namespace vorna {

namespace fs = std::filesystem;

namespace {

// A file of the pair and what is left of it by a write: the file, its new one, its old one.
struct Ehdokkaat {
    std::array<fs::path, 3> polut;
    std::array<std::optional<std::string>, 3> tavut;
};

Ehdokkaat ehdokkaat(const Kansiot& kansiot, std::string_view nimi, std::string_view pääte)
{
    const std::string tiedosto = std::string(nimi) + std::string(pääte);
    Ehdokkaat e;
    e.polut = {dataTiedosto(kansiot, tiedosto), dataTiedosto(kansiot, tiedosto + ".tmp"),
               dataTiedosto(kansiot, tiedosto + ".bak")};
    for (size_t i = 0; i < e.polut.size(); ++i)
        e.tavut[i] = readSmallFile(e.polut[i], suurinTallennus);
    return e;
}

bool jäänteitä(const Ehdokkaat& e) { return e.tavut[1] || e.tavut[2]; }

// A regular file too large to be a save.
bool liianSuuri(const fs::path& polku)
{
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(polku, ec)) && fs::file_size(polku, ec) > suurinTallennus && !ec;
}

// The pairs in the order they are tried: the files themselves, with the new ones, with the old.
constexpr std::array<std::pair<int, int>, 9> järjestys = {
    {{0, 0}, {1, 1}, {0, 1}, {1, 0}, {2, 2}, {0, 2}, {2, 0}, {1, 2}, {2, 1}}};

void poistaJäänteet(const Ehdokkaat& sav, const Ehdokkaat& fxf, Levy& levy)
{
    for (int i : {1, 2}) {
        levy.poista(sav.polut[i]);
        levy.poista(fxf.polut[i]);
    }
}

// Puts the pair found back in place: each file already written is moved over the name, one at a
// time, and only then are the leftovers removed. At every step the pair lies whole somewhere the
// search finds it first, so a second interruption loses nothing.
void palautaPari(const Ehdokkaat& sav, const Ehdokkaat& fxf, int s, int f, Levy& levy)
{
    if (s != 0)
        levy.nimeä(sav.polut[s], sav.polut[0]);
    if (f != 0)
        levy.nimeä(fxf.polut[f], fxf.polut[0]);
    levy.tahdista(sav.polut[0].parent_path());
    poistaJäänteet(sav, fxf, levy);
}

// The pair as the load reads it; what an interrupted save left is put right, a fault of that
// thrown when `heitä`, otherwise left for a later start.
TilannePari etsiPari(const Kansiot& kansiot, std::string_view nimi, Levy& levy, bool heitä)
{
    const Ehdokkaat sav = ehdokkaat(kansiot, nimi, ".sav");
    const Ehdokkaat fxf = ehdokkaat(kansiot, nimi, ".fxf");
    const bool suuri = !sav.tavut[0] && liianSuuri(sav.polut[0]);
    if (!jäänteitä(sav) && !jäänteitä(fxf))
        return {sav.tavut[0], fxf.tavut[0], suuri};
    for (auto [s, f] : järjestys) {
        if (!sav.tavut[s] || !fxf.tavut[f] || *fxf.tavut[f] != tarkisteTiedosto(*sav.tavut[s]))
            continue;
        try {
            palautaPari(sav, fxf, s, f, levy);
        } catch (const AjoVirhe&) { // read from where it lies; put in place at a later start
            if (heitä)
                throw;
        }
        return {sav.tavut[s], fxf.tavut[f]};
    }
    // No pair fits: the leftovers are no game.
    poistaJäänteet(sav, fxf, levy);
    return {sav.tavut[0], fxf.tavut[0], suuri};
}

} // namespace

TilannePari lueTilannePari(const Kansiot& kansiot, std::string_view nimi, Levy& levy)
{
    return etsiPari(kansiot, nimi, levy, false);
}

void kirjoitaTilannePari(const Kansiot& kansiot, std::string_view nimi, const std::string& sav, Levy& levy)
{
    // A pair left half-replaced is put right first: the new files' temporaries take its names.
    etsiPari(kansiot, nimi, levy, true);
    const std::string tiedosto(nimi);
    writeFilesAtomically({{dataTiedosto(kansiot, tiedosto + ".sav"), sav},
                          {dataTiedosto(kansiot, tiedosto + ".fxf"), tarkisteTiedosto(sav)}},
                         levy);
}

void siivoaKeskeneräiset(const Kansiot& kansiot, Levy& levy)
{
    std::set<std::string> tilanteet;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(kansiot.data, ec)) {
        const std::string tiedosto = e.path().filename().string();
        const std::string taitettu = foldCase(tiedosto);
        const bool väliaikainen = taitettu.ends_with(".tmp");
        if (!väliaikainen && !taitettu.ends_with(".bak"))
            continue;
        const std::string alku = taitettu.substr(0, taitettu.size() - 4);
        const std::string nimi = tiedosto.substr(0, tiedosto.size() - 8);
        if ((alku.ends_with(".sav") || alku.ends_with(".fxf")) && kelvollinenTallennusNimi(nimi))
            tilanteet.insert(nimi);
        else if (väliaikainen && alku.ends_with(".dat"))
            levy.poista(e.path());
    }
    for (const std::string& nimi : tilanteet) {
        try {
            lueTilannePari(kansiot, nimi, levy);
        } catch (const AjoVirhe&) { // unreadable: left as it is
        }
    }
}

} // namespace vorna
