// The display switch of the settings: the game window goes full screen with the game scaled to fit
// (the screen's own mode is never changed), and back to a normal window when the game ends.
#pragma once

namespace vorna {

class Sovellus;

// `VaihdaResoluutio`: when `Resoluutio800` is on, full screen; `NäyttöVaihdettu` tells it was done.
void VaihdaResoluutio(Sovellus& s);
// `PalautaResoluutio`: the normal window again after a switch.
void PalautaResoluutio(Sovellus& s);

} // namespace vorna
