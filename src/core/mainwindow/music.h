// The music: the song list of "\Midi\", the song picks and playing through the synthesizer.
#pragma once

#include "core/state/numerics.h"
#include "core/state/paths.h"
#include "core/state/ui.h"

#include <string>
#include <vector>

namespace vorna {

// The synthesizer that plays the songs; the platform layer implements it.
class MidiLaite {
public:
    virtual ~MidiLaite() = default;
    // Loads a song of "\Midi\" by its file name ("Polkka.mid"). False when it is no song that
    // can be played; the song loaded before then stays loaded.
    virtual bool lataa(const std::string& tiedosto) = 0;
    // Plays the loaded song once from its beginning, replacing the one that plays; nothing
    // when no song has been loaded yet.
    virtual void soitaLadattu() = 0;
    virtual void pysäytä() = 0;
};

// The module `Midi` together with the main window's song list `Vorna.MidiFile`.
struct Midi {
    MidiLaite* laite = nullptr;        // the synthesizer; none when the set-up failed
    bool MiditOK = false;              // the set-up succeeded
    std::vector<std::string> MidiFile; // the song files, sorted by name
    int valittu = -1;                  // the list's selected position; -1 for none
};

// The song files of "\Midi\" under the program folder: every "*.mid", sorted by name.
std::vector<std::string> midiTiedostot(const Kansiot& kansiot);

// Random pick: draws until a song other than the first is selected. With one song that song
// is picked with one draw; an empty list draws nothing and selects nothing (-1).
int arvoBiisinPaikka(Random& rnd, int kappaleita);
void ArvoBiisi(Random& rnd, Midi& midi);
// Next in list: the song after the selected one, the first after the last or with none.
void SeuraavaBiisi(Midi& midi);

// `SoitaMidiDX`: plays the selected song, replacing the one that plays.
void SoitaMidiDX(Peli& p, Midi& midi);
// `PysäytäMidi`: stops the song that plays.
void PysäytäMidi(Midi& midi);
// The end of a song: the next one at random or in list order (`SatunnainenBiisi`).
void BiisiLoppui(Peli& p, Midi& midi);

// The player's buttons "Arvo", ">>" and "Stop".
void ArvoJaSoita(Peli& p, Midi& midi);
void SeuraavaJaSoita(Peli& p, Midi& midi);
void PysäytäSoitto(Peli& p, Midi& midi);

// Why the synthesizer could not be set up on this machine.
enum class MidiVika { EiÄänifonttia, EiÄänilaitetta, Muu };

// `AlustaMidit`'s failure path: names the place and tells the player why there is no music.
void midienAlustusEpäonnistui(Peli& p, const AjoVirhe& e, MidiVika syy);
std::string midienAlustusvirheenTeksti(const AjoVirhe& e, MidiVika syy);
// The main window's own notice of the same failure, with the synthesizer's error number and
// description (`VirhePaikka` is set by the main window).
std::string pääikkunanMidivirheenTeksti(int numero, const std::string& selite, MidiVika syy);

// The help text of the player logo on the main window.
extern const char* const PlayerLogoOhje;

} // namespace vorna
