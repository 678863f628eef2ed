// Random events of people: resignations, animal diseases, the health inspectors' praise, work
// accidents and the racketeers' protection money.
#include "core/daycycle/random_events_run.h"
#include "core/daycycle/random_events_tables.h"
#include "core/state/numerics.h"
#include "core/state/shared_rules.h"

namespace vorna {

void Irtisanoutuminen(Sattumapäivä& d)
{
    Muuttujat& m = d.m();
    const IrtisanoutumisRivi& r = irtisanoutumiset[static_cast<size_t>(d.N - SattumaLaji::Irtisanoutuminen)];
    d.rivi(r.rivi);
    // The row's kind of worker loses one worker, and 500 plus a roll of up to 1000 is paid to
    // them.
    m.Työntekijät[r.laji] = sub32(m.Työntekijät[r.laji], 1);
    const float a = csng(d.arpa(1000) + 500);
    m.Raha = csng(m.Raha - a);
    d.ikkuna.näytä();
    d.ikkuna.asetaKuva("lakimies.jpg");
    d.ikkuna.asetaTeksti(std::string(r.alku) + toText(a) + std::string(r.loppu));
}

void Tauti(Sattumapäivä& d)
{
    Muuttujat& m = d.m();
    if (!(d.arpa(m.Kunto / 10) < 1)) // certain below 20, one in K otherwise
        return;
    const TautiRivi& t = taudit[static_cast<size_t>(d.N - SattumaLaji::Tauti)];
    int32_t& naaraat = m.Eläinmäärät[t.laji][EläinRyhmä::Naaraat];
    // More than one female is needed. At least one dies, and up to about a third of the females
    // can die.
    const int32_t c = naaraat;
    if (!(c > 1))
        return;
    const int16_t kuolleet = cint(d.arpa(c / 3) + 1);
    // The compensation is a roll times the number of deaths plus the row's base, and it is paid
    // only with animal insurance.
    const int32_t w = clng(d.arpa(t.A) * kuolleet + t.B);
    std::string lauseke;
    if (m.Pankki.Vakuutus[VakuutusLaji::Eläin]) {
        lauseke = "Vakuutuksesi korvasi " + toText(w);
        m.Raha = csng(static_cast<double>(m.Raha) + w);
    }
    d.rivi(t.rivi);
    naaraat = sub32(c, kuolleet);
    d.ikkuna.näytä();
    d.ikkuna.asetaTeksti(std::string(t.teksti) + lauseke);
    d.ikkuna.asetaKuva(d.arpa(2) == 1 ? "Tauti.jpg" : "Tauti2.jpg");
    d.ääni("Kärpänen");
}

void HygieniaKehu(Sattumapäivä& d)
{
    Muuttujat& m = d.m();
    d.rivi("Tilan hygienia huippuluokkaa");
    const float a = csng(d.arpa(4000) + 500);
    m.Raha = csng(m.Raha + a);
    d.ikkuna.näytä();
    d.ikkuna.asetaKuva("lakimies.jpg");
    d.ikkuna.asetaTeksti(
        "Terveysviranomaiset kävivät tilallasi ja kehuivat tilasi hygienian taivaisiin! Sait lisätukea :"
        + toText(a));
}

void Työtapaturma(Sattumapäivä& d)
{
    Muuttujat& m = d.m();
    std::string vamma(vammat[static_cast<size_t>(d.arpa(9))]);
    const float kulut = csng(d.arpa(2000) + 100);
    const bool vakuutettu = m.Pankki.Vakuutus[VakuutusLaji::Työ];
    vamma += vakuutettu ? ", vakuutus korvasi tapaturman." : ", jouduit korvaamaan sairaalamaksuja " + toText(kulut);
    // Motivations are recomputed so that each worker kind's accident roll uses the current value.
    LaskeTyytyväisyys(m);
    // The number drawn here picks which worker kinds can have the accident.
    const int16_t w = cint(d.arpa(15) + 1);
    const bool talvi = m.Vuodenaika == "Talvi";
    std::string uhri;
    for (const Tapaturmalaji& l : tapaturmalajit) {
        if (l.vainKesällä && talvi)
            continue;
        const int32_t arpa = clng(d.arpa(m.Motivaatio[l.laji]) + 1);
        // A row matches when its nonzero number equals the draw, its kind has workers and the
        // motivation roll plus one is below 2. Each match charges the costs when uninsured, and a
        // later match replaces the victim text.
        if (l.numero != 0 && w == l.numero && m.Työntekijät[l.laji] > 0 && arpa < 2) {
            uhri = std::string(l.nimi) + vamma;
            if (!vakuutettu)
                m.Raha = csng(m.Raha - kulut);
        }
    }
    // When no worker kind matched, nothing is shown and no costs remain charged.
    if (uhri.empty())
        return;
    d.rivi(vakuutettu ? "Työtapaturma, vakuutus korvasi sairaalakulut."
                      : "Työtapaturma, jouduit korvaamaan " + toText(kulut));
    d.ikkuna.näytä();
    d.ikkuna.asetaKuva("tapaturma.jpg");
    d.ikkuna.asetaTeksti(uhri);
    d.ääni("Sairas");
}

void Suojeluraha(Sattumapäivä& d)
{
    Muuttujat& m = d.m();
    d.ikkuna.näytä();
    d.ikkuna.asetaKuva("alamaailma.jpg");
    d.ikkuna.asetaTeksti(std::string(suojelurahaVaatimukset[static_cast<size_t>(d.arpa(6))]));
    // The demand is a random share of up to a tenth of the cash, rounded, plus 500.
    const float summa = csng(roundHalfEven(m.Raha / 10.0f * static_cast<float>(d.u())) + 500);
    // The popup is shown before the question so that the player sees the demand while answering.
    d.ikkuna.päivitä(d.p.ui);
    const std::string vastaus = Kysy(d.p, d.ikkuna.teksti + "\nMaksatko " + toText(summa) + " ?");
    // Any answer other than yes or no leaves the cash and the chain unchanged.
    if (vastaus == "Kyllä") {
        d.ikkuna.asetaTeksti(std::string(suojelurahaKiitokset[static_cast<size_t>(d.arpa(5))]));
        d.rivi("Maksoit suojelurahaa " + toText(summa));
        m.Raha = csng(m.Raha - summa);
    } else if (vastaus == "Ei") {
        if (d.arpa(3) + 1 == 1) { // one refusal in three: the fire comes at once
            d.N = SattumaLaji::Tulipalo;
            // This flag makes the chain restart from its first row, where the fire's number now
            // matches the fire row.
            d.alusta = true;
            return;
        }
        d.ikkuna.asetaTeksti(std::string(suojelurahaUhkaukset[static_cast<size_t>(d.arpa(5))]));
        d.rivi("Kieltäydyit suojelurahasta.");
    }
}

} // namespace vorna
