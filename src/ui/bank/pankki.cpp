// `Pankki`, the bank window: its controls, load, the account labels, closing, Esc and hover.
#include "ui/bank/pankki.h"

#include "core/state/error_reporter.h"
#include "core/state/numerics.h"
#include "core/state/window_creation.h"
#include "platform/fonts.h"
#include "ui/mainwindow/menu.h"
#include "ui/mainwindow/report.h"
#include "ui/shell/control_table.h"
#include "ui/shell/dressing.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace vorna {

namespace {

using Laji = OhjainLaji;

// The window's controls, back to front.
constexpr std::array<Ohjain, 48> ohjaimet = {{
    {"ots", Laji::Kuva, "", 0, 0, 6615, 495, "", ""},
    {"Label1", Laji::Nimiö, "", 240, 720, 1200, 600, "Lainaa : Tilillä :", ""},
    {"lainaz", Laji::Nimiö, "", 1440, 720, 2040, 300, "0", ""},
    {"tiliz", Laji::Nimiö, "", 1440, 1020, 2040, 300, "0", ""},
    {"textihomma", Laji::Nimiö, "", 240, 1440, 3240, 300, "Takaisinmaksuun aikaa:             kk", "",
     "Times New Roman", 11, true},
    {"Maksuaikaz", Laji::Nimiö, "", 2400, 1440, 540, 300, "0", "", "Times New Roman", 11, true},
    {"Command2", Laji::Nappi, "", 240, 2160, 2895, 495, "Ota lainaa", "Ota lainaa pankista"},
    {"Command3", Laji::Nappi, "", 240, 2760, 2895, 495, "Maksa lainat", "Maksa koko laina takaisin"},
    {"Command4", Laji::Nappi, "", 240, 3360, 2895, 495, "Talleta rahaa", "Talleta käteistä tilille"},
    {"Command5", Laji::Nappi, "", 240, 3960, 2895, 495, "Nosta talletukset", "Nosta koko talletus käteiseksi"},
    {"Command6", Laji::Nappi, "", 240, 4560, 2895, 495, "Pörssikurssit", "Tuotteiden pörssikurssit"},
    {"vaku", Laji::Nappi, "", 240, 5160, 2895, 495, "Vakuutukset", "Tilan vakuutukset"},
    {"Command1", Laji::Nappi, "", 9480, 8280, 2295, 495, "Sulje", "Palaa takaisin päävalikkoon"},
    // The loan and deposit panel.
    {"Lappu", Laji::Laatikko, "", 3840, 720, 7920, 5400, "", ""},
    {"otsikko", Laji::Varjo, "Lappu", 240, 120, 7440, 420, "Lainaa vai talletus?", "", "Times New Roman", 14, true},
    {"info", Laji::Varjo, "Lappu", 240, 600, 7440, 1800, "", ""},
    {"Label2", Laji::Varjo, "Lappu", 240, 2580, 3000, 300, "Valitse haluamasi summa:", ""},
    {"summa", Laji::Kenttä, "Lappu", 3360, 2520, 2400, 360, "", ""},
    {"txt1", Laji::Varjo, "Lappu", 240, 3120, 3000, 300, "Lainan maksuaika :", ""},
    {"Command9", Laji::Nappi, "Lappu", 3360, 3060, 420, 360, "<", ""},
    {"aika", Laji::Varjo, "Lappu", 3840, 3120, 1440, 300, "6 kk", ""},
    {"Command10", Laji::Nappi, "Lappu", 5340, 3060, 420, 360, ">", ""},
    {"txt2", Laji::Varjo, "Lappu", 240, 3600, 4200, 300, "Lainan korkoprosentti :                  %", ""},
    {"prossa", Laji::Varjo, "Lappu", 3360, 3600, 600, 300, "", ""},
    {"Command8", Laji::Nappi, "Lappu", 240, 4680, 2295, 495, "Valmis", "Hyväksy summa"},
    {"Command7", Laji::Nappi, "Lappu", 5400, 4680, 2295, 495, "Sulje", "Sulje ikkuna"},
    // The insurance panel.
    {"VakuLappu", Laji::Laatikko, "", 3840, 720, 7920, 6960, "", ""},
    {"Label3", Laji::Varjo, "VakuLappu", 240, 120, 7440, 420, "Vakuutus sopimus", "", "Times New Roman", 14, true},
    {"Label4", Laji::Varjo, "VakuLappu", 240, 600, 7440, 300, "Rastita haluamasi vakuutukset listalta.", ""},
    {"VakuutusPalo", Laji::Valinta, "VakuLappu", 240, 1080, 4800, 360, "Luonnonvoima- ja palovakuutus", ""},
    {"VakuPalo", Laji::Varjo, "VakuLappu", 5160, 1110, 1200, 300, "0", ""},
    {"kk(0)", Laji::Varjo, "VakuLappu", 6480, 1110, 720, 300, "/ kk", ""},
    {"VakuutusVarkaus", Laji::Valinta, "VakuLappu", 240, 1560, 4800, 360, "Varkaus- ja ilkivaltavakuutus", ""},
    {"VakuVarka", Laji::Varjo, "VakuLappu", 5160, 1590, 1200, 300, "0", ""},
    {"kk(1)", Laji::Varjo, "VakuLappu", 6480, 1590, 720, 300, "/ kk", ""},
    {"VakuutusEläin", Laji::Valinta, "VakuLappu", 240, 2040, 4800, 360, "Eläinvakuutus tautien varalta", ""},
    {"VakuElä", Laji::Varjo, "VakuLappu", 5160, 2070, 1200, 300, "0", ""},
    {"kk(2)", Laji::Varjo, "VakuLappu", 6480, 2070, 720, 300, "/ kk", ""},
    {"VakuutusTyö", Laji::Valinta, "VakuLappu", 240, 2520, 4800, 360, "Tapaturmavakuutus työntekijöille", ""},
    {"VakuTyö", Laji::Varjo, "VakuLappu", 5160, 2550, 1200, 300, "0", ""},
    {"kk(3)", Laji::Varjo, "VakuLappu", 6480, 2550, 720, 300, "/ kk", ""},
    {"VakuutusTarvike", Laji::Valinta, "VakuLappu", 240, 3000, 4800, 360, "Vakuutus tarvikkeille ja konerikoille", ""},
    {"VakuTarvike", Laji::Varjo, "VakuLappu", 5160, 3030, 1200, 300, "0", ""},
    {"kk(4)", Laji::Varjo, "VakuLappu", 6480, 3030, 720, 300, "/ kk", ""},
    {"Label5", Laji::Varjo, "VakuLappu", 240, 3720, 6960, 300, "Vakuutusmaksut yhteensä :                   / kk", "",
     "Times New Roman", 12, true},
    {"Vakusummaz", Laji::Varjo, "VakuLappu", 3360, 3720, 1200, 300, "0", "", "Times New Roman", 12, true},
    {"Vakuinfo", Laji::Varjo, "VakuLappu", 240, 4320, 7440, 1500, "info", ""},
    {"Command11", Laji::Nappi, "VakuLappu", 5400, 6240, 2295, 495, "Sulje", "Sulje vakuutukset"},
}};

// The buttons of the hover sizes and of the Esc rule.
constexpr std::array<const char*, 8> valikko = {"Command1", "Command2", "Command3", "Command4",
                                                "Command5", "Command6", "Command7", "Command8"};
// Where Esc acts (besides the window itself); on the other controls it does nothing.
constexpr std::array<const char*, 10> escOhjaimet = {"Command1", "Command2", "Command3", "Command4", "Command5",
                                                     "Command6", "vaku",     "summa",    "Lappu",    "VakuLappu"};

// Hover font sizes in points. The hovered button grows to `suuriFontti` and the others drop to
// `pieniFontti`.
constexpr int pieniFontti = 10;
constexpr int suuriFontti = 12;

// Fonts and colours given to `rakennaOhjaimet`. Check boxes use the same dark colour as the
// shadowed labels.
OhjainTyyli tyyli()
{
    OhjainTyyli t;
    t.nimiö = {"Times New Roman", 12, true};
    t.kenttä = {"Times New Roman", 12, false};
    t.valinta = {"Times New Roman", 11, true};
    t.varjonVäri = QColor(0x1e, 0x14, 0x08);
    t.valinnanVäri = t.varjonVäri;
    return t;
}

// Only grows a font to 12 or shrinks it to 10. With koko 12, an 11-point button grows and a
// 12-point one is left alone. Any other koko changes nothing. Repeated mouse-move events therefore
// call `setFont` only when the size actually changes.
void fonttiKoko(QWidget* w, int koko)
{
    QFont f = w->font();
    if ((koko == suuriFontti && f.pointSize() < koko) || (koko == pieniFontti && f.pointSize() > koko)) {
        f.setPointSize(koko);
        w->setFont(f);
    }
}

} // namespace

