// The running game: the record, the generator, the player interface, the folders, the game
// window with its pictures and the window registry. Every window holds it.
#pragma once

#include "core/state/paths.h"
#include "core/state/random.h"
#include "core/state/ui.h"
#include "platform/pictures.h"
#include "ui/shell/ikkunat.h"

#include <functional>
#include <memory>

namespace vorna {

class Pohja;
namespace platform {
class FluidMidi;
}

class Sovellus {
public:
    // Without `ui` the windows' own player interface (QtUi) is used.
    explicit Sovellus(Kansiot kansiot, std::unique_ptr<Ui> ui = {});
    // A player interface made for this game (one built on QtUi, which needs the game).
    using UiTekijä = std::function<std::unique_ptr<Ui>(Sovellus&)>;
    Sovellus(Kansiot kansiot, const UiTekijä& tekijä);
    ~Sovellus();
    Sovellus(const Sovellus&) = delete;
    Sovellus& operator=(const Sovellus&) = delete;

    Muuttujat m;
    Random rnd;

    Ui& ui() { return *ui_; }
    Peli& peli() { return peli_; }
    const Kansiot& kansiot() const { return kansiot_; }
    Pohja& pohja() { return *pohja_; }
    Ikkunat& ikkunat() { return ikkunat_; }
    platform::Kuvasto& kuvat() { return kuvat_; }
    // The music's synthesizer: the main window's load sets it up (`AlustaMidit`), quitting shuts
    // it down.
    platform::FluidMidi& musiikki() { return *musiikki_; }

    // Tests: the intro runs without its pauses and fades.
    bool pikaIntro = false;

private:
    Kansiot kansiot_;
    std::unique_ptr<platform::FluidMidi> musiikki_;
    std::unique_ptr<Ui> ui_;
    Peli peli_;
    platform::Kuvasto kuvat_;
    Pohja* pohja_; // deleted first; its windows reach it while they go
    Ikkunat ikkunat_;
};

} // namespace vorna
