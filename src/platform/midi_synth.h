// The music's synthesizer: FluidSynth with a General MIDI soundfont, heard through the
// machine's sound service. The end of a song is noticed on the UI thread.
#pragma once

#include "core/mainwindow/music.h"
#include "core/state/paths.h"

#include <QTimer>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vorna::platform {

// The General MIDI soundfont: FluidR3_GM when it is installed, else TimGM6mb (Debian's
// /usr/share/sounds/sf2); empty when there is none.
std::filesystem::path gmÄänifontti();

class FluidMidi : public MidiLaite {
public:
    explicit FluidMidi(Kansiot kansiot);
    ~FluidMidi() override;
    FluidMidi(const FluidMidi&) = delete;
    FluidMidi& operator=(const FluidMidi&) = delete;

    // `AlustaMidit`: the synthesizer and its sound output (PulseAudio, PipeWire or ALSA).
    // False after telling the player why there is no music.
    bool AlustaMidit(Peli& p);
    // The last set-up failure: its error number (53 no soundfont, 440 no sound output), its
    // description and its cause.
    struct Vika {
        int numero = 0;
        std::string selite;
        MidiVika syy = MidiVika::Muu;
    };
    const Vika& viimeVika() const { return vika_; }
    // The synthesizer alone, with no sound output: `kirjoita` renders it (tests).
    void alustaIlmanÄäntä(const std::filesystem::path& äänifontti);
    // `SuljeMidit`: stops the music and shuts the synthesizer and its output down.
    bool SuljeMidit();

    bool lataa(const std::string& tiedosto) override;
    void soitaLadattu() override;
    void pysäytä() override;

    // Called on the UI thread when a song has played to its end (not when it was stopped or
    // replaced).
    std::function<void()> loppui;

    // Renders stereo 16-bit frames (interleaved) while there is no sound output.
    void kirjoita(int16_t* puskuri, int kehyksiä);
    // A song plays now.
    bool soi() const { return soitetaan_; }

private:
    struct Sisus;
    void luoSyntetisaattori(const std::filesystem::path& äänifontti);
    void avaaÄänilaite();
    void tarkastaLoppu();

    Kansiot kansiot_;
    std::unique_ptr<Sisus> d_;
    Vika vika_;
    std::vector<char> ladattu_; // the song loaded last
    bool soitetaan_ = false;
    QTimer vahti_;
};

} // namespace vorna::platform
