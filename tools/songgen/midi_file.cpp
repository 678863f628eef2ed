// Writing the arrangement as a format-1 MIDI file: a tempo track and one track per instrument.
#include "midi_file.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

namespace song {

namespace {

// Groups of 7 bits are collected low group first and written in reverse, with the high bit set on
// all but the last byte, e.g. 200 becomes 0x81 0x48; 32 bits need at most 5 bytes.
void varLen(std::string& out, uint32_t v)
{
    uint8_t buf[5];
    int n = 0;
    buf[n++] = v & 0x7F;
    while (v >>= 7)
        buf[n++] = static_cast<uint8_t>((v & 0x7F) | 0x80);
    while (n > 0)
        out.push_back(static_cast<char>(buf[--n]));
}

// Writes the lowest bytes of v, most significant first.
void be(std::string& out, uint32_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A meta event: delta time, 0xFF, type, data length, data.
void meta(std::string& out, uint32_t delta, uint8_t type, const std::string& data)
{
    varLen(out, delta);
    out.push_back(static_cast<char>(0xFF));
    out.push_back(static_cast<char>(type));
    varLen(out, static_cast<uint32_t>(data.size()));
    out += data;
}

// A track chunk: "MTrk" and the body's length in four bytes, then the body.
std::string chunk(const std::string& body)
{
    std::string out = "MTrk";
    be(out, static_cast<uint32_t>(body.size()), 4);
    return out + body;
}

std::string tempoTrack(const Song& s, const Arrangement& a)
{
    std::string t;
    meta(t, 0, 0x03, s.title);
    // Cradle is written 6/8: numerator 6, denominator 2^3, 36 MIDI clocks per dotted-quarter
    // click; others are beatsPerBar/4 with 24 clocks per quarter; 8 thirty-seconds per quarter in
    // both.
    const bool compound = s.style == Style::Cradle;
    std::string sig;
    sig.push_back(static_cast<char>(compound ? 6 : s.beatsPerBar));
    sig.push_back(static_cast<char>(compound ? 3 : 2));
    sig.push_back(static_cast<char>(compound ? 36 : 24));
    sig.push_back(8);
    meta(t, 0, 0x58, sig);
    // Sharps or flats as a signed byte, then 1 for minor.
    meta(t, 0, 0x59, std::string{static_cast<char>(s.keySignature), static_cast<char>(s.minor ? 1 : 0)});
    int last = 0;
    for (const auto& [tick, bpm] : a.tempos) {
        std::string us;
        // Microseconds per quarter note, e.g. 120 bpm gives 500000.
        be(us, static_cast<uint32_t>(60000000 / bpm), 3);
        meta(t, static_cast<uint32_t>(tick - last), 0x51, us);
        last = tick;
    }
    meta(t, static_cast<uint32_t>(std::max(0, a.endTick - last)), 0x2F, "");
    return chunk(t);
}

std::string instrumentTrack(const Track& tr, int endTick)
{
    std::vector<Event> ev = tr.events;
    // Stable, so events with the same tick and order keep the order they were added in.
    std::stable_sort(ev.begin(), ev.end(), [](const Event& x, const Event& y) {
        return x.tick != y.tick ? x.tick < y.tick : x.order < y.order;
    });
    std::string t;
    meta(t, 0, 0x03, tr.name);
    int last = 0;
    for (const Event& e : ev) {
        varLen(t, static_cast<uint32_t>(e.tick - last));
        last = e.tick;
        t.push_back(static_cast<char>(e.status));
        t.push_back(static_cast<char>(e.a));
        // A program change has one data byte, other events two.
        if ((e.status & 0xF0) != 0xC0)
            t.push_back(static_cast<char>(e.b));
    }
    meta(t, static_cast<uint32_t>(std::max(0, endTick - last)), 0x2F, "");
    return chunk(t);
}

} // namespace

void writeMidi(const std::filesystem::path& path, const Song& s, const Arrangement& a)
{
    std::string file = "MThd";
    be(file, 6, 4);
    be(file, 1, 2);
    // One track per instrument plus the tempo track.
    be(file, static_cast<uint32_t>(a.tracks.size() + 1), 2);
    be(file, kTicks, 2);
    // A delayed note can end after endTick, so every track ends at the latest event tick.
    int end = a.endTick;
    for (const Track& tr : a.tracks)
        for (const Event& e : tr.events)
            end = std::max(end, e.tick);
    file += tempoTrack(s, a);
    for (const Track& tr : a.tracks)
        file += instrumentTrack(tr, end);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace song
