// clsCRC: published check values and the class's register behaviour.
#include "core/state/crc.h"

#include "core/state/numerics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace vorna;

// The default algorithm must give the published CRC-32 check value for "123456789"; algorithm 0
// must give a 16-bit result, which is why that one compares without a cast.
TEST(Crc, CheckValues)
{
    clsCRC c;
    // The result is a signed 32-bit value, so it is cast to compare it with a check value whose
    // top bit is set.
    EXPECT_EQ(static_cast<uint32_t>(c.CalculateString("123456789")), 0xCBF43926u);
    EXPECT_LT(c.Value(), 0); // top bit set: negative as a signed value
    c.setAlgorithm(0);
    EXPECT_EQ(c.CalculateString("123456789"), 0x31C3);
}

TEST(Crc, RegisterCarriesAcrossCallsAndResets)
{
    clsCRC c;
    EXPECT_EQ(c.Value(), 0);
    c.AddString("1234");
    int32_t split = c.AddString("56789");
    // Feeding "1234" and then "56789" must equal hashing the whole string at once.
    // CalculateString, called after the two adds, still matches, so it does not start from the
    // carried register.
    EXPECT_EQ(split, c.CalculateString("123456789"));
    c.setAlgorithm(1); // clears even when the algorithm stays
    EXPECT_EQ(c.Value(), 0);
    c.setValue(0);
    // setValue(0) reads back as -1, with all 32 bits set.
    EXPECT_EQ(c.Value(), -1);
    EXPECT_EQ(c.AddBytes({}), -1); // no bytes add nothing
}

TEST(Crc, TextIsTakenInTheGamesCodePage)
{
    clsCRC a, b;
    const uint8_t latin[] = {0xE4}; // "ä" in Windows-1252
    // The string is hashed as its single Windows-1252 byte 0xE4, not as its two UTF-8 bytes.
    EXPECT_EQ(a.CalculateString("ä"), b.CalculateBytes(latin));
}

TEST(Crc, Files)
{
    // The folder name carries the process id, so runs at the same time use separate folders.
    auto dir = std::filesystem::temp_directory_path() / ("vorna_crc_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    clsCRC c;
    std::ofstream(dir / "empty.bin", std::ios::binary).close();
    // An empty file yields no value at all, rather than a checksum.
    EXPECT_FALSE(c.CalculateFile(dir / "empty.bin").has_value());
    std::ofstream(dir / "one.bin", std::ios::binary) << 'a';
    // This is the CRC-32 of the single byte 'a'.
    EXPECT_EQ(static_cast<uint32_t>(*c.CalculateFile(dir / "one.bin")), 0xE8B7BE43u);
    try {
        c.CalculateFile(dir / "missing.bin");
        FAIL();
    } catch (const AjoVirhe& e) {
        // A missing file is error 53, the number the reporter shows for Virhe::EiTiedostoa.
        EXPECT_EQ(e.numero(), 53);
    }
    std::filesystem::remove_all(dir);
}
