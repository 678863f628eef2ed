// The player of vornashot: the game's own windows and message window, with every message box and
// message answered as a player would and printed to stderr, and sounds that play nowhere.
#pragma once

#include "ui/shell/qt_ui.h"

#include <QTimer>

#include <string>

namespace vorna {
class Sovellus;
}

namespace vorna::shot {

// The game's player interface without a sound device: one device is there (as on the player's
// machine, so the click sounds draw as they do in the game) and nothing is played.
class ÄänetönUi : public QtUi {
public:
    using QtUi::QtUi;
    int äänilaitteita() override { return 1; }
    void soitaÄäni(const std::string&) override {}
};

// Answers the platform's boxes and the message window the moment they show: a notice is closed,
// a question gets `vastaus` ("Kyllä" or "Ei"), the error report's question "go on", a popup the
// game waits on is closed. Each is printed to stderr first.
class Vastaaja {
public:
    Vastaaja(Sovellus& s, std::string vastaus);
    ~Vastaaja();
    int virheraportteja() const { return virheraportteja_; }
    // From now on the message window is left open for its picture (boxes are still answered).
    void jätäViestiAuki() { viestiAuki_ = true; }

private:
    void katso();

    Sovellus& s_;
    std::string vastaus_;
    QTimer ajastin_;
    int virheraportteja_ = 0;
    bool viestiAuki_ = false;
};

} // namespace vorna::shot
