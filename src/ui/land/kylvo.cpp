// `Kylvö`, the sowing window.
#include "ui/land/kylvo.h"

#include "core/state/error_reporter.h"
#include "core/state/numerics.h"
#include "platform/fonts.h"
#include "ui/land/pellot.h"
#include "ui/shell/control_table.h"
#include "ui/shell/ikkunat.h"
#include "ui/shell/print_box.h"
#include "ui/shell/sovellus.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <array>

namespace vorna {

namespace {

using Laji = OhjainLaji;

// The window's controls, back to front; the right column starts below the cash sign's corner.
constexpr std::array<Ohjain, 49> ohjaimet = {{
    {"Taulu", Laji::Laatikko, "", 240, 120, 4200, 5760, "", ""},
    {"Taulu2", Laji::Laatikko, "", 6000, 4890, 5640, 4020, "", ""},
    {"Label1", Laji::Nimiö, "", 360, 240, 3600, 330, "Kylvettävä tuote :", ""},
    {"Picture1", Laji::Kuva, "", 360, 660, 960, 960, "", "Mansikka"},
    {"Picture2", Laji::Kuva, "", 1500, 660, 960, 960, "", "Peruna"},
    {"Picture3", Laji::Kuva, "", 2640, 660, 960, 960, "", "Rypsi"},
    {"Label2", Laji::Nimiö, "", 360, 1860, 3600, 330, "Kylvö suunnitelma :", ""},
    {"Label3", Laji::Nimiö, "", 480, 2250, 1650, 330, "Mansikkaa", ""},
    {"mansikkaaz", Laji::Nimiö, "", 2250, 2250, 900, 330, "0", "Tyhjennä mansikan kylvö"},
    {"Label4", Laji::Nimiö, "", 3210, 2250, 450, 330, "ha", ""},
    {"Label5", Laji::Nimiö, "", 480, 2610, 1650, 330, "Perunaa", ""},
    {"perunaaz", Laji::Nimiö, "", 2250, 2610, 900, 330, "0", "Tyhjennä perunan kylvö"},
    {"Label6", Laji::Nimiö, "", 3210, 2610, 450, 330, "ha", ""},
    {"Label7", Laji::Nimiö, "", 480, 2970, 1650, 330, "Rypsiä", ""},
    {"rypsiäz", Laji::Nimiö, "", 2250, 2970, 900, 330, "0", "Tyhjennä rypsin kylvö"},
    {"Label8", Laji::Nimiö, "", 3210, 2970, 450, 330, "ha", ""},
    {"Label9", Laji::Nimiö, "", 480, 3510, 1650, 330, "Peltoja yht :", ""},
    {"Peltoz", Laji::Nimiö, "", 2250, 3510, 1500, 330, "0", ""},
    {"Label10", Laji::Nimiö, "", 480, 3870, 1650, 330, "Kylvetään :", ""},
    {"kylvetään", Laji::Nimiö, "", 2250, 3870, 1500, 330, "0", ""},
    {"Label11", Laji::Nimiö, "", 480, 4230, 1650, 330, "Kylvämättä :", ""},
    {"eikylvetä", Laji::Nimiö, "", 2250, 4230, 1500, 330, "0", ""},
    {"Lannoitetaan", Laji::Valinta, "", 480, 4770, 3750, 330, "Pellot lannoitetaan", ""},
    {"Myrkytetään", Laji::Valinta, "", 480, 5130, 3750, 330, "Pellot myrkytetään", ""},
    {"Ojitetaan", Laji::Valinta, "", 480, 5490, 3750, 330, "Ojitetaan uudestaan", ""},
    {"akkuna", Laji::Laatikko, "", 6000, 1200, 5640, 3600, "", ""},
    {"otsikko", Laji::Nimiö, "akkuna", 180, 120, 3600, 360, "Otsikko", "", "Times New Roman", 14, true},
    {"kuva", Laji::Kuva, "akkuna", 4500, 120, 960, 960, "", ""},
    {"info", Laji::Nimiö, "akkuna", 180, 540, 4200, 600, "", "", "Arial", 9, false},
    {"Label12", Laji::Nimiö, "akkuna", 180, 1200, 1350, 300, "Kurssi :", ""},
    {"kurssi", Laji::Nimiö, "akkuna", 1560, 1200, 1200, 300, "0", ""},
    {"tyyppi", Laji::Nimiö, "akkuna", 180, 1530, 1350, 300, "", ""},
    {"Label13", Laji::Nimiö, "akkuna", 1560, 1530, 900, 300, "kuluu :", ""},
    {"kulu", Laji::Nimiö, "akkuna", 2490, 1530, 1050, 300, "", ""},
    {"pääte(0)", Laji::Nimiö, "akkuna", 3570, 1530, 600, 300, "", ""},
    {"Label14", Laji::Nimiö, "akkuna", 4200, 1530, 600, 300, "/ha.", ""},
    {"Label15", Laji::Nimiö, "akkuna", 180, 1860, 1350, 300, "Ostohinta /", ""},
    {"pääte(1)", Laji::Nimiö, "akkuna", 1560, 1860, 600, 300, "", ""},
    {"Label16", Laji::Nimiö, "akkuna", 2190, 1860, 180, 300, ":", ""},
    {"hinta", Laji::Nimiö, "akkuna", 2430, 1860, 1200, 300, "0", ""},
    {"Label17", Laji::Nimiö, "akkuna", 180, 2190, 1350, 300, "Määrä :", ""},
    {"määrä", Laji::Nimiö, "akkuna", 1560, 2190, 900, 300, "0", ""},
    {"Label18", Laji::Nimiö, "akkuna", 2490, 2190, 600, 300, "ha.", ""},
    {"plus", Laji::Nappi, "akkuna", 3300, 2160, 480, 360, "+", ""},
    {"miinus", Laji::Nappi, "akkuna", 3840, 2160, 480, 360, "-", ""},
    {"Label19", Laji::Nimiö, "akkuna", 180, 2580, 2100, 300, "Osto yhteishinta :", ""},
    {"yhteensä", Laji::Nimiö, "akkuna", 2340, 2580, 1800, 300, "0", ""},
    {"Command3", Laji::Nappi, "akkuna", 180, 3000, 1800, 495, "Hyväksy", ""},
    {"Label20", Laji::Nimiö, "", 6120, 4965, 3600, 330, "Kustannus arvio :", ""},
}};

// Built after `ohjaimet`, so these lie in front of them. `Kustannukset` sits inside the area of
// `Taulu2`.
constexpr std::array<Ohjain, 3> alaosa = {{
    {"Kustannukset", Laji::Laatikko, "", 6060, 5310, 5520, 3570, "", ""},
    {"Command2", Laji::Nappi, "", 360, 8100, 2700, 495, "Aloita kylväminen", ""},
    {"Command1", Laji::Nappi, "", 3240, 8100, 2400, 495, "Peruuta kylvö", ""},
}};

// Index c is one plant throughout: its plan label, its picture, `kasvit[c]` and `suunnitelma[c]`.
// It is cast to `KasviLaji::Arvo` when passed on.
constexpr std::array<const char*, 3> suunnitelmat = {"mansikkaaz", "perunaaz", "rypsiäz"};
constexpr std::array<const char*, 3> kasviKuvat = {"Picture1", "Picture2", "Picture3"};

OhjainTyyli tyyli()
{
    OhjainTyyli t;
    t.nimiö = {"Times New Roman", 11, true};
    // Labels and check boxes share the dark text colour.
    t.nimiönVäri = t.valinnanVäri = QColor(0x1e, 0x14, 0x08);
    return t;
}

// The style shared by the three panels.
const char* paneeli = "background: rgba(255, 248, 228, 215); border: 1px solid #8a6a3a;";

QString q(const std::string& s) { return QString::fromStdString(s); }
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

} // namespace

// `näytäTila` runs last so the labels show `tila_` before the first action.
Kylvö::Kylvö(Sovellus& sovellus) : Lomake(sovellus, Nimi)
{
    asetaOtsikko("Kylvö");
    rakenna();
    kytke();
    näytäTila();
}

void Kylvö::rakenna()
{
    rakennaOhjaimet(*this, ohjaimet, tyyli());
    rakennaOhjaimet(*this, alaosa, tyyli());
    // The selector names the panel, so the labels inside `akkuna` don't inherit its background and
    // border.
    for (const char* nimi : {"Taulu", "Taulu2", "akkuna"})
        label(nimi)->setStyleSheet(QString("QLabel#%1 { %2 }").arg(nimi, paneeli));
    label("info")->setWordWrap(true);
    label("info")->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // One picture per plant, from `kasvit`. The table has three picture labels, so
    // `kasvejaKylvössä` must not exceed three.
    for (int c = 0; c < kasvejaKylvössä; ++c)
        label(kasviKuvat[c])->setPixmap(sovellus().kuvat().kuva(kasvit[c].kuvaTiedosto));
}

void Kylvö::kytke()
{
    for (const char* nimi : kasviKuvat)
        label(nimi)->setCursor(Qt::PointingHandCursor);
    for (const char* nimi : suunnitelmat)
        label(nimi)->setCursor(Qt::PointingHandCursor);
    // Every label reports to `eventFilter`, which reacts only to left releases on the plant
    // pictures and plan labels.
    for (QLabel* l : findChildren<QLabel*>())
        l->installEventFilter(this);
    connect(nappi("plus"), &QPushButton::clicked, this, [this] { plus_Click(); });
    connect(nappi("miinus"), &QPushButton::clicked, this, [this] { miinus_Click(); });
    connect(nappi("Command3"), &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(nappi("Command2"), &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(nappi("Command1"), &QPushButton::clicked, this, [this] { Command1_Click(); });
    const std::array<std::pair<const char*, KylvöValinta>, 3> valinnat = {{
        {"Lannoitetaan", KylvöValinta::Lannoitetaan},
        {"Myrkytetään", KylvöValinta::Myrkytetään},
        {"Ojitetaan", KylvöValinta::Ojitetaan},
    }};
    // `clicked` fires only on the player's action, not on `setChecked` in `näytäTila`, so
    // redrawing the boxes triggers no rule.
    for (auto [nimi, valinta] : valinnat)
        connect(findChild<QCheckBox*>(QString::fromUtf8(nimi)), &QCheckBox::clicked, this,
                [this, v = valinta](bool päällä) { valinta_Click(v, päällä); });
}

// `fromUtf8` is needed because names such as "rypsiäz" contain ä.
QLabel* Kylvö::label(const char* nimi) const { return findChild<QLabel*>(QString::fromUtf8(nimi)); }

bool Kylvö::eventFilter(QObject* kohde, QEvent* e)
{
    // Only left-button releases are handled. The filter always returns false, so the event still
    // reaches the label.
    if (e->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton)
        return false;
    for (int c = 0; c < kasvejaKylvössä; ++c) {
        if (kohde->objectName() == QString::fromUtf8(kasviKuvat[c]))
            valitseKasvi(static_cast<KasviLaji::Arvo>(c));
        else if (kohde->objectName() == QString::fromUtf8(suunnitelmat[c]))
            suunnitelma_Click(static_cast<KasviLaji::Arvo>(c));
    }
    return false;
}

// Every control runs its rule under the error report and shows the window's state after it.
void Kylvö::toimi(const char* paikka, const std::function<void()>& sääntö)
{
    // Every rule runs under the error report with its place prefixed by the window's name, and
    // then `tila_` is redrawn.
    vartioitu(peli(), std::string("Kylvö formi. ") + paikka, sääntö);
    näytäTila();
}

void Kylvö::PäivitäMäärät() { toimi("Määrät.", [&] { vorna::PäivitäMäärät(m(), tila_); }); }

void Kylvö::valitseKasvi(KasviLaji::Arvo c)
{
    toimi("Kasvin valinta.", [&] { vorna::valitseKasvi(m(), tila_, c); });
    // After the rule, the chosen plant's picture is copied to the panel and the panel is shown.
    label("kuva")->setPixmap(label(kasviKuvat[c])->pixmap());
    findChild<QWidget*>("akkuna")->show();
}

void Kylvö::plus_Click() { toimi("Plus.", [&] { KylvöPlus(tila_); }); }
void Kylvö::miinus_Click() { toimi("Miinus.", [&] { KylvöMiinus(tila_); }); }
void Kylvö::Command3_Click() { toimi("Hyväksy.", [&] { HyväksyMäärä(m(), tila_); }); }

void Kylvö::suunnitelma_Click(KasviLaji::Arvo c)
{
    toimi("Suunnitelma.", [&] { TyhjennäSuunnitelma(m(), tila_, c); });
}

void Kylvö::valinta_Click(KylvöValinta valinta, bool päällä)
{
    toimi("Valinnat.", [&] { asetaKylvöValinta(m(), tila_, valinta, päällä); });
}

void Kylvö::Command2_Click()
{
    bool kylvetty = false;
    // Only a sowing that actually started updates the field window and returns to it; otherwise
    // the player stays here.
    toimi("Kylväminen.", [&] { kylvetty = AloitaKylväminen(peli(), tila_); });
    if (!kylvetty)
        return;
    sovellus().ikkunat().hae<Pellot>().näytäKylvöJaNosto(false, true);
    takaisinPeltoihin();
}

void Kylvö::Command1_Click()
{
    // Cancelling always goes back, whatever the rule did.
    toimi("Peruutus.", [&] { PeruutaKylvö(m(), tila_); });
    takaisinPeltoihin();
}

void Kylvö::takaisinPeltoihin()
{
    piilota();
    sovellus().ikkunat().hae<Pellot>().näytä();
}

void Kylvö::näytäTila()
{
    const KylvöTila& t = tila_;
    for (int c = 0; c < kasvejaKylvössä; ++c)
        label(suunnitelmat[c])->setText(q(toText(t.suunnitelma[c])));
    label("Peltoz")->setText(q(toText(t.Peltoz)));
    label("kylvetään")->setText(q(toText(t.kylvetään)));
    label("eikylvetä")->setText(q(toText(t.eikylvetä)));
    findChild<QCheckBox*>("Lannoitetaan")->setChecked(t.Lannoitetaan);
    findChild<QCheckBox*>("Myrkytetään")->setChecked(t.Myrkytetään);
    findChild<QCheckBox*>("Ojitetaan")->setChecked(t.Ojitetaan);
    label("otsikko")->setText(q(kasvinOtsikko(t)));
    // With no plant chosen (`kasvi` below 0), the plant-specific labels keep their earlier text.
    if (t.kasvi >= 0) {
        const KasvinTiedot& k = kasvit[t.kasvi];
        label("info")->setText(q(k.kuvaus));
        label("tyyppi")->setText(q(k.tyyppi));
        label("kulu")->setText(q(toText(k.kulu)));
        label("pääte(0)")->setText(q(k.pääte));
        label("pääte(1)")->setText(q(k.pääte));
    }
    label("kurssi")->setText(q(toText(t.kurssi)));
    label("hinta")->setText(q(kasvinHintaTeksti(t)));
    label("määrä")->setText(q(toText(t.määrä)));
    label("yhteensä")->setText(q(toText(t.yhteensä)));
    näytäKustannukset();
}

void Kylvö::näytäKustannukset()
{
    // The cost estimate is redrawn into its box on every state display.
    tulostaLaatikkoon(label("Kustannukset"), tila_.kustannukset, platform::peliFontti("Tahoma", 8));
}

} // namespace vorna
