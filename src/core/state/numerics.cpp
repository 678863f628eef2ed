// The game's number rules: checked integers, rounding and the number <-> text forms.
#include "core/state/numerics.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace vorna {

std::string virheenSelite(int numero)
{
    switch (numero) {
    case Virhe::Ylivuoto: return "Ylivuoto";
    case Virhe::TyyppiEiTäsmää: return "Tyypit eivät täsmää";
    case Virhe::TiedostonNimi: return "Virheellinen tiedoston nimi tai numero";
    case Virhe::EiTiedostoa: return "Tiedostoa ei löydy";
    case Virhe::LaiteVirhe: return "Laitteen siirräntävirhe";
    case Virhe::LevyTäynnä: return "Levy täynnä";
    case Virhe::LupaEvätty: return "Lupa evätty";
    case Virhe::PolkuVirhe: return "Polun tai tiedoston käyttövirhe";
    case Virhe::LuettuYliLopun: return "Luettiin tiedoston lopun yli";
    case Virhe::EiPolkua: return "Polkua ei löydy";
    case Virhe::VirheellinenArvo: return "Virheellinen ominaisuuden arvo";
    default: return "Sovelluksen määrittämä tai objektin määrittämä virhe";
    }
}

AjoVirhe::AjoVirhe(int numero, std::string selite)
    : std::runtime_error(selite.empty() ? virheenSelite(numero) : selite)
    , numero_(numero)
    , selite_(selite.empty() ? virheenSelite(numero) : std::move(selite))
{
}

// A fraction of exactly one half goes to the even neighbour. For example, 2.5 floors to 2, which
// is even, so the result is 2; 3.5 gives 4; and -2.5 floors to -3, which is odd, so the result is
// -2. Non-finite values pass through unchanged, so the narrowing that follows reports them.
double roundHalfEven(double v)
{
    if (!std::isfinite(v))
        return v;
    double f = std::floor(v);
    double diff = v - f;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(f, 2.0) != 0.0))
        f += 1.0;
    return f;
}

// This rounds toward minus infinity, not toward zero, so -1.5 gives -2.
double vbInt(double v) { return std::floor(v); }

namespace {
template <class T>
T narrow(double v)
{
    // The range is tested in double before the cast, so a value outside the width, or NaN, throws
    // error 6 instead of reaching the cast.
    if (!std::isfinite(v) || v < static_cast<double>(std::numeric_limits<T>::min())
        || v > static_cast<double>(std::numeric_limits<T>::max()))
        throw AjoVirhe(Virhe::Ylivuoto);
    return static_cast<T>(v);
}
} // namespace

// Rounding comes first, so the bound applies to the rounded value: cbyte(255.4) is 255, while
// cbyte(255.5) rounds to 256 and throws.
uint8_t cbyte(double v) { return narrow<uint8_t>(roundHalfEven(v)); }
int16_t cint(double v) { return narrow<int16_t>(roundHalfEven(v)); }
int32_t clng(double v) { return narrow<int32_t>(roundHalfEven(v)); }

long long cllong(double v)
{
    const double r = roundHalfEven(v);
    // 2^63 is the first double past the range; the range's low end is exact.
    if (!std::isfinite(r) || r >= 9223372036854775808.0 || r < -9223372036854775808.0)
        throw AjoVirhe(Virhe::Ylivuoto);
    return static_cast<long long>(r);
}

float csng(double v)
{
    // The test is written as a negated <= so that NaN, for which every comparison is false, fails
    // too; infinity fails because it exceeds the float maximum.
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max())))
        throw AjoVirhe(Virhe::Ylivuoto);
    return static_cast<float>(v);
}

float csng(float v)
{
    // A float is already inside the float range, so only infinity or NaN is rejected.
    if (!std::isfinite(v))
        throw AjoVirhe(Virhe::Ylivuoto);
    return v;
}

uint8_t checkedByte(long long v) { return narrow<uint8_t>(static_cast<double>(v)); }
int16_t checked16(long long v) { return narrow<int16_t>(static_cast<double>(v)); }
int32_t checked32(long long v) { return narrow<int32_t>(static_cast<double>(v)); }

int32_t add32(int32_t a, int32_t b)
{
    int32_t r;
    // The builtin reports whether the true sum fits in 32 bits; on overflow the wrapped value it
    // stored is never returned.
    if (__builtin_add_overflow(a, b, &r))
        throw AjoVirhe(Virhe::Ylivuoto);
    return r;
}

