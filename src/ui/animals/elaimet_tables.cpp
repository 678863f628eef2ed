// The animals window's const tables.
#include "ui/animals/elaimet_tables.h"

namespace vorna {

namespace {
using K = OhjainLaji;
} // namespace

// Rows of the herd board: cattle, sheep, pigs, poultry, foxes and horses, 1050 twips apart from 1050;
// the females' picture at 210 and count at 1200, the males' at 1980 and 2970, the young's count at
// 3750 and the newborn's at 4740.
const std::array<Ohjain, 100> eläimetOhjaimet = {{
    {"Lauta", K::Laatikko, "", 120, 600, 5640, 7500, "", ""},
    {"Image7", K::Laatikko, "", 1920, 990, 1890, 6360, "", ""},
    {"Image8", K::Laatikko, "", 3750, 990, 1950, 6360, "", ""},
    {"Label14", K::Nimiö, "", 210, 690, 1680, 300, "Naaras", ""},
    {"Label15", K::Nimiö, "", 1980, 690, 1680, 300, "Uros", ""},
    {"Label16", K::Nimiö, "", 3750, 690, 930, 300, "Nuori", ""},
    {"Label17", K::Nimiö, "", 4680, 690, 1050, 300, "Poikanen", "", "Times New Roman", 11, true},
    {"Image1", K::Kuva, "", 210, 1050, 960, 960, "", "Valitsee kohteeksi lehmän"},
    {"Image9", K::Kuva, "", 1980, 1050, 960, 960, "", "Valitsee kohteeksi sonnin"},
    {"Image2", K::Kuva, "", 210, 2100, 960, 960, "", "Valitsee kohteeksi lampaan"},
    {"Image10", K::Kuva, "", 1980, 2100, 960, 960, "", "Valitsee kohteeksi pässin"},
    {"Image3", K::Kuva, "", 210, 3150, 960, 960, "", "Valitsee kohteeksi emakon"},
    {"Image11", K::Kuva, "", 1980, 3150, 960, 960, "", "Valitsee kohteeksi karjun"},
    {"Image4", K::Kuva, "", 210, 4200, 960, 960, "", "Valitsee kohteeksi kanan"},
    {"Image12", K::Kuva, "", 1980, 4200, 960, 960, "", "Valitsee kohteeksi kukon"},
    {"Image5", K::Kuva, "", 210, 5250, 960, 960, "", "Valitsee kohteeksi naaraspuolisen ketun"},
    {"Image13", K::Kuva, "", 1980, 5250, 960, 960, "", "Valitsee kohteeksi urospuolisen ketun"},
    {"Image6", K::Kuva, "", 210, 6300, 960, 960, "", "Valitsee kohteeksi tamman"},
    {"Image14", K::Kuva, "", 1980, 6300, 960, 960, "", "Valitsee kohteeksi orin"},
    {"lehmäz", K::Nimiö, "", 1200, 1365, 690, 330, "0", "Valitsee naaraan kohteeksi"},
    {"Sonniz", K::Nimiö, "", 2970, 1365, 690, 330, "0", "Valitsee uroksen kohteeksi"},
    {"lehmä1z", K::Nimiö, "", 3750, 1365, 930, 330, "0", ""},
    {"lehmä2z", K::Nimiö, "", 4740, 1365, 930, 330, "0", ""},
    {"lammasz", K::Nimiö, "", 1200, 2415, 690, 330, "0", "Valitsee naaraan kohteeksi"},
    {"pässiz", K::Nimiö, "", 2970, 2415, 690, 330, "0", "Valitsee uroksen kohteeksi"},
    {"lammas1z", K::Nimiö, "", 3750, 2415, 930, 330, "0", ""},
    {"lammas2z", K::Nimiö, "", 4740, 2415, 930, 330, "0", ""},
    {"sikaz", K::Nimiö, "", 1200, 3465, 690, 330, "0", "Valitsee naaraan kohteeksi"},
    {"karjuz", K::Nimiö, "", 2970, 3465, 690, 330, "0", "Valitsee uroksen kohteeksi"},
    {"sika1z", K::Nimiö, "", 3750, 3465, 930, 330, "0", ""},
    {"sika2z", K::Nimiö, "", 4740, 3465, 930, 330, "0", ""},
    {"kanaz", K::Nimiö, "", 1200, 4515, 690, 330, "0", "Valitsee naaraan kohteeksi"},
    {"kukkoz", K::Nimiö, "", 2970, 4515, 690, 330, "0", "Valitsee uroksen kohteeksi"},
    {"kana1z", K::Nimiö, "", 3750, 4515, 930, 330, "0", ""},
    {"kana2z", K::Nimiö, "", 4740, 4515, 930, 330, "0", ""},
    {"kettuz", K::Nimiö, "", 1200, 5565, 690, 330, "0", "Valitsee naaraan kohteeksi"},
    {"kettuurosz", K::Nimiö, "", 2970, 5565, 690, 330, "0", "Valitsee uroksen kohteeksi"},
    {"kettu1z", K::Nimiö, "", 3750, 5565, 930, 330, "0", ""},
    {"kettu2z", K::Nimiö, "", 4740, 5565, 930, 330, "0", ""},
    {"Hevonenz", K::Nimiö, "", 1200, 6615, 690, 330, "0", "Valitsee naaraan kohteeksi"},
    {"oriz", K::Nimiö, "", 2970, 6615, 690, 330, "0", "Valitsee uroksen kohteeksi"},
    {"hevonen1z", K::Nimiö, "", 3750, 6615, 930, 330, "0", ""},
    {"hevonen2z", K::Nimiö, "", 4740, 6615, 930, 330, "0", ""},
    {"Label18", K::Nimiö, "", 240, 7410, 3000, 300, "Täysi-ikäiset eläimet", "", "Times New Roman", 10, true},
    {"Aikuisia_Eläimiä", K::Nimiö, "", 3300, 7410, 1500, 300, "0", ""},
    {"Label19", K::Nimiö, "", 240, 7740, 3000, 300, "Keskenkasvuset eläimet", "", "Times New Roman", 10, true},
    {"Pienet_Eläimet", K::Nimiö, "", 3300, 7740, 1500, 300, "0", ""},
    {"ots(0)", K::Kuva, "", 0, 0, 6615, 495, "", ""},
    {"aihe", K::Nimiö, "", 0, 0, 6615, 375, " Eläimet :", ""},
    {"Teuraskuva", K::Kuva, "", 6000, 5580, 1080, 1320, "", "Teurastamo"},
    {"NahkuriKuva", K::Kuva, "", 7380, 5580, 1080, 1320, "", "Nahkuri"},
    {"Kohdistin", K::Kuva, "", -2000, -2000, 960, 960, "", ""},
    {"akkuna", K::Laatikko, "", 5880, 1260, 6000, 4200, "", ""},
    {"ots(1)", K::Kuva, "akkuna", 0, 0, 6000, 375, "", ""},
    {"otsikko", K::Nimiö, "akkuna", 150, 405, 3450, 390, "Eläin", "", "Times New Roman", 14, true},
    {"Elukka", K::Laatikko, "akkuna", 4800, 450, 960, 960, "", ""},
    {"info", K::Laatikko, "akkuna", 150, 840, 4500, 1440, "", "", "Tahoma", 8, false},
    {"Label1", K::Nimiö, "akkuna", 150, 2370, 1350, 300, "Ostohinta :", "", "Tahoma", 8, true},
    {"ostohinta", K::Nimiö, "akkuna", 1500, 2370, 1050, 300, "", "", "Tahoma", 8, false},
    {"Label2", K::Nimiö, "akkuna", 150, 2670, 1350, 300, "Myyntihinta :", "", "Tahoma", 8, true},
    {"myyntihinta", K::Nimiö, "akkuna", 1500, 2670, 1050, 300, "", "", "Tahoma", 8, false},
    {"Label3", K::Nimiö, "akkuna", 150, 2970, 1350, 300, "Lihaa/Eläin:", "", "Tahoma", 8, true},
    {"lihaa", K::Nimiö, "akkuna", 1500, 2970, 1050, 300, "0", "", "Tahoma", 8, false},
    {"Label4", K::Nimiö, "akkuna", 3000, 2370, 1200, 300, "Yht. Osto :", "", "Tahoma", 8, true},
    {"yhtosto", K::Nimiö, "akkuna", 4200, 2370, 1500, 300, "", "", "Tahoma", 8, false},
    {"Label5", K::Nimiö, "akkuna", 3000, 2670, 1200, 300, "Yht. Myynti :", "", "Tahoma", 8, true},
    {"yhtmyynti", K::Nimiö, "akkuna", 4200, 2670, 1500, 300, "", "", "Tahoma", 8, false},
    {"määrämiinus", K::Nappi, "akkuna", 150, 3300, 450, 390, "-", "Vähentää urakan määrää"},
    {"määrä", K::Nimiö, "akkuna", 660, 3300, 750, 390, "1", ""},
    {"määräplus", K::Nappi, "akkuna", 1470, 3300, 450, 390, "+", "Lisää urakan määrää"},
    {"Command4", K::Nappi, "akkuna", 150, 3720, 1800, 420, "Osta", "Ostaa kyseisen eläimen näytettyyn hintaan"},
    {"Command3", K::Nappi, "akkuna", 2100, 3720, 1800, 420, "Myy", "Myy kyseisen eläimen näytettyyn hintaan"},
    {"Command2", K::Nappi, "akkuna", 4050, 3720, 1800, 420, "Teurasta",
     "Teurastaa kyseisen eläimen saaden näytetyn lihamäärän"},
    {"Teuras", K::Laatikko, "", 5820, 5550, 6090, 2730, "", ""},
    {"otsi", K::Nimiö, "Teuras", 120, 60, 4200, 330, "Teurastajan tehtävät :", ""},
    {"Label10", K::Nimiö, "Teuras", 4680, 390, 630, 270, "Naaras", "", "Tahoma", 8, true},
    {"Label11", K::Nimiö, "Teuras", 5340, 390, 630, 270, "Uros", "", "Tahoma", 8, true},
    {"TeurasLehmä", K::Valinta, "Teuras", 120, 660, 4500, 360, "Teurasta lehmä aina, kun lehmiä on enemmän, kuin ",
     "Antaa käskyn teurastaa lehmä kun raja on ylittynyt"},
    {"TeurasLehmäRaja", K::Kenttä, "Teuras", 4680, 660, 630, 360, "", ""},
    {"TeurasSonniRaja", K::Kenttä, "Teuras", 5340, 660, 630, 360, "", ""},
    {"TeurasLammas", K::Valinta, "Teuras", 120, 1035, 4500, 360, "Teurasta lammas aina, kun lampaita on enemmän, kuin",
     "Antaa käskyn teurastaa lammas kun raja on ylittynyt"},
    {"TeurasLammasRaja", K::Kenttä, "Teuras", 4680, 1035, 630, 360, "", ""},
    {"TeurasPässiRaja", K::Kenttä, "Teuras", 5340, 1035, 630, 360, "", ""},
    {"TeurasSika", K::Valinta, "Teuras", 120, 1410, 4500, 360, "Teurasta sika aina, kun sikoja on enemmän, kuin",
     "Antaa käskyn teurastaa sika jos raja ylittyy"},
    {"TeurasSikaRaja", K::Kenttä, "Teuras", 4680, 1410, 630, 360, "", ""},
    {"TeurasKarjuRaja", K::Kenttä, "Teuras", 5340, 1410, 630, 360, "", ""},
    {"TeurasKana", K::Valinta, "Teuras", 120, 1785, 4500, 360, "Teurasta kana aina, kun kanoja on enemmän, kuin",
     "Antaa käskyn teurastaa kana kun raja ylittyy"},
    {"TeurasKanaRaja", K::Kenttä, "Teuras", 4680, 1785, 630, 360, "", ""},
    {"TeurasKukkoRaja", K::Kenttä, "Teuras", 5340, 1785, 630, 360, "", ""},
    {"Command5", K::Nappi, "Teuras", 4440, 2250, 1500, 390, "Sulje", ""},
    {"Nylky", K::Laatikko, "", 5820, 5550, 6090, 1740, "", ""},
    {"Label9", K::Nimiö, "Nylky", 120, 60, 4200, 330, "Nahkurin tehtävät :", ""},
    {"Label12", K::Nimiö, "Nylky", 4680, 390, 630, 270, "Naaras", "", "Tahoma", 8, true},
    {"Label13", K::Nimiö, "Nylky", 5340, 390, 630, 270, "Uros", "", "Tahoma", 8, true},
    {"TeurasKettu", K::Valinta, "Nylky", 120, 660, 4500, 360, "Nylje kettu aina, kun kettuja on enemmän, kuin",
     "Valinta antaa käskyn nahkurille nylkeä kettu, kun raja on ylittynyt"},
    {"TeurasKettuRaja", K::Kenttä, "Nylky", 4680, 660, 630, 360, "", "Voit määritellä rajan missä kettuja aletaan nylkeen"},
    {"TeurasKettuUrosRaja", K::Kenttä, "Nylky", 5340, 660, 630, 360, "", "Voit määritellä rajan missä kettuja aletaan nylkeen"},
    {"Command6", K::Nappi, "Nylky", 4440, 1140, 1500, 390, "Sulje", ""},
    {"Ohje", K::Nimiö, "", 120, 8190, 8880, 690, "", "", "Tahoma", 9, false},
    {"Command1", K::Nappi, "", 9480, 8400, 2055, 495, "Takaisin", "Palaa takaisin päävalikkoon"},
}};

// Rows follow EläinLaji and columns follow EläinRyhmä: the females' count, the young, the newborn,
// then the males' count. This is not the board's top-to-bottom order. The pigs' labels sit below
// the sheep's on the board (3465 against 2415 twips) but come second here. Each name must match a
// Nimiö in eläimetOhjaimet, because the labels are looked up by object name.
const std::array<std::array<const char*, EläinRyhmä::Lukumäärä>, EläinLaji::Lukumäärä> eläinLukuNimet = {{
    {"lehmäz", "lehmä1z", "lehmä2z", "Sonniz"},
    {"sikaz", "sika1z", "sika2z", "karjuz"},
    {"lammasz", "lammas1z", "lammas2z", "pässiz"},
    {"kanaz", "kana1z", "kana2z", "kukkoz"},
    {"kettuz", "kettu1z", "kettu2z", "kettuurosz"},
    {"Hevonenz", "hevonen1z", "hevonen2z", "oriz"},
}};

// Index b is the TeurasLaatikko value: laatikot_[b] is filled from this entry, and its click
// writes Teuras[b] in the record. Reordering the names would make a box show and change another
// species' setting. Foxes come last, and their box is on the tanner's panel rather than the
// butcher's.
const std::array<const char*, 5> teurasLaatikkoNimet = {"TeurasLehmä", "TeurasLammas", "TeurasSika", "TeurasKana",
                                                        "TeurasKettu"};
// The entries come in pairs per species, female limit first and male limit second, in the same
// species order as the check boxes. Index r is cast to TeurasRaja::Arvo both when the text is
// stored and when it is read back. A name in the wrong slot would store its box's limit under
// another herd.
const std::array<const char*, 10> teurasRajaNimet = {
    "TeurasLehmäRaja", "TeurasSonniRaja", "TeurasLammasRaja", "TeurasPässiRaja",  "TeurasSikaRaja",
    "TeurasKarjuRaja", "TeurasKanaRaja",  "TeurasKukkoRaja",  "TeurasKettuRaja", "TeurasKettuUrosRaja",
};

namespace {
// The sheep text is shared by the ewe and the ram entries of kuvaHoverit, so both pictures show
// the same help.
constexpr const char* ohjeLammas =
    "Lammas on melko kallis ostos alussa, mutta sen tuotanto on vakaata ja villan hinta on kohtalainen varsinkin "
    "jos kurssit sattuvat nouseen. Suosittelen harkitsemaan lampaan ostoa.";
// This text is shared by the sow and the boar entries.
constexpr const char* ohjeSika =
    "Sika on keskihintainen ostos, joka ei tuota kuin lantaa ja teurastettaessa lihaa. Lihaa tulee paljon ja "
    "sen hinta on hyvä, mutta jos siat eivät lisäänny moneen kuukauteen, niistä tulee tappiota, joka voi "
    "vaarantaa koko tilan.";
// This text is shared by the hen and the cock entries.
constexpr const char* ohjeKana =
    "Kana on peliä aloitettaessa hyvä valinta. Kana on halpa ja se tuottaa kohtalaisesti sen syöntiin nähden.";
// This text is shared by the female and the male fox entries.
constexpr const char* ohjeKettu =
    "Ketut ovat keskihintaisia ostoksia. Teurastettaessa niistä saa kalliita turkiksia, mutta jos ketut eivät "
    "lisäänny muutamaan kuukauteen, niistä tulee tappiota.";
// This text is shared by the mare and the stallion entries.
constexpr const char* ohjeHevonen =
    "Hevonen on kallis ostos, johon tarvitset lisäksi hevostallin ja tallimestarin. Tuotanto on kohtalaista, "
    "joten suurten investointien takia hevoset kannattaa ostaa vasta myöhemmin.";
} // namespace

// Index i is the kind of kuvat_[i]. Kinds come in pairs, female then male, for cattle, pigs,
// sheep, poultry, foxes and horses. kuvaHover shows both the topic and the help text of entry i.
// For the cattle pair each entry has its own text; every other pair points to one shared constant.
const std::array<KuvaHover, 12> kuvaHoverit = {{
    {"Eläimet : Lehmä",
     "Lehmä on kallis ostos ja sen tuottavuus on alussa epävarmaa kurssi muutosten takia. Osta lehmiä vasta, "
     "kun muu tilasi tuottaa ja tuo rahaa."},
    {"Eläimet : Sonni",
     "Sonni on kallis ostos ja sen tuottavuus on alussa epävarmaa kurssi muutosten takia. Osta sonneja vasta, "
     "kun muu tilasi tuottaa ja tuo rahaa."},
    {"Eläimet : Emakko", ohjeSika},
    {"Eläimet : Karju", ohjeSika},
    {"Eläimet : Lammas", ohjeLammas},
    {"Eläimet : Pässi", ohjeLammas},
    {"Eläimet : Kana", ohjeKana},
    {"Eläimet : Kukko", ohjeKana},
    {"Eläimet : Naaraskettu", ohjeKettu},
    {"Eläimet : Uroskettu", ohjeKettu},
    {"Eläimet : Tamma", ohjeHevonen},
    {"Eläimet : Ori", ohjeHevonen},
}};

// Indexed like kuvaHoverit. The null entries at 0, 1 and 4 are the cow, the bull and the ewe. For
// these, lukuHover moves the highlight onto the picture instead of drawing a border. Some topics
// differ in wording from the picture topics, for example "Kettu" here against "Naaraskettu" in
// kuvaHoverit.
const std::array<const char*, 12> lukuAiheet = {
    nullptr,          nullptr,         "Eläimet : Emakko", "Eläimet : Karju",      nullptr, "Eläimet : Pässi",
    "Eläimet : Kana", "Eläimet : Kukko", "Eläimet : Kettu", "Eläimet : Uros kettu", "Eläimet : Tamma",
    "Eläimet : Ori",
};

} // namespace vorna
