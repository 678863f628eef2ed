// The equipment window's rules: lists, views, selection and trade.
#include "core/buildings/equipment.h"

#include "core/state/error_reporter.h"
#include "core/state/numerics.h"
#include "core/state/shared_rules.h"

#include <algorithm>

namespace vorna {

namespace {

// Maps a view to the matching list in the player's equipment state. `Tavarat` falls out of the
// switch to the final return, as does any value outside the four enumerators.
std::vector<std::string>& näkymänLista(TarvikkeetListat& t, TarvikeNäkymä n)
{
    switch (n) {
    case TarvikeNäkymä::Työkoneet: return t.Työkoneet;
    case TarvikeNäkymä::Lisälaitteet: return t.Lisälaitteet;
    case TarvikeNäkymä::Tarvikkeita: return t.Tarvikkeita;
    case TarvikeNäkymä::Tavarat: break;
    }
    return t.Tavarat;
}

// Does not check the index. Callers must first make sure `valittu` is a row of `Lista`, as
// `valitseTarvike` and `kauppaMahdollinen` do.
const std::string& valittuNimi(const TarvikeValinta& v) { return v.Lista[static_cast<size_t>(v.valittu)]; }

// A trade is a sale only when the action text is "Myy", which `vaihdaNäkymä` sets in the owned
// view alone.
bool myynti(const TarvikeValinta& v) { return v.toiminto == "Myy"; }

// Takes the entry `nimi` out of a list: the one at `kohta` when it is there, else the first.
void poista(std::vector<std::string>& lista, size_t kohta, const std::string& nimi)
{
    // `kohta` is the row in the window's copy of the list. Trying that position first removes the
    // clicked entry even when the same name appears twice. If the model list has shifted, the
    // first entry with the name is removed instead, and a name that is absent removes nothing.
    auto i = kohta < lista.size() && lista[kohta] == nimi ? lista.begin() + static_cast<std::ptrdiff_t>(kohta)
                                                          : std::find(lista.begin(), lista.end(), nimi);
    if (i != lista.end())
        lista.erase(i);
}

// After a trade: the traded entry leaves `Lista`, nothing is selected and the price shows 0.
void kaupanJälkeen(Peli& p, TarvikeValinta& v)
{
    // Removes the entry from the shown copy as well, so the window matches the model list without
    // being copied again.
    v.Lista.erase(v.Lista.begin() + v.valittu);
    v.valittu = -1;
    PäivitäRaha(p);
    v.info.clear();
    // The price text is "0", not empty, so it is `valittu` = -1 that keeps `Command5` from trading
    // again until a row is clicked.
    v.hinta = "0";
    v.textihinta = "Hinta :";
}

bool osta(Peli& p, TarvikeValinta& v, int tarvike, int32_t hinta)
{
    Muuttujat& m = p.m;
    // The price is compared with the cash in double. With 4500 in cash and a price of 5000, the
    // notice says 500 is missing and nothing changes.
    if (static_cast<double>(hinta) > m.Raha) {
        Ilmoita(p, "Rahasi eivät riitä!\n\nRahatilanteesi on " + toText(m.Raha) + "\nTarvike maksaa " + v.hinta
                       + "\nSinulta puuttuu " + toText(static_cast<double>(hinta) - static_cast<double>(m.Raha)));
        return false;
    }
    const std::string nimi = valittuNimi(v);
    m.Raha = static_cast<float>(static_cast<double>(m.Raha) - hinta);
    m.OmatTarvikkeet[tarvike] = true;
    m.Tarvikkeet.Tavarat.push_back(nimi);
    poista(ryhmänLista(m.Tarvikkeet, tarvikkeenRyhmä(tarvike)), static_cast<size_t>(v.valittu), nimi);
    return true;
}

// A sale needs no check, because the shown price is simply added to the cash. The name goes to the
// end of its group's list and leaves `Tavarat`.
void myy(Peli& p, TarvikeValinta& v, int tarvike, int32_t hinta)
{
    Muuttujat& m = p.m;
    const std::string nimi = valittuNimi(v);
    m.Raha = static_cast<float>(static_cast<double>(m.Raha) + hinta);
    m.OmatTarvikkeet[tarvike] = false;
    ryhmänLista(m.Tarvikkeet, tarvikkeenRyhmä(tarvike)).push_back(nimi);
    poista(m.Tarvikkeet.Tavarat, static_cast<size_t>(v.valittu), nimi);
}

void vaihdaNäkymä(Peli& p, TarvikeValinta& v, TarvikeNäkymä näkymä)
{
    const NäkymänTekstit& t = näkymänTekstit[static_cast<size_t>(näkymä)];
    const bool omat = näkymä == TarvikeNäkymä::Tavarat;
    v.näkymä = näkymä;
    // The owned view shows no price, so `kauppaMahdollinen` stays false there until a row is
    // clicked.
    if (omat) {
        v.textihinta.clear();
        v.hinta.clear();
    }
    v.toiminto = omat ? "Myy" : "Osta";
    v.vihje = omat ? "Myy valitun tuotteen" : "Ostaa valitun tuotteen";
    v.otsikko = std::string(t.otsikko);
    v.tn.clear();
    // `Lista` is a copy, taken each time a view opens. Trades change both the copy
    // (`kaupanJälkeen`) and the model list (`osta`, `myy`).
    v.Lista = näkymänLista(p.m.Tarvikkeet, näkymä);
    v.valittu = -1;
    v.info = std::string(v.Lista.empty() ? t.tyhjä : t.info);
    PäivitäRaha(p);
}

void valinta(Peli& p, TarvikeValinta& v, int rivi)
{
    v.valittu = rivi;
    v.tn = valittuNimi(v);
    v.info.clear();
    v.hinta = "0";
    v.textihinta = "Hinta :";
    // A name that matches no item keeps the price "0" and an empty description.
    // `kauppaMahdollinen` then refuses the trade, because the name lookup gives -1.
    if (const int i = tarvikeNimellä(v.tn); i >= 0) {
        v.info = std::string(tarvikeRivit[i].kuvaus);
        // In the owned view the price shown is the resale price: an item bought for 5000 shows
        // 3750.
        v.hinta = toText(myynti(v) ? jälleenmyyntihinta(i) : tarvikeRivit[i].hinta);
    }
    PäivitäRaha(p);
}

bool kauppaa(Peli& p, TarvikeValinta& v)
{
    const int tarvike = tarvikeNimellä(valittuNimi(v));
    // The amount moved is read back from the shown price text, so the price paid is exactly what
    // was displayed.
    const int32_t hinta = parseInt32(v.hinta);
    if (myynti(v))
        myy(p, v, tarvike, hinta);
    else if (!osta(p, v, tarvike, hinta))
        return false;
    kaupanJälkeen(p, v);
    return true;
}

} // namespace

void näytäNäkymä(Peli& p, TarvikeValinta& v, TarvikeNäkymä näkymä)
{
    // The view change runs under `vartioitu` with this context text.
    vartioitu(p, "Tarvikkeet. Listan vaihdossa.", [&] { vaihdaNäkymä(p, v, näkymä); });
}

void valitseTarvike(Peli& p, TarvikeValinta& v, int rivi)
{
    // Rows outside `Lista`, -1 included, are ignored and the current selection stays.
    if (rivi >= 0 && rivi < static_cast<int>(v.Lista.size()))
        vartioitu(p, "Tarvikkeet. Tarvikkeen valinnassa.", [&] { valinta(p, v, rivi); });
}

bool kauppaMahdollinen(const TarvikeValinta& v)
{
    return !v.hinta.empty() && v.valittu >= 0 && v.valittu < static_cast<int>(v.Lista.size())
        && tarvikeNimellä(valittuNimi(v)) >= 0;
}

bool TarvikeKauppa(Peli& p, TarvikeValinta& v)
{
    // Stays false when no trade is possible, when the purchase is refused, or when the trade body
    // does not finish under `vartioitu`.
    bool kauppa = false;
    if (kauppaMahdollinen(v))
        vartioitu(p, "Tarvikkeet. Kaupassa.", [&] { kauppa = kauppaa(p, v); });
    return kauppa;
}

} // namespace vorna
