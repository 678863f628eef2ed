// The main window's texts and menu.
#include "core/mainwindow/main_window_tables.h"

#include <string>

namespace vorna {

// Each row holds the name, caption, tool tip and the window it opens, then left, top, width and
// height in twips. The first seven buttons share the top 7680, and most of the rest share 8280.
// "Command4" sits lower, at 8400, and is wider; "Lopetus" sits at the top, at 240. "Command4" and
// "Lopetus" open no window, and "Command10" has no tool tip.
const std::array<Valikkonappi, 13> valikkoNapit = {{
    {"Command1", "Eläimet", "Eläinten osto, myynti ja teurastus", "Eläimet", 120, 7680, 1695, 495},
    {"Command2", "Rakennukset", "Jalostus rakennukset", "Rakennukset", 1920, 7680, 1620, 495},
    {"Command3", "Tuotteet", "Ostettavat ja myytävät tuotteet", "Tuotteet", 3600, 7680, 1575, 495},
    {"Command5", "Maa alueet", "Metsä ja pelto omistukset", "Pellot", 5280, 7680, 1575, 495},
    {"Command6", "Pankkiasiat", "Laina ja talletus", "Pankki", 6960, 7680, 1575, 495},
    {"Command7", "Tilanne", "Tilanteen tallentaminen sekä eläke", "Tilanne", 8640, 7680, 1575, 495},
    {"Command8", "Työvoima", "Työntekijöiden palkkaaminen", "Työvoima", 10320, 7680, 1575, 495},
    {"Hepotalli", "Hevostalli", "Hevosten tulot ja tunnit", "Hevostalli", 120, 8280, 1695, 495},
    {"Stat", "Statistiikka", "Statistiikkaa menestyksestäsi", "Käyrät", 1920, 8280, 1575, 495},
    {"Command4", "Seuraava päivä", "Päivän kulutus (Enter pohjassa pikavalinta)", "", 3960, 8400, 2535, 495},
    {"Command10", "Sopimukset", "", "Sopimukset", 8640, 8280, 1575, 495},
    {"Command9", "Tarvikkeet", "Lisä tarvikkeet", "Tarvikkeet", 10320, 8280, 1575, 495},
    {"Lopetus", "Lopeta peli", "Lopeta pelaaminen", "", 10200, 240, 1575, 495},
}};

// Each row holds the same 13 button names as `valikkoNapit`, in number order rather than tab
// order. No list names its own button, and none names "Command10". Only the lists of "Command7",
// "Command8" and "Command10" name "Command9". Names left unwritten in a list stay empty views, and
// the first empty name ends that list; the longest list has 11 names.
const std::array<Korostus, 13> valikonKorostukset = {{
    {"Command1",
     {"Command2", "Command3", "Command4", "Command5", "Command6", "Command7", "Command8", "Hepotalli", "Lopetus", "Stat"},
     "Tästä valikosta pääset ostamaan eläimiä. Eläimet ovat pelin tärkein osa jolla lähdet rakentamaan "
     "maatilaasi. Ensimmäinen hyvä valinta pelissä on ostaa eläimiä."},
    {"Command2",
     {"Command1", "Command3", "Command4", "Command5", "Command6", "Command7", "Command8", "Hepotalli", "Lopetus", "Stat"},
     "Tästä valikosta pääset ostamaan rakennuksia maatilallesi. Voit myös laajentaa varastojasi, siiloa "
     "tai navettaa. Lisäksi uusilla jalostus rakennuksilla voit päästä tuottamaan uusia tuotteita."},
    {"Command3",
     {"Command1", "Command2", "Command4", "Command5", "Command6", "Command7", "Command8", "Hepotalli", "Lopetus", "Stat"},
     "Tämä valikko siirtää sinut tuote valikoimaan. Tuotteista voit ostaa eläimille ravintoa, eli rehua. "
     "Lisäksi voit myydä tuotteista eläimiesi tuottamia tuotteita, joilla tienaat rahaa."},
    {"Command4",
     {"Command1", "Command2", "Command3", "Command5", "Command6", "Command7", "Command8", "Hepotalli", "Lopetus", "Stat"},
     "Tämä valikko kuluttaa yhden päivän. Päivän aikana eläimet syövät rehua, tuottavat sekä jalostuslaitokset, "
     "työntekijät ja koneistukset tuottavat jalostustuotteita. Joka 30 päivä vaihtuu kuukausi, milloin maksat "
     "laskusi ja näet kuukauden tuotantosi."},
    {"Command5",
     {"Command1", "Command2", "Command3", "Command4", "Command6", "Command7", "Command8", "Hepotalli", "Lopetus", "Stat"},
     "Tämä valikko sisältää metsiin sekä peltoihin liittyvät asiat. Voit ostaa peltoja tai metsiä tai vaikka "
     "kylvää syksyllä peltosi. Tässä vaiheessa sinun ei kannata perehtyä maa-alueisiin niiden kalliin hinnan "
     "takia."},
    {"Command6",
     {"Command1", "Command2", "Command3", "Command4", "Command5", "Command7", "Command8", "Hepotalli", "Lopetus", "Stat"},
     "Tämä valikko sisältää kaiken pankki toiminnan, niin lainoista, talletuksista, porssikursseista aina "
     "vakuutuksiin asti. Sinun on hyvä alussa tarkasta mitä vakuutuksia tulet tarvitsemaan tilallesi ja ehkä "
     "myös ottaa ne. Hädän tullen pieni laina ei ole pahitteeksi."},
    {"Command7",
     {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command8", "Command9", "Hepotalli",
      "Lopetus", "Stat"},
     "Tämä valikko sisältää tilannekatsauksen, tilanteen tallenntamisen, vanhan tilanteen lataamisen sekä "
     "eläkkeelle jäämisen. Sinun on syytä tarkastaa lähemmin tilanteen tallentamista, jota tulet tarvitsemaan. "
     "Tilanne on aina syytä tallentaa ennen isoja investointeja."},
    {"Command8",
     {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7", "Command9", "Hepotalli",
      "Lopetus", "Stat"},
     "Tämä valikko sisältää työntekijöiden palkkauksen, niiden palkkojen maksun sekä irtisanomiset. Sinun ei "
     "ole syytä vielä perehtyä tähän valikkoon."},
    {"Command9",
     {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7", "Command8", "Hepotalli",
      "Lopetus", "Stat"},
     "Valikko sisältää tuotantoon, jalostamiseen sekä lisä tarvikkeisiin liittyviä laitteita sekä koneita. "
     "Näillä välineillä saat parannettua tilasi tuotantoa, perushintoja tai muuta vastaavaa."},
    {"Command10", {"Command6", "Command7", "Command8", "Command9"},
     "Sopimukset sisältävät eri firmojen kanssa tehdyt tuote sopimukset. Sopimukset edellyttävät pitkän "
     "aikavälin tuotantoa sekä sopimusten määrä rajoissa pysymistä."},
    {"Hepotalli",
     {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7", "Command8", "Lopetus", "Stat"},
     "Tämä valikko sisältää hevostallin valinnat, kuten ratsastustuntejen hinnoittelun. Tätä valikkoa et "
     "tarvitse pelissä kuin harvoin."},
    {"Stat",
     {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7", "Command8", "Hepotalli",
      "Lopetus"},
     "Tämä valikko on oivallinen väline tutkia tilasi tuotantoa brutto tai netto käyrinä. Statistiikka näyttää "
     "sinulle tilasi tuotannon sekä kulut kätevästi."},
    {"Lopetus",
     {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7", "Command8", "Hepotalli",
      "Stat"},
     ""}, // the quit button's own text, `LopetusOhje`
}};

// All 13 menu buttons: "Command1" to "Command10" in number order, then "Hepotalli", "Lopetus" and
// "Stat".
const std::array<std::string_view, 13> taustanPalautettavat = {
    "Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7",
    "Command8", "Command9", "Command10", "Hepotalli", "Lopetus", "Stat",
};

// Shown for the window itself while the beginner help is on.
const std::string_view tervetuloOhje =
    "Tervetuloa ensimmäistä kertaa vorna pelin pariin. Tämä on vornan pää valikko, josta kuljet eri "
    "paikkoihin valikkonappejen avulla. Alhaalla näet napit, joita painamalla pääset ostamaan eläimiä, "
    "rakennuksia, maa-alueita tai muita tarpeellista.";

const std::string_view puhelinOhje =
    "Puhelin ilmoittaa sinulle, jos joku on jättänyt puhelinvastaajaasi kyselyn mahdollisesta sopimuksesta "
    "eri tuotteiden kanssa.";

// Each entry pairs a control's name with its help text, so a lookup goes by the control's name
// rather than by position.
const std::array<Vihjeohje, 4> lukemienOhjeet = {{
    {"Image1",
     "Mittarit kertovat sinulle rehutilanteen, varastossa olevat tuotteet, eläinten määrän navetassa sekä "
     "tilan hygienian. Näitä mittareita tarkkaillessa on helppo pysyä mukana rehun kulutuksessa, tuotteiden "
     "myynneissä tai eläinten lisääntymisessä."},
    {"Image2",
     "Päivämäärästä näet milloin kuukauden päätös on tulossa sekä näet vuodenajan. Vuodenaika vaikuttaa "
     "tuotteiden tuotantoon joko positiivisessa tai negatiivisessä mielessä."},
    {"liikevaihtoz",
     "Liike vaihto kertoo sinulle kyseisen kuukauden kulut ja menot. Liikevaihdosta näet todellisen kuukauden "
     "tuoton ja voit varautua paremmin kuukauden vaihteen laskuihin ja muihin menoihin."},
    {"Rahaz", "Tästä näet käteismäärän. Palkkaamalla kirjanpitäjän näet myös liikevaihdon."},
}};

// Index 0 is the first star. The five texts differ only in the star's ordinal word.
const std::array<std::string_view, 5> tähtienVihjeet = {
    "Ensimmäinen tähti. Klikkaa tähteä nähdäksesti mitä sinun on saavutettava, jotta tilasi ansaitsee "
    "kyseisen tähden.",
    "Toinen tähti. Klikkaa tähteä nähdäksesti mitä sinun on saavutettava, jotta tilasi ansaitsee kyseisen "
    "tähden.",
    "Kolmas tähti. Klikkaa tähteä nähdäksesti mitä sinun on saavutettava, jotta tilasi ansaitsee kyseisen "
    "tähden.",
    "Neljäs tähti. Klikkaa tähteä nähdäksesti mitä sinun on saavutettava, jotta tilasi ansaitsee kyseisen "
    "tähden.",
    "Viides tähti. Klikkaa tähteä nähdäksesti mitä sinun on saavutettava, jotta tilasi ansaitsee kyseisen "
    "tähden.",
};

// Each star has up to three pieces. The first two stars have one piece each, and the remaining
// slots stay empty views. Pieces after the first begin with ", " as written.
const std::array<std::array<std::string_view, 3>, 5> tähtienVaatimukset = {{
    {"Eläimiä : 10, Siilo : 200, Varasto : 200"},
    {"Eläimiä : 20, Siilo : 400, Varasto : 400, ainakin 1 työntekijä, ainakin 1 tarvike"},
    {"Eläimiä : 30, Siilo : 600, Varasto : 600", ", 1 onnistunut sopimus, 1 jalostamo, 3 työntekijää, 4 tarviketta",
     ", maa-alueita 5 hehtaaria"},
    {"Eläimiä : 50, Siilo : 1000, Varasto : 1000", ", 3 sopimusta, 3 jalostamoa, 5 työntekijää, 8 tarviketta",
     ", maa-alueita 50 hehtaaria"},
    {"Eläimiä : 100, Siilo : 5000, Varasto : 5000", ", 10 sopimusta, 6 jalostamoa, 10 työntekijää, 10 tarviketta",
     ", maa-alueita 100 hehtaaria"},
}};

// `tähti` counts from 0. An index outside 0..4 returns only the heading. Empty pieces are skipped,
// and each kept piece gets its own line feed. For example, star 2 gives the heading and three
// lines.
std::string tähdenVaatimusTeksti(int tähti)
{
    std::string teksti = "Tähden saavuttamiseen :\n";
    if (tähti < 0 || tähti >= static_cast<int>(tähtienVaatimukset.size()))
        return teksti;
    for (std::string_view rivi : tähtienVaatimukset[static_cast<size_t>(tähti)])
        if (!rivi.empty())
            teksti.append(rivi).push_back('\n');
    return teksti;
}

const std::string_view kaikkiTähdetTeksti =
    "Sinulla on jo saavutettuna kaikki tähdet. Tilasi on valittu yhdeksi maamme parhaaksi maatilaksi.";
// A program-relative path with Windows separators, written like the backgrounds of
// `satunnainenTausta`.
const std::string_view onnittelukuva = "\\Kuvat\\sattumat\\Onnittelu.jpg";

} // namespace vorna
