// `Käyrät`, the charts window: its controls, load, handlers and closing.
#include "ui/status/kayrat.h"

#include "core/state/window_creation.h"
#include "core/status/charts.h"
#include "core/status/product_figures.h"
#include "ui/mainwindow/menu.h"
#include "ui/shell/backing.h"
#include "ui/shell/control_table.h"
#include "ui/shell/sovellus.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <array>

namespace vorna {

namespace {

using Laji = OhjainLaji;

// The font used by the buttons, the value labels and the title labels of the table.
constexpr const char* tahoma = "Tahoma";

// The window's controls, back to front; the report picture over everything comes last.
constexpr auto ohjaimet = std::to_array<Ohjain>({
    {"ots", Laji::Kuva, "", 0, 0, 5175, 375, "", ""},
    {"Label1", Laji::Nimiö, "", 480, 0, 3735, 375, "Statistiikka", "", tahoma, 14.25, true},
    {"Taulu", Laji::Laatikko, "", 1920, 1560, 8295, 4395, "", "Valitun sektorin statistiikka käyrä"},
    {"otsikko", Laji::Nimiö, "Taulu", 2520, 0, 3735, 255, "Otsikko mitä tuotetta:",
     "Kyseisen ominaisuuden statistiikka", "Times New Roman", 11.25, true},
    {"vasen", Laji::Laatikko, "", 600, 1560, 1335, 4380, "", "Arvo"},
    {"Maximi", Laji::Nimiö, "vasen", 0, 0, 1335, 255, "Maximi", "Kyseisen ominaisuuden korkein arvo"},
    {"Puoli", Laji::Nimiö, "vasen", 0, 2040, 1335, 255, "Puoliväli", "Kyseisen ominaisuuden keskiarvo"},
    {"Minimi", Laji::Nimiö, "vasen", 0, 3960, 1335, 255, "Minimi", "Kyseisen ominaisuuden alhaisin arvo"},
    {"ala", Laji::Laatikko, "", 1920, 5925, 8295, 300, "", "Aikaväli"},
    {"aika1", Laji::Nimiö, "ala", 0, 0, 1095, 255, "1980", "Vuosi jolloin aloitit pelin", tahoma, 9.75, true},
    {"aika2", Laji::Nimiö, "ala", 3480, 0, 1455, 255, "Aikaväli", "Puoliväli ajankulussa", tahoma, 9.75, true},
    {"aika3", Laji::Nimiö, "ala", 6840, 0, 1455, 255, "Nykyhetki", "Tämänhetkinen päivämäärä", tahoma, 9.75, true},
    {"Command4", Laji::Nappi, "", 1920, 6480, 1215, 495, "Brutto Liikevaihto", "Tulot ilman maksuja"},
    {"Command5", Laji::Nappi, "", 3360, 6480, 1215, 495, "Netto Liikevaihto",
     "Tulot joista on maksettu palkat ja muut laskut"},
    {"Command6", Laji::Nappi, "", 4800, 6480, 1215, 495, "   Raha   tilanne  ", "Rahatilanteesi"},
    {"Command1", Laji::Nappi, "", 6240, 6480, 1215, 495, "Palkka maksut",
     "Kuinka paljon rahaa kuluu palkkojen maksamiseen"},
    {"Command3", Laji::Nappi, "", 7680, 6480, 1215, 495, "Kaikki eläimet", "Eläinten määrä"},
    {"Command7", Laji::Nappi, "", 9120, 6480, 1215, 495, "kaikki rakennukset", "Rakennusten yhteis neliöt"},
    {"Command8", Laji::Nappi, "", 1920, 7200, 1215, 495, "Tuotteiden brutto", ""},
    {"Command9", Laji::Nappi, "", 3360, 7200, 1215, 495, "Tuotteiden Netto", ""},
    {"Command10", Laji::Nappi, "", 4800, 7200, 1215, 495, "Kuukauden vaihde",
     "Näyttää sinulle viime kuukaudenvaihteen kuukausiraportin"},
    {"Command2", Laji::Nappi, "", 9120, 8280, 1575, 375, "Sulje", "", "MS Sans Serif", 8.25, false},
    {"KuukaudenvaihdeKuva", Laji::Laatikko, "", 0, 0, 12000, 9000, "",
     "Viime kuukaudenvaihteen kuukausiraportti. Paina mitä tahansa halutessa takaisin statistiikkaan."},
    {"Ilmoitusteksti", Laji::Nimiö, "KuukaudenvaihdeKuva", 360, 3960, 9615, 3975,
     "Kuukausiraportti ei saatavilla, ennen kuukaudenvaihdetta", "", "Arial", 18, true},
});

// Tahoma bold buttons, dark grey value labels.
OhjainTyyli tyyli()
{
    // Button captions are 8.25 pt bold and value labels 9 pt bold; the hover code later changes
    // the button sizes.
    OhjainTyyli t;
    t.nappi = {tahoma, 8.25, true};
    t.nimiö = {tahoma, 9, true};
    t.nimiönVäri = QColor(64, 64, 64);
    return t;
}

// The property holds a button's full caption. `rivitä` replaces the text with a broken one, so it
// reads this each time to break the caption afresh.
const char* const tekstiOminaisuus = "vornaTeksti";

} // namespace

// A graphical button's caption breaks at its blanks into lines that fit the button.
void Käyrät::rivitä(QPushButton* nappi)
{
    const QString teksti = nappi->property(tekstiOminaisuus).toString();
    const QFontMetrics fm(nappi->font());
    // Six pixels are left for the button's edges.
    const int leveys = nappi->width() - 6;
    QStringList rivit;
    qsizetype alku = 0;
    // -1 means no word is on the line yet. The first word of a line therefore always stays on it,
    // even when it is wider than the button.
    qsizetype loppu = -1; // the end of the last word on the line
    static const QRegularExpression sana("\\S+");
    for (auto osuma = sana.globalMatch(teksti); osuma.hasNext();) {
        const QRegularExpressionMatch s = osuma.next();
        // A word moves to a new line when the text from the line's start through this word is too
        // wide. The line closes at the end of the previous word, so the blanks between the two
        // words are dropped. For example, for "Palkka maksut", "Palkka" fits, "Palkka maksut" does
        // not, and the lines become "Palkka" and "maksut".
        if (loppu >= 0 && fm.horizontalAdvance(teksti.mid(alku, s.capturedEnd() - alku)) > leveys) {
            rivit << teksti.mid(alku, loppu - alku);
            alku = s.capturedStart();
        }
        loppu = s.capturedEnd();
    }
    // The last line runs to the text's end, so trailing blanks stay; leading blanks stay on the
    // first line.
    rivit << teksti.mid(alku);
    nappi->setText(rivit.join('\n'));
}

Käyrät::Käyrät(Sovellus& sovellus) : Lomake(sovellus, Nimi)
{
    asetaOtsikko("Statistiikka");
    setMouseTracking(true);
    // `rakenna` comes first: `kytke` connects the buttons it builds and filters every child it has
    // made.
    rakenna();
    kytke();
}

void Käyrät::rakenna()
{
    rakennaOhjaimet(*this, ohjaimet, tyyli());
    findChild<QLabel*>("ots")->setScaledContents(true);
    nimiö("Label1")->setStyleSheet("color: black;");
    nimiö("otsikko")->setStyleSheet("color: rgb(44, 92, 124);");
    asetaTaustalaatta(nimiö("otsikko"), QColor(224, 224, 224)); // the grid's lines stop under the title
    for (const char* paneeli : {"vasen", "ala"}) {
        nimiö(paneeli)->setStyleSheet(QString("QLabel#%1 { background: rgb(192, 192, 192); }").arg(paneeli));
        // The side panels can take the keyboard, so Esc pressed on them reaches the window's
        // filter.
        nimiö(paneeli)->setFocusPolicy(Qt::StrongFocus);
    }
    Taulu_ = nimiö("Taulu");
    Taulu_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Taulu_->setLineWidth(2);
    Taulu_->setStyleSheet("QLabel#Taulu { background: rgb(224, 224, 224); }");
    Taulu_->setFocusPolicy(Qt::StrongFocus);
    // The canvas is sized after the frame is set, because the frame's width shrinks the contents
    // rectangle the canvas fills.
    kangas_ = QPixmap(Taulu_->contentsRect().size());
    tyhjennäTaulu();

    KuukaudenvaihdeKuva_ = nimiö("KuukaudenvaihdeKuva");
    KuukaudenvaihdeKuva_->setStyleSheet("QLabel#KuukaudenvaihdeKuva { background: black; }");
    KuukaudenvaihdeKuva_->setFocusPolicy(Qt::StrongFocus);
    // The report picture stays hidden until "Kuukauden vaihde" shows it.
    KuukaudenvaihdeKuva_->hide();
    Ilmoitusteksti_ = nimiö("Ilmoitusteksti");
    Ilmoitusteksti_->setStyleSheet("color: white; background: black;");
    Ilmoitusteksti_->setWordWrap(true);
    // Clicks on the notice reach the report picture beneath it, so a click anywhere on the report
    // still closes it.
    Ilmoitusteksti_->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (QPushButton* b : findChildren<QPushButton*>()) {
        // The full caption is stored before the first break, since the break overwrites the text.
        b->setProperty(tekstiOminaisuus, b->text());
        rivitä(b);
    }
    // A pointer move over a control is that control's own: it never reaches the window's rule.
    for (QWidget* w : findChildren<QWidget*>())
        w->setAttribute(Qt::WA_NoMousePropagation);
    nappi("Command2")->setFocus();
}

void Käyrät::kytke()
{
    using Käsittelijä = void (Käyrät::*)();
    // The ten buttons are connected by name to member-function pointers; each lambda calls its own
    // handler on this window.
    const std::array<std::pair<const char*, Käsittelijä>, 10> napit = {{
        {"Command1", &Käyrät::Command1_Click}, {"Command2", &Käyrät::Command2_Click},
        {"Command3", &Käyrät::Command3_Click}, {"Command4", &Käyrät::Command4_Click},
        {"Command5", &Käyrät::Command5_Click}, {"Command6", &Käyrät::Command6_Click},
        {"Command7", &Käyrät::Command7_Click}, {"Command8", &Käyrät::Command8_Click},
        {"Command9", &Käyrät::Command9_Click}, {"Command10", &Käyrät::Command10_Click},
    }};
    for (auto [nimi, käsittelijä] : napit)
        connect(nappi(nimi), &QPushButton::clicked, this, [this, k = käsittelijä] { (this->*k)(); });
    // Every child passes its events through `eventFilter`, which handles Esc, the report's way
    // back and the buttons' hover.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}


void Käyrät::lataa()
{
    findChild<QLabel*>("ots")->setPixmap(sovellus().kuvat().kuva(luontiKuva(peli(), Nimi)));
    // The report picture is stretched over the whole window and emptied. Until a picture is set,
    // "Kuukauden vaihde" shows the notice instead.
    KuukaudenvaihdeKuva_->setGeometry(rect());
    KuukaudenvaihdeKuva_->clear();
}

void Käyrät::piirrä(const char* napin)
{
    // The chart is worked out in the canvas's own pixels, so its segments fit the grid drawn
    // behind them.
    const Kuvaaja k = PiirräKuvaaja(peli(), *kuvaajaNapille(napin), kangas_.width(), kangas_.height());
    nimiö("otsikko")->setText(QString::fromStdString(k.otsikko));
    // Without scale texts, the three value labels keep what they last showed.
    if (k.tekstit) {
        nimiö("Maximi")->setText(QString::fromStdString(k.tekstit->Maximi));
        nimiö("Puoli")->setText(QString::fromStdString(k.tekstit->Puoli));
        nimiö("Minimi")->setText(QString::fromStdString(k.tekstit->Minimi));
    }
    piirräKäyrä(k);
}

void Käyrät::tulosta(bool netto)
{
    const TuoteTaulu t = TulostaTuotteet(peli(), netto);
    // The listing has no scale, so the value labels are emptied.
    for (const char* nimi : {"Maximi", "Puoli", "Minimi"})
        nimiö(nimi)->clear();
    nimiö("otsikko")->setText(QString::fromStdString(t.otsikko));
    tulostaTaulu(t);
}

void Käyrät::Command10_Click()
{
    // The notice shows only when the report picture is empty.
    Ilmoitusteksti_->setVisible(KuukaudenvaihdeKuva_->pixmap().isNull());
    KuukaudenvaihdeKuva_->raise();
    KuukaudenvaihdeKuva_->show();
    // The picture takes the keyboard, so the next key press reaches the filter and closes it.
    KuukaudenvaihdeKuva_->setFocus(Qt::OtherFocusReason);
}

// "Sulje" hands the window back to the menu through `palaaValikkoon`.
void Käyrät::Command2_Click() { palaaValikkoon(*this); }

} // namespace vorna
