// `Tuotteet`: the pointer-hover rules (tile frames, header text, button fonts, help texts), the
// clicks on tiles and the portrait, and the Esc rule of the window's controls.
#include "ui/products/tuotteet.h"

#include "core/products/product_tables.h"
#include "ui/shell/hover.h"
#include "ui/shell/sovellus.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace vorna {

namespace {

constexpr const char* ohjeTakaisin = "Sulje tuotteet valikko ja palaa takaisin vornan pää valikkoon";
constexpr const char* ohjeMyy =
    "Tämä valikko myy kaikki kyseiset tuotteet varastostasi. Muista että jos jatkojalostat tiettyä "
    "tuotetta, ei sen kaikkia raaka-aineita kannata myydä.";
constexpr const char* ohjeOsta = "Tällä valikolla voit ostaa itsellesi rehua. Et voi ostaa muita tuotteita.";
constexpr const char* ohjePuolet =
    "Tämä valikko myy vain puolet tuotteista. 1/2 osa myyntiä kannattaa käyttää jos sinulla on "
    "jatkojalostusta, esim jos tuotat ompelet villapaitoja, niin sinun ei kannata myydä kaikki "
    "villoja pois.";
constexpr const char* ohjeTiilet =
    "Valitse tuotteista tuotteet joita olet myymässä. Kyseistä tuotetta tulee sen eläimen mukaan "
    "minkä olet ostanut. Et voi ostaa kuin rehua. Kun olet valinnut tuotteen saat tarkempia ohjeita "
    "tuotteiden myynnistä sekä hinnoista.";
constexpr const char* ohjeKirjanpitäjä =
    "Kirjanpitäjäsi voi hoitaa sinun tuotteiden myynnin ja oston. Automaattinen myynti on todella "
    "hyödyllinen lisä pelissä, joka nopeuttaa paljon pelaamista.";

} // namespace

bool Tuotteet::eventFilter(QObject* kohde, QEvent* e)
{
    const auto tiili = std::find(tiilet_.begin(), tiilet_.end(), kohde);
    const int t = tiili == tiilet_.end() ? -1 : static_cast<int>(tiili - tiilet_.begin());
    switch (e->type()) {
    case QEvent::MouseMove:
        if (t >= 0)
            tiiliHover(t);
        else if (kohde == Image1_)
            kirjoitaOhje(ohjeTiilet);
        else if (kohde == akkuna_)
            nappiHover(nullptr, nullptr);
        else if (kohde == Command1_)
            nappiHover(Command1_, ohjeTakaisin);
        else if (kohde == Command2_)
            nappiHover(Command2_, ohjeMyy);
        else if (kohde == Command3_)
            nappiHover(Command3_, ohjeOsta);
        else if (kohde == Command6_)
            nappiHover(Command6_, ohjePuolet);
        else if (kohde == Command4_)
            Command4_MouseMove();
        else if (kohde == KirjanpitäjäKuva_)
            kirjanpitäjäHover();
        return false;
    case QEvent::MouseButtonRelease: {
        auto* hiiri = static_cast<QMouseEvent*>(e);
        auto* w = static_cast<QWidget*>(kohde);
        if (hiiri->button() != Qt::LeftButton || !w->rect().contains(hiiri->position().toPoint()))
            return false;
        if (t >= 0)
            tiiliKlikki(t);
        else if (kohde == KirjanpitäjäKuva_)
            KirjanpitäjäKuva_Click();
        return false;
    }
    case QEvent::KeyPress:
        return escSääntö(kohde, static_cast<QKeyEvent*>(e));
    default:
        return false;
    }
}

// The Esc rule of the tiles, the info box and the buttons Command1, 2, 3 and 6: an open info box
// or panel is hidden, otherwise the window closes. On the option box Esc does nothing (and does
// not reach the info box around it).
bool Tuotteet::escSääntö(QObject* kohde, QKeyEvent* e)
{
    if (e->key() != Qt::Key_Escape)
        return false;
    if (kohde == Tuotelisäasetus_)
        return true;
    const bool omaSääntö = kohde == akkuna_ || kohde == Command1_ || kohde == Command2_ || kohde == Command3_
        || kohde == Command6_ || std::find(tiilet_.begin(), tiilet_.end(), kohde) != tiilet_.end();
    if (!omaSääntö)
        return false;
    if (akkuna_->isVisible() || Taulu_->isVisible()) {
        akkuna_->hide();
        Taulu_->hide();
    } else {
        Command1_Click();
    }
    return true;
}

// The window has no key rule of its own: Esc from the panel's controls stops here.
void Tuotteet::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        e->accept();
    else
        Lomake::keyPressEvent(e);
}

void Tuotteet::mouseMoveEvent(QMouseEvent*) { taustaHover(); }

void Tuotteet::tiiliHover(int tiili)
{
    const std::string_view nimi = tuoteTiilet[static_cast<size_t>(tiili)].nimi;
    asetaTeksti(aihe_, "Tuotteet : " + QString::fromUtf8(nimi.data(), static_cast<qsizetype>(nimi.size())));
    for (size_t i = 0; i < tiilet_.size(); ++i)
        kehys(tiilet_[i], static_cast<int>(i) == tiili);
}

void Tuotteet::PoistaKorostukset()
{
    for (QLabel* tiili : tiilet_)
        kehys(tiili, false);
}

void Tuotteet::taustaHover()
{
    asetaTeksti(aihe_, "Tuotteet : ");
    for (QPushButton* nappi : {Command1_, Command2_, Command3_, Command4_, Command6_})
        napinKoko(nappi, pieniNappi);
    kehys(KirjanpitäjäKuva_, false);
    PoistaKorostukset();
}

// The pointer over a button of the hover group (null: over the info box's background).
void Tuotteet::nappiHover(QPushButton* nappi, const char* ohje)
{
    for (QPushButton* n : {Command1_, Command2_, Command3_, Command4_, Command6_})
        napinKoko(n, n == nappi ? suuriNappi : pieniNappi);
    if (ohje)
        kirjoitaOhje(ohje);
}

void Tuotteet::kirjanpitäjäHover()
{
    kehys(KirjanpitäjäKuva_, true);
    asetaTeksti(aihe_, "Kirjanpitäjän toimet");
    kirjoitaOhje(ohjeKirjanpitäjä);
}

void Tuotteet::Command4_MouseMove()
{
    for (QPushButton* n : {Command1_, Command2_, Command3_})
        napinKoko(n, pieniNappi);
    napinKoko(Command4_, suuriNappi);
}

void Tuotteet::kirjoitaOhje(const QString& teksti)
{
    if (m().Ohjeet)
        asetaTeksti(Ohje_, teksti);
}

} // namespace vorna