// Mouse tracking lets `mouseMoveEvent` arrive without a button held. `kytke` looks up buttons and
// installs filters on the children, so it needs `rakenna` first.
Pankki::Pankki(Sovellus& sovellus) : Lomake(sovellus, Nimi)
{
    asetaOtsikko("Pankki");
    setMouseTracking(true);
    rakenna();
    kytke();
}


void Pankki::rakenna()
{
    rakennaOhjaimet(*this, ohjaimet, tyyli());
    ots_ = nimiö("ots");
    Lappu_ = findChild<QWidget*>("Lappu");
    VakuLappu_ = findChild<QWidget*>("VakuLappu");
    summa_ = findChild<QLineEdit*>("summa");
    // The amount field opens at 1000. Opening a loan leaves whatever amount is there, while
    // opening a deposit overwrites it.
    summa_->setText("1000");
    Vakuinfo_ = nimiö("Vakuinfo");
    // "Lainaa : Tilillä :" wraps in its 1200×600 box into two lines beside `lainaz` (y 720) and
    // `tiliz` (y 1020), each 300 high.
    nimiö("Label1")->setWordWrap(true);
    // The account on dark bands over the bank's picture.
    for (const char* nimi : {"Label1", "lainaz", "tiliz", "textihomma"}) {
        nimiö(nimi)->setStyleSheet("color: #f4ecd2; background: rgba(30, 20, 8, 215);");
        // A 4-pixel indent keeps the text off the band's left edge. `aseta` adds this indent when
        // placing `Maksuaikaz`.
        nimiö(nimi)->setIndent(4);
    }
    // Widens the caption to fit its full text, spaces included, plus 4 pixels, so the gap where
    // `Maksuaikaz` sits is not cut off.
    nimiö("textihomma")->resize(nimiö("textihomma")->sizeHint().width() + 4, nimiö("textihomma")->height());
    // Each caption carries a run of spaces as a gap. `aseta` moves the number into that gap, right
    // after the given prefix.
    aseta(nimiö("textihomma"), nimiö("Maksuaikaz"), "Takaisinmaksuun aikaa: ");
    aseta(nimiö("txt2"), nimiö("prossa"), "Lainan korkoprosentti : ");
    aseta(nimiö("Label5"), nimiö("Vakusummaz"), "Vakuutusmaksut yhteensä : ");
    QLabel* info = nimiö("info");
    info->setWordWrap(true);
    info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    info->setFont(platform::peliFontti("Arial", 10));
    info->setStyleSheet("color: #1e1408; background: white; border: 1px solid #8a6a3a; padding: 4px;");
    nimiö("aika")->setAlignment(Qt::AlignCenter);
    Vakuinfo_->setWordWrap(true);
    Vakuinfo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Vakuinfo_->setFont(platform::peliFontti("Arial", 10));
    for (const char* nimi : {"VakuPalo", "VakuVarka", "VakuElä", "VakuTyö", "VakuTarvike"})
        nimiö(nimi)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Both panels start hidden. Click focus lets a click on the panel give it focus, so Esc then
    // arrives with the panel as its target, and "Lappu" and "VakuLappu" are in `escOhjaimet`.
    for (QWidget* paneeli : {Lappu_, VakuLappu_}) {
        paneeli->setStyleSheet(QString("QLabel#%1 { border: 1px solid #806040; }").arg(paneeli->objectName()));
        paneeli->setFocusPolicy(Qt::ClickFocus);
        paneeli->hide();
    }
    // A pointer move over a control is that control's own: it never reaches the window's rule.
    for (QWidget* w : findChildren<QWidget*>())
        w->setAttribute(Qt::WA_NoMousePropagation);
    // Focus starts on "Sulje", which is in `escOhjaimet`, so Esc pressed at once already reaches
    // `escSääntö`.
    nappi("Command1")->setFocus();
}

