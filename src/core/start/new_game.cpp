// A new game from the start window.
#include "core/start/new_game.h"

#include "core/mainwindow/sound.h"
#include "core/state/error_reporter.h"
#include "core/state/numerics.h"
#include "core/state/paths.h"
#include "core/state/tables.h"
#include "core/state/text_file.h"
#include "core/state/window_creation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace vorna {

// Builds a new game as one list of steps, filled in order by four helpers and run by
// ajaVaiheittain. The steps set the start values from name, goal and difficulty, then the stores
// and the market's start jitter, then the window dressing. After the hand-over, a short closing
// list does the first refresh. The closures capture the game, choices and view by reference and
// run inside UusiPeli. Each jitter row draws its own r from p.rnd when its step runs, so the rows
// consume the generator in table order.
const std::array<Heilunta, 23> pörssinHeilunta = {{
    {false, TuoteLaji::Maito, 3, 1},      {false, TuoteLaji::Liha, 5, 2},
    {false, TuoteLaji::Villa, 5, 2},      {false, TuoteLaji::Kananmuna, 3, 1},
    {false, TuoteLaji::Turkki, 50, 24},   {false, TuoteLaji::Rehu, 5, 2},
    {false, TuoteLaji::Puu, 5, 2},        {false, TuoteLaji::Lauta, 5, 2},
    {false, TuoteLaji::Vihannes, 3, 1},   {false, TuoteLaji::Juusto, 3, 1},
    {false, TuoteLaji::Vilja, 3, 1},      {false, TuoteLaji::Jauho, 6, 2},
    {false, TuoteLaji::Lannoite, 3, 1},   {false, TuoteLaji::Vaate, 20, 9},
    {false, TuoteLaji::Leipä, 11, 5},     {false, TuoteLaji::Makkara, 10, 4},
    {false, TuoteLaji::Leivos, 15, 9},    {false, TuoteLaji::Marja, 3, 1},
    {false, TuoteLaji::Viini, 6, 2},      {false, TuoteLaji::Hunaja, 5, 2},
    {true, MaaLaji::Pelto, 1000, 500},    {true, MaaLaji::Metsä, 1000, 500},
    {true, MaaLaji::Joutomaa, 500, 250},
}};

const std::array<TyöntekijäLaji::Arvo, 16> palkkaJärjestys = {
    TyöntekijäLaji::Tallimestari, TyöntekijäLaji::Metsuri,       TyöntekijäLaji::Puutarhuri,
    TyöntekijäLaji::Teurastaja,   TyöntekijäLaji::Meijerityöntekijä, TyöntekijäLaji::Ompelija,
    TyöntekijäLaji::Leipuri,      TyöntekijäLaji::Kirvesmies,    TyöntekijäLaji::Mylläri,
    TyöntekijäLaji::Siivooja,     TyöntekijäLaji::Kirjanpitäjä,  TyöntekijäLaji::Siementäjä,
    TyöntekijäLaji::Vahtikoira,   TyöntekijäLaji::Viinimestari,  TyöntekijäLaji::Mehiläishoitaja,
    TyöntekijäLaji::Varastotyöntekijä,
};

void heilauta(Muuttujat& m, const Heilunta& h, float r)
{
    // Worked: the Turkki row (a 50, b 24) with r 0.5 adds 25 - 24 = 1 to its rate.
    float ar = static_cast<float>(h.a) * r;
    if (h.maa) {
        // Land rates are summed in double and rounded with clng, and product rates in float with
        // cint, so the rounding happens once, after the whole change.
        double v = static_cast<double>(m.MaaKurssi[h.indeksi]) + static_cast<double>(ar) - h.b;
        m.MaaKurssi[h.indeksi] = clng(v);
    } else {
        float v = (static_cast<float>(m.Kurssi[h.indeksi]) + ar) - static_cast<float>(h.b);
        m.Kurssi[h.indeksi] = cint(v);
    }
}

