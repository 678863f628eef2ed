// The start window `Alku`: its controls and their handlers.
#include "ui/start/alku.h"

#include "core/start/continue_game.h"
#include "core/state/error_reporter.h"
#include "core/state/tables.h"
#include "platform/fonts.h"
#include "ui/shell/control_table.h"
#include "ui/shell/display_mode.h"
#include "ui/shell/hover.h"
#include "ui/shell/name_box.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"
#include "ui/start/alku_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <functional>
#include <vector>

namespace vorna {

namespace {

using Laji = OhjainLaji;

// Drawn back to front: each shadow label before the label it shades.
constexpr std::array<Ohjain, 25> ohjaimet = {{
    {"Taustakuva", Laji::Kuva, "", 0, 0, 12000, 9000, "", ""},
    {"Picture1", Laji::Laatikko, "", 3000, 300, 6000, 1650, "", ""},
    {"Picture2", Laji::Laatikko, "", 0, 0, 0, 0, "", ""},
    {"ikkuna", Laji::Laatikko, "", 0, 0, 7200, 4500, "", ""},
    {"Label1", Laji::Nimiö, "ikkuna", 240, 285, 1050, 330, "Nimesi :", ""},
    {"Nimesi", Laji::Kenttä, "ikkuna", 1290, 240, 5670, 390, "",
     "Kirjoita itsellesi nimi, ennenkuin aloitat uuden tilanteen"},
    {"ValitseTehtävä(1)", Laji::Varjo, "ikkuna", 270, 795, 3600, 330, "Valitse tehtävä", ""},
    {"ValitseTehtävä(0)", Laji::Nimiö, "ikkuna", 240, 765, 3600, 330, "Valitse tehtävä", ""},
    {"Lista", Laji::Lista, "ikkuna", 240, 1110, 3960, 1020, "",
     "Voit tästä valita pelityylin miten haluat peliä pelata. Tämä vaikuttaa lähinnä pelin päättymisen kannalta."},
    {"TxtTaso(1)", Laji::Varjo, "ikkuna", 4530, 795, 2460, 330, "Vaikeustaso", ""},
    {"TxtTaso(0)", Laji::Nimiö, "ikkuna", 4500, 765, 2460, 330, "Vaikeustaso", ""},
    {"VTaso(1)", Laji::Varjo, "ikkuna", 4530, 1125, 2460, 390, "Normaali", ""},
    {"VTaso(0)", Laji::Nimiö, "ikkuna", 4500, 1095, 2460, 390, "Normaali", "Aloitettavan tilanteen vaikeustaso"},
    {"Command3", Laji::Nappi, "ikkuna", 4500, 1500, 2460, 345, "Nosta vaikeustasoa", ""},
    {"Command4", Laji::Nappi, "ikkuna", 4500, 1890, 2460, 345, "Laske vaikeustasoa", ""},
    {"Ohjeita", Laji::Valinta, "ikkuna", 240, 2340, 6720, 330, "Pelaan peliä ensimmäistä kertaa ja haluan ohjeita",
     "Tämä valinta antaa pelaajalle pieniä ohjeita miten peliä pelataan."},
    {"TP_Valinta", Laji::Valinta, "ikkuna", 240, 2700, 6720, 330, "Käytä pelissä tähtipisteytysjärjestelmää",
     "Tilasi taso pisteytetään tähdillä ja saavutetut tähdet avaavat pelin eri ominaisuuksia auki"},
    {"Command1", Laji::Nappi, "ikkuna", 240, 3240, 3240, 600, "Aloita uusi tilanne",
     "Aloittaa uuden tilanteen valitsemallasi tehtävällä, vaikeustasolla ja nimellä"},
    {"Command2", Laji::Nappi, "ikkuna", 3720, 3240, 3240, 600, "Jatka tilannetta",
     "Jatkaa edellistä tallettamaasi tilannetta"},
    {"Viime", Laji::Varjo, "ikkuna", 3735, 3915, 3240, 330, "", ""},
    {"Viime2", Laji::Nimiö, "ikkuna", 3720, 3900, 3240, 330, "", ""},
    {"Lataus", Laji::Laatikko, "", 0, 0, 3810, 1320, "", ""},
    {"palkkipohja", Laji::Laatikko, "Lataus", 240, 240, 3135, 375, "", ""},
    {"palkki", Laji::Laatikko, "palkkipohja", 0, 0, 50, 375, "", ""},
    {"Texti", Laji::Nimiö, "Lataus", 240, 720, 3330, 390, "Ladataan uutta tilannetta", ""},
}};

// The hover sizes: over a control, one button grows to 12 points and others shrink to 10.
struct Korostus {
    // The control whose hover triggers the entry.
    const char* kohde;
    // The button grown to suuriNappi, or null when none grows.
    const char* nostettu;
    // Buttons shrunk to pieniNappi; unused slots stay null and are skipped.
    std::array<const char*, 4> lasketut;
};
// Example: over Command3 it grows and Command1, 2 and 4 shrink; over the panel, the background or
// the last-game label all four shrink back, so leaving a button restores its size.
constexpr std::array<Korostus, 7> korostukset = {{
    {"Command1", "Command1", {"Command2"}},
    {"Command2", "Command2", {"Command1"}},
    {"Command3", "Command3", {"Command1", "Command2", "Command4"}},
    {"Command4", "Command4", {"Command1", "Command2", "Command3"}},
    {"ikkuna", nullptr, {"Command1", "Command2", "Command3", "Command4"}},
    {"Taustakuva", nullptr, {"Command1", "Command2", "Command3", "Command4"}},
    {"Viime2", nullptr, {"Command1", "Command2", "Command3", "Command4"}},
}};

// Where Esc ends the program at once; in the list and the check boxes it does nothing.
constexpr std::array<const char*, 6> escLopettaa = {"Command1", "Command2", "Command3", "Command4", "ikkuna", "Nimesi"};
// These controls swallow Esc, so it neither quits nor reaches the window's own key handler.
constexpr std::array<const char*, 3> escEiMitään = {"Lista", "Ohjeita", "TP_Valinta"};

// The start controls that the continue hides, in this order.
constexpr std::array<const char*, 18> jatkossaPiilotetut = {
    "Taustakuva", "Ohjeita", "Nimesi", "Label1", "ValitseTehtävä(0)", "ValitseTehtävä(1)", "Lista",
    "TxtTaso(0)", "TxtTaso(1)", "VTaso(0)", "VTaso(1)", "Command4", "Command3", "Viime", "Viime2",
    "Command2", "Command1", "TP_Valinta"};

// autoFillBackground is needed for the palette's Window colour to be painted behind the widget.
void väritä(QWidget* w, const QColor& väri)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, väri);
    w->setPalette(p);
}

} // namespace

