// The save text: entry positions and forms, reading back, bad and missing lines, scrambling and
// the signature.
#include "core/state/save_file.h"
#include "core/state/save_signature.h"
#include "core/state/save_tables.h"
#include "core/state/scramble.h"

#include "support/last_entry.h"
#include "support/saved_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace vorna;

namespace {

// The line of entry `e` in a save whose chart lists are all empty (their item entries take no line).
size_t riviTyhjinListoin(int e)
{
    // Entries are numbered from 1, and with empty chart lists each list-items entry takes no line,
    // so the line index is e - 1 less the list sections starting before e; entry 133, past six
    // empty lists, sits at index 126.
    size_t listoja = 0;
    for (const TallennusJakso& j : tallennusJaksot)
        if (j.muoto == Muoto::ListanRivit && j.ensimmäinen < e)
            ++listoja;
    return static_cast<size_t>(e - 1) - listoja;
}

// The full game with every chart list emptied, so each entry's line follows riviTyhjinListoin and
// the save has 316 lines.
Muuttujat ilmanListoja()
{
    Muuttujat m = test::täysiPeli();
    m.Käyrät = {};
    return m;
}

// Collects the error number of each report the reader makes; jatka is the answer handed back, true
// to read on and false to stop.
struct Raportit {
    std::vector<int> numerot;
    bool jatka = true;
    std::function<bool(const AjoVirhe&)> f()
    {
        // The lambda captures this, so the Raportit must stay alive as long as the reader may call
        // it.
        return [this](const AjoVirhe& e) {
            numerot.push_back(e.numero());
            return jatka;
        };
    }
};

} // namespace

TEST(SaveFile, EntriesStandWhereTheFileHasThem)
{
    Muuttujat m = ilmanListoja();
    m.MaaKurssi = {11, 22, 33, 44}; // Metsä, Pelto, Joutomaa, Laidunmaa
    m.Tuotteet.Myy = {};
    m.Tuotteet.Myy[TuoteLaji::Kananmuna] = true;
    m.Tuotteet.Tyyli[TuoteLaji::Rehu] = "Puolet";
    m.Laina = -2.5f;
    m.Päivä = 31;
    m.OmatTarvikkeet[Tarvike::Palohälyttimet] = true;
    m.Sopimus[1].Tuote = "";
    m.Sopimus[1].Kesto = -3;
    const std::vector<std::string> r = tilanneRivit(m);
    // 322 entries less the six list-item entries that take no line when the lists are empty.
    ASSERT_EQ(r.size(), 316u);
    auto rivi = [&](int e) { return r.at(riviTyhjinListoin(e)); };
    EXPECT_EQ(rivi(1), " 1,5 ");
    EXPECT_EQ(rivi(2), "Äijä ÿþý");
    EXPECT_EQ(rivi(3), " 1,234568E+07 ");
    EXPECT_EQ(rivi(4), "-2,5 ");
    EXPECT_EQ(rivi(7), " 31 ");
    // The four land prices are written in another order than their array holds them: index 1
    // first, then 0, 2 and 3.
    EXPECT_EQ(rivi(75), " 22 ");
    EXPECT_EQ(rivi(76), " 11 ");
    EXPECT_EQ(rivi(77), " 33 ");
    EXPECT_EQ(rivi(78), " 44 ");
    EXPECT_EQ(rivi(120), " 3 ");
    // Entries 121 and 131 are list counts, 0 here because every list was emptied.
    EXPECT_EQ(rivi(121), " 0 ");
    EXPECT_EQ(rivi(131), " 0 ");
    EXPECT_EQ(rivi(133), " 1 "); // MyyMuna
    EXPECT_EQ(rivi(134), " 0 ");
    EXPECT_EQ(rivi(158), "Puolet"); // OstaRehuTyyli is the sixth
    // This run of entries writes True or False, whereas the check boxes from 133 on write 1 or 0.
    EXPECT_EQ(rivi(228), "True");
    // An empty text still takes its own, empty line, and a negative number has a minus where a
    // positive one has its leading space.
    EXPECT_EQ(rivi(258), "");
    EXPECT_EQ(rivi(262), "-3 ");
    EXPECT_EQ(rivi(322), test::viimeinen(r));
}

