// Turns a tune into MIDI events: melody, harmony, accordion or kantele chords and bass, round by round.
#pragma once

#include "music.h"

#include <cstdint>
#include <vector>

namespace song {

struct Event {
    int tick = 0;
    int order = 0; // at the same tick: 0 note off, 1 program/controller, 2 note on
    uint8_t status = 0;
    uint8_t a = 0;
    uint8_t b = 0;
};

struct Track {
    std::string name;
    std::vector<Event> events;
};

struct Arrangement {
    std::vector<Track> tracks;
    std::vector<std::pair<int, int>> tempos; // tick, quarter notes a minute
    int endTick = 0;
};

Arrangement arrange(const Song& s);

// Seconds from the start to the end tick, following the tempo changes.
double lengthSeconds(const Arrangement& a);

} // namespace song
