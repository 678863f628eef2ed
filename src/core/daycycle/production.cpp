// The day's production of the land and the processing buildings.
#include "core/daycycle/production.h"

#include "core/daycycle/daycycle_tables.h"
#include "core/daycycle/overtime.h"
#include "core/state/limits.h"
#include "core/state/numerics.h"

namespace vorna {

namespace {

using L = TuoteLaji::Arvo;
using R = RakennusLaji::Arvo;
namespace T = TyöntekijäLaji;

// Room is left while the day's store fill is at most the store size, so a store filled exactly to
// its size still counts as having room.
bool tilaa(const Muuttujat& m, const PäivänArvot& a) { return a.VarastonTäyttö <= m.VarastonKoko; }

// One worker's turn: overtime hours first, then the amount, the stocks and the weekend pay.
void työvuoro(Peli& p, const TyöYksikkö& y, float satopohja)
{
    Muuttujat& m = p.m;
    // Overtime hours and the worker's motivation are both added to the rolled base amount below.
    const int32_t h = YlityöTunnit(p, y.työntekijä, y.tuntiJakaja);
    const double u = p.rnd.rnd();
    // The base amount is floor(u × (a + b × s) + c × s + d) + e, where s is the harvest base. For
    // example, a = 2, b = c = 0, d = 1, e = 0 and u = 0.6 give floor(2.2) = 2.
    const double pohja = std::floor(u * (y.a + y.b * satopohja) + y.c * satopohja + y.d) + y.e;
    int32_t määrä = add32(add32(clng(pohja), m.Motivaatio[y.työntekijä]), h);
    // Each supply listed for the unit that the farm owns adds one to the amount. Negative entries
    // in the list are skipped.
    for (int8_t t : y.tarvikkeet)
        if (t >= 0 && m.OmatTarvikkeet[t])
            määrä = add32(määrä, 1);
    // A unit with a production level slot has its amount scaled by that level as a percentage. For
    // example, 8 at level 150 gives 1200 / 100 = 12.
    if (y.tuotantoTaso >= 0)
        määrä = checked32(vbIntDiv(static_cast<double>(määrä) * m.TuotantoTaso[y.tuotantoTaso], 100));

    // With rounding on, the product's new stock is rounded half to even and stored back as a
    // float. Otherwise the amount is added as it is.
    auto tuota = [&](L tuote, double kerroin) {
        float& v = m.Varasto[tuote];
        if (y.pyöristä)
            v = csng(roundHalfEven(v + kerroin * määrä));
        else
            lisää(v, kerroin * määrä);
    };
    // A unit without a raw material always produces. A unit with one produces only when its raw
    // stock is strictly greater than the amount. That amount of raw material is used up, and a
    // stock equal to the amount gives nothing.
    if (y.raakaAine < 0) {
        tuota(y.tuote, y.kerroin);
    } else if (m.Varasto[y.raakaAine] > määrä) {
        lisää(m.Varasto[y.raakaAine], -määrä);
        tuota(y.tuote, y.kerroin);
    }
    // The bakery also bakes pastries on top of its own product. This needs both eggs and flour
    // above the amount, takes the amount from each, and adds 0.8 × amount rounded half to even, so
    // an amount of 5 gives 4 pastries.
    if (y.rakennus == R::Leipomo && m.Varasto[L::Kananmuna] > määrä && m.Varasto[L::Jauho] > määrä) {
        lisää(m.Varasto[L::Kananmuna], -määrä);
        lisää(m.Varasto[L::Jauho], -määrä);
        m.Varasto[L::Leivos] = csng(roundHalfEven(m.Varasto[L::Leivos] + 0.8 * määrä));
    }
    // Weekend pay is charged once per worker turn, not once per unit.
    ViikonloppuKorvaus(m, y.työntekijä, y.päiväJakaja);
}

void työvuorot(Peli& p, const TyöYksikkö& y, float satopohja)
{
    // One turn is run per worker of the unit's kind, and each turn rolls its own amount.
    for (int32_t i = 0; i < p.m.Työntekijät[y.työntekijä]; ++i)
        työvuoro(p, y, satopohja);
}

bool töissä(const Muuttujat& m, const PäivänArvot& a, const TyöYksikkö& y)
{
    // A unit works only when the building exists, it has workers, the store has room and today is
    // a working day for that kind of worker.
    return m.Rakennus[y.rakennus] > 0 && m.Työntekijät[y.työntekijä] > 0 && tilaa(m, a)
        && TöissäTänään(m, y.työntekijä);
}

void metsurinVuoro(Peli& p, int32_t metsureita)
{
    Muuttujat& m = p.m;
    const bool kone = m.OmatTarvikkeet[Tarvike::Metsäkone];
    const int32_t h = YlityöTunnit(p, T::Metsuri, 50);
    // The wood cut in one turn is a small roll plus 3, motivation and overtime. A forest machine
    // adds a second roll plus 1.
    int32_t puuta = add32(add32(static_cast<int32_t>(nosto(p.rnd, 2)) + 3, m.Motivaatio[T::Metsuri]), h);
    if (kone)
        puuta = add32(puuta, static_cast<int32_t>(nosto(p.rnd, 3)) + 1);
    // Wood is stored only while the remaining forest can cover it. The remaining forest then drops
    // by the crew size, or twice the crew size with a machine, not by the wood. Since every turn
    // does this, 3 lumberjacks without a machine take 9 off each day.
    if (sub32(m.MetsääJäljellä, puuta) >= 0) {
        lisää(m.Varasto[L::Puu], puuta);
        const int32_t kaadettu = kone ? mul32(2, metsureita) : metsureita;
        m.MetsääJäljellä = sub32(m.MetsääJäljellä, kaadettu);
        m.MetsäKkTuotto = add32(m.MetsäKkTuotto, kaadettu);
    } else {
        // A turn that the remaining forest cannot cover stores no wood and empties the hectare.
        m.MetsääJäljellä = 0;
    }
    ViikonloppuKorvaus(m, T::Metsuri, 15);
}

void pellot(Peli& p, float satopohja)
{
    Muuttujat& m = p.m;
    double lannoite = 0;
    if (m.KäytäLannoitetta) {
        // Fertilizer is spread at one unit per hectare, up to a third of the stock. For example, a
        // stock of 30 and 4 hectares use 4 units and leave 26.
        const double q = static_cast<double>(vbIntDiv(m.Varasto[L::Lannoite], 3));
        lannoite = m.Pelto < q ? m.Pelto : q;
        lisää(m.Varasto[L::Lannoite], -lannoite);
    }
    // Each fertilizer unit adds 0.1 before the floor, so a base of 6.4 with 4 units gives
    // floor(6.8) = 6.
    const double kasvu = std::floor(satopohja + 0.1 * lannoite);
    const long long hehtaarit = cllong(m.Pelto);
    double sato = 0;
    // Each whole hectare adds growth × u × 0.1. Grain gets the floor of the total, while the
    // monthly field output adds the unrounded total before it is rounded.
    for (long long i = 0; i < hehtaarit; ++i)
        sato += kasvu * static_cast<double>(p.rnd.rnd()) * 0.1;
    lisää(m.Varasto[L::Vilja], std::floor(sato));
    m.PeltoKkTuotto = clng(m.PeltoKkTuotto + sato);
}

} // namespace

void Rehutehdas(Peli& p, const PäivänArvot& arvot)
{
    Muuttujat& m = p.m;
    if (!(m.Pelto > 0) || m.Rakennus[R::Rehuntuotanto] == 0)
        return;
    // A mill makes the divisor of the feed need 5 instead of 2, so the feed plant draws less
    // grain.
    const double jakaja = m.Rakennus[R::Mylly] > 0 ? 5 : 2;
    long long vilja = static_cast<long long>(nosto(p.rnd, arvot.Rehuntarve / jakaja)) + 1;
    vilja = vbIntDiv(static_cast<double>(vilja) * m.TuotantoTaso[TuotantoTasoLaji::Rehuntuotanto], 100);
    // This check uses the grain amount before the level cap is applied.
    if (!(m.Varasto[L::Vilja] > vilja))
        return;
    const long long taso = m.Rakennus[R::Rehuntuotanto];
    // The cap is level³ + 9, so level 2 takes at most 17 grain.
    vilja = std::min(vilja, taso * taso * taso + 9);
    // The store check comes after the roll, so a full store still consumes the random draw but
    // makes no feed.
    if (!tilaa(m, arvot))
        return;
    // Each unit of grain gives 1.2 units of feed.
    lisää(m.Varasto[L::Rehu], 1.2 * vilja);
    m.RehuaTuotettu = clng(m.RehuaTuotettu + 1.2 * vilja);
    lisää(m.Varasto[L::Vilja], -static_cast<double>(vilja));
    m.ViljaaKäytetty = clng(static_cast<double>(m.ViljaaKäytetty) + vilja);
}

void Metsätyöt(Peli& p)
{
    Muuttujat& m = p.m;
    const int32_t metsureita = m.Työntekijät[T::Metsuri];
    // Without lumberjacks nothing happens here: no hectare changes and no message is shown.
    if (metsureita <= 0)
        return;
    if (m.Metsä >= 0 && TöissäTänään(m, T::Metsuri))
        for (int32_t i = 0; i < metsureita; ++i)
            metsurinVuoro(p, metsureita);
    // A cut hectare turns into waste land; while that is full, the cutting waits.
    if (m.Metsä > 0 && m.MetsääJäljellä < 1 && tilaaRajaan(m.Joutomaa, enintäänHehtaareja) >= 1) {
        // A new hectare starts at 100, which is the percentage shown in the message below.
        m.MetsääJäljellä = 100;
        m.Metsä -= 1;
        m.Joutomaa += 1;
    }
    // Messages appear only once no whole forest hectare is left. Between 3 and 49 percent
    // remaining gives the "almost all" text, 2 or less gives "all", and 50 or more gives nothing.
    if (m.Metsä < 1) {
        if (m.MetsääJäljellä > 2 && m.MetsääJäljellä < 50)
            p.ui.tapahtuma("Metsurisi on kaatanut lähes kaiken metsäsi. " + toText(m.MetsääJäljellä) + " % jäljellä.");
        else if (m.MetsääJäljellä <= 2)
            p.ui.tapahtuma("Metsurisi on kaatanut kaiken metsäsi.");
    }
}

void Sadot(Peli& p, PäivänArvot& arvot)
{
    Muuttujat& m = p.m;
    if (m.Vuodenaika == "Talvi")
        return;
    // The base is 3 in spring, 5 in summer, 6 in autumn, and 0 for any other season name.
    double pohja = m.Vuodenaika == "Kevät" ? 3 : m.Vuodenaika == "Kesä" ? 5 : m.Vuodenaika == "Syksy" ? 6 : 0;
    if (m.OmatTarvikkeet[Tarvike::Kastelujärjestelmä])
        pohja += 1;
    // The temperature adds (T + 32) × 0.02 only when that value is positive. For example, −10 adds
    // 0.44, while −40 adds nothing.
    const double lämpö = checked16(m.Lämpötila + 32LL) * 0.02;
    if (lämpö > 0)
        pohja += lämpö;
    pohja += static_cast<double>(m.Vettä) * m.Aurinkoa * 0.2;
    arvot.Satopohja = csng(pohja);

    const TyöYksikkö& mehiläiset = työYksiköt[Yksikkö::Mehiläistarha];
    if (töissä(m, arvot, mehiläiset)) {
        // The berry garden levels raised here stay in the day's harvest base. The greenhouse, the
        // berries and the fields all see this higher value, and the berries then add the bee
        // garden levels on top.
        if (m.Rakennus[R::Marjatarha] > 0)
            arvot.Satopohja = csng(arvot.Satopohja + static_cast<double>(m.Rakennus[R::Marjatarha]));
        työvuorot(p, mehiläiset, arvot.Satopohja);
    }
    const TyöYksikkö& kasvihuone = työYksiköt[Yksikkö::Kasvihuone];
    if (töissä(m, arvot, kasvihuone))
        työvuorot(p, kasvihuone, arvot.Satopohja);
    const TyöYksikkö& marjat = työYksiköt[Yksikkö::Marjatarha];
    if (töissä(m, arvot, marjat)) {
        if (m.Rakennus[R::Mehiläistarha] > 0)
            arvot.Satopohja = csng(arvot.Satopohja + static_cast<double>(m.Rakennus[R::Mehiläistarha]));
        työvuorot(p, marjat, arvot.Satopohja);
    }
    if (m.Pelto > 0)
        pellot(p, arvot.Satopohja);
}

void Työyksikkö(Peli& p, const PäivänArvot& arvot, int yksikkö)
{
    const TyöYksikkö& y = työYksiköt[yksikkö];
    if (töissä(p.m, arvot, y))
        työvuorot(p, y, arvot.Satopohja);
}

void Tuotanto(Peli& p, PäivänArvot& arvot)
{
    Rehutehdas(p, arvot);
    // The feed plant runs before this store check, so a full store stops every other part of
    // production. The gardens and fields run before the six processing units, so the stocks they
    // add exist before those units check their raw materials.
    if (!tilaa(p.m, arvot))
        return;
    Metsätyöt(p);
    Työyksikkö(p, arvot, Yksikkö::Saha);
    Sadot(p, arvot);
    for (int y : {Yksikkö::Meijeri, Yksikkö::Mylly, Yksikkö::Ompelimo, Yksikkö::Leipomo, Yksikkö::Teurastamo,
                  Yksikkö::Viinitehdas})
        Työyksikkö(p, arvot, y);
}

} // namespace vorna
