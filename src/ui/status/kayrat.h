// `Käyrät`, the charts window: the farm's monthly histories drawn one at a time as a line chart
// on the canvas `Taulu`, last month's product figures printed on it, and the picture of the last
// monthly report over the whole window.
#pragma once

#include "core/status/chart_tables.h"
#include "ui/shell/lomake.h"

class QLabel;
class QPushButton;

namespace vorna {

struct Kuvaaja;
struct TuoteTaulu;

class Käyrät : public Lomake {
public:
    static constexpr const char* Nimi = "Käyrät";
    explicit Käyrät(Sovellus& sovellus);

    // `Form_Load`: one of the three header pictures; the report picture covers the window, empty.
    void lataa() override;

    // The chart buttons.
    void Command4_Click() { piirrä("Command4"); } // "Brutto Liikevaihto"
    void Command5_Click() { piirrä("Command5"); } // "Netto Liikevaihto"
    void Command6_Click() { piirrä("Command6"); } // "Raha tilanne"
    void Command1_Click() { piirrä("Command1"); } // "Palkka maksut"
    void Command3_Click() { piirrä("Command3"); } // "Kaikki eläimet"
    void Command7_Click() { piirrä("Command7"); } // "kaikki rakennukset"
    // The listing buttons: last month's product figures, gross and net.
    void Command8_Click() { tulosta(false); }
    void Command9_Click() { tulosta(true); }
    void Command10_Click(); // "Kuukauden vaihde": the report picture, or its notice
    void Command2_Click();  // "Sulje"

    // The canvas as drawn now, without its border.
    const QPixmap& kangas() const { return kangas_; }

protected:
    bool eventFilter(QObject* kohde, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    // kayrat.cpp
    void rakenna();
    void kytke();
    static void rivitä(QPushButton* nappi);
    void piirrä(const char* nappi);
    void tulosta(bool netto);
    // kayrat_taulu.cpp: the canvas
    void tyhjennäTaulu();
    void piirräKäyrä(const Kuvaaja& k);
    void tulostaTaulu(const TuoteTaulu& t);
    // kayrat_hover.cpp
    bool näppäin(QObject* kohde, QEvent* e);
    void nappiHover(QPushButton* hiiri);
    void taustaHover();

    QLabel* Taulu_ = nullptr;
    QLabel* KuukaudenvaihdeKuva_ = nullptr;
    QLabel* Ilmoitusteksti_ = nullptr;
    QPixmap kangas_;
};

} // namespace vorna
