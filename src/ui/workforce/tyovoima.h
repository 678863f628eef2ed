// `Työvoima`, the workers window: the kinds (or machines) in a list, the info panel of the
// selected kind with its portrait, wage bar, hiring, firing and overtime buttons, and the worker
// total with the stress and motivation ratings.
#pragma once

#include "core/workforce/workers_view.h"
#include "ui/shell/lomake.h"

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace vorna {

class Työvoima : public Lomake {
public:
    static constexpr const char* Nimi = "Työvoima";
    explicit Työvoima(Sovellus& sovellus);

    // `Form_Load`: one of the three header pictures for the window and its panel.
    void lataa() override;

    // The main menu's part of the opening after the window is shown: the list by the stars, no
    // entry selected, then the worker total, the motivation and the stress.
    void valmisteleAvaus();
    void Lasketyöläiset();
    void Stressilasku();
    void Motilasku();

    // The controls' handlers.
    void Lista_Click();
    void mittari_Change(int arvo);
    void Command1_Click(); // "Sulje": back to the main window
    void Command2_Click(); // "Työvoima": the workers' list
    void Command3_Click(); // "Ota töihin"
    void Command4_Click(); // "Koneistus": the machines' list
    void Command5_Click(); // "Erota"
    void Command6_Click(); // overtime "Ei"
    void Command7_Click(); // overtime "Kyllä"

    const TyövoimaNäkymä& näkymä() const { return n_; }

protected:
    bool eventFilter(QObject* kohde, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    // tyovoima.cpp
    void rakenna();
    void kytke();
    // Runs one core command under the error report, then shows the window's state.
    void komento(const std::function<void()>& toimi);
    void näytäNäkymä();
    void näytäLista();
    void näytäPaneeli();
    // tyovoima_hover.cpp
    void nappiHover(QPushButton* hiiri);
    void taustaHover();

    TyövoimaNäkymä n_;
    std::string näytettyKuva_;
    bool näytetään_ = false;  // the window itself writes its controls: no handlers
    int painettuRivi_ = -1;   // the list's current row when the mouse went down on it

    QListWidget* Lista_ = nullptr;
    QScrollBar* mittari_ = nullptr;
    QLabel* akkuna_ = nullptr;
    QLabel* kuva_ = nullptr;
};

} // namespace vorna