TEST(SaveFile, ListsWriteTheirCountThenTheirItems)
{
    Muuttujat m = test::täysiPeli();
    const std::vector<std::string> r = tilanneRivit(m);
    // The full game's chart lists add fifteen item lines; its buildings list adds none.
    EXPECT_EQ(r.size(), 316u + 5 * 3);
    EXPECT_EQ(r[120], " 3 ");
    // A count is written in the padded print form, its items follow it directly as bare text such
    // as "122,5", and the next list's count comes right after.
    EXPECT_EQ(r[121], "122,5");
    EXPECT_EQ(r[124], " 3 ");
    EXPECT_EQ((std::vector<std::string>(r.begin() + 125, r.begin() + 128)),
              (std::vector<std::string>{"Pässi", "", "1E+07"}));
}

TEST(SaveFile, ReadingBackGivesEverySavedField)
{
    const Muuttujat alku = test::täysiPeli();
    Muuttujat luettu;
    luettu.LainanKorko = 4.5f; // not in the save: keeps its value
    // Ylityö has no entry for index 16 in the save, which writes indices 0 to 15, so like
    // LainanKorko it must survive the read untouched.
    luettu.Ylityö[16] = true;
    // Entry 1 is written from OhjelmanVersio, so matching the saved version keeps the line
    // comparison below equal.
    luettu.OhjelmanVersio = 1.5f;
    Raportit raportit;
    ASSERT_TRUE(lueTilanneRivit(tilanneRivit(alku), luettu, raportit.f()));
    EXPECT_TRUE(raportit.numerot.empty());
    // Writing what was read gives the very same lines, which checks every saved field at once.
    EXPECT_EQ(tilanneRivit(luettu), tilanneRivit(alku));
    EXPECT_EQ(luettu.TilanteenVersio, 1.5f);
    EXPECT_EQ(luettu.Raha, 12345680.0f);
    EXPECT_EQ(luettu.MaaKurssi, alku.MaaKurssi);
    EXPECT_EQ(luettu.Käyrät, alku.Käyrät);
    EXPECT_TRUE(luettu.Käyrät.Rakennuksia.empty());
    EXPECT_EQ(luettu.Pelaaja, "Äijä ÿþý");
    EXPECT_EQ(luettu.LainanKorko, 4.5f);
    EXPECT_TRUE(luettu.Ylityö[16]);
}

