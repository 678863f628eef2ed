// The signature of a save.
#include "core/state/save_signature.h"

#include "core/state/crc.h"

#include <cstdint>
#include <cstdio>
#include <span>

#ifndef VORNA_TARKISTE_AVAIN
#error "VORNA_TARKISTE_AVAIN (the save signature key) is set by the build"
#endif

namespace vorna {

namespace {
// Taken from the build as a string literal; the assertion below rejects a key of any length other
// than six.
constexpr std::string_view avain = VORNA_TARKISTE_AVAIN;
static_assert(avain.size() == 6, "the save signature key has six characters");
} // namespace

std::string_view TarkisteAvain() { return avain; }

std::string SalaaTarkiste(std::string_view teksti, std::string_view avain)
{
    std::string out;
    out.reserve(teksti.size());
    for (size_t i = 1; i <= teksti.size(); ++i) {
        auto t = static_cast<unsigned char>(teksti[i - 1]);
        // i starts at 1, so text character 1 meets key character 2, character 6 meets key
        // character 1, and character 7 meets key character 2 again.
        auto k = static_cast<unsigned char>(avain[i % avain.size()]);
        out += static_cast<char>(t ^ k);
    }
    return out;
}

std::string crcHeksana(uint32_t crc)
{
    char buf[16];
    // Upper-case without padding: 0x00ABCDEF gives "ABCDEF"; a 32-bit value has at most eight
    // digits, so sixteen bytes suffice.
    std::snprintf(buf, sizeof buf, "%X", crc);
    return buf;
}

std::string tarkisteTiedosto(std::string_view savTavut)
{
    clsCRC crc;
    crc.setAlgorithm(1);
    std::span<const uint8_t> tavut(reinterpret_cast<const uint8_t*>(savTavut.data()), savTavut.size());
    auto arvo = static_cast<uint32_t>(crc.CalculateBytes(tavut));
    return SalaaTarkiste(crcHeksana(arvo), TarkisteAvain()) + "\r\n";
}

} // namespace vorna
