// The month end.
#include "core/daycycle/month_end.h"

#include "core/animals/herd_condition.h"
#include "core/daycycle/day_values.h"
#include "core/land/forester.h"
#include "core/mainwindow/sound.h"
#include "core/products/prices.h"
#include "core/start/dressing_tables.h"
#include "core/state/limits.h"
#include "core/state/numerics.h"
#include "core/state/shared_rules.h"
#include "core/state/tables.h"

#include <algorithm>

namespace vorna {

namespace {

// Clears the riding log and the counters that the report and Tilitys have already read;
// kuukaudenTyöt calls it only after Tilitys, since clearing them earlier would settle these
// amounts as zero.
void nollaaLaskurit(Muuttujat& m)
{
    m.Hevostalli.Ratsastus.clear();
    m.RatsastusTulot = 0;
    m.Ylityökorvaukset = 0;
    m.Verovähennykset = 0;
    m.SopimusTulot = 0;
}

void nollaaTuotanto(Muuttujat& m)
{
    m.PakattuKk = 0;
    m.PakkaamonTuotto = 0;
    m.RehuaTuotettu = 0;
    m.ViljaaKäytetty = 0;
    m.PeltoKkTuotto = 0;
    m.MetsäKkTuotto = 0;
}

// The autosave holds day 1 of the new month and the turnover as the closed report leaves it,
// so loading it neither closes the month again nor counts its turnover twice.
void automaattiTallennus(Peli& p, const Naapurit& n)
{
    Muuttujat& m = p.m;
    if (!m.Autotallennus)
        return;
    const std::string kohde = m.Tilanne.Kohde;
    const float myynnit = m.Myynnit;
    m.Tilanne.Kohde = "Autosave";
    m.Myynnit = 0;
    // On failure the save name and turnover are put back before the error is passed on, so the
    // caller sees them unchanged.
    try {
        n.TallennaTilanne(p);
    } catch (...) {
        m.Tilanne.Kohde = kohde;
        m.Myynnit = myynnit;
        throw;
    }
    m.Tilanne.Kohde = kohde;
    m.Myynnit = myynnit;
}

Raportti kuukaudenTyöt(Peli& p, const Naapurit& n)
{
    Muuttujat& m = p.m;
    // The order matters: the report needs the herd, contracts, planting, interest and wages
    // settled first, and Tilitys charges the subsidy and tax that the report writes into summat.
    p.ui.tyhjennäTapahtumat();
    LaskeTyytyväisyys(m);
    n.Vanhentuminen(p);
    n.Lisääntyminen(p);
    n.SopimustenTilitys(p);
    KuukaudenSummat summat;
    summat.istutus = IstutaMetsää(p);
    // The packing house output joins the turnover here, before tuenTaso reads Myynnit; Tilitys
    // separately credits the same output to cash.
    m.Myynnit = csng(m.Myynnit + static_cast<double>(m.PakkaamonTuotto));
    summat.lyhennys = LainanKorko(m);
    TalletuksenKorko(m);
    m.Korotettu.fill(false);
    LaskePalkat(m);
    // Ties go to the even whole number, so 2500.5 becomes 2500.
    summat.palkat = static_cast<long long>(roundHalfEven(m.Palkat));
    Raportti raportti = KuukausiRaportti(p, n, summat);
    p.ui.näytäKuukausiRaportti(raportti);
    Tilitys(m, summat);
    nollaaLaskurit(m);
    n.PäivitäVakuutus(p);
    // Incomes and feed eaten roll over only after the report, which prints this month's feed
    // figure from KuukausiMyynnit.
    TyhjennäTulot(m);
    TyhjennäSyönnit(m);
    EläintenKunto(p);
    LisääKäyrät(m);
    nollaaTuotanto(m);
    if (nosto(p.rnd, 3) == 0)
        n.TyhjennäTarjoukset(p);
    return raportti;
}

} // namespace

// LainanKorko is per mille, so 15 turns a loan of 1000 into 1015. A positive grace counter drops
// by one each month, and once it reaches 0 the repayment is due that same month: the whole loan,
// floored, below 600, else a floored quarter, so 1015 repays 253 and leaves 762.
int32_t LainanKorko(Muuttujat& m)
{
    if (!(m.Laina > 0))
        return 0;
    const float korko = csng(m.LainanKorko * 0.001);
    m.Laina = csng(m.Laina * korko + m.Laina);
    if (m.LyhennysVapaa > 0)
        --m.LyhennysVapaa;
    int32_t lyhennys = 0;
    if (m.LyhennysVapaa == 0) {
        lyhennys = clng(std::floor(m.Laina < 600 ? m.Laina : m.Laina / 4));
        lisää(m.Raha, -lyhennys);
        lisää(m.Laina, -lyhennys);
        // A leftover below 1, such as 0.5 after repaying 400 of 400.5, is written off.
        if (m.Laina < 1)
            m.Laina = 0;
        m.Raha = std::floor(m.Raha);
    }
    m.Laina = csng(roundTo(m.Laina, 2));
    return lyhennys;
}

// The monthly rate falls with difficulty: level 0 earns 0.2% and level 2 earns 0.1%; a deposit of
// 0 or less is left as it is.
void TalletuksenKorko(Muuttujat& m)
{
    if (!(m.Talletus > 0))
        return;
    const float korko = csng(0.002 - 0.0005 * m.Vaikeustaso);
    m.Talletus = csng(std::min(roundTo(m.Talletus * korko + m.Talletus, 2), static_cast<double>(enintäänTalletusta)));
}

// The net wage charge is floor(floor(overtime + W) − S), so overtime 120.6, W 3000 and S 500 cost
// 2620. Riding income reaches cash only here, and only while a horse stable stands; the bills are
// cleared once charged.
void Tilitys(Muuttujat& m, const KuukaudenSummat& s)
{
    lisää(m.Raha, m.PakkaamonTuotto);
    lisää(m.Raha, -std::floor(std::floor(static_cast<double>(m.Ylityökorvaukset) + s.palkat) - s.tuki));
    lisää(m.Raha, -(static_cast<double>(std::floor(m.Sähkölasku)) + std::floor(m.Vesilasku)));
    lisää(m.Raha, m.Verovähennykset);
    lisää(m.Raha, -static_cast<double>(m.Vakuutusmaksut));
    lisää(m.Raha, -static_cast<double>(s.vero));
    if (m.Rakennus[RakennusLaji::Hevostalli] > 0 && m.RatsastusTulot > 0)
        lisää(m.Raha, m.RatsastusTulot);
    m.Vesilasku = 0;
    m.Sähkölasku = 0;
    m.Raha = std::floor(m.Raha);
}

void TyhjennäSyönnit(Muuttujat& m)
{
    // Each species' feed eaten is priced at today's feed market price (40 units at 2.5 cost 100),
    // and its eaten count restarts at 0.
    const double hinta = markkinaHinta(m, TuoteLaji::Rehu);
    for (int s = 0; s < EläinLaji::Lukumäärä; ++s) {
        m.SyöntiKulut[s] = csng(hinta * m.Syönnit[s]);
        m.Syönnit[s] = 0;
    }
}

void TyhjennäTulot(Muuttujat& m)
{
    m.EdellisetMyynnit = m.KuukausiMyynnit;
    m.KuukausiMyynnit.fill(0);
}

namespace {
// The new month, with the main window's season picture whenever the season was set.
void uusiKuukausi(Peli& p)
{
    if (KuukausiEteenpäin(p.m))
        p.ui.vuodenajanKuva(std::string(vuodenajanKuva(p.m.Vuodenaika)));
}
} // namespace

Raportti KuukaudenVaihde(Peli& p, const Naapurit& naapurit)
{
    Raportti raportti;
    try {
        raportti = kuukaudenTyöt(p, naapurit);
    } catch (...) {
        uusiKuukausi(p); // never leave day 31 behind: the next day would close the month again
        throw;
    }
    uusiKuukausi(p);
    automaattiTallennus(p, naapurit);
    return raportti;
}

void SuljeKuukausiRaportti(Peli& p)
{
    // The report left Myynnit holding the month's turnover with its booked extras; it is cleared
    // here, when the window is closed.
    p.m.Myynnit = 0;
    SoitaWav(p, "klik");
}

} // namespace vorna
