// A feature window whose own rules are not built yet: an empty 800 x 600 panel with its caption
// and a working "Takaisin" button, so that every menu button opens a window and comes back.
#pragma once

#include "ui/shell/lomake.h"

class QPushButton;

namespace vorna {

class Ikkunat;

class Paikkaikkuna : public Lomake {
public:
    Paikkaikkuna(Sovellus& s, const char* nimi, const char* otsikko);

    QPushButton* Takaisin = nullptr;
};

// Registers the placeholder under the name of every feature window; a window that is built
// registers itself after this and takes its name over.
void rekisteröiPaikkaikkunat(Ikkunat& ikkunat);

} // namespace vorna
