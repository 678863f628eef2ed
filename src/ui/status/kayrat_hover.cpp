// `Käyrät`: the buttons' fonts under the pointer, Esc, and the report picture's way back.
#include "ui/status/kayrat.h"

#include "ui/shell/hover.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace vorna {

namespace {

// A button under the pointer grows to its hover size and puts its neighbours down to 8 pt.
struct Hover {
    const char* nappi;
    double koko;
    std::array<const char*, 6> naapurit; // unused places null
};
constexpr std::array<Hover, 10> hoverit = {{
    {"Command4", 10, {"Command5", "Command8"}},
    {"Command5", 10, {"Command4", "Command6"}},
    {"Command6", 10, {"Command1", "Command5", "Command10"}},
    {"Command1", 10, {"Command3", "Command6"}},
    {"Command3", 10, {"Command1", "Command7"}},
    {"Command7", 10, {"Command3"}},
    {"Command8", 10, {"Command4", "Command9"}},
    {"Command9", 10, {"Command5", "Command8", "Command10"}},
    {"Command10", 10, {"Command8", "Command9"}},
    {"Command2", 12, {"Command1", "Command3", "Command4", "Command5", "Command6", "Command7"}},
}};
constexpr double naapurinKoko = 8;
// The pointer over the window: the chart and listing buttons down to 9 pt, "Sulje" to 10 pt.
constexpr double taustaKoko = 9;
constexpr double suljeTaustalla = 10;

// Where Esc closes the window.
constexpr std::array<const char*, 12> escKohteet = {"Command1", "Command2", "Command3", "Command4",
                                                    "Command5", "Command6", "Command7", "Command8",
                                                    "Command9", "Taulu",    "vasen",    "ala"};

bool nimeltään(const QObject* w, const char* nimi) { return w->objectName() == QLatin1String(nimi); }

} // namespace

bool Käyrät::eventFilter(QObject* kohde, QEvent* e)
{
    if (näppäin(kohde, e))
        return true;
    if (e->type() == QEvent::MouseMove)
        if (auto* b = qobject_cast<QPushButton*>(kohde))
            nappiHover(b);
    return Lomake::eventFilter(kohde, e);
}

// The report picture goes away with a click or any key; Esc on a button or a panel closes the
// window as "Sulje" does.
bool Käyrät::näppäin(QObject* kohde, QEvent* e)
{
    if (kohde == KuukaudenvaihdeKuva_ && (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::KeyPress)) {
        KuukaudenvaihdeKuva_->hide();
        nappi("Command10")->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape)
        return false;
    if (std::none_of(escKohteet.begin(), escKohteet.end(), [&](const char* n) { return nimeltään(kohde, n); }))
        return false;
    Command2_Click();
    return true;
}

void Käyrät::mouseMoveEvent(QMouseEvent*) { taustaHover(); }

void Käyrät::nappiHover(QPushButton* hiiri)
{
    const auto rivi = std::find_if(hoverit.begin(), hoverit.end(), [&](const Hover& h) { return nimeltään(hiiri, h.nappi); });
    if (rivi == hoverit.end())
        return;
    if (napinKoko(hiiri, rivi->koko, true))
        rivitä(hiiri);
    for (const char* naapuri : rivi->naapurit)
        if (naapuri && napinKoko(nappi(naapuri), naapurinKoko, false))
            rivitä(nappi(naapuri));
}

void Käyrät::taustaHover()
{
    for (const Hover& h : hoverit) {
        QPushButton* b = nappi(h.nappi);
        if (napinKoko(b, nimeltään(b, "Command2") ? suljeTaustalla : taustaKoko, false))
            rivitä(b);
    }
}

} // namespace vorna
