// `Nosto`, the harvest window.
#include "ui/land/nosto.h"

#include "core/state/error_reporter.h"
#include "core/state/numerics.h"
#include "platform/fonts.h"
#include "ui/land/pellot.h"
#include "ui/shell/control_table.h"
#include "ui/shell/ikkunat.h"
#include "ui/shell/print_box.h"
#include "ui/shell/sovellus.h"

#include <QLabel>
#include <QPushButton>

#include <array>

namespace vorna {

namespace {

using Laji = OhjainLaji;

// The window's controls, back to front, below the cash sign's corner; the table's rows by crop
// follow them.
constexpr std::array<Ohjain, 15> ohjaimet = {{
    {"Taulu", Laji::Laatikko, "", 240, 1200, 11400, 2220, "", ""},
    {"Label1", Laji::Nimiö, "", 360, 840, 6000, 360, "Arvio tulevasta sadosta :", "", "Times New Roman", 14, true},
    {"Label2", Laji::Nimiö, "", 360, 1320, 1800, 330, "Tuotetta", ""},
    {"Label3", Laji::Nimiö, "", 2250, 1320, 1500, 330, "kylvetty", ""},
    {"Label4", Laji::Nimiö, "", 3900, 1320, 2250, 330, "poimittu/nostettu", ""},
    {"Label5", Laji::Nimiö, "", 6300, 1320, 1800, 330, "myyntihinta", ""},
    {"Label6", Laji::Nimiö, "", 8400, 1320, 1800, 330, "yhteensä", ""},
    {"Label7", Laji::Nimiö, "", 4500, 3000, 3750, 330, "Kokonaistuotannon summa :", ""},
    {"yhteensä", Laji::Nimiö, "", 8400, 3000, 1800, 330, "0", ""},
    {"Label8", Laji::Nimiö, "", 360, 3540, 4500, 330, "Kustannus arvio :", ""},
    {"Kustannukset", Laji::Laatikko, "", 360, 3900, 6300, 4800, "", ""},
    {"Command3", Laji::Nappi, "", 7200, 3900, 2400, 495, "laske", ""},
    {"Command4", Laji::Nappi, "", 7200, 4530, 2400, 495, "Kustannukset", ""},
    {"Command2", Laji::Nappi, "", 7200, 7200, 2400, 495, "Korjaa sato", ""},
    {"Command1", Laji::Nappi, "", 7200, 7830, 2400, 495, "Peru sadon korjuu", ""},
}};

// One row of the table: its caption and its four labels with their units.
struct Sarake {
    // Each entry places one value column of the crop rows: its left edge and width in the same
    // units as the control table.
    int vasen, leveys;
    const char* yksikkö; // the unit beside the value ("" none)
};
// The columns are area, kilos, price per kilo and value. A unit label sits just right of its
// value, at vasen + leveys with width 600; for example "ha" spans 3150 to 3750. The value column
// has no unit.
constexpr std::array<Sarake, 4> sarakkeet = {{{2250, 900, "ha"}, {3900, 1500, "kg"}, {6300, 1200, "/kg"}, {8400, 1800, ""}}};
// The crop rows start below the header captions at 1320. Row c has its top at 1680 + c * 360, so
// row 2 starts at 2400.
constexpr int rivinYlä = 1680;
constexpr int rivinVäli = 360;

// Bold Times New Roman 11 in a dark brown, used for the static table and for every crop row the
// constructor adds.
OhjainTyyli tyyli()
{
    OhjainTyyli t;
    t.nimiö = {"Times New Roman", 11, true};
    t.nimiönVäri = QColor(0x1e, 0x14, 0x08);
    return t;
}

// Converts std::string to QString, decoding the bytes as UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

// Builds the static controls first, then one caption and four value labels per crop. The value
// labels are named after the crop's ala, kilot, hinta and arvo names, so näytäTaulu can find them
// later. Those names must be distinct across crops.
Nosto::Nosto(Sovellus& sovellus) : Lomake(sovellus, Nimi)
{
    asetaOtsikko("Nosto");
    asetaTaustaväri(QColor(0xd8, 0xc8, 0x9c));
    rakennaOhjaimet(*this, ohjaimet, tyyli());
    for (int c = 0; c < kasvejaKylvössä; ++c) {
        const KasvinTiedot& k = kasvit[c];
        const int ylä = rivinYlä + c * rivinVäli;
        const std::array<std::string_view, 4> nimet = {k.ala, k.kilot, k.hinta, k.arvo};
        const std::string kuvateksti(k.riviNimi);
        // The caption has an empty name because it is never looked up again.
        teeOhjain({"", Laji::Nimiö, "", 360, ylä, 1800, 330, kuvateksti.c_str(), ""}, this, tyyli());
        for (size_t i = 0; i < sarakkeet.size(); ++i) {
            const Sarake& s = sarakkeet[i];
            // A string_view need not be null-terminated, so it is copied to get a terminated
            // c_str() for the control's name.
            const std::string nimi(nimet[i]);
            teeOhjain({nimi.c_str(), Laji::Nimiö, "", s.vasen, ylä, s.leveys, 330, "0", ""}, this, tyyli());
            // The value column's empty unit gets no label.
            if (*s.yksikkö)
                teeOhjain({"", Laji::Nimiö, "", s.vasen + s.leveys, ylä, 600, 330, s.yksikkö, ""}, this, tyyli());
        }
    }
    // The #name selector limits the style to that one label, so the child labels drawn over the
    // boxes keep their own look.
    for (const char* nimi : {"Taulu", "Kustannukset"})
        label(nimi)->setStyleSheet(QString("QLabel#%1 { background: rgba(255, 248, 228, 215); border: 1px solid #8a6a3a; }").arg(nimi));
    const std::array<std::pair<const char*, void (Nosto::*)()>, 4> napit = {{
        {"Command1", &Nosto::Command1_Click}, {"Command2", &Nosto::Command2_Click},
        {"Command3", &Nosto::Command3_Click}, {"Command4", &Nosto::Command4_Click},
    }};
    // The handler is copied into an init-capture because C++17 lambdas cannot capture structured
    // bindings.
    for (auto [nimi, käsittelijä] : napit)
        connect(findChild<QPushButton*>(nimi), &QPushButton::clicked, this, [this, k = käsittelijä] { (this->*k)(); });
}

QLabel* Nosto::label(std::string_view nimi) const
{
    // Passes the size explicitly because a string_view need not end in a null.
    return findChild<QLabel*>(QString::fromUtf8(nimi.data(), static_cast<qsizetype>(nimi.size())));
}

// Runs the action through vartioitu, labelled with this window and the given place. It then
// redraws the table from tila_, so each button's result shows at once.
void Nosto::toimi(const char* paikka, const std::function<void()>& sääntö)
{
    vartioitu(peli(), std::string("Nosto formi. ") + paikka, sääntö);
    näytäTaulu();
}

// Qualified with vorna:: because an unqualified call here would find this member of the same name
// and recurse.
void Nosto::LaskeNosto() { toimi("Laske nosto.", [&] { vorna::LaskeNosto(m(), tila_); }); }
void Nosto::Command3_Click() { toimi("Laske.", [&] { LaskeNostoTaulu(m(), tila_); }); }
void Nosto::Command4_Click() { toimi("Kustannukset.", [&] { NostoKustannukset(m(), tila_); }); }

void Nosto::Command2_Click()
{
    // The land window then shows its sowing picture and hides its harvest picture, before this
    // window closes.
    toimi("Korjaa sato.", [&] { KorjaaSato(peli(), tila_); });
    sovellus().ikkunat().hae<Pellot>().näytäKylvöJaNosto(true, false);
    takaisinPeltoihin();
}

void Nosto::Command1_Click() { takaisinPeltoihin(); }

void Nosto::takaisinPeltoihin()
{
    // Hides this window first, then shows the land window fetched from the window registry.
    piilota();
    sovellus().ikkunat().hae<Pellot>().näytä();
}

// Writes each crop's four figures from tila_.rivit[c] into the labels named in the constructor. It
// then writes the grand total and prints the cost report into its box in Tahoma 8.
void Nosto::näytäTaulu()
{
    for (int c = 0; c < kasvejaKylvössä; ++c) {
        const KasvinTiedot& k = kasvit[c];
        const NostoRivi& r = tila_.rivit[c];
        label(k.ala)->setText(q(toText(r.ha)));
        label(k.kilot)->setText(q(toText(r.kg)));
        label(k.hinta)->setText(q(toText(r.hinta)));
        label(k.arvo)->setText(q(toText(r.arvo)));
    }
    label("yhteensä")->setText(q(toText(tila_.yhteensä)));
    tulostaLaatikkoon(label("Kustannukset"), tila_.kustannukset, platform::peliFontti("Tahoma", 8));
}

} // namespace vorna