int32_t sub32(int32_t a, int32_t b)
{
    int32_t r;
    if (__builtin_sub_overflow(a, b, &r))
        throw AjoVirhe(Virhe::Ylivuoto);
    return r;
}

int32_t mul32(int32_t a, int32_t b)
{
    int32_t r;
    if (__builtin_mul_overflow(a, b, &r))
        throw AjoVirhe(Virhe::Ylivuoto);
    return r;
}

long long vbIntDiv(double a, double b)
{
    double x = roundHalfEven(a);
    double y = roundHalfEven(b);
    if (y == 0.0)
        throw AjoVirhe(11, "Jako nollalla");
    double q = std::trunc(x / y);
    if (!std::isfinite(q) || std::fabs(q) > 9.2e18)
        throw AjoVirhe(Virhe::Ylivuoto);
    return static_cast<long long>(q);
}

namespace {
std::string formatG(double v, int digits)
{
    // Zero, negative zero included, is written as "0" before %G could produce "-0".
    if (v == 0.0)
        return "0";
    char buf[64];
    // %G keeps at most `digits` significant digits, drops trailing zeros and switches to exponent
    // form at large exponents: 1E7 with 7 digits prints as "1E+07". The point is then turned into
    // a comma, so "1.5" becomes "1,5".
    std::snprintf(buf, sizeof buf, "%.*G", digits, v);
    std::string s(buf);
    for (char& c : s)
        if (c == '.')
            c = ',';
    return s;
}
} // namespace

std::string toText(float v) { return formatG(static_cast<double>(v), 7); }
std::string toText(double v) { return formatG(v, 15); }
std::string toText(long long v) { return std::to_string(v); }

std::string printForm(float v)
{
    std::string s = toText(v);
    // A non-negative value gets a blank in the sign's place, and every value gets a trailing
    // blank: 1.5 gives " 1,5 ".
    return (s[0] == '-' ? s : " " + s) + " ";
}

std::string printForm(long long v) { return (v < 0 ? "" : " ") + std::to_string(v) + " "; }

std::string printForm(bool v) { return v ? "True" : "False"; }

namespace {
std::string_view trimBlanks(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
} // namespace

// The accepted form is an optional sign, digits with at most one comma or point, and an optional
// exponent, with at least one mantissa digit and nothing after. The text is rebuilt with a point
// before strtod reads it, so "1,5" becomes "1.5". Under these rules "", "-", "1e" and "1 000" are
// error 13, while "1E400" reads as infinity and is error 6.
double parseNumber(std::string_view text)
{
    std::string_view t = trimBlanks(text);
    std::string plain;
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        plain += t[i++];
    size_t digits = 0;
    while (i < t.size() && isDigit(t[i])) {
        plain += t[i++];
        ++digits;
    }
    if (i < t.size() && (t[i] == ',' || t[i] == '.')) {
        plain += '.';
        ++i;
        while (i < t.size() && isDigit(t[i])) {
            plain += t[i++];
            ++digits;
        }
    }
    if (digits == 0)
        throw AjoVirhe(Virhe::TyyppiEiTäsmää);
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        plain += 'E';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            plain += t[i++];
        size_t expDigits = 0;
        while (i < t.size() && isDigit(t[i])) {
            plain += t[i++];
            ++expDigits;
        }
        if (expDigits == 0)
            throw AjoVirhe(Virhe::TyyppiEiTäsmää);
    }
    if (i != t.size())
        throw AjoVirhe(Virhe::TyyppiEiTäsmää);
    double v = std::strtod(plain.c_str(), nullptr);
    if (!std::isfinite(v))
        throw AjoVirhe(Virhe::Ylivuoto);
    return v;
}

float parseFloat(std::string_view text) { return csng(parseNumber(text)); }

uint8_t parseByte(std::string_view text) { return cbyte(parseNumber(text)); }
int16_t parseInt16(std::string_view text) { return cint(parseNumber(text)); }
int32_t parseInt32(std::string_view text) { return clng(parseNumber(text)); }

bool parseBool(std::string_view text)
{
    std::string_view t = trimBlanks(text);
    std::string lower;
    for (char c : t)
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower == "true")
        return true;
    if (lower == "false")
        return false;
    return parseNumber(t) != 0.0;
}

double roundTo(double v, int decimals)
{
    double scale = std::pow(10.0, decimals);
    // The value is scaled, rounded half to even and scaled back: roundTo(0.125, 2) rounds 12.5 to
    // 12, giving 0.12.
    return roundHalfEven(v * scale) / scale;
}

} // namespace vorna
