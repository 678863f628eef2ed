// The game's data files: Windows-1252 text with CR LF lines.
#include "core/state/text_file.h"

#include "core/state/numerics.h"

#include <array>

namespace vorna {

namespace {
// Unicode code points of bytes 0x80..0x9F; 0 where the code page has no character.
constexpr std::array<char32_t, 32> cp1252High = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
    0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// Writes c as one, two or three UTF-8 bytes, chosen by its range. For example, 0xE9 gives 0xC3
// (0xC0 | 0xE9 >> 6) and then 0xA9 (0x80 | 0x29).
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at i; invalid bytes decode as themselves (Latin-1).
char32_t nextUtf8(std::string_view s, size_t& i)
{
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3 and 11110xxx is
    // 4. A continuation byte, or any byte from 0xF8 up, gives 0.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    // A stray byte, or a lead byte whose continuation bytes would run past the end, is taken alone
    // as its own value. This way i always moves forward and the callers' loops end.
    if (len == 0 || i + len > s.size()) {
        ++i;
        return b;
    }
    // Keeps only the payload bits of the lead byte, which the continuation bytes then extend six
    // bits at a time.
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) {
        auto n = static_cast<unsigned char>(s[i + k]);
        // A byte that is not a continuation stops the sequence. Only the lead byte is consumed, so
        // the next call decodes that byte afresh.
        if ((n & 0xC0) != 0x80) {
            ++i;
            return b;
        }
        c = (c << 6) | (n & 0x3F);
    }
    i += len;
    return c;
}
} // namespace

// Decodes one character at a time and writes exactly one byte per decoded character, so the output
// never grows past the input's size.
std::string utf8ToCp1252(std::string_view utf8, bool* ok)
{
    if (ok)
        *ok = true;
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = nextUtf8(utf8, i);
        // The five bytes the code page leaves undefined come back as themselves.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF) || (c <= 0x9F && cp1252High[c - 0x80] == 0)) {
            out += static_cast<char>(c);
            continue;
        }
        // Other code points are looked up among the 32 mapped ones, and table index k stands for
        // byte 0x80 + k. The zero entries are skipped so they never match.
        bool found = false;
        for (size_t k = 0; k < cp1252High.size(); ++k)
            if (cp1252High[k] != 0 && cp1252High[k] == c) {
                out += static_cast<char>(0x80 + k);
                found = true;
                break;
            }
        // A character outside the code page becomes '?' and clears *ok, but the conversion still
        // runs to the end.
        if (!found) {
            out += '?';
            if (ok)
                *ok = false;
        }
    }
    return out;
}

std::string cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    // Reserves one extra byte for every eight, a guess for the bytes that take two or three UTF-8
    // bytes.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        char32_t c = b;
        // Bytes 0x80..0x9F with a table entry become that code point. Every other byte, the
        // undefined ones included, becomes the code point of the same value.
        if (b >= 0x80 && b <= 0x9F && cp1252High[b - 0x80] != 0)
            c = cp1252High[b - 0x80];
        appendUtf8(out, c);
    }
    return out;
}

bool isControlByte(unsigned char b)
{
    return b < 32 || b == 127 || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

// Keeps a character only when it turns into a single, non-control byte that decodes back to the
// very same UTF-8 bytes. For example, "a\tb" gives "ab". A lone invalid byte 0xE9 decodes back as
// C3 A9, not E9, so it is dropped.
std::string storableText(std::string_view utf8)
{
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const size_t alku = i;
        // The decoded value is not used here; the call only finds where the character ends.
        nextUtf8(utf8, i);
        const std::string_view merkki = utf8.substr(alku, i - alku);
        bool ok = false;
        const std::string tavu = utf8ToCp1252(merkki, &ok);
        if (ok && tavu.size() == 1 && !isControlByte(static_cast<unsigned char>(tavu[0])) && cp1252ToUtf8(tavu) == merkki)
            out += merkki;
    }
    return out;
}

std::vector<std::string> splitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // Empty input gives no lines, and a final LF adds no empty line. For example, "a\n" gives
    // {"a"}, while "a\n\n" gives {"a", ""}.
    while (start < bytes.size()) {
        size_t nl = bytes.find('\n', start);
        size_t end = nl == std::string_view::npos ? bytes.size() : nl;
        size_t cut = end;
        // Only one CR just before the line's end is taken off. The cut > start test keeps a line
        // that is only "\r" from underflowing.
        if (cut > start && bytes[cut - 1] == '\r')
            --cut;
        lines.emplace_back(bytes.substr(start, cut - start));
        if (nl == std::string_view::npos)
            break;
        start = nl + 1;
    }
    return lines;
}

// Every line gets its CR LF, the last one included, so splitLines gives back lines that hold no
// LF. An empty vector gives an empty string.
std::string joinLines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}


// Splits first and converts each line afterwards, so the line ends are found in the raw 8-bit
// bytes.
std::vector<std::string> textLines(std::string_view bytes)
{
    std::vector<std::string> lines = splitLines(bytes);
    for (std::string& l : lines)
        l = cp1252ToUtf8(l);
    return lines;
}

// Encodes with no ok flag, so characters the code page lacks are written as '?'. The whole joined
// text is then handed to writeBytesAtomically at once.
void writeTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines, Levy& levy)
{
    std::vector<std::string> encoded;
    encoded.reserve(lines.size());
    for (const std::string& l : lines)
        encoded.push_back(utf8ToCp1252(l));
    writeBytesAtomically(path, joinLines(encoded), levy);
}

} // namespace vorna
