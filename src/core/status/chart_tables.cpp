// The charts window's tables.
#include "core/status/chart_tables.h"

namespace vorna {

namespace {

// The steps must rise. asteikonHuippu returns the first step at or above the largest value's whole
// part.
constexpr std::array<float, 13> bruttoAskeleet = {100,    500,    1000,    5000,    10000,   50000,   100000,
                                                  200000, 500000, 1000000, 2000000, 5000000, 10000000};
// Shared by the net sales chart and the total wages chart.
constexpr std::array<float, 10> nettoAskeleet = {100, 500, 1000, 5000, 10000, 50000, 100000, 500000, 1000000, 5000000};
constexpr std::array<float, 13> rahaAskeleet = {100,    1000,    5000,    10000,   50000,   100000, 250000,
                                                500000, 750000, 1000000, 2500000, 5000000, 7500000};
constexpr std::array<float, 13> eläinAskeleet = {10,   20,   50,    100,   200,    500,    1000,
                                                 2000, 5000, 10000, 50000, 100000, 1000000};
constexpr std::array<float, 10> rakennusAskeleet = {10, 100, 1000, 5000, 10000, 50000, 100000, 500000, 1000000, 5000000};

using L = KäyrätListat;

} // namespace

// Each row holds the button, the history's name and member, the title, the steps, the top, the
// money flag, the unit and the error place. For example, a cash history peaking at 300000 scales
// to the step 500000.
const std::array<Kuvaajalaji, 6> kuvaajat = {{
    {"Command4", "LV", &L::LV, "Brutto liikevaihto", bruttoAskeleet, 100000000, true, ";-",
     "Käyrät formi. Command4 click"},
    {"Command5", "Netto", &L::Netto, "Netto liikevaihto", nettoAskeleet, 10000000, true, ";-",
     "Käyrät formi. Command5 click"},
    {"Command6", "Rahatila", &L::Rahatila, "Rahatilanteesi", rahaAskeleet, 10000000, true, ";-",
     "Käyrät formi. Command6 click"},
    {"Command1", "YHTPalkat", &L::YHTPalkat, "Kokonais palkat", nettoAskeleet, 10000000, false, ";-",
     "Käyrät formi. Command1 click"},
    {"Command3", "Eläimiä", &L::Eläimiä, "Kaikki eläimet", eläinAskeleet, 10000000, false, " eläintä",
     "Käyrät formi. Command3 click"},
    {"Command7", "Rakennuksia", &L::Rakennuksia, "Rakennusten yhteis neliöt", rakennusAskeleet, 10000000, false,
     " m/4", "Käyrät formi. Command7 click"},
}};

// A linear search that returns the first row with this button, or null when none matches.
const Kuvaajalaji* kuvaajaNapille(std::string_view nappi)
{
    for (const Kuvaajalaji& k : kuvaajat)
        if (k.nappi == nappi)
            return &k;
    return nullptr;
}

// The same search, by the history's name.
const Kuvaajalaji* kuvaajaListalle(std::string_view lista)
{
    for (const Kuvaajalaji& k : kuvaajat)
        if (k.lista == lista)
            return &k;
    return nullptr;
}

namespace {

using E = EläinLaji::Arvo;
using T = TyöntekijäLaji::Arvo;
using R = RakennusLaji::Arvo;

} // namespace

// Indexed by TuoteLaji, so the rows must keep that order. Members not given keep eiKulua or false;
// for example, "Rehu" takes nothing off its sales.
const std::array<TuoteRivi, TuoteLaji::Lukumäärä> tuoteRivit = {{
    {.nimiö = "Maito : ", .syönti = E::Nauta},
    {.nimiö = "Liha : ", .työ = T::Teurastaja, .rakennus = R::Teurastamo},
    {.nimiö = "Villa : ", .syönti = E::Lammas},
    {.nimiö = "Muna : ", .syönti = E::Kana},
    {.nimiö = "Turkki : ", .syönti = E::Kettu, .työ = T::Nahkuri, .tarkka = true},
    {.nimiö = "Rehu : "},
    {.nimiö = "Raakapuu : ", .työ = T::Metsuri, .tarkka = true},
    {.nimiö = "Lauta : ", .työ = T::Kirvesmies, .tarkka = true},
    {.nimiö = "Vihannes : ", .työ = T::Puutarhuri, .rakennus = R::Kasvihuone, .kasvukaudella = true, .puolet = true},
    {.nimiö = "Juusto : ", .työ = T::Meijerityöntekijä, .tarkka = true},
    {.nimiö = "Jauho : ", .työ = T::Mylläri, .tarkka = true},
    {.nimiö = "Vilja : "},
    {.nimiö = "Lanta : "},
    {.nimiö = "Leipä : ", .työ = T::Leipuri, .tarkka = true},
    {.nimiö = "Vaate : ", .työ = T::Ompelija, .tarkka = true},
    {.nimiö = "Makkara : ", .työ = T::Teurastaja, .tarkka = true},
    {.nimiö = "Leivos : ", .työ = T::Leipuri, .tarkka = true},
    {.nimiö = "Marja : ", .työ = T::Puutarhuri, .rakennus = R::Marjatarha, .kasvukaudella = true},
    {.nimiö = "Viini : ", .työ = T::Viinimestari, .tarkka = true},
    {.nimiö = "Hunaja : ", .työ = T::Mehiläishoitaja, .rakennus = R::Mehiläistarha, .kasvukaudella = true},
}};

} // namespace vorna