// A bad line: the report names the error, "go on" keeps the field and reads on from the next line.
TEST(SaveFile, BadValuesAreReportedAndSkipped)
{
    struct Tapaus {
        int entry;
        const char* teksti;
        int virhe;
    };
    // Three kinds of report: a value the field's check refuses, a number beyond the field type's
    // width, as 40000 for the 16-bit year or 1E+39 for float cash, and text that is no number or
    // boolean, the empty line included.
    const Tapaus tapaukset[] = {
        {8, " 13 ", Virhe::VirheellinenArvo},  // month
        {10, " 7 ", Virhe::VirheellinenArvo},  // difficulty
        {10, " 3 ", Virhe::VirheellinenArvo},
        {81, " 9 ", Virhe::VirheellinenArvo},  // building level
        {94, " 6 ", Virhe::VirheellinenArvo},
        {7, " 32 ", Virhe::VirheellinenArvo},  // day
        {7, " 0 ", Virhe::VirheellinenArvo},
        {310, " 6 ", Virhe::VirheellinenArvo}, // stars
        {120, " 5 ", Virhe::VirheellinenArvo}, // price bar
        {173, " 2 ", Virhe::VirheellinenArvo}, // the bookkeeper's interval bar
        {119, " 50 ", Virhe::VirheellinenArvo},
        {133, " 2 ", Virhe::VirheellinenArvo}, // check box
        {208, " 2 ", Virhe::VirheellinenArvo},
        {223, "-1 ", Virhe::VirheellinenArvo},
        {275, " 2 ", Virhe::VirheellinenArvo},
        {315, " 101 ", Virhe::VirheellinenArvo},
        {121, "-1 ", Virhe::VirheellinenArvo}, // list count
        {9, " 1979 ", Virhe::VirheellinenArvo}, // year before the game's first
        {11, "-1 ", Virhe::VirheellinenArvo},   // head count
        {34, " 50001 ", Virhe::VirheellinenArvo},
        {35, "-0,5 ", Virhe::VirheellinenArvo}, // stock
        {95, "-1 ", Virhe::VirheellinenArvo},   // field
        {99, " 100000,5 ", Virhe::VirheellinenArvo},
        {97, " 100001 ", Virhe::VirheellinenArvo},
        {116, "-2 ", Virhe::VirheellinenArvo},  // workers
        {100, " 1001 ", Virhe::VirheellinenArvo},
        {79, " 1E+30 ", Virhe::VirheellinenArvo}, // barn, silo, store
        {80, " 10000010 ", Virhe::VirheellinenArvo},
        {85, " 1E+30 ", Virhe::VirheellinenArvo},
        {5, " 1,1E+12 ", Virhe::VirheellinenArvo}, // deposit
        {6, " 300 ", Virhe::Ylivuoto},
        {9, " 40000 ", Virhe::Ylivuoto},
        {3, " 1E+39 ", Virhe::Ylivuoto},
        {100, "kolme", Virhe::TyyppiEiTäsmää},
        {228, "ehkä", Virhe::TyyppiEiTäsmää},
        {35, "", Virhe::TyyppiEiTäsmää},
    };
    const Muuttujat tallennettu = ilmanListoja();
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.entry);
        // Each case starts from fresh lines with only its one entry replaced, so exactly one
        // report is expected.
        std::vector<std::string> rivit = tilanneRivit(tallennettu);
        rivit.at(riviTyhjinListoin(t.entry)) = t.teksti;
        Muuttujat luettu;
        // The read must replace this preset list with the save's empty one, or the line comparison
        // below differs.
        luettu.Käyrät.LV = {"vanha"};
        Raportit raportit;
        ASSERT_TRUE(lueTilanneRivit(rivit, luettu, raportit.f()));
        EXPECT_EQ(raportit.numerot, std::vector<int>{t.virhe});
        // The field kept its value: the lines differ only where the bad one stood.
        std::vector<std::string> takaisin = tilanneRivit(luettu);
        std::vector<std::string> odotettu = tilanneRivit(tallennettu);
        // The refused field keeps what a default record holds, so its expected line is the default
        // record's line for that entry.
        odotettu.at(riviTyhjinListoin(t.entry)) = tilanneRivit(Muuttujat{}).at(riviTyhjinListoin(t.entry));
        odotettu[0] = takaisin[0];
        EXPECT_EQ(takaisin, odotettu);
    }
}

// Each check's own edges load: the value is taken as written, with no report.
TEST(SaveFile, ValuesAtTheLimitsLoad)
{
    // Each text is already in the print form, since the check below expects the written line back
    // unchanged.
    const std::pair<int, const char*> tapaukset[] = {
        {8, " 1 "},       {8, " 12 "},          // month
        {9, " 1980 "},                          // year
        {10, " 2 "},                            // difficulty
        {11, " 50000 "},  {11, " 0 "},          // head count
        {35, " 0 "},                            // stock
        {79, " 1E+07 "},                        // barn
        {5, " 1E+12 "},                         // deposit
        {81, " 5 "},      {94, " 5 "},          // building level
        {95, " 100000 "},                       // field
        {100, " 1000 "},                        // workers
        {119, " 20 "},    {119, " 100 "},       // lesson price
        {120, " 0 "},     {120, " 4 "},         // its bar
        {133, " 0 "},     {133, " 1 "},         // check box
        {223, " 0 "},     {275, " 1 "},
        {173, " 1 "},                           // the bookkeeper's interval
        {310, " 5 "},                           // stars
        {315, " 0 "},     {315, " 100 "},       // production rate
    };
    const Muuttujat tallennettu = ilmanListoja();
    for (auto [entry, teksti] : tapaukset) {
        SCOPED_TRACE(testing::Message() << entry << ":" << teksti);
        std::vector<std::string> rivit = tilanneRivit(tallennettu);
        rivit.at(riviTyhjinListoin(entry)) = teksti;
        Muuttujat luettu;
        Raportit raportit;
        ASSERT_TRUE(lueTilanneRivit(rivit, luettu, raportit.f()));
        EXPECT_TRUE(raportit.numerot.empty());
        EXPECT_EQ(tilanneRivit(luettu).at(riviTyhjinListoin(entry)), teksti);
    }
}

