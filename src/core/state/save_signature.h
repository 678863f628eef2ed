// The signature `.fxf` of a save: the CRC-32 of the stored `.sav`, as hexadecimal text, combined
// with the key `TarkisteAvain` (a build setting).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorna {

// The six-character key the build was given.
std::string_view TarkisteAvain();

// Each character of `teksti` combined by exclusive or with the key's characters, the first meeting
// the key's second character and so on around the key. Applied twice it gives the text back.
std::string SalaaTarkiste(std::string_view teksti, std::string_view avain);

// CRC-32 as upper-case hexadecimal without leading zeros ("0" for 0).
std::string crcHeksana(uint32_t crc);

// The whole `.fxf` file for these `.sav` bytes: the signature line and CR LF.
std::string tarkisteTiedosto(std::string_view savTavut);

} // namespace vorna
