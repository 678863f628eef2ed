// Tunes as the arranger reads them: melody notes on a sixteenth grid and one or two chords a bar.
#pragma once

#include <string>
#include <vector>

namespace song {

inline constexpr int kTicks = 480; // per quarter note
inline constexpr int kSixteenth = kTicks / 4;

struct Note {
    int pitch = -1; // MIDI note, -1 for a rest
    int start = 0;  // in sixteenths from the start of the part
    int length = 0; // in sixteenths
};

struct Chord {
    int root = 0;           // pitch class
    std::vector<int> steps; // semitones above the root
    int start = 0;          // in sixteenths
    int length = 0;
};

struct Part {
    std::vector<Note> melody;
    std::vector<Chord> chords;
    int bars = 0;
};

enum class Style { Polka, Waltz, Jenkka, Mazurka, Cradle, Rune };

// General MIDI programs (numbered from 0) that stand in for the folk instruments.
namespace gm {
inline constexpr int Accordion = 21, Harp = 46, Violin = 40, Fiddle = 110, Flute = 73, Clarinet = 71, AcousticBass = 32,
                     Cello = 42, PanFlute = 75, ChoirAahs = 52, Nylon = 24;
}

// One pass through the tune and who plays it.
struct Round {
    int lead;            // program of the melody
    int harmony = -1;    // program of a voice a third below, -1 for none
    bool kantele = false; // broken chords on the harp instead of the accordion's chords
    int transpose = 0;
    int octave = 0;       // the lead an octave higher (+1) or lower (-1)
};

struct Song {
    std::string key;
    std::string title;
    int bpm = 120;           // quarter notes a minute
    int beatsPerBar = 4;     // quarter beats (6/8 is written as 3)
    int keySignature = 0;    // sharps (+) or flats (-), for the file's key signature
    bool minor = false;
    int tonic = 0;           // pitch class of the key
    Style style = Style::Polka;
    std::vector<Part> parts; // A, B, ...
    std::string form;        // "AABB"
    std::vector<Round> rounds;
};

// Parses "C5:2 D#5:4 r:4 | ..." (lengths in sixteenths; bar lines are checked) and chord lines
// "C G7 | Am,E7 ..." (one or two chords a bar, split evenly). Throws on a bar of the wrong length.
Part parsePart(const std::string& melody, const std::string& chords, int sixteenthsPerBar);

const std::vector<Song>& songs();

} // namespace song
