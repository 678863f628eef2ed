// The day step's cost: one day and 360 days of a working farm from a fixed state.
#include "core/daycycle/day_step.h"
#include "core/state/shared_rules.h"
#include "core/state/tables.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vorna;

// A player who sees nothing and answers every question "Ei".
class HiljainenUi : public Ui {
public:
    void näytäViesti(Muuttujat& m) override { m.ViestiVastaus = m.ViestiTyyppi == 0 ? "vastattu" : "Ei"; }
    void ilmoitusLaatikko(const std::string&) override {}
    bool kysymysLaatikko(const std::string&, const std::string&) override
    {
        ++virheitä;
        return true;
    }
    void ponnahdus(const std::string&, const std::string&) override {}
    void tapahtuma(const std::string&) override {}
    void näytäRaha(const std::string&) override {}
    int äänilaitteita() override { return 1; }
    void soitaÄäni(const std::string&) override {}
    int virheitä = 0; // error reports: the benchmark is void if any
};

// A busy mid-game farm: every species, every building, workers in every trade, land and stocks.
Muuttujat tila()
{
    Muuttujat m;
    m.Pelaaja = "Penkki";
    m.Päivä = 1;
    m.Kuukausi = 6;
    m.Vuosi = 1982;
    m.Vuodenaika = "Kesä";
    m.Vaikeustaso = 1;
    m.Tavoite = "Vapaa";
    m.Lämpötila = 20;
    m.SääTyyppi = 2;
    m.Raha = 250000;
    m.Laina = 20000;
    m.LainanKorko = 6;
    m.Talletus = 10000;
    m.TähtiJärjestelmä = true;
    m.NavetanKoko = 800;
    m.SiilonKoko = 20000;
    m.VarastonKoko = 1e6f;
    AsetaNormaaliPalkat(m);
    for (auto& laji : m.Eläinmäärät)
        laji = {60, 10, 5, 20};
    m.Eläinmäärät[EläinLaji::Kana] = {300, 40, 20, 30};
    m.Rakennus.fill(3);
    m.TuotantoTaso.fill(100);
    for (int k = 0; k < TyöntekijäLaji::Lukumäärä; ++k) {
        m.Työntekijät[k] = 3;
        m.Palkka[k] = static_cast<int16_t>(m.NormaaliPalkka[normaaliPalkkaLajiksi[k]] + 500);
    }
    m.Ylityö.fill(true);
    m.Pelto = 80;
    m.Metsä = 200;
    m.MetsääJäljellä = 100;
    m.Laidunmaa = 40;
    m.KäytäLannoitetta = true;
    m.Varasto.fill(500);
    m.Varasto[TuoteLaji::Rehu] = 1e7f;
    m.PerusHinta[TuoteLaji::Rehu] = 4;
    m.RatsastustunninHinta = 60;
    return m;
}

void YksiPäivä(benchmark::State& state)
{
    const Muuttujat alku = tila();
    Muuttujat m = alku;
    Random rnd;
    HiljainenUi ui;
    Peli p{m, rnd, ui};
    Päivänkulku kulku;
    for (auto _ : state) {
        state.PauseTiming();
        m = alku;
        m.Päivä = 10;
        rnd = Random{};
        state.ResumeTiming();
        kulku.SeuraavaPäivä(p);
    }
    if (ui.virheitä)
        state.SkipWithError("error reports");
}
BENCHMARK(YksiPäivä);

void Vuosi360(benchmark::State& state)
{
    const Muuttujat alku = tila();
    Muuttujat m = alku;
    Random rnd;
    HiljainenUi ui;
    Peli p{m, rnd, ui};
    Päivänkulku kulku;
    for (auto _ : state) {
        state.PauseTiming();
        m = alku;
        rnd = Random{};
        state.ResumeTiming();
        for (int i = 0; i < 360; ++i)
            kulku.SeuraavaPäivä(p);
    }
    state.SetItemsProcessed(state.iterations() * 360);
    if (ui.virheitä)
        state.SkipWithError("error reports");
}
BENCHMARK(Vuosi360)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
