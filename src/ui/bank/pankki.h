// `Pankki`, the bank window: the loan, the deposit and the months before repayments; the loan and
// deposit panel `Lappu` in its two modes, the insurance panel `VakuLappu`, and the market price
// list printed on the report window.
#pragma once

#include "ui/shell/lomake.h"

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorna {

class Pankki : public Lomake {
public:
    static constexpr const char* Nimi = "Pankki";
    explicit Pankki(Sovellus& sovellus);

    // `Form_Load`: one of the three header pictures, the insurance panel's paper.
    void lataa() override;
    // Shown: the insurance boxes show the game's (a load may have changed them).
    void aktivoitu() override;

    // The window's buttons.
    void Command1_Click();  // "Sulje"
    void Command2_Click();  // "Ota lainaa"
    void Command3_Click();  // "Maksa lainat"
    void Command4_Click();  // "Talleta rahaa"
    void Command5_Click();  // "Nosta talletukset"
    void Command6_Click();  // "Pörssikurssit"
    void vaku_Click();      // "Vakuutukset"
    // The loan and deposit panel's (pankki_lappu.cpp).
    void Command7_Click();  // "Sulje"
    void Command8_Click();  // "Valmis"
    void Command9_Click();  // "<"
    void Command10_Click(); // ">"
    // The insurance panel's (pankki_vakuutus.cpp).
    void Command11_Click(); // "Sulje"
    void Vakuutus_Click(int laji); // a box ticked or unticked by the player

protected:
    bool eventFilter(QObject* kohde, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    // pankki.cpp
    void rakenna();
    void kytke();
    void aseta(QLabel* teksti, QLabel* luku, const QString& ennen);
    // A handler's work: nothing while the game is busy, otherwise run under the error report.
    // False when it did not run to its end.
    bool käsittele(const char* paikka, const std::function<void()>& työ);
    void näytäTili();
    void escSääntö();
    void nappiHover(QPushButton* nappi);
    void taustaHover();
    // pankki_lappu.cpp
    int jakso() const;
    void näytäJakso(int jakso);
    // pankki_vakuutus.cpp
    void kytkeVakuutukset();
    void näytäVakuutukset();
    void vakuutusHover(QCheckBox* laatikko);

    QLabel* ots_ = nullptr;
    QWidget* Lappu_ = nullptr;
    QWidget* VakuLappu_ = nullptr;
    QLineEdit* summa_ = nullptr;
    QLabel* Vakuinfo_ = nullptr;
    std::array<QCheckBox*, 5> vakuutukset_{}; // by VakuutusLaji
};

} // namespace vorna
