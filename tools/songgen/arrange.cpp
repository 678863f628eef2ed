// The arranger: the same accompaniment patterns a village band would play.
#include "arrange.h"

#include <algorithm>
#include <stdexcept>

namespace song {

namespace {

// The channel number is also the MIDI channel in each status byte and the index of its track.
enum Channel { Lead = 0, Second = 1, Chords = 2, Bass = 3, Kantele = 4 };

class Builder {
public:
    // Five tracks, one per channel; each gets volume (CC 7), pan (CC 10) and reverb (CC 91) at
    // tick 0, while the Lead and Second programs are set per round.
    explicit Builder(const Song& s) : s_(s), tracks_(5)
    {
        const char* names[] = {"Melodia", "Stemma", "Harmonikka", "Basso", "Kantele"};
        const int pans[] = {64, 40, 88, 64, 30};
        const int volumes[] = {110, 84, 84, 100, 92};
        for (int c = 0; c < 5; ++c) {
            tracks_[c].name = names[c];
            control(c, 0, 7, volumes[c]);
            control(c, 0, 10, pans[c]);
            control(c, 0, 91, 56);
        }
        program(Chords, 0, gm::Accordion);
        // Rune and Cradle get a cello bass, the other styles an acoustic bass.
        program(Bass, 0, s.style == Style::Rune || s.style == Style::Cradle ? gm::Cello : gm::AcousticBass);
        program(Kantele, 0, gm::Harp);
    }

    void note(int ch, int tick, int len, int pitch, int vel)
    {
        // Rests (pitch -1) and notes of no length are dropped without an event.
        if (pitch < 0 || len <= 0)
            return;
        pitch = std::clamp(pitch, 0, 127);
        vel = std::clamp(vel, 1, 127);
        // Notes other than lead and bass start 0 to 8 ticks late by a fixed formula so chord tones
        // do not strike together, e.g. tick 480, pitch 64: (3360 + 832) % 9 = 7 ticks late.
        const int late = ch == Bass || ch == Lead ? 0 : static_cast<int>((tick * 7 + pitch * 13) % 9);
        auto& ev = tracks_[ch].events;
        // Order 2 for note on and 0 for note off: at the same tick the writer puts offs first, so
        // a repeated pitch is released before it is struck again.
        ev.push_back({tick + late, 2, static_cast<uint8_t>(0x90 | ch), static_cast<uint8_t>(pitch), static_cast<uint8_t>(vel)});
        // The late start is taken off the length so the note still ends at tick + len, e.g. len
        // 240, late 7: on at 487, off at 720; a note shorter than its delay still lasts 1 tick.
        ev.push_back({tick + late + std::max(1, len - late), 0, static_cast<uint8_t>(0x80 | ch), static_cast<uint8_t>(pitch), 0});
        // end_ uses the note's end without the delay.
        end_ = std::max(end_, tick + len);
    }
    void program(int ch, int tick, int prog) { tracks_[ch].events.push_back({tick, 1, static_cast<uint8_t>(0xC0 | ch), static_cast<uint8_t>(prog), 0}); }
    void control(int ch, int tick, int cc, int v)
    {
        tracks_[ch].events.push_back({tick, 1, static_cast<uint8_t>(0xB0 | ch), static_cast<uint8_t>(cc), static_cast<uint8_t>(v)});
    }

