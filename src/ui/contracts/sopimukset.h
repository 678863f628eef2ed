// `Sopimukset`, the contracts window: the offer panel with the call requests and the company's
// offer, and the own-contracts panel with the three slots and cancelling.
#pragma once

#include "ui/shell/lomake.h"

#include <array>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace vorna {

class Sopimukset : public Lomake {
public:
    static constexpr const char* Nimi = "Sopimukset";
    explicit Sopimukset(Sovellus& sovellus);

    // `Form_Load`: one of the three header pictures.
    void lataa() override;
    // `Form_Activate`: the own contracts and counters afresh.
    void aktivoitu() override;

    // Refreshes the own-contracts panel and the counters (the choice for cancelling is dropped).
    void Päivitälukemat();

    // The buttons.
    void Command1_Click(); // "Sulje": back to the main window
    void Command2_Click(); // "Hylkää"
    void Command3_Click(); // "Hyväksy"
    void Command4_Click(); // "lisää sopimus" (never shown)
    void Command5_Click(); // "Uudet sopimukset"
    void Command6_Click(); // "Sopimukset"
    void Command7_Click(); // "Peru sopimus"
    void Command8_Click(); // "Sulje" of the own contracts
    void Command9_Click(); // "Sulje" of the offers
    // A click on request `rivi` of the list; on slot n's product (1..3).
    void Sopimuksia_Click(int rivi);
    void tuotez_Click(int n);

protected:
    bool eventFilter(QObject* kohde, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    // sopimukset.cpp
    void rakenna();
    void asetteleSarakkeet();
    void kytke();
    // A handler's work: nothing while the game waits for the player (a notice of this window is
    // open, since the message window leaves this window live), otherwise run under the error
    // report and the window shows the state afterwards.
    // False when the game was busy and nothing ran.
    bool käsittele(const char* paikka, const std::function<void()>& työ);
    void näytäTila();
    // sopimukset_hover.cpp
    bool listanNäppäin(int näppäin);
    void nappiHover(QPushButton* nappi);
    void NollaaFontit();
    void tuoteHover(QLabel* tuote, bool lihava);

    QLabel* ots_ = nullptr;
    QWidget* Picture1_ = nullptr;
    QWidget* Picture2_ = nullptr;
    QListWidget* Sopimuksia_ = nullptr;
    std::array<QLabel*, 2> infoa_{};
    std::array<QLabel*, 3> tuotez_{};
    QLabel* Peruttava_ = nullptr;
};

} // namespace vorna
