// The main window's texts and menu as tables: the menu buttons, their hover sets and help texts,
// the star icons' tool tips and requirements, and the other help texts of the window.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vorna {

// A menu button: its name, caption, tool tip, the window it opens (empty: none), place in twips.
struct Valikkonappi {
    std::string_view nimi;
    std::string_view teksti;
    std::string_view vihje;
    std::string_view avaa;
    int vasen, ylä, leveys, korkeus;
};
// In tab order; `Command11` ("Mainonta") is not part of the menu.
extern const std::array<Valikkonappi, 13> valikkoNapit;

// A hover: the button under the mouse, the buttons set back to 12 points, and the help text
// (empty for the quit button, whose text is `LopetusOhje` of core/mainwindow/quit.h).
struct Korostus {
    std::string_view nappi;
    std::array<std::string_view, 12> palautettavat; // empty names end the list
    std::string_view ohje;
};
extern const std::array<Korostus, 13> valikonKorostukset;

// The buttons the window background sets back to 12 points, in this order.
extern const std::array<std::string_view, 13> taustanPalautettavat;

// Help texts of the window's other controls (shown while the beginner help is on).
extern const std::string_view tervetuloOhje;
extern const std::string_view puhelinOhje;
struct Vihjeohje {
    std::string_view ohjain;
    std::string_view ohje;
};
extern const std::array<Vihjeohje, 4> lukemienOhjeet;

// The star icons: tool tips and what each star asks of the farm (one line each).
extern const std::array<std::string_view, 5> tähtienVihjeet;
extern const std::array<std::array<std::string_view, 3>, 5> tähtienVaatimukset;
// The message of a star click: "Tähden saavuttamiseen :" and the star's lines, each ended by a
// line feed.
std::string tähdenVaatimusTeksti(int tähti);
extern const std::string_view kaikkiTähdetTeksti;
extern const std::string_view onnittelukuva;

} // namespace vorna
