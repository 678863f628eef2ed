// The land window's rules: the area readouts, a land kind's price, tax and yield, the amount
// steps of 1, 10 and 100 hectares, and buying and selling whole hectares.
#pragma once

#include "core/state/ui.h"

#include <cstdint>
#include <string>

namespace vorna {

// What the land window's panel `akkuna` shows of the picked kind, as the numbers behind its
// labels. The trades work on exactly these numbers.
struct MaaValinta {
    int laji = -1;               // the picked `MaaLaji`; -1 until a tile is clicked
    int32_t määrä = 1;           // hectares: 1, 10 or 100, kept across picks and openings
    int32_t hinta = 0;           // unit price per hectare
    double yhteensä = 0;         // määrä x hinta
    std::string Maavero;         // the kind's monthly land tax
    std::string KK_Tuotto;       // this month's yield
    bool lanta = false;          // the manure picture `Lisäkäyttö` (field with manure in use)
};

// The panel title: the picked kind's name, empty before the first pick.
std::string valinnanNimi(const MaaValinta& v);
// The kind a name selects; -1 for a name that is no land kind.
int maaNimellä(const std::string& nimi);

// The area field of a kind.
float& maanAla(Muuttujat& m, MaaLaji::Arvo laji);
float maanAla(const Muuttujat& m, MaaLaji::Arvo laji);
// Price per hectare, for buying and selling alike: base price plus the market change.
int32_t maanHinta(const Muuttujat& m, MaaLaji::Arvo laji);
// The kind's share of the land tax the month end charges: area x area x the kind's rate, the
// field's share rounded to whole money as the month end rounds it.
double maanVero(const Muuttujat& m, MaaLaji::Arvo laji);
// The same as the panel shows it, to two decimals.
std::string maaveroTeksti(const Muuttujat& m, MaaLaji::Arvo laji);

// The readouts outside the panel.
struct MaaLukemat {
    std::string Peltoz, metsäz, joutoz, puutaz, Laidunz;
};
MaaLukemat maaLukemat(const Muuttujat& m);

// The land window's refresh: the picked kind's tax figure follows its area.
void päivitäMaavero(const Muuttujat& m, MaaValinta& v);

// A click on a land tile: plays "siirto" and fills the panel for the kind.
void valitseMaa(Peli& p, MaaValinta& v, MaaLaji::Arvo laji);

// "+" and "-": 1, 10, 100 and back, the total follows. No sound.
void MääräPlus(MaaValinta& v);
void MääräMiinus(MaaValinta& v);

// Why the shown purchase or sale cannot go through ("" when it can): a purchase for too little
// cash or past the hectare limit of its kind, a sale of more than there is or of the stable's
// last pasture. Nothing is changed.
std::string ostonEste(const Muuttujat& m, const MaaValinta& v);
std::string myynninEste(const Muuttujat& m, const MaaValinta& v);

// "Osta" and "Myy": a refusal plays "virhe" and shows its notice, changing nothing; otherwise
// the area and the cash change by the shown amount and total, the cash sign follows and the
// panel's tax figure is refreshed. True when the trade went through.
bool OstaMaata(Peli& p, MaaValinta& v);
bool MyyMaata(Peli& p, MaaValinta& v);

// The window's handlers around them, each under the error report with the window's place text:
// a tile click, and a trade button (true when the trade went through).
void maanValinta(Peli& p, MaaValinta& v, MaaLaji::Arvo laji);
using MaaKauppa = bool (*)(Peli&, MaaValinta&);
bool maakauppa(Peli& p, MaaValinta& v, MaaKauppa kauppa);

// The sowing and harvest pictures stay hidden while there is no field.
bool kylvöKuvatPiiloon(const Muuttujat& m);

} // namespace vorna
