// The worker kinds' stars, buildings, portraits, flags and descriptions, the machines, and the
// negotiating kinds.
#include "core/workforce/worker_tables.h"

namespace vorna {

namespace {
using B = RakennusLaji::Arvo;
using T = TyöntekijäLaji::Arvo;
// Turns a building kind into the int8_t the `rakennus` slots hold.
constexpr int8_t b(B laji) { return static_cast<int8_t>(laji); }
constexpr int8_t ei = eiRakennusta;
} // namespace

// Rows are indexed by kind number, so their order must follow `TyöntekijäLaji`. Fields: stars,
// buildings, portrait, fixed overtime, fixed wage, description. By stars, 4 kinds need 0, 5 need
// 1, 7 need 2 and 1 needs 3, which gives the star-limited list sizes of 4, 9, 16 and 17. Rows
// whose building slots are both empty are limited only by the global worker limit. The gardener is
// the only kind with two buildings, and `palkkausRaja` takes the higher level of the two.
const std::array<TyöntekijäRivi, TyöntekijäLaji::Lukumäärä> työntekijäRivit = {{
    // Nahkuri
    {0, {ei, ei}, "nahkuri.jpg", true, true,
     "Nahkuri nylkee kettusi turkeiksi, sekä vahtii kettutarhaa. Nahkurin kuukausipalkka on 100 / kk, sekä "
     "erillisveloitus ketun nylkemisestä 500."},
    // Puutarhuri
    {1, {b(B::Marjatarha), b(B::Kasvihuone)}, "puutarhuri.jpg", false, false,
     "Puutarhuri hoitaa kasvihuoneestasi ja marjatarhastasi sadon. Puutarhuri ei työskentele talvella, eikä "
     "vaadi silloin palkkaa."},
    // Leipuri
    {2, {b(B::Leipomo), ei}, "leipuri.jpg", false, false,
     "Leipuri tuottaa leipää sekä leivoksia. Leipään riittää pelkästään jauhot, mutta leivoksiin tarvitaan myös "
     "kananmunia."},
    // Teurastaja
    {1, {b(B::Teurastamo), ei}, "teurastaja.jpg", false, false,
     "Teurastaja teurastaa eläimesi tehokkaammin ja tuottaa lihatuotteita. Teurastaja voi myös suorittaa "
     "teurastuksen automaattisesti."},
    // Metsuri
    {1, {ei, ei}, "metsuri.jpg", false, false,
     "Metsuri hakkaa maa-alueittesi metsiä ja tuottaa siten raakapuuta. Metsuri voi myös istuttaa joutomaasta "
     "metsää takaisin."},
    // Kirvesmies
    {2, {b(B::Saha), ei}, "kirvesmies.jpg", false, false,
     "Kirvesmies työskentelee sahallasi ja höylää raakapuusta lankkuja. Kirvesmies voi osallistua myös "
     "rakennusten rakentamiseen."},
    // Ompelija
    {2, {b(B::Ompelimo), ei}, "ompelija.jpg", false, false, "Ompelija kutoo villastasi vaatteita."},
    // Meijerityöntekijä
    {2, {b(B::Meijeri), ei}, "meijeri.jpg", false, false, "Meijerityöntekijä tuottaa maidostasi juustoa."},
    // Vahtikoira
    {0, {ei, ei}, "koira.jpg", true, true,
     "Vahtikoira pitää kettutytöt sekä porkkanavarkaat hyvin loitolla tilastasi. Vahtikoira syö 100 edestä "
     "koiranmuonaa kuukaudessa."},
    // Siivooja
    {0, {ei, ei}, "siivooja.jpg", false, false,
     "Siivooja pitää tilasi hygienian kunnossa ja estää tautitapauksia. Hyvä hygienia parantaa myös eläinten "
     "poikimista ja tuotantoa."},
    // Mylläri
    {1, {b(B::Mylly), ei}, "mylläri.jpg", false, false, "Mylläri työskentelee myllyllä ja jauhaa viljasi jauhoksi."},
    // Kirjanpitäjä
    {0, {ei, ei}, "kirjanpitäjä.jpg", true, false,
     "Kirjanpitäjä hoitaa rahalliset asiasi kuten verotuksen ja laskut. Kirjanpitäjä voi myös myydä tuotteitasi "
     "automaattisesti."},
    // Tallimestari
    {2, {b(B::Hevostalli), ei}, "Tallimestari.jpg", false, false,
     "Tallimestari hoitaa hevostallisi kunnon ja pitää ratsastustunteja. Yhtä tallimestaria kohden kannattaa "
     "olla aina 2 hevosta."},
    // Siementäjä
    {2, {ei, ei}, "siementäjä.jpg", true, false, "Keinosiementäjä pitää yllä eläimien lisääntymistä."},
    // Viinimestari
    {2, {b(B::Viinitehdas), ei}, "viinimestari.jpg", false, false, "Viinimestari tuottaa marjoistasi viiniä."},
    // Mehiläishoitaja
    {1, {b(B::Mehiläistarha), ei}, "mehiläishoitaja.jpg", false, false,
     "Mehiläishoitaja hoitaa mehiläistarhaasi ja auttaa tuottamaan hunajaa."},
    // Varastotyöntekijä
    {3, {b(B::Pakkaamo), ei}, "Varastotyöntekijä.jpg", false, false,
     "Varastotyöntekijä työskentelee pakkaamossasi. Yksi varastotyöntekijä voi käsitellä noin 2000 tuotetta "
     "päivässä."},
}};

// The order here does not matter, because `täytäLista` sorts the entries.
const std::array<TyöntekijäLaji::Arvo, 15> työläisNapinLajit = {
    T::Nahkuri, T::Puutarhuri, T::Ompelija, T::Leipuri, T::Mylläri, T::Teurastaja, T::Metsuri,
    T::Meijerityöntekijä, T::Vahtikoira, T::Siivooja, T::Kirvesmies, T::Kirjanpitäjä, T::Tallimestari,
    T::Mehiläishoitaja, T::Varastotyöntekijä,
};

// Machines go through the same list and selection as the workers, but they carry no figures of
// their own.
const std::array<std::string_view, 5> koneet = {"Traktori", "Puimuri", "Ompelukone", "Lypsykone", "Hautomakone"};

namespace {
// This agreement text is shared by every row except the first.
constexpr std::string_view heti = "Sopimuksessa päästiin heti yhteisymmärrykseen. Uusi palkka on ";
} // namespace

// Four kinds never negotiate: the tanner, the dog, the bookkeeper and the warehouse worker.
// Because a quit ends the run, rows near the end are reached less often than the first ones.
const std::array<NeuvotteluRivi, 13> neuvottelijat = {{
    {T::Tallimestari, "Tallimestari",
     "Tallimestarisi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.",
     "Sopimuksessa päästiin yhteisymmärrykseen. Uusi palkka on "},
    {T::Metsuri, "Metsuri",
     "Metsurisi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.", heti},
    {T::Puutarhuri, "Puutarhuri",
     "Puutarhurisi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.", heti},
    {T::Teurastaja, "Teurastaja",
     "Teurastajasi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.", heti},
    {T::Meijerityöntekijä, "Meijerityöntekijä",
     "Meijerityöntekijäsi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.",
     heti},
    {T::Ompelija, "Ompelija",
     "Ompelijasi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.", heti},
    {T::Leipuri, "Leipuri",
     "Leipurisi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.", heti},
    {T::Kirvesmies, "Kirvesmies",
     "Kirvesmies on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.", heti},
    {T::Mylläri, "Mylläri",
     "Myllärisi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.", heti},
    {T::Siementäjä, "Siementäjä",
     "Siementäjäsi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.", heti},
    {T::Viinimestari, "Viinimestari",
     "Viinimestarisi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.", heti},
    {T::Mehiläishoitaja, "Mehiläishoitaja",
     "Mehiläishoitajasi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.",
     heti},
    {T::Siivooja, "Siivooja",
     "siivoojasi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.", heti},
}};

} // namespace vorna
