// A feature window whose own rules are not built yet: an empty 800 x 600 panel with its caption
// and a working "Takaisin" button, so that every menu button opens a window and comes back.
#pragma once

#include "ui/shell/lomake.h"

class QLabel;
class QPushButton;

namespace vorna {

class Ikkunat;

class Paikkaikkuna : public Lomake {
public:
    Paikkaikkuna(Sovellus& s, const char* nimi, const char* otsikko);

    QPushButton* Takaisin = nullptr;
};

// TEMPORARY until the charts window is built: its placeholder with the one control the month
// end fills, the picture of the last monthly report `KuukaudenvaihdeKuva`. Opening the window
// shows the picture when there is one; a click or a key on it hides it.
class KäyrätPaikka : public Paikkaikkuna {
public:
    explicit KäyrätPaikka(Sovellus& s);
    void aktivoitu() override;

    QLabel* KuukaudenvaihdeKuva = nullptr;

protected:
    bool eventFilter(QObject* kohde, QEvent* e) override;
};

// Registers the placeholder under the name of every feature window; a window that is built
// registers itself after this and takes its name over.
void rekisteröiPaikkaikkunat(Ikkunat& ikkunat);

} // namespace vorna