    // Moves the tracks out, leaving the builder empty, so it is taken once.
    Arrangement take(std::vector<std::pair<int, int>> tempos)
    {
        Arrangement a;
        a.tracks = std::move(tracks_);
        a.tempos = std::move(tempos);
        a.endTick = end_;
        return a;
    }

private:
    const Song& s_;
    std::vector<Track> tracks_;
    int end_ = 0;
};

// Chord tones in close position around a centre pitch.
std::vector<int> voicing(const Chord& c, int transpose, int centre, bool fifthsOnly = false)
{
    // Each tone is folded into [centre - 6, centre + 6), e.g. G7 around 62: G 67, B 59, D 62, F
    // 65, sorted 59 62 65 67.
    std::vector<int> out;
    for (int st : c.steps) {
        if (fifthsOnly && st != 0 && st != 7)
            continue;
        int p = c.root + transpose + st;
        while (p < centre - 6)
            p += 12;
        while (p >= centre + 6)
            p -= 12;
        out.push_back(p);
    }
    std::sort(out.begin(), out.end());
    return out;
}

int bassNote(const Chord& c, int transpose, bool fifth)
{
    // The root lands in 36..47 and one above 43 drops an octave, giving 32..43, e.g. A is 45 then
    // 33; a fifth above 45 also drops, e.g. E 40 gives 47, then 35.
    int p = 36 + ((c.root + transpose) % 12 + 12) % 12; // C2..B2
    if (p > 43)
        p -= 12;
    return fifth ? p + 7 - (p + 7 > 45 ? 12 : 0) : p;
}

// The diatonic third below a melody note (harmonic minor in minor keys).
int thirdBelow(int pitch, int tonic, bool minor)
{
    static const int major[] = {0, 2, 4, 5, 7, 9, 11};
    static const int harmonicMinor[] = {0, 2, 3, 5, 7, 8, 11};
    const int* scale = minor ? harmonicMinor : major;
    // rel is kept in 0..11 even when pitch is below tonic.
    const int rel = ((pitch - tonic) % 12 + 12) % 12;
    for (int d = 0; d < 7; ++d)
        if (scale[d] == rel) {
            // (d + 5) % 7 is the degree two steps down, e.g. in C major E (d 2) goes to C, 4
            // below; C (d 0) gives 0 - 9, raised by 12 to 3, so A; a note outside the scale falls
            // through to a minor third below.
            int down = rel - scale[(d + 5) % 7];
            if (down <= 0)
                down += 12;
            return pitch - down;
        }
    return pitch - 3;
}

const Chord& chordAt(const Part& p, int at)
{
    // The first chord covering the position wins; a position past them all gets the last chord.
    for (const Chord& c : p.chords)
        if (at >= c.start && at < c.start + c.length)
            return c;
    return p.chords.back();
}

class Arranger {
public:
    // perBar_ is a bar in sixteenths, e.g. 16 for four beats.
    explicit Arranger(const Song& s) : s_(s), b_(s), perBar_(s.beatsPerBar * 4) {}

    // Positions run in sixteenths through intro, rounds and ending, and t() turns them into ticks;
    // the tempo list starts at the song's bpm and the ending adds a slower one.
    Arrangement run()
    {
        int at = 0;
        at = intro(at);
        for (size_t r = 0; r < s_.rounds.size(); ++r)
            at = round(at, s_.rounds[r], static_cast<int>(r));
        std::vector<std::pair<int, int>> tempos = {{0, s_.bpm}};
        at = ending(at, &tempos);
        return b_.take(std::move(tempos));
    }

private:
    // E.g. 4 sixteenths are 480 ticks.
    static int t(int sixteenths) { return sixteenths * kSixteenth; }

    int intro(int at)
    {
        Part p;
        p.bars = 2;
        // Two bars of accompaniment alone: the tonic triad, then a dominant seventh on the fifth;
        // only accompany runs, so the round's lead is not heard, and Cradle and Rune take the
        // kantele pattern.
        Chord tonic{s_.tonic, s_.minor ? std::vector<int>{0, 3, 7} : std::vector<int>{0, 4, 7}, 0, perBar_};
        Chord dominant{(s_.tonic + 7) % 12, {0, 4, 7, 10}, perBar_, perBar_};
        p.chords = {tonic, dominant};
        accompany(p, at, Round{gm::Accordion, -1, s_.style == Style::Cradle || s_.style == Style::Rune}, 0);
        return at + 2 * perBar_;
    }

