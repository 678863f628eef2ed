// The workers window as its controls show it, and its list, selection and wage bar: one kind at a
// time in the info panel, its wage set with the bar around the normal wage.
#pragma once

#include "core/state/ui.h"

#include <string>
#include <vector>

namespace vorna {

// The info panel `akkuna` of the selected kind; its texts and figures stay from one opening to
// the next.
struct TyövoimaPaneeli {
    bool näkyy = false;
    std::string työ = "Työntekijä"; // the title; the hire and fire buttons act on this name
    std::string kuva;               // the portrait (a program-folder path); empty for none
    std::string info;               // the description
    int32_t palkka = 0;             // the normal wage shown
    int32_t palk = 0;               // the kind's wage shown
    int32_t työmies = 0;            // the kind's worker count shown
    std::string YliTyö = "Ei";
    int16_t mittari = 0;            // the wage bar: wage minus normal wage
    bool mittariKäytössä = true;
    bool ylityöKäytössä = true;     // the overtime buttons "Kyllä" and "Ei"
};

struct TyövoimaNäkymä {
    std::vector<std::string> Lista; // sorted as the list box shows it
    std::string valittu;            // the list's current text; empty when nothing is selected
    TyövoimaPaneeli akkuna;
    long long Työläisiä = 0;        // the worker total as last written
    std::string Stres = "Normaali";
    std::string Moti = "Normaali";
    std::string yhtpalk = "0";      // the wage bill as last written
};

// The error report's place for every action of the window.
inline constexpr const char* työvoimanPaikka = "Työvoima formi.";

inline constexpr int16_t mittarinAla = -1000;
inline constexpr int16_t mittarinYlä = 1000;

// The worker kind of a list or title text, exactly as written; -1 for any other text.
int työntekijäLajiNimellä(const std::string& nimi);

// The kinds the main menu lists: all 17 with the star system off, otherwise those the stars
// allow (4, 9, 16 or 17), sorted.
std::vector<std::string> työvoimaLista(const Muuttujat& m);

// The main menu's opening: the panel hidden, the list by the stars with nothing selected, then
// the total, the motivation and the stress.
void AvaaTyövoima(Muuttujat& m, TyövoimaNäkymä& n);
// "Työvoima": fifteen kinds whatever the stars; "Koneistus": the machines, the portrait cleared.
// Both hide the panel; no sound.
void TyöläisetListaan(TyövoimaNäkymä& n);
void KoneetListaan(TyövoimaNäkymä& n);

// A click on a list entry: "siirto", the panel shown with the kind's figures. The bar is set to
// the kind's wage (capped at the normal wage + 1000), which moves the wage there when the bar
// moves. A machine's name only retitles the panel.
void ValitseLista(Peli& p, TyövoimaNäkymä& n, const std::string& teksti);

// The wage bar let go at `arvo`: the wage becomes the normal wage + `arvo` (not for the tanner and
// the dog), the wage bill and the motivation are recomputed. Nothing when the bar stands there.
void MittariMuuttui(Muuttujat& m, TyövoimaNäkymä& n, int16_t arvo);

} // namespace vorna