// A load starts from the running record brought within the checks: each field below its least,
// above its most or off its step moves to the nearest value the check takes, and nothing else
// moves.
TEST(SaveFile, BringingWithinTheLimitsMovesOnlyWhatIsOutside)
{
    struct Tapaus {
        const char* nimi;
        std::function<void(Muuttujat&, double)> aseta;
        double arvo, tulos;
    };
    // A field below its least or above its most takes that limit and one within stays, while the
    // deposit and cash here have no lower limit and keep -5 and -100.
    const Tapaus tapaukset[] = {
        {"day 0", [](Muuttujat& m, double v) { m.Päivä = static_cast<uint8_t>(v); }, 0, 1},
        {"day 40", [](Muuttujat& m, double v) { m.Päivä = static_cast<uint8_t>(v); }, 40, 31},
        {"day 31", [](Muuttujat& m, double v) { m.Päivä = static_cast<uint8_t>(v); }, 31, 31},
        {"month 0", [](Muuttujat& m, double v) { m.Kuukausi = static_cast<uint8_t>(v); }, 0, 1},
        {"month 13", [](Muuttujat& m, double v) { m.Kuukausi = static_cast<uint8_t>(v); }, 13, 12},
        {"year 0", [](Muuttujat& m, double v) { m.Vuosi = static_cast<int16_t>(v); }, 0, 1980},
        {"year 1979", [](Muuttujat& m, double v) { m.Vuosi = static_cast<int16_t>(v); }, 1979, 1980},
        {"year 2500", [](Muuttujat& m, double v) { m.Vuosi = static_cast<int16_t>(v); }, 2500, 2500},
        {"cows -5", [](Muuttujat& m, double v) { m.Eläinmäärät[0][0] = static_cast<int32_t>(v); }, -5, 0},
        {"cows 60000", [](Muuttujat& m, double v) { m.Eläinmäärät[0][0] = static_cast<int32_t>(v); }, 60000, 50000},
        {"lesson price 55", [](Muuttujat& m, double v) { m.RatsastustunninHinta = static_cast<int16_t>(v); }, 55, 40},
        {"lesson price 10", [](Muuttujat& m, double v) { m.RatsastustunninHinta = static_cast<int16_t>(v); }, 10, 20},
        {"lesson price 130", [](Muuttujat& m, double v) { m.RatsastustunninHinta = static_cast<int16_t>(v); }, 130, 100},
        {"deposit 2E12", [](Muuttujat& m, double v) { m.Talletus = static_cast<float>(v); }, 2e12, 1e12},
        {"deposit -5", [](Muuttujat& m, double v) { m.Talletus = static_cast<float>(v); }, -5, -5},
        {"milk -1", [](Muuttujat& m, double v) { m.Varasto[TuoteLaji::Maito] = static_cast<float>(v); }, -1, 0},
        {"stars 9", [](Muuttujat& m, double v) { m.Tähdet = static_cast<uint8_t>(v); }, 9, 5},
        {"cash -100", [](Muuttujat& m, double v) { m.Raha = static_cast<float>(v); }, -100, -100},
    };
    const Muuttujat alku = ilmanListoja();
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.nimi);
        Muuttujat m = alku;
        // The expected record gets the same setter with the result value, so only that one field
        // can differ, and comparing all lines checks that nothing else moved.
        c.aseta(m, c.arvo);
        tuoRajoihin(m);
        Muuttujat odotettu = alku;
        c.aseta(odotettu, c.tulos);
        EXPECT_EQ(tilanneRivit(m), tilanneRivit(odotettu));
    }
}

