// The music's synthesizer: FluidSynth.
#include "platform/midi_synth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string_view>

namespace fs = std::filesystem;

namespace vorna::platform {

// Holds the four FluidSynth handles, each null until created; `SuljeMidit` deletes whichever are
// set and nulls them again, so any of them may be null at any moment after construction.
struct FluidMidi::Sisus {
    fluid_settings_t* asetukset = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* soitin = nullptr;
    // Non-null while the sound service renders through `renderöi`; `kirjoita` then writes silence
    // instead of rendering.
    fluid_audio_driver_t* ajuri = nullptr;
    // Held while the synthesizer renders and while its song player is replaced: FluidSynth
    // must not render while a player is deleted.
    std::mutex lukko;

    // The sound output's callback on its own thread: one period, effects mixed in.
    static int renderöi(void* data, int kehyksiä, int, float*[], int kanavia, float* ulos[])
    {
        // `data` is the `Sisus` handed to `new_fluid_audio_driver2` as `d_.get()`.
        auto* d = static_cast<Sisus*>(data);
        // The buffers are zeroed first because `fluid_synth_process` adds its output to what the
        // buffers already hold.
        for (int i = 0; i < kanavia; ++i)
            std::fill(ulos[i], ulos[i] + kehyksiä, 0.0f);
        std::lock_guard lukko(d->lukko);
        // The same buffers go in as both effect and dry outputs, so reverb and chorus are mixed
        // into the channels the driver plays; FluidSynth's status goes back to the driver.
        return fluid_synth_process(d->synth, kehyksiä, kanavia, ulos, kanavia, ulos);
    }
};

namespace {
// A set-up failure and its cause on this machine.
struct Alustusvirhe : AjoVirhe {
    // Carries the `MidiVika` cause beside `AjoVirhe`'s number and description; `AlustaMidit`
    // copies all three into `vika_`.
    Alustusvirhe(MidiVika s, int numero, std::string selite = {})
        : AjoVirhe(numero, std::move(selite))
        , syy(s)
    {
    }
    MidiVika syy;
};

// The number of an automation object's failure, as the music's set-up has always reported.
constexpr int AutomaatioVirhe = 440;

// The sound services tried in this order.
constexpr const char* Äänipalvelut[] = {"pulseaudio", "pipewire", "alsa"};

// Catches FluidSynth's error messages while it lives, for the failure's description.
class Virheloki {
public:
    Virheloki()
    {
        // While a `Virheloki` exists, error and panic messages go to `kirjaa`, which overwrites
        // `viesti`, so only the latest message is kept.
        fluid_set_log_function(FLUID_ERR, kirjaa, &viesti);
        fluid_set_log_function(FLUID_PANIC, kirjaa, &viesti);
    }
    ~Virheloki()
    {
        // Logging goes back to FluidSynth's default on destruction; a throw copies `loki.viesti`
        // into the exception before this runs.
        fluid_set_log_function(FLUID_ERR, fluid_default_log_function, nullptr);
        fluid_set_log_function(FLUID_PANIC, fluid_default_log_function, nullptr);
    }
    // Not copyable, because FluidSynth holds the address of `viesti`.
    Virheloki(const Virheloki&) = delete;
    Virheloki& operator=(const Virheloki&) = delete;
    std::string viesti;

private:
    // A null text is stored as empty.
    static void kirjaa(int, const char* teksti, void* data)
    {
        *static_cast<std::string*>(data) = teksti ? teksti : "";
    }
};

// Walks every option FluidSynth lists for "audio.driver" and reports whether `nimi` is one of
// them; once the flag is set it stays true.
bool onPalvelu(fluid_settings_t* asetukset, const char* nimi)
{
    std::pair<const char*, bool> haku{nimi, false};
    fluid_settings_foreach_option(asetukset, "audio.driver", &haku, [](void* data, const char*, const char* vaihtoehto) {
        auto* h = static_cast<std::pair<const char*, bool>*>(data);
        h->second = h->second || std::string_view(vaihtoehto) == h->first;
    });
    return haku.second;
}

// A standard MIDI file starts with the "MThd" header chunk, 14 bytes long; shorter data or other
// first bytes are refused.
bool onMidi(const std::vector<char>& tavut)
{
    return tavut.size() >= 14 && std::equal(tavut.begin(), tavut.begin() + 4, "MThd");
}
} // namespace

fs::path gmÄänifontti()
{
    // Tried in this order, and the first regular file wins; an error such as a denied lookup
    // counts as absent through `ec`.
    for (const char* polku : {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
                              "/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/soundfonts/FluidR3_GM.sf2",
                              "/usr/share/soundfonts/default.sf2"}) {
        std::error_code ec;
        if (fs::is_regular_file(polku, ec))
            return polku;
    }
    // An empty path means no soundfont; `AlustaMidit` turns it into `EiÄänifonttia`.
    return {};
}

FluidMidi::FluidMidi(Kansiot kansiot)
    : kansiot_(std::move(kansiot))
    , d_(std::make_unique<Sisus>())
{
    // Polls on the UI thread every 200 ms, so `loppui` fires up to 200 ms after a song ends.
    vahti_.setInterval(200);
    QObject::connect(&vahti_, &QTimer::timeout, [this] { tarkastaLoppu(); });
}

// Frees every FluidSynth object before `d_` is released.
FluidMidi::~FluidMidi() { SuljeMidit(); }

// Only `Alustusvirhe` is caught: the failure is stored, whatever was created is freed, and the
// player is told; other exceptions pass through.
bool FluidMidi::AlustaMidit(Peli& p)
{
    try {
        fs::path äänifontti = gmÄänifontti();
        if (äänifontti.empty())
            throw Alustusvirhe(MidiVika::EiÄänifonttia, Virhe::EiTiedostoa);
        // The synthesizer comes before the output, because the driver calls `renderöi` on
        // `d_->synth` as soon as it opens.
        luoSyntetisaattori(äänifontti);
        avaaÄänilaite();
        return true;
    } catch (const Alustusvirhe& e) {
        vika_ = {e.numero(), e.selite(), e.syy};
        SuljeMidit();
        midienAlustusEpäonnistui(p, e, e.syy);
        return false;
    }
}

// An `Alustusvirhe` thrown here reaches the caller, who can catch it as `AjoVirhe`; no sound
// service is opened.
void FluidMidi::alustaIlmanÄäntä(const fs::path& äänifontti) { luoSyntetisaattori(äänifontti); }

// Each failure throws with FluidSynth's last logged message; objects already created stay in `d_`
// for `SuljeMidit` to free.
void FluidMidi::luoSyntetisaattori(const fs::path& äänifontti)
{
    Virheloki loki;
    d_->asetukset = new_fluid_settings();
    if (!d_->asetukset)
        throw Alustusvirhe(MidiVika::Muu, AutomaatioVirhe, loki.viesti);
    fluid_settings_setnum(d_->asetukset, "synth.gain", 0.5);
    // Background music needs no low latency: larger periods wake the sound thread less often.
    fluid_settings_setint(d_->asetukset, "audio.period-size", 512);
    // Four periods of 512 frames buffer 2048 frames, about 46 ms at FluidSynth's default 44100 Hz.
    fluid_settings_setint(d_->asetukset, "audio.periods", 4);
    d_->synth = new_fluid_synth(d_->asetukset);
    if (!d_->synth)
        throw Alustusvirhe(MidiVika::Muu, AutomaatioVirhe, loki.viesti);
    // The last argument 1 resets the presets, so every channel picks its program from the new
    // font.
    if (fluid_synth_sfload(d_->synth, äänifontti.c_str(), 1) == FLUID_FAILED)
        throw Alustusvirhe(MidiVika::EiÄänifonttia, Virhe::EiTiedostoa, loki.viesti);
}

// A service is skipped when this FluidSynth build does not list it or refuses the setting; the
// first driver that opens ends the search.
void FluidMidi::avaaÄänilaite()
{
    Virheloki loki;
    for (const char* palvelu : Äänipalvelut) {
        if (!onPalvelu(d_->asetukset, palvelu)
            || fluid_settings_setstr(d_->asetukset, "audio.driver", palvelu) != FLUID_OK)
            continue;
        // The driver gets `renderöi` instead of driving the synthesizer itself, so each period is
        // rendered under `lukko`.
        d_->ajuri = new_fluid_audio_driver2(d_->asetukset, Sisus::renderöi, d_.get());
        if (d_->ajuri)
            return;
    }
    // When every service failed, the last logged message, or else a fixed text, becomes the
    // description.
    throw Alustusvirhe(MidiVika::EiÄänilaitetta, AutomaatioVirhe,
                       loki.viesti.empty() ? "Äänipalveluun ei saatu yhteyttä" : loki.viesti);
}

// Can be called repeatedly: each handle is deleted only when set and then nulled. It returns true
// in every case.
bool FluidMidi::SuljeMidit()
{
    vahti_.stop();
    soitetaan_ = false;
    // The sound output goes first, so nothing renders while the rest is taken down.
    if (d_->ajuri)
        delete_fluid_audio_driver(d_->ajuri);
    // The player goes before the synthesizer it plays on.
    if (d_->soitin)
        delete_fluid_player(d_->soitin);
    if (d_->synth)
        delete_fluid_synth(d_->synth);
    if (d_->asetukset)
        delete_fluid_settings(d_->asetukset);
    d_->ajuri = nullptr;
    d_->soitin = nullptr;
    d_->synth = nullptr;
    d_->asetukset = nullptr;
    return true;
}

// Reads all of "\Midi\<tiedosto>". A file that fails to open leaves the stream neither good nor at
// end, so it gives false; on false the previous song stays in `ladattu_`.
bool FluidMidi::lataa(const std::string& tiedosto)
{
    fs::path polku = pelinPolku(kansiot_, "\\Midi\\" + tiedosto);
    std::ifstream in(polku, std::ios::binary);
    std::vector<char> tavut{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof())
        return false;
    if (!onMidi(tavut))
        return false;
    ladattu_ = std::move(tavut);
    return true;
}

void FluidMidi::soitaLadattu()
{
    // Without a synthesizer or a loaded song nothing changes, and `soi()` keeps its value.
    if (!d_->synth || ladattu_.empty())
        return;
    bool alkoi = false;
    {
        // The old player is deleted under the lock so `renderöi` cannot run on it; all sounds off
        // cuts notes the old song left sounding.
        std::lock_guard lukko(d_->lukko);
        if (d_->soitin)
            delete_fluid_player(d_->soitin);
        fluid_synth_all_sounds_off(d_->synth, -1);
        d_->soitin = new_fluid_player(d_->synth);
        alkoi = d_->soitin && fluid_player_add_mem(d_->soitin, ladattu_.data(), ladattu_.size()) == FLUID_OK
            && fluid_player_play(d_->soitin) == FLUID_OK;
    }
    // Flag and poll start only when playback really began; a failure leaves the music silent and
    // `soi()` false.
    soitetaan_ = alkoi;
    if (alkoi)
        vahti_.start();
}

// The flag and timer go first, so a stopped song never reaches `loppui`; the player is kept until
// the next `soitaLadattu` replaces it.
void FluidMidi::pysäytä()
{
    soitetaan_ = false;
    vahti_.stop();
    if (!d_->soitin)
        return; // nothing was ever played
    std::lock_guard lukko(d_->lukko);
    fluid_player_stop(d_->soitin);
    fluid_synth_all_sounds_off(d_->synth, -1);
}

// The timer's tick, which stops the timer when nothing plays. `loppui` runs only when the player
// reports done while `soitetaan_` is still set.
void FluidMidi::tarkastaLoppu()
{
    if (!soitetaan_ || !d_->soitin) {
        vahti_.stop();
        return;
    }
    if (fluid_player_get_status(d_->soitin) != FLUID_PLAYER_DONE)
        return;
    // Cleared before `loppui`, so a `loppui` that starts the next song sets them again without
    // being undone.
    soitetaan_ = false;
    vahti_.stop();
    if (loppui)
        loppui();
}

void FluidMidi::kirjoita(int16_t* puskuri, int kehyksiä)
{
    // Silence covers two samples per frame: 256 stereo frames fill 512 `int16_t` values.
    if (!d_->synth || d_->ajuri) {
        std::fill(puskuri, puskuri + 2 * kehyksiä, int16_t{0});
        return;
    }
    std::lock_guard lukko(d_->lukko);
    // Left goes to offset 0 and right to offset 1, each with stride 2, so frame n is `puskuri[2n]`
    // and `puskuri[2n+1]`.
    fluid_synth_write_s16(d_->synth, kehyksiä, puskuri, 0, 2, puskuri, 1, 2);
}

} // namespace vorna::platform