bool HyväksyUusiPeli(Peli& p, const UudenPelinValinnat& v)
{
    // The name is checked in its stored form, so a name that storableText turns empty is refused
    // too.
    if (storableText(v.nimi).empty()) {
        SoitaWav(p, "virhe");
        Ilmoita(p, "Et voi aloittaa uutta tilannetta, ennenkuin kirjoitat nimesi.");
        return false;
    }
    // The choice can only switch Ohjeet on; an unticked box leaves an earlier true as it is.
    if (v.ohjeet)
        p.m.Ohjeet = true;
    p.m.VirheLaskuri = 0;
    return true;
}

namespace {

using Vaihe = std::function<void()>;

void alkumääreet(Peli& p, const UudenPelinValinnat& v, AloitusNäkymä& n, std::vector<Vaihe>& s)
{
    Muuttujat& m = p.m;
    s.push_back([&] { n.palkkiAskel(120); });
    s.push_back([&] { n.vaiheTeksti("Ladataan alkumääreitä"); });
    s.push_back([&] { m.Pelaaja = storableText(v.nimi); });
    s.push_back([&] { n.keskitäLataus(); });
    s.push_back([&] {
        // A goal missing from the list texts leaves Tavoite unchanged; if texts repeat, the last
        // match wins.
        for (int g = 0; g < Pelimoodi::Lukumäärä; ++g)
            if (v.tavoite == tavoitteenListaTeksti[g])
                m.Tavoite = tavoitteenTeksti[g];
    });
    s.push_back([&] {
        // Start cash by difficulty index: 15000, 10000 or 8000. An unknown caption changes neither
        // the cash nor Vaikeustaso.
        static constexpr std::array<float, Vaikeusaste::Lukumäärä> raha = {15000, 10000, 8000};
        for (int d = 0; d < Vaikeusaste::Lukumäärä; ++d)
            if (v.vaikeus == vaikeusasteenNimi[d]) {
                m.Raha = raha[d];
                m.Vaikeustaso = static_cast<uint8_t>(d);
                break;
            }
    });
    s.push_back([&] {
        // Runs after the difficulty step, so this cash replaces the difficulty's.
        if (foldCase(v.nimi) == "kuusipuro")
            m.Raha = 10000000.0f;
    });
    s.push_back([&] { m.Päivä = 1, m.Kuukausi = 6, m.Vuosi = 1980; });
    s.push_back([&] { vuodenaikaVaihe(m, n); });
    s.push_back([&] { m.Lämpötila = 20; });
    s.push_back([&] {
        // Sizes shrink with the difficulty index d: barn 7 - d, silo and storage 150 - 50d. For
        // example, d = 2 gives 5, 50 and 50. Values are computed as long long and narrowed by
        // checked16.
        const long long d = m.Vaikeustaso;
        m.NavetanKoko = checked16(7 - d);
        m.SiilonKoko = checked16(150 - 50 * d);
        m.Rakennus[RakennusLaji::Saha] = 0;
        m.VarastonKoko = checked16(150 - 50 * d);
        m.MetsääJäljellä = 100;
        m.Tähdet = 0;
    });
    s.push_back([&] {
        m.TähtiJärjestelmä = v.tähdet;
        n.tähtiKuvat(v.tähdet, 0);
    });
    s.push_back([&] { AsetaNormaaliPalkat(m); });
    // Only the 16 listed kinds are written, each through normaaliPalkkaLajiksi to its normal-wage
    // slot. Other kinds keep their wage.
    s.push_back([&] {
        for (TyöntekijäLaji::Arvo k : palkkaJärjestys)
            m.Palkka[k] = m.NormaaliPalkka[normaaliPalkkaLajiksi[k]];
    });
    s.push_back([&] {
        AsetaLihamäärät(m);
        AsetaPerusHinnat(p);
    });
    s.push_back([&] { n.palkkiAskel(120); });
}

void varastotJaPörssi(Peli& p, AloitusNäkymä& n, std::vector<Vaihe>& s)
{
    Muuttujat& m = p.m;
    s.push_back([&] {
        m.Pelto = 0;
        m.Metsä = 0;
        // The start feed is 50 - 10d: 50, 40 or 30 by difficulty.
        m.Varasto[TuoteLaji::Rehu] = checked16(50 - 10 * static_cast<long long>(m.Vaikeustaso));
    });
    s.push_back([&] {
        if (m.Hevostalli.rulla != 2) { // the bar moves: its change handler runs
            m.Hevostalli.rulla = 2;
            SoitaWav(p, "siirto");
        }
        m.RatsastustunninHinta = 60;
    });
    s.push_back([&] { m.Eläimet.Raja.fill("10"); }); // the herd-limit boxes' design value
    // The cash curve's first point is the start cash, so this step must follow the cash steps
    // above.
    s.push_back([&] { m.Käyrät.Rahatila.push_back(toText(m.Raha)); });
    s.push_back([&] { m.PakkaamoLaatu = 1.0f; });
    s.push_back([&] { n.palkkiAskel(120); });
    s.push_back([&] { n.vaiheTeksti("Ladataan pörssikurssit"); });
    for (const Heilunta& h : pörssinHeilunta)
        s.push_back([&] { heilauta(m, h, p.rnd.rnd()); });
    s.push_back([&] { n.palkkiAskel(120); });
}

void pukeminen(Peli& p, AloitusNäkymä& n, std::vector<Vaihe>& s)
{
    Muuttujat& m = p.m;
    // Decided while the list is built: OmaKursori as it stands then chooses whether the cursor
    // steps exist. The same holds for Musiikki below.
    if (m.OmaKursori) {
        s.push_back([&] { n.vaiheTeksti("Ladataan kursorit"); });
        s.push_back([&] {
            LuoIkkunat(p, kursoriKohteet);
            n.lataaKursorit();
        });
    }
    s.push_back([&] { n.Keli(); });
    s.push_back([&] { n.palkkiAskel(120); });
    s.push_back([&] { n.vaiheTeksti("Ladataan nappi textuurit"); });
    s.push_back([&] {
        LuoIkkunat(p, nappiKuvat);
        n.lataaNappikuvat();
    });
    s.push_back([&] { n.palkkiAskel(120); });
    s.push_back([&] { n.vaiheTeksti("Ladataan taustakuvat"); });
    for (size_t i = 0; i < ikkunaKuvat.size(); ++i) {
        // The index is captured by value, and a progress step falls between pictures but not after
        // the last.
        s.push_back([&, i] {
            LuoIkkuna(p, ikkunaKuvat[i].ikkuna);
            n.pue(ikkunaKuvat[i]);
        });
        if (i + 1 < ikkunaKuvat.size())
            s.push_back([&] { n.palkkiAskel(120); });
    }
    s.push_back([&] { n.vaiheTeksti("Avataan uusi tilanne"); });
    if (m.Musiikki)
        s.push_back([&] {
            int x = ensimmäinenBiisi(p.rnd, n.biisejä());
            if (x >= 0)
                n.soitaBiisi(x);
        });
}

void luovutus(Peli& p, AloitusNäkymä& n, std::vector<Vaihe>& s)
{
    s.push_back([&] { n.EläintenKunto(); });
    s.push_back([&] { n.Päivitälukemat(); });
    s.push_back([&] { n.päivitäPääikkuna(); });
    // Cleared last, so the errors of the set-up do not count afterwards.
    s.push_back([&] { p.m.VirheLaskuri = 0; });
}

} // namespace

bool UusiPeli(Peli& p, const UudenPelinValinnat& v, AloitusNäkymä& n)
{
    std::vector<Vaihe> vaiheet;
    alkumääreet(p, v, n, vaiheet);
    varastotJaPörssi(p, n, vaiheet);
    pukeminen(p, n, vaiheet);
    const std::string paikka = "Alku formi. Timer1.";
    // A stop during the set-up brings back the start controls and returns false.
    if (!ajaVaiheittain(p, paikka, vaiheet, [&] { n.palautaAlku(); }))
        return false;
    // From the hand-over on the game runs: a stop only leaves the rest undone.
    if (!vartioitu(p, paikka, [&] { n.luovuta(); }))
        return true;
    // The closing refresh runs only after a hand-over that went through.
    std::vector<Vaihe> lopuksi;
    luovutus(p, n, lopuksi);
    ajaVaiheittain(p, paikka, lopuksi);
    return true;
}

} // namespace vorna
