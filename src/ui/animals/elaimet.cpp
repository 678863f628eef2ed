// `Eläimet`, the animals window: its controls, load, activation, opening and closing, the kind
// pictures' clicks, the amount buttons and the trades.
#include "ui/animals/elaimet.h"

#include "core/animals/animal_tables.h"
#include "core/animals/herd_condition.h"
#include "core/animals/slaughter_limit.h"
#include "core/state/error_reporter.h"
#include "core/state/numerics.h"
#include "core/state/window_creation.h"
#include "platform/fonts.h"
#include "ui/animals/elaimet_tables.h"
#include "ui/mainwindow/menu.h"
#include "ui/shell/backing.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vorna {

namespace {

// `std::string` to `QString`.
QString q(const std::string& s) { return QString::fromStdString(s); }
// A `string_view` needn't end in a null, so its size is passed.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Dark letters on the light board and panels.
OhjainTyyli tyyli()
{
    OhjainTyyli t;
    // Labels, shadows and selections share one dark brown.
    t.nimiönVäri = t.varjonVäri = t.valinnanVäri = QColor(0x1e, 0x14, 0x08);
    t.valinta = {"Tahoma", 8, false};
    t.kenttä = {"Times New Roman", 11, false};
    return t;
}

constexpr const char* paneelinTausta = "background: rgb(240, 232, 210);";

} // namespace

// `kytke` runs after both builders, so its event filter reaches every control they created.
Eläimet::Eläimet(Sovellus& sovellus) : Lomake(sovellus, Nimi)
{
    asetaOtsikko("Eläimet");
    asetaTarkkaKasvu(true);
    setMouseTracking(true);
    rakenna();
    rakennaPaneelit();
    kytke();
    // A pointer move over a control is that control's own: it never reaches the window's
    // background rule.
    for (QWidget* w : findChildren<QWidget*>())
        w->setAttribute(Qt::WA_NoMousePropagation);
    Command1_->setFocus();
}

void Eläimet::rakenna()
{
    // Creates the named children from `eläimetOhjaimet`; each name looked up below must be among
    // them, or `findChild` gives null.
    rakennaOhjaimet(*this, eläimetOhjaimet, tyyli());
    for (int i = 0; i < eläinTyyppejä; ++i) {
        // `kuvat_` uses the same index as `eläinTyypit`, which `valitse` relies on.
        QLabel* kuva = findChild<QLabel*>(q(eläinTyypit[static_cast<size_t>(i)].kuvaOhjain));
        // Shown at natural size and centred instead of stretched.
        kuva->setScaledContents(false);
        kuva->setAlignment(Qt::AlignCenter);
        kuva->setCursor(Qt::PointingHandCursor);
        kuvat_[static_cast<size_t>(i)] = kuva;
    }
    for (int s = 0; s < EläinLaji::Lukumäärä; ++s)
        for (int g = 0; g < EläinRyhmä::Lukumäärä; ++g) {
            // `luvut_[laji][ryhmä]` mirrors `Eläinmäärät[laji][ryhmä]`.
            QLabel* luku = findChild<QLabel*>(QString::fromUtf8(eläinLukuNimet[s][g]));
            luku->setFont(platform::peliFontti("Arial", 10, true));
            luku->setAlignment(Qt::AlignCenter);
            luvut_[s][g] = luku;
        }
    findChild<QLabel*>("Lauta")->setStyleSheet("background: rgba(250, 243, 224, 215); border: 1px solid #8a6a3a;");
    for (const char* rivi : {"Image7", "Image8"})
        findChild<QLabel*>(rivi)->setStyleSheet("background: rgba(138, 106, 58, 45);");
    aihe_ = findChild<QLabel*>("aihe");
    aihe_->setStyleSheet("color: white; padding-left: 4px;");
    asetaTaustalaatta(aihe_, tummaLaatta); // on the pale title strip
    Kohdistin_ = findChild<QLabel*>("Kohdistin");
    Kohdistin_->setAttribute(Qt::WA_TransparentForMouseEvents); // a click reaches the picture under it
    Teuraskuva_ = findChild<QLabel*>("Teuraskuva");
    NahkuriKuva_ = findChild<QLabel*>("NahkuriKuva");
    for (QLabel* muotokuva : {Teuraskuva_, NahkuriKuva_})
        muotokuva->setCursor(Qt::PointingHandCursor);
    Command1_ = findChild<QPushButton*>("Command1");
    rakennaAkkuna();
}

