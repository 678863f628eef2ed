// The message window `Message`: a notice with one close button or a yes/no question. The caller
// fills `ViestiTeksti`, `ViestiTyyppi` and an empty `ViestiVastaus`, shows the window and waits
// (a nested event loop) until the window writes the reply. While it is open the game windows
// behind it are disabled; closing gives each of them back the state it had. A message asked while
// another waits takes its place and, once answered, gives the screen back to it unanswered.
//
// Rules reach it through `Ui::näytäViesti` (the `Viesti`, `Ilmoita` and `Kysy` of core/state/ui.h).
#pragma once

#include "ui/shell/lomake.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;

namespace vorna {

class Message : public Lomake {
public:
    static constexpr const char* Nimi = "Message";
    explicit Message(Sovellus& s);

    void lataa() override;     // Form_Load: button faces (its background is drawn in core)
    void aktivoitu() override; // Form_Activate: layout, buttons, the game windows disabled

    void kyllä_Click();
    void ei_Click();
    void sulje_Click();

    std::array<QLabel*, 2> Txt{};
    QPushButton* kyllä = nullptr;
    QPushButton* sulje = nullptr;
    QPushButton* ei = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* kohde, QEvent* e) override;

private:
    friend void näytäViestiJaOdota(Sovellus& s);
    // The messages waiting for their answers, the one on screen last.
    struct Avoin {
        std::string teksti;
        uint8_t tyyppi = 0;
        bool vastattu = false;
    };
    std::vector<Avoin> avoimet_;

    void vastaa(const char* vastaus);
    void SuljeViesti();
    void korosta(QPushButton* nappi);

    // The game windows disabled by the open message and the state each had before.
    std::vector<std::pair<QPointer<QWidget>, bool>> estetyt_;
    bool auki_ = false;
};

// The caller's side: shows the message of the record's three fields and waits for the reply.
void näytäViestiJaOdota(Sovellus& s);

} // namespace vorna
