// How vornashot reaches a window and its controls.
#include "windows.h"

#include "core/mainwindow/main_window_tables.h"
#include "ui/mainwindow/vorna.h"
#include "ui/shell/ikkunat.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QMouseEvent>

#include <array>
#include <cstdio>

namespace vorna::shot {

namespace {

// A window that opens from a control of another window rather than from the main menu: its
// name, the window it opens from and that window's control.
struct Avaus {
    const char* ikkuna;
    const char* isä;
    const char* ohjain;
};
constexpr std::array<Avaus, 4> avaukset = {{
    {"Kylvö", "Pellot", "Image4"},
    {"Nosto", "Pellot", "Image5"},
    {"Topten", "Tilanne", "Command8"},
    {"Ravit", "Hevostalli", "Command2"},
}};

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

void huomaa(const QString& teksti) { std::fprintf(stderr, "vornashot: %s\n", teksti.toUtf8().constData()); }

// The main menu's button of a feature window; empty when no button opens it.
QString valikonNappi(const QString& ikkuna)
{
    for (const Valikkonappi& n : valikkoNapit)
        if (!n.avaa.empty() && q(n.avaa) == ikkuna)
            return q(n.nimi);
    return {};
}

const Avaus* avaus(const QString& ikkuna)
{
    for (const Avaus& a : avaukset)
        if (QString::fromUtf8(a.ikkuna) == ikkuna)
            return &a;
    return nullptr;
}

QPoint keski(QWidget* w) { return w->rect().center(); }

void lähetä(QWidget* w, QEvent::Type laji, Qt::MouseButton nappi, Qt::MouseButtons napit, QPointF kohta)
{
    QMouseEvent e(laji, kohta, w->mapToGlobal(kohta), nappi, napit, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void lähetä(QWidget* w, QEvent::Type laji, Qt::MouseButton nappi, Qt::MouseButtons napit)
{
    lähetä(w, laji, nappi, napit, keski(w));
}

// A control the window must have (a button or a picture): a click on it that the player may not
// be able to make (a locked menu button, a hidden picture) still opens the window, with a note.
void avaaOhjaimella(Lomake& isä, const QString& ohjain)
{
    auto* w = isä.findChild<QWidget*>(ohjain);
    if (!w) {
        huomaa(isä.nimi() + " has no control " + ohjain);
        return;
    }
    const bool saatavilla = w->isVisible() && w->isEnabled();
    if (!saatavilla)
        huomaa(isä.nimi() + "'s " + ohjain + " is hidden or locked now; it opens its window all the same");
    if (auto* nappi = qobject_cast<QAbstractButton*>(w)) {
        if (saatavilla)
            nappi->click();
        else
            emit nappi->clicked();
        return;
    }
    lähetä(w, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    lähetä(w, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

} // namespace

Lomake* avaaIkkuna(Sovellus& s, const QString& nimi)
{
    if (nimi == "Alku" || nimi == Vorna::Nimi)
        return s.ikkunat().olemassa(nimi);
    if (const QString nappi = valikonNappi(nimi); !nappi.isEmpty()) {
        avaaOhjaimella(s.ikkunat().hae<Vorna>(), nappi);
    } else if (const Avaus* a = avaus(nimi)) {
        if (Lomake* isä = avaaIkkuna(s, QString::fromUtf8(a->isä)))
            avaaOhjaimella(*isä, QString::fromUtf8(a->ohjain));
    } else if (Lomake* w = s.ikkunat().hae(nimi)) {
        w->näytä();
    }
    return s.ikkunat().olemassa(nimi);
}

QWidget* etsiOhjain(Sovellus& s, Lomake& ikkuna, const QString& nimi)
{
    if (auto* w = ikkuna.findChild<QWidget*>(nimi))
        return w;
    return s.pohja().pinta()->findChild<QWidget*>(nimi);
}

void klikkaa(QWidget* ohjain)
{
    if (!ohjain->isVisible() || !ohjain->isEnabled()) {
        huomaa(ohjain->objectName() + " is hidden or disabled: no click");
        return;
    }
    if (auto* nappi = qobject_cast<QAbstractButton*>(ohjain)) {
        nappi->click();
        return;
    }
    if (auto* lista = qobject_cast<QAbstractItemView*>(ohjain); lista && lista->model()->rowCount() > 0) {
        const QPointF rivi = lista->visualRect(lista->model()->index(0, 0)).center();
        lähetä(lista->viewport(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, rivi);
        lähetä(lista->viewport(), QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, rivi);
        return;
    }
    lähetä(ohjain, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    lähetä(ohjain, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

void liiku(QWidget* ohjain)
{
    if (!ohjain->isVisible()) {
        huomaa(ohjain->objectName() + " is hidden: no hover");
        return;
    }
    lähetä(ohjain, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
}

} // namespace vorna::shot
