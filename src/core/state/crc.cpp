// `clsCRC`: CRC-32 (reflected 0xEDB88320) and CRC-16/XMODEM (0x1021).
#include "core/state/crc.h"

#include "core/state/numerics.h"
#include "core/state/text_file.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace vorna {

// Returns Value() after each call, so data can be fed in chunks and the running result read at any
// point.
int32_t clsCRC::AddBytes(std::span<const uint8_t> data)
{
    if (crc32_) {
        uint32_t r = reg32_;
        // Reflected CRC-32: the register's low byte xored with the input byte picks the table
        // entry, and the register shifts right.
        for (uint8_t b : data)
            r = (r >> 8) ^ t32_[(r ^ b) & 0xFF];
        reg32_ = r;
    } else {
        uint32_t r = reg16_;
        for (uint8_t b : data)
            r = ((r << 8) ^ t16_[((r >> 8) ^ b) & 0xFF]) & 0xFFFF;
        reg16_ = r;
    }
    return Value();
}

int32_t clsCRC::AddString(std::string_view utf8)
{
    std::string bytes = utf8ToCp1252(utf8);
    return AddBytes({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

void clsCRC::setAlgorithm(int32_t value)
{
    crc32_ = value != 0;
    // Each table is built at most once and then kept, so switching algorithms later rebuilds
    // nothing; Clear() runs on every call.
    if (crc32_ && !t32Built_) {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
            t32_[n] = c;
        }
        t32Built_ = true;
    }
    if (!crc32_ && !t16Built_) {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t k = n * 256, c = 0;
            for (int i = 0; i < 8; ++i) {
                // Example: n = 1 puts its bit at 0x100, which reaches 0x8000 only on the eighth
                // round, so t16_[1] = 0x1021.
                c = ((c ^ k) & 0x8000) ? (c * 2) ^ 0x1021 : c * 2;
                k *= 2;
            }
            t16_[n] = c;
        }
        t16Built_ = true;
    }
    Clear();
}

int32_t clsCRC::CalculateBytes(std::span<const uint8_t> data)
{
    Clear();
    return AddBytes(data);
}

std::optional<int32_t> clsCRC::CalculateFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw AjoVirhe(Virhe::EiTiedostoa);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty())
        return std::nullopt;
    return CalculateBytes(bytes);
}

int32_t clsCRC::CalculateString(std::string_view utf8)
{
    Clear();
    return AddString(utf8);
}

int32_t clsCRC::Value() const
{
    // CRC-32 is finished by complementing the register; CRC-16 is returned as it stands.
    return crc32_ ? static_cast<int32_t>(~reg32_) : static_cast<int32_t>(reg16_ & 0xFFFF);
}

void clsCRC::setValue(int32_t raw)
{
    if (crc32_)
        reg32_ = static_cast<uint32_t>(raw);
    else
        reg16_ = static_cast<uint32_t>(raw);
}

void clsCRC::Clear()
{
    reg16_ = 0;
    reg32_ = 0xFFFFFFFFu;
}

} // namespace vorna
