// `Eläimet`: the highlight over the kind pictures, the topics, borders and help texts under the
// pointer, the buttons' fonts, the clicks on pictures and portraits, and the keys.
#include "ui/animals/elaimet.h"

#include "core/animals/animal_tables.h"
#include "ui/animals/elaimet_tables.h"
#include "ui/shell/hover.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace vorna {

namespace {

// Keys that only move the focus or modify another key are no key presses of the window's own.
bool omaNäppäin(int näppäin)
{
    // Tab and Backtab have to pass so the focus can still move between controls. A modifier
    // pressed on its own must not count as a key press that leaves the window.
    return näppäin != Qt::Key_Tab && näppäin != Qt::Key_Backtab && näppäin != Qt::Key_Shift
        && näppäin != Qt::Key_Control && näppäin != Qt::Key_Alt && näppäin != Qt::Key_Meta
        && näppäin != Qt::Key_AltGr;
}

} // namespace

// MouseMove is never consumed, because hiiri returns false on every path. A release counts as a
// click only for the left button and only when it ends inside the control, so a press dragged off
// a picture selects nothing.
bool Eläimet::eventFilter(QObject* kohde, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseMove:
        return hiiri(kohde);
    case QEvent::MouseButtonRelease: {
        auto* hiiri = static_cast<QMouseEvent*>(e);
        auto* w = static_cast<QWidget*>(kohde);
        if (hiiri->button() != Qt::LeftButton || !w->rect().contains(hiiri->position().toPoint()))
            return false;
        if (const auto kuva = std::find(kuvat_.begin(), kuvat_.end(), kohde); kuva != kuvat_.end())
            valitse(static_cast<int>(kuva - kuvat_.begin()));
        else if (kohde == Teuraskuva_)
            Teuraskuva_Click();
        else if (kohde == NahkuriKuva_)
            NahkuriKuva_Click();
        // The release is not consumed, so the control still gets it after the click has been
        // handled.
        return false;
    }
    case QEvent::KeyPress:
        return näppäin(kohde, static_cast<QKeyEvent*>(e)->key());
    default:
        return Lomake::eventFilter(kohde, e);
    }
}

// "Takaisin" answers any key: the info panel goes first, then the window. Esc on the info panel
// and its buttons hides the panel.
bool Eläimet::näppäin(QObject* kohde, int näppäin)
{
    // Takaisin consumes each of its own keys. With the info panel open, the first press only hides
    // the panel and the next one leaves the window.
    if (kohde == Command1_ && omaNäppäin(näppäin)) {
        if (akkuna_->isVisible())
            akkuna_->hide();
        else
            Command1_Click();
        return true;
    }
    // Only the info panel itself and the push buttons placed directly on it count. Esc on any
    // other control, or on the butcher's or tanner's panel, passes through unhandled.
    const bool paneelissa = kohde == akkuna_
        || (kohde->parent() == akkuna_ && qobject_cast<QPushButton*>(kohde) != nullptr);
    if (näppäin != Qt::Key_Escape || !paneelissa)
        return false;
    akkuna_->hide();
    // The focus moves to Takaisin so that the next key goes to a visible control.
    Command1_->setFocus();
    return true;
}