// A date before the game's first day, 1.6.1980, becomes that day; the first day and every later
// one stay.
TEST(SaveFile, ADateBeforeTheGamesFirstDayBecomesIt)
{
    struct Tapaus { int päivä, kuukausi, vuosi; const char* tulos; };
    // Dates compare by year, then month, then day: 31.5.1980 and 30.12.1979 move up to the first
    // day, while 2.6.1980 and 1.1.1981 stay.
    for (Tapaus c : {Tapaus{31, 5, 1980, "1.6.1980"}, {30, 5, 1980, "1.6.1980"}, {1, 1, 1980, "1.6.1980"},
                     {30, 12, 1979, "1.6.1980"}, {1, 6, 1980, "1.6.1980"}, {2, 6, 1980, "2.6.1980"},
                     {1, 7, 1980, "1.7.1980"}, {1, 1, 1981, "1.1.1981"}}) {
        Muuttujat m;
        m.Päivä = static_cast<uint8_t>(c.päivä);
        m.Kuukausi = static_cast<uint8_t>(c.kuukausi);
        m.Vuosi = static_cast<int16_t>(c.vuosi);
        tuoPelinAikaan(m);
        EXPECT_EQ(std::to_string(m.Päivä) + "." + std::to_string(m.Kuukausi) + "." + std::to_string(m.Vuosi), c.tulos)
            << c.päivä << "." << c.kuukausi << "." << c.vuosi;
    }
}

// An item a save could not write again costs its list's remaining items, one report, and nothing
// after them: the next entries are read from their own lines.
TEST(SaveFile, AnUnstorableListItemSkipsTheRestOfItsList)
{
    const Muuttujat alku = test::täysiPeli();
    std::vector<std::string> rivit = tilanneRivit(alku);
    ASSERT_EQ(rivit.at(124), " 3 "); // Netto: "Pässi", "", "1E+07"
    // sekoitaRivi refuses a line break, so this item could not be written again and the read
    // refuses it.
    rivit.at(125) = "Pä\nssi";
    Muuttujat luettu;
    Raportit raportit;
    ASSERT_TRUE(lueTilanneRivit(rivit, luettu, raportit.f()));
    EXPECT_EQ(raportit.numerot, std::vector<int>{Virhe::VirheellinenArvo});
    // The whole list is lost, the good items after the bad one too, but those two lines are passed
    // over by the count instead of being read as the following entries.
    EXPECT_TRUE(luettu.Käyrät.Netto.empty());
    luettu.Käyrät.Netto = alku.Käyrät.Netto;
    luettu.OhjelmanVersio = luettu.TilanteenVersio; // entry 1 is written from the program's version
    EXPECT_EQ(tilanneRivit(luettu), tilanneRivit(alku));
}

TEST(SaveFile, StopLeavesTheRestUnread)
{
    std::vector<std::string> rivit = tilanneRivit(ilmanListoja());
    rivit.at(riviTyhjinListoin(8)) = " 13 ";
    Muuttujat luettu;
    Raportit raportit;
    // Answering false to the first report stops the read: lueTilanneRivit returns false, entry 7
    // before the bad one was read, and entry 9 after it keeps its default.
    raportit.jatka = false;
    EXPECT_FALSE(lueTilanneRivit(rivit, luettu, raportit.f()));
    EXPECT_EQ(raportit.numerot, std::vector<int>{Virhe::VirheellinenArvo});
    EXPECT_EQ(luettu.Päivä, ilmanListoja().Päivä);
    EXPECT_EQ(luettu.Vuosi, 0); // after the bad entry
}

