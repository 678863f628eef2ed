// `Pellot`, the land window: its controls, creation, activation, refresh, the picked kind's
// panel with its trades, the way into sowing and harvest, and the way back.
#include "ui/land/pellot.h"

#include "core/land/forester.h"
#include "core/land/land_tables.h"
#include "core/mainwindow/sound.h"
#include "core/state/error_reporter.h"
#include "core/state/numerics.h"
#include "core/state/window_creation.h"
#include "platform/fonts.h"
#include "ui/land/kylvo.h"
#include "ui/land/nosto.h"
#include "ui/mainwindow/menu.h"
#include "ui/shell/control_table.h"
#include "ui/shell/ikkunat.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace vorna {

namespace {

using Laji = OhjainLaji;

// The window's controls, back to front; the panels stay below the cash sign's corner.
constexpr std::array<Ohjain, 50> ohjaimet = {{
    {"ots(0)", Laji::Kuva, "", 0, 0, 5175, 375, "", ""},
    {"otsikko", Laji::Nimiö, "", 120, 15, 4950, 345, "Maa-alueet", ""},
    {"Taulu1", Laji::Laatikko, "", 1860, 720, 2700, 1080, "", ""},
    {"Taulu2", Laji::Laatikko, "", 1860, 1980, 2700, 1080, "", ""},
    {"Taulu3", Laji::Laatikko, "", 1860, 3240, 2700, 1080, "", ""},
    {"Taulu4", Laji::Laatikko, "", 1860, 4500, 2700, 1080, "", ""},
    {"Image1", Laji::Kuva, "", 360, 720, 1440, 1080, "", ""},
    {"Image2", Laji::Kuva, "", 360, 1980, 1440, 1080, "", ""},
    {"Image3", Laji::Kuva, "", 360, 3240, 1440, 1080, "", ""},
    {"Image6", Laji::Kuva, "", 360, 4500, 1440, 1080, "", ""},
    {"Image4", Laji::Kuva, "", 360, 5940, 1440, 1080, "", ""},
    {"Image5", Laji::Kuva, "", 1980, 5940, 1440, 1080, "", ""},
    {"Label1", Laji::Nimiö, "", 1980, 765, 2400, 330, "Metsä", ""},
    {"metsäz", Laji::Nimiö, "", 1980, 1095, 1200, 330, "0", ""},
    {"Label10", Laji::Nimiö, "", 3240, 1095, 600, 330, "ha", ""},
    {"Label11", Laji::Nimiö, "", 1980, 1425, 2520, 300, "Puuta/Hakkuu          %", "", "Times New Roman", 10, true},
    {"puutaz", Laji::Nimiö, "", 3105, 1425, 540, 300, "100", "", "Times New Roman", 10, true},
    {"Label2", Laji::Nimiö, "", 1980, 2025, 2400, 330, "Pelto", ""},
    {"Peltoz", Laji::Nimiö, "", 1980, 2355, 1200, 330, "0", ""},
    {"Label12", Laji::Nimiö, "", 3240, 2355, 600, 330, "ha", ""},
    {"Label3", Laji::Nimiö, "", 1980, 3285, 2400, 330, "Joutomaa", ""},
    {"joutoz", Laji::Nimiö, "", 1980, 3615, 1200, 330, "0", ""},
    {"Label13", Laji::Nimiö, "", 3240, 3615, 600, 330, "ha", ""},
    {"Label4", Laji::Nimiö, "", 1980, 4545, 2400, 330, "Laidunmaa", ""},
    {"Laidunz", Laji::Nimiö, "", 1980, 4875, 1200, 330, "0", ""},
    {"Label14", Laji::Nimiö, "", 3240, 4875, 600, 330, "ha", ""},
    {"MetsuriKuva", Laji::Kuva, "", 360, 7320, 1080, 1320, "", "Metsuri"},
    {"akkuna", Laji::Laatikko, "", 4800, 1260, 6900, 5160, "", ""},
    {"ots(1)", Laji::Kuva, "akkuna", 0, 0, 6900, 375, "", ""},
    {"otsikko2", Laji::Nimiö, "akkuna", 120, 15, 4500, 345, "", ""},
    {"kuva", Laji::Kuva, "akkuna", 180, 540, 1440, 1080, "", ""},
    {"info", Laji::Nimiö, "akkuna", 1800, 510, 4920, 1740, "", "", "Arial", 9, false},
    {"Lisäkäyttö", Laji::Kuva, "akkuna", 180, 1740, 600, 600, "",
     "Peltosi kasvuun käytetään lantaan. Voit säätää lannan käyttöä tuotteet valikosta."},
    {"Label5", Laji::Nimiö, "akkuna", 180, 2400, 2250, 330, "Kpl Hinta :", ""},
    {"hinta", Laji::Nimiö, "akkuna", 2550, 2400, 2250, 330, "0", ""},
    {"Label6", Laji::Nimiö, "akkuna", 180, 2790, 2250, 330, "Määrä :", ""},
    {"määrä", Laji::Nimiö, "akkuna", 2550, 2790, 1050, 330, "1", ""},
    {"plus", Laji::Nappi, "akkuna", 3750, 2745, 480, 405, "+", ""},
    {"miinus", Laji::Nappi, "akkuna", 4320, 2745, 480, 405, "-", ""},
    {"Label7", Laji::Nimiö, "akkuna", 180, 3180, 2250, 330, "Yhteensä :", ""},
    {"yhteensä", Laji::Nimiö, "akkuna", 2550, 3180, 2250, 330, "0", ""},
    {"Label8", Laji::Nimiö, "akkuna", 180, 3570, 2250, 330, "Maavero/kk :", ""},
    {"Maavero", Laji::Nimiö, "akkuna", 2550, 3570, 2250, 330, "0", ""},
    {"Label9", Laji::Nimiö, "akkuna", 180, 3960, 2250, 330, "Tämän kk:n tuotto:", ""},
    {"KK_Tuotto", Laji::Nimiö, "akkuna", 2550, 3960, 2250, 330, "0", ""},
    {"Command7", Laji::Nappi, "akkuna", 180, 4470, 1950, 495, "Osta", ""},
    {"Command8", Laji::Nappi, "akkuna", 2310, 4470, 1950, 495, "Myy", ""},
    {"MetsuriValikko", Laji::Laatikko, "", 4800, 6540, 4500, 2100, "", ""},
    {"ots(2)", Laji::Kuva, "MetsuriValikko", 0, 0, 4500, 375, "", ""},
    {"Command1", Laji::Nappi, "", 9480, 7920, 2055, 495, "Takaisin", "Palaa takaisin päävalikkoon"},
}};

// The forester's panel; made after the window's rows so that it lies above the land panel.
constexpr std::array<Ohjain, 3> metsurinOhjaimet = {{
    {"MetsuriOtsikko", Laji::Nimiö, "MetsuriValikko", 120, 15, 4200, 345, "", ""},
    {"info2", Laji::Nimiö, "MetsuriValikko", 120, 450, 4260, 1080, "", "", "Arial", 9, false},
    {"Metsitä", Laji::Valinta, "MetsuriValikko", 120, 1590, 4260, 360, "Istuta automaattisesti", ""},
}};

// Dark letters: the panels, the plates and the header strips are light.
OhjainTyyli tyyli()
{
    // Dark letters for labels and the check box, and bold Times New Roman 10 for buttons. The same
    // style serves both control tables.
    OhjainTyyli t;
    t.nimiönVäri = t.valinnanVäri = QColor(0x1e, 0x14, 0x08);
    t.nappi = {"Times New Roman", 10, true};
    return t;
}

// The area figures that rakenna right-aligns so their digits line up against the "ha" labels;
// puutaz is the forest-left percentage.
constexpr std::array<const char*, 5> alat = {"metsäz", "Peltoz", "joutoz", "Laidunz", "puutaz"};
// The four plates behind the land kinds' rows; each gets a translucent fill and a border.
constexpr std::array<const char*, 4> taulut = {"Taulu1", "Taulu2", "Taulu3", "Taulu4"};

QString q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

// Mouse tracking delivers moves to mouseMoveEvent without a button held. rakenna must run before
// kytke, because kytke uses the pointers rakenna stores; before that they are null.
Pellot::Pellot(Sovellus& sovellus) : Lomake(sovellus, Nimi)
{
    asetaOtsikko("Maa-alueet");
    setMouseTracking(true);
    rakenna();
    kytke();
}

void Pellot::rakenna()
{
    const OhjainTyyli t = tyyli();
    rakennaOhjaimet(*this, ohjaimet, t);
    rakennaOhjaimet(*this, metsurinOhjaimet, t);
    for (const char* nimi : taulut)
        findChild<QLabel*>(nimi)->setStyleSheet("background: rgba(255, 248, 228, 200); border: 1px solid #8a6a3a;");
    for (const char* nimi : alat)
        findChild<QLabel*>(nimi)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Both descriptions run to several lines, so they wrap and start at the top-left.
    for (const char* nimi : {"info", "info2"}) {
        auto* l = findChild<QLabel*>(nimi);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // Labels on the picture take no pointer: it is the window's background there.
    for (QLabel* l : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (!l->objectName().startsWith("Image") && l->objectName() != "MetsuriKuva")
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Cached pointers that kytke and the handlers use; each is found by its name in the control
    // tables.
    otsikko_ = findChild<QLabel*>("otsikko");
    akkuna_ = findChild<QLabel*>("akkuna");
    MetsuriValikko_ = findChild<QLabel*>("MetsuriValikko");
    MetsuriKuva_ = findChild<QLabel*>("MetsuriKuva");
    Metsitä_ = findChild<QCheckBox*>("Metsitä");
    Command1_ = findChild<QPushButton*>("Command1");
    // Makes sure both panels take the mouse whatever the loop above set, so clicks stop on a
    // panel. Each panel stays hidden until a tile or the forester opens it.
    for (QLabel* paneeli : {akkuna_, MetsuriValikko_}) {
        paneeli->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        paneeli->setFrameShape(QFrame::Box);
        paneeli->setFocusPolicy(Qt::ClickFocus);
        paneeli->hide();
    }
    // The sowing and harvest pictures and the portrait start hidden. näytäKylvöJaNosto and
    // aktivoitu show them.
    for (const char* nimi : {"Image4", "Image5", "MetsuriKuva"})
        kuva(nimi)->hide();
    // The manure icon appears only when tiiliKlikki picks a kind that uses manure.
    findChild<QLabel*>("Lisäkäyttö")->hide();
    // Mouse events a child does not accept are not passed on to its parent, so clicks inside the
    // panels never reach the window beneath.
    for (QWidget* w : findChildren<QWidget*>())
        w->setAttribute(Qt::WA_NoMousePropagation);
    Command1_->setFocus();
}

void Pellot::kytke()
{
    // Clicks and hovers on the pictures are routed through this window's eventFilter.
    for (const char* nimi : {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "MetsuriKuva"}) {
        kuva(nimi)->setCursor(Qt::PointingHandCursor);
        kuva(nimi)->installEventFilter(this);
    }
    // The casts give the braced list one element type, so it can form an initializer_list.
    for (QWidget* w : {static_cast<QWidget*>(akkuna_), static_cast<QWidget*>(MetsuriValikko_),
                       static_cast<QWidget*>(Command1_), static_cast<QWidget*>(Metsitä_)})
        w->installEventFilter(this);
    for (QPushButton* nappi : akkuna_->findChildren<QPushButton*>())
        nappi->installEventFilter(this);
    connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // Buying and selling share kauppa, which gets the core's buy or sell function. plus and minus
    // share määrä in the same way.
    connect(nappi("Command7"), &QPushButton::clicked, this, [this] { kauppa(&OstaMaata); });
    connect(nappi("Command8"), &QPushButton::clicked, this, [this] { kauppa(&MyyMaata); });
    connect(nappi("plus"), &QPushButton::clicked, this, [this] { määrä(&MääräPlus); });
    connect(nappi("miinus"), &QPushButton::clicked, this, [this] { määrä(&MääräMiinus); });
    // clicked fires only on a user's click, not on setChecked, so syncing the box in aktivoitu
    // does not write the setting back.
    connect(Metsitä_, &QCheckBox::clicked, this, [this](bool päällä) { MetsitäKlikki(peli(), päällä); });
}

QLabel* Pellot::kuva(const char* nimi) const { return findChild<QLabel*>(QString::fromUtf8(nimi)); }

// A single header picture fills all three header strips. Each land kind's tile picture goes to the
// label named by its tiili field.
void Pellot::lataa()
{
    platform::Kuvasto& kuvat = sovellus().kuvat();
    const QPixmap otsikko = kuvat.kuva(luontiKuva(peli(), Nimi));
    for (const char* nimi : {"ots(0)", "ots(1)", "ots(2)"})
        kuva(nimi)->setPixmap(otsikko);
    MetsuriKuva_->setPixmap(kuvat.kuva("\\kuvat\\ihmiset\\metsuri.jpg"));
    findChild<QLabel*>("MetsuriOtsikko")->setText("Metsurin tehtävät :");
    for (const MaanTiedot& t : maaLajit)
        kuva(std::string(t.tiili).c_str())->setPixmap(kuvat.kuva(t.kuva));
    kuva("Image4")->setPixmap(kuvat.kuva("\\kuvat\\maat\\kylvä.jpg"));
    kuva("Image5")->setPixmap(kuvat.kuva("\\kuvat\\maat\\korjaa.jpg"));
}

void Pellot::aktivoitu()
{
    // The portrait shows only when metsuriTarjolla allows it. The box copies the record's setting.
    MetsuriKuva_->setVisible(metsuriTarjolla(m()));
    Metsitä_->setChecked(m().Pellot.Metsitä);
    // Moves focus to Takaisin when no widget on the surface has focus, or the focused one lies
    // outside this window.
    if (!isAncestorOf(sovellus().pohja().pinta()->focusWidget()))
        Command1_->setFocus();
}

// Refreshes the five area figures. päivitäMaavero then recomputes the picked kind's tax in
// valinta_ before the tax label is set from it.
void Pellot::Päivitälukemat()
{
    const MaaLukemat l = maaLukemat(m());
    findChild<QLabel*>("Peltoz")->setText(q(l.Peltoz));
    findChild<QLabel*>("metsäz")->setText(q(l.metsäz));
    findChild<QLabel*>("joutoz")->setText(q(l.joutoz));
    findChild<QLabel*>("puutaz")->setText(q(l.puutaz));
    findChild<QLabel*>("Laidunz")->setText(q(l.Laidunz));
    päivitäMaavero(m(), valinta_);
    findChild<QLabel*>("Maavero")->setText(q(valinta_.Maavero));
}

void Pellot::tiiliKlikki(MaaLaji::Arvo laji)
{
    // maanValinta fills valinta_ for the clicked kind. The panel picture then reuses the tile's
    // pixmap instead of loading it again.
    maanValinta(peli(), valinta_, laji);
    findChild<QLabel*>("kuva")->setPixmap(kuva(std::string(maaLajit[laji].tiili).c_str())->pixmap());
    auto* lanta = findChild<QLabel*>("Lisäkäyttö");
    // The manure icon is loaded only when the picked kind uses manure.
    if (valinta_.lanta)
        lanta->setPixmap(sovellus().kuvat().kuva("\\Kuvat\\tuotteet\\lanta.jpg"));
    lanta->setVisible(valinta_.lanta);
    näytäValinta();
    akkuna_->show();
    // raise puts the panel above its siblings, which may otherwise cover it.
    akkuna_->raise();
}

void Pellot::näytäValinta()
{
    const MaaValinta& v = valinta_;
    findChild<QLabel*>("otsikko2")->setText(q(valinnanNimi(v)));
    // The check keeps the maaLajit index in range; with a negative laji the old description stays.
    if (v.laji >= 0)
        findChild<QLabel*>("info")->setText(q(std::string(maaLajit[v.laji].kuvaus)));
    findChild<QLabel*>("hinta")->setText(q(toText(v.hinta)));
    findChild<QLabel*>("määrä")->setText(q(toText(v.määrä)));
    findChild<QLabel*>("yhteensä")->setText(q(toText(v.yhteensä)));
    findChild<QLabel*>("Maavero")->setText(q(v.Maavero));
    findChild<QLabel*>("KK_Tuotto")->setText(q(v.KK_Tuotto));
}

void Pellot::määrä(void (*askel)(MaaValinta&))
{
    // The step function changes the quantity and its totals in valinta_; the panel is then redrawn
    // from it.
    askel(valinta_);
    näytäValinta();
}

// A purchase that leaves no field hides the sowing and harvest pictures.
void Pellot::kauppa(MaaKauppa toimi)
{
    // When maakauppa reports no trade, nothing is redrawn. Otherwise the areas and tax are
    // refreshed afterwards.
    if (!maakauppa(peli(), valinta_, toimi))
        return;
    if (toimi == &OstaMaata && kylvöKuvatPiiloon(m()))
        näytäKylvöJaNosto(false, false);
    Päivitälukemat();
}

void Pellot::näytäKylvöJaNosto(bool kylvö, bool nosto)
{
    // The two pictures are set independently; the callers choose each one.
    kuva("Image4")->setVisible(kylvö);
    kuva("Image5")->setVisible(nosto);
}

void Pellot::Image4_Click()
{
    // The sound plays through vartioitu, so a failure is reported under this place name and the
    // move still goes ahead.
    vartioitu(peli(), "Pellot formi. Kylvö.", [&] { SoitaWav(peli(), "siirto"); });
    akkuna_->hide();
    Kylvö& kylvö = sovellus().ikkunat().hae<Kylvö>();
    // The area labels are refreshed before the window is shown, so it opens with current figures.
    kylvö.PäivitäMäärät();
    kylvö.näytä();
}

void Pellot::Image5_Click()
{
    vartioitu(peli(), "Pellot formi. Sadonkorjuu.", [&] { SoitaWav(peli(), "siirto"); });
    akkuna_->hide();
    Nosto& nosto = sovellus().ikkunat().hae<Nosto>();
    // The window is shown before LaskeNosto, so its table and cost report are computed while it is
    // visible.
    nosto.näytä();
    nosto.LaskeNosto();
}

void Pellot::Command1_Click()
{
    // If palaaValikkoon refuses, the window and both panels stay as they are.
    if (!palaaValikkoon(*this))
        return;
    akkuna_->hide();
    MetsuriValikko_->hide();
}

} // namespace vorna
