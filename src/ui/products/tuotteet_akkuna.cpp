// `Tuotteet`: the info box `akkuna` of the selected product, the tile clicks and the trades.
#include "ui/products/tuotteet.h"

#include "core/products/product_tables.h"
#include "platform/fonts.h"
#include "ui/shell/sovellus.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace vorna {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The button is a child of the info box, placed in pixels and not twips, so it moves and hides
// with the box; the caller installs the event filter.
QPushButton* kauppaNappi(QWidget* akkuna, const char* nimi, const char* teksti, const char* vihje, QRect paikka)
{
    auto* nappi = new QPushButton(teksti, akkuna);
    nappi->setObjectName(nimi);
    nappi->setToolTip(vihje);
    nappi->setGeometry(paikka);
    nappi->setFont(platform::peliFontti("Times New Roman", 12, true));
    nappi->setMouseTracking(true);
    return nappi;
}

} // namespace

void Tuotteet::rakennaAkkuna()
{
    akkuna_ = new QLabel(this);
    akkuna_->setObjectName("akkuna");
    // The box itself is placed in twips, while all of its children below use pixel coordinates.
    akkuna_->setGeometry(twipit(6480, 3000, 5295, 3495));
    akkuna_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    akkuna_->setFrameShape(QFrame::Box);
    akkuna_->setFocusPolicy(Qt::ClickFocus);
    akkuna_->setMouseTracking(true);
    akkuna_->installEventFilter(this);
    akkuna_->hide();

    // This header is a child of the box, so it is hidden and shown together with it.
    ots_[1] = new QLabel(akkuna_);
    ots_[1]->setObjectName("ots(1)");
    ots_[1]->setGeometry(twipit(0, 0, 5295, 375));
    ots_[1]->setScaledContents(true);

    tuote_ = new QLabel("Tuote", akkuna_);
    tuote_->setObjectName("tuote");
    tuote_->setGeometry(10, 29, 270, 24);
    tuote_->setFont(platform::peliFontti("Times New Roman", 14, true));

    kuva_ = new QLabel(akkuna_);
    kuva_->setObjectName("kuva");
    kuva_->setGeometry(300, 32, 40, 40);

    const QFont fontti = platform::peliFontti("Arial", 9, true);
    // Captions and values share one line spacing, so value i lands at y 60 + i × spacing: with 15
    // px that is 60, 75, …, 135, next to the six caption lines.
    const int rivi = QFontMetrics(fontti).lineSpacing();
    QStringList rivit;
    for (std::string_view r : valinnanRivit)
        rivit << QString::fromUtf8(r.data(), static_cast<qsizetype>(r.size()));
    auto* Label2 = new QLabel(rivit.join('\n'), akkuna_);
    Label2->setObjectName("Label2");
    Label2->setFont(fontti);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The caption label is six lines tall plus 4 px, so `valinnanRivit` must hold six lines to
    // match the six values.
    Label2->setGeometry(12, 60, 95, rivi * 6 + 4);
    // The pointers to the members are filled in caption order, so the names and the members must
    // stay in the same order.
    QLabel** arvot[] = {&hinta_, &kurssi_, &vAika_, &yhinta_, &kpl_, &Yhthinta_};
    const char* nimet[] = {"hinta", "kurssi", "vAika", "yhinta", "kpl", "Yhthinta"};
    for (int i = 0; i < 6; ++i) {
        QLabel* arvo = new QLabel("0", akkuna_);
        arvo->setObjectName(nimet[i]);
        arvo->setFont(fontti);
        arvo->setGeometry(110, 60 + rivi * i, 180, rivi);
        *arvot[i] = arvo;
    }

    Tuotelisäasetus_ = new QCheckBox(q(std::string(lisäasetusAlkuOtsikko)), akkuna_);
    Tuotelisäasetus_->setObjectName("Tuotelisäasetus");
    Tuotelisäasetus_->setGeometry(10, 160, 335, 20);
    Tuotelisäasetus_->setFont(platform::peliFontti("Arial", 8, true));
    // The checkbox stays hidden until a selection marks it visible in `näytäValinta`.
    Tuotelisäasetus_->hide();
    Tuotelisäasetus_->installEventFilter(this);
    connect(Tuotelisäasetus_, &QCheckBox::clicked, this, [this] { Tuotelisäasetus_Click(); });

    Command2_ = kauppaNappi(akkuna_, "Command2", "Myy", "Myy kaikki tuotteet", {10, 191, 105, 32});
    Command6_ = kauppaNappi(akkuna_, "Command6", "Myy 1/2", "Myy puolet valitsemastasi tuotteista", {124, 191, 105, 32});
    Command3_ = kauppaNappi(akkuna_, "Command3", "Osta", "Ostaa kyseistä tuotetta", {238, 191, 105, 32});
    for (QPushButton* nappi : {Command2_, Command6_, Command3_})
        nappi->installEventFilter(this);
    // Each button hands its own trade command to the shared `kauppa`.
    connect(Command2_, &QPushButton::clicked, this, [this] { kauppa(&MyyKaikki); });
    connect(Command6_, &QPushButton::clicked, this, [this] { kauppa(&MyyPuolet); });
    connect(Command3_, &QPushButton::clicked, this, [this] { kauppa(&OstaRehua); });
    setTabOrder(Command2_, Command6_);
    setTabOrder(Command6_, Command3_);
}

void Tuotteet::tiiliKlikki(int tiili)
{
    akkuna_->show();
    akkuna_->raise();
    // The info box is brought to the front, but an open bookkeeper panel is raised again so it
    // stays above the box.
    if (Taulu_->isVisible())
        Taulu_->raise();
    kuva_->setPixmap(tiilet_[static_cast<size_t>(tiili)]->pixmap());
    // The product picture is copied from the tile, then the selection is worked out for that
    // tile's product before the texts are written.
    tiilenValinta(peli(), valinta_, tuoteTiilet[static_cast<size_t>(tiili)].tuote);
    näytäValinta();
}

void Tuotteet::näytäValinta()
{
    const ValinnanTekstit t = valinnanTekstit(valinta_);
    tuote_->setText(q(t.tuote));
    hinta_->setText(q(t.hinta));
    kurssi_->setText(q(t.kurssi));
    vAika_->setText(q(t.vAika));
    yhinta_->setText(q(t.yhinta));
    kpl_->setText(q(t.kpl));
    Yhthinta_->setText(q(t.Yhthinta));
    // The sell and buy buttons follow the selection's flags.
    Command2_->setEnabled(valinta_.myyKäytössä);
    Command3_->setEnabled(valinta_.ostaKäytössä);
    const TuoteLisäasetus& l = valinta_.lisäasetus;
    Tuotelisäasetus_->setText(q(l.otsikko));
    Tuotelisäasetus_->setChecked(l.valittu); // the click handler would write back the same flag
    Tuotelisäasetus_->setVisible(l.näkyvä);
}

// A trade runs under the error report: a failure is told and the window goes on.
void Tuotteet::kauppa(KauppaKomento toimi)
{
    // The info box is refreshed after every trade, but the stock labels only when `kaupankäynti`
    // reports the trade done.
    const bool valmis = kaupankäynti(peli(), valinta_, toimi);
    näytäValinta();
    if (valmis)
        PäivitäTuotteet();
}

void Tuotteet::Tuotelisäasetus_Click()
{
    // The checkbox's new checked state is written into the selection's extra setting.
    TuotelisäasetusKlikki(m(), valinta_, Tuotelisäasetus_->isChecked());
}

} // namespace vorna