TEST(SaveFile, ShortFileReportsEveryMissingEntry)
{
    std::vector<std::string> rivit = tilanneRivit(test::täysiPeli());
    // Ten lines keep entries 1 to 10, so Vaikeustaso, entry 10, is read while Tähdet, entry 310,
    // stays at its default.
    rivit.resize(10);
    Muuttujat luettu;
    Raportit raportit;
    EXPECT_TRUE(lueTilanneRivit(rivit, luettu, raportit.f()));
    // Of the 312 entries from 11 on, six are list items that never report, leaving 306.
    EXPECT_EQ(raportit.numerot.size(), 312u - 6); // the lists' items wait for a count that never came
    EXPECT_EQ(test::ensimmäinen(raportit.numerot), Virhe::LuettuYliLopun);
    EXPECT_EQ(luettu.Vaikeustaso, test::täysiPeli().Vaikeustaso);
    EXPECT_EQ(luettu.Tähdet, 0);

    // A count beyond the end takes the lines there are.
    rivit = tilanneRivit(ilmanListoja());
    // Keeping 121 lines makes the first list count the last line; the huge count then finds only
    // the one line added after it.
    rivit.resize(121);
    rivit.back() = " 1000000000 ";
    rivit.push_back("viimeinen");
    raportit = {};
    luettu = {};
    EXPECT_TRUE(lueTilanneRivit(rivit, luettu, raportit.f()));
    EXPECT_EQ(luettu.Käyrät.LV, std::vector<std::string>{"viimeinen"});
    // Entries 123 to 322 are 200; the five later lists' items stay unreported since their counts
    // never came, giving 195 of these 196 reports.
    EXPECT_EQ(raportit.numerot.size(), 1u + 322 - 122 - 5);
}

TEST(SaveFile, ScrambleShiftsEveryCodeAndComesBack)
{
    // Each byte is shifted up by 3 modulo 256, so 'A' becomes 'D', a space '#', and 0xFD wraps to
    // 0x00.
    EXPECT_EQ(sekoitaRivi("Aa1 "), "Dd4#");
    EXPECT_EQ(sekoitaRivi("\xFD\xFE\xFF"), std::string("\x00\x01\x02", 3));
    std::string kaikki;
    // Every byte but 7 and 10 must survive a scramble and an unscramble; those two are refused, as
    // the loop below shows.
    for (int c = 0; c < 256; ++c)
        if (c != 7 && c != 10)
            kaikki += static_cast<char>(c);
    EXPECT_EQ(puraRivi(sekoitaRivi(kaikki)), kaikki);
    for (const char* huono : {"a\x07", "a\nb"}) {
        try {
            sekoitaRivi(huono);
            ADD_FAILURE() << "no error";
        } catch (const AjoVirhe& e) {
            EXPECT_EQ(e.numero(), Virhe::VirheellinenArvo);
        }
    }
    const std::vector<std::string> rivit = {"Pässi", "", "ÿ€"};
    std::string tiedosto = SekoitaTiedosto(rivit);
    // Each scrambled line ends in CR LF, the empty line too, with nothing else between lines.
    EXPECT_EQ(tiedosto, std::string("S\xE7vvl\r\n\r\n\x02\x83\r\n", 13));
    EXPECT_EQ(PuraTiedosto(tiedosto), rivit);
}

TEST(SaveFile, SignatureIsTheKeyedHexOfTheCrc)
{
    ASSERT_EQ(TarkisteAvain().size(), 6u);
    // The hex is uppercase with no leading zeros, so 0 takes one character and 0x80000000 eight.
    EXPECT_EQ(crcHeksana(0), "0");
    EXPECT_EQ(crcHeksana(0xABC), "ABC");
    EXPECT_EQ(crcHeksana(0x80000000u), "80000000");
    // The first character meets the key's second one, the sixth the first.
    EXPECT_EQ(SalaaTarkiste(std::string(8, '\0'), "ABCDEF"), "BCDEFABC");
    // Applying the signature twice with the same key gives the text back.
    EXPECT_EQ(SalaaTarkiste(SalaaTarkiste("CBF43926", "k3Y!x9"), "k3Y!x9"), "CBF43926");
    // CBF43926 is the standard CRC-32 check value of "123456789", so the file holds the keyed hex
    // of the text's CRC-32 followed by CR LF.
    EXPECT_EQ(tarkisteTiedosto("123456789"), SalaaTarkiste("CBF43926", TarkisteAvain()) + "\r\n");
    EXPECT_EQ(tarkisteTiedosto("").size(), 1u + 2); // CRC 0: one character
}

