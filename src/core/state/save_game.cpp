// Saving and loading a game.
#include "core/state/save_game.h"

#include "core/animals/slaughter_limit.h"
#include "core/bank/insurance.h"
#include "core/mainwindow/sound.h"
#include "core/state/error_reporter.h"
#include "core/state/save_file.h"
#include "core/state/save_signature.h"
#include "core/state/scramble.h"
#include "core/state/shared_rules.h"
#include "core/state/tables.h"
#include "core/state/text_file.h"

#include <functional>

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
            // Day 31 is a month already closed: the game goes on from the next month's first day,
            // so the next day does not close it again.
            if (uusi.Päivä == 31)
                KuukausiEteenpäin(uusi);
        },
        [&] {
            if (uusi.Hevostalli.rulla != vanha.Hevostalli.rulla)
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
    for (char c : tavut) {
        auto b = static_cast<unsigned char>(c);
        bool ohjausmerkki = b < 32 || b == 127 || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        if (ohjausmerkki || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            return false;
    }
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

bool TallennaTilanne(Peli& p, const Kansiot& kansiot)
{
    const std::string nimi = p.m.Tilanne.Kohde;
    if (!tarkistaTallennusNimi(p, nimi))
        return false;
    bool valmis = false;
    vartioitu(p, tallennusPaikka, [&] {
        std::string sav = SekoitaTiedosto(tilanneRivit(p.m));
        std::vector<FileContents> tiedostot = {
            {tilanteenTiedosto(kansiot, nimi, ".sav"), sav},
            {tilanteenTiedosto(kansiot, nimi, ".fxf"), tarkisteTiedosto(sav)},
        };
        if (nimi != "Autosave")
            tiedostot.push_back({dataTiedosto(kansiot, "Savetus.dat"), joinLines({utf8ToCp1252(nimi)})});
        writeFilesAtomically(tiedostot);
        valmis = true;
    });
    if (valmis)
        p.m.VirheLaskuri = 0;
    return valmis;
}

namespace {

bool avaa(Peli& p, const std::filesystem::path& savTiedosto, const std::filesystem::path& fxf)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fxf, ec)) {
        Ilmoita(p, huonoTarkiste);
        return false;
    }
    std::string sav;
    bool luettu = false;
    vartioitu(p, latausPaikka, [&] {
        sav = readBytes(savTiedosto);
        luettu = true;
    });
    if (!luettu)
        return false;
    std::string tarkiste;
    try {
        tarkiste = readBytes(fxf);
    } catch (const AjoVirhe&) {
        tarkiste.clear();
    }
    if (tarkiste != tarkisteTiedosto(sav)) {
        Ilmoita(p, huonoTarkiste);
        return false;
    }
    return lataaTilanne(p, sav);
}

} // namespace

bool AvaaTilanne(Peli& p, const Kansiot& kansiot)
{
    p.m.Ladataan = false;
    const std::string nimi = p.m.Tilanne.Kohde;
    if (!tarkistaTallennusNimi(p, nimi))
        return false;
    return avaa(p, tilanteenTiedosto(kansiot, nimi, ".sav"), tilanteenTiedosto(kansiot, nimi, ".fxf"));
}

bool AvaaListattuTilanne(Peli& p, const Kansiot& kansiot, std::string_view tiedosto)
{
    p.m.Ladataan = false;
    const std::filesystem::path nimi{std::string(tiedosto)};
    if (nimi != nimi.filename() || nimi == "." || nimi == "..") { // only a file of the data folder
        Ilmoita(p, huonoNimi);
        return false;
    }
    return avaa(p, kansiot.data / nimi, tarkisteenTiedosto(kansiot, tiedosto));
}

std::filesystem::path tarkisteenTiedosto(const Kansiot& kansiot, std::string_view tiedosto)
{
    std::string_view nimi = tiedosto;
    if (nimi.size() >= 4 && foldCase(nimi.substr(nimi.size() - 4)) == ".sav")
        nimi.remove_suffix(4);
    return tilanteenTiedosto(kansiot, nimi, ".fxf");
}

bool lataaTilanne(Peli& p, std::string_view savTavut)
{
    Lataus lataus(p.m);
    Muuttujat uusi = p.m;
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
