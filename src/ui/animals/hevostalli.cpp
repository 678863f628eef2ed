// `Hevostalli`, the horse stable: its controls, the pasture read-outs, the price panel, the race
// cost panel and the ways back to the main window and on to the races.
#include "ui/animals/hevostalli.h"

#include "core/animals/stable.h"
#include "core/mainwindow/sound.h"
#include "core/state/error_reporter.h"
#include "core/state/numerics.h"
#include "platform/fonts.h"
#include "ui/animals/ravit.h"
#include "ui/mainwindow/menu.h"
#include "ui/shell/control_table.h"
#include "ui/shell/hover.h"
#include "ui/shell/ikkunat.h"
#include "ui/shell/pohja.h"
#include "ui/shell/print_box.h"
#include "ui/shell/sovellus.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <array>

namespace vorna {

namespace {

using Laji = OhjainLaji;

// The window's controls, back to front.
constexpr std::array<Ohjain, 22> ohjaimet = {{
    {"Taulu", Laji::Laatikko, "", 360, 480, 5520, 2400, "", ""},
    {"Label1", Laji::Nimiö, "Taulu", 180, 120, 5160, 330, "Laidunaluetta :                Hevosia :", ""},
    {"Laidunz", Laji::Nimiö, "Taulu", 180, 480, 2000, 330, "0", "Ratsastustunneille varattua laiduntilaa"},
    {"Hevonenz", Laji::Nimiö, "Taulu", 2880, 480, 2000, 330, "0", "Hevosia ratsastustunneille käytössä"},
    {"Label2", Laji::Nimiö, "Taulu", 180, 1080, 5160, 330, "Laidunalueen käyttö :                 %", ""},
    {"KapasiteettiZ", Laji::Nimiö, "Taulu", 2640, 1050, 780, 390, "0",
     "Jos laitumet ovat liian ruuhkaisia, saattavat ratsastustuntisi kärsiä"},
    {"Label3", Laji::Nimiö, "Taulu", 180, 1680, 2600, 330, "Tämän kuun tuotto :", ""},
    {"tunnitz", Laji::Nimiö, "Taulu", 2880, 1680, 2000, 330, "0", "Ratsastustunneilla saatu kuukauden tuotto"},
    {"Taulu2", Laji::Laatikko, "", 360, 3120, 5520, 4560, "", ""},
    {"Label4", Laji::Nimiö, "Taulu2", 180, 120, 5160, 330, "Ratsastustunnit :", ""},
    {"Ratsastus", Laji::Lista, "Taulu2", 180, 540, 5160, 3840, "", "Erittely tuotosta"},
    {"Hinnasto", Laji::Laatikko, "", 6240, 480, 5400, 4320, "",
     "Säädä ratsastustuntien hinnat. Pieni hinta tarkoittaa kovaa kysyntää, kun suuri hinta pienempää "
     "kysyntää, mutta suurempia tuloja."},
    {"kuva1", Laji::Kuva, "Hinnasto", 360, 360, 1800, 1800, "", "Tallimestarisi"},
    {"kuva2", Laji::Kuva, "Hinnasto", 2520, 360, 2520, 1800, "", ""},
    {"Label5", Laji::Nimiö, "Hinnasto", 360, 2400, 4680, 330, "Ratsastus tunnin hinta :", ""},
    {"rulla", Laji::Rulla, "Hinnasto", 360, 2880, 4680, 300, "", ""},
    {"Label6", Laji::Nimiö, "Hinnasto", 360, 3480, 3000, 330, "Ratsastus tunti maksaa :", ""},
    {"summa", Laji::Nimiö, "Hinnasto", 3480, 3480, 1560, 330, "60", "Säädetty tuntihinta"},
    {"Ravikustannus", Laji::Laatikko, "", 6240, 5040, 5400, 1800, "", ""},
    {"Command3", Laji::Nappi, "", 360, 7920, 2640, 495, "Määritä hinnasto", ""},
    {"Command2", Laji::Nappi, "", 3240, 7920, 2640, 495, "Osallistu raveihin", ""},
    {"Command1", Laji::Nappi, "", 9480, 7920, 2055, 495, "Sulje", "Palaa takaisin päävalikkoon"},
}};

// These are the only controls that get the hover filter, and NollaaFontit shrinks the same three.
constexpr std::array<const char*, 3> napit = {"Command1", "Command2", "Command3"};

// The labels and the selection use one dark colour; every other style value stays at its default.
OhjainTyyli tyyli()
{
    OhjainTyyli t;
    t.nimiönVäri = t.valinnanVäri = QColor(0x1e, 0x14, 0x08);
    return t;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

// rakenna must run before the connects, because nappi and rulla_ find controls that only exist
// after it.
Hevostalli::Hevostalli(Sovellus& sovellus) : Lomake(sovellus, Nimi)
{
    asetaOtsikko("Hevostalli");
    setMouseTracking(true);
    rakenna();
    connect(nappi("Command1"), &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(nappi("Command2"), &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(nappi("Command3"), &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(rulla_, &QScrollBar::valueChanged, this, [this](int arvo) { rulla_Change(arvo); });
}

void Hevostalli::rakenna()
{
    rakennaOhjaimet(*this, ohjaimet, tyyli());
    for (const char* nimi : {"Taulu", "Taulu2", "Ravikustannus"}) // the panel only, not its labels
        findChild<QLabel*>(nimi)->setStyleSheet(
            QString("QLabel#%1 { background: rgba(255, 248, 228, 215); border: 1px solid #8a6a3a; }").arg(nimi));
    Hinnasto_ = findChild<QLabel*>("Hinnasto");
    Hinnasto_->setFrameShape(QFrame::Box);
    Ravikustannus_ = findChild<QLabel*>("Ravikustannus");
    Ratsastus_ = findChild<QListWidget*>("Ratsastus");
    rulla_ = findChild<QScrollBar*>("rulla");
    // The bar has five positions, 0 to 4, and starts at the middle one. aktivoitu then sets it to
    // the value stored in the record.
    rulla_->setRange(0, 4);
    rulla_->setPageStep(1);
    rulla_->setValue(2);
    findChild<QLabel*>("KapasiteettiZ")->setAlignment(Qt::AlignCenter);
    for (const char* nimi : {"Laidunz", "Hevonenz", "tunnitz", "summa"})
        findChild<QLabel*>(nimi)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Hinnasto_->hide();
    Ravikustannus_->hide();
    for (const char* nimi : napit)
        findChild<QPushButton*>(nimi)->installEventFilter(this);
    // Mouse moves over any child stay with that child, so the window's own mouseMoveEvent runs
    // only over the bare window. That is where the buttons shrink back and the race cost panel
    // hides.
    for (QWidget* w : findChildren<QWidget*>())
        w->setAttribute(Qt::WA_NoMousePropagation);
}

void Hevostalli::aktivoitu()
{
    const LaitumenLukemat l = laitumenLukemat(m());
    findChild<QLabel*>("Laidunz")->setText(q(l.Laidunz));
    findChild<QLabel*>("Hevonenz")->setText(q(l.Hevonenz));
    auto* käyttö = findChild<QLabel*>("KapasiteettiZ");
    käyttö->setText(q(l.KapasiteettiZ));
    // The usage label's background comes from the colour in the read-outs, and the text is always
    // black.
    käyttö->setStyleSheet(QString("background: rgb(%1, %2, %3); color: black;").arg(l.väri.r).arg(l.väri.g).arg(l.väri.b));
    Ratsastus_->clear();
    for (const std::string& rivi : m().Hevostalli.Ratsastus)
        Ratsastus_->addItem(q(rivi));
    const QSignalBlocker esto(rulla_); // a load has already taken the price from the bar
    rulla_->setValue(m().Hevostalli.rulla);
    findChild<QLabel*>("summa")->setText(q(toText(m().RatsastustunninHinta)));
}

void Hevostalli::rulla_Change(int arvo)
{
    std::string hinta;
    // If the call inside vartioitu leaves hinta empty, the price already in the record is shown
    // instead.
    vartioitu(peli(), "Hevostalli formi. Hinnasto.", [&] { hinta = AsetaTuntihinta(peli(), arvo); });
    findChild<QLabel*>("summa")->setText(q(hinta.empty() ? toText(m().RatsastustunninHinta) : hinta));
}

void Hevostalli::Command3_Click()
{
    vartioitu(peli(), "Hevostalli formi. Hinnasto.", [&] { SoitaWav(peli(), "siirto"); });
    // The same button opens the price panel and closes it again.
    if (Hinnasto_->isVisible()) {
        Hinnasto_->hide();
        return;
    }
    Hinnasto_->show();
    Hinnasto_->raise();
    // The portraits are loaded again each time the panel opens.
    asetaKuvaan(*this, "kuva1", "\\Kuvat\\ihmiset\\Tallimestari.jpg", true);
    asetaKuvaan(*this, "kuva2", "\\Kuvat\\Eläimet\\tamma.gif", true);
}

void Hevostalli::Command1_Click()
{
    // The price panel hides only when palaaValikkoon returns true, so the panel stays as it was if
    // the return fails.
    if (palaaValikkoon(*this))
        Hinnasto_->hide();
}

void Hevostalli::Command2_Click()
{
    // While the shell is busy the click is ignored, so a second click cannot open another notice
    // or a second switch.
    if (sovellus().pohja().kiireinen())
        return;
    {
        // The busy mark lasts only for the notice; the inner block ends it before the window
        // switch starts.
        Pohja::Kiire kiire(sovellus().pohja());
        peli().ui.ilmoitusLaatikko(raviIlmoitus);
    }
    vaihdaIkkunaan(*this, sovellus().ikkunat().hae<Ravit>(), "Hevostalli formi. Ravit.");
}

bool Hevostalli::eventFilter(QObject* kohde, QEvent* e)
{
    // Only the three buttons carry this filter, so every MouseMove here is over one of them.
    // Returning false lets the button still get the event.
    if (e->type() != QEvent::MouseMove)
        return false;
    auto* nappi = static_cast<QWidget*>(kohde);
    napinKoko(nappi, suuriNappi);
    if (kohde->objectName() == "Command2")
        Command2_MouseMove();
    return false;
}

void Hevostalli::Command2_MouseMove()
{
    // The cost text is printed once for each showing. Further moves over Command2 return here
    // until the bare window hides the panel.
    if (Ravikustannus_->isVisible())
        return;
    Ravikustannus_->show();
    Ravikustannus_->raise();
    tulostaLaatikkoon(Ravikustannus_, ravinKustannukset, platform::peliFontti("Times New Roman", 11, true));
}

// Moving onto the bare window shrinks all three buttons and hides the cost panel.
void Hevostalli::mouseMoveEvent(QMouseEvent*)
{
    NollaaFontit();
    if (Ravikustannus_->isVisible())
        Ravikustannus_->hide();
}

void Hevostalli::NollaaFontit()
{
    for (const char* nimi : napit)
        napinKoko(findChild<QPushButton*>(nimi), pieniNappi);
}

} // namespace vorna
