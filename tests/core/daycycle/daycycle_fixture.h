// A quiet farm for the day-cycle tests: a summer day in June 1980, nothing that draws by itself
// but the day's own steps.
#pragma once

#include "core/daycycle/day_step.h"
#include "core/state/shared_rules.h"
#include "core/state/tables.h"
#include "support/scripted_ui.h"

#include <string>
#include <vector>

namespace vorna::test {

inline void hiljainenTila(Muuttujat& m)
{
    m.Pelaaja = "Testi";
    m.Päivä = 10;
    m.Kuukausi = 6;
    m.Vuosi = 1980;
    m.Vuodenaika = "Kesä";
    m.Lämpötila = 20;
    m.SääTyyppi = 3;
    m.Raha = 5000;
    m.VarastonKoko = 100;
    m.SiilonKoko = 100;
    m.NavetanKoko = 10;
    m.Varasto[TuoteLaji::Rehu] = 1000;
    m.Tavoite = "Vapaa";
}

// A busy farm of every species, building and trade, with a loan, autosave and a build under way.
inline void vilkasTila(Muuttujat& m)
{
    m.Pelaaja = "Pitkä";
    m.Päivä = 1;
    m.Kuukausi = 6;
    m.Vuosi = 1982;
    m.Vuodenaika = "Kesä";
    m.Vaikeustaso = 2;
    m.Tavoite = "10 vuotta";
    m.Lämpötila = 20;
    m.Raha = 50000;
    m.Laina = 20000;
    m.LainanKorko = 6;
    m.Talletus = 10000;
    m.TähtiJärjestelmä = true;
    m.NavetanKoko = 800;
    m.SiilonKoko = 2000;
    m.VarastonKoko = 5000;
    AsetaNormaaliPalkat(m);
    for (auto& laji : m.Eläinmäärät)
        laji = {40, 10, 5, 10};
    m.Rakennus.fill(2);
    m.TuotantoTaso.fill(80);
    for (int k = 0; k < TyöntekijäLaji::Lukumäärä; ++k) {
        m.Työntekijät[k] = 2;
        m.Palkka[k] = static_cast<int16_t>(m.NormaaliPalkka[normaaliPalkkaLajiksi[k]] + 1500);
    }
    m.Ylityö.fill(true);
    m.Rakennustyö[RakennusTyöKohde::Varasto] = {40, 500};
    m.KäytäLautoja = true;
    m.Pelto = 30;
    m.Metsä = 3;
    m.MetsääJäljellä = 100;
    m.Joutomaa = 4;
    m.Laidunmaa = 10;
    m.Pellot.Metsitä = true;
    m.KäytäLannoitetta = true;
    m.Varasto.fill(100);
    m.Varasto[TuoteLaji::Rehu] = 3000;
    m.PerusHinta[TuoteLaji::Rehu] = 5;
    m.RatsastustunninHinta = 60;
    m.Tuotteet.Myy[TuoteLaji::Rehu] = true;
    m.Autotallennus = true;
}


// Neighbours that record every call by name, otherwise the stand-ins.
struct KirjaavatNaapurit {
    std::vector<std::string> kutsut;
    Naapurit naapurit;

    KirjaavatNaapurit()
    {
        auto kirjaa = [this](const char* nimi, auto& t) {
            t = [this, nimi, alkuperäinen = t](auto&... a) {
                kutsut.emplace_back(nimi);
                alkuperäinen(a...);
            };
        };
        kirjaa("KurssiMuutokset", naapurit.KurssiMuutokset);
        naapurit.AutomaattiMyynti = [this, alkuperäinen = naapurit.AutomaattiMyynti](Peli& p, const auto& lukemat) {
            kutsut.emplace_back("AutomaattiMyynti");
            alkuperäinen(p, lukemat);
        };
        kirjaa("AutomaattiTeurastus", naapurit.AutomaattiTeurastus);
        kirjaa("Sattumat", naapurit.Sattumat);
        kirjaa("SopimusTarjoukset", naapurit.SopimusTarjoukset);
        kirjaa("Vanhentuminen", naapurit.Vanhentuminen);
        kirjaa("Lisääntyminen", naapurit.Lisääntyminen);
        kirjaa("SopimustenTilitys", naapurit.SopimustenTilitys);
        kirjaa("TyhjennäTarjoukset", naapurit.TyhjennäTarjoukset);
        kirjaa("PäivitäVakuutus", naapurit.PäivitäVakuutus);
        kirjaa("Päivitälukemat", naapurit.Päivitälukemat);
        kirjaa("TallennaTilanne", naapurit.TallennaTilanne);
    }

    int montako(const std::string& nimi) const
    {
        int n = 0;
        for (const auto& k : kutsut)
            n += k == nimi;
        return n;
    }
};

} // namespace vorna::test
