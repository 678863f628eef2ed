// `Työvoima`: the buttons' fonts under the pointer, and the list's press that tells a click on
// the entry already selected.
#include "ui/workforce/tyovoima.h"

#include <QEvent>
#include <QListWidget>
#include <QPushButton>

#include <array>

namespace vorna {

namespace {

struct Koko {
    const char* nappi;
    double hoverissa; // the size under the pointer
    double levossa;   // the size another button's hover or the window's puts it down to
};
constexpr std::array<Koko, 7> koot = {{
    {"Command1", 12, 10}, {"Command3", 12, 10}, {"Command5", 12, 10}, {"Command6", 10, 8},
    {"Command7", 10, 8},  {"Command2", 0, 8},   {"Command4", 0, 8},
}};

// A size is written only when it moves the right way: a resting pointer redraws nothing.
void kasvata(QWidget* w, double koko)
{
    QFont f = w->font();
    if (f.pointSizeF() < koko) {
        f.setPointSizeF(koko);
        w->setFont(f);
    }
}

void pienennä(QWidget* w, double koko)
{
    QFont f = w->font();
    if (f.pointSizeF() > koko) {
        f.setPointSizeF(koko);
        w->setFont(f);
    }
}

} // namespace

bool Työvoima::eventFilter(QObject* kohde, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress && kohde == Lista_->viewport())
        painettuRivi_ = Lista_->currentRow();
    if (e->type() == QEvent::MouseMove)
        if (auto* b = qobject_cast<QPushButton*>(kohde))
            nappiHover(b);
    return Lomake::eventFilter(kohde, e);
}

void Työvoima::mouseMoveEvent(QMouseEvent*) { taustaHover(); }

void Työvoima::nappiHover(QPushButton* hiiri)
{
    for (const Koko& k : koot) {
        QPushButton* b = nappi(k.nappi);
        if (b != hiiri)
            pienennä(b, k.levossa);
        else if (k.hoverissa > 0)
            kasvata(b, k.hoverissa);
    }
}

void Työvoima::taustaHover()
{
    for (const Koko& k : koot)
        pienennä(nappi(k.nappi), k.levossa);
}

} // namespace vorna
