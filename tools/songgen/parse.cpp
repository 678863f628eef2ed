// Reading the tunes' note and chord notation.
#include "music.h"

#include <sstream>
#include <stdexcept>

namespace song {

namespace {

// Reads a leading note letter and at most one sharp or flat, stores in *used how many characters
// it took, and returns the pitch class 0..11 with C as 0. "F#4" gives 5+1=6 with used 2. "Cb"
// gives -1, which the final modulo folds to 11.
int pitchClass(const std::string& s, size_t* used)
{
    static const int base[] = {9, 11, 0, 2, 4, 5, 7}; // A..G
    // Only capital A to G are accepted, so an empty name or a lowercase letter throws here.
    if (s.empty() || s[0] < 'A' || s[0] > 'G')
        throw std::runtime_error("bad note name: " + s);
    int pc = base[s[0] - 'A'];
    size_t i = 1;
    if (i < s.size() && s[i] == '#') {
        ++pc;
        ++i;
    } else if (i < s.size() && s[i] == 'b') {
        --pc;
        ++i;
    }
    *used = i;
    return (pc + 12) % 12;
}

// Turns "name:length" into a note that starts at sixteenth at. The name "r" is a rest, and its
// pitch keeps Note's default.
Note parseNote(const std::string& tok, int at)
{
    auto colon = tok.find(':');
    if (colon == std::string::npos)
        throw std::runtime_error("note without a length: " + tok);
    Note n;
    n.start = at;
    // std::stoi throws on a missing or non-numeric length, so "C5:" fails here.
    n.length = std::stoi(tok.substr(colon + 1));
    const std::string name = tok.substr(0, colon);
    if (name != "r") {
        size_t used = 0;
        int pc = pitchClass(name, &used);
        int octave = std::stoi(name.substr(used));
        // The digits after the accidental are the octave, and the result is (octave+1)*12+pc. "C4"
        // gives 60 and "F#4" gives 66.
        n.pitch = (octave + 1) * 12 + pc;
    }
    return n;
}

// The root is read the same way as a note's, and the rest of the symbol picks the chord's semitone
// steps above it. "Am7" gives root 9 with steps 0, 3, 7 and 10.
Chord parseChord(const std::string& sym)
{
    size_t used = 0;
    Chord c;
    c.root = pitchClass(sym, &used);
    const std::string q = sym.substr(used);
    if (q.empty()) c.steps = {0, 4, 7};
    else if (q == "m") c.steps = {0, 3, 7};
    else if (q == "7") c.steps = {0, 4, 7, 10};
    else if (q == "m7") c.steps = {0, 3, 7, 10};
    else throw std::runtime_error("unknown chord: " + sym);
    return c;
}

} // namespace

// Melody tokens move a running position forward in sixteenths, and each "|" checks that the bar
// just closed holds exactly perBar. Each chord token is one bar, and commas split that bar into
// equal shares. The two bar counts must agree.
Part parsePart(const std::string& melody, const std::string& chords, int perBar)
{
    Part part;
    std::istringstream in(melody);
    int at = 0, barStart = 0;
    for (std::string tok; in >> tok;) {
        if (tok == "|") {
            if (at - barStart != perBar)
                throw std::runtime_error("bar " + std::to_string(part.bars + 1) + " has " + std::to_string(at - barStart) + " sixteenths");
            barStart = at;
            ++part.bars;
            continue;
        }
        Note n = parseNote(tok, at);
        at += n.length;
        part.melody.push_back(n);
    }
    // A note after the last bar line leaves at ahead of barStart, so the melody must end on "|".
    // An empty melody passes with zero bars.
    if (at != barStart)
        throw std::runtime_error("melody does not end with a bar line");
    std::istringstream ch(chords);
    int bar = 0;
    for (std::string tok; ch >> tok;) {
        // Bar lines in the chord string only make it easier to read and are skipped.
        if (tok == "|")
            continue;
        std::vector<std::string> syms;
        std::string cur;
        // The appended comma flushes the last symbol, so "C,G7" yields two symbols. "C,," yields
        // two empty ones, which parseChord rejects.
        for (char c : tok + ",") {
            if (c == ',') {
                syms.push_back(cur);
                cur.clear();
            } else {
                cur += c;
            }
        }
        // With perBar 8, "C,G7" in bar index 2 puts C at 16 and G7 at 20, four sixteenths each.
        // Integer division leaves any remainder of the bar without a chord.
        const int each = perBar / static_cast<int>(syms.size());
        for (size_t i = 0; i < syms.size(); ++i) {
            Chord c = parseChord(syms[i]);
            c.start = bar * perBar + static_cast<int>(i) * each;
            c.length = each;
            part.chords.push_back(c);
        }
        ++bar;
    }
    if (bar != part.bars)
        throw std::runtime_error("chords for " + std::to_string(bar) + " bars, melody has " + std::to_string(part.bars));
    return part;
}

} // namespace song
