// The random events' const tables.
#include "core/daycycle/random_events_tables.h"

namespace vorna {

using P = TuoteLaji::Arvo;
using E = EläinLaji::Arvo;
using G = EläinRyhmä::Arvo;
using T = TyöntekijäLaji::Arvo;

// Nine rows, one per product. The spoilage event picks a row with a draw of 9 (0..8). It empties
// that product's store only when the store holds some, writing `rivi` to the event list and
// `teksti` to the popup.
const std::array<PilaantumisRivi, 9> pilaantumiset = {{
    {P::Kananmuna, "Kananmunasi pilaantuivat!",
     "Varastosi on niin likainen, että kananmunasi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
    {P::Maito, "Maitosi pilaantui säiliössä!",
     "Varastosi on niin likainen että maitosi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
    {P::Juusto, "Juustosi pilaantui varastossa!",
     "Varastosi on niin likainen että juustosi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
    {P::Leipä, "Leipäsi homehtuivat varastossa!",
     "Varastosi on niin likainen että leipäsi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
    {P::Vihannes, "Vihanneksesi pilaantuivat varastossa!",
     "Varastosi on niin likainen että vihanneksesi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
    {P::Liha, "Lihasi pilaantui varastossa!",
     "Varastosi on niin likainen että lihasi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
    {P::Makkara, "Makkarasi pilaantuivat varastossa!",
     "Varastosi on niin likainen että makkarasi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
    {P::Leivos, "Leivoksesi pilaantuivat varastossa!",
     "Varastosi on niin likainen että leivoksesi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
    {P::Marja, "Marjasi pilaantuivat varastossa!",
     "Varastosi on niin likainen että marjasi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
}};

// Twelve givers. The gift event picks one with a draw of 12 (0..11) and appends the gift's `loppu`
// directly. Because each `loppu` starts with a space, the line reads as the giver's name followed
// by the gift text.
const std::array<std::string_view, 12> lahjanAntajat = {
    "Mummosi", "Setäsi", "Serkkusi", "Veljesi", "Kaverisi", "Enosi",
    "Siskosi", "Naapurisi", "Tätisi", "Vaarisi", "Sukulaisesi", "Tuttavasi",
};

// The row index is the event number less 9, so numbers 9..18 must stay in this order, one row
// each. Each product row adds floor(u × n) + pohja: the wool row (5, 2) gives 2..6 and the board
// row (19, 2) gives 2..20. Row 10 is recognised by its number and gets the hunter picture instead
// of a relative's. Animal rows have no product rows. Only the sheep row sets `yksi`, so it gives
// exactly one animal. The others draw 1..3, or up to 4 when cash is under 1000, and give nothing
// unless the free barn places exceed that count.
const std::array<Lahja, 10> lahjat = {{
    {9, " kutoi sinulle villapaitoja", 1, {{{P::Vaate, 5, 2}}}, -1, false},
    {10, " oli käynyt hirvimetsällä ja antoi sinulle lihaa", 1, {{{P::Liha, 20, 1}}}, -1, false},
    {11, " toi sinulle ylimääräisiä lautoja.", 1, {{{P::Lauta, 19, 2}}}, -1, false},
    {12, " kävi sinulle kaupassa.", 3, {{{P::Maito, 5, 1}, {P::Juusto, 3, 1}, {P::Leipä, 4, 1}}}, -1, false},
    {13, " oli leiponut sinulle leipää.", 1, {{{P::Leipä, 15, 1}}}, -1, false},
    {14, " keräsi sinulle vihanneksia.", 1, {{{P::Vihannes, 14, 2}}}, -1, false},
    {15, " antoi sinulle kanoja.", 0, {}, E::Kana, false},
    {16, " antoi sinulle lampaan.", 0, {}, E::Lammas, true},
    {17, " antoi sinulle sikojaan.", 0, {}, E::Sika, false},
    {18, " antoi sinulle kettujaan.", 0, {}, E::Kettu, false},
}};

// Worked compensation: two foxes released with floor(u × 3000) = 1200 give 1200 × 2 + 500 = 2900.
const std::array<Vapautettavat, 4> aktivistienLajit = {{
    {E::Kettu, 3000, 500},
    {E::Kana, 550, 100},
    {E::Sika, 3500, 100},
    {E::Nauta, 6000, 100},
}};

// Numbers 24..28 run in order, one row per lawsuit. Each `teksti` ends with a colon, sometimes
// followed by a space, so the damages can follow it directly. The `Korvaus` value picks how the
// damages are reckoned; the two Lattia1000 rows differ only in their texts.
const std::array<OikeusjuttuRivi, 5> oikeusjutut = {{
    {24, Korvaus::Lattia1000, "Koirasi oli syönyt naapurisi kanoja. Naapuri haastoi oikeuteen",
     "Koirasi oli syönyt naapurisi kanoja. Naapuri haastoi sinut oikeuteen. Jouduit korvaamaan : "},
    {25, Korvaus::Lattia1000, "Kettujasi oli päässyt vapaaksi!",
     "Kettujasi oli päässyt vapaaksi, koska sinulla ei ole nahkuria vahtimassa kettujasi. Ketut "
     "tuhosivat naapurisi omaisuutta. Jouduit korvaamaan : "},
    {26, Korvaus::Pyöristys2000, "Metsurisi teki virhearvion hakkuussa.",
     "Metsurisi oli hakannut väärältä palstalta puita, jouduit korvaamaan oikeudessa :"},
    {27, Korvaus::Lattia2000, "Sikalasi saastuttaa. Jouduit oikeuteen",
     "Sikalasi ja lantavarastosi haisevat ympäri kylää. Jouduit oikeudessa korvaamaan henkisistä "
     "kärsimyksistä :"},
    {28, Korvaus::Vero, "Verokarhun kosto",
     "Olit ilmoittanut tulosi väärin verotuksessa. Jouduit maksamaan mätkyjä :"},
}};

// Rows 34 and 35 carry +1 and rows 36 and 37 carry -1, matching the refund and loss families. Row
// 34 has an empty `loppu`, so its amount ends the text. The other rows wrap the amount between an
// `alku` ending in a space and a `loppu` starting with one.
const std::array<LaskuvirheRivi, 4> laskuvirheet = {{
    {34, 1, "Laskuvirhe, sait korvauksia",
     "Kirjanpitäjäsi huomasi laskuvirheen tukkuun myydyissä tuotteissa. Sait korvauksia :", ""},
    {35, 1, "Laskuvirhe, sait korvauksia",
     "Olit maksanut liikaa veroja viime vuonna. Kirjanpitäjäsi korjasi virheen ja sait ",
     " veronpalautuksissa."},
    {36, -1, "Laskuvirhe, menetit rahaa", "Olit myynyt tavaraa tukkuun ylihinnalla. ",
     " lasku seurasi perässäsi. Kannattaisi hommata kirjanpitäjä."},
    {37, -1, "Laskuvirhe, menetit rahaa",
     "Laskit veroprosenttisi viime vuonna ihan päin mäntyä ja jouduit maksamaan ",
     " mätkyjä. Kannattaisi palkata kirjanpitäjä."},
}};

// Numbers 29..33, one worker kind each. Rows 29, 30 and 33 leave `loppu` empty, so the
// compensation closes the text. Rows 31 and 32 place it mid-sentence between `alku` and `loppu`.
const std::array<IrtisanoutumisRivi, 5> irtisanoutumiset = {{
    {29, T::Leipuri, "Leipurisi otti lopputilin. Hanki kirjanpitäjä hoitamaan asioitasi",
     "Leipurisi ei ollut tyytyväinen työpaikkaansa ja otti lopputilin. Jouduit maksamaan hänelle "
     "korvauksia :", ""},
    {30, T::Metsuri, "Metsurisi otti lopputilin. Hanki kirjanpitäjä hoitamaan asioitasi",
     "Metsurisi otti lopputilin työpaikastaan ja jätti lakimiehellesi korvausvaatimuksen :", ""},
    {31, T::Siivooja, "Siivoojasi otti lopputilin. Hanki kirjanpitäjä hoitamaan asioitasi",
     "Siivoojasi jätti lakimiehellesi ", " korvaukset ja otti lopputilin työpaikastasi"},
    {32, T::Ompelija, "Ompelijasi otti lopputilin. Hanki kirjanpitäjä hoitamaan asioitasi",
     "Ompelijasi oli tyytymätön työpaikkaansa ja jätti lakimiehellesi ", " korvaukset"},
    {33, T::Teurastaja, "Teurastajasi otti lopputilin. Hanki kirjanpitäjä hoitamaan asioitasi",
     "Teurastajaasi alkoi tympiä työpaikkasi ja hän otti lopputilin. Lakimiehellesi jäi kuitenkin "
     "korvausvaatimus :", ""},
}};

// Only adult females of the row's species are struck, and numbers 38..42 stay consecutive.
// Example: the cattle row (6000, 1000) with three dead and floor(u × 6000) = 2000 pays 2000 × 3 +
// 1000 = 7000.
const std::array<TautiRivi, 5> taudit = {{
    {38, E::Kana, 1000, 100, "Tilallasi on esiintynyt kanoilla tautia! Kanoja menehtyi tautiin.",
     "Kanoillasi havaittiin siipikarjalla esiintynyttä vaikeasti lausuttavaa tautia ja osa niistä "
     "jouduttiin lopettamaan."},
    {39, E::Lammas, 4000, 500, "Tilallasi on esiintynyt lampailla tautia! Lampaita menehtyi tautiin.",
     "Lampaillasi epäiltiin olevan hermostosairaus ja osa niistä päätyi laboratorioon tutkimuksiin."},
    {40, E::Sika, 4000, 500, "Tilallasi on esiintynyt sioilla tautia! Sikoja menehtyi tautiin.",
     "Sikalassasi esiintyi sorkkatautia ja osa eläimistä jouduttiin lopettamaan."},
    {41, E::Kettu, 4000, 500, "Tilallasi on esiintynyt ketuilla tautia! Kettuja menehtyi tautiin.",
     "Kettujasi kuoli botuliini myrkytykseen!"},
    {42, E::Nauta, 6000, 1000, "Tilallasi on esiintynyt Lehmillä tautia! Lehmiä menehtyi tautiin.",
     "Lehmilläsi epäiltiin olevan BSE tartunta ja osa niistä päätyi teurastamolle."},
}};

// Nine injury phrases; phrase d sits at index d - 1. Each one follows a `tapaturmalajit` name,
// whose trailing space joins the two.
const std::array<std::string_view, 9> vammat = {
    "oli loukannut työpaikalla itsensä",
    "loukkasi itsensä pahasti työpaikalla",
    "teloi itsensä töissä vakavasti",
    "satutti itsensä vakavasti töissä",
    "kärsi tuskallisen loukkaantumisen töissä",
    "koki vakavan onnettomuuden työpaikalla",
    "sai henkisiä traumoja työpaikalla",
    "murtui työpaikalla henkisesti",
    "romahti henkisesti työtehtävissä",
};

// The beekeeper has no number of his own: 15 is the wine master's, so he is never the drawn one.
const std::array<Tapaturmalaji, 16> tapaturmalajit = {{
    {1, T::Nahkuri, "Nahkuri ", false},
    {3, T::Leipuri, "Leipuri ", false},
    {4, T::Teurastaja, "Teurastaja ", false},
    {5, T::Metsuri, "Metsuri ", false},
    {6, T::Kirvesmies, "Kirvesmies ", false},
    {7, T::Ompelija, "Ompelija ", false},
    {8, T::Meijerityöntekijä, "Meijerityöntekijä ", false},
    {9, T::Vahtikoira, "Koira ", false},
    {10, T::Siivooja, "Siivooja ", false},
    {11, T::Mylläri, "Mylläri ", false},
    {12, T::Kirjanpitäjä, "Kirjanpitäjä ", false},
    {13, T::Tallimestari, "Tallimestari ", false},
    {14, T::Siementäjä, "Siementäjä ", false},
    {15, T::Viinimestari, "Viinimestari ", false},
    {2, T::Puutarhuri, "Puutarhuri ", true},
    {0, T::Mehiläishoitaja, "Mehiläishoitaja ", true},
}};

// The protection-money event uses three independent lists: six demands here, then five lines for a
// paid demand and five for a refused one. Their lengths differ, so any draw into them must keep
// within each list's own size.
const std::array<std::string_view, 6> suojelurahaVaatimukset = {
    "Sinun olisi syytä maksaa suojelurahoja jottei tilasi pala niin herkästi",
    "Ehkä sinun olisi parasta tehdä lahjoitus, jotta tilasi paloherkkyys ei kävisi liian korkeaksi",
    "Olisi parasta maksaa suojelurahaa, jotta eläimesi eivät koe tuskallisia hetkiä",
    "Jos maksat suojelurahaa, saat kaupanpäälle erittäin hyvän palovakuutuksen",
    "Maksa suojeluraha, niin navettasi ei syty niin herkästi tuleen",
    "Jos maksat suojelustasi, perumme hautapaikkasi varauksen sekä hautajaiset.",
};
// Reply lines for a paid demand, valid indices 0..4.
const std::array<std::string_view, 5> suojelurahaKiitokset = {
    "Erittäin hyvä, että pääsimme yhteisymmärrykseen.",
    "Loistavaa. Voit nukkua yösi jälleen turvallisesti.",
    "Tuon halusinkin kuulla. Navettasi paloturvallisuus on taas taattu.",
    "Näin arvelinkin. Jos tilallasi on muita ongelmia, niin soittele.",
    "Hienoa. Muista, että tämä keskustelu oli vain pahaa unta.",
};
// Reply lines for a refused demand; valid indices 0..4.
const std::array<std::string_view, 5> suojelurahaUhkaukset = {
    "Teit juuri elämäsi suurimman virheen!",
    "Toivottavasti menetät yö unesi!",
    "Tulet vielä katumaan tätä!",
    "Meidän kanssa ei kannata alkaa leikkimään!",
    "Selvä. Nahkurin orsilla tavataan!",
};

// Five qualifiers of a hunter, each a single capitalised word, so any index 0..4 can open a
// sentence.
const std::array<std::string_view, 5> metsästäjänLaatu = {
    "Likinäköinen", "Häiriintynyt", "Epätarkka", "Liipasinherkkä", "Puolisokea",
};
// Five interchangeable storm lines, each a complete sentence on its own.
const std::array<std::string_view, 5> myrskyTekstit = {
    "Myrsky teki tilallasi suuria tuhoja.",
    "Raivoisa myrsky repi tilasi riekaleiksi.",
    "Tilaasi riepotteli kova myrsky.",
    "Raju myrsky tuhosi tilaasi.",
    "Tilasi joutui myrskyn repimäksi.",
};
// The item's name goes between `alku` and `loppu`. Rows 0 and 2 have an empty `alku`, so the name
// opens the sentence. The other rows end `alku` with a space to set the name apart.
const std::array<Rikkoteksti, 5> rikkoTekstit = {{
    {"", " oli tullut tiensä päähän ja hajosi korjauskelvottomaksi."},
    {"Tarvikkeistasi ", " hajosi niin, ettei sitä saa korjattua."},
    {"", " hajosi täysin korjauskelvottomaksi."},
    {"Syystä tai toisesta ", " meni rikki, eikä sitä saa enään kuntoon."},
    {"Sinun ", " hajosi täysin korjauskelvottomaksi."},
}};
// Rows 0 and 1 end in a space and are completed by the fine amount. Rows 2 and 3 are whole
// sentences that take no amount.
const std::array<std::string_view, 4> karkaamisSeuraus = {
    "Jouduit maksamaan sakkoja huolimattomuudestasi ",
    "Eläinten palauttaminen takaisin tilalle tuli maksamaan ",
    "Eläimiäsi ei löydetty etsinnöistä huolimatta.",
    "Etsinnöistä huolimatta eläimet katosivat jäljettömiin.",
};
// Three opening lines for the escape event, all complete sentences.
const std::array<std::string_view, 3> karkaamisTekstit = {
    "Eläimiäsi oli karannut laitumelta.",
    "Osa eläimistäsi oli karannut laitumelta.",
    "Tilasi laitumella tapahtui pakooperaatio.",
};
// Ten herds covering five species, each listed as females then males. Even indices are therefore
// females and odd indices males, and every index 0..9 is a valid herd.
const std::array<Lauma, 10> karkaavatLaumat = {{
    {E::Kana, G::Naaraat}, {E::Kana, G::Urokset}, {E::Lammas, G::Naaraat}, {E::Lammas, G::Urokset},
    {E::Nauta, G::Naaraat}, {E::Nauta, G::Urokset}, {E::Sika, G::Naaraat}, {E::Sika, G::Urokset},
    {E::Hevonen, G::Naaraat}, {E::Hevonen, G::Urokset},
}};

} // namespace vorna
