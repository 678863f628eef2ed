// `Eläimet`, the animals window: the herd board with the twelve kinds and the 24 head counts, the
// info panel of the picked kind with its trades, and the butcher's and tanner's panels of the
// automatic slaughter.
#pragma once

#include "core/animals/animal_trade.h"
#include "ui/shell/lomake.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorna {

// No Q_OBJECT: moc cannot read the class name.
class Eläimet : public Lomake {
public:
    static constexpr const char* Nimi = "Eläimet";
    explicit Eläimet(Sovellus& sovellus);

    // `Form_Load`: the header picture, the portraits and the highlight.
    void lataa() override;
    // `Form_Activate`: the welcome text and the totals.
    void aktivoitu() override;

    // The animals command of the main window draws the panels' backgrounds, runs the exchange
    // and then this: the info panel hidden and its picture cleared, the portraits of the butcher
    // (with a slaughterhouse) and the tanner, the head counts.
    void valmisteleAvaus();
    // Writes each head-count label whose number differs from the herd.
    void näytäMäärät();
    // "Takaisin": back to the main window; the panels close and the condition is recomputed.
    void Command1_Click();

    // A click on the picture of kind `tyyppi` (the order of the kind table).
    void valitse(int tyyppi);
    void määräplus_Click();
    void määrämiinus_Click();
    void Command4_Click(); // "Osta"
    void Command3_Click(); // "Myy"
    void Command2_Click(); // "Teurasta"
    void Teuraskuva_Click();
    void NahkuriKuva_Click();
    void Command5_Click(); // the butcher's panel: "Sulje"
    void Command6_Click(); // the tanner's panel: "Sulje"


protected:
    bool eventFilter(QObject* kohde, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    // elaimet.cpp
    void rakenna();
    void rakennaAkkuna();
    void kytke();
    void näytäValinta();
    void näytäAikuiset();
    void näytäSummat();
    // elaimet_teuras.cpp
    void rakennaPaneelit();
    void näytäAsetukset();
    void rajaMuuttui(int raja);
    void palautaVärit();
    // elaimet_hover.cpp
    bool näppäin(QObject* kohde, int näppäin);
    bool hiiri(QObject* kohde);
    void kuvaHover(int tyyppi);
    void lukuHover(QLabel* luku);
    void taustaHover();
    void NollaaFontit();
    void kirjoitaOhje(const char* teksti);

    EläinValinta valinta_;

    std::array<QLabel*, 12> kuvat_{};                 // the kind pictures, in kind order
    std::array<std::array<QLabel*, 4>, 6> luvut_{};   // head counts by species and group
    std::array<QCheckBox*, 5> laatikot_{};            // TeurasLehmä .. TeurasKettu
    std::array<QLineEdit*, 10> rajat_{};              // TeurasLehmäRaja .. TeurasKettuUrosRaja
    QLabel* Kohdistin_ = nullptr;
    QLabel* aihe_ = nullptr;
    QLabel* Ohje_ = nullptr;
    QLabel* akkuna_ = nullptr;
    QLabel* Teuras_ = nullptr;
    QLabel* Nylky_ = nullptr;
    QLabel* Teuraskuva_ = nullptr;
    QLabel* NahkuriKuva_ = nullptr;
    QPushButton* Command1_ = nullptr;
};

} // namespace vorna
