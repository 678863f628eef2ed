// `Topten`, the high-score window.
#include "ui/highscores/topten.h"

#include "core/state/error_reporter.h"
#include "ui/shell/backing.h"
#include "ui/shell/control_table.h"
#include "ui/shell/dressing.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"
#include "ui/status/tilanne.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace vorna {

namespace {

using Laji = OhjainLaji;

// The window's caption bar, then the list under it (the list's own twips, 4635 x 5400).
constexpr int otsikonKorkeus = 375;
// The list's size in twips. The window adds the caption height above it.
constexpr int leveys = 4635;
constexpr int korkeus = 5400;

constexpr std::array<Ohjain, 35> ohjaimet = {{
    {"Otsikko", Laji::Nimiö, "", 0, 0, leveys, otsikonKorkeus, "Parhaiden maajussien taulu", "", "Tahoma", 9, true},
    {"Lista", Laji::Laatikko, "", 0, otsikonKorkeus, leveys, korkeus, "", ""},
    {"Viiva", Laji::Laatikko, "Lista", 0, 720, 5040, 15, "", ""}, // the line under the first place, a pixel high
    {"Label1", Laji::Nimiö, "Lista", 120, 360, 375, 255, "1", ""},
    {"Label2", Laji::Nimiö, "Lista", 120, 720, 375, 255, "2", ""},
    {"Label3", Laji::Nimiö, "Lista", 120, 1080, 375, 255, "3", ""},
    {"Label4", Laji::Nimiö, "Lista", 120, 1440, 375, 255, "4", ""},
    {"Label5", Laji::Nimiö, "Lista", 120, 1800, 375, 255, "5", ""},
    {"Label6", Laji::Nimiö, "Lista", 120, 2160, 375, 255, "6", ""},
    {"Label7", Laji::Nimiö, "Lista", 120, 2520, 375, 255, "7", ""},
    {"Label8", Laji::Nimiö, "Lista", 120, 2880, 375, 255, "8", ""},
    {"Label9", Laji::Nimiö, "Lista", 120, 3240, 375, 255, "9", ""},
    {"Label10", Laji::Nimiö, "Lista", 120, 3600, 375, 255, "10", ""},
    {"n1", Laji::Nimiö, "Lista", 720, 360, 3015, 255, "Testi", ""},
    {"n2", Laji::Nimiö, "Lista", 720, 720, 3015, 255, "Testi", ""},
    {"n3", Laji::Nimiö, "Lista", 720, 1080, 3015, 255, "Testi", ""},
    {"n4", Laji::Nimiö, "Lista", 720, 1440, 3015, 255, "Testi", ""},
    {"n5", Laji::Nimiö, "Lista", 720, 1800, 3015, 255, "Testi", ""},
    {"n6", Laji::Nimiö, "Lista", 720, 2160, 3015, 255, "Testi", ""},
    {"n7", Laji::Nimiö, "Lista", 720, 2520, 3015, 255, "Testi", ""},
    {"n8", Laji::Nimiö, "Lista", 720, 2880, 3015, 255, "Testi", ""},
    {"n9", Laji::Nimiö, "Lista", 720, 3240, 3015, 255, "Testi", ""},
    {"n10", Laji::Nimiö, "Lista", 720, 3600, 3015, 255, "Testi", ""},
    {"p1", Laji::Nimiö, "Lista", 3600, 360, 1095, 255, "100", ""},
    {"p2", Laji::Nimiö, "Lista", 3600, 720, 1095, 255, "90", ""},
    {"p3", Laji::Nimiö, "Lista", 3600, 1080, 1095, 255, "80", ""},
    {"p4", Laji::Nimiö, "Lista", 3600, 1440, 1095, 255, "70", ""},
    {"p5", Laji::Nimiö, "Lista", 3600, 1800, 1095, 255, "60", ""},
    {"p6", Laji::Nimiö, "Lista", 3600, 2160, 1095, 255, "50", ""},
    {"p7", Laji::Nimiö, "Lista", 3600, 2520, 1095, 255, "40", ""},
    {"p8", Laji::Nimiö, "Lista", 3600, 2880, 1095, 255, "30", ""},
    {"p9", Laji::Nimiö, "Lista", 3600, 3240, 1095, 255, "20", ""},
    {"p10", Laji::Nimiö, "Lista", 3600, 3600, 1095, 255, "10", ""},
    {"Command2", Laji::Nappi, "Lista", 1320, 4440, 2055, 255, "Tyhjennä listat", "", "Times New Roman", 9.75, true},
    {"Command1", Laji::Nappi, "Lista", 1320, 4800, 2055, 495, "Sulje", "", "Times New Roman", 12, true},
}};

// Reads exactly `size()` bytes, so the view needs no terminating zero.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

} // namespace

