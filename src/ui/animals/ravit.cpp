// `Ravit`, the trotting races: its controls, the coupon's handlers and the result panel. Every
// handler runs one rule of the race state and shows the state again.
#include "ui/animals/ravit.h"

#include "core/state/error_reporter.h"
#include "platform/fonts.h"
#include "ui/animals/hevostalli.h"
#include "ui/mainwindow/menu.h"
#include "ui/shell/control_table.h"
#include "ui/shell/dressing.h"
#include "ui/shell/ikkunat.h"
#include "ui/shell/print_box.h"
#include "ui/shell/sovellus.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <array>
#include <string>

namespace vorna {

namespace {

using Laji = OhjainLaji;

// Top of the first horse row in twips, in the coordinates of `Picture1`. Row i starts at 1320 +
// i·420, so row 2 starts at 2160. The highlight `ValintaBoxi` starts at `riviYlä - 2`, which puts
// it on the first row.
constexpr int riviYlä = 1320; // the first horse row's top in the betting panel, twips
// Distance between row tops. Name and odds labels are 390 high, so each row leaves a 30-twip gap.
// `ValintaBoxi` is exactly `riviVäli` high, so it covers one row and its gap.
constexpr int riviVäli = 420;

// The window's controls, back to front; the horse rows are made from `riviYlä` and `riviVäli`.
constexpr std::array<Ohjain, 18> ohjaimet = {{
    {"Command2", Laji::Nappi, "", 360, 360, 2400, 495, "Lyö vetoa", ""},
    {"Command3", Laji::Nappi, "", 2940, 360, 2400, 495, "Osallistu raviin", ""},
    {"Command1", Laji::Nappi, "", 9480, 7920, 2055, 495, "Sulje", ""},
    {"Picture1", Laji::Laatikko, "", 360, 1080, 11280, 6600, "", ""},
    {"ValintaBoxi", Laji::Laatikko, "Picture1", 180, riviYlä - 2, 8160, riviVäli, "", ""},
    {"Command10", Laji::Nappi, "Picture1", 5040, 240, 1500, 420, "Trio", ""},
    {"Command5", Laji::Nappi, "Picture1", 6660, 240, 1500, 420, "V75", ""},
    {"Command9", Laji::Nappi, "Picture1", 8280, 240, 2400, 420, "Voittajaveto", ""},
    {"otsikko", Laji::Nimiö, "Picture1", 240, 840, 4000, 390, "Rivi : ", ""},
    {"Label1", Laji::Nimiö, "Picture1", 240, 5760, 1200, 390, "Panos :", ""},
    {"Panosz", Laji::Kenttä, "Picture1", 1440, 5730, 1800, 420, "", ""},
    {"Command6", Laji::Nappi, "Picture1", 3360, 5715, 480, 450, "-", ""},
    {"Command7", Laji::Nappi, "Picture1", 3900, 5715, 480, 450, "+", ""},
    {"Command4", Laji::Nappi, "Picture1", 8280, 5715, 2640, 495, "Hyväksy kuponki", ""},
    {"Tulos", Laji::Laatikko, "", 360, 1080, 11280, 6600, "", ""},
    {"Command8", Laji::Nappi, "Tulos", 9480, 6000, 1500, 420, "sulje", ""},
    {"Label2", Laji::Nimiö, "", 5580, 360, 3700, 495, "Ravit", "", "Times New Roman", 18, true},
    {"Label3", Laji::Nimiö, "Picture1", 8400, 840, 1800, 390, "Merkit", ""},
}};

// Pairs a bet button's object name with the bet type that its click passes to `vetoTyyppi`.
struct Veto {
    const char* nappi;
    const char* tyyppi;
};
// The `tyyppi` strings are string literals. The pointers that `kytke` captures in each handler
// therefore stay valid for the whole run.
constexpr std::array<Veto, 3> vedot = {{{"Command10", "Trio"}, {"Command5", "V75"}, {"Command9", "Voittajaveto"}}};

QString q(const std::string& s) { return QString::fromStdString(s); }
// Builds an indexed object name: ("Ruutu", 3) gives "Ruutu(3)". `rakenna` names the controls with
// it and `kytke` looks them up with it, so both must use the same base names.
QString indeksillä(const char* nimi, int i) { return QString("%1(%2)").arg(nimi).arg(i); }

} // namespace

// `kytke` finds controls by name, so `rakenna` must run first. `näytäTila` then fills the row
// arrays that `rakenna` set, giving the first state a view before the window is shown.
Ravit::Ravit(Sovellus& sovellus) : Lomake(sovellus, Nimi)
{
    asetaOtsikko("Ravit");
    asetaTaustaväri(QColor(0x24, 0x40, 0x22));
    rakenna();
    kytke();
    näytäTila();
}

void Ravit::rakenna()
{
    // Only the fixed table is made here. The `findChild` lookups below depend on the names
    // "Picture1", "Tulos" and "ValintaBoxi" in `ohjaimet`.
    rakennaOhjaimet(*this, ohjaimet);
    Picture1_ = findChild<QLabel*>("Picture1");
    Tulos_ = findChild<QLabel*>("Tulos");
    ValintaBoxi_ = findChild<QLabel*>("ValintaBoxi");
    // Each panel's own look, not its controls'.
    Picture1_->setStyleSheet("QLabel#Picture1 { background: rgba(10, 24, 10, 190); border: 1px solid #c8b888; }");
    // The `#name` selector limits the border and background to the panel itself, so the labels and
    // buttons inside it keep their own look.
    Tulos_->setStyleSheet("QLabel#Tulos { background: rgb(255, 250, 236); border: 1px solid #8a6a3a; }");
    // This sheet has no selector and applies to the whole box. Nothing in the table is made inside
    // `ValintaBoxi`.
    ValintaBoxi_->setStyleSheet("background: rgba(244, 236, 210, 60); border: 1px solid #f4ecd2;");
    // The rows and race buttons are children of `Picture1`. Hiding `Picture1` in `näytäTila` hides
    // all of them with the coupon.
    QWidget* paneeli = Picture1_;
    const OhjainKirjain rivit{"Times New Roman", 11, true};
    for (int i = 0; i < rivejä; ++i) {
        const int ylä = riviYlä + i * riviVäli;
        // The names stay in QByteArrays for the whole loop body, because `teeOhjain` receives only
        // `constData()` pointers.
        const QByteArray nimi = indeksillä("RaviNimi", i).toUtf8(), kerroin = indeksillä("Kerroin", i).toUtf8(),
                         ruutu = indeksillä("Ruutu", i).toUtf8();
        // The casts assume that `Laji::Nimiö` makes a QLabel and `Laji::Kenttä` makes a QLineEdit.
        RaviNimi_[i] = static_cast<QLabel*>(teeOhjain({nimi.constData(), Laji::Nimiö, "", 360, ylä, 5400, 390, "", "",
                                                        rivit.fontti, rivit.koko, rivit.lihava}, paneeli));
        Kerroin_[i] = static_cast<QLabel*>(teeOhjain({kerroin.constData(), Laji::Nimiö, "", 6000, ylä, 1200, 390, "",
                                                       "", rivit.fontti, rivit.koko, rivit.lihava}, paneeli));
        Ruutu_[i] = static_cast<QLineEdit*>(teeOhjain({ruutu.constData(), Laji::Kenttä, "", 8520, ylä, 600, 360, "", ""},
                                                      paneeli));
        Ruutu_[i]->setReadOnly(true); // marked by clicking the names only
        Ruutu_[i]->setAlignment(Qt::AlignCenter);
        // The mark field never takes keyboard focus. Its mouse events still reach `eventFilter`,
        // so hovering it moves the highlight.
        Ruutu_[i]->setFocusPolicy(Qt::NoFocus);
    }
    // One numbered button per visible race, 540 wide at a 600 step. Race l = 2 sits at x = 1440
    // and reads "3".
    for (int l = 0; l < näkyviäLähtöjä; ++l) {
        const QByteArray nimi = indeksillä("Rivi", l).toUtf8();
        // `teksti` is held in a named string so that its `c_str()` stays valid through the
        // `teeOhjain` call.
        const std::string teksti = std::to_string(l + 1);
        teeOhjain({nimi.constData(), Laji::Nappi, "", 240 + l * 600, 240, 540, 420, teksti.c_str(), ""}, paneeli);
    }
    auto* panos = findChild<QLineEdit*>("Panosz");
    panos->setReadOnly(true); // the stake moves by "+" and "-"
    panos->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void Ravit::lataa()
{
    platform::Kuvasto& kuvat = sovellus().kuvat();
    asetaKuvatiedosto(kuvat, this, "\\Kuvat\\ikkunat\\ravirata.jpg");
    const QPixmap nappi = kuvat.kuva("\\kuvat\\nappi2.jpg");
    // `lataa` runs after construction, so this loop also reaches the race buttons made in
    // `rakenna`. All of them get the same face.
    for (QPushButton* b : findChildren<QPushButton*>())
        asetaKuva(b, nappi);
}

void Ravit::kytke()
{
    auto nappi = [this](const QString& nimi) { return findChild<QPushButton*>(nimi); };
    connect(nappi("Command1"), &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(nappi("Command2"), &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(nappi("Command4"), &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(nappi("Command6"), &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(nappi("Command7"), &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(nappi("Command8"), &QPushButton::clicked, this, [this] { Command8_Click(); });
    for (const Veto& v : vedot)
        connect(nappi(v.nappi), &QPushButton::clicked, this, [this, t = v.tyyppi] { vetoTyyppi(t); });
    for (int l = 0; l < näkyviäLähtöjä; ++l)
        connect(nappi(indeksillä("Rivi", l)), &QPushButton::clicked, this, [this, l] { Rivi_Click(l); });
    // Each row's three controls report to `eventFilter`. The "rivi" property tells the filter
    // which row index an event came from.
    for (int i = 0; i < rivejä; ++i)
        for (QWidget* w : {static_cast<QWidget*>(RaviNimi_[i]), static_cast<QWidget*>(Kerroin_[i]),
                           static_cast<QWidget*>(Ruutu_[i])}) {
            w->setProperty("rivi", i);
            w->installEventFilter(this);
        }
    // Only the names get the hand cursor, although a click on an odds label is also handled.
    for (QLabel* l : RaviNimi_)
        l->setCursor(Qt::PointingHandCursor);
}

// Mouse moves on any row control move the highlight. A left-button release on a name or odds label
// runs its click. A release on the mark field does nothing.
bool Ravit::eventFilter(QObject* kohde, QEvent* e)
{
    const int rivi = kohde->property("rivi").toInt();
    if (e->type() == QEvent::MouseMove) {
        seuraaRiviä(rivi);
        return false;
    }
    // The click acts on release, not press, like a button.
    if (e->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton)
        return false;
    if (kohde == RaviNimi_[rivi])
        RaviNimi_Click(rivi);
    else if (kohde == Kerroin_[rivi])
        Kerroin_Click(rivi);
    // Every event is passed on to the control, so the labels and fields still get their own
    // handling.
    return false;
}

// The highlight bar follows the row under the pointer.
void Ravit::seuraaRiviä(int rivi)
{
    // `ValintaBoxi` and the rows share `Picture1` as parent, so their y values are in the same
    // coordinates. The move happens only when the row changes, not on every mouse-move event
    // within a row.
    const int ylä = RaviNimi_[rivi]->y(); // two twips above the row: within its top pixel
    if (ValintaBoxi_->y() != ylä)
        ValintaBoxi_->move(ValintaBoxi_->x(), ylä);
}

void Ravit::Command1_Click() { vaihdaIkkunaan(*this, sovellus().ikkunat().hae<Hevostalli>(), "Ravit formi. Sulje."); }

void Ravit::Command2_Click()
{
    // Every coupon handler follows the same pattern: one rule from the race state on `tila_`, then
    // a full redraw.
    LyöVetoa(tila_);
    näytäTila();
}

void Ravit::vetoTyyppi(const char* tyyppi)
{
    // The bet type needs the horse file from the game's folders, and it runs under `vartioitu`
    // with this place name. `näytäTila` runs afterwards either way.
    vartioitu(peli(), "Ravit formi. Vedon valinta.",
              [&] { ValitseVetoTyyppi(peli(), raviHevostenTiedosto(sovellus().kansiot()), tila_, tyyppi); });
    näytäTila();
}

void Ravit::Rivi_Click(int lähtö)
{
    NäytäLähtö(tila_, lähtö);
    näytäTila();
}

void Ravit::RaviNimi_Click(int rivi)
{
    NimiKlikki(tila_, rivi);
    näytäTila();
}

void Ravit::Kerroin_Click(int rivi)
{
    KerroinKlikki(tila_, rivi);
    näytäTila();
}

void Ravit::Command7_Click()
{
    PanosPlus(tila_);
    näytäTila();
}

void Ravit::Command6_Click()
{
    PanosMiinus(tila_);
    näytäTila();
}

void Ravit::Command4_Click()
{
    // Result lines are printed only when the coupon is accepted. Each `tila_.Tulos` line is
    // printed in black. The `Tulos` panel itself becomes visible through `näytäTila` and
    // `t.tulos`.
    if (HyväksyKuponki(peli(), tila_)) {
        std::vector<RaportinRivi> rivit;
        for (const std::string& r : tila_.Tulos)
            rivit.push_back({r, Musta, 2});
        tulostaLaatikkoon(Tulos_, rivit, platform::peliFontti("Times New Roman", 12, true));
    }
    näytäTila();
}

void Ravit::Command8_Click()
{
    SuljeTulos(tila_);
    näytäTila();
}

// Rewrites every row, the header, the stake and both panels' visibility from `tila_`. No handler
// has to track which field its rule changed.
void Ravit::näytäTila()
{
    const RaviTila& t = tila_;
    for (size_t i = 0; i < rivejä; ++i) {
        RaviNimi_[i]->setText(q(t.RaviNimi[i]));
        Kerroin_[i]->setText(q(t.Kerroin[i]));
        Ruutu_[i]->setText(q(t.Ruutu[i]));
    }
    findChild<QLabel*>("otsikko")->setText(q(t.otsikko));
    findChild<QLineEdit*>("Panosz")->setText(QString::number(t.Panos));
    Picture1_->setVisible(t.kuponki);
    Tulos_->setVisible(t.tulos);
    // `Tulos` covers the same rectangle as `Picture1`. Raising it keeps the result in front
    // whenever it shows.
    if (t.tulos)
        Tulos_->raise();
}

} // namespace vorna
