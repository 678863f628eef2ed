// `Tilanne`, the status window: its controls, load, activation, score and close button.
#include "ui/status/tilanne.h"

#include "core/mainwindow/sound.h"
#include "core/state/error_reporter.h"
#include "core/state/window_creation.h"
#include "platform/fonts.h"
#include "ui/mainwindow/menu.h"
#include "ui/shell/control_table.h"
#include "ui/shell/name_box.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include <array>

namespace vorna {

namespace {

using Laji = OhjainLaji;

// The window's controls, back to front.
constexpr std::array<Ohjain, 18> ohjaimet = {{
    {"Ohje", Laji::Nimiö, "", 240, 6240, 11520, 1200, "", ""},
    {"Command1", Laji::Nappi, "", 240, 7680, 2295, 495, "Avaa/Tallenna", "Avaa tai tallentaa valitsemasi tilanteen"},
    {"Command4", Laji::Nappi, "", 2640, 7680, 2295, 495, "Jää eläkkeelle", "Lopeta peli ja jää eläkkeelle"},
    {"Command8", Laji::Nappi, "", 5040, 7680, 2295, 495, "Ennätys listat", "Näyttää Vornan ennätyslistat"},
    {"Command10", Laji::Nappi, "", 7440, 7680, 1935, 495, "Uusi tilanne",
     "Jos haluat päästä Vornapelin alkuvalikkoon, valitse tämä"},
    {"Command3", Laji::Nappi, "", 9480, 7680, 2295, 495, "Sulje", "Palaa takaisin päävalikkoon"},
    {"Tarina", Laji::Laatikko, "", 600, 480, 10800, 5640, "", ""},
    {"Command7", Laji::Nappi, "Tarina", 4560, 4920, 1695, 495, "Sulje", ""},
    {"akkuna", Laji::Laatikko, "", 6240, 480, 5520, 4440, "", ""},
    {"ots", Laji::Laatikko, "akkuna", 0, 0, 5520, 375, "", ""},
    {"Label1", Laji::Nimiö, "akkuna", 240, 495, 2640, 300, "Tilanteet :", ""},
    {"File", Laji::Lista, "akkuna", 240, 840, 2880, 3360, "", ""},
    {"Label2", Laji::Nimiö, "akkuna", 3360, 495, 1920, 300, "Nimi:", ""},
    {"Kohde", Laji::Kenttä, "akkuna", 3360, 840, 1920, 360, "", ""},
    {"Command5", Laji::Nappi, "akkuna", 3360, 1440, 1920, 450, "Tallenna", "Tallenna pelaamasi tilanne"},
    {"Command6", Laji::Nappi, "akkuna", 3360, 1980, 1920, 450, "Avaa", "Avaa valittu tilanne"},
    {"Command9", Laji::Nappi, "akkuna", 3360, 2520, 1920, 450, "Poista", "Poista valittu tilanne"},
    {"Command2", Laji::Nappi, "akkuna", 3360, 3750, 1920, 450, "Sulje", "Sulje ikkuna"},
}};

// Buttons take Enter; dark letters on the light panel.
OhjainTyyli tyyli()
{
    OhjainTyyli t;
    t.kenttä = {"Times New Roman", 11, false};
    t.lista = {"Tahoma", 9, false};
    t.nimiönVäri = t.varjonVäri = QColor(0x1e, 0x14, 0x08);
    t.napitOletukseksi = true;
    return t;
}

// The status text on the window: light letters with a dark shadow over the evening field.
const QColor tekstinVäri(0xf4, 0xec, 0xd2);
constexpr int tekstinYlä = 240; // twips

} // namespace

Tilanne::Tilanne(Sovellus& sovellus) : Lomake(sovellus, Nimi)
{
    asetaOtsikko("Tilanne");
    setMouseTracking(true);
    rakenna();
    kytke();
}

void Tilanne::rakenna()
{
    rakennaOhjaimet(*this, ohjaimet, tyyli());
    Ohje_ = findChild<QLabel*>("Ohje");
    Ohje_->setFont(platform::peliFontti("Tahoma", 9));
    Ohje_->setWordWrap(true);
    Ohje_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Ohje_->setStyleSheet("color: white; background: rgba(0, 0, 0, 170); padding: 4px;");
    Ohje_->hide();

    // The end-of-game story box: dark letters on parchment.
    Tarina_ = findChild<QLabel*>("Tarina");
    Tarina_->setStyleSheet("QLabel#Tarina { background: rgb(250, 243, 224); color: rgb(30, 20, 8); }");
    Tarina_->setFont(platform::peliFontti("Times New Roman", 11, true));
    Tarina_->setContentsMargins(8, 4, 8, 4);
    Tarina_->setFocusPolicy(Qt::ClickFocus);
    Tarina_->hide();

    akkuna_ = findChild<QLabel*>("akkuna");
    akkuna_->setFrameShape(QFrame::Box);
    akkuna_->setFocusPolicy(Qt::ClickFocus);
    akkuna_->setStyleSheet("QLabel#akkuna { background: rgb(240, 232, 210); }");
    akkuna_->hide();
    ots_ = findChild<QLabel*>("ots");
    ots_->setScaledContents(true);
    File_ = findChild<QListWidget*>("File");
    Kohde_ = findChild<QLineEdit*>("Kohde");
    vainTallennettavatMerkit(Kohde_);

    // A pointer move over a control is that control's own: it never reaches the window's
    // background rule.
    for (QWidget* w : findChildren<QWidget*>())
        w->setAttribute(Qt::WA_NoMousePropagation);
    setTabOrder(nappi("Command1"), nappi("Command3"));
    setTabOrder(Kohde_, nappi("Command5"));
    setTabOrder(nappi("Command5"), nappi("Command6"));
    setTabOrder(nappi("Command6"), nappi("Command9"));
    setTabOrder(nappi("Command9"), nappi("Command2"));
    setTabOrder(nappi("Command2"), File_);
    nappi("Command3")->setFocus(); // the window comes up with the keyboard on its close button
}

void Tilanne::kytke()
{
    using Käsittelijä = void (Tilanne::*)();
    const std::array<std::pair<const char*, Käsittelijä>, 10> napit = {{
        {"Command1", &Tilanne::Command1_Click}, {"Command2", &Tilanne::Command2_Click},
        {"Command3", &Tilanne::Command3_Click}, {"Command4", &Tilanne::Command4_Click},
        {"Command5", &Tilanne::Command5_Click}, {"Command6", &Tilanne::Command6_Click},
        {"Command7", &Tilanne::Command7_Click}, {"Command8", &Tilanne::Command8_Click},
        {"Command9", &Tilanne::Command9_Click}, {"Command10", &Tilanne::Command10_Click},
    }};
    for (auto [nimi, käsittelijä] : napit)
        connect(nappi(nimi), &QPushButton::clicked, this, [this, k = käsittelijä] { (this->*k)(); });
    connect(Kohde_, &QLineEdit::textChanged, this, [this] { Kohde_Change(); });
    connect(File_, &QListWidget::itemClicked, this, [this] { File_Click(); });
    connect(File_, &QListWidget::currentRowChanged, this, [this](int rivi) {
        if (rivi >= 0 && !luetaan_)
            File_Click();
    });
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}


void Tilanne::lataa()
{
    ots_->setPixmap(sovellus().kuvat().kuva(luontiKuva(peli(), Nimi)));
}

void Tilanne::aktivoitu()
{
    Ohje_->setVisible(m().Ohjeet); // hidden in a game without help, also after one with it
    if (m().Ohjeet)
        Ohje_->setText("Tervetuloa tilanne valikkoon");
}

void Tilanne::showEvent(QShowEvent* e)
{
    Lomake::showEvent(e);
    if (e->spontaneous()) // the game window itself came back; this window was up all along
        return;
    // The window comes up: its name box shows the name the game holds (the continue and the
    // autosave write it), and the list is read afresh.
    näytäKohde();
    lueLista();
    näytäTarina();
}

void Tilanne::LaskePisteet()
{
    const TilanneTeksti rivit = ::vorna::LaskePisteet(m());
    tulostettu_.assign(rivit.begin(), rivit.end());
    update();
}

void Tilanne::paintEvent(QPaintEvent* e)
{
    Lomake::paintEvent(e);
    if (tulostettu_.empty())
        return;
    QPainter p(this);
    p.setFont(platform::peliFontti("Times New Roman", 13, true));
    const int rivi = p.fontMetrics().lineSpacing();
    int y = tekstinYlä / 15 + p.fontMetrics().ascent();
    for (const std::string& teksti : tulostettu_) {
        const QString t = QString::fromStdString(teksti);
        p.setPen(Qt::black);
        p.drawText(1, y + 1, t);
        p.setPen(tekstinVäri);
        p.drawText(0, y, t);
        y += rivi;
    }
}

void Tilanne::Command3_Click()
{
    Sovellus& s = sovellus();
    if (s.pohja().kiireinen())
        return;
    if (m().Tilanne.TarinaNäkyy) { // the game has ended: the way out is the story's own button
        vartioitu(peli(), "Tilanne formi. Takaisin pää valikkoon.", [&] { SoitaWav(peli(), "klik"); });
        return;
    }
    akkuna_->hide();
    if (!palaaValikkoon(*this))
        return;
    Kohde_->clear();
}

} // namespace vorna