// A number label stands in the gap its caption leaves after `ennen`.
void Pankki::aseta(QLabel* teksti, QLabel* luku, const QString& ennen)
{
    // x = caption left + its indent (the default of −1 counts as 0) + the pixel width of the
    // prefix in the caption's font. A caption at x 240, indent 4 and a prefix 150 wide gives 394.
    // Raising the number draws it above the caption that spans it.
    const int x = teksti->x() + std::max(teksti->indent(), 0) + QFontMetrics(teksti->font()).horizontalAdvance(ennen);
    luku->move(x, teksti->y());
    luku->raise();
}

void Pankki::kytke()
{
    using Käsittelijä = void (Pankki::*)();
    // Maps each button's object name to its handler. Each click calls the handler through the
    // pointer-to-member.
    const std::array<std::pair<const char*, Käsittelijä>, 12> napit = {{
        {"Command1", &Pankki::Command1_Click}, {"Command2", &Pankki::Command2_Click},
        {"Command3", &Pankki::Command3_Click}, {"Command4", &Pankki::Command4_Click},
        {"Command5", &Pankki::Command5_Click}, {"Command6", &Pankki::Command6_Click},
        {"Command7", &Pankki::Command7_Click}, {"Command8", &Pankki::Command8_Click},
        {"Command9", &Pankki::Command9_Click}, {"Command10", &Pankki::Command10_Click},
        {"Command11", &Pankki::Command11_Click}, {"vaku", &Pankki::vaku_Click},
    }};
    for (auto [nimi, käsittelijä] : napit)
        connect(nappi(nimi), &QPushButton::clicked, this, [this, k = käsittelijä] { (this->*k)(); });
    kytkeVakuutukset();
    // The filter goes on every child that exists at this point. Esc and hovering are caught over
    // any of them.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

void Pankki::lataa()
{
    platform::Kuvasto& kuvat = sovellus().kuvat();
    ots_->setPixmap(kuvat.kuva(luontiKuva(peli(), Nimi)));
    // `VakuLappu_` is held as a QWidget. The paper picture is set only if it is a QLabel.
    if (auto* paperi = qobject_cast<QLabel*>(VakuLappu_))
        asetaKuvatiedosto(kuvat, paperi, "\\kuvat\\kirja.jpg");
}

void Pankki::aktivoitu() { näytäVakuutukset(); }

// Returns false without running `työ` when the base is busy. Otherwise the `Kiire` object spans
// the whole `vartioitu` call, and the result is whether `työ` ran to its end.
bool Pankki::käsittele(const char* paikka, const std::function<void()>& työ)
{
    Pohja& pohja = sovellus().pohja();
    if (pohja.kiireinen())
        return false;
    Pohja::Kiire kiire(pohja);
    return vartioitu(peli(), paikka, työ);
}

// Refreshes the loan, the deposit and the months before repayment from the game state, as text
// from `toText`.
void Pankki::näytäTili()
{
    nimiö("lainaz")->setText(QString::fromStdString(toText(m().Laina)));
    nimiö("tiliz")->setText(QString::fromStdString(toText(m().Talletus)));
    nimiö("Maksuaikaz")->setText(QString::fromStdString(toText(m().LyhennysVapaa)));
}

// Does nothing while busy. The insurance panel is hidden before `palaaValikkoon` is asked. If that
// returns false, the window stays open and `Lappu` keeps its state.
void Pankki::Command1_Click()
{
    if (sovellus().pohja().kiireinen())
        return;
    VakuLappu_->hide();
    if (!palaaValikkoon(*this))
        return;
    // A visible report window, such as the price list from "Pörssikurssit", is hidden along with
    // the bank.
    if (Lomake* raportti = sovellus().ikkunat().olemassa(RaporttiIkkuna::Nimi); raportti && raportti->isVisible())
        raportti->piilota();
    Lappu_->hide();
}

// Esc: the open panels close, or with none open the window closes. No sound for the panels.
void Pankki::escSääntö()
{
    // With either panel open, Esc closes both and keeps the window. Only with both closed does it
    // act as "Sulje".
    if (VakuLappu_->isVisible() || Lappu_->isVisible()) {
        VakuLappu_->hide();
        Lappu_->hide();
        return;
    }
    Command1_Click();
}

// Esc on a control listed in `escOhjaimet` runs `escSääntö`. Esc on any child is always consumed,
// so it never reaches that child or `keyPressEvent`. Mouse moves pick a hover rule by the kind of
// control and then pass on to `Lomake`.
bool Pankki::eventFilter(QObject* kohde, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        const QString nimi = kohde->objectName();
        if (std::any_of(escOhjaimet.begin(), escOhjaimet.end(), [&](const char* n) { return nimi == QString::fromUtf8(n); }))
            escSääntö();
        return true;
    }
    if (e->type() == QEvent::MouseMove) {
        if (auto* b = qobject_cast<QPushButton*>(kohde))
            nappiHover(b);
        else if (auto* laatikko = qobject_cast<QCheckBox*>(kohde))
            vakuutusHover(laatikko);
        else if (kohde == Vakuinfo_ || kohde == VakuLappu_)
            Vakuinfo_->clear();
    }
    return Lomake::eventFilter(kohde, e);
}

