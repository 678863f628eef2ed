// The equipment window's const tables.
#include "core/buildings/equipment_tables.h"

namespace vorna {

// `tarvikeNimellä` returns a position in Tarvike order, which indexes this table directly, so rows
// must not be reordered apart from the enum. Prices are whole units.
const std::array<TarvikeRivi, Tarvike::Lukumäärä> tarvikeRivit = {{
    {5000, "Palohälyttimet hälyttävät palokunnan nopeammin paikalle ja näin tulipalosi ei kerkeä levitä niin "
           "laajalle alueille. Vähäinen sähkönkulutus."},
    {3000, "Sähköinen paimenpoika pitää eläimesi laitumilla kesäisin. Ilman sitä eläimesi voivat karata "
           "laitumelta. Vähäinen sähkönkulutus."},
    {4000, "Varashälyttimien asentaminen estää varkaita sekä lyhentää varkaan aikaa tilallasi, joten varkaiden "
           "saalis jää yleensä pieneksi. Vähäinen sähkönkulutus."},
    {2000, "Energiansäästövalot maksavat paljon, mutta pitkällä aikavälillä tuottavat itsensä takaisin. Valot "
           "pienentävät koko tilasi sähkölaskua."},
    {6000, "Lämminvesi varaaja takaa lämpimän veden tulon tilallesi. Varaaja pienentää koko tilasi vesilaskua."},
    {8000, "Porauttamalla kaivon säästät vesilaskuasi, kun voit juottaa eläimillesi myös kaivovettä. Kaivo "
           "pienentää koko tilasi vesilaskua."},
    {2000, "UV-Valaistus kanalassa antaa kanoille kuvitelman, että päivä on pitempi. Kanat munivat enemmän ja "
           "tasaisemmin. Kohtalainen sähkönkulutus."},
    {3000, "Hautomo säätelee munien lämpötilan ja parantaa kanojen poikimista. Kanoille syntyy enemmän "
           "poikasia. Kohtalainen sähkönkulutus."},
    {8000, "Kerimäkone parantaa ompelijan työta ja takaa villan vakaamman tuotannon. Kohtalainen sähkönkulutus."},
    {10000, "Kutomakone nopeuttaa ompelijan työtä, parantaa villapaitojen laatua sekä vakauttaa villapaitojen "
            "tuotantoa. Kohtalainen sähkönkulutus."},
    {8000, "Teollisuusrukki parantaa villasta tuotetun langan laatua sekä nopeuttaa villapaitojen valmistusta. "
           "Kohtalainen sähkönkulutus."},
    {10000, "Lypsykone parantaa lehmien maidon tuotantoa sekä pitää maidontuotannon vakaampana. Kohtalainen "
            "sähkönkulutus."},
    {8000, "Rasva erotetaan maidosta separoimalla. Separoinnista saat kermaa ja kurria, mikä nostaa maidon "
           "hintaa. Kohtalainen sähkönkulutus."},
    {8000, "Pastörointi on kuumennuskäsittely, jolla maito ja kerma saadaan säilyvämmäksi ja "
           "hygieenisemmäksi. Pastörointi nostaa maidon hintaa. Kohtalainen sähkönkulutus."},
    {15000, "Kirnu tuottaa maitotuotteita monipuolisemmin ja parantaa siten kaikkien maitotuotteiden hintaa. "
            "Suuri sähkönkulutus ja pieni vedenkulutus."},
    {3000, "Sikalasi lannan tuotannosta ei mene niin paljoa hukkaan, kun voit säilöä lannan. Ei kuluta vettä "
           "tai sähköä."},
    {10000, "Teollisuusuuni nopeuttaa leipurin tuotantoa, parantaa leipien ja leivosten laatua sekä vakauttaa "
            "tuotantoa. Suuri sähkönkulutus."},
    {4000, "Kastelujärjestelmä takaa marjapuskillesi hyvän sadon myös kuivina kesinä, milloin sateet olisivat "
           "tarpeellisia. Suuri vedenkulutus."},
    {20000, "Syöttölinjastot rakennetaan lehmille ja sioille. Paremmat olot ja hygienia nostavat eläinten "
            "tuotantoa. Pieni sähkönkulutus ja suuri vedenkulutus."},
    {8000, "Kylmiö on tarkoitettu makkara ja liha tuotteille, jotka eivät säily varastossa. Kylmiö nostaa "
           "lihan laatua ja hintaa. Suuri sähkönkulutus."},
    {10000, "Käymissäiliö helpottaa viinimestarin työtä ja kasvattaa viinin tuotantoa sekä sen laatua. Pieni "
            "sähkönkulutus."},
    {8000, "Turkiskuivaamossa kuivatetaan turkikset jotka on käsitelty. Kuivaus nostaa turkisten laatua ja "
           "hintaa."},
    {5000, "Kaavintakoneella nahkurisi työnteko helpottuu. Kettujen turkikset paranevat, ja niistä saat "
           "paremman hinnan."},
    {20000, "Liukuhihna nopeuttaa varastotyöntekijöiden työnopeutta pakkaamossa ja näin yksi "
            "varastotyöntekijä voi käsitellä enemmän tuotteita päivässä. Tuotteet pakataan myös paremmin. "
            "Suuri sähkönkulutus."},
    {100000, "Traktori on joka maatilan pakko hankinta. Sitä tarvitaan kaikissa peltotöissä."},
    {1000000, "Puimuri korjaa satosi pellolta. Se on kallis, mutta maksaa itsensä takaisin pitkällä "
              "aikavälillä."},
    {2000000, "Metsäkone nopeuttaa metsurisi työtä huomattavasti, parantaa raakapuun laatua sekä vakauttaa "
              "puun hakkuita."},
    {3000, "Lannoitus kärryllä hoidat ennen kylvämistä peltojen lannoituksen, joka parantaa satoa."},
    {9000, "Ojittajalla ojitat peltosi käden käänteessä. Ojittaminen parantaa satoa."},
    {5000, "Myrkky kärryllä myrkytät peltosi nopeasti ennen kylvämistä. Myrkytys pitää tuholaiset loitolla ja "
           "parantaa satoa sekä sen laatua."},
}};
static_assert(tarvikeRivit.size() == Tarvike::Lukumäärä);

// The price is widened to long long before it is multiplied by 3, and the division truncates. For
// example, 15000 gives 11250 and 2000000 gives 1500000. Every price in the table is a multiple of
// 1000, so nothing is lost to truncation. A price such as 1001 would give 750.
int32_t jälleenmyyntihinta(int tarvike)
{
    return static_cast<int32_t>(static_cast<long long>(tarvikeRivit[tarvike].hinta) * 3 / 4);
}

// `vaihdaNäkymä` indexes this table by casting TarvikeNäkymä, so the rows must follow the enum's
// order: title, list text, and the text for an empty list.
const std::array<NäkymänTekstit, 4> näkymänTekstit = {{
    {"Työkoneet, älkää ostako näitä (kesken)",
     "Työkoneet sisältävät viljelykseen ja muuhun tarpeeliset koneet ja apulaitteet",
     "Olet jo ostanut kaikki työkoneet."},
    {"Lisälaitteet",
     "Lisälaitteet sisältävät tuotannon jatkojalostus laitteita, jotka parantavat tuotantoa, hintaa sekä "
     "tuotteiden laatua.",
     "Olet jo ostanut kaikki lisälaitteet."},
    {"Yleiset tarvikkeet", "Tarvikkeet sisältävät yleisiä tarvikkeita maatilan jokapäiväisiin tarpeisiin.",
     "Olet jo ostanut kaikki tarvikkeet."},
    {"Ostetut laitteet, koneet ja tarvikkeet", "Listassa on kaikki ostamasi lisälaitteet.",
     "Et ole vielä ostanut yhtään lisälaitetta."},
}};

} // namespace vorna
