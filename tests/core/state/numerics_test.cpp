// Number rules: rounding, checked widths, number <-> text.
#include "core/state/numerics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vorna;

namespace {
// Runs f and returns the number of the AjoVirhe it throws, or 0 when it returns normally; any
// other exception passes through and fails the test.
int virheNumero(const std::function<void()>& f)
{
    try {
        f();
    } catch (const AjoVirhe& e) {
        return e.numero();
    }
    return 0;
}
} // namespace

TEST(Numerics, WholeNumbersRoundHalfToEven)
{
    struct Case { double in; int out; };
    // Exact halves go to the even neighbour in both signs, so 2.5 and -2.5 give 2 and -2, while a
    // value off the half, even by 0.0001, rounds to the nearer whole.
    for (Case c : {Case{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2},
                   {2.5001, 3}, {-0.6, -1}})
        EXPECT_EQ(cint(c.in), c.out) << c.in;
    // vbInt takes the floor rather than rounding or truncating: -1.5 gives -2, 1.9 gives 1.
    EXPECT_EQ(vbInt(-1.5), -2);
    EXPECT_EQ(vbInt(1.9), 1);
    EXPECT_EQ(vbIntDiv(7.5, 2), 4);   // 8 \ 2
    // After the operands are rounded, the quotient truncates toward zero: -7 / 2 is -3.5, giving
    // -3 rather than the floor -4.
    EXPECT_EQ(vbIntDiv(-7, 2), -3);
    EXPECT_EQ(vbIntDiv(9, 2.5), 4);   // 9 \ 2: the divisor is rounded too
}

TEST(Numerics, OutOfWidthIsErrorSix)
{
    // Rounding comes before the range check of -32768 to 32767: 32767.4 rounds into range, 32767.5
    // rounds to the even 32768 and fails, and -32768.5 rounds to the even -32768 and fits.
    EXPECT_EQ(cint(32767.4), 32767);
    EXPECT_EQ(virheNumero([] { cint(32767.5); }), 6);
    EXPECT_EQ(virheNumero([] { cint(-32768.6); }), 6);
    EXPECT_EQ(cint(-32768.5), -32768); // each width's lowest value is in it
    EXPECT_EQ(clng(-2147483648.0), INT32_MIN);
    EXPECT_EQ(checked16(-32768), -32768);
    // The byte range 0 to 255 is checked after rounding, so -0.5 rounds to zero and passes while
    // -0.6 rounds to -1 and fails.
    EXPECT_EQ(virheNumero([] { cbyte(-0.6); }), 6);
    EXPECT_EQ(cbyte(-0.5), 0);
    EXPECT_EQ(virheNumero([] { cbyte(255.6); }), 6);
    EXPECT_EQ(virheNumero([] { clng(2147483648.0); }), 6);
    EXPECT_EQ(virheNumero([] { add32(INT32_MAX, 1); }), 6);
    // The checked operations test the exact result: 65536 * 32768 is 2^31, one past INT32_MAX,
    // while the negated product is exactly INT32_MIN and fits.
    EXPECT_EQ(virheNumero([] { mul32(65536, 32768); }), 6);
    EXPECT_EQ(virheNumero([] { checked16(40000); }), 6);
    EXPECT_EQ(mul32(-65536, 32768), INT32_MIN);
    EXPECT_EQ(sub32(-1, INT32_MIN), INT32_MAX); // the far end of the range less its near end
    // 0 - INT32_MIN would be 2^31, one beyond the top, while INT32_MIN - 0 stays on the bottom
    // edge.
    EXPECT_EQ(virheNumero([] { sub32(0, INT32_MIN); }), 6);
    EXPECT_EQ(virheNumero([] { sub32(INT32_MIN, 1); }), 6);
    EXPECT_EQ(sub32(INT32_MIN, 0), INT32_MIN);
    // 64-bit whole numbers and stores into float fields.
    EXPECT_EQ(cllong(-3e9), -3000000000LL);
    // cllong rounds half to even like cint, so 2.5 gives 2.
    EXPECT_EQ(cllong(2.5), 2);
    const float suurin = std::numeric_limits<float>::max();
    EXPECT_EQ(csng(static_cast<double>(suurin)), suurin);
    EXPECT_EQ(csng(-1e30), -1e30f);
    EXPECT_EQ(cllong(-9223372036854775808.0), INT64_MIN);
    // 2^63 is the first double past INT64_MAX, while -2^63 is INT64_MIN itself; NaN and infinity
    // also fail with 6 rather than converting.
    for (double v : {9223372036854775808.0, 9.3e18, -9.3e18, std::nan(""), HUGE_VAL})
        EXPECT_EQ(virheNumero([&] { cllong(v); }), 6) << v;
    for (double v : {1e39, -1e39, std::nan(""), -HUGE_VAL})
        EXPECT_EQ(virheNumero([&] { csng(v); }), 6) << v;
    // suurin * 2.0f is float infinity, which csng refuses as it refuses NaN.
    EXPECT_EQ(virheNumero([&] { csng(suurin * 2.0f); }), 6);
    float kenttä = suurin;
    // The sum, near 4.4e38, leaves float range, so lisää throws 6 and the field keeps its old
    // value.
    EXPECT_EQ(virheNumero([&] { lisää(kenttä, 1e38); }), 6);
    EXPECT_EQ(kenttä, suurin);
}

