// `Tuotteet`: the bookkeeper's panel `Taulu` of automatic trading.
#include "ui/products/tuotteet.h"

#include "core/mainwindow/sound.h"
#include "core/products/bookkeeper.h"
#include "core/state/tables.h"
#include "platform/fonts.h"
#include "ui/shell/sovellus.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace vorna {

namespace {

// Converts by the view's pointer and length, so the text need not end in a null character.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The toggle button of line i: Command5 for the first line, Command7..Command25 for the others.
QString vaihtoNapinNimi(size_t i) { return QString("Command%1").arg(i == 0 ? 5 : static_cast<int>(i) + 6); }

constexpr int ensimmäinenRivi = 28;
constexpr int rivinKorkeus = 23;

} // namespace

// Builds the panel hidden: one row for each entry of kirjanpitoRivit, then the sale-time text, the
// scroll bar and the close button below the last row. The rows show no settings until
// näytäAsetukset fills them when the panel opens.
void Tuotteet::rakennaTaulu()
{
    Taulu_ = new QLabel(this);
    Taulu_->setObjectName("Taulu");
    // The panel is placed in twips through twipit, while the controls inside it are placed
    // directly in pixels.
    Taulu_->setGeometry(twipit(4080, 120, 3135, 8655));
    Taulu_->setFrameShape(QFrame::Box);
    Taulu_->setStyleSheet("QLabel#Taulu { background: #efe4c8; border: 2px solid #5a3e1b; }");
    Taulu_->hide();

    const QFont fontti = platform::peliFontti("Arial", 8, true);
    auto* Label3 = new QLabel("Myy/Osta    automaattisesti:", Taulu_);
    Label3->setObjectName("Label3");
    Label3->setGeometry(8, 6, 195, 18);
    Label3->setFont(platform::peliFontti("Times New Roman", 11, true));

    // myyRuksit_ and tylit_ are indexed by the same i as kirjanpitoRivit, so both must have a slot
    // for every line.
    for (size_t i = 0; i < kirjanpitoRivit.size(); ++i) {
        const KirjanpitoRivi& r = kirjanpitoRivit[i];
        const int y = ensimmäinenRivi + rivinKorkeus * static_cast<int>(i);
        auto* ruksi = new QCheckBox(q(r.otsikko), Taulu_);
        ruksi->setObjectName(q(r.laatikko));
        ruksi->setGeometry(8, y, 100, 20);
        ruksi->setFont(fontti);
        // The row is captured by value, so each tick box writes the new on or off state for its
        // own line's product.
        connect(ruksi, &QCheckBox::toggled, this, [this, r](bool päällä) { KirjanpitoRuksi(peli(), r.tuote, päällä); });
        myyRuksit_[i] = ruksi;

        auto* tyyli = new QLabel(q(tyyliKaikki), Taulu_);
        tyyli->setObjectName(q(r.laatikko) + "Tyyli");
        tyyli->setGeometry(110, y + 2, 50, 17);
        tyyli->setFont(fontti);
        tyylit_[i] = tyyli;

        auto* vaihto = new QPushButton("<>", Taulu_);
        vaihto->setObjectName(vaihtoNapinNimi(i));
        vaihto->setGeometry(162, y, 38, 20);
        vaihto->setFont(fontti);
        vaihto->setToolTip("Kaikki / Puolet");
        // The label is read back from m().Tuotteet.Tyyli after the switch, so it shows whatever
        // VaihdaMyyntiTyyli stored.
        connect(vaihto, &QPushButton::clicked, this, [this, i, r] {
            VaihdaMyyntiTyyli(peli(), r.tuote);
            tyylit_[i]->setText(QString::fromStdString(m().Tuotteet.Tyyli[r.tuote]));
        });
    }

    // The controls below the rows start 4 pixels under the last row. With 20 lines, that is 28 +
    // 460 + 4 = 492.
    const int alas = ensimmäinenRivi + rivinKorkeus * static_cast<int>(kirjanpitoRivit.size()) + 4;
    MyyntiAika_ = new QLabel("joka viikko", Taulu_);
    MyyntiAika_->setObjectName("MyyntiAika");
    MyyntiAika_->setGeometry(8, alas, 195, 17);
    MyyntiAika_->setFont(fontti);
    MyyntiAika_->setAlignment(Qt::AlignCenter);

    rulla_ = new QScrollBar(Qt::Horizontal, Taulu_);
    rulla_->setObjectName("rulla");
    rulla_->setGeometry(8, alas + 19, 193, 17);
    // The bar has two positions, 0 and 1. The value is set before the connect, so it writes
    // nothing to the state. The stored setting replaces it on opening.
    rulla_->setRange(0, 1);
    rulla_->setPageStep(1);
    rulla_->setValue(1);
    connect(rulla_, &QScrollBar::valueChanged, this, [this](int arvo) { rulla_Change(arvo); });

    Command4_ = new QPushButton("Sulje", Taulu_);
    Command4_->setObjectName("Command4");
    Command4_->setToolTip("Sulje valikko");
    Command4_->setGeometry(55, alas + 42, 100, 28);
    Command4_->setFont(platform::peliFontti("Times New Roman", 10, true));
    // Tracking and the filter let eventFilter see moves over Command4 without a pressed button,
    // for Command4_MouseMove.
    Command4_->setMouseTracking(true);
    Command4_->installEventFilter(this);
    connect(Command4_, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

void Tuotteet::näytäAsetukset()
{
    const TuotteetAsetukset& a = m().Tuotteet;
    for (size_t i = 0; i < kirjanpitoRivit.size(); ++i) {
        const TuoteLaji::Arvo k = kirjanpitoRivit[i].tuote;
        // Blocks toggled while the tick is set, so showing the state does not call KirjanpitoRuksi
        // and write it back. The blocker lasts for this iteration.
        const QSignalBlocker esto(myyRuksit_[i]);
        myyRuksit_[i]->setChecked(a.Myy[k]);
        tyylit_[i]->setText(QString::fromStdString(a.Tyyli[k]));
    }
    // rulla_Change is kept from firing here, so the text is set explicitly on the next line.
    const QSignalBlocker esto(rulla_);
    rulla_->setValue(a.rulla);
    MyyntiAika_->setText(q(myyntiAikaTeksti(a.rulla)));
}

// Clicking the portrait again hides the panel. Each opening refills the controls from the state
// before showing, and raise puts the panel above its siblings.
void Tuotteet::KirjanpitäjäKuva_Click()
{
    SoitaWav(peli(), "klik");
    if (Taulu_->isVisible()) {
        Taulu_->hide();
        return;
    }
    näytäAsetukset();
    Taulu_->show();
    Taulu_->raise();
}

void Tuotteet::Command4_Click()
{
    SoitaWav(peli(), "siirto");
    Taulu_->hide();
}

// Stored as int16_t; the bar's range of 0..1 fits.
void Tuotteet::rulla_Change(int arvo)
{
    m().Tuotteet.rulla = static_cast<int16_t>(arvo);
    MyyntiAika_->setText(q(myyntiAikaTeksti(m().Tuotteet.rulla)));
}

} // namespace vorna
