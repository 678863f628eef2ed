// The day step: the day's steps in their fixed order, each run under the error reporter.
#include "core/daycycle/day_step.h"

#include "core/animals/herd_condition.h"
#include "core/animals/stable.h"
#include "core/daycycle/animal_day.h"
#include "core/daycycle/construction.h"
#include "core/daycycle/daily_bills.h"
#include "core/daycycle/daycycle_tables.h"
#include "core/daycycle/month_end.h"
#include "core/daycycle/overtime.h"
#include "core/daycycle/production.h"
#include "core/daycycle/stars_goal.h"
#include "core/daycycle/weather.h"
#include "core/state/error_reporter.h"
#include "core/state/numerics.h"

#include <algorithm>
#include <array>

namespace vorna {

using T = TyöntekijäLaji::Arvo;

// Bundles the game and the day machinery so that every step takes a single argument.
struct Päivänkulku::Päivä {
    Peli& p;
    Päivänkulku& k;
};

namespace {

using Vaihe = void (*)(Päivänkulku::Päivä&);

} // namespace

bool onViikonloppu(uint8_t päivä)
{
    return std::find(viikonloppuPäivät.begin(), viikonloppuPäivät.end(), päivä) != viikonloppuPäivät.end();
}

Markkinapäivä markkinapäivä(uint8_t päivä, int16_t väli)
{
    // Day 2 always brings the price drift, whatever the interval.
    if (päivä == 2)
        return Markkinapäivä::Kurssit;
    const bool viikkopäivä =
        std::find(viikkoMyyntiPäivät.begin(), viikkoMyyntiPäivät.end(), päivä) != viikkoMyyntiPäivät.end();
    // Weekly selling happens on the four listed days; monthly selling happens only on day 29.
    if ((viikkopäivä && väli == 1) || (päivä == 29 && väli == 0))
        return Markkinapäivä::Myynti;
    return Markkinapäivä::Ei;
}

// The steps, as members of the day so that they reach the window's values.
struct Päivänkulku::Vaiheet {
    // Feeds the star rating; it runs before the date moves, so it sees the state the previous day
    // left.
    static void summat(Päivä& d)
    {
        const Muuttujat& m = d.p.m;
        int32_t työntekijät = 0;
        for (int32_t n : m.Työntekijät)
            työntekijät = add32(työntekijät, n);
        int32_t tasot = 0;
        for (uint8_t t : m.Rakennus)
            tasot += t;
        d.k.arvot_.TyöntekijöitäYhteensä = työntekijät;
        d.k.arvot_.RakennustasojaYhteensä = tasot;
    }
    static void piilota(Päivä& d) { d.p.ui.piilotaTapahtumat(); }
    static void hevostalli(Päivä& d)
    {
        d.k.näkymä_.Hepotalli = talliAuki(d.p.m);
    }
    static void päivämäärä(Päivä& d)
    {
        Muuttujat& m = d.p.m;
        // Advanced before every dated rule, so all later steps see the new day.
        m.Päivä = checkedByte(m.Päivä + 1LL);
        m.Viikonloppu = onViikonloppu(m.Päivä);
    }
    static void markkinat(Päivä& d)
    {
        switch (markkinapäivä(d.p.m.Päivä, d.p.m.Tuotteet.rulla)) {
        case Markkinapäivä::Kurssit: d.k.naapurit_.KurssiMuutokset(d.p); break;
        case Markkinapäivä::Myynti: d.k.naapurit_.AutomaattiMyynti(d.p, d.k.naapurit_.Päivitälukemat); break;
        case Markkinapäivä::Ei: break;
        }
    }
    static void joulu(Päivä& d)
    {
        Muuttujat& m = d.p.m;
        // Applies only on 24.12. and only while the balance is below 20000.
        if (m.Päivä != 24 || m.Kuukausi != 12 || !(m.Raha < 20000))
            return;
        // The gift is 300 to 3299.
        const float lahja = csng(nosto(d.p.rnd, 3000) + 300);
        d.p.ui.tapahtuma("Joululahjaksi " + toText(lahja));
        d.p.ui.ponnahdus("\\Kuvat\\sattumat\\joulu.jpg", "Joulu 24.12." + toText(m.Vuosi)
                             + ". Sait tänä jouluna lahjaksi " + toText(lahja) + " edestä lahjoja.");
        m.Raha = csng(m.Raha + lahja);
    }
    static void tähdet(Päivä& d) { TarkistaTähdet(d.p, d.k.arvot_); }
    static void rakennustyöt(Päivä& d) { Rakennustyöt(d.p); }
    static void keli(Päivä& d) { Keli(d.p); }
    static void tavoite(Päivä& d) { TarkistaTavoite(d.p, d.k.naapurit_); }
    static void teurastus(Päivä& d)
    {
        // Automatic slaughter runs only with a slaughterer or a tanner hired.
        if (d.p.m.Työntekijät[T::Teurastaja] > 0 || d.p.m.Työntekijät[T::Nahkuri] > 0)
            d.k.naapurit_.AutomaattiTeurastus(d.p);
    }
    static void sattumat(Päivä& d)
    {
        // Random events happen only from day 3 to day 29.
        if (d.p.m.Päivä >= 3 && d.p.m.Päivä <= 29)
            d.k.naapurit_.Sattumat(d.p, d.k.naapurit_);
    }
    static void kunto(Päivä& d)
    {
        EläintenKunto(d.p);
        SiivoojienYlityö(d.p.m);
    }
    static void pakkaamo(Päivä& d) { Pakkaamo(d.p.m); }
    static void eläintenTuotteet(Päivä& d) { EläintenTuotteet(d.p, d.k.arvot_); }
    static void ruokinta(Päivä& d) { Ruokinta(d.p, d.k.arvot_); }
    static void tuotanto(Päivä& d) { Tuotanto(d.p, d.k.arvot_); }
    static void ratsastus(Päivä& d) { Ratsastustunnit(d.p); }
    static void sopimukset(Päivä& d) { d.k.naapurit_.SopimusTarjoukset(d.p); }
    static void liikevaihto(Päivä& d)
    {
        const Muuttujat& m = d.p.m;
        d.k.näkymä_.liikevaihto = m.Työntekijät[T::Kirjanpitäjä] > 0;
        // Without a bookkeeper the turnover text keeps its last value but is hidden.
        if (d.k.näkymä_.liikevaihto)
            d.k.näkymä_.liikevaihtoz = toText(roundHalfEven(m.Myynnit));
    }
    static void kuukausi(Päivä& d)
    {
        // The month changes once the day passes 30, after the day's production and contracts have
        // run.
        if (d.p.m.Päivä > 30)
            KuukaudenVaihde(d.p, d.k.naapurit_);
    }
    static void lukemat(Päivä& d) { d.k.naapurit_.Päivitälukemat(d.p); }
    static void kulutus(Päivä& d) { LaskeKulutus(d.p.m); }
    static void viimeinenRivi(Päivä& d) { d.p.ui.valitseViimeinenTapahtuma(); }
    // Reset last, after all of the day's steps.
    static void nollaaVirheet(Päivä& d) { d.p.m.VirheLaskuri = 0; }
};

namespace {

using V = Päivänkulku::Vaiheet;
// The day's steps in their fixed order: the draws of each step follow one another in this order.
constexpr auto päivänVaiheet = std::to_array<Vaihe>({
    V::summat, V::piilota, V::hevostalli, V::päivämäärä, V::markkinat, V::joulu, V::tähdet,
    V::rakennustyöt, V::keli, V::tavoite, V::teurastus, V::sattumat, V::kunto, V::pakkaamo,
    V::eläintenTuotteet, V::ruokinta, V::tuotanto, V::ratsastus, V::sopimukset, V::liikevaihto,
    V::kuukausi, V::lukemat, V::kulutus, V::viimeinenRivi, V::nollaaVirheet,
});

} // namespace

Päivänkulku::Päivänkulku(Naapurit naapurit) : naapurit_(std::move(naapurit)) {}

bool Päivänkulku::SeuraavaPäivä(Peli& p)
{
    if (käynnissä_)
        return false;
    käynnissä_ = true;
    // Clears the running flag on every exit, including an exception escaping the loop.
    struct Vapauta {
        bool& käynnissä;
        ~Vapauta() { käynnissä = false; }
    } vapauta{käynnissä_};

    // Only the two totals carry over, so an error inside `summat` leaves yesterday's totals
    // instead of zeros; every other value starts fresh each day.
    const PäivänArvot edellinen = arvot_;
    arvot_ = {};
    arvot_.TyöntekijöitäYhteensä = edellinen.TyöntekijöitäYhteensä;
    arvot_.RakennustasojaYhteensä = edellinen.RakennustasojaYhteensä;
    Päivä päivä{p, *this};
    for (Vaihe vaihe : päivänVaiheet)
        if (!vartioitu(p, päivänVirhePaikka, [&] { vaihe(päivä); }))
            break;
    return true;
}

} // namespace vorna
