// How vornashot reaches a window and its controls: the start window and the main window by name,
// a feature window through the main menu's own button, a window opened from another window's
// control through the table in windows.cpp, any other window by name.
#pragma once

#include <QString>

class QWidget;

namespace vorna {
class Lomake;
class Sovellus;
}

namespace vorna::shot {

// Opens the window as the game opens it; the window, or null when it is gone.
Lomake* avaaIkkuna(Sovellus& s, const QString& nimi);

// The control of that name on the window, else anywhere on the game surface (an overlay the
// window opened); null when there is none.
QWidget* etsiOhjain(Sovellus& s, Lomake& ikkuna, const QString& nimi);

// A click (press and release of the left button) and a pointer move over the control's middle; a
// click on a list is on its first row. A hidden or disabled control is passed over with a note, as
// a player could not reach it.
void klikkaa(QWidget* ohjain);
void liiku(QWidget* ohjain);

// Runs the event loop until `ehto` holds or `ms` milliseconds have passed; whether it holds.
template <class Ehto>
bool odota(Ehto ehto, int ms);

} // namespace vorna::shot

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

template <class Ehto>
bool vorna::shot::odota(Ehto ehto, int ms)
{
    QElapsedTimer kello;
    kello.start();
    while (!ehto()) {
        if (kello.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}