// Reached when Esc arrives at the window itself rather than being consumed by the filter on a
// child.
void Pankki::keyPressEvent(QKeyEvent* e)
{
    if (e->key() != Qt::Key_Escape) {
        Lomake::keyPressEvent(e);
        return;
    }
    e->accept();
    escSääntö();
}

void Pankki::mouseMoveEvent(QMouseEvent*) { taustaHover(); }

// Only the eight buttons in `valikko` and "vaku" react. The hovered one grows and every other
// `valikko` button shrinks. "vaku" is not in `valikko`, so it shrinks only from "Command6", the
// button directly above it, or in `taustaHover`.
void Pankki::nappiHover(QPushButton* hiiri)
{
    const QString nimi = hiiri->objectName();
    const bool valikossa = std::any_of(valikko.begin(), valikko.end(), [&](const char* n) { return nimi == n; });
    if (!valikossa && nimi != "vaku")
        return;
    fonttiKoko(hiiri, suuriFontti);
    for (const char* muu : valikko)
        if (QPushButton* b = nappi(muu); b != hiiri)
            fonttiKoko(b, pieniFontti);
    if (nimi == "Command6")
        fonttiKoko(nappi("vaku"), pieniFontti);
}

// Pointer over the window's background: every hover button returns to 10 points and the insurance
// text is cleared.
void Pankki::taustaHover()
{
    for (const char* nimi : valikko)
        fonttiKoko(nappi(nimi), pieniFontti);
    fonttiKoko(nappi("vaku"), pieniFontti);
    Vakuinfo_->clear();
}

} // namespace vorna
