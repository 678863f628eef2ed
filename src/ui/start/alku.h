// The start window `Alku`: the intro, the settings and the last save's name at its load; the
// player's name, goal and difficulty; a new game or the last save continued.
#pragma once

#include "ui/shell/lomake.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vorna {

class Alku : public Lomake {
public:
    static constexpr const char* Nimi = "Alku";
    explicit Alku(Sovellus& s);

    void lataa() override;
    void aktivoitu() override;
};

// Shows the start window, loading it (with the intro) when it is not loaded: the program's start
// and the new game of a running game.
void näytäAlku(Sovellus& s);

} // namespace vorna
