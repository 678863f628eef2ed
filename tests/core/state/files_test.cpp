// Data files: the 8-bit code page, CR LF lines, atomic writes and case-blind game paths.
#include "core/state/file_io.h"
#include "core/state/numerics.h"
#include "core/state/paths.h"
#include "core/state/text_file.h"
#include "support/bytes_read.h"

#include "support/read_only_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

using namespace vorna;
namespace fs = std::filesystem;

namespace {
struct TempDir {
    fs::path path;
    TempDir()
    {
        path = fs::temp_directory_path() / ("vorna_test_" + std::to_string(::getpid()) + "_"
                                            + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};
} // namespace

TEST(Files, CodePageRoundTrip)
{
    const std::string text = "Äänet, Kärpänen, € ja ÿ";
    bool ok = false;
    std::string bytes = utf8ToCp1252(text, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(bytes.size(), text.size() - 7); // five two-byte letters and the three-byte €
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xC4);
    EXPECT_EQ(cp1252ToUtf8(bytes), text);
    utf8ToCp1252("日本", &ok);
    EXPECT_FALSE(ok);
    // Storable text: what the code page holds, no control characters, no broken UTF-8.
    EXPECT_EQ(storableText("Äijä € ÿ"), "Äijä € ÿ");
    EXPECT_EQ(storableText("a日\x07\tb\xC2\x81" "c\xE4\x7F"), "abc");
    EXPECT_EQ(storableText("a\xE4\x7F" "b"), "ab"); // a lead byte without its continuation
}

// The row 0x80..0x9F of Windows-1252 as the code page defines it; its five unused bytes
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control codes of the same number.
TEST(Files, CodePageRow80To9F)
{
    const char* const merkit[32] = {
        "\u20AC", "\u0081", "\u201A", "\u0192", "\u201E", "\u2026", "\u2020", "\u2021", // 80..87
        "\u02C6", "\u2030", "\u0160", "\u2039", "\u0152", "\u008D", "\u017D", "\u008F", // 88..8F
        "\u0090", "\u2018", "\u2019", "\u201C", "\u201D", "\u2022", "\u2013", "\u2014", // 90..97
        "\u02DC", "\u2122", "\u0161", "\u203A", "\u0153", "\u009D", "\u017E", "\u0178", // 98..9F
    };
    for (int i = 0; i < 32; ++i) {
        const std::string tavu(1, static_cast<char>(0x80 + i));
        SCOPED_TRACE(0x80 + i);
        EXPECT_EQ(cp1252ToUtf8(tavu), merkit[i]);
        bool ok = false;
        EXPECT_EQ(utf8ToCp1252(merkit[i], &ok), tavu);
        EXPECT_TRUE(ok);
    }
    // Around the row: 0x7F and 0xA0..0xFF are the same code points as the bytes.
    EXPECT_EQ(cp1252ToUtf8("\x7F\xA0\xFF"), "\x7F\u00A0\u00FF");
    EXPECT_EQ(utf8ToCp1252("\u00A0\u00FF"), "\xA0\xFF");
    // The Latin-1 controls the row stands in for are not in the code page.
    bool ok = true;
    EXPECT_EQ(utf8ToCp1252("\u0080", &ok), "?");
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(utf8ToCp1252("\u009F", &ok), "?");
    EXPECT_FALSE(ok);
}

// The code page's control bytes (0..31, 127 and its five unused bytes) are left out of a stored
// name; the bytes beside each of them stay.
TEST(Files, ControlBytesAreLeftOutOfStoredText)
{
    const std::pair<unsigned char, bool> tavut[] = {
        {0x00, true},  {0x1F, true},  {0x20, false}, {0x7E, false}, {0x7F, true},  {0x80, false},
        {0x81, true},  {0x82, false}, {0x8C, false}, {0x8D, true},  {0x8E, false}, {0x8F, true},
        {0x90, true},  {0x91, false}, {0x9C, false}, {0x9D, true},  {0x9E, false}, {0xA0, false},
    };
    for (auto [tavu, ohjaus] : tavut) {
        SCOPED_TRACE(static_cast<int>(tavu));
        EXPECT_EQ(isControlByte(tavu), ohjaus);
        const std::string merkki = cp1252ToUtf8(std::string(1, static_cast<char>(tavu)));
        EXPECT_EQ(storableText("a" + merkki + "b"), ohjaus ? "ab" : "a" + merkki + "b");
    }
}

TEST(Files, LinesCrLfAndBareLf)
{
    EXPECT_EQ(splitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(splitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(splitLines("").empty());
    EXPECT_EQ(joinLines({"a", ""}), "a\r\n\r\n");
}

TEST(Files, WriteReadAndErrors)
{
    TempDir d;
    writeTextLines(d.path / "x.dat", {"Pässi", "2"});
    EXPECT_EQ(readBytes(d.path / "x.dat"), "P\xE4ssi\r\n2\r\n");
    EXPECT_EQ(textLines(readBytes(d.path / "x.dat")), (std::vector<std::string>{"Pässi", "2"}));
    EXPECT_FALSE(fs::exists(d.path / "x.dat.tmp"));
    auto code = [](auto f) {
        try {
            f();
        } catch (const AjoVirhe& e) {
            return e.numero();
        }
        return 0;
    };
    EXPECT_EQ(code([&] { readBytes(d.path / "nope.dat"); }), 53);
    EXPECT_EQ(code([&] { readBytes(d.path / "nodir" / "nope.dat"); }), 76);
    EXPECT_EQ(code([&] { writeBytesAtomically(d.path / "nodir" / "x.dat", "x"); }), 76);
}

// The first lines of a file split as the whole file's lines do, chunk after chunk of the reading,
// and a line past the longest keeps its head.
TEST(Files, FirstLinesOfAFile)
{
    TempDir d;
    const std::string pitkä(5000, 'x'); // across the first chunk's end
    struct Tapaus {
        std::string tavut;
        size_t rivejä, pisin;
        std::vector<std::string> rivit;
    };
    const Tapaus tapaukset[] = {
        {"", 9, 100, {}},
        {"a\r\nb\nc", 9, 100, {"a", "b", "c"}},
        {"a\r\n\r\nb\r\n", 9, 100, {"a", "", "b"}},
        {"a\r\nb\r\nc\r\n", 2, 100, {"a", "b"}},
        {"a\r", 9, 100, {"a"}},
        {"abcdef\r\nxy\r\n", 9, 3, {"abc", "xy"}},
        {"abc\r\nd", 9, 3, {"abc", "d"}},
        {std::string(4095, 'y') + "\r\nz\r\n", 9, 5000, {std::string(4095, 'y'), "z"}},
        {pitkä + "\r\n" + pitkä + "\n", 9, 6000, {pitkä, pitkä}},
        {pitkä + "\r\nz", 9, 4000, {std::string(4000, 'x'), "z"}},
        // Never more than the lines at their longest with their CR LF: 2 x (3 + 2) = 10 bytes here.
        {"abcdefg\r\nk\r\n", 2, 3, {"abc", "k"}},
        {"abcdefgh\r\nk\r\n", 2, 3, {"abc"}},
        {"abcdefghi\r\nk\r\n", 2, 3, {"abc"}},
        {pitkä + "\r\nz", 9, 10, {std::string(10, 'x')}},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.tavut.substr(0, 20) + " " + std::to_string(c.rivejä) + " " + std::to_string(c.pisin));
        writeBytesAtomically(d.path / "x.dat", c.tavut);
        const Alkurivit alku = readFirstLines(d.path / "x.dat", c.rivejä, c.pisin);
        EXPECT_EQ(alku.laji, Tiedostolaji::Tiedosto);
        EXPECT_EQ(alku.rivit, c.rivit);
    }
    // A file far larger than the bound, with no line end: its one line, cut, and nothing more read.
    writeBytesAtomically(d.path / "x.dat", "");
    std::filesystem::resize_file(d.path / "x.dat", std::uintmax_t{4} << 30);
    const std::optional<long long> ennen = test::luettujaTavuja();
    const Alkurivit valtava = readFirstLines(d.path / "x.dat", 9, 65536);
    if (const std::optional<long long> jälkeen = test::luettujaTavuja(); ennen && jälkeen) {
        EXPECT_LE(*jälkeen - *ennen, 9 * 65538 + test::laskennanLuku);
    }
    EXPECT_EQ(valtava.rivit, std::vector<std::string>{std::string(65536, '\0')});
    EXPECT_EQ(readFirstLines(d.path / "nope.dat", 9, 100).laji, Tiedostolaji::Puuttuu);
    EXPECT_EQ(readFirstLines(d.path / "nodir" / "nope.dat", 9, 100).laji, Tiedostolaji::Puuttuu);
}

// A small file is read up to its limit and with it; one byte more is none.
TEST(Files, SmallFileUpToItsLimit)
{
    TempDir d;
    writeBytesAtomically(d.path / "x.dat", "12345");
    EXPECT_EQ(readSmallFile(d.path / "x.dat", 5), "12345");
    EXPECT_EQ(readSmallFile(d.path / "x.dat", 4), std::nullopt);
    EXPECT_EQ(readSmallFile(d.path / "nope.dat", 5), std::nullopt);
}

TEST(Files, GamePathsIgnoreLetterCase)
{
    TempDir d;
    Kansiot k{d.path / "ohjelma", d.path / "data"};
    fs::create_directories(k.ohjelma / "Kuvat" / "Sattumat");
    std::ofstream(k.ohjelma / "Kuvat" / "Sattumat" / "Tuli.jpg") << "x";
    fs::create_directories(k.ohjelma / "Äänet");
    EXPECT_EQ(pelinPolku(k, "\\kuvat\\sattumat\\tuli.JPG"), k.ohjelma / "Kuvat" / "Sattumat" / "Tuli.jpg");
    EXPECT_EQ(pelinPolku(k, "\\ÄÄNET\\klik1.wav"), k.ohjelma / "Äänet" / "klik1.wav");
    EXPECT_EQ(pelinPolku(k, "\\Kuvat\\uusi\\a.gif"), k.ohjelma / "Kuvat" / "uusi" / "a.gif");
    EXPECT_EQ(pelinPolku(k, "\\Data\\Savetus.dat"), k.data / "Savetus.dat");
    EXPECT_EQ(pelinPolku(k, "\\DATA\\Topten.dat"), k.data / "Topten.dat");
}

// Why the data folder cannot be used, told by the cause of the failed operation.
TEST(Files, DataFolderCausesInFinnish)
{
    const std::pair<int, const char*> syyt[] = {
        {EACCES, "sinulla ei ole oikeutta kirjoittaa kansioon"}, {EPERM, "sinulla ei ole oikeutta kirjoittaa kansioon"},
        {EROFS, "levy on vain luettavissa"},                     {ENOSPC, "levy on täynnä"},
        {EDQUOT, "levy on täynnä"},                              {ENOTDIR, "polulla on tiedosto kansion paikalla"},
        {EEXIST, "polulla on tiedosto kansion paikalla"},        {ENOENT, "polun kansiota ei ole"},
    };
    for (auto [syy, teksti] : syyt)
        EXPECT_EQ(syyTekstinä(syy), teksti) << syy;
    EXPECT_TRUE(syyTekstinä(EIO).starts_with("järjestelmän virhe 5 ("));
}

// Names compare without letter case: each range of capitals folds from its first letter to its
// last, and the characters just outside a range, and the lower-case letters, stay as they are.
TEST(Files, LetterCaseFoldsAtTheEndsOfEachRange)
{
    struct Tapaus { const char* nimi; const char* taitettu; };
    const Tapaus tapaukset[] = {
        {"A", "a"}, {"Z", "z"}, {"Zeta", "zeta"}, {"@[`{", "@[`{"}, {"az", "az"},
        {"\u00C0", "\u00E0"}, {"\u00D6", "\u00F6"}, {"\u00D8", "\u00F8"}, {"\u00DE", "\u00FE"},
        {"\u00D7\u00DF\u00BF\u00F7", "\u00D7\u00DF\u00BF\u00F7"}, // × ß ¿ ÷ have no other case
        {"\u00E0\u00FE\u00FF", "\u00E0\u00FE\u00FF"},
        {"\u00C4ZZI.SAV", "\u00E4zzi.sav"},
    };
    for (const Tapaus& c : tapaukset)
        EXPECT_EQ(foldCase(c.nimi), c.taitettu) << c.nimi;
}

// A data folder the game cannot write to is explained before anything starts.
TEST(Files, AReadOnlyDataFolderIsExplained)
{
    TempDir d;
    const Kansiot k{d.path / "ohjelma", d.path / "Data"};
    fs::create_directories(k.data);
    ASSERT_EQ(valmisteleDatakansio(k), std::nullopt);
    test::VainLuettava suojaus(k.data);
    if (!suojaus.päällä)
        GTEST_SKIP() << "the folder cannot be made read-only here";
    const std::optional<std::string> vika = valmisteleDatakansio(k);
    ASSERT_TRUE(vika.has_value());
    EXPECT_TRUE(vika->starts_with("Vorna ei voi käyttää tallennuskansiotaan\n" + k.data.string() + "\n\nSyy: "))
        << *vika;
}

namespace {
// A disk that fills up in the middle of every file written to it.
struct TäysiLevy : Levy {
    void kirjoita(const fs::path& path, std::string_view bytes) override
    {
        Levy::kirjoita(path, bytes.substr(0, bytes.size() / 2));
        throw AjoVirhe(Virhe::LevyTäynnä);
    }
};
} // namespace

// The shipped files are copied whole or not at all; a copy a full disk left empty is made again,
// and the player's own files are never overwritten.
TEST(Files, DataFolderSeededWholeNeverOverwritten)
{
    TempDir d;
    Kansiot k{d.path / "ohjelma", d.path / "home" / "Data"};
    fs::create_directories(k.ohjelma / "Data");
    std::ofstream(k.ohjelma / "Data" / "Asetukset.dat") << "shipped";
    std::ofstream(k.ohjelma / "Data" / "Savetus.dat") << "Peli";

    TäysiLevy täysi;
    const std::optional<std::string> vika = alustaDatakansio(k, täysi);
    ASSERT_TRUE(vika.has_value());
    EXPECT_NE(vika->find(k.data.string()), std::string::npos) << *vika;
    EXPECT_NE(vika->find("ei voitu kopioida sinne, levy on täynnä"), std::string::npos) << *vika;
    EXPECT_TRUE(fs::is_empty(k.data)); // nothing half-copied stays

    std::ofstream(k.data / "Asetukset.dat").close(); // what a copy that ignored the full disk left
    EXPECT_EQ(alustaDatakansio(k), std::nullopt);
    EXPECT_EQ(readBytes(k.data / "Asetukset.dat"), "shipped");
    EXPECT_EQ(readBytes(k.data / "Savetus.dat"), "Peli");
    std::ofstream(k.data / "Asetukset.dat") << "player";
    alustaDatakansio(k);
    EXPECT_EQ(readBytes(k.data / "Asetukset.dat"), "player");
}