// All controls are built at once; the title and black background are set first.
Alku::Alku(Sovellus& s) : Lomake(s, Nimi)
{
    asetaOtsikko("Vorna");
    asetaTaustaväri(Qt::black);
    rakenna();
}

// Finds a control by object name among all descendants; null when no control has that name, so the
// names in this file's tables must match ohjaimet.
QWidget* Alku::hae(const char* nimi) const { return findChild<QWidget*>(QString::fromUtf8(nimi)); }

void Alku::rakenna()
{
    // Controls come from the table and are then fetched by name into members; a renamed table
    // entry would leave its member null.
    rakennaOhjaimet(*this, ohjaimet);
    Nimesi = findChild<QLineEdit*>("Nimesi");
    vainTallennettavatMerkit(Nimesi);
    Lista = findChild<QListWidget*>("Lista");
    // Index 0 is the label and 1 its shadow; every level change gives both the same text.
    VTaso = {findChild<QLabel*>("VTaso(0)"), findChild<QLabel*>("VTaso(1)")};
    Command1 = findChild<QPushButton*>("Command1");
    Command2 = findChild<QPushButton*>("Command2");
    Command3 = findChild<QPushButton*>("Command3");
    Command4 = findChild<QPushButton*>("Command4");
    Ohjeita = findChild<QCheckBox*>("Ohjeita");
    TP_Valinta = findChild<QCheckBox*>("TP_Valinta");
    Viime = findChild<QLabel*>("Viime");
    Viime2 = findChild<QLabel*>("Viime2");
    ikkuna = findChild<QLabel*>("ikkuna");
    Taustakuva = findChild<QLabel*>("Taustakuva");
    Picture1 = findChild<QLabel*>("Picture1");
    Lataus = findChild<QLabel*>("Lataus");
    Texti = findChild<QLabel*>("Texti");
    palkki = findChild<QLabel*>("palkki");
    for (QLabel* l : {VTaso[0], VTaso[1]})
        l->setFont(platform::peliFontti("Times New Roman", 14, true));
    for (QLabel* l : {Viime, Viime2})
        l->setAlignment(Qt::AlignCenter);
    Texti->setStyleSheet("color: black;");
    Texti->setAlignment(Qt::AlignCenter);
    Picture1->setAlignment(Qt::AlignCenter);

    // Looks of the boxes while their pictures are missing.
    väritä(Taustakuva, QColor(34, 48, 26));
    väritä(ikkuna, QColor(44, 56, 30));
    ikkuna->setFrameStyle(QFrame::Box | QFrame::Raised);
    ikkuna->setLineWidth(2);
    väritä(Lataus, QColor(222, 212, 180));
    Lataus->setFrameStyle(QFrame::Box | QFrame::Plain);
    väritä(hae("palkkipohja"), QColor(60, 60, 60));
    väritä(palkki, QColor(70, 140, 50));
    // latausTausta_ is not in the control table; it starts hidden and palautaAlku hides it again.
    latausTausta_ = new QLabel(this);
    väritä(latausTausta_, QColor(44, 56, 30));
    latausTausta_->hide();
    // Star scoring starts checked.
    TP_Valinta->setChecked(true);
    Taustakuva->hide();
    Lataus->hide();
    hae("Picture2")->hide();

    // Mouse tracking makes moves arrive without a pressed button, so the filter can change the
    // button sizes on hover.
    for (const Korostus& k : korostukset) {
        hae(k.kohde)->setMouseTracking(true);
        hae(k.kohde)->installEventFilter(this);
    }
    for (const char* n : escLopettaa)
        hae(n)->installEventFilter(this);
    for (const char* n : escEiMitään)
        hae(n)->installEventFilter(this);
    // Return in the name field starts a new game like the start button.
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Nimesi, &QLineEdit::returnPressed, this, [this] { Command1_Click(); });
}

