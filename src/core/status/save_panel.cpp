// The status window's save panel.
#include "core/status/save_panel.h"

#include "core/animals/herd_condition.h"
#include "core/daycycle/weather.h"
#include "core/mainwindow/sound.h"
#include "core/start/dressing_tables.h"
#include "core/state/error_reporter.h"
#include "core/state/numerics.h"
#include "core/state/save_game.h"
#include "core/state/tables.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace vorna {

namespace {

const std::string pääte = ".sav";
const std::string avausPaikka = "Tilanne formi. Tilanteen avaus.";

const std::string eiNimeä = "Olet tallentamassa ilman nimeä\n\n"
                            "Kirjoita tallennettavalle tilanteelle nimi tai valitse korvattava tilanne listalta.";
const std::string liianPitkä = "Tallennettava tiedostonimi on liian pitkä. Kirjoita lyhempi nimi";
const std::string päälle = "Olet tallentamassa vanhan tilanteen päälle. Jatketaanko?";
const std::string tallennettu = "Tilanne tallennettu";
const std::string valitseEnsin = "Valitse ensin tilanne jonka avaat";
const std::string pisteitä =
    "Olet käytänyt tilanteen nimessä pisteitä ja Vorna ei saa nyt avattua tilannetta. Poista virheellinen "
    "tiedosto ja tallenna tilanne uudestaan.";
const std::string avattu = "Tilanne avattu onnistuneesti";
const std::string valitsePoistettava = "Valitse ensin tilanne jonka poistat";
const std::string eiLöydy = "Tilannetta ei löydetty Data/ kansiosta jostain kumman syystä. Peli ohittaa vian "
                            "itsestään. Vian jatkuessa ota yhteyytä tekijään.";

// Name lengths are counted in UTF-8 characters, not bytes: an 11-character name passes and a
// 12-character one is refused, while a list click may write up to 101 characters.
constexpr size_t suurinNimi = 11;
constexpr size_t listanNimi = 101;

// Characters of a UTF-8 text.
size_t merkkejä(std::string_view s)
{
    // Counts every byte that is not a continuation byte (10xxxxxx): "Ääni" is 6 bytes but 4
    // characters.
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The first `n` characters of a UTF-8 text.
std::string alkuMerkit(std::string_view s, size_t n)
{
    // Steps one character at a time, skipping continuation bytes, so the cut never splits a
    // multi-byte character; a text shorter than `n` characters comes back whole, and `n` of 0
    // gives an empty text.
    size_t i = 0;
    for (size_t merkki = 0; i < s.size(); ++merkki) {
        if (merkki == n)
            break;
        ++i;
        while (i < s.size() && (s[i] & 0xC0) == 0x80)
            ++i;
    }
    return std::string(s.substr(0, i));
}

bool onSave(std::string_view tiedosto)
{
    // Something must come before the suffix: a file named only ".sav" is not a save.
    return tiedosto.size() > pääte.size() && foldCase(tiedosto.substr(tiedosto.size() - pääte.size())) == pääte;
}

// A refusal: the error sound and a notice.
bool kiellä(Peli& p, const std::string& teksti)
{
    SoitaWav(p, "virhe");
    Ilmoita(p, teksti);
    return false;
}

// The entry of the list that names `nimi` + ".sav", as the data folder matches names.
std::optional<std::string> listanTiedosto(const std::vector<std::string>& lista, std::string_view nimi)
{
    // Returns the entry as listed, with its own letter case, so the load and the removal use the
    // file's real name.
    const std::string haettu = foldCase(std::string(nimi) + pääte);
    auto it = std::find_if(lista.begin(), lista.end(), [&](const std::string& e) { return foldCase(e) == haettu; });
    return it == lista.end() ? std::nullopt : std::optional<std::string>(*it);
}

void poistoVika(Peli& p, const std::error_code& ec)
{
    const int numero = ec == std::errc::permission_denied ? 70 : 75; // permission denied, path/file access
    p.ui.ilmoitusLaatikko("Vorna suoritti odottamattoman vian numero : " + std::to_string(numero)
                          + " poistettaessa vanhaa tilannetta. Peli ratkaisi ongelman itse, mutta ongelman "
                            "jatkuessa on syytä ottaa yhteyttä pelin tekijään.");
}

// A listed save removed with its signature, with the platform's box for a failure.
void poista(Peli& p, const Kansiot& kansiot, const std::string& tiedosto)
{
    // A missing entry, or one that is not a regular file, only gets the notice box: nothing is
    // removed.
    const fs::path sav = kansiot.data / fs::path(tiedosto);
    std::error_code ec;
    if (!fs::is_regular_file(sav, ec)) {
        p.ui.ilmoitusLaatikko(eiLöydy);
        return;
    }
    // `remove` returns false when nothing went; the error code is checked as well.
    if (!fs::remove(sav, ec) || ec) {
        poistoVika(p, ec);
        return;
    }
    // The signature goes only after the save itself went; a failed save removal leaves it in
    // place, and a missing signature is no error.
    const fs::path fxf = tarkisteenTiedosto(kansiot, tiedosto);
    if (fs::exists(fxf, ec) && (!fs::remove(fxf, ec) || ec))
        poistoVika(p, ec);
}

} // namespace

std::vector<std::string> tilanteidenLista(const Kansiot& kansiot)
{
    std::vector<std::string> lista;
    std::error_code ec;
    // With an error code, a missing or unreadable data folder gives an empty list instead of an
    // exception.
    for (const auto& e : fs::directory_iterator(kansiot.data, ec)) {
        std::string nimi = e.path().filename().string();
        std::error_code tyyppi;
        // An entry whose type cannot be read is skipped.
        if (onSave(nimi) && e.is_regular_file(tyyppi))
            lista.push_back(std::move(nimi));
    }
    std::sort(lista.begin(), lista.end(), nimiEnnen);
    return lista;
}

bool nimiListalla(const std::vector<std::string>& lista, std::string_view nimi)
{
    return listanTiedosto(lista, nimi).has_value();
}

std::string nimiListalta(std::string_view tiedosto)
{
    // Only a real save suffix is stripped: "Tila.SAV" gives "Tila", "Tila.txt" stays whole.
    if (onSave(tiedosto))
        tiedosto.remove_suffix(pääte.size());
    return alkuMerkit(tiedosto, listanNimi);
}

bool TallennaKomento(Peli& p, const Kansiot& kansiot, const std::vector<std::string>& lista)
{
    const std::string nimi = p.m.Tilanne.Kohde;
    SoitaWav(p, "klik");
    if (nimi.empty())
        return kiellä(p, eiNimeä);
    if (merkkejä(nimi) > suurinNimi)
        return kiellä(p, liianPitkä);
    if (!kelvollinenTallennusNimi(nimi)) { // a name that is no plain file name of the data folder
        SoitaWav(p, "virhe");
        tarkistaTallennusNimi(p, nimi);
        return false;
    }
    // The overwrite question matches without regard to case: "tila" finds a listed "Tila.sav".
    if (nimiListalla(lista, nimi)) {
        SoitaWav(p, "klik");
        if (Kysy(p, päälle) != "Kyllä")
            return false;
    }
    // True even when the save failed, so the list is read again; the notice comes only on success.
    if (TallennaTilanne(p, kansiot))
        Ilmoita(p, tallennettu);
    return true;
}

// By default the weather and the animals' condition run the game's own routines; the star images
// and readouts do nothing.
AvauksenNäkymä::AvauksenNäkymä()
    : tähtiKuvat([](Peli&) {})
    , Keli([](Peli& p) { vorna::Keli(p); })
    , EläintenKunto([](Peli& p) { vorna::EläintenKunto(p); })
    , Päivitälukemat([](Peli&) {})
{
}

bool AvaaKomento(Peli& p, const Kansiot& kansiot, const std::vector<std::string>& lista, const AvauksenNäkymä& n)
{
    Muuttujat& m = p.m;
    SoitaWav(p, "klik");
    if (m.Tilanne.Kohde.empty())
        return kiellä(p, valitseEnsin);
    // An unlisted name gets the message box alone, without the error sound.
    const std::optional<std::string> tiedosto = listanTiedosto(lista, m.Tilanne.Kohde);
    if (!tiedosto) {
        p.ui.ilmoitusLaatikko(pisteitä);
        return false;
    }
    // The listed file itself, whatever its name. The load tells the player why it refuses; the
    // game is then as it was.
    if (!AvaaListattuTilanne(p, kansiot, *tiedosto))
        return false;
    // Every step runs whatever the one before did: the loaded game is in place.
    const std::initializer_list<std::function<void()>> vaiheet = {
        [&] { SuljePelinPonnahdus(p); },
        [&] { p.ui.tyhjennäTapahtumat(); },
        [&] { n.tähtiKuvat(p); },
        [&] { AsetaPerusHinnat(p); },
        [&] {
            // A month with no season leaves `Vuodenaika` and the picture as they were.
            const std::string_view kausi = vuodenaikaKuukaudelle(m.Kuukausi);
            if (kausi.empty())
                return;
            m.Vuodenaika = std::string(kausi);
            p.ui.vuodenajanKuva(std::string(vuodenajanKuva(kausi)));
        },
        [&] { n.Keli(p); },
        [&] { m.VirheLaskuri = 0; },
        [&] { Ilmoita(p, avattu); },
        [&] { n.EläintenKunto(p); },
        [&] { n.Päivitälukemat(p); },
    };
    // The steps run in the listed order, each under the open's place text.
    for (const auto& vaihe : vaiheet)
        vartioitu(p, avausPaikka, vaihe);
    return true;
}

bool PoistaKomento(Peli& p, const Kansiot& kansiot, const std::vector<std::string>& lista,
                   const std::optional<std::string>& valittu)
{
    const std::string nimi = p.m.Tilanne.Kohde;
    if (nimi.empty())
        return false;
    // The save that goes is always a listed file: the named one, or else the selected entry.
    std::string kysyttävä; // the name the question shows
    // The typed name wins over the selection; the selection counts only as an exact,
    // case-sensitive entry of the list.
    std::optional<std::string> tiedosto = listanTiedosto(lista, nimi);
    if (tiedosto)
        kysyttävä = nimi;
    else if (valittu && std::find(lista.begin(), lista.end(), *valittu) != lista.end()) {
        tiedosto = *valittu;
        kysyttävä = *valittu;
    } else
        return kiellä(p, valitsePoistettava);
    // An empty name returns before this, with no sound.
    SoitaWav(p, "klik");
    if (Kysy(p, "Olet poistamassa tilanteen " + kysyttävä + "\n\nJatketaanko?") != "Kyllä")
        return false;
    poista(p, kansiot, *tiedosto);
    // True once confirmed, even when the removal failed; `poista` reports failures in its own
    // boxes.
    return true;
}

} // namespace vorna
