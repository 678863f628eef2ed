// `Pellot`, the land window: the four land kinds with their areas, the panel of the picked kind
// with its price, tax, yield and trade in whole hectares, the forester's portrait and panel, and
// the way into the sowing and harvest windows.
#pragma once

#include "core/land/land.h"
#include "ui/shell/lomake.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace vorna {

class Pellot : public Lomake {
public:
    static constexpr const char* Nimi = "Pellot";
    explicit Pellot(Sovellus& sovellus);

    // Creation: header pictures, the forester's portrait and title, the tile pictures.
    void lataa() override;
    // Activation: the forester's portrait with a sawmill and a forester; the replanting box
    // shows the record's setting (a load may have changed it).
    void aktivoitu() override;

    // The refresh: areas, the forest left and the picked kind's tax figure.
    void Päivitälukemat();
    // "Takaisin": back to the main window; both panels close.
    void Command1_Click();

    // The sowing picture and the harvest picture (the sowing and the harvest swap them).
    void näytäKylvöJaNosto(bool kylvö, bool nosto);

    const MaaValinta& valinta() const { return valinta_; }

protected:
    bool eventFilter(QObject* kohde, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // pellot.cpp
    void rakenna();
    void kytke();
    QLabel* kuva(const char* nimi) const;
    void tiiliKlikki(MaaLaji::Arvo laji);
    void näytäValinta();
    void kauppa(MaaKauppa toimi);
    void määrä(void (*askel)(MaaValinta&));
    void Image4_Click();
    void Image5_Click();
    // pellot_hover.cpp
    void kuvaHover(QObject* kohde);
    void MetsuriKuva_Click();
    void MetsuriKuva_MouseMove();
    bool escSääntö(QObject* kohde);

    MaaValinta valinta_;

    QLabel* otsikko_ = nullptr;
    QLabel* akkuna_ = nullptr;
    QLabel* MetsuriValikko_ = nullptr;
    QLabel* MetsuriKuva_ = nullptr;
    QCheckBox* Metsitä_ = nullptr;
    QPushButton* Command1_ = nullptr;
};

} // namespace vorna
