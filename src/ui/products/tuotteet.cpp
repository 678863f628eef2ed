// `Tuotteet`, the products window: its frame, pictures, opening and closing.
#include "ui/products/tuotteet.h"

#include "core/mainwindow/sound.h"
#include "core/products/bookkeeper.h"
#include "core/products/product_tables.h"
#include "core/state/tables.h"
#include "core/state/window_creation.h"
#include "platform/fonts.h"
#include "ui/mainwindow/menu.h"
#include "ui/shell/backing.h"
#include "ui/shell/dressing.h"
#include "ui/shell/ikkunat.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace vorna {

namespace {

// Tiles are 600-twip squares in two columns at x 240 and 2640, and their stock labels sit at x
// 1080 and 3480.
constexpr int tiilenKoko = 600;
constexpr int tiiliSarakkeet[2] = {240, 2640};
constexpr int varastoSarakkeet[2] = {1080, 3480};

// Rows are 720 twips apart starting at 840, so row 2 begins at 2280.
int tiilenYlä(int rivi) { return 840 + 720 * rivi; }

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A random picture number 1..n from the game's generator.
int arvoKuva(Random& rnd, int n) { return static_cast<int>(std::floor(static_cast<double>(rnd.rnd()) * n)) + 1; }

} // namespace

Tuotteet::Tuotteet(Sovellus& sovellus) : Lomake(sovellus, Nimi)
{
    asetaOtsikko("Tuotteet");
    setMouseTracking(true);
    // `rakennaAkkuna` must run before `lataa`, since it creates `ots_[1]`, which `lataa` fills.
    rakennaRunko();
    rakennaAkkuna();
    rakennaTaulu();
    setTabOrder(Command1_, Command2_);
    Command1_->setFocus();
    // A pointer move over a control is that control's own: it never reaches the window's
    // background rule.
    for (QWidget* w : findChildren<QWidget*>())
        w->setAttribute(Qt::WA_NoMousePropagation);
}

