// The platform's own message boxes, titled "Vorna". Tests may put a recorder in their place.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace vorna::platform {

// The plain box with one OK button.
void ilmoitusLaatikko(QWidget* omistaja, const QString& teksti);

// A notice that does not stop the game: a box without waiting, at the foot of the owner window.
void huomautus(QWidget* omistaja, const QString& teksti);

// The Yes/No box with the stop icon; true for Yes.
bool kysymysLaatikko(QWidget* omistaja, const QString& teksti, const QString& otsikko);

// The input box: a prompt, a title and the text it starts with; the text typed, empty when
// cancelled.
QString syöttöLaatikko(QWidget* omistaja, const QString& kehote, const QString& otsikko, const QString& oletus);

// Tests: every box goes to these instead of the screen (empty functions put the boxes back).
struct LaatikkoKorvaaja {
    std::function<void(const QString&)> ilmoitus;
    std::function<bool(const QString&)> kysymys;
    std::function<QString(const QString& kehote, const QString& oletus)> syöttö;
};
void korvaaLaatikot(LaatikkoKorvaaja korvaaja);

} // namespace vorna::platform
