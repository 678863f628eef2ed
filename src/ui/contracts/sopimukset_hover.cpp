// `Sopimukset`: the pointer and the keyboard: the request list's clicks and arrow keys, the slot
// products' clicks, and the buttons' hover sizes.
#include "ui/contracts/sopimukset.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace vorna {

namespace {

// The two button font sizes: normal and under the pointer.
constexpr int pieniFontti = 10;
constexpr int suuriFontti = 12;

// The buttons that grow under the pointer.
constexpr std::array<const char*, 8> hoverNapit = {"Command1", "Command2", "Command3", "Command5",
                                                   "Command6", "Command7", "Command8", "Command9"};

// The size moves only in its own direction: up to 12 from below, down to 10 from above. For
// example, a button at 9 asked for 10 stays at 9, because 9 > 10 is false.
void fonttiKoko(QWidget* w, int koko)
{
    QFont f = w->font();
    if ((koko == suuriFontti && f.pointSize() < koko) || (koko == pieniFontti && f.pointSize() > koko)) {
        f.setPointSize(koko);
        w->setFont(f);
    }
}

// This casts without checking, so callers test the event type first. The `switch` case and the
// `&&` chain in `eventFilter` do that.
bool vasenPainallus(QEvent* e)
{
    return static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
}

} // namespace

bool Sopimukset::eventFilter(QObject* kohde, QEvent* e)
{
    // The list shows the rules' selection: the pointer and the keys are its clicks, not Qt's own.
    if (kohde == Sopimuksia_->viewport()) {
        // Presses, releases and double clicks on the viewport are all consumed, so Qt never
        // changes the selection itself. A press on empty space gives row -1 and is ignored. Moves
        // are consumed only while a button is held, which stops drag-selecting; plain moves pass
        // on.
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            if (vasenPainallus(e)) {
                const int rivi = Sopimuksia_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint()).row();
                if (rivi >= 0)
                    Sopimuksia_Click(rivi);
            }
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::MouseMove:
            return static_cast<QMouseEvent*>(e)->buttons() != Qt::NoButton;
        default: return Lomake::eventFilter(kohde, e);
        }
    }
    // Keys reaching the list go to `listanNäppäin`; returning true consumes them.
    if (kohde == Sopimuksia_ && e->type() == QEvent::KeyPress)
        return listanNäppäin(static_cast<QKeyEvent*>(e)->key());
    // A move over a product label bolds it. A left release counts as a click only inside the
    // label's rectangle, so dragging off cancels it. The slot passed is 1-based. Nothing returns
    // here, so the move checks below still run.
    if (auto* tuote = qobject_cast<QLabel*>(kohde)) {
        const auto n = std::find(tuotez_.begin(), tuotez_.end(), tuote);
        if (n != tuotez_.end()) {
            if (e->type() == QEvent::MouseMove)
                tuoteHover(tuote, true);
            else if (e->type() == QEvent::MouseButtonRelease && vasenPainallus(e)
                     && tuote->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint()))
                tuotez_Click(static_cast<int>(n - tuotez_.begin()) + 1);
        }
    }
    if (e->type() == QEvent::MouseMove) {
        if (auto* b = qobject_cast<QPushButton*>(kohde))
            nappiHover(b);
        else if (kohde == Picture1_)
            NollaaFontit();
        else if (kohde == Picture2_) {
            for (QLabel* tuote : tuotez_)
                tuoteHover(tuote, false);
            NollaaFontit();
        }
    }
    return Lomake::eventFilter(kohde, e);
}

// The arrow keys move the selection as clicks on the entry they reach; other keys are the list's.
bool Sopimukset::listanNäppäin(int näppäin)
{
    // On an empty list `viimeinen` is -1. With no current row (-1), Up gives max(-2, 0) = 0 and
    // clicks the first row. For a list of 3 at row 2, Down gives min(3, 2) = 2, equal to `nyt`, so
    // there is no click. All four keys are consumed even when nothing moves.
    const int viimeinen = Sopimuksia_->count() - 1;
    const int nyt = Sopimuksia_->currentRow();
    int uusi = nyt;
    switch (näppäin) {
    case Qt::Key_Up: uusi = std::max(nyt - 1, 0); break;
    case Qt::Key_Down: uusi = std::min(nyt + 1, viimeinen); break;
    case Qt::Key_Home: uusi = 0; break;
    case Qt::Key_End: uusi = viimeinen; break;
    default: return false;
    }
    if (uusi >= 0 && uusi != nyt)
        Sopimuksia_Click(uusi);
    return true;
}

// Moves on the window outside its controls shrink all hover buttons back.
void Sopimukset::mouseMoveEvent(QMouseEvent*) { NollaaFontit(); }

void Sopimukset::nappiHover(QPushButton* hiiri)
{
    // Only the eight named buttons grow, and `Command4` is not among them.
    if (std::any_of(hoverNapit.begin(), hoverNapit.end(),
                    [&](const char* n) { return hiiri->objectName() == QLatin1String(n); }))
        fonttiKoko(hiiri, suuriFontti);
}

void Sopimukset::NollaaFontit()
{
    for (const char* nimi : hoverNapit)
        fonttiKoko(nappi(nimi), pieniFontti);
}

void Sopimukset::tuoteHover(QLabel* tuote, bool lihava)
{
    QFont f = tuote->font();
    // The font is set only when boldness changes, since this runs on every pointer move.
    if (f.bold() != lihava) {
        f.setBold(lihava);
        tuote->setFont(f);
    }
}

} // namespace vorna