// On each activation the name field gets the focus.
void Alku::aktivoitu() { Nimesi->setFocus(); }

bool Alku::eventFilter(QObject* kohde, QEvent* e)
{
    if (e->type() == QEvent::MouseMove) {
        // Only the control right under the pointer: a move passed up from a child is not the panel's.
        auto* w = static_cast<QWidget*>(kohde);
        // Only when no child lies under the pointer, so a hover over a child control is not
        // handled as the panel's.
        if (!w->childAt(static_cast<QMouseEvent*>(e)->position().toPoint()))
            korosta(kohde);
    }
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        // Controls in escLopettaa end the program, controls in escEiMitään swallow the key, any
        // other falls through to Lomake's filter.
        for (const char* n : escLopettaa)
            if (kohde->objectName() == QString::fromUtf8(n)) {
                sovellus().pohja().lopetaOhjelma();
                return true;
            }
        for (const char* n : escEiMitään)
            if (kohde->objectName() == QString::fromUtf8(n))
                return true;
    }
    return Lomake::eventFilter(kohde, e);
}

// Each row whose kohde matches is applied: nostettu grows, the listed ones shrink.
void Alku::korosta(const QObject* kohde)
{
    for (const Korostus& k : korostukset) {
        if (kohde->objectName() != QString::fromUtf8(k.kohde))
            continue;
        if (k.nostettu)
            napinKoko(hae(k.nostettu), suuriNappi);
        for (const char* n : k.lasketut)
            if (n)
                napinKoko(hae(n), pieniNappi);
    }
}

// Esc on the window itself also ends the program.
void Alku::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        sovellus().pohja().lopetaOhjelma();
    else
        Lomake::keyPressEvent(e);
}

void Alku::Command3_Click()
{
    // Steps Helppo → Normaali → Vaikea; at Vaikea, or with any other text, the label stays as it
    // is. The shadow then copies it.
    if (VTaso[0]->text() == "Helppo")
        VTaso[0]->setText("Normaali");
    else if (VTaso[0]->text() == "Normaali")
        VTaso[0]->setText("Vaikea");
    VTaso[1]->setText(VTaso[0]->text());
}

void Alku::Command4_Click()
{
    // The same steps downward; at Helppo nothing changes.
    if (VTaso[0]->text() == "Vaikea")
        VTaso[0]->setText("Normaali");
    else if (VTaso[0]->text() == "Normaali")
        VTaso[0]->setText("Helppo");
    VTaso[1]->setText(VTaso[0]->text());
}

