// `Tilanne`, the status window: the farm's balance sheet with its score printed on the window,
// the save panel `akkuna` where the player saves, opens and deletes games by name, retirement with
// the end-of-game story `Tarina`, the high-score lists and a new game.
#pragma once

#include "core/status/save_panel.h"
#include "core/status/score.h"
#include "ui/shell/lomake.h"

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vorna {

class Tilanne : public Lomake {
public:
    static constexpr const char* Nimi = "Tilanne";
    explicit Tilanne(Sovellus& sovellus);

    // `Form_Load`: one of the three header pictures for the panel.
    void lataa() override;
    // `Form_Activate`: the welcome help text when help texts are on.
    void aktivoitu() override;

    // Recomputes `Pisteet` and prints the status text on the window.
    void LaskePisteet();

    // Prints the end-of-game story into the story box, which shows from now on; the status text
    // is wiped.
    void LoppuJuttu();

    // The window's buttons.
    void Command3_Click(); // "Sulje": back to the main window
    // The end of a game (tilanne_loppu.cpp).
    void Command4_Click();  // "Jää eläkkeelle"
    void Command7_Click();  // the story's "Sulje": the finished game to the high-score list
    void Command8_Click();  // "Ennätys listat"
    void Command10_Click(); // "Uusi tilanne"
    // The save panel's buttons (tilanne_akkuna.cpp).
    void Command1_Click(); // "Avaa/Tallenna": opens the panel
    void Command2_Click(); // "Sulje": closes the panel
    void Command5_Click(); // "Tallenna"
    void Command6_Click(); // "Avaa"
    void Command9_Click(); // "Poista"

    // The status text as printed now (14 lines; empty after the surface was cleared).
    const std::vector<std::string>& tulostettu() const { return tulostettu_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* kohde, QEvent* e) override;

private:
    // tilanne.cpp
    void rakenna();
    void kytke();
    // tilanne_akkuna.cpp
    void lueLista();
    void File_Click();
    void Kohde_Change();
    void näytäKohde();
    std::vector<std::string> lista() const;
    std::optional<std::string> valittu() const;
    // tilanne_loppu.cpp
    void näytäTarina();
    // tilanne_hover.cpp
    bool escSääntö(QObject* kohde);
    void nappiHover(QPushButton* nappi);
    void taustaHover();
    void kirjoitaOhje(const char* teksti);

    std::vector<std::string> tulostettu_;
    bool luetaan_ = false; // the list is being read: its selection changes are no clicks

    QLabel* Ohje_ = nullptr;
    QLabel* Tarina_ = nullptr;
    QLabel* akkuna_ = nullptr;
    QLabel* ots_ = nullptr;
    QListWidget* File_ = nullptr;
    QLineEdit* Kohde_ = nullptr;
};

// What an open brings up to date on the main window: its star images, weather, animals'
// condition and readouts.
AvauksenNäkymä pääikkunanAvaus(Sovellus& s);

} // namespace vorna