    int round(int at, const Round& r, int index)
    {
        // Programs are sent at each round's start so every round can change instruments.
        b_.program(Lead, t(at), r.lead);
        if (r.harmony >= 0)
            b_.program(Second, t(at), r.harmony);
        // Odd rounds play 6 softer.
        const int dyn = index % 2 ? -6 : 0;
        for (char name : s_.form) {
            // A form letter picks a part, 'A' being the first; .at throws on a letter past the
            // parts.
            const Part& p = s_.parts.at(static_cast<size_t>(name - 'A'));
            for (const Note& n : p.melody) {
                if (n.pitch < 0)
                    continue;
                const int pitch = n.pitch + r.transpose + 12 * r.octave;
                const bool downbeat = n.start % perBar_ == 0;
                // A harp lead is held 1.6 times its length so notes ring over each other; others
                // are slightly detached.
                const double legato = r.lead == gm::Harp ? 1.6 : 0.94;
                b_.note(Lead, t(at + n.start), static_cast<int>(t(n.length) * legato), pitch, 88 + dyn + (downbeat ? 10 : 0));
                // The second voice follows the lead's rhythm; when the lead is raised an octave,
                // the second is dropped by 12 so it stays lower.
                if (r.harmony >= 0)
                    b_.note(Second, t(at + n.start), static_cast<int>(t(n.length) * 0.94),
                            second(pitch, chordAt(p, n.start), r.transpose) - (r.octave > 0 ? 12 : 0), 66 + dyn);
            }
            accompany(p, at, r, dyn);
            at += p.bars * perBar_;
        }
        return at;
    }

    // The second voice: a chord tone a third or fourth below a chord tone of the melody, else the
    // scale's third below.
    int second(int pitch, const Chord& c, int transpose) const
    {
        // Compares the pitch class with the chord's steps above its transposed root.
        auto inChord = [&](int q) {
            const int rel = ((q - c.root - transpose) % 12 + 12) % 12;
            return std::find(c.steps.begin(), c.steps.end(), rel) != c.steps.end();
        };
        // Tries 3, 4 and 5 semitones down in that order, e.g. over C major a melody G gives E.
        if (inChord(pitch))
            for (int down : {3, 4, 5})
                if (inChord(pitch - down))
                    return pitch - down;
        return thirdBelow(pitch, s_.tonic + transpose, s_.minor);
    }

    void accompany(const Part& p, int at, const Round& r, int dyn)
    {
        // The chord is looked up on every beat, so a bar with two chords changes halfway.
        for (int bar = 0; bar < p.bars; ++bar) {
            const int b0 = bar * perBar_;
            for (int beat = 0; beat < s_.beatsPerBar; ++beat) {
                const int pos = b0 + beat * 4;
                const Chord& c = chordAt(p, pos);
                beatPattern(c, at + pos, beat, bar, r, dyn);
            }
        }
    }

    void stab(const Chord& c, int at, int len, int tr, int vel)
    {
        for (int pitch : voicing(c, tr, 62))
            b_.note(Chords, t(at), t(len), pitch, vel);
    }

    void arpeggio(const Chord& c, int at, int count, int tr, int vel, int step = 2)
    {
        // Around 55 the run is low, top, low + 12, middle + 12, top + 12, low + 12, repeated; a
        // two-tone chord uses its upper tone for the top; each note lasts three steps so they
        // overlap, and every second one is 8 softer.
        std::vector<int> tones = voicing(c, tr, 55);
        std::vector<int> run = {tones[0], tones[tones.size() > 2 ? 2 : 1], tones[0] + 12, tones[1] + 12, tones[tones.size() > 2 ? 2 : 1] + 12, tones[0] + 12};
        for (int i = 0; i < count; ++i)
            b_.note(Kantele, t(at + i * step), t(step * 3), run[static_cast<size_t>(i) % run.size()], vel - (i % 2 ? 8 : 0));
    }

