// Small sound-synthesis helpers: seeded noise, a biquad filter, decaying partials, WAV output.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <vector>

namespace snd {

inline constexpr int kRate = 22050;
using Samples = std::vector<double>;

class Noise {
public:
    explicit Noise(uint32_t seed) : s_(seed ? seed : 1) {}
    double next() // uniform in [-1, 1)
    {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_ / 2147483648.0 - 1.0;
    }
    double uni() { return (next() + 1.0) / 2.0; }

private:
    uint32_t s_;
};

// RBJ biquad; the coefficients may be changed between samples for sweeps.
class Biquad {
public:
    void lowpass(double freq, double q) { set(freq, q, 0); }
    void bandpass(double freq, double q) { set(freq, q, 1); }
    void highpass(double freq, double q) { set(freq, q, 2); }
    double run(double x)
    {
        double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    void set(double freq, double q, int kind)
    {
        const double w = 2 * std::numbers::pi * freq / kRate, c = std::cos(w), al = std::sin(w) / (2 * q);
        double b0, b1, b2;
        if (kind == 0) {
            b0 = (1 - c) / 2;
            b1 = 1 - c;
            b2 = (1 - c) / 2;
        } else if (kind == 1) {
            b0 = al;
            b1 = 0;
            b2 = -al;
        } else {
            b0 = (1 + c) / 2;
            b1 = -(1 + c);
            b2 = (1 + c) / 2;
        }
        const double a0 = 1 + al;
        b0_ = b0 / a0;
        b1_ = b1 / a0;
        b2_ = b2 / a0;
        a1_ = -2 * c / a0;
        a2_ = (1 - al) / a0;
    }
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

inline Samples silence(double seconds) { return Samples(static_cast<size_t>(seconds * kRate), 0.0); }

// Adds a decaying sine (a struck mode) starting at time t.
void addMode(Samples& out, double t, double freq, double amp, double decaySeconds);
// Adds a struck wooden or metal body: several modes at the given ratios.
void addStrike(Samples& out, double t, double freq, const std::vector<double>& ratios, double amp, double decay);
// Adds a short burst of filtered noise.
void addBurst(Samples& out, double t, double length, double amp, double lowpassHz, Noise& noise);

// Scales to the given peak and fades the last milliseconds so nothing clicks.
void normalise(Samples& s, double peak);
// 16-bit mono PCM WAV.
void writeWav(const std::filesystem::path& path, const Samples& s);

} // namespace snd
