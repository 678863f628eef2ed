// `Rakennukset`: the info panel `akkuna` of the selected building, its order and rate slider.
#include "ui/buildings/rakennukset.h"

#include "core/buildings/tiles.h"
#include "core/state/numerics.h"
#include "ui/mainwindow/menu.h"
#include "ui/shell/control_table.h"
#include "ui/shell/sovellus.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace vorna {

namespace {

using Laji = OhjainLaji;

// The panel's controls, back to front; `info` and the slider are made apart.
constexpr std::array<Ohjain, 17> paneeli = {{
    {"ots(1)", Laji::Kuva, "akkuna", 0, 0, 4920, 375, "", ""},
    {"kuva", Laji::Kuva, "akkuna", 180, 510, 1440, 1080, "", ""},
    {"Kohde", Laji::Nimiö, "akkuna", 1800, 510, 3000, 390, "Rakennus", "", "Times New Roman", 14, true},
    {"LaajennusTeksti", Laji::Nimiö, "akkuna", 1800, 960, 2100, 300, "Rakennuksen koko : ",
     "Rakennuksen laajentamisen määrä", "Times New Roman", 10, true},
    {"Laajennus", Laji::Nimiö, "akkuna", 3840, 960, 900, 300, "", "Ilmoittaa kuinka monta kertaa voit laajentaa sahaa",
     "Times New Roman", 10, true},
    {"Tuote1", Laji::Kuva, "akkuna", 1800, 1350, 480, 480, "", "Raaka-aine"},
    {"Tuote2", Laji::Kuva, "akkuna", 2520, 1350, 480, 480, "", "Jalostustuote"},
    {"Label1", Laji::Nimiö, "akkuna", 180, 1920, 3300, 330, "Rakennus :                 päivää", ""},
    {"Kesto", Laji::Nimiö, "akkuna", 1260, 1920, 870, 330, "0", "Kuinka kauan rakentaminen tulee kestämään"},
    {"Label3", Laji::Nimiö, "akkuna", 180, 2280, 900, 330, "Hinta :", ""},
    {"hintanäky", Laji::Nimiö, "akkuna", 1260, 2280, 2100, 330, "", "Kyseisen rakennuksen/laajennuksen hinta"},
    {"määrämiinus", Laji::Nappi, "akkuna", 180, 2700, 450, 390, "-", "Vähentää urakan määrää"},
    {"määrä", Laji::Nimiö, "akkuna", 660, 2700, 1020, 390, "1", ""},
    {"määräplus", Laji::Nappi, "akkuna", 1710, 2700, 450, 390, "+", "Lisää urakan määrää"},
    {"Tuotanto_txt", Laji::Nimiö, "akkuna", 180, 3210, 3300, 330, "Tuotanto :               %",
     "Tuotannon rajoittamista kannattaa hyödyntää, jos olet tehnyt raaka-aineesta sopimuksen."},
    {"Prosentti", Laji::Nimiö, "akkuna", 1260, 3210, 600, 330, "", ""},
    {"Command2", Laji::Nappi, "akkuna", 1470, 6210, 1980, 480, "Rakenna", "Rakentaa valitun määrän rakennusta"},
}};

// Reads the `std::string` as UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }

OhjainTyyli tyyli()
{
    OhjainTyyli t;
    t.nimiönVäri = QColor(0x1e, 0x14, 0x08);
    return t;
}

} // namespace

