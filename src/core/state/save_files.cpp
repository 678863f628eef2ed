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

// Far beyond any save: a century of chart lists is some hundred kilobytes.
constexpr size_t suurinTallennus = size_t{64} << 20;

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

} // namespace

TilannePari lueTilannePari(const Kansiot& kansiot, std::string_view nimi, Levy& levy)
{
    const Ehdokkaat sav = ehdokkaat(kansiot, nimi, ".sav");
    const Ehdokkaat fxf = ehdokkaat(kansiot, nimi, ".fxf");
    if (!jäänteitä(sav) && !jäänteitä(fxf))
        return {sav.tavut[0], fxf.tavut[0]};
    for (auto [s, f] : järjestys) {
        if (!sav.tavut[s] || !fxf.tavut[f] || *fxf.tavut[f] != tarkisteTiedosto(*sav.tavut[s]))
            continue;
        TilannePari pari{sav.tavut[s], fxf.tavut[f]};
        try {
            if (s != 0 || f != 0)
                writeFilesAtomically({{sav.polut[0], *pari.sav}, {fxf.polut[0], *pari.fxf}}, levy);
            poistaJäänteet(sav, fxf, levy);
        } catch (const AjoVirhe&) { // read from where it lies; put in place at a later start
        }
        return pari;
    }
    // No pair fits: the leftovers are no game.
    poistaJäänteet(sav, fxf, levy);
    return {sav.tavut[0], fxf.tavut[0]};
}

void kirjoitaTilannePari(const Kansiot& kansiot, std::string_view nimi, const std::string& sav, Levy& levy)
{
    lueTilannePari(kansiot, nimi, levy);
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
