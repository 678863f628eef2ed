// `Tarvikkeet`, the equipment window: its controls, views, selection, trade, close and hover.
#include "ui/buildings/tarvikkeet.h"

#include "core/state/window_creation.h"
#include "ui/mainwindow/menu.h"
#include "ui/shell/backing.h"
#include "ui/shell/control_table.h"
#include "ui/shell/hover.h"
#include "ui/shell/sovellus.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace vorna {

namespace {

using Laji = OhjainLaji;

// The window's controls, back to front. Each text of the panel is a pair: the dark first label
// under the lighter second one, a little up and left, so the text looks shadowed.
constexpr std::array<Ohjain, 19> ohjaimet = {{
    {"ots(0)", Laji::Kuva, "", 0, 0, 6615, 495, "", ""},
    {"Label3", Laji::Nimiö, "", 240, 660, 2640, 450, "Tarvikkeet ja työkoneet", "", "Times New Roman", 11, true},
    {"Command2", Laji::Nappi, "", 240, 1440, 2520, 495, "Työkoneet", "Maatalous koneet"},
    {"Command3", Laji::Nappi, "", 240, 2040, 2520, 495, "Lisälaitteet", "Lisälaitteet tuovat tehoa lisätehoa tuotantoon"},
    {"Command4", Laji::Nappi, "", 240, 2640, 2520, 495, "Tarvikkeet", "Tarvikkeet auttavat elämän arkisissa askareissa"},
    {"Command6", Laji::Nappi, "", 240, 3480, 2520, 495, "Ostetut laitteet", "Omistamasi laitteet"},
    {"Command1", Laji::Nappi, "", 240, 8280, 2520, 495, "Sulje", "Palaa takaisin alkuvalikkoon"},
    {"akkuna", Laji::Laatikko, "", 3000, 1260, 8760, 7395, "", ""},
    {"ots(1)", Laji::Kuva, "akkuna", 0, 0, 8760, 375, "", ""},
    {"otsikko", Laji::Nimiö, "akkuna", 240, 495, 8280, 450, "", "", "Times New Roman", 14, true},
    {"Lista", Laji::Lista, "akkuna", 240, 1080, 3480, 6000, "", "Tarvikkeiden lista"},
    {"tn", Laji::Nimiö, "akkuna", 3960, 1080, 4560, 420, "Tuote :", "", "Times New Roman", 13, true},
    {"info", Laji::Varjo, "akkuna", 3975, 1635, 4560, 3360, "", "", "Times New Roman", 11, true},
    {"info2", Laji::Nimiö, "akkuna", 3960, 1620, 4560, 3360, "", "Lisätietoa valitsemastasi tarvikkeesta",
     "Times New Roman", 11, true},
    {"textihinta", Laji::Varjo, "akkuna", 3975, 5175, 1200, 420, "Hinta :", "", "Times New Roman", 13, true},
    {"textiHinta2", Laji::Nimiö, "akkuna", 3960, 5160, 1200, 420, "Hinta :", "", "Times New Roman", 13, true},
    {"hinta", Laji::Varjo, "akkuna", 5175, 5175, 2400, 420, "", "", "Times New Roman", 13, true},
    {"Hinta2", Laji::Nimiö, "akkuna", 5160, 5160, 2400, 420, "", "Tuotteen hinta", "Times New Roman", 13, true},
    {"Command5", Laji::Nappi, "akkuna", 3960, 6240, 2520, 495, "Osta", "Ostaa valitun tuotteen"},
}};

// The view buttons.
struct Näkymänappi {
    const char* nimi;
    TarvikeNäkymä näkymä;
};
constexpr std::array<Näkymänappi, 4> näkymänapit = {{
    {"Command2", TarvikeNäkymä::Työkoneet},
    {"Command3", TarvikeNäkymä::Lisälaitteet},
    {"Command4", TarvikeNäkymä::Tarvikkeita},
    {"Command6", TarvikeNäkymä::Tavarat},
}};

// The pointer over a button grows it and sends its neighbours back; over the panel or the
// window's background the buttons go back.
struct Hover {
    const char* kohde;
    const char* kasvaa; // null: none
    std::array<const char*, 6> takaisin;
};
constexpr std::array<Hover, 8> hoverit = {{
    {"Command1", "Command1", {}},
    {"Command2", "Command2", {"Command3"}},
    {"Command3", "Command3", {"Command2", "Command4"}},
    {"Command4", "Command4", {"Command3"}},
    {"Command5", "Command5", {}},
    {"Command6", "Command6", {}},
    {"akkuna", nullptr, {"Command5"}},
    {"", nullptr, {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"}},
}};

OhjainTyyli tyyli()
{
    OhjainTyyli t;
    t.lista = {"Times New Roman", 12, false};
    return t;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

Tarvikkeet::Tarvikkeet(Sovellus& sovellus) : Lomake(sovellus, Nimi)
{
    asetaOtsikko("Tarvikkeet");
    setMouseTracking(true);
    rakenna();
}

void Tarvikkeet::rakenna()
{
    rakennaOhjaimet(*this, ohjaimet, tyyli());
    akkuna_ = findChild<QLabel*>("akkuna");
    akkuna_->setFrameShape(QFrame::Box);
    akkuna_->hide();
    Lista_ = findChild<QListWidget*>("Lista");
    Lista_->setStyleSheet("QListWidget { color: #1e1408; background: rgba(255, 252, 240, 215); }");
    Command5_ = nappi("Command5");
    for (const char* nimi : {"info", "info2"}) {
        auto* l = findChild<QLabel*>(nimi);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // The panel's light texts on its sky: plates under the headings and under the shadows of the
    // shadowed texts, each text a little in from its plate's edge.
    for (const char* nimi : {"otsikko", "tn", "info", "textihinta", "hinta"})
        asetaTaustalaatta(findChild<QLabel*>(nimi), tummaLaatta);
    for (const char* nimi : {"otsikko", "tn", "info", "info2", "textihinta", "textiHinta2", "hinta", "Hinta2"})
        findChild<QLabel*>(nimi)->setIndent(6);
    findChild<QLabel*>("Label3")->setStyleSheet("color: #f4ecd2; background: rgba(30, 20, 8, 150); padding-left: 4px;");
    for (const Näkymänappi& n : näkymänapit)
        connect(nappi(n.nimi), &QPushButton::clicked, this, [this, v = n.näkymä] { valitseNäkymä(v); });
    connect(nappi("Command1"), &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command5_, &QPushButton::clicked, this, [this] { Command5_Click(); });
    // The selection, not the current row: the keyboard focus alone makes a row current.
    connect(Lista_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> valitut = Lista_->selectedItems();
        if (!täytetään_ && !valitut.isEmpty())
            Lista_Click(Lista_->row(valitut.front()));
    });
    for (QWidget* w : findChildren<QWidget*>()) {
        w->setAttribute(Qt::WA_NoMousePropagation); // a control's pointer moves are its own
        w->installEventFilter(this);
    }
}


void Tarvikkeet::lataa()
{
    const QPixmap otsikko = sovellus().kuvat().kuva(luontiKuva(peli(), Nimi));
    for (const char* nimi : {"ots(0)", "ots(1)"})
        findChild<QLabel*>(nimi)->setPixmap(otsikko);
}

void Tarvikkeet::valitseNäkymä(TarvikeNäkymä näkymä)
{
    akkuna_->show();
    näytäNäkymä(peli(), valinta_, näkymä);
    näytäValinta();
}

void Tarvikkeet::Lista_Click(int rivi)
{
    valitseTarvike(peli(), valinta_, rivi);
    näytäValinta();
    Command5_->setFocus();
}

void Tarvikkeet::Command5_Click()
{
    // The message window leaves this window enabled: while its notice waits, the window is held
    // here, so that no second press trades again.
    setEnabled(false);
    const bool kauppa = TarvikeKauppa(peli(), valinta_);
    setEnabled(true);
    if (!kauppa)
        return;
    näytäValinta();
    Lista_->setFocus();
}

void Tarvikkeet::Command1_Click()
{
    if (palaaValikkoon(*this))
        akkuna_->hide();
}

// The labels, the list and the action from the window's state.
void Tarvikkeet::näytäValinta()
{
    const TarvikeValinta& v = valinta_;
    const std::array<std::pair<const char*, const std::string*>, 7> tekstit = {{
        {"otsikko", &v.otsikko}, {"tn", &v.tn}, {"info", &v.info}, {"info2", &v.info},
        {"textihinta", &v.textihinta}, {"textiHinta2", &v.textihinta}, {"hinta", &v.hinta},
    }};
    for (auto [nimi, teksti] : tekstit)
        asetaTeksti(findChild<QLabel*>(nimi), q(*teksti));
    asetaTeksti(findChild<QLabel*>("Hinta2"), q(v.hinta));
    Command5_->setText(q(v.toiminto));
    Command5_->setToolTip(q(v.vihje));
    Command5_->setEnabled(kauppaMahdollinen(v));
    QStringList rivit;
    for (const std::string& nimi : v.Lista)
        rivit << q(nimi);
    QStringList nyt;
    for (int i = 0; i < Lista_->count(); ++i)
        nyt << Lista_->item(i)->text();
    täytetään_ = true;
    if (nyt != rivit) {
        Lista_->clear();
        Lista_->addItems(rivit);
    }
    if (v.valittu < 0)
        Lista_->clearSelection();
    else if (Lista_->currentRow() != v.valittu || !Lista_->item(v.valittu)->isSelected())
        Lista_->setCurrentRow(v.valittu);
    täytetään_ = false;
}

bool Tarvikkeet::eventFilter(QObject* kohde, QEvent* e)
{
    if (e->type() == QEvent::MouseMove)
        hover(kohde);
    return Lomake::eventFilter(kohde, e);
}

void Tarvikkeet::mouseMoveEvent(QMouseEvent*) { hover(this); }

void Tarvikkeet::hover(QObject* kohde)
{
    const QString nimi = kohde == this ? QString() : kohde->objectName();
    const auto h = std::find_if(hoverit.begin(), hoverit.end(), [&](const Hover& r) { return nimi == QString::fromUtf8(r.kohde); });
    if (h == hoverit.end())
        return;
    if (h->kasvaa)
        napinKoko(nappi(h->kasvaa), suuriNappi);
    for (const char* muu : h->takaisin)
        if (muu)
            napinKoko(nappi(muu), pieniNappi);
}

} // namespace vorna
