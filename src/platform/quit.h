// Ending the program: `LopetaPeli`'s order (music, display, end) and the window system's close.
#pragma once

#include "core/state/ui.h"

#include <functional>

class QWidget;

namespace vorna::platform {

class Lopettaja {
public:
    std::function<bool()> suljeMidit;        // the music's shut-down (`SuljeMidit`)
    std::function<void()> palautaResoluutio; // the display back as it was (`PalautaResoluutio`)
    std::function<void()> lopetaOhjelma;     // ends the program at once with status 0

    // `LopetaPeli`: the music off, the display back, the program ended. A step that fails is
    // reported and the next one runs, so the program always ends.
    void LopetaPeli(Peli& p);
};

// Closing `ikkuna` through the window system while `peliKäynnissä()` runs `kysy` (the quit
// question) instead; the window stays. With no game running the window closes as usual.
void kysyEnnenSulkemista(QWidget* ikkuna, std::function<bool()> peliKäynnissä,
                         std::function<void()> kysy);

} // namespace vorna::platform