    void beatPattern(const Chord& c, int at, int beat, int bar, const Round& r, int dyn)
    {
        const int tr = r.transpose;
        const bool kantele = r.kantele;
        // Polka: bass on every beat (fifth on beat 1) and an accompaniment half a beat after it;
        // Jenkka: bass on even beats, stabs on odd beats; Waltz and Mazurka: bass on the first
        // beat with the fifth every other bar, Mazurka accenting beat 1; Cradle: a high root and
        // fifth; Rune: a bar-long drone of root and fifth.
        switch (s_.style) {
        case Style::Polka:
            b_.note(Bass, t(at), t(2), bassNote(c, tr, beat == 1), 90 + dyn);
            if (kantele) arpeggio(c, at, 2, tr, 64 + dyn);
            else stab(c, at + 2, 2, tr, 60 + dyn);
            break;
        case Style::Jenkka:
            if (beat % 2 == 0) b_.note(Bass, t(at), t(3), bassNote(c, tr, beat == 2), 88 + dyn);
            else if (!kantele) stab(c, at, 3, tr, 60 + dyn);
            if (kantele) arpeggio(c, at, 2, tr, 62 + dyn);
            break;
        case Style::Waltz:
        case Style::Mazurka:
            if (beat == 0) b_.note(Bass, t(at), t(4), bassNote(c, tr, bar % 2 == 1), 88 + dyn);
            else if (!kantele) stab(c, at, 3, tr, (s_.style == Style::Mazurka && beat == 1 ? 70 : 58) + dyn);
            if (kantele) arpeggio(c, at, 2, tr, 60 + dyn);
            break;
        case Style::Cradle:
            if (beat == 0) b_.note(Bass, t(at), t(6), bassNote(c, tr, false) + 12, 64 + dyn);
            if (beat == 1) b_.note(Bass, t(at + 2), t(6), bassNote(c, tr, true) + 12, 56 + dyn);
            arpeggio(c, at, 2, tr, 58 + dyn);
            break;
        case Style::Rune:
            if (beat == 0)
                for (int pitch : voicing(c, tr, 44, true))
                    b_.note(Bass, t(at), t(s_.beatsPerBar * 4), pitch, 62 + dyn);
            arpeggio(c, at, 2, tr, (beat == 0 || beat == 3 ? 66 : 54) + dyn);
            break;
        }
    }

    int ending(int at, std::vector<std::pair<int, int>>* tempos)
    {
        // Slows to three quarters of the tempo with integer division, e.g. 120 to 90.
        tempos->push_back({t(at), s_.bpm * 3 / 4});
        const int len = perBar_ * 2;
        Chord tonic{s_.tonic, s_.minor ? std::vector<int>{0, 3, 7} : std::vector<int>{0, 4, 7}, 0, len};
        const Round& last = s_.rounds.back();
        const int tr = last.transpose;
        // Two bars on the tonic, in the last round's key and with its accompaniment.
        b_.note(Bass, t(at), t(len), bassNote(tonic, tr, false), 84);
        if (!last.kantele)
            stab(tonic, at, len, tr, 66);
        arpeggio(tonic, at, 6, tr, 62, 1);
        // top ends as the last sounded melody note of the last part in the form, held as the final
        // lead note; with no sounded note it stays 0.
        int top = 0;
        for (const Note& n : s_.parts.at(static_cast<size_t>(s_.form.back() - 'A')).melody)
            if (n.pitch >= 0)
                top = n.pitch;
        b_.note(Lead, t(at), t(len), top + tr + 12 * last.octave, 84);
        return at + len;
    }

    const Song& s_;
    Builder b_;
    int perBar_;
};

} // namespace

Arrangement arrange(const Song& s)
{
    // Checked here because the intro, ending and chord lookup use the last element of these.
    if (s.parts.empty() || s.rounds.empty() || s.form.empty())
        throw std::runtime_error("song " + s.key + " has no parts, rounds or form");
    return Arranger(s).run();
}

double lengthSeconds(const Arrangement& a)
{
    double seconds = 0;
    for (size_t i = 0; i < a.tempos.size(); ++i) {
        int from = a.tempos[i].first;
        int to = i + 1 < a.tempos.size() ? a.tempos[i + 1].first : a.endTick;
        // Each tempo span counts its quarter notes at 60 / bpm seconds, e.g. 960 ticks at 120 are
        // 1 second; the last span runs to endTick.
        seconds += double(to - from) / kTicks * 60.0 / a.tempos[i].second;
    }
    return seconds;
}

} // namespace song