TEST(Numerics, StandardTextForm)
{
    struct Case { float in; const char* out; };
    // Text form uses a decimal comma and no padding; a float keeps seven significant digits and
    // switches to exponent form from 1E+07 up and for small values such as 1E-05, so 12345678
    // prints as 1,234568E+07.
    for (Case c : {Case{0.0f, "0"}, {-0.0f, "0"}, {5.0f, "5"}, {-5.0f, "-5"}, {1.5f, "1,5"}, {0.1f, "0,1"},
                   {999999.0f, "999999"}, {9999999.0f, "9999999"}, {10000000.0f, "1E+07"},
                   {12345678.0f, "1,234568E+07"}, {0.00001f, "1E-05"}, {-2000000.0f, "-2000000"}})
        EXPECT_EQ(toText(c.in), c.out) << c.in;
    EXPECT_EQ(toText(1.5), "1,5");
    // Doubles keep fifteen digits: a fifteen-digit whole number prints plainly, a sixteen-digit
    // one goes to exponent form with its last kept digit rounded.
    EXPECT_EQ(toText(123456789012345.0), "123456789012345");
    EXPECT_EQ(toText(1234567890123456.0), "1,23456789012346E+15");
    EXPECT_EQ(toText(-42LL), "-42");
}

TEST(Numerics, PrintForm)
{
    // Numbers print with a space or minus before and a space after; booleans print as bare True or
    // False.
    EXPECT_EQ(printForm(5), " 5 ");
    EXPECT_EQ(printForm(-5), "-5 ");
    EXPECT_EQ(printForm(0), " 0 ");
    EXPECT_EQ(printForm(1.5f), " 1,5 ");
    EXPECT_EQ(printForm(-1.5f), "-1,5 ");
    EXPECT_EQ(printForm(10000000.0f), " 1E+07 ");
    EXPECT_EQ(printForm(true), "True");
    EXPECT_EQ(printForm(false), "False");
}

TEST(Numerics, TextToNumber)
{
    // Reading takes either decimal mark, surrounding spaces, the exponent form and a leading comma
    // with no zero.
    EXPECT_EQ(parseFloat(" 1,5 "), 1.5f);
    EXPECT_EQ(parseFloat("1.5"), 1.5f);
    EXPECT_EQ(parseFloat(" 1E+07 "), 10000000.0f);
    // The seven printed digits of 12345678 read back as 12345680, which a float holds exactly
    // below 2^24.
    EXPECT_EQ(parseFloat("-1,234568E+07"), -12345680.0f);
    EXPECT_EQ(parseFloat(",5"), 0.5f);
    // Whole-number parsers round a fractional text half to even, so " 2,5 " gives 2.
    EXPECT_EQ(parseInt16(" 2,5 "), 2);
    EXPECT_EQ(parseInt16("-7 "), -7);
    EXPECT_EQ(parseInt16("+7"), 7);
    EXPECT_EQ(parseByte("255"), 255);
    // A number beyond the type's range gives 6; text that is no number at all, empty text,
    // trailing letters or an exponent without digits, gives 13.
    EXPECT_EQ(virheNumero([] { parseByte("256"); }), 6);
    EXPECT_EQ(virheNumero([] { parseInt32("abc"); }), 13);
    EXPECT_EQ(virheNumero([] { parseInt32(""); }), 13);
    EXPECT_EQ(virheNumero([] { parseFloat("1,5x"); }), 13);
    EXPECT_EQ(virheNumero([] { parseFloat("1E"); }), 13);
    EXPECT_EQ(virheNumero([] { parseFloat("1E+39"); }), 6);
}

// What the data files' writer prints, the reader reads back: small values in the exponent form
// with its minus, large ones, negatives.
TEST(Numerics, PrintFormReadsBack)
{
    struct Case { float arvo; const char* teksti; float takaisin; };
    for (Case c : {Case{0.00001f, " 1E-05 ", 0.00001f}, {-0.00001f, "-1E-05 ", -0.00001f},
                   {0.0001f, " 0,0001 ", 0.0001f}, {1.5e-38f, " 1,5E-38 ", 1.5e-38f},
                   {12345678.0f, " 1,234568E+07 ", 12345680.0f}, {-3.0e38f, "-3E+38 ", -3.0e38f},
                   {9999999.0f, " 9999999 ", 9999999.0f}, {-0.5f, "-0,5 ", -0.5f}, {0.0f, " 0 ", 0.0f}}) {
        EXPECT_EQ(printForm(c.arvo), c.teksti) << c.arvo;
        // Each print form reads back to its value, except where seven printed digits drop
        // precision, as 12345678 coming back as 12345680.
        EXPECT_EQ(parseFloat(printForm(c.arvo)), c.takaisin) << c.teksti;
    }
    for (long long v : {0LL, -1LL, 2147483647LL, -2147483648LL})
        EXPECT_EQ(parseInt32(printForm(v)), v) << v;
    EXPECT_TRUE(parseBool(printForm(true)));
    EXPECT_FALSE(parseBool(printForm(false)));
}

TEST(Numerics, TextToBoolean)
{
    EXPECT_TRUE(parseBool("True"));
    EXPECT_TRUE(parseBool("tRUE"));
    EXPECT_FALSE(parseBool("False"));
    // Besides True and False in any letter case, number text reads as a boolean, 0 as false and -1
    // as true; any other word fails with 13.
    EXPECT_FALSE(parseBool(" 0 "));
    EXPECT_TRUE(parseBool("-1"));
    EXPECT_EQ(virheNumero([] { parseBool("kyllä"); }), 13);
}

TEST(Numerics, RoundToDecimalsHalfToEven)
{
    EXPECT_DOUBLE_EQ(roundTo(1.234567, 2), 1.23);
    EXPECT_DOUBLE_EQ(roundTo(2.5, 0), 2.0);
    // 0.125 is exact in binary, so it is a true half and goes to the even 0.12.
    EXPECT_DOUBLE_EQ(roundTo(0.125, 2), 0.12);
}
