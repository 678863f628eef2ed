// What a game start (new or continued) does on screen and asks of the other windows. The start
// window implements it; the rules of the start call it in the game's order.
#pragma once

#include "core/start/dressing_tables.h"
#include "core/state/game_state.h"
#include "core/state/random.h"

#include <cstdint>

#include <string>
#include <string_view>

namespace vorna {

class AloitusNäkymä {
public:
    virtual ~AloitusNäkymä() = default;

    // The loading panel: the bar grows (and, when saving the processor, pauses and lets the
    // windows repaint); the stage text; centring the panel over the farmhouse picture.
    virtual void palkkiAskel(float lisäys) = 0;
    virtual void vaiheTeksti(const std::string& teksti) = 0;
    virtual void keskitäLataus() = 0;

    // Pictures: the main window's season background, the star icons (the first `ansaittu` with
    // the earned picture, the rest with the not-earned one; all hidden when not in use), one row of the window pictures, the button faces, the own cursor.
    virtual void vuodenajanKuva(std::string_view tiedosto) = 0;
    virtual void tähtiKuvat(bool käytössä, int ansaittu) = 0;
    virtual void pue(const Pukurivi& rivi) = 0;
    virtual void lataaNappikuvat() = 0;
    virtual void lataaKursorit() = 0;

    // The main window's operations.
    virtual void Keli() = 0;
    virtual void EläintenKunto() = 0;
    virtual void Päivitälukemat() = 0;
    // The song list: its length, and playing the song of an index.
    virtual int biisejä() = 0;
    virtual void soitaBiisi(int indeksi) = 0;

    // The hand-over: the start window is hidden and unloaded and the main window shown (its
    // activation runs). Afterwards the start window is not touched again.
    virtual void luovuta() = 0;
    // The main window brought up to date on screen.
    virtual void päivitäPääikkuna() = 0;
    // A start that was stopped: the start window's controls come back.
    virtual void palautaAlku() = 0;
};

// The season step: the month gives `Vuodenaika` and the main window's background; a month
// outside 1..12 changes neither.
void vuodenaikaVaihe(Muuttujat& m, AloitusNäkymä& n);

// The bar step's pause in milliseconds while saving the processor: 15 - Odotusaika \ 10, never
// below 0 nor above 15 (a setting below 0 waits as 0 does).
int palkinTauko(int16_t odotusaika);

// The first song: draws until the index is not 0 when there are two songs or more; -1 when there
// are none (one draw is still made).
int ensimmäinenBiisi(Random& rnd, int biisejä);

} // namespace vorna