// Reads the choices straight from the controls; with no list item selected, tavoite keeps its
// default.
UudenPelinValinnat Alku::valinnat() const
{
    UudenPelinValinnat v;
    v.nimi = Nimesi->text().toStdString();
    if (QListWidgetItem* valittu = Lista->currentItem())
        v.tavoite = valittu->text().toStdString();
    v.vaikeus = VTaso[0]->text().toStdString();
    v.tähdet = TP_Valinta->isChecked();
    v.ohjeet = Ohjeita->isChecked();
    return v;
}

// Each step under the error reporter: "go on" runs the next one; a stop leaves the click with the
// start window's controls back.
void Alku::Command1_Click()
{
    // Blocks a second start from either button or Return while one is under way.
    if (käynnissä_)
        return;
    const UudenPelinValinnat v = valinnat();
    const std::string paikka(uudenPelinNappiPaikka);
    bool hyväksytty = false;
    // A failed guard or a refused game returns with the window untouched and käynnissä_ still
    // false.
    if (!vartioitu(peli(), paikka, [&] { hyväksytty = HyväksyUusiPeli(peli(), v); }) || !hyväksytty)
        return;
    käynnissä_ = true;
    // The steps capture by reference; that holds because ajaVaiheittain runs them before this
    // function returns.
    const std::vector<std::function<void()>> vaiheet = {
        [&] { VaihdaResoluutio(sovellus()); },
        [&] {
            Picture1->hide();
            ikkuna->setPixmap(sovellus().kuvat().kuva(latausTausta));
            ikkuna->hide();
        },
        [&] {
            Lataus->show();
            Lataus->raise();
        },
    };
    // A stop has already put the controls back through palautaAlku.
    if (!ajaVaiheittain(peli(), paikka, vaiheet, [&] { palautaAlku(); }))
        return;
    // The game starts from the event loop after 1 ms, so the loading box is painted first; v is
    // copied into the lambda because the local ends here, and the timer is tied to this window.
    QTimer::singleShot(1, this, [this, v] { ajaUusiPeli(v); });
}

void Alku::ajaUusiPeli(const UudenPelinValinnat& v)
{
    // The view wraps this window only for the length of UusiPeli.
    AlkuNäkymä n(*this);
    UusiPeli(peli(), v, n); // the start window is gone when the game was handed over
}

void Alku::Command2_Click()
{
    if (käynnissä_)
        return;
    käynnissä_ = true;
    // The pointer turns null if the window is deleted while events run after the display mode
    // change; then nothing further is touched.
    QPointer<Alku> tämä(this);
    VaihdaResoluutio(sovellus());
    QApplication::processEvents();
    if (!tämä)
        return;
    Picture1->hide();
    Lataus->show();
    ikkuna->setPixmap(sovellus().kuvat().kuva(latausTausta));
    QApplication::processEvents();
    // Centred after the mode change, against the parent's current size.
    keskitä(ikkuna);
    keskitä(Lataus);
    Lataus->raise();
    for (const char* n : jatkossaPiilotetut)
        hae(n)->hide();
    QApplication::processEvents();
    AlkuNäkymä näkymä(*this);
    // The game to continue is named by the shadow label's text.
    JatkaPeliä(peli(), sovellus().kansiot(), Viime->text().toStdString(), näkymä);
}

void Alku::keskitä(QWidget* w)
{
    const QWidget* isä = w->parentWidget();
    // Integer halves: a parent 800 wide and a widget 480 wide give x = 400 − 240 = 160; w must
    // have a parent.
    w->move(isä->width() / 2 - w->width() / 2, isä->height() / 2 - w->height() / 2);
}

// Reverses what Command1's steps did, so the start controls work again.
void Alku::palautaAlku()
{
    Lataus->hide();
    latausTausta_->hide();
    ikkuna->setPixmap(QPixmap());
    ikkuna->show();
    keskitä(ikkuna);
    for (const char* n : jatkossaPiilotetut)
        hae(n)->show();
    Picture1->show();
    // Back to 50 twips, the bar's width in the control table.
    palkinLeveys_ = 50;
    palkki->resize(Lomake::twipit(0, 0, 50, 375).size());
    Texti->setText("Ladataan uutta tilannetta");
    // Cleared last, after the controls are back, so the buttons accept a click again.
    käynnissä_ = false;
    Nimesi->setFocus();
}

} // namespace vorna