Topten::Topten(Sovellus& s) : Lomake(s, Nimi, Kerros::Peite)
{
    // The window is centred on an 800 by 600 area. For example, an area of 309 by 385 pixels gives
    // a position of (245, 107).
    const QRect alue = twipit(0, 0, leveys, korkeus + otsikonKorkeus);
    setGeometry((800 - alue.width()) / 2, (600 - alue.height()) / 2, alue.width(), alue.height());
    asetaOtsikko("Parhaiden maajussien taulu");
    rakennaOhjaimet(*this, ohjaimet);
    otsikko_ = findChild<QLabel*>("Otsikko");
    otsikko_->setStyleSheet("color: white; background: rgb(10, 36, 106); padding-left: 4px;");
    auto* lista = findChild<QLabel*>("Lista");
    // The picture is cleared here and set by each `näytäNäkymä`.
    lista->setStyleSheet("QLabel#Lista { background: black; }"); // its own, not its labels'
    lista->setPixmap(QPixmap());
    findChild<QLabel*>("Viiva")->setStyleSheet("background: rgb(244, 236, 210);");
    // The plate is lowered behind its sibling labels and lets mouse events through, so the buttons
    // above it still take clicks.
    auto* laatta = new QWidget(lista); // the rows' plate on the list's picture, under the rows
    laatta->setGeometry(twipit(60, 300, 4515, 3615));
    laatta->setStyleSheet(QString("background: %1; border-radius: 6px;").arg(tummaLaatta.name(QColor::HexArgb)));
    laatta->setAttribute(Qt::WA_TransparentForMouseEvents);
    laatta->lower();
    // The table has ten name labels and ten value labels, looked up by 1-based name, so place k
    // uses `n(k+1)` and `p(k+1)`.
    for (int k = 0; k < ListanPaikkoja; ++k) {
        nimet_[k] = findChild<QLabel*>(QString("n%1").arg(k + 1));
        arvot_[k] = findChild<QLabel*>(QString("p%1").arg(k + 1));
    }
    connect(findChild<QPushButton*>("Command1"), &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(findChild<QPushButton*>("Command2"), &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void Topten::näytäNäkymä(EnnätysNäkymä n)
{
    näkymä_ = std::move(n);
    // The caption changes only when the view carries one; otherwise the previous caption stays.
    if (näkymä_.otsikko) {
        asetaOtsikko(q(*näkymä_.otsikko));
        otsikko_->setText(otsikko());
    }
    asetaKuvatiedosto(sovellus().kuvat(), findChild<QLabel*>("Lista"), "\\Kuvat\\OhraPelto2.jpg");
    for (int k = 0; k < ListanPaikkoja; ++k) {
        // Each of the `ListanPaikkoja` entries in `lista` fills one row.
        nimet_[k]->setText(q(näkymä_.lista[k].nimi));
        arvot_[k]->setText(q(näkymä_.lista[k].arvo));
    }
}

void Topten::NäytäListat()
{
    // The window is shown before the list is read.
    näytä();
    näytäNäkymä(::vorna::NäytäListat(peli(), sovellus().kansiot()));
}

void Topten::LaskeListat()
{
    näytä();
    // The list shows as read while the player is told of the place or asked the name.
    const auto avattu = [this](const EnnätysNäkymä& n) { näytäNäkymä(n); };
    // The core calls `avattu` with interim views while it talks to the player, and the view it
    // returns is shown last.
    näytäNäkymä(::vorna::LaskeListat(peli(), sovellus().kansiot(), avattu));
}

void Topten::Command1_Click()
{
    // While the base window is busy, both buttons do nothing.
    if (sovellus().pohja().kiireinen())
        return;
    if (SuljeListat(peli(), sovellus().kansiot(), näkymä_))
        return; // the game has ended: the list is written and the program ends
    // Back to the status window, enabled, with the points recounted.
    piilota();
    Tilanne& tilanne = sovellus().ikkunat().hae<Tilanne>();
    tilanne.näytä();
    tilanne.setEnabled(true);
    tilanne.LaskePisteet();
}

void Topten::Command2_Click()
{
    if (sovellus().pohja().kiireinen())
        return;
    // The lists are redrawn only when the rule reports they were cleared.
    if (TyhjennäListat(peli(), sovellus().kansiot()))
        NäytäListat();
}

} // namespace vorna
