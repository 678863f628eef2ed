// `Sopimukset`, the contracts window: its controls, load, activation, display and handlers.
#include "ui/contracts/sopimukset.h"

#include "core/contracts/contract_offers.h"
#include "core/contracts/contracts.h"
#include "core/mainwindow/sound.h"
#include "core/state/error_reporter.h"
#include "core/state/window_creation.h"
#include "platform/fonts.h"
#include "ui/mainwindow/menu.h"
#include "ui/shell/backing.h"
#include "ui/shell/control_table.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>


namespace vorna {

namespace {

using Laji = OhjainLaji;

// The window's controls, back to front.
constexpr std::array<Ohjain, 44> ohjaimet = {{
    {"ots(0)", Laji::Kuva, "", 0, 0, 6615, 495, "", ""},
    {"Label3", Laji::Varjo, "", 120, 60, 4000, 375, "Sopimukset:", "", "Times New Roman", 12, true},
    {"Label5", Laji::Nimiö, "", 240, 7560, 3600, 300, "Onnistuneesti suoritettuja sopimuksia :", ""},
    {"sopimusläpiz", Laji::Nimiö, "", 3840, 7560, 1200, 300, "0", ""},
    {"Label6", Laji::Nimiö, "", 240, 7860, 3600, 300, "Epäonnistuneita sopimuksia :", ""},
    {"sopimusepäz", Laji::Nimiö, "", 3840, 7860, 1200, 300, "0", ""},
    {"Command5", Laji::Nappi, "", 240, 8280, 2295, 495, "Uudet sopimukset", "Uusien sopimusten valinta"},
    {"Command6", Laji::Nappi, "", 2640, 8280, 2295, 495, "Sopimukset",
     "Jo solmitut sopimukset sekä niiden peruminen"},
    {"Command4", Laji::Nappi, "", 5040, 8280, 2295, 495, "lisää sopimus", ""},
    {"Command1", Laji::Nappi, "", 9480, 8280, 2295, 495, "Sulje", "Palaa takaisin alkuvalikkoon"},
    // The own-contracts panel.
    {"Picture2", Laji::Laatikko, "", 240, 4680, 11520, 2760, "", ""},
    {"Image1", Laji::Kuva, "Picture2", 0, 0, 11520, 1740, "",
     "Solmitut sopimukset ja niiden tiedot. Valitsemalla tuote vasemmalta, voit valita peruttavan tuotteen"},
    {"Label2", Laji::Varjo, "Picture2", 120, 120, 11280, 300,
     "    Tuote            Tuotettava/KK      Tulot/KK        Sopimusta jäljellä   Sopimussakko       Bonus", ""},
    {"s1tuotez", Laji::Varjo, "Picture2", 240, 540, 1560, 300, "", "Peruutettavaksi"},
    {"s1määräz", Laji::Varjo, "Picture2", 1920, 540, 1680, 300, "", ""},
    {"s1hintaz", Laji::Varjo, "Picture2", 3720, 540, 1560, 300, "", ""},
    {"s1kestoz", Laji::Varjo, "Picture2", 5400, 540, 1920, 300, "0", ""},
    {"s1sakkoz", Laji::Varjo, "Picture2", 7440, 540, 1800, 300, "", ""},
    {"s1bonusz", Laji::Varjo, "Picture2", 9360, 540, 1800, 300, "", ""},
    {"s2tuotez", Laji::Varjo, "Picture2", 240, 900, 1560, 300, "", "Peruutettavaksi"},
    {"s2määräz", Laji::Varjo, "Picture2", 1920, 900, 1680, 300, "", ""},
    {"s2hintaz", Laji::Varjo, "Picture2", 3720, 900, 1560, 300, "", ""},
    {"s2kestoz", Laji::Varjo, "Picture2", 5400, 900, 1920, 300, "0", ""},
    {"s2sakkoz", Laji::Varjo, "Picture2", 7440, 900, 1800, 300, "", ""},
    {"s2bonusz", Laji::Varjo, "Picture2", 9360, 900, 1800, 300, "", ""},
    {"s3tuotez", Laji::Varjo, "Picture2", 240, 1260, 1560, 300, "", "Peruutettavaksi"},
    {"s3määräz", Laji::Varjo, "Picture2", 1920, 1260, 1680, 300, "", ""},
    {"s3hintaz", Laji::Varjo, "Picture2", 3720, 1260, 1560, 300, "", ""},
    {"s3kestoz", Laji::Varjo, "Picture2", 5400, 1260, 1920, 300, "0", ""},
    {"s3sakkoz", Laji::Varjo, "Picture2", 7440, 1260, 1800, 300, "", ""},
    {"s3bonusz", Laji::Varjo, "Picture2", 9360, 1260, 1800, 300, "", ""},
    {"Label4", Laji::Varjo, "Picture2", 240, 1860, 2880, 300, "Tulot sopimuksista / kk :", ""},
    {"yhttulot", Laji::Varjo, "Picture2", 3240, 1860, 1800, 300, "", ""},
    {"Peruttava", Laji::Varjo, "Picture2", 240, 2280, 2880, 300, "", "Sopimus minkä olet perumassa"},
    {"Command7", Laji::Nappi, "Picture2", 3240, 2220, 1800, 420, "Peru sopimus", "Peruuttaa valitun sopimuksen"},
    {"Command8", Laji::Nappi, "Picture2", 9480, 2220, 1800, 420, "Sulje", "Sulkee sopimus ikkunan"},
    // The offer panel, above the own contracts.
    {"Picture1", Laji::Laatikko, "", 240, 600, 11520, 3960, "", ""},
    {"Label1", Laji::Nimiö, "Picture1", 240, 120, 3600, 300, "Sopimukset seuraavista tuotteista :", "",
     "Times New Roman", 10, true},
    {"Sopimuksia", Laji::Lista, "Picture1", 240, 480, 2880, 2880, "", "Saamasi sopimustarjoukset tuotteista"},
    {"infoa(1)", Laji::Varjo, "Picture1", 3375, 135, 7920, 3000, "", "Informoi sinua sopimuksissa"},
    {"infoa(0)", Laji::Nimiö, "Picture1", 3360, 120, 7920, 3000, "", "Informoi sinua sopimuksissa"},
    {"Command3", Laji::Nappi, "Picture1", 3360, 3360, 1800, 420, "Hyväksy", "Hyväksy ehdot ja aloita sopimus"},
    {"Command2", Laji::Nappi, "Picture1", 5400, 3360, 1800, 420, "Hylkää", "Hylkää kyseinen sopimusehdoitus"},
    {"Command9", Laji::Nappi, "Picture1", 9480, 3360, 1800, 420, "Sulje", "Sulkee ikkunan"},
}};

// Slot n+1's product label is at index n. The same index selects the slot's value labels in
// `sarakkeet` and the entry in `tuotez_`.
constexpr std::array<const char*, 3> tuotteet = {"s1tuotez", "s2tuotez", "s3tuotez"};
// Each slot's five value labels, in the order quantity, price, duration, penalty, bonus.
// `Päivitälukemat` fills them from a `SopimusRivi` in this same order. `asetteleSarakkeet` puts
// them under heading words two to six.
constexpr std::array<std::array<const char*, 5>, 3> sarakkeet = {{
    {"s1määräz", "s1hintaz", "s1kestoz", "s1sakkoz", "s1bonusz"},
    {"s2määräz", "s2hintaz", "s2kestoz", "s2sakkoz", "s2bonusz"},
    {"s3määräz", "s3hintaz", "s3kestoz", "s3sakkoz", "s3bonusz"},
}};

// Plain labels use Arial 9 and the list uses bold Times New Roman 12. `Nimiö` controls get the
// light colour and `Varjo` controls the dark one.
OhjainTyyli tyyli()
{
    OhjainTyyli t;
    t.nimiö = {"Arial", 9, false};
    t.lista = {"Times New Roman", 12, true};
    t.nimiönVäri = QColor(0xf4, 0xec, 0xd2);
    t.varjonVäri = QColor(0x1e, 0x14, 0x08);
    return t;
}

// `fromStdString` reads the bytes as UTF-8, which is how the rules' texts with ä and ö come
// through.
QString q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

// `rakenna` must run before `kytke`, because `kytke` finds the buttons and the list by name. Mouse
// tracking delivers button-less moves to `mouseMoveEvent`, which shrinks the hover fonts back.
Sopimukset::Sopimukset(Sovellus& sovellus) : Lomake(sovellus, Nimi)
{
    asetaOtsikko("Sopimukset");
    setMouseTracking(true);
    rakenna();
    kytke();
}


void Sopimukset::rakenna()
{
    // Every `findChild` below depends on a name in `ohjaimet`; a name missing from the table would
    // give a null pointer.
    rakennaOhjaimet(*this, ohjaimet, tyyli());
    ots_ = findChild<QLabel*>("ots(0)");
    nappi("Command4")->hide();
    Picture1_ = findChild<QWidget*>("Picture1");
    Picture2_ = findChild<QWidget*>("Picture2");
    // The stylesheet selects the panel by its object name, so the child labels, which inherit it,
    // get no border. Both panels start hidden until `Command5` or `Command6` shows them.
    for (QWidget* paneeli : {Picture1_, Picture2_}) {
        paneeli->setStyleSheet(QString("QLabel#%1 { border: 1px solid #806040; }").arg(paneeli->objectName()));
        paneeli->hide();
    }
    Sopimuksia_ = findChild<QListWidget*>("Sopimuksia");
    Sopimuksia_->setSelectionMode(QAbstractItemView::SingleSelection);
    // `infoa(1)` is a `Varjo` placed 15 twips right of and below `infoa(0)`, and both get the same
    // text. Giving both the same wrap, alignment, font and indent makes their lines break alike,
    // so the shadow stays under each letter.
    for (int i = 0; i < 2; ++i) {
        infoa_[i] = findChild<QLabel*>(QString("infoa(%1)").arg(i));
        infoa_[i]->setWordWrap(true);
        infoa_[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        infoa_[i]->setFont(platform::peliFontti("Arial", 10, true));
        infoa_[i]->setIndent(6);
    }
    // The offer panel's light texts on the shelves: plates under the list's title and under the
    // offer's shadow.
    asetaTaustalaatta(findChild<QLabel*>("Label1"), tummaLaatta);
    asetaTaustalaatta(infoa_[1], tummaLaatta);
    // The product labels are clicked through `eventFilter`, hence the hand cursor.
    for (size_t n = 0; n < tuotteet.size(); ++n) {
        tuotez_[n] = findChild<QLabel*>(tuotteet[n]);
        tuotez_[n]->setCursor(Qt::PointingHandCursor);
    }
    Peruttava_ = findChild<QLabel*>("Peruttava");
    // This reads `tuotez_`, so it has to follow the loop above.
    asetteleSarakkeet();
    // The counters on one dark band over the desk.
    for (const char* nimi : {"Label5", "sopimusläpiz", "Label6", "sopimusepäz"})
        findChild<QLabel*>(nimi)->setStyleSheet("color: #f4ecd2; background: rgba(30, 20, 8, 150); padding-left: 4px;");
    // A pointer move over a control is that control's own: it never reaches the window's rule.
    for (QWidget* w : findChildren<QWidget*>())
        w->setAttribute(Qt::WA_NoMousePropagation);
}

// The slot columns stand under the words of the column heading, whatever its font's widths.
void Sopimukset::asetteleSarakkeet()
{
    // Each column's left edge is the heading's x plus the pixel width of the heading text before
    // that word. `indexOf` finds the first occurrence, so "Tuote" lands on the first column even
    // though "Tuotettava" also starts with it. For example, if the four leading spaces are 12
    // pixels wide, the product column starts 12 pixels right of the heading.
    const QLabel* otsikko = findChild<QLabel*>("Label2");
    const QFontMetrics mitat(otsikko->font());
    const QString teksti = otsikko->text();
    constexpr std::array<const char*, 6> sanat = {"Tuote", "Tuotettava", "Tulot", "Sopimusta", "Sopimussakko",
                                                  "Bonus"};
    // Six column starts plus a seventh entry, the panel's right edge, which bounds the last
    // column.
    std::array<int, 7> x{};
    for (size_t i = 0; i < sanat.size(); ++i)
        x[i] = otsikko->x() + mitat.horizontalAdvance(teksti.left(teksti.indexOf(sanat[i])));
    x.back() = otsikko->parentWidget()->width();
    for (size_t paikka = 0; paikka < tuotteet.size(); ++paikka) {
        // Label i spans from x[i] to x[i+1], less a 4-pixel gap, and keeps its y and height from
        // the table. For example, starts at 100 and 220 give a width of 116.
        std::array<QLabel*, 6> rivi = {tuotez_[paikka]};
        for (size_t i = 0; i < 5; ++i)
            rivi[i + 1] = findChild<QLabel*>(sarakkeet[paikka][i]);
        for (size_t i = 0; i < rivi.size(); ++i)
            rivi[i]->setGeometry(x[i], rivi[i]->y(), x[i + 1] - x[i] - 4, rivi[i]->height());
    }
}

void Sopimukset::kytke()
{
    using Käsittelijä = void (Sopimukset::*)();
    // Each entry's member pointer is copied into its lambda, so the local array may go out of
    // scope after the connections are made.
    const std::array<std::pair<const char*, Käsittelijä>, 9> napit = {{
        {"Command1", &Sopimukset::Command1_Click}, {"Command2", &Sopimukset::Command2_Click},
        {"Command3", &Sopimukset::Command3_Click}, {"Command4", &Sopimukset::Command4_Click},
        {"Command5", &Sopimukset::Command5_Click}, {"Command6", &Sopimukset::Command6_Click},
        {"Command7", &Sopimukset::Command7_Click}, {"Command8", &Sopimukset::Command8_Click},
        {"Command9", &Sopimukset::Command9_Click},
    }};
    for (auto [nimi, käsittelijä] : napit)
        connect(nappi(nimi), &QPushButton::clicked, this, [this, k = käsittelijä] { (this->*k)(); });
    // Every child's events pass through `eventFilter`, which needs moves and clicks on buttons,
    // panels and product labels. It compares against the list's viewport, which receives the
    // list's mouse events, so that viewport is registered explicitly.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    Sopimuksia_->viewport()->installEventFilter(this);
}

void Sopimukset::lataa()
{
    // `luontiKuva` picks the header image from the game state for this window's name.
    ots_->setPixmap(sovellus().kuvat().kuva(luontiKuva(peli(), Nimi)));
}

void Sopimukset::aktivoitu() { Päivitälukemat(); }

bool Sopimukset::käsittele(const char* paikka, const std::function<void()>& työ)
{
    // When the base window is already busy, the handler runs nothing and returns false. `Kiire`
    // marks it busy for the block, so a handler reached during `työ` (for example from an open
    // notice) returns at once. The scope ends before `näytäTila`, so the display runs unmarked.
    Pohja& pohja = sovellus().pohja();
    if (pohja.kiireinen())
        return false;
    {
        Pohja::Kiire kiire(pohja);
        vartioitu(peli(), paikka, työ);
    }
    näytäTila();
    return true;
}

// The window shows the state of the rules: the requests with the selected one, the offer or help
// text, the choice for cancelling.
void Sopimukset::näytäTila()
{
    // The blocker holds the list's signals until the function returns, so the rebuild and the
    // selection below emit none.
    const SopimuksetIkkuna& s = m().Sopimukset;
    QSignalBlocker esto(Sopimuksia_);
    // Because of `||`, the lambda runs only when the counts match, so `item(i)` stays within the
    // list. The list is rebuilt only when its size or some text differs from the rules' requests.
    if (static_cast<size_t>(Sopimuksia_->count()) != s.Sopimuksia.size()
        || [&] {
               for (size_t i = 0; i < s.Sopimuksia.size(); ++i)
                   if (Sopimuksia_->item(static_cast<int>(i))->text() != q(s.Sopimuksia[i]))
                       return true;
               return false;
           }()) {
        Sopimuksia_->clear();
        for (const std::string& pyyntö : s.Sopimuksia)
            Sopimuksia_->addItem(q(pyyntö));
    }
    // The selection always comes from `Valittu`. A value outside 0..count-1, such as -1, leaves no
    // current row.
    Sopimuksia_->clearSelection();
    if (s.Valittu >= 0 && s.Valittu < Sopimuksia_->count())
        Sopimuksia_->setCurrentRow(s.Valittu);
    else
        Sopimuksia_->setCurrentRow(-1);
    // Face and shadow get the same text.
    for (QLabel* info : infoa_)
        info->setText(q(s.infoa));
    Peruttava_->setText(q(s.Peruttava));
}

void Sopimukset::Päivitälukemat()
{
    // This runs under `vartioitu` directly, not through `käsittele`, so it also runs while the
    // game is busy. The core counters are updated before the view is read. The loop indexes
    // `tuotez_` and `sarakkeet` by slot, so `paikat` can have at most three entries.
    vartioitu(peli(), "Sopimukset formi. Päivitetään lukemat.", [&] {
        ::vorna::Päivitälukemat(m());
        const SopimustenNäkymä n = sopimustenNäkymä(m());
        for (size_t paikka = 0; paikka < n.paikat.size(); ++paikka) {
            const SopimusRivi& r = n.paikat[paikka];
            tuotez_[paikka]->setText(q(r.tuote));
            // Pointers into `r` avoid copying the strings. Their order must match each row of
            // `sarakkeet`.
            const std::array<const std::string*, 5> tekstit = {&r.määrä, &r.hinta, &r.kesto, &r.sakko, &r.bonus};
            for (size_t i = 0; i < tekstit.size(); ++i)
                findChild<QLabel*>(sarakkeet[paikka][i])->setText(q(*tekstit[i]));
        }
        findChild<QLabel*>("yhttulot")->setText(q(n.yhttulot));
        findChild<QLabel*>("sopimusläpiz")->setText(q(n.läpi));
        findChild<QLabel*>("sopimusepäz")->setText(q(n.epä));
    });
    // The request list and texts are redrawn too, since the core update may have changed them.
    näytäTila();
}

void Sopimukset::Sopimuksia_Click(int rivi)
{
    // The row goes to the rule, and `näytäTila` then shows the rule's `Valittu` rather than Qt's
    // own selection.
    käsittele(valinnanPaikka, [&] { ::vorna::Sopimuksia_Click(peli(), rivi); });
}

void Sopimukset::Command3_Click()
{
    // The flag stays false when `käsittele` ran nothing, so a busy game never triggers the
    // refresh.
    bool hyväksytty = false;
    käsittele(hyväksynnänPaikka, [&] { hyväksytty = HyväksyTarjous(peli()); });
    if (hyväksytty)
        Päivitälukemat();
}

void Sopimukset::Command2_Click()
{
    käsittele(hylkäyksenPaikka, [&] { HylkääTarjous(peli()); });
}

void Sopimukset::Command4_Click()
{
    käsittele("Sopimukset formi. Sopimuksen lisäys.", [&] { LisääSopimus(peli()); });
}

void Sopimukset::Command5_Click()
{
    käsittele("Sopimukset formi. Uudet sopimukset.", [&] {
        SoitaWav(peli(), "klik");
        // A hidden panel is shown and raised in front of its siblings. An open panel closes only
        // while no offer is open (`TarjousAuki`). The help text runs on every click either way.
        if (Picture1_->isHidden()) {
            Picture1_->show();
            Picture1_->raise();
        } else if (!m().Sopimukset.TarjousAuki) {
            Picture1_->hide();
        }
        UudetSopimuksetOhje(peli());
    });
}

void Sopimukset::Command9_Click()
{
    käsittele("Sopimukset formi. Tarjousten sulkeminen.", [&] {
        // The rule decides whether the offers may close. If it allows, the panel's visibility is
        // toggled.
        if (TarjouksetSuljettavissa(peli()))
            Picture1_->setVisible(Picture1_->isHidden());
    });
}

void Sopimukset::Command6_Click()
{
    // `ajettu` is false when the game was busy. The counters are refreshed only after the panel
    // toggle actually ran.
    const bool ajettu = käsittele("Sopimukset formi. Omat sopimukset.", [&] {
        SoitaWav(peli(), "klik");
        Picture2_->setVisible(Picture2_->isHidden());
    });
    if (ajettu)
        Päivitälukemat();
}

void Sopimukset::Command8_Click()
{
    käsittele("Sopimukset formi. Omien sopimusten sulkeminen.", [&] {
        SoitaWav(peli(), "klik");
        // This closes unconditionally, unlike the offer panel's `Command9`.
        Picture2_->hide();
    });
}

void Sopimukset::tuotez_Click(int n)
{
    // `n` is the slot number 1..3 that `eventFilter` derives from the label's place in `tuotez_`.
    käsittele(peruttavanPaikka, [&] { ValitsePeruttava(peli(), n); });
}

void Sopimukset::Command7_Click()
{
    bool peruttu = false;
    // As with accepting, the own contracts are refreshed only when the rule reports a
    // cancellation.
    käsittele(perumisenPaikka, [&] { peruttu = PeruSopimus(peli()); });
    if (peruttu)
        Päivitälukemat();
}

void Sopimukset::Command1_Click()
{
    // The window closes only if the rule allows it and `palaaValikkoon` succeeds. The panels are
    // then hidden so the next opening starts with both closed, and the rules are told the window
    // closed.
    bool suljetaan = false;
    käsittele("Sopimukset formi. Takaisin pää valikkoon.", [&] { suljetaan = SopimuksetSuljettavissa(peli()); });
    if (!suljetaan || !palaaValikkoon(*this))
        return;
    Picture1_->hide();
    Picture2_->hide();
    SopimuksetSuljettu(m());
    näytäTila();
}

} // namespace vorna
