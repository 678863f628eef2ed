// `Tarvikkeet`, the equipment window: three groups of items to buy, the owned items to sell,
// and the panel `akkuna` with the list, the selected item's description and price and the trade.
#pragma once

#include "core/buildings/equipment.h"
#include "ui/shell/lomake.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace vorna {

class Tarvikkeet : public Lomake {
public:
    static constexpr const char* Nimi = "Tarvikkeet";
    explicit Tarvikkeet(Sovellus& sovellus);

    // `Form_Load`: the header pictures.
    void lataa() override;

    // The view buttons: machines, add-on devices, supplies, owned items.
    void valitseNäkymä(TarvikeNäkymä näkymä);
    // `Lista_Click`: the entry of row `rivi` selected.
    void Lista_Click(int rivi);
    // "Osta" / "Myy".
    void Command5_Click();
    // "Sulje": back to the main window.
    void Command1_Click();

    const TarvikeValinta& valinta() const { return valinta_; }

protected:
    bool eventFilter(QObject* kohde, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void rakenna();
    void näytäValinta();
    void hover(QObject* kohde);

    TarvikeValinta valinta_;
    bool täytetään_ = false; // the window fills the list: its selection changes are no clicks

    QLabel* akkuna_ = nullptr;
    QListWidget* Lista_ = nullptr;
    QPushButton* Command5_ = nullptr;
};

} // namespace vorna
