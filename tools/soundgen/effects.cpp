// The game's sound effects, each synthesised from its own recipe.
#include "effects.h"

#include <algorithm>
#include <stdexcept>

namespace snd {

namespace {

const double kPi = std::numbers::pi;

Samples click(int variant)
{
    // a dry tap on a wooden button: a tiny noise transient and three quickly dying modes
    static const double base[] = {1350, 1900, 1050};
    // Variants outside 1..3 clamp to the nearest end. The noise seed below uses the unclamped
    // variant.
    const double f = base[std::clamp(variant, 1, 3) - 1];
    Samples s = silence(0.07);
    Noise n(17 + variant);
    addBurst(s, 0, 0.004, 0.5, 5000, n);
    // Variant 3 is softer and rings longer, and it is normalised to a lower peak.
    addStrike(s, 0.0005, f, {1.0, 2.71, 5.15}, variant == 3 ? 0.6 : 0.9, variant == 3 ? 0.012 : 0.009);
    normalise(s, variant == 3 ? 0.45 : 0.55);
    return s;
}

Samples swoosh()
{
    // air pushed aside: noise through a band-pass that sweeps upwards
    Samples s = silence(0.2);
    Noise n(5);
    Biquad bp;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / s.size();
        // The coefficients change every sample while the filter history is kept. The centre rises
        // from 500 to 3100 Hz along t squared, so most of the rise comes late.
        bp.bandpass(500 + 2600 * t * t, 1.2);
        // This is zero at both ends and peaks where t^0.7 is 0.5, at about t=0.37. Squaring it
        // below narrows the swell.
        double env = std::sin(kPi * std::pow(t, 0.7));
        s[i] = env * env * bp.run(n.next());
    }
    normalise(s, 0.45);
    return s;
}

Samples error()
{
    // two soft low notes falling by a fourth, like a knock on a hollow box
    Samples s = silence(0.36);
    // Each pair is a start time in seconds and a frequency in Hz. Each note rings from its start
    // to the end of the buffer.
    const double notes[][2] = {{0.0, 311.1}, {0.15, 233.1}};
    for (const auto& nt : notes) {
        const size_t start = static_cast<size_t>(nt[0] * kRate);
        for (size_t i = start; i < s.size(); ++i) {
            double t = double(i - start) / kRate;
            // The pitch starts 4% sharp and settles within a few tens of milliseconds.
            double f = nt[1] * (1.0 + 0.04 * std::exp(-t * 40));
            // Full level is reached after 2.5 ms, followed by an exponential decay. The sine terms
            // below add the second and third harmonics.
            double env = std::min(1.0, t * 400) * std::exp(-t * 11);
            s[i] += env * (std::sin(2 * kPi * f * t) + 0.35 * std::sin(4 * kPi * f * t) + 0.12 * std::sin(6 * kPi * f * t));
        }
    }
    // The lowpass runs once over the sum of both notes.
    Biquad lp;
    lp.lowpass(1800, 0.7);
    for (double& v : s)
        v = lp.run(v);
    normalise(s, 0.6);
    return s;
}

Samples knock()
{
    // the judge's gavel: three hard knocks on a wooden block
    Samples s = silence(0.95);
    Noise n(9);
    const double times[] = {0.0, 0.27, 0.54};
    for (int k = 0; k < 3; ++k) {
        // The third knock is struck harder than the first two.
        double amp = k == 2 ? 1.1 : 0.9;
        addBurst(s, times[k], 0.01, 0.8 * amp, 3500, n);
        addStrike(s, times[k], 190, {1.0, 2.3, 4.1, 6.6}, amp, 0.05);
        addStrike(s, times[k], 610, {1.0, 1.9}, amp * 0.4, 0.02);
    }
    normalise(s, 0.7);
    return s;
}

Samples clatter()
{
    // tins, tools and a bucket knocked over: metal strikes thinning out
    Samples s = silence(1.2);
    Noise n(23);
    double t = 0;
    int hits = 0;
    // Every random value comes from one Noise seeded 23, so the result repeats exactly from run to
    // run. Adding or reordering a uni() call changes every later hit.
    while (t < 0.95 && hits < 40) {
        double f = 700 + n.uni() * 2600;
        double amp = (0.4 + 0.6 * n.uni()) * (1.0 - t * 0.7);
        addStrike(s, t, f, {1.0, 2.76, 5.4, 8.93}, amp, 0.03 + n.uni() * 0.1);
        if (n.uni() < 0.3)
            addStrike(s, t, 160 + n.uni() * 120, {1.0, 2.4}, amp * 0.7, 0.04);
        addBurst(s, t, 0.006, amp * 0.4, 6000, n);
        // The gap grows with t. At t=0 it is 15 to 75 ms, and near t=0.9 it can reach about 0.23
        // s, so the hits thin out. The amplitude above also drops to about a third by the end.
        t += 0.015 + n.uni() * 0.06 * (1 + t * 3);
        ++hits;
    }
    normalise(s, 0.7);
    return s;
}

Samples fire()
{
    // a blaze: a rushing low roar that swells, with crackling sparks on top
    Samples s = silence(1.8);
    Noise n(31);
    Biquad lp, lp2;
    lp.lowpass(420, 0.8);
    lp2.lowpass(900, 0.7);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kRate;
        // Fades in over the first 0.35 s and out over the last 0.5 s. The flutter swings between
        // 0.5 and 1.
        double swell = std::min(1.0, t / 0.35) * std::min(1.0, (1.8 - t) / 0.5);
        double flutter = 0.75 + 0.25 * std::sin(2 * kPi * 3.1 * t) * std::sin(2 * kPi * 0.7 * t);
        // Each sample takes two noise draws, one per filter, so the low and the higher layer get
        // different noise.
        s[i] = swell * flutter * (2.2 * lp.run(n.next()) + 0.5 * lp2.run(n.next()));
    }
    // The sparks run after the roar and continue the same noise sequence. Each lands between 0.1
    // and 1.6 s and lasts 2 to 6 ms.
    for (int k = 0; k < 70; ++k) {
        double t = 0.1 + n.uni() * 1.5;
        addBurst(s, t, 0.002 + n.uni() * 0.004, 0.3 + 0.7 * n.uni(), 7000, n);
    }
    normalise(s, 0.7);
    return s;
}

