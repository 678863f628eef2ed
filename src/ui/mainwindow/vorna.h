// The main window `Vorna`: the farm's home screen with the menu, the readouts of cash, date and
// the four gauges, the star icons, the weather, the day's event list and the beginner help.
#pragma once

#include "ui/shell/lomake.h"

#include <array>
#include <memory>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;

namespace vorna {

class Player;
class Päivänkulku;
struct Lukemat;

class Vorna : public Lomake {
public:
    static constexpr const char* Nimi = "Vorna";
    explicit Vorna(Sovellus& s);
    ~Vorna() override;

    void lataa() override;     // Form_Load
    void aktivoitu() override; // Form_Activate

    // The readouts: cash, date, season and the four gauges (nothing while the window is hidden).
    void Päivitälukemat();
    // The day's weather, the animals' condition.
    void Keli();
    void EläintenKunto();
    // The day's weather picture with its description, and the temperature.
    void näytäSää();
    // The star icons by the stars earned.
    void näytäTähdet();
    // The star icons of a started or loaded game: the first `ansaittu` with the earned picture,
    // the rest with the not-earned one, their pictures loaded afresh; all hidden when the star
    // system is not in use.
    void tähtiKuvat(bool käytössä, int ansaittu);
    // One line of the day's event list.
    void lisääTapahtuma(const std::string& rivi);
    // The song list: how many songs, and playing one by its index.
    int biisejä() const;
    void soitaBiisi(int indeksi);

    // The menu (vorna_menu.cpp): each opens its feature window; the phone opens the contracts.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Hepotalli_Click();
    void Stat_Click();
    void Puhelin_Click();
    // The next-day button and the day it runs (the day cycle's machinery lives with the window).
    void Command4_Click();
    void SeuraavaPäivä();
    Päivänkulku& päivänkulku() { return *päivänkulku_; }
    // The quit question (Esc on the window, its menu, gauges and event list).
    void Lopetus_Click();

    // The main window's zoom: shrinks away (left small and disabled), is hidden and put back to
    // its load-time size and place, and grows back with the focus on the next-day button.
    void PienennäPääikkuna();
    void PalautaSijainti();
    void KuvanSuurennus() override;
    void KuvanPienennys() override {}

    // Star icons: the requirements of a star, and the hover enlargement.
    void TP_Kuva_Click(int i);
    void TP_Kuva_MouseMove(int i);

    // The empty picture `Tyhjä`: clearing an image, and whether a picture box shows nothing.
    static void tyhjennä(QLabel* kuva);
    static bool onTyhjä(const QLabel* kuva);

    // Controls others read or write.
    std::array<QPushButton*, 12> Command{}; // Command[1]..Command[11]; index 0 unused
    QPushButton* Hepotalli = nullptr;
    QPushButton* Stat = nullptr;
    QPushButton* Lopetus = nullptr;
    QLabel* Ohje = nullptr;
    QLabel* Rahaz = nullptr;
    QLabel* Päiväz = nullptr;
    QLabel* Kuukausiz = nullptr;
    QLabel* Vuosiz = nullptr;
    QLabel* Vuodenaikaz = nullptr;
    QLabel* liikevaihtoz = nullptr;
    QLabel* liikevaihtozz = nullptr;
    std::array<QWidget*, 4> mit{};
    std::array<QWidget*, 4> Mittari{};
    std::array<QLabel*, 5> TP_Kuva{};
    QLabel* TP_Keltainen = nullptr;
    QLabel* TP_Musta = nullptr;
    std::array<QLabel*, 10> KeliKuva{};
    QLabel* Sää = nullptr;
    QLabel* AsteLuku = nullptr;
    QListWidget* Lista = nullptr;
    QLabel* Versio = nullptr;
    QLabel* Tyhjä = nullptr;
    QLabel* Puhelin = nullptr;
    Player* player = nullptr; // `Player`, the music player panel
    QLabel* PlayerLogo = nullptr;

    // The load-time height and top (twips).
    int16_t AlkuKorkeus = 0;
    int16_t AlkuYläreuna = 0;

protected:
    bool eventFilter(QObject* kohde, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void rakenna();
    void kytke();
    void näytäLukemat(const Lukemat& l);
    void taustanHiiri();
    void napinHiiri(const QString& nappi);
    void ohjeeksi(std::string_view teksti);
    void asetaVenytys(QLabel* kuva, bool venytä, QSize koko = {});
    void annaFokus();
    void alustaMusiikki();
    void näytäPäivänTulos();

    std::unique_ptr<Päivänkulku> päivänkulku_;
};

} // namespace vorna