// Every entry of the save in its place, a distinct value in each: numbers hold their entry's
// number where the field can, the chart lists are empty (their items take no line).
TEST(SaveFile, EveryEntryInItsPlace)
{
    Muuttujat m;
    m.OhjelmanVersio = 1.5f;
    m.Pelaaja = "Pelaaja";
    m.Raha = 3, m.Laina = 4, m.Talletus = 5;
    m.LyhennysVapaa = 6, m.Päivä = 7, m.Kuukausi = 8, m.Vuosi = 9, m.Vaikeustaso = 10;
    for (int s = 0; s < 6; ++s)
        for (int g = 0; g < 4; ++g)
            m.Eläinmäärät[s][g] = 11 + 4 * s + g;
    for (int i = 0; i < 20; ++i) {
        m.Varasto[i] = static_cast<float>(35 + i);
        m.Kurssi[i] = static_cast<int16_t>(55 + i);
    }
    m.MaaKurssi = {76, 75, 77, 78}; // entries 75-78 hold Pelto, Metsä, Joutomaa, Laidunmaa
    m.NavetanKoko = 79, m.SiilonKoko = 80, m.VarastonKoko = 85;
    for (int b = 0; b < 13; ++b)
        m.Rakennus[b] = static_cast<uint8_t>(b < 4 ? 81 + b : 82 + b);
    m.Pelto = 95, m.Metsä = 96, m.Joutomaa = 97, m.MetsääJäljellä = 98, m.Laidunmaa = 99;
    for (int k = 0; k < 17; ++k) {
        m.Työntekijät[k] = 100 + k;
        m.Palkka[k] = static_cast<int16_t>(191 + k);
    }
    m.RatsastusTulot = 117, m.Myynnit = 118, m.RatsastustunninHinta = 119;
    m.Hevostalli.rulla = 3;
    // The file lists the products' sale boxes and styles in this table's order: the product at
    // index paneeli[i] is written at entries 133 + i and 153 + i.
    const int paneeli[20] = {3, 0, 1, 2, 4, 5, 6, 8, 11, 12, 9, 15, 14, 16, 7, 13, 10, 17, 18, 19};
    for (int i = 0; i < 20; ++i) {
        m.Tuotteet.Myy[paneeli[i]] = i % 3 == 0;
        m.Tuotteet.Tyyli[paneeli[i]] = "Tyyli" + std::to_string(153 + i);
    }
    m.Tuotteet.rulla = 0;
    m.Tavoite = "Tavoite";
    for (int k = 0; k < 17; ++k)
        m.Ylityö[k] = k % 2 == 0;
    for (int i = 0; i < 5; ++i) {
        m.Eläimet.Teuras[i] = i % 2 == 1;
        m.Pankki.Vakuutus[i] = i % 2 == 0;
    }
    for (int i = 0; i < 10; ++i)
        m.Eläimet.Raja[i] = "Raja" + std::to_string(213 + i);
    for (int i = 0; i < 30; ++i)
        m.OmatTarvikkeet[i] = i % 3 == 1;
    for (int n = 1; n <= 3; ++n) {
        const int e = 258 + 5 * (n - 1);
        // Each contract takes five entries from 258, 263 or 268: its product text, then four
        // numbers.
        m.Sopimus[n] = {"Tuote" + std::to_string(e), e + 1, e + 2, e + 3, e + 4};
    }
    m.OnnistuneetSopimukset = 273, m.EpäonnistuneetSopimukset = 274;
    m.Pellot.Metsitä = true;
    m.KäytäLannoitetta = true;
    for (int i = 0; i < 16; ++i)
        m.Rakennustyö[i] = {static_cast<int16_t>(277 + 2 * i), static_cast<int16_t>(278 + 2 * i)};
    m.KäytäLautoja = false;
    m.Tähdet = 3, m.TähtiJärjestelmä = true;
    m.Aurinkoa = 312, m.Vettä = 313, m.Lämpötila = 314;
    for (int t = 0; t < 8; ++t)
        m.TuotantoTaso[t] = static_cast<uint8_t>(15 + t);

    const std::vector<std::string> r = tilanneRivit(m);
    ASSERT_EQ(r.size(), 316u);
    const auto rivi = [&](int e) { // the list items 122, 124, ..., 132 take no line here
        // List counts stand at the odd entries 121 to 131 with their empty item entries between
        // them, so an entry past 121 skips (e - 121) / 2 lines, as 125 skips 122 and 124, and any
        // entry past 132 skips all six.
        const int listoja = e > 132 ? 6 : e > 121 ? (e - 121) / 2 : 0;
        return r.at(static_cast<size_t>(e - 1 - listoja));
    };
    // The print form of a whole number: a space or minus before it, a space after.
    const auto luku = [](long long v) { return (v < 0 ? "" : " ") + std::to_string(v) + " "; };
    const auto totuus = [](bool b) { return std::string(b ? "True" : "False"); };
    std::map<int, std::string> odotettu = {{1, " 1,5 "}, {2, "Pelaaja"}, {120, " 3 "}, {173, " 0 "}, {174, "Tavoite"},
                                           {275, " 1 "}, {276, "True"}, {309, "False"}, {310, " 3 "}, {311, "True"}};
    for (int e : {3, 4, 5, 6, 7, 8, 9, 10, 79, 80, 85, 95, 96, 97, 98, 99, 117, 118, 119, 273, 274, 312, 313, 314})
        odotettu[e] = luku(e);
    for (int e = 11; e <= 78; ++e)
        odotettu[e] = luku(e);
    for (int e = 81; e <= 94; ++e)
        if (e != 85)
            odotettu[e] = luku(e);
    for (int e = 100; e <= 116; ++e)
        odotettu[e] = luku(e);
    for (int e : {121, 123, 125, 127, 129, 131})
        odotettu[e] = " 0 ";
    for (int i = 0; i < 20; ++i) {
        // The sale boxes are booleans written as 1 or 0, unlike the True or False runs from 175
        // and 228.
        odotettu[133 + i] = i % 3 == 0 ? " 1 " : " 0 ";
        odotettu[153 + i] = "Tyyli" + std::to_string(153 + i);
    }
    for (int k = 0; k < 16; ++k)
        odotettu[175 + k] = totuus(k % 2 == 0);
    for (int e = 191; e <= 207; ++e)
        odotettu[e] = luku(e);
    for (int i = 0; i < 5; ++i) {
        odotettu[208 + i] = i % 2 == 1 ? " 1 " : " 0 ";
        odotettu[223 + i] = i % 2 == 0 ? " 1 " : " 0 ";
    }
    for (int i = 0; i < 10; ++i)
        odotettu[213 + i] = "Raja" + std::to_string(213 + i);
    for (int i = 0; i < 30; ++i)
        odotettu[228 + i] = totuus(i % 3 == 1);
    for (int e : {258, 263, 268})
        for (int j = 0; j < 5; ++j)
            odotettu[e + j] = j == 0 ? "Tuote" + std::to_string(e) : luku(e + j);
    for (int e = 277; e <= 308; ++e)
        odotettu[e] = luku(e);
    for (int t = 0; t < 8; ++t)
        odotettu[315 + t] = luku(15 + t);
    for (int e = 1; e <= 322; ++e) {
        if (e >= 122 && e <= 132 && e % 2 == 0)
            continue; // an empty list's items
        // Checking the count first keeps an entry with no expected value from being compared with
        // the empty text that operator[] would insert.
        ASSERT_TRUE(odotettu.count(e)) << e;
        EXPECT_EQ(rivi(e), odotettu[e]) << "entry " << e;
    }
}
