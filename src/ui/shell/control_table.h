// A window's controls as a const table: one row a control, by the game's name, in twips, and the
// one builder that makes the controls of every window from its table.
#pragma once

#include <QColor>
#include <QString>

#include <span>

class QWidget;

namespace vorna {

enum class OhjainLaji { Nimiö, Varjo, Kenttä, Nappi, Lista, Valinta, Kuva, Laatikko, Rulla };

struct Ohjain {
    const char* nimi;
    OhjainLaji laji;
    const char* isä;                 // "" the window itself
    int vasen, ylä, leveys, korkeus; // twips
    const char* teksti;
    const char* vihje;
    // The control's own font where it differs from its kind's (name, points, bold); none: the kind's.
    const char* fontti = nullptr;
    double koko = 0;
    bool lihava = false;
};

// A window's look for each kind of control: font and text colour.
struct OhjainKirjain {
    const char* fontti;
    double koko;
    bool lihava;
};
struct OhjainTyyli {
    OhjainKirjain nappi{"Times New Roman", 10, true};
    OhjainKirjain nimiö{"Times New Roman", 12, true};
    OhjainKirjain kenttä{"Times New Roman", 12, false};
    OhjainKirjain lista{"Times New Roman", 11, false};
    OhjainKirjain valinta{"Times New Roman", 11, true};
    QColor nimiönVäri{0xf4, 0xec, 0xd2}; // light letters on the game's dark pictures
    QColor varjonVäri{Qt::black};
    QColor valinnanVäri{0xf4, 0xec, 0xd2};
    bool napitOletukseksi = false; // buttons take Enter when they have the focus
};

// Makes one control under `isä`: named, placed, with its text, tool tip and font.
QWidget* teeOhjain(const Ohjain& o, QWidget* isä, const OhjainTyyli& tyyli = {});

// Makes every control of the table, back to front; a row's parent is found by name among the
// controls made before it (or is the window itself).
void rakennaOhjaimet(QWidget& ikkuna, std::span<const Ohjain> ohjaimet, const OhjainTyyli& tyyli = {});

} // namespace vorna
