// The workers window's list, selection and wage bar.
#include "core/workforce/workers_view.h"

#include "core/mainwindow/sound.h"
#include "core/state/numerics.h"
#include "core/state/shared_rules.h"
#include "core/state/tables.h"
#include "core/workforce/worker_tables.h"
#include "core/workforce/worker_totals.h"

#include <algorithm>

namespace vorna {

namespace {

using T = TyöntekijäLaji::Arvo;

// The list box keeps its entries in alphabetical order.
void täytäLista(TyövoimaNäkymä& n, std::vector<std::string> nimet)
{
    // Sorting here makes every list the same order as the list box, whatever order the caller
    // built.
    std::sort(nimet.begin(), nimet.end());
    n.Lista = std::move(nimet);
    // The selection is cleared because the old entry may not exist in the new list.
    n.valittu.clear();
    n.akkuna.näkyy = false;
}

} // namespace

int työntekijäLajiNimellä(const std::string& nimi)
{
    // This is an exact, case-sensitive match; the position in `työntekijänNimi` is the kind
    // number.
    const auto osuma = std::find(työntekijänNimi.begin(), työntekijänNimi.end(), nimi);
    return osuma == työntekijänNimi.end() ? -1 : static_cast<int>(osuma - työntekijänNimi.begin());
}

std::vector<std::string> työvoimaLista(const Muuttujat& m)
{
    std::vector<std::string> lista;
    // With stars on, a kind shows once the stars reach its row's threshold; for example, 2 stars
    // list 16 kinds.
    for (int k = 0; k < TyöntekijäLaji::Lukumäärä; ++k)
        if (!m.TähtiJärjestelmä || m.Tähdet >= työntekijäRivit[k].tähtiä)
            lista.emplace_back(työntekijänNimi[k]);
    std::sort(lista.begin(), lista.end());
    return lista;
}

// The total is written before motivation and stress, because both blank themselves while it is
// below 1.
void AvaaTyövoima(Muuttujat& m, TyövoimaNäkymä& n)
{
    täytäLista(n, työvoimaLista(m));
    Lasketyöläiset(m, n);
    Motilasku(m, n);
    Stressilasku(m, n);
}

// Stars are ignored here, so locked kinds can still be selected from this list.
void TyöläisetListaan(TyövoimaNäkymä& n)
{
    std::vector<std::string> nimet;
    for (T k : työläisNapinLajit)
        nimet.emplace_back(työntekijänNimi[k]);
    täytäLista(n, std::move(nimet));
}

void KoneetListaan(TyövoimaNäkymä& n)
{
    täytäLista(n, {koneet.begin(), koneet.end()});
    // Only the portrait is cleared; the panel's other texts stay until the next kind is selected.
    n.akkuna.kuva.clear();
}

void ValitseLista(Peli& p, TyövoimaNäkymä& n, const std::string& teksti)
{
    Muuttujat& m = p.m;
    TyövoimaPaneeli& a = n.akkuna;
    SoitaWav(p, "siirto");
    n.valittu = teksti;
    // Both controls are enabled before the kind check, so selecting a machine leaves them enabled.
    a.ylityöKäytössä = a.mittariKäytössä = true;
    a.työ = teksti;
    a.näkyy = true;
    const int k = työntekijäLajiNimellä(teksti);
    if (k < 0)
        return; // a machine: the previous kind's figures stay
    const TyöntekijäRivi& r = työntekijäRivit[k];
    const int16_t normaali = m.NormaaliPalkka[normaaliPalkkaLajiksi[k]];
    a.kuva = std::string(muotokuvat) + std::string(r.kuva);
    // The dog shows 100 as its normal wage and gets a bar offset of 0.
    a.palkka = k == T::Vahtikoira ? 100 : normaali;
    a.info = r.kuvaus;
    if (k == T::Nahkuri) // every selection pays the tanner his normal wage
        m.Palkka[k] = normaali;
    a.työmies = m.Työntekijät[k];
    a.palk = m.Palkka[k];
    // The bar shows at most the normal wage + 1000; moving it there brings the wage down with it.
    const long long d = k == T::Vahtikoira ? 0 : static_cast<long long>(a.palk) - a.palkka;
    MittariMuuttui(m, n, static_cast<int16_t>(std::clamp<long long>(d, mittarinAla, mittarinYlä)));
    // Locking comes after the bar call, so the call above can still rewrite a raised kind's wage.
    a.mittariKäytössä = !r.kiinteä && !m.Korotettu[k];
    if (r.ylityöKiinteä) {
        a.YliTyö = "Ei voida määrittää";
        a.ylityöKäytössä = false;
    } else {
        a.YliTyö = m.Ylityö[k] ? "Kyllä" : "Ei";
    }
}

void MittariMuuttui(Muuttujat& m, TyövoimaNäkymä& n, int16_t arvo)
{
    TyövoimaPaneeli& a = n.akkuna;
    // Same value: nothing is written, so the bill and motivation readouts keep their last values.
    if (arvo == a.mittari)
        return;
    a.mittari = arvo;
    // The panel wage is the shown normal wage plus the offset; for the dog that is 100 + 0.
    a.palk = a.palkka + arvo;
    const int k = työntekijäLajiNimellä(n.valittu);
    // The kind comes from the selection, and fixed kinds keep their model wage.
    if (k >= 0 && !työntekijäRivit[k].kiinteä)
        m.Palkka[k] = checked16(a.palk);
    LaskePalkat(m);
    n.yhtpalk = toText(m.Palkat);
    Motilasku(m, n);
}

} // namespace vorna
