// `Tuotteet`, the products window: the twenty product tiles with their stocks, the info box of
// the selected product with its trades, and the bookkeeper's panel of automatic trading.
#pragma once

#include "core/products/trade.h"
#include "ui/shell/lomake.h"

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace vorna {

class Tuotteet : public Lomake {
public:
    static constexpr const char* Nimi = "Tuotteet";
    explicit Tuotteet(Sovellus& sovellus);

    // Creation (`Form_Load`): header picture, tile pictures, the bookkeeper's portrait.
    void lataa() override;
    // `Form_Activate`: the welcome help text when help texts are on.
    void aktivoitu() override;

    // The products command of the main window runs, in this order: "klik", its own shrink,
    // KuvanSuurennus() (the shared zoom of every window), its hiding and restoring, näytä(),
    // then valmisteleAvaus().
    // The window's part of the opening after it is shown: clears the product image, hides the
    // info box and the panel, shows the portrait with a bookkeeper, sets the base prices, draws
    // the info box's background and fills the stock labels.
    void valmisteleAvaus();
    // Sets negative stocks to 0 and writes the twenty stock labels.
    void PäivitäTuotteet();
    // "Takaisin": back to the main window.
    void Command1_Click();

    // The bookkeeper's panel shows the settings of the record (a load changed them).
    void näytäAsetukset();

    const TuoteValinta& valinta() const { return valinta_; }

protected:
    bool eventFilter(QObject* kohde, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // tuotteet.cpp
    void rakennaRunko();
    void LataaTuotekuvat();
    // tuotteet_akkuna.cpp
    void rakennaAkkuna();
    void tiiliKlikki(int tiili);
    void näytäValinta();
    void kauppa(KauppaKomento toimi);
    void Tuotelisäasetus_Click();
    // tuotteet_taulu.cpp
    void rakennaTaulu();
    void KirjanpitäjäKuva_Click();
    void Command4_Click();
    void rulla_Change(int arvo);
    // tuotteet_hover.cpp
    void tiiliHover(int tiili);
    void PoistaKorostukset();
    void taustaHover();
    void nappiHover(QPushButton* nappi, const char* ohje);
    void kirjanpitäjäHover();
    void Command4_MouseMove();
    void kirjoitaOhje(const QString& teksti);
    bool escSääntö(QObject* kohde, QKeyEvent* e);

    TuoteValinta valinta_;

    QLabel* aihe_ = nullptr;
    std::array<QLabel*, 2> ots_{};
    std::array<QLabel*, 20> tiilet_{};  // Picture1..Picture20
    std::array<QLabel*, 20> varastot_{}; // stock labels by tile
    QWidget* Image1_ = nullptr;
    QLabel* KirjanpitäjäKuva_ = nullptr;
    QLabel* Ohje_ = nullptr;
    QPushButton* Command1_ = nullptr;

    // The info box `akkuna`.
    QLabel* akkuna_ = nullptr;
    QLabel* kuva_ = nullptr;
    QLabel* tuote_ = nullptr;
    QLabel* hinta_ = nullptr;
    QLabel* kurssi_ = nullptr;
    QLabel* vAika_ = nullptr;
    QLabel* yhinta_ = nullptr;
    QLabel* kpl_ = nullptr;
    QLabel* Yhthinta_ = nullptr;
    QPushButton* Command2_ = nullptr;
    QPushButton* Command3_ = nullptr;
    QPushButton* Command6_ = nullptr;
    QCheckBox* Tuotelisäasetus_ = nullptr;

    // The bookkeeper's panel `Taulu`, lines in `kirjanpitoRivit` order.
    QLabel* Taulu_ = nullptr;
    std::array<QCheckBox*, 20> myyRuksit_{};
    std::array<QLabel*, 20> tyylit_{};
    QLabel* MyyntiAika_ = nullptr;
    QScrollBar* rulla_ = nullptr;
    QPushButton* Command4_ = nullptr;
};

} // namespace vorna
