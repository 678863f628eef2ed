// The start window `Alku`: the intro, the settings and the last save's name at its load; the
// player's name, goal and difficulty; a new game or the last save continued.
#pragma once

#include "core/start/new_game.h"
#include "ui/shell/lomake.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vorna {

class AlkuNäkymä;

class Alku : public Lomake {
public:
    static constexpr const char* Nimi = "Alku";
    explicit Alku(Sovellus& s);

    void lataa() override;     // Form_Load: the intro, pictures, last save, goals, settings
    void aktivoitu() override; // the name box gets the focus

    // The buttons.
    void Command1_Click(); // "Aloita uusi tilanne"
    void Command2_Click(); // "Jatka tilannetta"
    void Command3_Click(); // raise the difficulty
    void Command4_Click(); // lower the difficulty

protected:
    bool eventFilter(QObject* kohde, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    friend class AlkuNäkymä;
    void rakenna();
    void intro();
    void asetaAlkuun();
    void lueViime();
    void täytäLista();
    void korosta(const QObject* kohde);
    void ajaUusiPeli(const UudenPelinValinnat& v);
    void keskitä(QWidget* w);
    void palautaAlku();
    UudenPelinValinnat valinnat() const;
    QWidget* hae(const char* nimi) const;

    QLineEdit* Nimesi = nullptr;
    QListWidget* Lista = nullptr;
    std::array<QLabel*, 2> VTaso{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QCheckBox* Ohjeita = nullptr;
    QCheckBox* TP_Valinta = nullptr;
    QLabel* Viime = nullptr;
    QLabel* Viime2 = nullptr;
    QLabel* ikkuna = nullptr;
    QLabel* Taustakuva = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Lataus = nullptr;
    QLabel* Texti = nullptr;
    QLabel* palkki = nullptr;
    QLabel* latausTausta_ = nullptr; // the farmhouse picture painted behind the loading panel
    float palkinLeveys_ = 50;        // twips
    bool käynnissä_ = false;         // a start is running: the buttons do nothing
};

// Shows the start window, loading it (with the intro) when it is not loaded: the program's start
// and the new game of a running game.
void näytäAlku(Sovellus& s);

} // namespace vorna
