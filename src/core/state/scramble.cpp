// The scrambled text files: character codes shifted by `MerkkiSiirto`.
#include "core/state/scramble.h"

#include "core/state/numerics.h"
#include "core/state/text_file.h"

namespace vorna {

std::string sekoitaRivi(std::string_view rivi)
{
    std::string out(rivi);
    for (char& c : out) {
        auto b = static_cast<unsigned char>(c);
        // The cast to unsigned char makes the sum wrap modulo 256, so 254 becomes 1.
        auto s = static_cast<unsigned char>(b + MerkkiSiirto);
        // A result of 10 or 13 would be read back as a line break and split the line, so source
        // codes 7 and 10 are refused.
        if (s == '\n' || s == '\r')
            throw AjoVirhe(Virhe::VirheellinenArvo, "Tallennettavassa tekstissä on ohjausmerkki");
        c = static_cast<char>(s);
    }
    return out;
}

std::string puraRivi(std::string_view rivi)
{
    std::string out(rivi);
    for (char& c : out)
        c = static_cast<char>(static_cast<unsigned char>(static_cast<unsigned char>(c) - MerkkiSiirto));
    return out;
}

std::string SekoitaTiedosto(const std::vector<std::string>& rivit)
{
    std::string out;
    for (const std::string& rivi : rivit) {
        // Converted to the 8-bit code page first, so the shift acts on single bytes, not on UTF-8
        // sequences.
        out += sekoitaRivi(utf8ToCp1252(rivi));
        out += "\r\n";
    }
    return out;
}

std::vector<std::string> PuraTiedosto(std::string_view tavut)
{
    std::vector<std::string> rivit = splitLines(tavut);
    for (std::string& rivi : rivit)
        rivi = cp1252ToUtf8(puraRivi(rivi));
    return rivit;
}

} // namespace vorna
