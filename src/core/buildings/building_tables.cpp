// The buildings window's const tables.
#include "core/buildings/building_tables.h"

namespace vorna {

namespace {

namespace R = RakennusLaji;
namespace T = TuotantoTasoLaji;
namespace L = TuoteLaji;
namespace W = TyöntekijäLaji;

// The amount steps of every processing building: one level, then two zero steps. `askel` never
// matches a zero step and `askella` stops at one, so such a building's amount stays at 1 and its
// price stays at the unit price.
constexpr std::array<int16_t, 3> taso = {1, 0, 0};
// The `tuotteet` value for a row whose gross comes from no month's sales: -1 in both places, so no
// product kind is counted.
constexpr std::array<int8_t, 2> eiTuotteita = {-1, -1};

// Fills `kertoimet` with the days of the only step; the other two factors stay 0. For a processing
// building `kestoPäivät` always takes `määrä * kertoimet[0]`, so the sawmill at amount 1 takes 120
// days. The result is never halved, because a second order is refused while one is running.
constexpr std::array<double, 3> päivät(double d) { return {d, 0, 0}; }

} // namespace

// Each row's position is its RakennusTyöKohde slot, so reordering rows moves orders, locks and
// status labels onto other buildings. Barn, silo and store have `rakennus` -1, which makes them
// the capacity rows that `kestoPäivät` and `tilaa` treat apart. Their steps pair with their
// factors: a barn of 10 takes 10 × 5 = 50 days, one of 100 takes 300. A silo or store of 500 takes
// 500 × 0.3 = 150 days and costs 500 / 50 = 10 unit prices. Buildings with `tuotanto` -1
// (greenhouse, stable, berry garden, apiary, packing plant) get no TuotantoTaso entry from the
// production slider. The two garden rows name the same worker kind, and the bakery counts two
// products as gross.
const std::array<RakennusRivi, RakennusTyöKohde::Lukumäärä> rakennusRivit = {{
    {"Navetta", 1, "RakenneNavettaz", "Navetta.jpg", -1, -1, 2000, {1, 10, 100}, {7, 5, 3}, 0,
     Paneeli::Kapasiteetti, "", Tuotto::Ei, eiTuotteita, -1, "", "",
     "Navatta on tila missä kaikki eläimet asustavat. Liian ahtaassa navetassa eläimet eivät "
     "lisäänny, joten pidä navetassa aina vapaata tilaa.",
     "Navetta",
     "Navetta on kaikkien eläinten koti. Navetan koko määrää, kuinka monta eläintä tilallasi voi "
     "olla. Ahtaassa tilassa eläimet eivät lisäänny, joten jätä tilaa myös poikasille."},
    {"Siilo", 2, "RakenneSiiloz", "Siilo.jpg", -1, -1, 1000, {50, 500, 1000}, {0.6, 0.3, 0.2}, 0,
     Paneeli::Kapasiteetti, "", Tuotto::Ei, eiTuotteita, -1, "", "",
     "Siilo on rakennus, johon varastoit kaiken rehun. Siiloon kannattaa mahtua enemmän kuin "
     "viikon rehut, sillä varastoitu rehu on tärkeää, jos rahasi pääsevät loppumaan.",
     "Siilo",
     "Siilo on sinun rehuvarastosi. Siilon koko määrää, kuinka paljon rehua voit ostaa tai "
     "varastoida."},
    {"Varasto", 9, "RakenneVarastoz", "Varasto.jpg", -1, -1, 1000, {50, 500, 1000}, {0.6, 0.3, 0.2}, 0,
     Paneeli::Kapasiteetti, "", Tuotto::Ei, eiTuotteita, -1, "", "",
     "Varasto on rakennus mihin kaikki tuotteesi säilötään. Pidä varastossa aina tilaa, sillä "
     "tuotteet, jotka eivät mahdu varastoon, tuhoutuvat myymättä.",
     "Varasto",
     "Varasto on paikka johon säilöt kaikki tuotteesi ennen niiden myymistä. Tuotteet, jotka eivät "
     "mahdu varastoon, heitetään pois, joten laajenna varastoa ajoissa."},
    {"Saha", 4, "RakenneSahaz", "Saha.jpg", R::Saha, T::Saha, 12000, taso, päivät(120), 2,
     Paneeli::Tavallinen, "Sahan tämän kk:n tuotto: ", Tuotto::Myynnit, {L::Lauta, -1}, W::Kirvesmies,
     "puu.jpg", "lauta.jpg",
     "Sahan rakennus mahdollistaa raakapuun jalostuksen laudoiksi. Saha tarvitsee metsää, metsurin "
     "sekä kirvesmiehen.",
     "Saha",
     "Saha mahdollistaa lautojen tuotannon. Se tarvitsee metsurin kaatamaa puuta sekä "
     "kirvesmiehen."},
    {"Kasvihuone", 5, "RakenneKasvihuonez", "Kasvihuone.jpg", R::Kasvihuone, -1, 7000, taso, päivät(50), 1,
     Paneeli::Kausi, "Kasvihuoneen tämän kk:n tuotto: ", Tuotto::Myynnit, {L::Vihannes, -1}, W::Puutarhuri,
     "", "",
     "Kasvihuoneen rakennus mahdollistaa vihannesten tuoton. Kasvihuone tarvitsee puutarhurin. "
     "Talvella se ei tuota mitään, ja sato vaihtelee vuodenajan mukaan.",
     "Kasvihuone",
     "Kasvihuone tuottaa sinulle vihanneksia kevällä, kesällä ja syksyllä. Sato vaihtelee "
     "kuukausittain. Kasvihuone tarvitsee puutarhurin, joka on talvella palkattomalla lomalla."},
    {"Meijeri", 6, "RakenneMeijeriz", "Meijeri.jpg", R::Meijeri, T::Meijeri, 11000, taso, päivät(100), 2,
     Paneeli::Tavallinen, "Meijerin tämän kk:n tuotto: ", Tuotto::Myynnit, {L::Juusto, -1},
     W::Meijerityöntekijä, "maito.jpg", "juusto.jpg",
     "Meijerin rakennus Mahdollistaa juuston tuoton maidosta. Meijeri tarvitsee "
     "meijerityöntekijän sekä lehmiä.",
     "Meijeri",
     "Meijeri jalostaa sinulle maidosta juustoa. Se tarvitsee ylimääräistä maitoa sekä "
     "meijerityöntekijän. Jos juuston tuotanto takkuaa, tarkista, ettei maito ole loppunut."},
    {"Mylly", 7, "RakenneMyllyz", "Mylly.jpg", R::Mylly, T::Mylly, 9000, taso, päivät(90), 1,
     Paneeli::Tavallinen, "Myllyn tämän kk:n tuotto: ", Tuotto::Myynnit, {L::Jauho, -1}, W::Mylläri,
     "vilja.jpg", "jauho.jpg",
     "Myllyn rakennus mahdollistaa jauhon tuoton viljasta. Mylly tarvitsee paljon peltoa sekä "
     "myllärin.",
     "Mylly",
     "Mylly tuottaa sinulle viljasta jauhoja. Se tarvitsee myllärin sekä riittävästi viljaa."},
    {"Ompelimo", 10, "RakenneOmpelimoz", "Ompelimo.jpg", R::Ompelimo, T::Ompelimo, 15000, taso, päivät(160), 2,
     Paneeli::Tavallinen, "Ompelimon tämän kk:n tuotto: ", Tuotto::Myynnit, {L::Vaate, -1}, W::Ompelija,
     "villa.jpg", "vaate.jpg",
     "Ompelimon rakennus mahdollistaa villan jalostuksen vaatteiksi. Ompelimo tarvitsee paljon "
     "lampaita sekä ompelijan.",
     "Ompelimo",
     "Ompelimo jalostaa villastasi vaatteita. Se tarvitsee myös ompelijan."},
    {"Leipomo", 8, "RakenneLeipomoz", "Leipomo.jpg", R::Leipomo, T::Leipomo, 17000, taso, päivät(180), 2,
     Paneeli::Tavallinen, "Leipomon tämän kk:n tuotto: ", Tuotto::Myynnit, {L::Leivos, L::Leipä}, W::Leipuri,
     "jauho.jpg", "leipä.jpg",
     "Leipomon rakennus mahdollistaa jauhojen tuoton leiväksi tai leivoksiksi. Leipomo tarvitsee "
     "peltoa, myllärin, myllyn sekä leipurin. Leivoksiin tarvitaan lisäksi kananmunia.",
     "Leipomo",
     "Leipomo tuottaa sinulle leivoksia sekä leipiä. Leivoksiin kuluu jauhoja ja kananmunia, ja ne "
     "myydään kalliimmalla, leipiin kuluu vain jauhoja. Leipomo tarvitsee leipurin. Pidä silmällä "
     "viljaa, jauhoja ja kananmunia."},
    {"Teurastamo", 11, "RakenneTeurastamoz", "Teurastamo.jpg", R::Teurastamo, T::Teurastamo, 14000, taso,
     päivät(150), 1, Paneeli::Tavallinen, "Teurastamon tämän kk:n tuotto: ", Tuotto::Myynnit,
     {L::Makkara, -1}, W::Teurastaja, "liha.jpg", "makkara.jpg",
     "Teurastamon rakennus mahdollistaa raakalihan jalostuksen lihatuotteiksi, jos olet palkannut "
     "teurastajan. Mieluiten sinulla on paljon sikoja.",
     "Teurastamo",
     "Teurastamo mahdollistaa parempituottoisen teurastuksen, sekä raaka-lihan jatkojalostuksen. "
     "Se tarvitsee myös teurastajan."},
    {"Rehuntuotanto", 12, "RakenneRehuntuotantoz", "Rehuntuotanto.jpg", R::Rehuntuotanto, T::Rehuntuotanto,
     11000, taso, päivät(90), 2, Paneeli::Rehutehdas, "Rehuntuotantolaitos: ", Tuotto::Ei, eiTuotteita, -1,
     "vilja.jpg", "rehu.jpg",
     "Rehuntuotantolaitoksen rakennus mahdollistaa viljan jalostuksen rehuksi. Laitos tarvitsee "
     "paljon peltoa, pieni pelto ei riitä.",
     "Rehuntuotanto",
     "Rehuntuotanto laitos tuottaa sinulle ylijäämä viljasta rehua. Se tarvitsee vähintään 10 "
     "hehtaaria peltoa."},
    {"Hevostalli", 13, "RakenneHevostalliz", "Hevostalli.jpg", R::Hevostalli, -1, 15000, taso, päivät(80), 2,
     Paneeli::Tavallinen, "Hevostallin tämän kk:n tuotto: ", Tuotto::Ratsastus, eiTuotteita, W::Tallimestari,
     "", "",
     "Hevostallilla pääset pitämään ratsastustunteja. Tunteja varten tarvitset myös "
     "tallimestarin.",
     "Hevostalli",
     "Hevostalli mahdollistaa ratsastustuntejen pitämisen. Tunteja varten tarvitset "
     "tallimestarin."},
    {"Marjatarha", 3, "RakenneMarjatarhaz", "Marjat.jpg", R::Marjatarha, -1, 6000, taso, päivät(30), 1,
     Paneeli::Kausi, "Marjatarhan tämän kk:n tuotto: ", Tuotto::Myynnit, {L::Marja, -1}, W::Puutarhuri,
     "", "",
     "Marjaviljelmä tuottaa sinulle marjoja, jos olet palkannut puutarhurin. Marjatarha auttaa "
     "myös mehiläisiä. Talvella se ei tuota mitään, ja sato vaihtelee vuodenajan mukaan.",
     "Marjatarha",
     "Marjatarha tuottaa sinulle erilaisia marjoja. Marjojen poimimiseen tarvitset "
     "puutarhurin."},
    {"Viinitehdas", 14, "RakenneViinitehdasz", "Viinitehdas.jpg", R::Viinitehdas, T::Viinitehdas, 14000, taso,
     päivät(100), 2, Paneeli::Tavallinen, "Viinitehtaan tämän kk:n tuotto: ", Tuotto::Myynnit,
     {L::Viini, -1}, W::Viinimestari, "marja.jpg", "viini.jpg",
     "Viininvalmistamo tuottaa marjoista viiniä. Se tarvitsee marjatarhan sekä viinimestarin, joka "
     "tekee töitä ympäri vuoden, vaikka talvella marjoja ei tulekaan.",
     "Viinin valmistamo",
     "Viinin valmistamo jatkojalostaa marjasi viiniksi. Se tarvitsee viinimestarin. Kesän aikana "
     "kerätyillä marjoilla tehdas tuottaa myös talven yli, muuten se tekee talvella tappiota."},
    {"Mehiläistarha", 15, "RakenneMehiläistarhaz", "Mehiläistarha.jpg", R::Mehiläistarha, -1, 9000, taso,
     päivät(40), 1, Paneeli::Kausi, "Mehiläisten tämän kk:n tuotto : ", Tuotto::Myynnit, {L::Hunaja, -1},
     W::Mehiläishoitaja, "", "",
     "Mehiläistarha mahdollistaa hunajan tuotannon, jos mehiläishoitaja on palkattuna. "
     "Mehiläisten pölytys parantaa myös muuta tuotantoa. Talvella tarha ei tuota mitään.",
     "Mehiläistarha", ""},
    {"Pakkaamo", 16, "RakennePakkaamoz", "Pakkaamo.jpg", R::Pakkaamo, -1, 20000, taso, päivät(170), 3,
     Paneeli::Pakkaamo, "Pakkaamon tämän kk:n tuotot : ", Tuotto::Pakkaus, eiTuotteita,
     W::Varastotyöntekijä, "", "",
     "Pakkaamossa pakataan ja merkitään logollasi tuotteet, ennen niiden lähettämistä tukkuun. "
     "Pakkaamo nostaa jokaisen tukkuun lähetetyn tuotteen hintaa.",
     "Pakkaamo", ""},
}};
static_assert(rakennusRivit.size() == RakennusTyöKohde::Lukumäärä);

// Walks the sixteen rows in order and compares the whole name exactly, so case or extra spaces
// give no match. The names in the table differ from one another, so at most one row can match.
// Every order, extension and slider operation turns `RakennusValinta::Kohde` into a slot through
// this search.
int rakennusNimellä(std::string_view nimi)
{
    // The loop index is also the RakennusTyöKohde slot, so the result indexes `m.Rakennustyö` and
    // `rakennusRivit` alike. For example, "Saha" gives 3.
    for (size_t i = 0; i < rakennusRivit.size(); ++i)
        if (rakennusRivit[i].nimi == nimi)
            return static_cast<int>(i);
    // No row matched. Callers handle this in different ways: `LaskeLaajennus` does nothing,
    // `mahtuuTyömaalle` reports that the order fits, and `tilaa` shows a message box and orders
    // nothing.
    return -1;
}

} // namespace vorna
