// The event popup `ikkuna`: one event as a picture and a text. Callers show it, set the picture
// and the text, and carry on; its close button waits a moment and brings back the window that
// opened it (the workers window after a lawsuit there, otherwise the main window).
#pragma once

#include "ui/shell/lomake.h"

#include <string>

class QLabel;
class QPushButton;

namespace vorna {

class Ikkuna : public Lomake {
public:
    static constexpr const char* Nimi = "ikkuna";
    explicit Ikkuna(Sovellus& s);

    void lataa() override;     // Form_Load: the black background, then our picture over it
    void aktivoitu() override; // shown: its close button takes the keyboard
    // Modeless: under a clicked window, unless the game waits on it.
    bool väistyy() const override { return !odotetaan; }

    // A picture of the program folder ("\Kuvat\sattumat\joulu.jpg"); empty keeps the last one.
    void asetaKuva(const std::string& tiedosto);
    void asetaTeksti(const std::string& teksti);
    // The usual caller: shown, then the picture and the text.
    void näytäTapahtuma(const std::string& kuva, const std::string& teksti);

    // The close button.
    void Command1_Click();

    QLabel* kuva = nullptr;
    QLabel* Tapahtuma = nullptr;
    QPushButton* Command1 = nullptr;
    // The game waits until the player closes the popup (a contract's settlement).
    bool odotetaan = false;

private:
    bool suljetaan_ = false;
};

} // namespace vorna
