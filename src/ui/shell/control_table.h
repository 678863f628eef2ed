// A window's controls as a const table: one row a control, by the game's name, in twips.
#pragma once

namespace vorna {

enum class OhjainLaji { Nimiö, Varjo, Kenttä, Nappi, Lista, Valinta, Kuva, Laatikko };

struct Ohjain {
    const char* nimi;
    OhjainLaji laji;
    const char* isä;                 // "" the window itself
    int vasen, ylä, leveys, korkeus; // twips
    const char* teksti;
    const char* vihje;
};

} // namespace vorna
