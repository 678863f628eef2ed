// `clsCRC`: CRC-32 (zip) and CRC-16/XMODEM over bytes, a text or a file.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace vorna {

class clsCRC {
public:
    clsCRC() { setAlgorithm(1); }

    int32_t AddBytes(std::span<const uint8_t> data);
    // The text in the game's 8-bit code page (Windows-1252); the text itself is UTF-8.
    int32_t AddString(std::string_view utf8);
    void setAlgorithm(int32_t value); // nonzero CRC-32, zero CRC-16
    bool Algorithm() const { return crc32_; }
    int32_t CalculateBytes(std::span<const uint8_t> data);
    // No value for an empty file; error 53 for a missing one.
    std::optional<int32_t> CalculateFile(const std::filesystem::path& path);
    int32_t CalculateString(std::string_view utf8);
    int32_t Value() const;
    void setValue(int32_t raw);
    void Clear();

private:
    bool crc32_ = true;
    uint32_t reg32_ = 0xFFFFFFFFu;
    uint32_t reg16_ = 0;
    std::array<uint32_t, 256> t32_{};
    std::array<uint32_t, 256> t16_{};
    bool t32Built_ = false;
    bool t16Built_ = false;
};

} // namespace vorna
