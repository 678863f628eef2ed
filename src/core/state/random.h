// The game's one random generator: never seeded, so every start gives the same sequence.
#pragma once

#include <cmath>
#include <cstdint>
#include <deque>

namespace vorna {

// A 24-bit linear congruential generator: every draw is a multiple of 2^-24, exact in float32.
// Windows, sounds and songs draw from it too, in the order the game makes its draws.
class Random {
public:
    static constexpr uint32_t Alkutila = 0x50000;

    // Next draw in [0, 1).
    float rnd();

    // Tests: the raw 24-bit state, scripted draws (taken before the generator) and the draw count.
    uint32_t tila() const { return tila_; }
    void asetaTila(uint32_t tila) { tila_ = tila & 0xFFFFFF; }
    void käsikirjoita(std::deque<float> arvot) { käsikirjoitus_ = std::move(arvot); }
    bool käsikirjoitusKesken() const { return !käsikirjoitus_.empty(); }
    uint64_t nostoja() const { return nostoja_; }

private:
    uint32_t tila_ = Alkutila;
    std::deque<float> käsikirjoitus_;
    uint64_t nostoja_ = 0;
};

// floor(u × n) with a fresh draw u; the product is taken in double so it never rounds up to n.
inline double nosto(Random& rnd, double n) { return std::floor(static_cast<double>(rnd.rnd()) * n); }

} // namespace vorna
