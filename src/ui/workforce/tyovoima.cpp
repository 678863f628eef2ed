// `Työvoima`, the workers window: its controls, load, opening, handlers and closing.
#include "ui/workforce/tyovoima.h"

#include "core/state/error_reporter.h"
#include "core/state/numerics.h"
#include "core/state/window_creation.h"
#include "core/workforce/hiring.h"
#include "core/workforce/worker_totals.h"
#include "platform/fonts.h"
#include "ui/mainwindow/menu.h"
#include "ui/mainwindow/vorna.h"
#include "ui/shell/control_table.h"
#include "ui/shell/ikkunat.h"
#include "ui/shell/sovellus.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <array>

namespace vorna {

namespace {

using Laji = OhjainLaji;

// The font family for the window's buttons.
constexpr const char* pieni = "Times New Roman";

// The window's controls, back to front; the panel `akkuna` and what lies in it come last.
constexpr auto ohjaimet = std::to_array<Ohjain>({
    {"ots", Laji::Kuva, "", 240, 240, 3480, 375, "", ""},
    {"Lista", Laji::Lista, "", 240, 615, 3480, 5100, "", ""},
    {"Command2", Laji::Nappi, "", 240, 5835, 1680, 420, "Työvoima", "", pieni, 8.25, true},
    {"Command4", Laji::Nappi, "", 2040, 5835, 1680, 420, "Koneistus", "", pieni, 8.25, true},
    {"Yhteenveto", Laji::Laatikko, "", 120, 6960, 7920, 1800, "", ""}, // a dark backing for the readouts
    {"Label1", Laji::Nimiö, "", 240, 7080, 3240, 330, "Työntekijöitä kaikkiaan :", ""},
    {"Työläisiä", Laji::Nimiö, "", 3480, 7080, 960, 330, "0", ""},
    {"Label2", Laji::Nimiö, "", 4560, 7080, 1440, 330, "työläistä", ""},
    {"Label3", Laji::Nimiö, "", 240, 7500, 4920, 330, "Työntekijöiden keskiarvo stressistä :", ""},
    {"Stres", Laji::Nimiö, "", 5880, 7500, 2040, 330, "Normaali", ""},
    {"Label4", Laji::Nimiö, "", 240, 7920, 5640, 330, "Työntekijöiden keskiarvo työmotivaatiosta :", ""},
    {"Moti", Laji::Nimiö, "", 5880, 7920, 2040, 330, "Normaali", ""},
    {"Label5", Laji::Nimiö, "", 240, 8340, 2280, 330, "Palkat yhteensä :", ""},
    {"yhtpalk", Laji::Nimiö, "", 2520, 8340, 1560, 330, "0", ""},
    {"Label6", Laji::Nimiö, "", 4200, 8340, 1560, 330, "/ Kuukausi", ""},
    {"Command1", Laji::Nappi, "", 9720, 8160, 2055, 495, "Sulje", "Palaa takaisin päävalikkoon", pieni, 12, true},
    {"akkuna", Laji::Laatikko, "", 3960, 240, 7800, 6600, "", ""},
    {"otsikko", Laji::Kuva, "akkuna", 0, 0, 7800, 375, "", ""},
    {"työ", Laji::Varjo, "akkuna", 240, 480, 5400, 450, "Työntekijä", "", pieni, 15, true},
    {"kuva", Laji::Kuva, "akkuna", 240, 1020, 1080, 1320, "", ""},
    {"info", Laji::Laatikko, "akkuna", 1560, 1020, 6000, 1320, "", ""},
    {"Label7", Laji::Varjo, "akkuna", 240, 2580, 3000, 330, "Peruspalkka/kk", ""},
    {"palkka", Laji::Varjo, "akkuna", 3360, 2580, 1560, 330, "0", ""},
    {"Label8", Laji::Varjo, "akkuna", 240, 3000, 4920, 330, "Maksettava palkka kyseisille työntekijöille", ""},
    {"palk", Laji::Varjo, "akkuna", 5160, 3000, 960, 330, "0", ""},
    {"Label9", Laji::Varjo, "akkuna", 6120, 3000, 1440, 330, "/   Kuukausi", ""},
    {"mittari", Laji::Rulla, "akkuna", 240, 3480, 7320, 300, "", ""},
    {"Label10", Laji::Varjo, "akkuna", 240, 4080, 3000, 330, "Työntekijöitä", ""},
    {"työmies", Laji::Varjo, "akkuna", 3360, 4080, 1560, 330, "0", ""},
    {"Command3", Laji::Nappi, "akkuna", 240, 4560, 2040, 450, "Ota töihin", "Ottaa yhden työntekijän töihin", pieni,
     11.25, true},
    {"Command5", Laji::Nappi, "akkuna", 2400, 4560, 2040, 450, "Erota", "Erottaa yhden työntekijän", pieni, 11.25,
     true},
    {"Label11", Laji::Varjo, "akkuna", 240, 5280, 3000, 330, "Tehdäänkö ylitöitä?", ""},
    {"YliTyö", Laji::Varjo, "akkuna", 3360, 5280, 2880, 330, "Ei", ""},
    {"Command7", Laji::Nappi, "akkuna", 240, 5700, 1200, 405, "Kyllä", "Asettaa ylityöt päälle", pieni, 8.25, true},
    {"Command6", Laji::Nappi, "akkuna", 1560, 5700, 1200, 405, "Ei", "Poistaa ylityöt käytöstä", pieni, 8.25, true},
});

QString q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

// `rakenna` must come before `kytke`, which uses `Lista_` and `mittari_`; `näytäNäkymä` then fills
// the controls from `n_` before the window is first shown.
Työvoima::Työvoima(Sovellus& sovellus) : Lomake(sovellus, Nimi)
{
    asetaOtsikko("Työvoima");
    // Tracking makes `mouseMoveEvent` fire with no button held, which the background hover needs.
    setMouseTracking(true);
    rakenna();
    kytke();
    näytäNäkymä();
}

void Työvoima::rakenna()
{
    OhjainTyyli tyyli;
    tyyli.nimiö = {"Times New Roman", 11, true};
    rakennaOhjaimet(*this, ohjaimet, tyyli);
    // Controls are found by their object names from `ohjaimet`; the lines below use them without a
    // null check, so a name changed in the table must be changed here too.
    Lista_ = findChild<QListWidget*>("Lista");
    mittari_ = findChild<QScrollBar*>("mittari");
    // An arrow step moves the bar by 10 and a page step by 100, within `mittarinAla` to
    // `mittarinYlä`.
    mittari_->setRange(mittarinAla, mittarinYlä);
    mittari_->setSingleStep(10);
    mittari_->setPageStep(100);
    // With tracking off, `valueChanged` fires once on release, so a drag sends one wage change and
    // not one per step.
    mittari_->setTracking(false); // the wage changes when the thumb is let go
    akkuna_ = findChild<QLabel*>("akkuna");
    akkuna_->setFrameShape(QFrame::Box);
    kuva_ = findChild<QLabel*>("kuva");
    auto* info = findChild<QLabel*>("info");
    info->setWordWrap(true);
    info->setFont(platform::peliFontti("Arial", 9));
    info->setStyleSheet("background: white; color: black; border: 1px solid #404040; padding: 3px;");
    findChild<QLabel*>("Yhteenveto")->setStyleSheet("background: rgba(24, 16, 8, 150); border-radius: 6px;");
    auto* työ = findChild<QLabel*>("työ");
    työ->setStyleSheet("color: black;");
    for (const char* nimi : {"Työläisiä", "Stres", "Moti", "yhtpalk"})
        findChild<QLabel*>(nimi)->setStyleSheet("color: #fff4b0;");
    for (const char* nimi : {"Työläisiä", "yhtpalk"}) // the figure stands beside its unit
        findChild<QLabel*>(nimi)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A pointer move over a control is that control's own: it never reaches the window's rule.
    for (QWidget* w : findChildren<QWidget*>())
        w->setAttribute(Qt::WA_NoMousePropagation);
    // The window opens with the focus on "Sulje".
    nappi("Command1")->setFocus();
}

void Työvoima::kytke()
{
    using Käsittelijä = void (Työvoima::*)();
    // Each button in this table gets its click handler and this window as its event filter; a
    // button left out gets neither.
    const std::array<std::pair<const char*, Käsittelijä>, 7> napit = {{
        {"Command1", &Työvoima::Command1_Click}, {"Command2", &Työvoima::Command2_Click},
        {"Command3", &Työvoima::Command3_Click}, {"Command4", &Työvoima::Command4_Click},
        {"Command5", &Työvoima::Command5_Click}, {"Command6", &Työvoima::Command6_Click},
        {"Command7", &Työvoima::Command7_Click},
    }};
    for (auto [nimi, käsittelijä] : napit) {
        // The member pointer is copied into the lambda, so each connection calls its own handler.
        connect(nappi(nimi), &QPushButton::clicked, this, [this, k = käsittelijä] { (this->*k)(); });
        // The filter sends the button's pointer moves to `eventFilter` for the hover sizes.
        nappi(nimi)->installEventFilter(this);
    }
    // A click selects; a click on the entry already selected is a click as well.
    connect(Lista_, &QListWidget::currentRowChanged, this, [this](int rivi) {
        // Row changes made while `näytäNäkymä` writes the list, and a cleared row (-1), are not
        // clicks.
        if (rivi >= 0 && !näytetään_)
            Lista_Click();
    });
    connect(Lista_, &QListWidget::itemClicked, this, [this] {
        // Row 2 selected, press on row 2: `painettuRivi_` is 2, the row does not change, and this
        // calls `Lista_Click`. Press on row 5: the row change already called it, and 5 ≠ 2 skips a
        // second call.
        if (Lista_->currentRow() == painettuRivi_)
            Lista_Click();
    });
    // Presses on the list's viewport reach `eventFilter`, which records `painettuRivi_` before the
    // list moves its row.
    Lista_->viewport()->installEventFilter(this);
    connect(mittari_, &QScrollBar::valueChanged, this, [this](int arvo) {
        // Values written by `näytäPaneeli` are not wage changes.
        if (!näytetään_)
            mittari_Change(arvo);
    });
}


void Työvoima::lataa()
{
    // The one picture fills both the window's header and the panel's header.
    const QPixmap otsikko = sovellus().kuvat().kuva(luontiKuva(peli(), Nimi)); // drawn when the game created it
    findChild<QLabel*>("ots")->setPixmap(otsikko);
    findChild<QLabel*>("otsikko")->setPixmap(otsikko);
}

void Työvoima::komento(const std::function<void()>& toimi)
{
    // After each command the view is redrawn, so the controls follow whatever the core left in
    // `n_`.
    vartioitu(peli(), työvoimanPaikka, toimi);
    näytäNäkymä();
}

// Each opening step runs and redraws on its own, so the main menu can call them one after another.
void Työvoima::valmisteleAvaus() { komento([&] { AvaaTyövoima(m(), n_); }); }
void Työvoima::Lasketyöläiset() { komento([&] { vorna::Lasketyöläiset(m(), n_); }); }
void Työvoima::Stressilasku() { komento([&] { vorna::Stressilasku(m(), n_); }); }
void Työvoima::Motilasku() { komento([&] { vorna::Motilasku(m(), n_); }); }

void Työvoima::Lista_Click()
{
    const QListWidgetItem* rivi = Lista_->currentItem();
    // With no current row, the command gets an empty text.
    const std::string teksti = rivi ? rivi->text().toStdString() : std::string();
    komento([&] { ValitseLista(peli(), n_, teksti); });
}

void Työvoima::mittari_Change(int arvo)
{
    // The bar's value goes to the core narrowed to int16_t.
    komento([&] { MittariMuuttui(m(), n_, static_cast<int16_t>(arvo)); });
}

void Työvoima::Command2_Click() { komento([&] { TyöläisetListaan(n_); }); }
void Työvoima::Command4_Click() { komento([&] { KoneetListaan(n_); }); }
void Työvoima::Command3_Click() { komento([&] { OtaTöihin(peli(), n_); }); }
void Työvoima::Command5_Click() { komento([&] { Erota(peli(), n_); }); }
void Työvoima::Command6_Click() { komento([&] { AsetaYlityö(peli(), n_, false); }); }
void Työvoima::Command7_Click() { komento([&] { AsetaYlityö(peli(), n_, true); }); }

void Työvoima::Command1_Click()
{
    // If `palaaValikkoon` refuses, the window stays as it is; otherwise the panel is hidden, the
    // view redrawn, and the main window's animal condition refreshed under the error report.
    if (!palaaValikkoon(*this))
        return;
    n_.akkuna.näkyy = false;
    näytäNäkymä();
    Vorna& vorna = sovellus().ikkunat().hae<Vorna>();
    vartioitu(peli(), työvoimanPaikka, [&] { vorna.EläintenKunto(); });
}

void Työvoima::näytäNäkymä()
{
    // Writing the controls fires their signals; `näytetään_` keeps the handlers out until all
    // writes are done, and it must drop at the end.
    näytetään_ = true;
    näytäLista();
    näytäPaneeli();
    findChild<QLabel*>("Työläisiä")->setText(q(toText(n_.Työläisiä)));
    findChild<QLabel*>("Stres")->setText(q(n_.Stres));
    findChild<QLabel*>("Moti")->setText(q(n_.Moti));
    findChild<QLabel*>("yhtpalk")->setText(q(n_.yhtpalk));
    näytetään_ = false;
}

void Työvoima::näytäLista()
{
    QStringList rivit;
    for (const std::string& r : n_.Lista)
        rivit << q(r);
    QStringList nyt;
    for (int i = 0; i < Lista_->count(); ++i)
        nyt << Lista_->item(i)->text();
    // The list is rebuilt only when its texts differ, so an unchanged list keeps its scroll
    // position.
    if (nyt != rivit) {
        Lista_->clear();
        Lista_->addItems(rivit);
    }
    // indexOf gives -1 for a name not in the list, which clears the row; an empty `valittu` always
    // clears it, even when no row is current.
    const int valittu = static_cast<int>(rivit.indexOf(q(n_.valittu)));
    if (Lista_->currentRow() != valittu || n_.valittu.empty())
        Lista_->setCurrentRow(n_.valittu.empty() ? -1 : valittu);
}

void Työvoima::näytäPaneeli()
{
    const TyövoimaPaneeli& a = n_.akkuna;
    akkuna_->setVisible(a.näkyy);
    findChild<QLabel*>("työ")->setText(q(a.työ));
    findChild<QLabel*>("info")->setText(q(a.info));
    findChild<QLabel*>("palkka")->setText(q(toText(a.palkka)));
    findChild<QLabel*>("palk")->setText(q(toText(a.palk)));
    findChild<QLabel*>("työmies")->setText(q(toText(a.työmies)));
    findChild<QLabel*>("YliTyö")->setText(q(a.YliTyö));
    // This write can fire `valueChanged`, which `näytetään_` keeps from reaching `mittari_Change`.
    mittari_->setValue(a.mittari);
    mittari_->setEnabled(a.mittariKäytössä);
    // Both overtime buttons share one flag.
    nappi("Command6")->setEnabled(a.ylityöKäytössä);
    nappi("Command7")->setEnabled(a.ylityöKäytössä);
    // The portrait is reloaded only when its name changes; an empty name shows no picture.
    if (a.kuva != näytettyKuva_) {
        kuva_->setPixmap(a.kuva.empty() ? QPixmap() : sovellus().kuvat().kuva(a.kuva));
        näytettyKuva_ = a.kuva;
    }
}

} // namespace vorna
