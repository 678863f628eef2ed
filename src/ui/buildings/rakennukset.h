// `Rakennukset`, the buildings window: sixteen building tiles with their status labels, and the
// info panel `akkuna` where the selected building is ordered or expanded and its rate is set.
#pragma once

#include "core/buildings/orders.h"
#include "ui/shell/lomake.h"

#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace vorna {

class Rakennukset : public Lomake {
public:
    static constexpr const char* Nimi = "Rakennukset";
    explicit Rakennukset(Sovellus& sovellus);

    // `Form_Load`: the header pictures and the tile pictures.
    void lataa() override;
    // `Form_Activate`: the unit prices of the estimates, the help text, the status labels.
    void aktivoitu() override;

    // "Takaisin": back to the main window.
    void Command1_Click();
    // "Rakenna" / "Laajenna": orders the selected building.
    void Command2_Click();
    // A click on a tile or its status label (slot row `kohde`).
    void tiiliKlikki(int kohde);
    // The amount buttons "+" and "-".
    void määräplus_Click();
    void määrämiinus_Click();

    const RakennusValinta& valinta() const { return valinta_; }
    const Yksikköhinnat& hinnat() const { return hinnat_; }

protected:
    bool eventFilter(QObject* kohde, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // rakennukset.cpp
    void rakennaTiilet();
    void PäivitäRakennukset();
    // rakennukset_akkuna.cpp
    void rakennaAkkuna();
    void näytäValinta();
    void Rakennus_Tuotanto_Change(int arvo);
    // rakennukset_hover.cpp
    void tiiliHover(int kohde);
    void NollaaKorostus();
    void nappiHover(QObject* nappi);
    bool näppäin(QObject* kohde, QKeyEvent* e);
    int tiiliKohde(QObject* kohde) const;

    RakennusValinta valinta_;
    Yksikköhinnat hinnat_;
    bool asetetaan_ = false; // the window sets the slider itself: no player move

    QLabel* aihe_ = nullptr;
    QLabel* Ohje_ = nullptr;
    std::array<QLabel*, 2> ots_{};
    std::array<QLabel*, RakennusTyöKohde::Lukumäärä> tiilet_{}; // by slot row
    std::array<QLabel*, RakennusTyöKohde::Lukumäärä> tilat_{};  // status labels by slot row
    QPushButton* Command1_ = nullptr;

    // The info panel `akkuna`.
    QLabel* akkuna_ = nullptr;
    QLabel* kuva_ = nullptr;
    QLabel* Kohde_ = nullptr;
    QLabel* määrä_ = nullptr;
    QLabel* Kesto_ = nullptr;
    QLabel* hintanäky_ = nullptr;
    QLabel* Laajennus_ = nullptr;
    QLabel* LaajennusTeksti_ = nullptr;
    QLabel* Prosentti_ = nullptr;
    QLabel* Tuotanto_txt_ = nullptr;
    QLabel* Tuote1_ = nullptr;
    QLabel* Tuote2_ = nullptr;
    QPlainTextEdit* info_ = nullptr;
    QScrollBar* Rakennus_Tuotanto_ = nullptr;
    QPushButton* Command2_ = nullptr;
    QPushButton* määräplus_ = nullptr;
    QPushButton* määrämiinus_ = nullptr;
};

} // namespace vorna
