// Random events of the stocks: spoilage in a dirty store, and gifts from relatives.
#include "core/daycycle/random_events_run.h"
#include "core/daycycle/random_events_tables.h"
#include "core/state/limits.h"
#include "core/state/numerics.h"

#include <algorithm>

namespace vorna {

void Pilaantuminen(Sattumapäivä& d)
{
    Muuttujat& m = d.m();
    const int16_t K = static_cast<int16_t>(m.Kunto / 10);
    if (!(d.arpa(K) == 0)) // the cleaner the store, the rarer: certain below 20
        return;
    const PilaantumisRivi& r = pilaantumiset[static_cast<size_t>(d.arpa(9))];
    if (!(m.Varasto[r.tuote] > 0))
        return;
    d.rivi(r.rivi);
    m.Varasto[r.tuote] = 0;
    d.ikkuna.näytä();
    d.ikkuna.asetaKuva("pilaantunut.jpg");
    d.ikkuna.asetaTeksti(std::string(r.teksti));
}

namespace {

// k animals of the gift: 1..3, one more on low cash; none when the barn has no room for them.
int32_t eläinlahja(Sattumapäivä& d, const Lahja& l)
{
    int32_t k = 1;
    if (!l.yksi) {
        k = clng(d.arpa(3) + 1);
        if (d.m().Raha < 1000)
            k = add32(k, 1);
    }
    return static_cast<long long>(d.VapaatNavettapaikat) - k > 0 ? k : 0;
}

} // namespace

void SukulaisenLahja(Sattumapäivä& d)
{
    Muuttujat& m = d.m();
    const Lahja& l = lahjat[static_cast<size_t>(d.N - SattumaLaji::SukulaisenLahja)];
    const bool liha = l.numero == 10;
    const auto z = d.arpa(2);
    if (!liha)
        d.ikkuna.asetaKuva(z == 0 ? "suku.jpg" : "suku2.jpg");
    const std::string teksti =
        std::string(lahjanAntajat[static_cast<size_t>(d.arpa(12))]) + std::string(l.loppu);
    int32_t k = 0;
    if (l.eläin >= 0 && (k = eläinlahja(d, l)) == 0)
        return;
    d.rivi(teksti);
    if (l.eläin >= 0) {
        int32_t& naaraat = m.Eläinmäärät[l.eläin][EläinRyhmä::Naaraat];
        naaraat += std::min(k, tilaaRajaan(naaraat, enintäänPäitä)); // a full herd takes none
    }
    for (int i = 0; i < l.tuotteita; ++i) {
        const Lahjatuote& t = l.tuotteet[i];
        m.Varasto[t.tuote] = csng(m.Varasto[t.tuote] + csng(d.arpa(t.n) + t.pohja));
    }
    d.ikkuna.näytä();
    d.ikkuna.asetaTeksti(teksti);
    if (liha)
        d.ikkuna.asetaKuva("Metsästäjä.jpg");
}

} // namespace vorna
