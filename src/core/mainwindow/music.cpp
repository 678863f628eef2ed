// The music: song list, song picks and playing.
#include "core/mainwindow/music.h"

#include "core/mainwindow/sound.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;

namespace vorna {

namespace {
// The two notices of `SoitaMidiDX`: a failed set-up, and a song that could not be selected or
// loaded.
const char* const EiAlustettu = "Midejä ei saatu alustettua. Midit eivät ehkä tule toimimaan oikein.";
const char* const EiMidejä =
    "Peli ei löytänyt midejä musiikkikansiosta. Tarkasta midejen sijainti ja korjaa mahdolliset "
    "virheet. Ongelman jatkuessa ota yhteyttä pelin tekijään.";

int kappaleita(const Midi& midi) { return static_cast<int>(midi.MidiFile.size()); }
} // namespace

const char* const PlayerLogoOhje =
    "Valikko avaa midi soittimen, josta voit valita soitettavan kappaleen tai sammuittaa jo "
    "soivan.";

// The `error_code` overloads keep a missing or unreadable folder from throwing; such a folder
// gives an empty or partial list. Only regular files count. Their extensions are compared through
// `foldCase`, so its folding decides which spellings of ".mid" match, and `nimiEnnen` fixes the
// order.
std::vector<std::string> midiTiedostot(const Kansiot& kansiot)
{
    std::vector<std::string> nimet;
    std::error_code ec;
    fs::path kansio = pelinPolku(kansiot, "\\Midi");
    for (const auto& e : fs::directory_iterator(kansio, ec)) {
        std::string nimi = e.path().filename().string();
        if (e.is_regular_file(ec) && foldCase(e.path().extension().string()) == ".mid")
            nimet.push_back(nimi);
    }
    std::sort(nimet.begin(), nimet.end(), nimiEnnen);
    return nimet;
}

// Draws repeat while floor(n × draw) is 0, so with two or more songs position 0 is never picked.
// With one song, one draw is still taken and discarded before position 0 is returned.
int arvoBiisinPaikka(Random& rnd, int kappaleita)
{
    if (kappaleita <= 0)
        return -1;
    if (kappaleita == 1) {
        rnd.rnd();
        return 0;
    }
    int paikka = 0;
    while (paikka == 0)
        paikka = static_cast<int>(std::floor(static_cast<double>(kappaleita) * rnd.rnd()));
    return paikka;
}

// An empty list leaves `valittu` as it was.
void ArvoBiisi(Random& rnd, Midi& midi)
{
    if (const int n = kappaleita(midi); n > 0)
        midi.valittu = arvoBiisinPaikka(rnd, n);
}

void SeuraavaBiisi(Midi& midi)
{
    const int n = kappaleita(midi);
    if (n == 0)
        return;
    // Wraps from the last song to the first, and a selection of -1 becomes 0.
    midi.valittu = midi.valittu < n - 1 ? midi.valittu + 1 : 0;
}

void SoitaMidiDX(Peli& p, Midi& midi)
{
    // Without a set-up there is only the notice; nothing is played.
    if (!midi.MiditOK || !midi.laite) {
        p.ui.ilmoitusLaatikko(EiAlustettu);
        return;
    }
    // The `&&` chain skips loading when the position is outside the list.
    bool ladattu = midi.valittu >= 0 && midi.valittu < kappaleita(midi)
        && midi.laite->lataa(midi.MidiFile[static_cast<size_t>(midi.valittu)]);
    if (!ladattu)
        p.ui.ilmoitusLaatikko(EiMidejä);
    // A song that could not be loaded leaves the one before, which starts again.
    midi.laite->soitaLadattu();
}

void PysäytäMidi(Midi& midi)
{
    if (midi.MiditOK && midi.laite)
        midi.laite->pysäytä();
}

void BiisiLoppui(Peli& p, Midi& midi)
{
    // `SatunnainenBiisi` chooses between a random pick and the next song in the list.
    if (p.m.SatunnainenBiisi)
        ArvoBiisi(p.rnd, midi);
    else
        SeuraavaBiisi(midi);
    SoitaMidiDX(p, midi);
}

void ArvoJaSoita(Peli& p, Midi& midi)
{
    // Each player button plays the "siirto" sound before it touches the music.
    SoitaWav(p, "siirto");
    ArvoBiisi(p.rnd, midi);
    SoitaMidiDX(p, midi);
}

void SeuraavaJaSoita(Peli& p, Midi& midi)
{
    SoitaWav(p, "siirto");
    SeuraavaBiisi(midi);
    SoitaMidiDX(p, midi);
}

void PysäytäSoitto(Peli& p, Midi& midi)
{
    SoitaWav(p, "siirto");
    PysäytäMidi(midi);
}

namespace {
// Why the music cannot play on this machine.
std::string midiVianSyy(MidiVika syy)
{
    // `Muu`, and any value the cases do not name, reach the general text after the switch.
    switch (syy) {
    case MidiVika::EiÄänifonttia:
        return "Koneesta ei löytynyt General MIDI -äänipankkia (SoundFont-tiedostoa), jonka soittimilla "
               "taustamusiikki soitetaan. Asenna paketti timgm6mb-soundfont tai fluid-soundfont-gm.";
    case MidiVika::EiÄänilaitetta:
        return "Koneesta ei löytynyt äänilaitetta, jolle taustamusiikin voisi soittaa: äänipalvelu "
               "(PulseAudio, PipeWire tai ALSA) ei vastannut. Tarkasta äänikortin ja äänipalvelun "
               "toimivuus.";
    case MidiVika::Muu:
        break;
    }
    return "Midisyntetisaattoria ei saatu käynnistettyä.";
}
} // namespace

std::string midienAlustusvirheenTeksti(const AjoVirhe& e, MidiVika syy)
{
    // Lines here are separated by "\n", while the main window's text uses "\r\n".
    return "Vorna suoritti vikatilan Midien initializoimisessa.\nVian numero : " + toText(e.numero())
        + ". Vika selite : " + e.selite() + "\n" + midiVianSyy(syy)
        + " Peli tulee jatkumaan muuten normaalisti, mutta et tule kuulemaan musiikkia taustalla.";
}

std::string pääikkunanMidivirheenTeksti(int numero, const std::string& selite, MidiVika syy)
{
    return "Vorna suoritti vikatilan DirectX 8:n latauksessa.\nVian numero : " + toText(numero)
        + ". Vika selite : " + selite + "\r\n" + midiVianSyy(syy)
        + "\r\nPeli tulee toimimaan muuten normaalisti, mutta et tule kuulemaan musiikkia taustalla.";
}

void midienAlustusEpäonnistui(Peli& p, const AjoVirhe& e, MidiVika syy)
{
    // The place is named before the notice is shown.
    p.m.VirhePaikka = "Initializoimassa Midejä";
    p.ui.ilmoitusLaatikko(midienAlustusvirheenTeksti(e, syy));
}

} // namespace vorna