// The info panel and the help label.
void Eläimet::rakennaAkkuna()
{
    akkuna_ = findChild<QLabel*>("akkuna");
    akkuna_->setFrameShape(QFrame::Box);
    // The ID selector limits the background to the panel itself, not to widgets inside it.
    akkuna_->setStyleSheet(QString("QLabel#akkuna { %1 }").arg(paneelinTausta));
    // Focus comes only from a click, not from Tab.
    akkuna_->setFocusPolicy(Qt::ClickFocus);
    akkuna_->hide();
    auto* info = findChild<QLabel*>("info");
    info->setWordWrap(true);
    findChild<QLabel*>("määrä")->setAlignment(Qt::AlignCenter);
    for (const char* sarake : {"Label16", "Label17"})
        findChild<QLabel*>(sarake)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Ohje_ = findChild<QLabel*>("Ohje");
    Ohje_->setWordWrap(true);
    Ohje_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Ohje_->setStyleSheet("color: #1e1408; background: rgb(250, 243, 224); border: 1px solid #8a6a3a; padding: 4px;");
    Ohje_->hide();
}

void Eläimet::kytke()
{
    using Käsittelijä = void (Eläimet::*)();
    // Button name to member handler; `kytke` connects each `clicked` to its handler.
    const std::array<std::pair<const char*, Käsittelijä>, 8> napit = {{
        {"Command1", &Eläimet::Command1_Click}, {"Command2", &Eläimet::Command2_Click},
        {"Command3", &Eläimet::Command3_Click}, {"Command4", &Eläimet::Command4_Click},
        {"Command5", &Eläimet::Command5_Click}, {"Command6", &Eläimet::Command6_Click},
        {"määräplus", &Eläimet::määräplus_Click}, {"määrämiinus", &Eläimet::määrämiinus_Click},
    }};
    for (auto [nimi, käsittelijä] : napit)
        connect(findChild<QPushButton*>(QString::fromUtf8(nimi)), &QPushButton::clicked, this,
                [this, k = käsittelijä] { (this->*k)(); });
    // Every child gets the window as event filter, panel controls included.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

void Eläimet::lataa()
{
    platform::Kuvasto& kuvat = sovellus().kuvat();
    // One title picture serves both title labels.
    const QPixmap otsikko = kuvat.kuva(luontiKuva(peli(), Nimi));
    findChild<QLabel*>("ots(0)")->setPixmap(otsikko);
    findChild<QLabel*>("ots(1)")->setPixmap(otsikko);
    Teuraskuva_->setPixmap(kuvat.kuva("\\kuvat\\ihmiset\\teurastaja.jpg"));
    NahkuriKuva_->setPixmap(kuvat.kuva("\\kuvat\\ihmiset\\nahkuri.jpg"));
    Kohdistin_->setPixmap(kuvat.kuva("\\kuvat\\Kohdistin.gif"));
    // The selection frame takes the first kind picture's size.
    Kohdistin_->resize(kuvat_[0]->size());
}

void Eläimet::aktivoitu()
{
    // Help shows only with the `Ohjeet` setting; its text resets on each activation.
    if (m().Ohjeet)
        Ohje_->show();
    Ohje_->setText("Tervetuloa ostamaan eläimiä.");
    näytäSummat();
}

void Eläimet::valmisteleAvaus()
{
    const Muuttujat& t = m();
    // The panel and its picture clear, so an earlier choice does not show on opening.
    akkuna_->hide();
    findChild<QLabel*>("Elukka")->clear();
    // The butcher and tanner pictures appear only when they are present in the game state.
    Teuraskuva_->setVisible(teurastajaPaikalla(t));
    NahkuriKuva_->setVisible(nahkuriPaikalla(t));
    näytäMäärät();
    näytäAsetukset();
    // Focus moves to `Command1` only if it is not already inside this window.
    if (!isAncestorOf(sovellus().pohja().pinta()->focusWidget()))
        Command1_->setFocus();
}

void Eläimet::näytäMäärät()
{
    for (int s = 0; s < EläinLaji::Lukumäärä; ++s)
        for (int g = 0; g < EläinRyhmä::Lukumäärä; ++g) {
            const QString luku = QString::number(m().Eläinmäärät[s][g]);
            // A label is set only when its number changed.
            if (luvut_[s][g]->text() != luku)
                luvut_[s][g]->setText(luku);
        }
}

// The twelve adult counts and their total, after a trade.
void Eläimet::näytäAikuiset()
{
    // Only the adult groups are rewritten; young counts stay as they are.
    for (int s = 0; s < EläinLaji::Lukumäärä; ++s)
        for (int g : {EläinRyhmä::Naaraat, EläinRyhmä::Urokset})
            luvut_[s][g]->setText(QString::number(m().Eläinmäärät[s][g]));
    findChild<QLabel*>("Aikuisia_Eläimiä")->setText(QString::number(aikuisiaYhteensä(m())));
}

void Eläimet::näytäSummat()
{
    findChild<QLabel*>("Aikuisia_Eläimiä")->setText(QString::number(aikuisiaYhteensä(m())));
    findChild<QLabel*>("Pienet_Eläimet")->setText(QString::number(nuoriaYhteensä(m())));
}

void Eläimet::Command1_Click()
{
    // When returning to the menu is refused, the window stays unchanged.
    if (!palaaValikkoon(*this))
        return;
    palautaVärit();
    Teuras_->hide();
    Nylky_->hide();
    akkuna_->hide();
    // The herd's condition is recomputed through `vartioitu`, with the place text for an error
    // report.
    vartioitu(peli(), "Eläimet formi. Takaisin pää valikkoon.", [&] { EläintenKunto(peli()); });
}

void Eläimet::valitse(int tyyppi)
{
    // Fills `valinta_` for the kind; the panel shows above the other controls with that kind's
    // picture.
    eläimenValinta(peli(), valinta_, tyyppi);
    akkuna_->show();
    akkuna_->raise();
    findChild<QLabel*>("Elukka")->setPixmap(kuvat_[static_cast<size_t>(tyyppi)]->pixmap());
    näytäValinta();
}

void Eläimet::näytäValinta()
{
    const EläinValinta& v = valinta_;
    // Label name paired with its text; the totals come from `yhtosto()` and `yhtmyynti()`.
    const std::pair<const char*, std::string> tekstit[] = {
        {"otsikko", v.otsikko},          {"info", v.info},
        {"ostohinta", toText(v.ostohinta)}, {"myyntihinta", toText(v.myyntihinta)},
        {"lihaa", toText(v.lihaa)},       {"määrä", toText(v.määrä)},
        {"yhtosto", toText(v.yhtosto())}, {"yhtmyynti", toText(v.yhtmyynti())},
    };
    for (const auto& [nimi, teksti] : tekstit)
        findChild<QLabel*>(QString::fromUtf8(nimi))->setText(q(teksti));
}

void Eläimet::määräplus_Click()
{
    // Changes the amount in `valinta_`; the panel is refreshed so the totals follow.
    määräPlus(valinta_);
    näytäValinta();
}

void Eläimet::määrämiinus_Click()
{
    määräMiinus(valinta_);
    näytäValinta();
}

void Eläimet::Command4_Click()
{
    // When a limit is crossed, the fox box opens `Nylky_`, any other `Teuras_`, and that box turns
    // red.
    const KaupanTulos tulos = eläinKauppa(peli(), valinta_, EläinKomento::Osta);
    if (tulos.rajaYlittyi) {
        QLabel* paneeli = *tulos.rajaYlittyi == TeurasLaatikko::Kettu ? Nylky_ : Teuras_;
        paneeli->show();
        paneeli->raise();
        laatikot_[*tulos.rajaYlittyi]->setStyleSheet("background: rgb(180, 100, 100);");
    }
    näytäAikuiset();
}

void Eläimet::Command3_Click()
{
    // The trade's result is not used; only the adult counts refresh.
    eläinKauppa(peli(), valinta_, EläinKomento::Myy);
    näytäAikuiset();
}

void Eläimet::Command2_Click()
{
    // Slaughter refreshes the selection panel as well as the adult counts, which buying and
    // selling do not.
    eläinKauppa(peli(), valinta_, EläinKomento::Teurasta);
    näytäValinta();
    näytäAikuiset();
}

} // namespace vorna
