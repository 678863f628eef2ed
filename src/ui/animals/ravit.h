// `Ravit`, the trotting races: seven drawn races of ten horses, the betting coupon with its marks
// and stake, and the printed pool result. Opened from the horse stable; the farm is not touched.
#pragma once

#include "core/animals/races.h"
#include "ui/shell/lomake.h"

class QLabel;
class QLineEdit;

namespace vorna {

class Ravit : public Lomake {
public:
    static constexpr const char* Nimi = "Ravit";
    explicit Ravit(Sovellus& sovellus);

    // Its load: the track picture behind it and the game's faces on its buttons.
    void lataa() override;

    const RaviTila& tila() const { return tila_; }

    void Command1_Click();               // "Sulje": back to the stable
    void Command2_Click();               // "Lyö vetoa"
    void vetoTyyppi(const char* tyyppi); // "Trio", "V75", "Voittajaveto"
    void Rivi_Click(int lähtö);
    void RaviNimi_Click(int rivi);
    void Kerroin_Click(int rivi);
    void Command7_Click();               // "+"
    void Command6_Click();               // "-"
    void Command4_Click();               // "Hyväksy kuponki"
    void Command8_Click();               // the result's "sulje"

protected:
    bool eventFilter(QObject* kohde, QEvent* e) override;

private:
    void rakenna();
    void kytke();
    void näytäTila();
    void seuraaRiviä(int rivi);

    RaviTila tila_;
    std::array<QLabel*, rivejä> RaviNimi_{}, Kerroin_{};
    std::array<QLineEdit*, rivejä> Ruutu_{};
    QLabel* Picture1_ = nullptr;
    QLabel* Tulos_ = nullptr;
    QLabel* ValintaBoxi_ = nullptr;
};

} // namespace vorna
