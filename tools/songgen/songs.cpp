// The tunes: one traditional Finnish song and the old rune-song formula, with tunes of our own in
// the old dance forms (polka, waltz, jenkka, mazurka, lullaby). Notes are written bar by bar;
// lengths are in sixteenths.
#include "music.h"

namespace song {

namespace {

using namespace gm;

// Twelve bars of eight sixteenths, matched by twelve chord tokens as parsePart demands.
Song ukkoNooa()
{
    // In every song here the fourth field is perBar divided by four: 2 for 8, 3 for 12, 4 for 16
    // and 5 for 20. The string after the empty braces has as many distinct letters as the song has
    // parts pushed.
    Song s{"nooa", "Ukko Nooa", 112, 2, 0, false, 0, Style::Polka, {}, "A", {}};
    s.parts.push_back(parsePart(
        "C5:2 C5:2 C5:2 E5:2 | D5:2 D5:2 D5:2 F5:2 | E5:2 E5:2 D5:2 D5:2 | C5:8 | "
        "E5:2 E5:2 E5:2 E5:2 | G5:4 F5:4 | D5:2 D5:2 D5:2 D5:2 | F5:4 E5:4 | "
        "C5:2 C5:2 C5:2 E5:2 | D5:2 D5:2 D5:2 F5:2 | E5:2 E5:2 D5:2 D5:2 | C5:8 |",
        "C | G7 | C,G7 | C | C | C,G7 | G7 | G7,C | C | G7 | C,G7 | C", 8));
    // Rounds are listed in order. Members left out of an entry's braces take their default values,
    // so {Accordion} sets only the first.
    s.rounds = {{Accordion}, {Fiddle}, {Clarinet, Fiddle, true}, {Accordion, Accordion}, {Fiddle, -1, true, 0, 1},
                {Accordion, Fiddle, false, 2}, {Fiddle, Accordion, false, 2}};
    return s;
}

Song pihapolkka()
{
    Song s{"polkka", "Pihapolkka", 126, 2, 1, false, 7, Style::Polka, {}, "AABB", {}};
    // Each bar sums to eight, as in "G5:4 F#5:2 E5:2". "r:4" fills the last bar with a rest so
    // that the count still reaches eight.
    s.parts.push_back(parsePart(
        "B4:2 D5:2 G5:2 D5:2 | B4:4 G4:4 | A4:2 C5:2 E5:2 C5:2 | A4:4 F#4:4 | "
        "G4:2 B4:2 D5:2 B4:2 | G5:4 F#5:2 E5:2 | D5:2 C5:2 B4:2 A4:2 | G4:4 r:4 |",
        "G | G | D7 | D7 | G | C | D7 | G", 8));
    // The second part also has eight bars and eight chord tokens. "G,D7" gives each chord four
    // sixteenths.
    s.parts.push_back(parsePart(
        "F#5:2 A5:2 F#5:2 D5:2 | E5:4 C#5:4 | D5:2 F#5:2 D5:2 A4:2 | B4:4 A4:4 | "
        "G4:2 B4:2 D5:2 G5:2 | F#5:2 E5:2 D5:2 C5:2 | B4:2 D5:2 A4:2 C5:2 | G4:4 r:4 |",
        "D | A7 | D | G | G | D7 | G,D7 | G", 8));
    s.rounds = {{Accordion}, {Fiddle, Accordion}, {Accordion, Fiddle, true}};
    return s;
}

Song koivuvalssi()
{
    // Waltz bars hold twelve sixteenths, which is three quarter notes of four each.
    Song s{"valssi", "Koivuvalssi", 156, 3, -1, true, 2, Style::Waltz, {}, "ABA", {}};
    // Sixteen bars are matched by sixteen chord tokens. A held note such as "E5:12" fills a whole
    // bar by itself.
    s.parts.push_back(parsePart(
        "A4:4 D5:4 F5:4 | A5:8 G5:4 | F5:4 E5:4 D5:4 | E5:12 | G4:4 C#5:4 E5:4 | G5:8 F5:4 | E5:4 D5:4 C#5:4 | D5:12 | "
        "A4:4 D5:4 F5:4 | A5:8 Bb5:4 | A5:4 G5:4 F5:4 | G5:12 | Bb5:4 A5:4 G5:4 | F5:4 E5:4 D5:4 | E5:4 C#5:4 A4:4 | D5:12 |",
        "Dm | Dm | Bb | A | A7 | A7 | A7 | Dm | Dm | Dm | Dm | Gm | Gm | Dm | A7 | Dm", 12));
    s.parts.push_back(parsePart(
        "C5:4 F5:4 A5:4 | C6:8 A5:4 | Bb5:4 G5:4 E5:4 | F5:12 | A4:4 C5:4 F5:4 | D5:8 Bb4:4 | C5:4 E5:4 G5:4 | F5:12 | "
        "F5:4 G5:4 A5:4 | Bb5:8 G5:4 | A5:4 F5:4 D5:4 | E5:12 | A4:4 C#5:4 E5:4 | G5:4 F5:4 E5:4 | D5:4 A4:4 F4:4 | D4:12 |",
        "F | F | C7 | F | F | Bb | C7 | F | F | Gm | Dm | A | A | A7 | Dm | Dm", 12));
    s.rounds = {{Violin, -1, true}, {Accordion, Violin}};
    return s;
}

Song heinajenkka()
{
    Song s{"jenkka", "Heinäjenkka", 116, 4, -1, false, 5, Style::Jenkka, {}, "AABB", {}};
    // Jenkka bars hold sixteen sixteenths: "C5:3 D5:1 C5:2 A4:2 F4:4 A4:4" is 3+1+2+2+4+4.
    s.parts.push_back(parsePart(
        "C5:3 D5:1 C5:2 A4:2 F4:4 A4:4 | C5:3 D5:1 C5:2 A4:2 F4:8 | G4:3 A4:1 Bb4:2 G4:2 E4:4 G4:4 | Bb4:3 C5:1 Bb4:2 G4:2 E4:8 | "
        "C5:3 D5:1 C5:2 A4:2 F5:4 E5:4 | D5:3 E5:1 D5:2 Bb4:2 G4:8 | G4:3 A4:1 Bb4:2 D5:2 C5:4 E4:4 | F4:8 r:8 |",
        "F | F | C7 | C7 | F | Gm | C7 | F", 16));
    // "Bb,C7" in bar index 6 places Bb at 96 and C7 at 104, eight sixteenths each.
    s.parts.push_back(parsePart(
        "D5:4 F5:4 F5:3 E5:1 D5:2 C5:2 | Bb4:4 D5:4 F5:8 | C5:4 E5:4 G5:3 F5:1 E5:2 D5:2 | C5:4 E5:4 G5:8 | "
        "A5:4 F5:4 C5:3 D5:1 C5:2 A4:2 | Bb4:4 D5:4 G5:8 | D5:3 E5:1 F5:2 D5:2 C5:4 E5:4 | F5:8 r:8 |",
        "Bb | Bb | C | C7 | F | Gm | Bb,C7 | F", 16));
    s.rounds = {{Accordion}, {Fiddle, Accordion, true}};
    return s;
}

Song iltamasurkka()
{
    Song s{"masurkka", "Iltamasurkka", 138, 3, 0, true, 9, Style::Mazurka, {}, "AABB", {}};
    // Mazurka bars hold twelve sixteenths. "A4:8 r:4" ends the first part on a rest.
    s.parts.push_back(parsePart(
        "E5:3 F5:1 E5:4 C5:4 | A4:4 C5:4 E5:4 | D5:3 E5:1 D5:4 B4:4 | G#4:4 B4:4 E5:4 | "
        "E5:3 F5:1 E5:4 C5:4 | A5:4 G5:4 F5:4 | E5:4 D5:4 B4:4 | A4:8 r:4 |",
        "Am | Am | E7 | E7 | Am | Dm | E7 | Am", 12));
    s.parts.push_back(parsePart(
        "G4:4 C5:4 E5:4 | G5:3 A5:1 G5:4 E5:4 | F5:4 D5:4 B4:4 | C5:8 G4:4 | "
        "A4:4 C5:4 F5:4 | A5:3 G5:1 F5:4 D5:4 | E5:4 C5:4 B4:4 | A4:12 |",
        "C | C | G7 | C | F | Dm | E7 | Am", 12));
    s.rounds = {{Fiddle}, {Accordion, Fiddle, true}, {Fiddle, Accordion}};
    return s;
}

Song kehtolaulu()
{
    Song s{"kehto", "Kehtolaulu", 84, 3, 1, true, 4, Style::Cradle, {}, "AABB", {}};
    // "Am,B7" in bar index 6 with perBar 12 gives Am at 72 and B7 at 78, six sixteenths each.
    s.parts.push_back(parsePart(
        "B4:4 E5:2 G5:4 F#5:2 | E5:6 B4:6 | C5:4 E5:2 A5:4 G5:2 | F#5:12 | "
        "B4:4 E5:2 G5:4 F#5:2 | E5:4 D5:2 C5:4 B4:2 | A4:4 C5:2 B4:4 D#5:2 | E5:12 |",
        "Em | Em | Am | B7 | Em | C | Am,B7 | Em", 12));
    s.parts.push_back(parsePart(
        "D5:4 G5:2 B5:4 A5:2 | G5:6 D5:6 | E5:4 G5:2 C6:4 B5:2 | A5:12 | "
        "B5:4 A5:2 G5:4 F#5:2 | E5:4 G5:2 B4:4 E5:2 | C5:4 A4:2 B4:4 D#5:2 | E5:12 |",
        "G | G | C | D7 | G | Em | Am,B7 | Em", 12));
    s.rounds = {{Flute, -1, true}, {Violin, Flute, true}};
    return s;
}

Song runolaulu()
{
    Song s{"runo", "Runolaulu", 100, 5, -1, true, 2, Style::Rune, {}, "A", {}};
    // Four bars of twenty sixteenths each, five quarter notes a bar, with one chord token per bar.
    s.parts.push_back(parsePart(
        "D4:2 E4:2 F4:2 G4:2 A4:2 A4:2 G4:4 F4:4 | G4:2 F4:2 E4:2 F4:2 G4:2 E4:2 D4:4 D4:4 | "
        "A4:2 A4:2 A4:2 G4:2 F4:2 G4:2 A4:4 A4:4 | G4:2 F4:2 E4:2 D4:2 E4:2 F4:2 E4:4 D4:4 |",
        "Dm | Dm | C | Dm", 20));
    // Eight rounds over the single part, with the entries in the order they are played.
    s.rounds = {{PanFlute}, {ChoirAahs}, {Harp, -1, true, 0, 1}, {PanFlute, ChoirAahs}, {Fiddle},
                {ChoirAahs, PanFlute}, {PanFlute, -1, false, 0, 1}, {Harp, -1, true}};
    return s;
}

} // namespace

// Builds the list on the first call and then returns the same object for the rest of the run. A
// parse error in any song propagates as an exception from that call. Because the static was then
// not initialised, the next call tries again.
const std::vector<Song>& songs()
{
    // The songs appear in this order.
    static const std::vector<Song> all = {ukkoNooa(), pihapolkka(), koivuvalssi(), heinajenkka(), iltamasurkka(), kehtolaulu(), runolaulu()};
    return all;
}

} // namespace song
