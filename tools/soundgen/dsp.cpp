// Sound-synthesis helpers and the WAV writer.
#include "dsp.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace snd {

void addMode(Samples& out, double t, double freq, double amp, double decay)
{
    const size_t start = static_cast<size_t>(t * kRate);
    // The length stops at the buffer's end, and is zero when t lies past it. It also stops at
    // seven decay times, where exp(-7) is under 0.1%. A decay of 0.01 s gives 1543 samples.
    const size_t len = std::min(out.size() - std::min(out.size(), start), static_cast<size_t>(decay * 7 * kRate));
    for (size_t i = 0; i < len; ++i) {
        double s = double(i) / kRate;
        // s*kRate equals i, so the attack ramps linearly over the first 12 samples.
        double attack = std::min(1.0, s * kRate / 12.0);
        out[start + i] += amp * attack * std::exp(-s / decay) * std::sin(2 * std::numbers::pi * freq * s);
    }
}

// Mode k gets amplitude amp/(1+0.8k) and decay decay/(1+0.6k). With three ratios the amplitudes
// are amp, amp/1.8 and amp/2.6.
void addStrike(Samples& out, double t, double freq, const std::vector<double>& ratios, double amp, double decay)
{
    for (size_t k = 0; k < ratios.size(); ++k)
        addMode(out, t, freq * ratios[k], amp / (1.0 + k * 0.8), decay / (1.0 + k * 0.6));
}

void addBurst(Samples& out, double t, double length, double amp, double lowpassHz, Noise& noise)
{
    // Each burst gets a fresh filter, so no filter history carries over between bursts. The
    // caller's Noise keeps advancing across calls.
    Biquad lp;
    lp.lowpass(lowpassHz, 0.7);
    const size_t start = static_cast<size_t>(t * kRate);
    const size_t len = static_cast<size_t>(length * kRate);
    for (size_t i = 0; i < len && start + i < out.size(); ++i) {
        // The envelope falls from 1 to exp(-5), about 0.7%, by the burst's end.
        double env = std::exp(-double(i) / len * 5.0);
        out[start + i] += amp * env * lp.run(noise.next());
    }
}

void normalise(Samples& s, double peak)
{
    double m = 0;
    for (double v : s)
        m = std::max(m, std::abs(v));
    // An all-zero buffer is left unscaled instead of being divided by zero.
    if (m > 0)
        for (double& v : s)
            v *= peak / m;
    // The fade is 88 samples at 22050 Hz. Its factor runs from 0 on the very last sample up to
    // 87/88.
    const size_t fade = std::min(s.size(), static_cast<size_t>(0.004 * kRate));
    for (size_t i = 0; i < fade; ++i)
        s[s.size() - 1 - i] *= double(i) / fade;
}

namespace {
void put16(std::ofstream& f, int v)
{
    f.put(static_cast<char>(v & 0xFF));
    f.put(static_cast<char>((v >> 8) & 0xFF));
}
void put32(std::ofstream& f, uint32_t v)
{
    put16(f, static_cast<int>(v & 0xFFFF));
    put16(f, static_cast<int>(v >> 16));
}
} // namespace

void writeWav(const std::filesystem::path& path, const Samples& s)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f)
        throw std::runtime_error("cannot write " + path.string());
    // Two bytes per sample. The RIFF size counts the 36 header bytes after the size field plus the
    // data.
    const uint32_t bytes = static_cast<uint32_t>(s.size() * 2);
    f.write("RIFF", 4);
    put32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1); // PCM
    put16(f, 1); // mono
    put32(f, kRate);
    put32(f, kRate * 2);
    put16(f, 2);
    put16(f, 16);
    f.write("data", 4);
    put32(f, bytes);
    for (double v : s)
        put16(f, static_cast<int>(std::lround(std::clamp(v, -1.0, 1.0) * 32767)));
    if (!f)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace snd
