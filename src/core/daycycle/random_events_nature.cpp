// Random events of the land: careless hunters, storms, broken equipment and escaped animals.
#include "core/daycycle/random_events_run.h"
#include "core/daycycle/random_events_tables.h"
#include "core/state/numerics.h"
#include "core/state/tables.h"

#include <algorithm>
#include <cmath>

namespace vorna {

void Metsästäjät(Sattumapäivä& d)
{
    Muuttujat& m = d.m();
    const std::string_view laatu = metsästäjänLaatu[static_cast<size_t>(d.arpa(5))];
    const bool lehmät = d.arpa(2) + 1 == 1;
    int32_t& lauma = m.Eläinmäärät[lehmät ? EläinLaji::Nauta : EläinLaji::Hevonen][EläinRyhmä::Naaraat];
    if (!(lauma > 0))
        return;
    d.ikkuna.asetaKuva("Metsästäjä.jpg");
    d.rivi("Metsästäjä ampui eläimiäsi");
    d.ikkuna.näytä();
    d.ikkuna.asetaTeksti(std::string(laatu) + (lehmät ? " metsästäjä ampui lehmiäsi luullen niitä hirviksi"
                                                      : " metsästäjä ampui hevosiasi luullen niitä hirviksi"));
    lauma = sub32(lauma, clng(d.arpa(lauma / 5) + 1));
}

namespace {

// The storm's loss of the silo or the store: a multiple of 50, taken only while the building is
// larger than the loss. A small building's loss never turns into a gain. The damage, or 0.
int32_t myrskyvahinko(Sattumapäivä& d, float& koko)
{
    if (!(koko > 100))
        return 0;
    const double a = d.arpa(3);
    const double vara = static_cast<double>(koko) - (50 * a + 100);
    const int32_t menetys = std::max(clng((std::floor(vara / 50 * d.u()) + 1) * 50), 0);
    if (!(koko > menetys))
        return 0;
    const double vahinko = d.arpa(1500) * (menetys / 50.0) + 500;
    koko = static_cast<float>(static_cast<double>(koko) - menetys);
    return clng(vahinko);
}

} // namespace

void Myrsky(Sattumapäivä& d)
{
    Muuttujat& m = d.m();
    int32_t yhteensä = myrskyvahinko(d, m.SiilonKoko);
    yhteensä = add32(yhteensä, myrskyvahinko(d, m.VarastonKoko));
    const double b = d.arpa(5);
    const int32_t menetys = clng(std::floor(m.NavetanKoko / (b + 4) * d.u()) + 1);
    yhteensä = clng(static_cast<double>(yhteensä) + d.arpa(3000) * menetys + 800);
    m.NavetanKoko = static_cast<float>(static_cast<double>(m.NavetanKoko) - menetys);
    std::string lauseke;
    if (m.Pankki.Vakuutus[VakuutusLaji::Palo]) {
        lauseke = "Vakuutus korvasi sinulle " + toText(yhteensä);
        m.Raha = static_cast<float>(static_cast<double>(m.Raha) + yhteensä);
    }
    d.ikkuna.asetaTeksti(std::string(myrskyTekstit[static_cast<size_t>(d.arpa(5))]) + lauseke);
    d.rivi("Myrsky teki tuhoja tilallasi!");
    d.ikkuna.näytä();
    d.ikkuna.asetaKuva("myrsky.jpg");
    float& rehu = m.Varasto[TuoteLaji::Rehu];
    if (rehu > m.SiilonKoko)
        rehu = static_cast<float>(clng(m.SiilonKoko) / 2);
    for (TuoteLaji::Arvo t : {TuoteLaji::Marja, TuoteLaji::Vihannes, TuoteLaji::Hunaja, TuoteLaji::Vilja})
        m.Varasto[t] = static_cast<float>(clng(m.Varasto[t]) / 2);
    d.ikkuna.päivitä(d.p.ui);
}

namespace {

// The broken item leaves the owned list for its group's list, where it can be bought again.
void poistaTavara(Muuttujat& m, size_t i)
{
    TarvikkeetListat& t = m.Tarvikkeet;
    const std::string nimi = t.Tavarat[i];
    if (const int tarvike = tarvikeNimellä(nimi); tarvike >= 0) {
        m.OmatTarvikkeet[tarvike] = false;
        ryhmänLista(t, tarvikkeenRyhmä(tarvike)).push_back(nimi);
    } else if (nimi == aura) { // a machine without a flag of its own
        t.Työkoneet.push_back(nimi);
    }
    t.Tavarat.erase(t.Tavarat.begin() + static_cast<std::ptrdiff_t>(i));
}

} // namespace

void Konerikko(Sattumapäivä& d)
{
    Muuttujat& m = d.m();
    const size_t i = static_cast<size_t>(d.arpa(static_cast<double>(m.Tarvikkeet.Tavarat.size())));
    const std::string nimi = m.Tarvikkeet.Tavarat[i];
    std::string lauseke;
    if (m.Pankki.Vakuutus[VakuutusLaji::Tarvike]) {
        const float w = static_cast<float>(d.arpa(5000) + 1000);
        lauseke = "Vakuutus korvasi sinulle " + toText(w);
        m.Raha = m.Raha + w;
    }
    const Rikkoteksti& r = rikkoTekstit[static_cast<size_t>(d.arpa(5))];
    d.ikkuna.asetaTeksti(std::string(r.alku) + nimi + std::string(r.loppu) + lauseke);
    d.rivi("Tarvikkeesi hajosi!");
    d.ikkuna.näytä();
    d.ikkuna.asetaKuva("korjaaja.jpg");
    poistaTavara(m, i);
}

void Karkaaminen(Sattumapäivä& d)
{
    Muuttujat& m = d.m();
    if (d.arpa(m.OmatTarvikkeet[Tarvike::SähköPaimenpoika] ? 6 : 2) != 0)
        return;
    // A tenth of the cash at most, and never a payment to the farm when the cash is negative.
    const float osuus = static_cast<float>(roundHalfEven(m.Raha / 10.0f * static_cast<float>(d.u())));
    const float sakko = osuus > 0 ? osuus : 0.0f;
    const size_t seuraus = static_cast<size_t>(d.arpa(4));
    std::string teksti(karkaamisTekstit[static_cast<size_t>(d.arpa(3))]);
    teksti += karkaamisSeuraus[seuraus];
    if (seuraus < 2)
        teksti += toText(sakko);
    d.rivi("Eläimiä karkasi laitumeltasi!");
    d.ikkuna.näytä();
    d.ikkuna.asetaKuva("pako.jpg");
    d.ikkuna.asetaTeksti(teksti);
    if (seuraus < 2) {
        m.Raha = m.Raha - sakko;
        return;
    }
    for (const Lauma& l : karkaavatLaumat) {
        int32_t& määrä = m.Eläinmäärät[l.laji][l.ryhmä];
        if (määrä > 5)
            määrä = sub32(määrä, clng(d.arpa(5)));
    }
}

} // namespace vorna
