// "Uusi tilanne": clearing the running game.
#include "core/status/new_game_in_game.h"

#include "core/mainwindow/sound.h"
#include "core/state/window_creation.h"

namespace vorna {

const char* const uusiTilanneKysymys = "Menetät nykyisen tilanteesi. Oletko aivan varma?";

const std::array<std::string_view, 7> uudelleenLadattavat = {
    "Tarvikkeet", "Eläimet", "Käyrät", "Rakennukset", "Sopimukset", "Tuotteet", "Työvoima",
};

namespace {

// The program's own settings, which the next game's start does not set: kept as they are.
constexpr std::array<bool Muuttujat::*, 7> pidettävätAsetukset = {
    &Muuttujat::TähtiJärjestelmä, &Muuttujat::NäyttöVaihdettu, &Muuttujat::SatunnainenBiisi,
    &Muuttujat::Musiikki,         &Muuttujat::Äänitehosteet,   &Muuttujat::SäästäProsessoria,
    &Muuttujat::OmaKursori,
};
// The status window's save-name box keeps what it shows.
constexpr std::array<std::string TilanneAsetukset::*, 1> pidettävätTilanteesta = {&TilanneAsetukset::Kohde};
// Texts that become "0".
constexpr std::array<std::string Muuttujat::*, 7> nollaTekstit = {
    &Muuttujat::Pelaaja,     &Muuttujat::Tavoite,       &Muuttujat::ViestiVastaus, &Muuttujat::ViestiTeksti,
    &Muuttujat::VirhePaikka, &Muuttujat::IkkunanAvaaja, &Muuttujat::Vuodenaika,
};

} // namespace

void TyhjennäTilanne(Muuttujat& m)
{
    Muuttujat uusi;
    for (bool Muuttujat::*k : pidettävätAsetukset)
        uusi.*k = m.*k;
    for (std::string TilanneAsetukset::*k : pidettävätTilanteesta)
        uusi.Tilanne.*k = m.Tilanne.*k;
    // The player's own settings pass into the next game: the forester's tick and the production
    // rates. The stable's bar stays where it was (the next game's start moves it back). The
    // conveyor, the month's production counters and the lesson ledger go with the old farm.
    uusi.Pellot.Metsitä = m.Pellot.Metsitä;
    uusi.TuotantoTaso = m.TuotantoTaso;
    uusi.Hevostalli.rulla = m.Hevostalli.rulla;
    const std::string nolla = "0";
    for (std::string Muuttujat::*k : nollaTekstit)
        uusi.*k = nolla;
    m = std::move(uusi);
}

bool UusiTilanne(Peli& p)
{
    SoitaWav(p, "klik");
    if (Kysy(p, uusiTilanneKysymys) == "Ei")
        return false;
    SuljePelinPonnahdus(p);
    // The record first: the reloaded windows then put their own start values into it.
    TyhjennäTilanne(p.m);
    for (std::string_view ikkuna : uudelleenLadattavat) {
        p.ui.puraIkkuna(ikkuna);
        PuraIkkuna(p, ikkuna);
        LuoIkkuna(p, ikkuna);
    }
    p.ui.tyhjennäTapahtumat();
    return true;
}

} // namespace vorna
