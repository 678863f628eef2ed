// The animal kinds.
#include "core/animals/animal_tables.h"

namespace vorna {

namespace {
using E = EläinLaji::Arvo;
using G = EläinRyhmä::Arvo;
using R = TeurasRaja::Arvo;
using B = TeurasLaatikko::Arvo;
using T = Teurastus;
} // namespace

// Kinds come in pairs, a species' female followed by its male. The automatic slaughter steps from
// a female's index to index + 1 for the male, so the pairs must stay adjacent. Kinds slaughtered
// for meat leave `lihaa` empty and take their yield from `Lihamäärät`; foxes and horses show a
// fixed figure. The horses' -1 limit and box let the warning code skip them. A description is
// split where the kilograms are inserted, so `kuvausLoppu` matters only for meat kinds.
const std::array<EläinTyyppi, eläinTyyppejä> eläinTyypit = {{
    {"Lehmä", "Image1", E::Nauta, G::Naaraat, 5000, 4000, "", T::Liha, R::Lehmä, B::Lehmä,
     "Tuottaa maitoa noin 10 litraa/päivä, sivutuotteena lantaa. Teurastaessa lihaa ",
     " kg. Syö rehua noin 5 kg päivässä. Meijeri tekee maidosta juustoa. Lisääntyy harvoin."},
    {"Sonni", "Image9", E::Nauta, G::Urokset, 5000, 4000, "", T::Liha, R::Sonni, B::Lehmä,
     "Tuottaa teurastaessa lihaa ", " kg, sivutuotteena lantaa. Syö rehua noin 5 kg päivässä. Sonni saa lehmät lisääntymään."},
    {"Emakko", "Image3", E::Sika, G::Naaraat, 3000, 1000, "", T::Liha, R::Sika, B::Sika,
     "Emakko tuottaa lannoitetta muutaman kilon päivässä ja teurastaessa lihaa ",
     ". Syö rehua noin 3 kg päivässä. Saa todennäköisesti suuria poikueita. Teurastamo tekee lihasta makkaraa."},
    {"Karju", "Image11", E::Sika, G::Urokset, 3000, 1000, "", T::Liha, R::Karju, B::Sika,
     "Karju tuottaa lannoitetta muutaman kilon päivässä. Teurastaessa tuottaa lihaa ",
     ". Syö rehua noin 3 kg päivässä. Karju saa emakot lisääntymään."},
    {"Lammas", "Image2", E::Lammas, G::Naaraat, 3000, 2000, "", T::Liha, R::Lammas, B::Lammas,
     "Lammas tuottaa villaa noin 3 kg/päivä, sivutuotteena vähän lantaa. Teurastaessa lihaa ",
     " kg. Syö rehua noin 3 kg päivässä. Ompelimo tekee villasta vaatteita."},
    {"Pässi", "Image10", E::Lammas, G::Urokset, 3000, 2000, "", T::Liha, R::Pässi, B::Lammas,
     "Tuottaa villaa noin 1 kg/päivä, sivutuotteena vähän lantaa. Tuottaa teurastaessa lihaa ",
     ". Syö rehua noin 3 kg päivässä. Pässi saa lampaat lisääntymään."},
    {"Kana", "Image4", E::Kana, G::Naaraat, 500, 300, "", T::Liha, R::Kana, B::Kana,
     "Tuottaa munia noin 3 kpl/päivä, sivutuotteena vähän lantaa. Teurastaessa lihaa ",
     " kg. Syö rehua vain puoli kiloa päivässä ja lisääntyy helposti. Leipomo voi tehdä munista leivoksia."},
    {"Kukko", "Image12", E::Kana, G::Urokset, 500, 300, "", T::Liha, R::Kukko, B::Kana,
     "Kukko tuottaa teurastaessa lihaa ",
     " kg. Antaa vähän lantaa ja syö rehua puoli kiloa päivässä. Kukko saa kanat lisääntymään."},
    {"Kettu", "Image5", E::Kettu, G::Naaraat, 3000, 1000, "0", T::Turkki, R::Kettu, B::Kettu,
     "Tuottaa turkiksia teurastaessa. Nahkuri vaikuttaa turkisten tuottoon. Syö rehua noin 2 kg päivässä. "
     "Saa todennäköisesti suuria poikueita.", ""},
    {"Uros Kettu", "Image13", E::Kettu, G::Urokset, 3000, 1000, "0", T::Turkki, R::KettuUros, B::Kettu,
     "Urospuolinen kettu tuottaa turkiksia teurastaessa. Nahkuri vaikuttaa turkisten tuottoon. Syö rehua noin 2 kg "
     "päivässä. Uroskettu saa naaraat lisääntymään.", ""},
    {"Tamma", "Image6", E::Hevonen, G::Naaraat, 7000, 6000, "0", T::Ei, -1, -1,
     "Tammalla voit pitää ratsastustunteja, jos omistat hevostallin, sekä olet palkannut tallimestarin. Syö rehua "
     "noin 5 kg päivässä ja lisääntyy vain harvoin. Tammaa ei ole mahdollista teurastaa!", ""},
    {"Ori", "Image14", E::Hevonen, G::Urokset, 7000, 6000, "80", T::Ei, -1, -1,
     "Orilla voit pitää ratsastustunteja, jos omistat hevostallin ja olet palkannut tallimestarin. Syö rehua noin "
     "5 kg päivässä. Ori saa tammat lisääntymään. Oria ei ole mahdollista teurastaa!", ""},
}};
// Adding a species without both of its kinds, or a stray extra row, stops compilation here.
static_assert(eläinTyypit.size() == 2 * EläinLaji::Lukumäärä);

// A linear scan with exact comparison that returns the first match, so names must stay distinct.
// For example, "Uros Kettu" gives 9, while "uros kettu" or "Eläin" gives -1.
int eläinTyyppiNimellä(std::string_view nimi)
{
    for (int i = 0; i < eläinTyyppejä; ++i)
        if (eläinTyypit[i].nimi == nimi)
            return i;
    return -1;
}

// `tyyppi` must be 0 to 11 because the table index is not checked. Callers test the -1 from the
// name lookup before calling.
int32_t& eläinMäärä(Muuttujat& m, int tyyppi)
{
    const EläinTyyppi& t = eläinTyypit[static_cast<size_t>(tyyppi)];
    return m.Eläinmäärät[t.laji][t.ryhmä];
}

// A read-only twin of the reference overload, for code that holds a const state.
int32_t eläinMäärä(const Muuttujat& m, int tyyppi)
{
    const EläinTyyppi& t = eläinTyypit[static_cast<size_t>(tyyppi)];
    return m.Eläinmäärät[t.laji][t.ryhmä];
}

namespace {
// Each term is widened to long long before adding, so summing two int32 groups across all six
// species cannot overflow, even with every group near its int32 maximum.
long long summa(const Muuttujat& m, G a, G b)
{
    long long s = 0;
    for (const auto& laji : m.Eläinmäärät)
        s += static_cast<long long>(laji[a]) + laji[b];
    return s;
}
} // namespace

long long aikuisiaYhteensä(const Muuttujat& m) { return summa(m, G::Naaraat, G::Urokset); }
long long nuoriaYhteensä(const Muuttujat& m) { return summa(m, G::Nuoret, G::Vastasyntyneet); }
// Every head means adults plus young plus newborn over all species. Barn-room checks in breeding
// use this total, while purchases count only adults.
long long eläimiäYhteensä(const Muuttujat& m) { return aikuisiaYhteensä(m) + nuoriaYhteensä(m); }

} // namespace vorna
