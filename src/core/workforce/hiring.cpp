// Hiring up to the buildings' room and the worker limit, firing with its lawsuit, and overtime.
#include "core/workforce/hiring.h"

#include "core/daycycle/day_values.h"
#include "core/mainwindow/sound.h"
#include "core/state/limits.h"
#include "core/state/numerics.h"
#include "core/state/shared_rules.h"
#include "core/workforce/worker_tables.h"
#include "core/workforce/worker_totals.h"

#include <algorithm>
#include <cmath>

namespace vorna {

// The kind's first building slot decides whether a limit applies; the limit is twice the highest
// level among its listed buildings. For example, a gardener with berry garden level 1 and
// greenhouse level 3 gets 2 * 3 = 6.
std::optional<int32_t> palkkausRaja(const Muuttujat& m, int k)
{
    const auto& rakennukset = työntekijäRivit[k].rakennus;
    if (rakennukset[0] == eiRakennusta)
        return std::nullopt;
    int taso = 0;
    for (int8_t b : rakennukset)
        if (b != eiRakennusta)
            taso = std::max<int>(taso, m.Rakennus[b]);
    return 2 * taso;
}

// The checks run in order: first whether a building exists at all, then the building's room, then
// the global limit. Kinds without a building reach only the global limit.
PalkkausEste palkkausEste(const Muuttujat& m, int k)
{
    const std::optional<int32_t> raja = palkkausRaja(m, k);
    // A limit of 0 means every listed building stands at level 0, that is, nothing is built yet.
    if (raja && *raja == 0)
        return PalkkausEste::EiRakennusta;
    if (raja && m.Työntekijät[k] >= *raja)
        return PalkkausEste::RakennusTäynnä;
    return m.Työntekijät[k] >= enintäänTyöntekijöitä ? PalkkausEste::Enintään : PalkkausEste::Ei;
}

void OtaTöihin(Peli& p, TyövoimaNäkymä& n)
{
    Muuttujat& m = p.m;
    SoitaWav(p, "siirto");
    const int k = työntekijäLajiNimellä(n.akkuna.työ);
    // A panel title that names no worker kind hires nothing, but it still falls through to the
    // wage and readout refresh below.
    if (k >= 0) {
        switch (palkkausEste(m, k)) {
        case PalkkausEste::EiRakennusta:
            Ilmoita(p, "Sinun ei kannata palkata kyseistä työntekijää, koska sinulla ei ole vielä edes rakennusta "
                       "missä voisi tehdä töitä.");
            return;
        case PalkkausEste::RakennusTäynnä:
            Ilmoita(p, "Olet palkkaamassa enemmän työvoimaa, kuin rakennuksellesi mahtuu työntekijöitä. Laajenna "
                       "ensin rakennusta, ennenkuin palkkaat lisää työvoimaa.");
            return;
        case PalkkausEste::Enintään:
            Ilmoita(p, "Sinulla voi olla enintään " + toText(static_cast<long long>(enintäänTyöntekijöitä))
                           + " kutakin työntekijää. Et voi palkata enempää.");
            return;
        case PalkkausEste::Ei:
            m.Työntekijät[k] = add32(m.Työntekijät[k], 1);
            // This keeps the panel's count in step with the model, because `Erota` later checks
            // the panel figure rather than the model.
            n.akkuna.työmies = m.Työntekijät[k];
            break;
        }
    }
    // The bill is recomputed before `yhtpalk` because the readout is taken from `m.Palkat`.
    LaskePalkat(m);
    n.yhtpalk = toText(m.Palkat);
    // The total has to be written before the stress and motivation ratings, because both blank
    // themselves while `n.Työläisiä` is below 1; without this order the first hire would leave
    // them empty.
    Lasketyöläiset(m, n);
    Stressilasku(m, n);
    Motilasku(m, n);
}

std::string oikeusjutunTeksti(const std::string& nimi, float kulu)
{
    return nimi + " ei ollut tyytyväinen erottamiseen ja haastoi sinut oikeuteen. Jouduit korvaamaan :"
        + toText(static_cast<double>(kulu));
}

void Erota(Peli& p, TyövoimaNäkymä& n)
{
    Muuttujat& m = p.m;
    SoitaWav(p, "siirto");
    // This tests the panel's shown count, which the model may no longer match; returning here also
    // skips the lawsuit roll.
    if (n.akkuna.työmies < 1)
        return;
    const int k = työntekijäLajiNimellä(n.akkuna.työ);
    // No dismissal happens when the title is not a worker kind or when the model already holds
    // none of that kind.
    const bool erotettiin = k >= 0 && m.Työntekijät[k] >= 1;
    if (erotettiin) {
        m.Työntekijät[k] = m.Työntekijät[k] - 1;
        n.akkuna.työmies = m.Työntekijät[k];
    }
    // The roll is made whenever the panel showed a worker; only a real dismissal goes to court.
    const bool haaste = nosto(p.rnd, 3) + 1 == 1;
    if (haaste && erotettiin && m.Raha > 0) {
        m.IkkunanAvaaja = "Työvoima";
        // Taken in double: the cost stays below 3500 + a fifth of the cash.
        const double osuus = static_cast<double>(m.Raha) / 5.0 * p.rnd.rnd();
        // For example, with cash 10000 and a draw of 0.5, the share is 1000, floor(1000 + 3000) +
        // 500 = 4500.
        const float kulu = csng(std::floor(osuus + 3000.0) + 500.0);
        // Cash below the 3500 minimum goes negative; for example, 1000 becomes -2500 or lower.
        m.Raha = csng(m.Raha - kulu);
        p.ui.ponnahdus("\\Kuvat\\sattumat\\tuomari.jpg", oikeusjutunTeksti(n.akkuna.työ, kulu));
        SoitaWav(p, "Koputus");
    }
    Lasketyöläiset(m, n);
}

void AsetaYlityö(Peli& p, TyövoimaNäkymä& n, bool päälle)
{
    SoitaWav(p, "siirto");
    // The kind is taken from the list selection, not from the panel title. For fixed kinds and
    // non-kinds the model is left untouched, yet the button text below still changes.
    const int k = työntekijäLajiNimellä(n.valittu);
    if (k >= 0 && !työntekijäRivit[k].kiinteä)
        p.m.Ylityö[k] = päälle;
    n.akkuna.YliTyö = päälle ? "Kyllä" : "Ei";
    Stressilasku(p.m, n);
}

} // namespace vorna