bool Eläimet::hiiri(QObject* kohde)
{
    // Kind pictures are tested first, then count labels, then the names. A control's position in
    // kuvat_ is the kind index that kuvaHoverit and valitse use.
    if (const auto kuva = std::find(kuvat_.begin(), kuvat_.end(), kohde); kuva != kuvat_.end()) {
        kuvaHover(static_cast<int>(kuva - kuvat_.begin()));
        return false;
    }
    for (auto& laji : luvut_)
        if (std::find(laji.begin(), laji.end(), kohde) != laji.end()) {
            lukuHover(static_cast<QLabel*>(kohde));
            return false;
        }
    const QString nimi = kohde->objectName();
    if (nimi == "Lauta") {
        taustaHover();
    } else if (nimi == "Image7") {
        // Hovering the males' column clears the border of every male count label and then shows
        // the males' help.
        for (auto& laji : luvut_)
            kehys(laji[EläinRyhmä::Urokset], false);
        kirjoitaOhje(ohjeUrokset);
    } else if (nimi == "Image8") {
        kirjoitaOhje(ohjeNuoret);
    } else if (kohde == Teuraskuva_ || kohde == NahkuriKuva_) {
        kehys(static_cast<QLabel*>(kohde), true);
        asetaTeksti(aihe_, kohde == Teuraskuva_ ? "Teurastamo" : "Nahkuri");
    } else if (nimi == "Command1" || nimi == "Command2" || nimi == "Command3" || nimi == "Command4" || nimi == "Command5") {
        // The button under the pointer gets suuriNappi and the other four get pieniNappi. Over
        // Command3, for example, only Command3 grows. Only Takaisin also writes a help text.
        for (const char* muu : {"Command1", "Command2", "Command3", "Command4", "Command5"})
            napinKoko(nappi(muu), nimi == QLatin1String(muu) ? suuriNappi : pieniNappi);
        if (kohde == Command1_)
            kirjoitaOhje(ohjeTakaisin);
    } else if (nimi == "määrämiinus" || nimi == "määräplus" || nimi == "määrä" || kohde == akkuna_) {
        // Over the info panel's background the window's five buttons shrink as well. Over the
        // määrä label no name matches, so both buttons shrink.
        if (kohde == akkuna_)
            NollaaFontit();
        // These names contain ä, so they are compared through fromUtf8; QLatin1String would read
        // their UTF-8 bytes as separate characters and never match.
        for (const char* määrä : {"määrämiinus", "määräplus"})
            napinKoko(nappi(määrä), nimi == QString::fromUtf8(määrä) ? suuriNappi : pieniNappi);
    }
    return false;
}

void Eläimet::kuvaHover(int tyyppi)
{
    // The highlight is moved to the picture's own position, so it sits exactly over that picture.
    Kohdistin_->move(kuvat_[static_cast<size_t>(tyyppi)]->pos());
    asetaTeksti(aihe_, QString::fromUtf8(kuvaHoverit[static_cast<size_t>(tyyppi)].aihe));
    kirjoitaOhje(kuvaHoverit[static_cast<size_t>(tyyppi)].ohje);
}

// The cows', bulls' and ewes' counts move the highlight onto their picture; the other adult
// counts get a border and a topic.
void Eläimet::lukuHover(QLabel* luku)
{
    // Every kind is checked against the label through its species and group. A label that belongs
    // to no kind changes nothing.
    for (int tyyppi = 0; tyyppi < eläinTyyppejä; ++tyyppi) {
        const EläinTyyppi& t = eläinTyypit[static_cast<size_t>(tyyppi)];
        if (luvut_[t.laji][t.ryhmä] != luku)
            continue;
        if (const char* aihe = lukuAiheet[static_cast<size_t>(tyyppi)]) {
            kehys(luku, true);
            asetaTeksti(aihe_, QString::fromUtf8(aihe));
        } else {
            // A null topic means no border, so the highlight moves onto the kind's picture
            // instead.
            Kohdistin_->move(kuvat_[static_cast<size_t>(tyyppi)]->pos());
        }
    }
}

void Eläimet::mouseMoveEvent(QMouseEvent*) { taustaHover(); }

void Eläimet::taustaHover()
{
    // -2000 / 15 truncates to -133, a point above and to the left of the window, so the highlight
    // is out of sight.
    Kohdistin_->move(-2000 / 15, -2000 / 15);
    asetaTeksti(aihe_, "Eläimet :");
    kehys(Teuraskuva_, false);
    kehys(NahkuriKuva_, false);
    // Only the females' and males' count labels lose their border here; the young and newborn
    // labels are left as they are.
    for (auto& laji : luvut_)
        for (int g : {EläinRyhmä::Naaraat, EläinRyhmä::Urokset})
            kehys(laji[g], false);
    NollaaFontit();
}

void Eläimet::NollaaFontit()
{
    for (const char* n : {"Command1", "Command2", "Command3", "Command4", "Command5"})
        napinKoko(nappi(n), pieniNappi);
}

void Eläimet::kirjoitaOhje(const char* teksti)
{
    // With help texts off in the record, Ohje keeps whatever it last showed.
    if (m().Ohjeet)
        asetaTeksti(Ohje_, QString::fromUtf8(teksti));
}

} // namespace vorna
