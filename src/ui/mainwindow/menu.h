// The window exchange between the main window's menu and the feature windows, for every feature
// window to use:
//   opening (the menu):    avaaValikosta(vorna, ikkuna) after the click sound and any set-up
//                          that comes before the exchange; the window's activation runs.
//   return (close button): palaaValikkoon(*this) from the window's close button.
// Neither starts while the game is busy (a day, an animation or a wait for the player).
#pragma once

#include <functional>
#include <string>

class QLabel;
class QWidget;

namespace vorna {

class Lomake;
class Vorna;

// The main window shrinks away, `ikkuna` grows in, the main window is hidden and put back to its
// size, and `ikkuna` is shown. Always completes: an error on the way is reported and passed over.
void avaaValikosta(Vorna& vorna, Lomake& ikkuna);

// The close button's return: "klik", the window's shrink, the main window shown (its activation
// runs), the window hidden, the main window's grow with the focus on the next-day button. False
// when the game was busy and nothing was done.
bool palaaValikkoon(Lomake& ikkuna);

// The exchange between two windows that replace each other (the close button's return, the stable
// and the race window): `pois` shrinks, `tilalle` shows, `pois` hides, `tilalle` grows, each step
// under the error report with `paikka`. False when the game was busy and nothing was done.
bool vaihdaIkkunaan(Lomake& pois, Lomake& tilalle, const std::string& paikka);

// A handler's steps: each runs under the error report with the handler's place text; after the
// player chooses to stop, the remaining set-up steps are passed over.
class Käsittely {
public:
    Käsittely(Lomake& ikkuna, std::string paikka) : ikkuna_(ikkuna), paikka_(std::move(paikka)) {}
    void operator()(const std::function<void()>& vaihe);
    bool keskeytetty() const { return keskeytetty_; }

private:
    Lomake& ikkuna_;
    std::string paikka_;
    bool keskeytetty_ = false;
};

// A control of a window by its name; null when the window has no such control.
template <class T = QWidget>
T* ohjain(Lomake& ikkuna, const char* nimi);

// A picture of the program folder on a picture box; `kerran`: only while the box is empty.
void asetaKuvaan(Lomake& ikkuna, const char* ohjain, const std::string& tiedosto, bool kerran = false);

} // namespace vorna

#include "ui/shell/lomake.h"

template <class T>
T* vorna::ohjain(Lomake& ikkuna, const char* nimi)
{
    return ikkuna.findChild<T*>(QString::fromUtf8(nimi));
}