// Needs the frame built first: `akkuna` comes from `runko`, and each control in `paneeli` names it
// as parent. The constructor calls this before it installs the event filters.
void Rakennukset::rakennaAkkuna()
{
    akkuna_ = findChild<QLabel*>("akkuna");
    akkuna_->setFrameShape(QFrame::Box);
    // A click gives the panel focus, so Esc pressed there reaches `näppäin` through the filter.
    akkuna_->setFocusPolicy(Qt::ClickFocus);
    akkuna_->hide();
    rakennaOhjaimet(*this, paneeli, tyyli());
    ots_[1] = findChild<QLabel*>("ots(1)");
    kuva_ = findChild<QLabel*>("kuva");
    Kohde_ = findChild<QLabel*>("Kohde");
    LaajennusTeksti_ = findChild<QLabel*>("LaajennusTeksti");
    Laajennus_ = findChild<QLabel*>("Laajennus");
    Tuote1_ = findChild<QLabel*>("Tuote1");
    Tuote2_ = findChild<QLabel*>("Tuote2");
    Kesto_ = findChild<QLabel*>("Kesto");
    Kesto_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hintanäky_ = findChild<QLabel*>("hintanäky");
    määrä_ = findChild<QLabel*>("määrä");
    määrä_->setAlignment(Qt::AlignCenter);
    Tuotanto_txt_ = findChild<QLabel*>("Tuotanto_txt");
    Prosentti_ = findChild<QLabel*>("Prosentti");
    Prosentti_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Command2_ = findChild<QPushButton*>("Command2");
    määräplus_ = findChild<QPushButton*>("määräplus");
    määrämiinus_ = findChild<QPushButton*>("määrämiinus");

    // Made apart from `paneeli`. It sits under the slider (3990 to 6060 twips), above the order
    // button at 6210.
    info_ = new QPlainTextEdit(akkuna_);
    info_->setObjectName("info");
    info_->setGeometry(Lomake::twipit(180, 3990, 4560, 2070));
    info_->setReadOnly(true);
    info_->setFont(QFont(Kohde_->font().family(), 10));
    info_->setStyleSheet("QPlainTextEdit { color: #1e1408; background: rgba(255, 252, 240, 200); border: 1px solid #8a6a3a; }");
    info_->setMouseTracking(true);

    Rakennus_Tuotanto_ = new QScrollBar(Qt::Horizontal, akkuna_);
    Rakennus_Tuotanto_->setObjectName("Rakennus_Tuotanto");
    Rakennus_Tuotanto_->setGeometry(Lomake::twipit(180, 3570, 3300, 270));
    // Values 0 to 10 in steps of one. Each value is passed unchanged to the core's
    // `Rakennus_Tuotanto_Change`, which sets the text in `Prosentti`.
    Rakennus_Tuotanto_->setRange(0, 10);
    Rakennus_Tuotanto_->setPageStep(1);
    // Hidden until `näytäValinta` shows the rate controls by `tuotantoNäkyy` and the expansion
    // labels by `laajennusNäkyy`.
    for (QWidget* w : {static_cast<QWidget*>(Rakennus_Tuotanto_), static_cast<QWidget*>(Prosentti_),
                       static_cast<QWidget*>(Tuotanto_txt_), static_cast<QWidget*>(LaajennusTeksti_),
                       static_cast<QWidget*>(Laajennus_)})
        w->hide();
    // Controls are made back to front. `Prosentti` and `Kesto` lie over the spaces in
    // `Tuotanto_txt` and `Label1`, so raising them keeps their numbers in front of those wider
    // labels.
    Prosentti_->raise();
    Kesto_->raise();

    connect(Command2_, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(määräplus_, &QPushButton::clicked, this, [this] { määräplus_Click(); });
    connect(määrämiinus_, &QPushButton::clicked, this, [this] { määrämiinus_Click(); });
    connect(Rakennus_Tuotanto_, &QScrollBar::valueChanged, this, [this](int arvo) {
        // While `asetetaan_` is set, a value change is not passed on as the player's move.
        if (!asetetaan_)
            Rakennus_Tuotanto_Change(arvo);
    });
}

void Rakennukset::tiiliKlikki(int kohde)
{
    // Fills `valinta_` for slot row `kohde` with the prices from the last activation. The tile's
    // picture is copied next, so the tile should have been loaded.
    valitseRakennus(peli(), valinta_, kohde, hinnat_);
    näytäValinta();
    kuva_->setPixmap(tiilet_[kohde]->pixmap());
    akkuna_->show();
    akkuna_->raise();
}

void Rakennukset::näytäValinta()
{
    const RakennusValinta& v = valinta_;
    Kohde_->setText(q(v.Kohde));
    määrä_->setText(q(toText(v.määrä)));
    hintanäky_->setText(q(toText(v.hinta)));
    Kesto_->setText(q(toText(v.Kesto)));
    QString teksti = q(v.info);
    // The edit returns lines split by `\n`. Normalising here lets the comparison match, so
    // unchanged text is not set again, which keeps the reader's scroll position.
    teksti.replace("\r\n", "\n");
    if (info_->toPlainText() != teksti)
        info_->setPlainText(teksti);
    Command2_->setText(q(v.Command2));
    Command2_->setEnabled(v.tilausKäytössä);
    määräplus_->setEnabled(v.määräNapit);
    määrämiinus_->setEnabled(v.määräNapit);
    LaajennusTeksti_->setVisible(v.laajennusNäkyy);
    Laajennus_->setVisible(v.laajennusNäkyy);
    Laajennus_->setText(q(v.Laajennus));
    for (QWidget* w : {static_cast<QWidget*>(Rakennus_Tuotanto_), static_cast<QWidget*>(Prosentti_),
                       static_cast<QWidget*>(Tuotanto_txt_)})
        w->setVisible(v.tuotantoNäkyy);
    {
        // Without the blocker, `setValue` would emit `valueChanged` and treat the displayed value
        // as a player move.
        const QSignalBlocker esto(Rakennus_Tuotanto_);
        Rakennus_Tuotanto_->setValue(v.Rakennus_Tuotanto);
    }
    Prosentti_->setText(q(v.Prosentti));
    platform::Kuvasto& kuvat = sovellus().kuvat();
    // An empty name clears the picture instead of looking one up.
    Tuote1_->setPixmap(v.Tuote1.empty() ? QPixmap() : kuvat.kuva(v.Tuote1));
    Tuote2_->setPixmap(v.Tuote2.empty() ? QPixmap() : kuvat.kuva(v.Tuote2));
}

// Qualified with the namespace because the member has the same name; unqualified, the call would
// recurse into itself. Only the percent text is redrawn, not the whole panel.
void Rakennukset::Rakennus_Tuotanto_Change(int arvo)
{
    ::vorna::Rakennus_Tuotanto_Change(m(), valinta_, arvo);
    Prosentti_->setText(q(valinta_.Prosentti));
}

void Rakennukset::määräplus_Click()
{
    // Changes the amount in `valinta_` by one and recomputes it; the redraw then shows the new
    // amount, price, duration and button states.
    LaskeLaajennus(peli(), valinta_, 1);
    näytäValinta();
}

void Rakennukset::määrämiinus_Click()
{
    LaskeLaajennus(peli(), valinta_, -1);
    näytäValinta();
}

void Rakennukset::Command2_Click()
{
    // The panel is redrawn in any case. The tiles' status labels are refreshed only when the order
    // went through.
    const bool tilattu = Rakenna(peli(), valinta_);
    näytäValinta();
    if (tilattu)
        PäivitäRakennukset();
}

} // namespace vorna
