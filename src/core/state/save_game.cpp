// Saving and loading a game.
#include "core/state/save_game.h"

#include "core/animals/slaughter_limit.h"
#include "core/bank/insurance.h"
#include "core/mainwindow/sound.h"
#include "core/state/error_reporter.h"
#include "core/state/save_file.h"
#include "core/state/save_files.h"
#include "core/state/save_signature.h"
#include "core/state/scramble.h"
#include "core/state/shared_rules.h"
#include "core/state/tables.h"
#include "core/state/text_file.h"

#include <functional>
#include <optional>

namespace vorna {

namespace {

const std::string tallennusPaikka = "Moduulissa. Tallennettaessa tilannetta.";
const std::string latausPaikka = "Moduulissa. Avattaessa tilannetta.";

const std::string huonoNimi =
    "Tilannetta ei voi tallentaa tai avata tällä nimellä. Nimessä saa olla 1-11 merkkiä, mutta ei "
    "merkkejä / \\ : * ? \" < > | eikä välilyöntiä tai pistettä alussa tai lopussa.";

const std::string huonoTarkiste =
    "\nTilanteen avaamisessa esiintyi virhe.\nTodennäköisesti olet yrittänyt murtaa tilanteen salausta, "
    "tai Vornan versio on uudempi, kuin tilanteen. Tämän takia peli ei suostu avaamaan tilannetta.\n";

// Sets `Ladataan` while a load runs and clears it on every way out.
struct Lataus {
    Muuttujat& m;
    explicit Lataus(Muuttujat& mm) : m(mm) { m.Ladataan = true; }
    ~Lataus() { m.Ladataan = false; }
    Lataus(const Lataus&) = delete;
    Lataus& operator=(const Lataus&) = delete;
};

using Raportoija = std::function<bool(const AjoVirhe&)>;

// What setting the windows' controls sets off in the game, in the order of the entries: the horse
// stable's bar sets the lesson price, the limit boxes tidy their text, the equipment lists are
// rebuilt and the insurance premiums are recomputed from the loaded farm.
bool latauksenJälkeen(Peli& p, Muuttujat& uusi, const Raportoija& raportoi)
{
    const Muuttujat& vanha = p.m;
    std::initializer_list<std::function<void()>> vaiheet = {
        [&] {
            tuoPelinAikaan(uusi);
            // Day 31 is a month already closed: the game goes on from the next month's first day,
            // so the next day does not close it again.
            if (uusi.Päivä == 31)
                KuukausiEteenpäin(uusi);
        },
        [&] {
            // Only a bar that moves runs its change: one left where it was keeps the saved price.
            if (uusi.Hevostalli.rulla == vanha.Hevostalli.rulla)
                return;
            SoitaWav(p, "siirto");
            auto asento = static_cast<size_t>(uusi.Hevostalli.rulla);
            if (asento < ratsastustunninHinnat.size())
                uusi.RatsastustunninHinta = ratsastustunninHinnat[asento];
        },
        [&] {
            for (std::string& raja : uusi.Eläimet.Raja)
                raja = TeurasRajaNormaaliksi(raja);
        },
        [&] { rakennaTarvikelistat(uusi); },
        [&] {
            PäivitäVakuutus(uusi);
            LaskeVaku(uusi);
        },
    };
    for (const auto& vaihe : vaiheet) {
        try {
            vaihe();
        } catch (const AjoVirhe& e) {
            if (!raportoi(e))
                return false;
        }
    }
    return true;
}

} // namespace

bool kelvollinenTallennusNimi(std::string_view nimi)
{
    bool ok = false;
    std::string tavut = utf8ToCp1252(nimi, &ok);
    if (!ok || cp1252ToUtf8(tavut) != nimi || tavut.empty() || tavut.size() > 11)
        return false;
    for (char c : tavut)
        if (isControlByte(static_cast<unsigned char>(c)) || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            return false;
    auto reuna = [](char c) { return c == ' ' || c == '.'; };
    return !reuna(tavut.front()) && !reuna(tavut.back());
}

bool tarkistaTallennusNimi(Peli& p, std::string_view nimi)
{
    if (kelvollinenTallennusNimi(nimi))
        return true;
    Ilmoita(p, huonoNimi);
    return false;
}

std::filesystem::path tilanteenTiedosto(const Kansiot& kansiot, std::string_view nimi, std::string_view pääte)
{
    return dataTiedosto(kansiot, std::string(nimi) + std::string(pääte));
}

namespace {

// Why the load would refuse a save of these bytes; nothing when it takes them.
std::optional<std::string> latausTorjuisi(const std::string& tavut)
{
    if (tavut.size() > suurinTallennus)
        return "tiedosto olisi yli " + std::to_string(suurinTallennus >> 20) + " Mt";
    std::optional<std::string> syy;
    Muuttujat luettu;
    lueTilanneRivit(PuraTiedosto(tavut), luettu, [&](const AjoVirhe& e) {
        syy = "vikanro " + std::to_string(e.numero()) + ", " + e.selite();
        return false;
    });
    return syy;
}

} // namespace

bool TallennaTilanne(Peli& p, const Kansiot& kansiot, Levy& levy)
{
    const std::string nimi = p.m.Tilanne.Kohde;
    if (!tarkistaTallennusNimi(p, nimi))
        return false;
    bool valmis = false;
    std::optional<std::string> torjuttu;
    vartioitu(p, tallennusPaikka, [&] {
        const std::string tavut = SekoitaTiedosto(tilanneRivit(p.m));
        // A save the load would refuse never takes the place of one it takes.
        torjuttu = latausTorjuisi(tavut);
        if (torjuttu)
            return;
        kirjoitaTilannePari(kansiot, nimi, tavut, levy);
        valmis = true;
    });
    if (torjuttu)
        Ilmoita(p, "Tilannetta " + nimi + " ei tallennettu, sillä peli ei voisi avata sitä (" + *torjuttu
                       + "). Aiemmin tallennettu tilanne on tallella ennallaan.");
    if (!valmis)
        return false;
    p.m.VirheLaskuri = 0;
    if (nimi == "Autosave")
        return true;
    try {
        writeTextLines(dataTiedosto(kansiot, "Savetus.dat"), {nimi}, levy);
    } catch (const AjoVirhe& e) { // the game is saved; only the start window's offer is the old one
        Ilmoita(p, "Tilanne " + nimi + " on tallennettu, mutta sitä ei voitu merkitä viimeisimmäksi "
                       "tallennukseksi (Savetus.dat: " + e.selite() + "). Jatka tilannetta avaa siksi "
                       "aiemman tilanteen; tämän saat auki tilanneikkunasta.");
    }
    return true;
}

namespace {

// Save `nimi` ("Tila.1" of "Tila.1.sav"), with the pair an interrupted save left recovered.
bool avaa(Peli& p, const Kansiot& kansiot, std::string_view nimi)
{
    TilannePari pari;
    bool luettu = false;
    vartioitu(p, latausPaikka, [&] {
        pari = lueTilannePari(kansiot, nimi);
        luettu = true;
    });
    if (!luettu)
        return false;
    if (!pari.fxf) {
        Ilmoita(p, huonoTarkiste);
        return false;
    }
    if (!pari.sav && pari.savLiianSuuri) {
        Ilmoita(p, "Tilannetta " + std::string(nimi) + " ei voi avata: sen tiedosto on yli "
                       + std::to_string(suurinTallennus >> 20) + " Mt, suurempi kuin yksikään pelin tallennus.");
        return false;
    }
    if (!pari.sav) {
        raportoi(p, latausPaikka, AjoVirhe(Virhe::EiTiedostoa));
        return false;
    }
    if (*pari.fxf != tarkisteTiedosto(*pari.sav)) {
        Ilmoita(p, huonoTarkiste);
        return false;
    }
    return lataaTilanne(p, *pari.sav);
}

// A listed save file's name without its ".sav".
std::string_view ilmanPäätettä(std::string_view tiedosto)
{
    if (tiedosto.size() >= 4 && foldCase(tiedosto.substr(tiedosto.size() - 4)) == ".sav")
        tiedosto.remove_suffix(4);
    return tiedosto;
}

} // namespace

bool AvaaTilanne(Peli& p, const Kansiot& kansiot)
{
    p.m.Ladataan = false;
    const std::string nimi = p.m.Tilanne.Kohde;
    if (!tarkistaTallennusNimi(p, nimi))
        return false;
    return avaa(p, kansiot, nimi);
}

bool AvaaListattuTilanne(Peli& p, const Kansiot& kansiot, std::string_view tiedosto)
{
    p.m.Ladataan = false;
    const std::filesystem::path nimi{std::string(tiedosto)};
    if (nimi != nimi.filename() || nimi == "." || nimi == "..") { // only a file of the data folder
        Ilmoita(p, huonoNimi);
        return false;
    }
    return avaa(p, kansiot, ilmanPäätettä(tiedosto));
}

std::filesystem::path tarkisteenTiedosto(const Kansiot& kansiot, std::string_view tiedosto)
{
    return tilanteenTiedosto(kansiot, ilmanPäätettä(tiedosto), ".fxf");
}

bool lataaTilanne(Peli& p, std::string_view savTavut)
{
    Lataus lataus(p.m);
    Muuttujat uusi = p.m;
    tuoRajoihin(uusi); // what an entry gone on past keeps
    const float vanhaVersio = p.m.TilanteenVersio;
    // The report names the version of the save being read.
    Raportoija raportoiLataus = [&](const AjoVirhe& e) {
        p.m.TilanteenVersio = uusi.TilanteenVersio;
        bool jatka = raportoi(p, latausPaikka, e);
        p.m.TilanteenVersio = vanhaVersio;
        return jatka;
    };
    if (!lueTilanneRivit(PuraTiedosto(savTavut), uusi, raportoiLataus))
        return false;
    if (!latauksenJälkeen(p, uusi, raportoiLataus))
        return false;
    uusi.VirheJatka = p.m.VirheJatka;
    uusi.VirhePaikka = p.m.VirhePaikka;
    uusi.VirheLaskuri = 0;
    uusi.Ladataan = false;
    p.m = std::move(uusi);
    return true;
}

} // namespace vorna