void Tuotteet::rakennaRunko()
{
    ots_[0] = new QLabel(this);
    ots_[0]->setObjectName("ots(0)");
    ots_[0]->setGeometry(twipit(0, 0, 6615, 495));
    ots_[0]->setScaledContents(true);

    aihe_ = new QLabel("Tuotteet : ", this);
    aihe_->setObjectName("aihe");
    aihe_->setGeometry(twipit(0, 0, 4095, 375));
    aihe_->setFont(platform::peliFontti("Times New Roman", 12, true));
    aihe_->setStyleSheet("color: white; padding-left: 4px;");
    asetaTaustalaatta(aihe_, tummaLaatta); // on the pale title strip

    Image1_ = new QWidget(this);
    Image1_->setObjectName("Image1");
    Image1_->setGeometry(twipit(120, 720, 4095, 7455));
    Image1_->setMouseTracking(true);
    // The pointer inside `Image1` is handled by this window's `eventFilter`.
    Image1_->installEventFilter(this);

    // Each table entry gets one tile and one stock label at the same index, so the table must not
    // have more than the 20 slots of `tiilet_` and `varastot_`.
    for (size_t i = 0; i < tuoteTiilet.size(); ++i) {
        const TuoteTiili& t = tuoteTiilet[i];
        QLabel* tiili = new QLabel(this);
        tiili->setObjectName(QString("Picture%1").arg(t.numero));
        // The object name `PictureN` comes from the entry's number, not from its index in the
        // loop.
        tiili->setGeometry(twipit(tiiliSarakkeet[t.sarake], tiilenYlä(t.rivi), tiilenKoko, tiilenKoko));
        tiili->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        tiili->setFrameShape(QFrame::NoFrame);
        tiili->setFocusPolicy(Qt::ClickFocus);
        tiili->setMouseTracking(true);
        tiili->setCursor(Qt::PointingHandCursor);
        tiili->installEventFilter(this);
        tiilet_[i] = tiili;

        QLabel* varasto = new QLabel("0", this);
        varasto->setObjectName(q(t.varastoLabel));
        varasto->setGeometry(twipit(varastoSarakkeet[t.sarake], tiilenYlä(t.rivi) + 172, 1215, 255));
        varasto->setFont(platform::peliFontti("Arial", 9, true));
        varasto->setStyleSheet("color: #1e1408; background: rgba(255, 248, 228, 200); padding-left: 3px;");
        // The stock label lets pointer events pass through to whatever lies beneath it.
        varasto->setAttribute(Qt::WA_TransparentForMouseEvents);
        varastot_[i] = varasto;
    }

    KirjanpitäjäKuva_ = new QLabel(this);
    KirjanpitäjäKuva_->setObjectName("KirjanpitäjäKuva");
    KirjanpitäjäKuva_->setGeometry(twipit(10800, 660, 1095, 1095)); // under the cash sign, not behind it
    KirjanpitäjäKuva_->setScaledContents(true);
    KirjanpitäjäKuva_->setMouseTracking(true);
    KirjanpitäjäKuva_->setCursor(Qt::PointingHandCursor);
    KirjanpitäjäKuva_->setToolTip("Kirjanpitäjä");
    KirjanpitäjäKuva_->installEventFilter(this);

    Ohje_ = new QLabel("ohje", this);
    Ohje_->setObjectName("Ohje");
    Ohje_->setGeometry(twipit(4200, 6600, 7335, 1215));
    Ohje_->setWordWrap(true);
    Ohje_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Ohje_->setFont(platform::peliFontti("Arial", 9));
    Ohje_->setStyleSheet("color: #1e1408; background: rgb(250, 243, 224); border: 1px solid #8a6a3a; padding: 4px;");
    // The help box stays hidden until `aktivoitu` finds help texts on.
    Ohje_->hide();

    Command1_ = new QPushButton("Takaisin", this);
    Command1_->setObjectName("Command1");
    Command1_->setGeometry(twipit(9480, 7920, 2055, 495));
    Command1_->setToolTip("Palaa takaisin päävalikkoon");
    Command1_->setFont(platform::peliFontti("Times New Roman", 12, true));
    Command1_->setMouseTracking(true);
    Command1_->installEventFilter(this);
    connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void Tuotteet::lataa()
{
    platform::Kuvasto& kuvat = sovellus().kuvat();
    const QPixmap otsikko = kuvat.kuva(luontiKuva(peli(), Nimi));
    // Both headers, the frame's and the info box's, share one picture.
    ots_[0]->setPixmap(otsikko);
    ots_[1]->setPixmap(otsikko);
    LataaTuotekuvat();
    KirjanpitäjäKuva_->setPixmap(kuvat.kuva("\\kuvat\\ihmiset\\kirjanpitäjä.jpg"));
}

void Tuotteet::LataaTuotekuvat()
{
    platform::Kuvasto& kuvat = sovellus().kuvat();
    for (size_t i = 0; i < tuoteTiilet.size(); ++i) {
        const std::string_view polku = tuoteTiilet[i].kuva;
        // A missing file gives a null picture; that tile keeps whatever it showed before, a notice
        // is raised for each missing tile, and the loop goes on.
        QPixmap kuva = kuvat.löytyy(polku) ? kuvat.kuva(polku) : QPixmap();
        if (kuva.isNull()) {
            m().VirhePaikka = "Tuotteiden kuvan lataus";
            peli().ui.ilmoitusLaatikko("Tuotteiden kuvien latauksessa ongelma. Kuvaa ei löytynyt");
            continue;
        }
        tiilet_[i]->setPixmap(kuva);
    }
    // The error counter is reset after the loop even when some pictures failed.
    m().VirheLaskuri = 0;
}

void Tuotteet::aktivoitu()
{
    // With help texts off, the help box is left as it was.
    if (!m().Ohjeet)
        return;
    Ohje_->setText("Tervetuloa tuotteiden ostoon ja myyntiin.");
    Ohje_->show();
}

void Tuotteet::valmisteleAvaus()
{
    // Clearing the image and hiding the box and the panel keeps the last visit's product from
    // showing.
    kuva_->setPixmap(QPixmap());
    akkuna_->hide();
    Taulu_->hide();
    KirjanpitäjäKuva_->setVisible(kirjanpitäjäPaikalla(m()));
    AsetaPerusHinnat(peli());
    const int n = arvoKuva(peli().rnd, 5);
    // With `arvoKuva` giving 1..5, the file is one of `Valotausta1.jpg` through `Valotausta5.jpg`.
    asetaKuvatiedosto(sovellus().kuvat(), akkuna_, "\\Kuvat\\Valotausta" + std::to_string(n) + ".jpg");
    PäivitäTuotteet();
    // Focus is moved to "Takaisin" only when it is not already somewhere inside this window.
    if (!isAncestorOf(sovellus().pohja().pinta()->focusWidget()))
        Command1_->setFocus();
}

void Tuotteet::PäivitäTuotteet()
{
    // Negative stocks are zeroed before the labels are written, so no negative number is ever
    // displayed.
    nollaaNegatiivisetVarastot(m());
    for (size_t i = 0; i < tuoteTiilet.size(); ++i)
        varastot_[i]->setText(QString::fromStdString(varastonTeksti(m(), tuoteTiilet[i].tuote)));
}

void Tuotteet::Command1_Click()
{
    // When returning to the menu fails, the window stays open and the box and the panel keep their
    // state.
    if (!palaaValikkoon(*this))
        return;
    akkuna_->hide();
    Taulu_->hide();
}

} // namespace vorna