Samples fly()
{
    // a house fly circling close by: a buzzing saw wave whose pitch and loudness wander
    Samples s = silence(1.6);
    Biquad bp, hp;
    bp.bandpass(900, 0.6);
    hp.highpass(200, 0.7);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / kRate;
        // The buzz wanders around 205 Hz by at most 60 Hz either way.
        double f = 205 + 28 * std::sin(2 * kPi * 1.3 * t) + 12 * std::sin(2 * kPi * 5.1 * t) + 20 * std::sin(2 * kPi * 0.45 * t);
        phase += f / kRate;
        // Keeping the phase in [0,1) makes 2*phase-1 a rising saw in [-1,1).
        phase -= std::floor(phase);
        double saw = 2 * phase - 1;
        // Loudness swings between 0.1 and 1.0.
        double near = 0.55 + 0.45 * std::sin(2 * kPi * 0.9 * t + 1.0);
        double env = std::min(1.0, t / 0.15) * std::min(1.0, (1.6 - t) / 0.3);
        s[i] = env * near * hp.run(bp.run(saw) + 0.3 * saw);
    }
    normalise(s, 0.55);
    return s;
}

// A voice-like sound: a pulse train through three vowel formants.
void voice(Samples& s, double t0, double len, double f0from, double f0to, const double formants[3], double amp, Noise& n, double breath)
{
    Biquad f1, f2, f3;
    f1.bandpass(formants[0], 5);
    f2.bandpass(formants[1], 6);
    f3.bandpass(formants[2], 8);
    double phase = 0;
    const size_t start = static_cast<size_t>(t0 * kRate), count = static_cast<size_t>(len * kRate);
    // count is the requested length, and the loop also stops at the buffer's end.
    for (size_t i = 0; i < count && start + i < s.size(); ++i) {
        double u = double(i) / count;
        // The fundamental glides linearly from f0from to f0to, with 1.5% vibrato at 5.5 Hz, since
        // u*len is seconds since t0.
        double f0 = (f0from + (f0to - f0from) * u) * (1.0 + 0.015 * std::sin(2 * kPi * 5.5 * u * len));
        phase += f0 / kRate;
        double pulse = 0;
        // Each time the phase passes 1, that sample gets an impulse, which gives a pulse train at
        // f0.
        if (phase >= 1.0) {
            phase -= 1.0;
            pulse = 1.0;
        }
        double src = pulse * 8 + breath * n.next();
        double env = std::sin(kPi * std::pow(u, 0.6));
        // The three formants are weighted 1, 0.7 and 0.3.
        s[start + i] += amp * env * (f1.run(src) + 0.7 * f2.run(src) + 0.3 * f3.run(src));
    }
}

Samples sick()
{
    // two rough coughs and then a long miserable groan
    Samples s = silence(1.7);
    Noise n(41);
    const double cough[3] = {750, 1250, 2600};
    // Coughs start at 0 and 0.28 s. Each adds 0.2 s of band-passed noise plus a short voiced part
    // that uses the same formants.
    for (double t : {0.0, 0.28}) {
        Biquad a, b;
        a.bandpass(cough[0], 2.5);
        b.bandpass(cough[1], 3);
        const size_t start = static_cast<size_t>(t * kRate), len = static_cast<size_t>(0.2 * kRate);
        for (size_t i = 0; i < len; ++i) {
            double u = double(i) / len;
            double env = std::min(1.0, u * 30) * std::exp(-u * 6);
            double x = n.next();
            s[start + i] += env * (a.run(x) + 0.8 * b.run(x)) * 2.0;
        }
        voice(s, t + 0.01, 0.14, 180, 140, cough, 0.5, n, 0.8);
    }
    const double oh[3] = {460, 820, 2700};
    // The groan runs from 0.62 to 1.67 s, inside the 1.7 s buffer, falling from 150 to 96 Hz with
    // little breath.
    voice(s, 0.62, 1.05, 150, 96, oh, 1.0, n, 0.15);
    normalise(s, 0.65);
    return s;
}

} // namespace

Samples effect(const std::vector<std::string>& recipe)
{
    // at throws std::out_of_range on an empty recipe.
    const std::string& name = recipe.at(0);
    // An optional second field picks the click variant through std::stoi, and the default is 1.
    if (name == "click") return click(recipe.size() > 1 ? std::stoi(recipe[1]) : 1);
    if (name == "swoosh") return swoosh();
    if (name == "error") return error();
    if (name == "knock") return knock();
    if (name == "clatter") return clatter();
    if (name == "fire") return fire();
    if (name == "fly") return fly();
    if (name == "sick") return sick();
    throw std::runtime_error("unknown sound recipe: " + name);
}

} // namespace snd
