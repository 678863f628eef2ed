// `Rakennukset`, the buildings window: its frame, tiles, status labels, load, activation and close.
#include "ui/buildings/rakennukset.h"

#include "core/buildings/building_tables.h"
#include "core/state/window_creation.h"
#include "platform/fonts.h"
#include "ui/mainwindow/menu.h"
#include "ui/mainwindow/vorna.h"
#include "ui/shell/backing.h"
#include "ui/shell/control_table.h"
#include "ui/shell/sovellus.h"

#include <QLabel>
#include <QPushButton>

#include <string>

namespace vorna {

namespace {

using Laji = OhjainLaji;
namespace K = RakennusTyöKohde;

// The window's frame, back to front; the tiles and the info panel follow.
constexpr std::array<Ohjain, 5> runko = {{
    {"ots(0)", Laji::Kuva, "", 0, 0, 6615, 495, "", ""},
    {"aihe", Laji::Nimiö, "", 60, 60, 6555, 375, " Rakennukset:", ""},
    {"Ohje", Laji::Nimiö, "", 240, 6690, 6360, 1470, "", ""},
    {"Command1", Laji::Nappi, "", 9480, 8280, 2055, 495, "Takaisin", "Palaa takaisin päävalikkoon"},
    {"akkuna", Laji::Laatikko, "", 6840, 1260, 4920, 6870, "", ""},
}};

// The tiles in a grid of four: the capacity buildings and the packing plant first, then the
// processing buildings. Column and row of each slot row.
struct Paikka {
    int sarake, rivi;
};
// Indexed by slot row, the same index as `rakennusRivit`, `tilet_` and `tilat_`. The packing
// plant, the last slot row, takes column 3 of row 0, the place the three capacity buildings leave
// free.
constexpr std::array<Paikka, K::Lukumäärä> tiiliPaikat = {{
    {0, 0}, {1, 0}, {2, 0},                 // Navetta, Siilo, Varasto
    {0, 1}, {1, 1}, {2, 1}, {3, 1},         // Saha, Kasvihuone, Meijeri, Mylly
    {0, 2}, {1, 2}, {2, 2}, {3, 2},         // Ompelimo, Leipomo, Teurastamo, Rehuntuotanto
    {0, 3}, {1, 3}, {2, 3}, {3, 3}, {3, 0}, // Hevostalli, Marjatarha, Viinitehdas, Mehiläistarha, Pakkaamo
}};
// Columns are 1620 twips apart, which leaves 180 between tiles. Rows are 1500 apart, which leaves
// 420 below each tile, room for the 270-high name strip drawn at `y + 1110`.
constexpr int tiiliLeveys = 1440, tiiliKorkeus = 1080; // twips
// Example: column 3 gives 240 + 3·1620 = 5100. That tile ends at 6540, inside the 6615-wide frame
// and left of the panel `akkuna` at 6840.
int tiiliVasen(int sarake) { return 240 + 1620 * sarake; }
// Example: row 3 gives 660 + 3·1500 = 5160. The tile ends at 6240 and its name strip at 6540, just
// above `Ohje` at 6690.
int tiiliYlä(int rivi) { return 660 + 1500 * rivi; }

// The capacity labels beside the names of barn, silo and store.
constexpr std::array<const char*, 3> kapasiteetit = {"navettaz", "siiloz", "varastoz"};

// The same dark label colour as the panel's controls in rakennukset_akkuna.cpp.
OhjainTyyli tyyli()
{
    OhjainTyyli t;
    t.nimiönVäri = QColor(0x1e, 0x14, 0x08); // dark letters on the light panel
    return t;
}

// Uses the view's explicit length, so the text needs no terminating null.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

} // namespace

Rakennukset::Rakennukset(Sovellus& sovellus) : Lomake(sovellus, Nimi)
{
    asetaOtsikko("Rakennukset");
    setMouseTracking(true);
    // Must run before the `findChild` lookups below, which expect the controls named in `runko`.
    rakennaOhjaimet(*this, runko, tyyli());
    // `ots_[1]` is filled later, by `rakennaAkkuna`.
    ots_[0] = findChild<QLabel*>("ots(0)");
    aihe_ = findChild<QLabel*>("aihe");
    aihe_->setStyleSheet("color: white;");
    asetaTaustalaatta(aihe_, tummaLaatta); // on the pale title strip
    Ohje_ = findChild<QLabel*>("Ohje");
    Ohje_->setFont(platform::peliFontti("Arial", 9));
    Ohje_->setWordWrap(true);
    Ohje_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Ohje_->setStyleSheet("color: #1e1408; background: rgb(250, 243, 224); border: 1px solid #8a6a3a; padding: 4px;");
    // Stays hidden until `aktivoitu` or `tiiliHover` shows it while `m().Ohjeet` is set.
    Ohje_->hide();
    Command1_ = findChild<QPushButton*>("Command1");
    connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
    rakennaTiilet();
    rakennaAkkuna();
    // Runs after the tiles and the panel are made, so their controls and labels also get the
    // filter that `eventFilter` uses for hovers, clicks and keys.
    for (QWidget* w : findChildren<QWidget*>()) {
        w->setAttribute(Qt::WA_NoMousePropagation); // a control's pointer moves are its own
        w->installEventFilter(this);
    }
    // Keys first reach "Takaisin", where `näppäin` closes the window on any key that is not a
    // modifier or Tab.
    Command1_->setFocus();
}

void Rakennukset::rakennaTiilet()
{
    const OhjainTyyli t = tyyli();
    for (int i = 0; i < K::Lukumäärä; ++i) {
        const RakennusRivi& r = rakennusRivit[i];
        // Slot row `i` takes its data from `rakennusRivit[i]` and its grid place from
        // `tiiliPaikat[i]`.
        const int x = tiiliVasen(tiiliPaikat[i].sarake), y = tiiliYlä(tiiliPaikat[i].rivi);
        const std::string nimi = "Picture" + std::to_string(r.tiili);
        auto* tiili = static_cast<QLabel*>(teeOhjain({nimi.c_str(), Laji::Kuva, "", x, y, tiiliLeveys, tiiliKorkeus, "", ""}, this, t));
        tiili->setCursor(Qt::PointingHandCursor);
        tiili->setLineWidth(2);
        tiilet_[i] = tiili;

        const std::string tila(r.tilaNimiö);
        // A child of the tile, laid over its bottom band (780 to 1080 of the 1080 height). It
        // stays hidden until `PäivitäRakennukset` sets its text, colours and visibility.
        auto* label = static_cast<QLabel*>(teeOhjain({tila.c_str(), Laji::Nimiö, "", 0, 780, tiiliLeveys, 300, "100 %",
                                                      "Laajennuksen kesto", "Arial", 9, true},
                                                     tiili, t));
        label->setAlignment(Qt::AlignCenter);
        label->hide();
        tilat_[i] = label;

        const std::string otsake(r.nimi);
        // Unnamed, so no lookup finds it. It lies on the strip under the tile.
        auto* nimiö = static_cast<QLabel*>(teeOhjain({"", Laji::Nimiö, "", x, y + 1110, tiiliLeveys, 270, otsake.c_str(),
                                                      "", "Arial", 8, true},
                                                     this, t));
        nimiö->setStyleSheet("color: #f4ecd2; background: rgba(30, 20, 8, 170); padding-left: 3px;");
        // Only the first three slot rows get a capacity label, in the order of `kapasiteetit`. It
        // is laid over the same strip as the name, 45 twips narrower and right-aligned, so the
        // number ends at the strip's right edge.
        if (i < static_cast<int>(kapasiteetit.size())) {
            auto* koko = static_cast<QLabel*>(teeOhjain({kapasiteetit[i], Laji::Nimiö, "", x, y + 1110, tiiliLeveys - 45,
                                                         270, "0", "", "Arial", 8, true},
                                                        this, t));
            koko->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            koko->setStyleSheet("color: #f4ecd2;");
        }
    }
}

void Rakennukset::lataa()
{
    platform::Kuvasto& kuvat = sovellus().kuvat();
    const QPixmap otsikko = kuvat.kuva(luontiKuva(peli(), Nimi));
    // Both header pictures, the window's and the panel's, get the same image.
    for (QLabel* o : ots_)
        o->setPixmap(otsikko);
    for (int i = 0; i < K::Lukumäärä; ++i)
        if (Vorna::onTyhjä(tiilet_[i]))
            tiilet_[i]->setPixmap(kuvat.kuva("\\Kuvat\\Rakennukset\\" + std::string(rakennusRivit[i].kuva)));
}

void Rakennukset::aktivoitu()
{
    // The prices are recomputed from the temperature on each activation. `tiiliKlikki` hands them
    // to `valitseRakennus`.
    hinnat_ = yksikköhinnat(m().Lämpötila);
    if (m().Ohjeet) {
        Ohje_->show();
        Ohje_->setText("Rakennus valikossa voit ostaa jalostamoja sekä muita rakennuksia, jotka parantavat "
                       "tuotantoa tai tekevät tietyn tuotteen tuotannon mahdolliseksi.");
    }
    PäivitäRakennukset();
}

void Rakennukset::PäivitäRakennukset()
{
    // The states come indexed by slot row, matching `tilat_`.
    const auto tilat = rakennustenTilat(m());
    for (int i = 0; i < K::Lukumäärä; ++i) {
        QLabel* l = tilat_[i];
        l->setText(q(tilat[i].teksti));
        // Red stands out from a dark band only.
        l->setStyleSheet(tilat[i].lukittu ? "color: rgb(255, 0, 0); background: rgb(20, 12, 4);"
                                          : "color: black; background: rgba(255, 248, 228, 215);");
        l->setVisible(tilat[i].näkyy);
    }
}

void Rakennukset::Command1_Click()
{
    // The panel is hidden only when the return to the menu goes through; otherwise the window is
    // left as it is.
    if (palaaValikkoon(*this))
        akkuna_->hide();
}

} // namespace vorna
