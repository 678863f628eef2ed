// How much this process has read: a test that a reader stops where it should.
#pragma once

#include <fstream>
#include <optional>
#include <string>

namespace vorna::test {

// What reading the count itself adds to it.
constexpr long long laskennanLuku = 1024;

// Bytes this process has read so far (nothing where the system does not count them).
inline std::optional<long long> luettujaTavuja()
{
    std::ifstream io("/proc/self/io");
    std::string avain;
    long long arvo = 0;
    while (io >> avain >> arvo)
        if (avain == "rchar:")
            return arvo;
    return std::nullopt;
}

} // namespace vorna::test
