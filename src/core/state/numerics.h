// The game's number rules: run-time errors, checked integers, rounding, number <-> text.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorna {

// Run-time error numbers the error reporter explains.
namespace Virhe {
enum Numero : int {
    Ylivuoto = 6,          // overflow
    TyyppiEiTäsmää = 13,   // type mismatch
    TiedostonNimi = 52,    // bad file name or number
    EiTiedostoa = 53,      // file not found
    LaiteVirhe = 57,       // device I/O error
    LevyTäynnä = 61,       // disk full
    LuettuYliLopun = 62,   // input past end of file
    LupaEvätty = 70,       // permission denied
    PolkuVirhe = 75,       // path/file access error (a folder in a file's place)
    EiPolkua = 76,         // path not found
    VirheellinenArvo = 380 // invalid property value
};
}

// The one run-time error type: every rule that fails throws this.
class AjoVirhe : public std::runtime_error {
public:
    explicit AjoVirhe(int numero, std::string selite = {});
    int numero() const { return numero_; }
    // The run time's own description of the error ("Overflow", ...).
    const std::string& selite() const { return selite_; }

private:
    int numero_;
    std::string selite_;
};

std::string virheenSelite(int numero);

// Rounding: to whole numbers half to even; Int() toward minus infinity.
double roundHalfEven(double v);
double vbInt(double v);

// Conversions to the record's integer widths: half to even, error 6 outside the width.
uint8_t cbyte(double v);
int16_t cint(double v);
int32_t clng(double v);

// A whole number of the 64-bit range from a double (half to even), error 6 outside it; for texts
// of sums that may pass the 32-bit range.
long long cllong(double v);

// A value stored into a 32-bit float field: error 6 when it leaves the float range or is no
// number, as the platform's float arithmetic raises it. A float result is only checked, so the
// arithmetic that made it stays float arithmetic.
float csng(double v);
float csng(float v);
// Adds to a float field: the sum in double, stored through csng.
inline void lisää(float& kenttä, double määrä) { kenttä = csng(static_cast<double>(kenttä) + määrä); }

// Narrowing of exact integer results, error 6 outside the width.
uint8_t checkedByte(long long v);
int16_t checked16(long long v);
int32_t checked32(long long v);

// 32-bit arithmetic that reports overflow as error 6.
int32_t add32(int32_t a, int32_t b);
int32_t sub32(int32_t a, int32_t b);
int32_t mul32(int32_t a, int32_t b);

// Integer division `\`: both operands rounded half to even, result truncated toward zero.
long long vbIntDiv(double a, double b);

// Standard number-to-text form (labels, lists, messages): Finnish decimal comma,
// 7 significant digits for float32 and 15 for double, exponent form when needed ("1E+07").
std::string toText(float v);
std::string toText(double v);
std::string toText(long long v);
inline std::string toText(int v) { return toText(static_cast<long long>(v)); }
inline std::string toText(int16_t v) { return toText(static_cast<long long>(v)); }
inline std::string toText(uint8_t v) { return toText(static_cast<long long>(v)); }

// Data-file print form: " 5 ", "-5 ", " 1,5 ", "True"/"False".
std::string printForm(float v);
std::string printForm(long long v);
inline std::string printForm(int v) { return printForm(static_cast<long long>(v)); }
inline std::string printForm(int16_t v) { return printForm(static_cast<long long>(v)); }
inline std::string printForm(uint8_t v) { return printForm(static_cast<long long>(v)); }
std::string printForm(bool v);

// Text to number and Boolean. Blanks are ignored; comma or point is the decimal separator.
// A text that is no number is error 13; a number outside the width is error 6.
double parseNumber(std::string_view text);
float parseFloat(std::string_view text);
uint8_t parseByte(std::string_view text);
int16_t parseInt16(std::string_view text);
int32_t parseInt32(std::string_view text);
// "True"/"False" in any letter case, or a number (0 is False).
bool parseBool(std::string_view text);

// Rounds to `decimals` decimal places, halves to even (the platform's Round).
double roundTo(double v, int decimals);

} // namespace vorna
