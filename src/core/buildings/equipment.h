// The equipment window's rules: the name lists, the four views, the selection and the trade.
#pragma once

#include "core/buildings/equipment_tables.h"
#include "core/state/ui.h"

#include <optional>
#include <string>
#include <vector>

namespace vorna {

// What the equipment window shows: the view, its copy of the view's list, the selected entry and
// the shown price. The trade works on these exactly as shown: the price paid is the price shown.
struct TarvikeValinta {
    std::optional<TarvikeNäkymä> näkymä; // none until a view button is pressed
    std::string otsikko;
    std::string info;
    std::string tn = "Tuote :";          // the selected entry's name
    std::string textihinta = "Hinta :";
    std::string hinta;                   // a whole number, or empty for no price
    std::string toiminto = "Osta";       // Command5: "Osta" in the group views, "Myy" in the owned
    std::string vihje = "Ostaa valitun tuotteen";
    std::vector<std::string> Lista;
    int valittu = -1;                    // the selected row of `Lista`, -1 none
};

// A view button: the view's title and text, its list copied into `Lista` (nothing selected), the
// action of `Command5`; the owned view shows no price. Redraws the cash sign.
void näytäNäkymä(Peli& p, TarvikeValinta& v, TarvikeNäkymä näkymä);

// A click on row `rivi` of `Lista`: the entry's description and its price, or in the owned view
// the price paid back for it. Redraws the cash sign.
void valitseTarvike(Peli& p, TarvikeValinta& v, int rivi);

// Whether `Command5` can trade: an entry that names an item is selected and a price is shown.
bool kauppaMahdollinen(const TarvikeValinta& v);

// `Command5`: buys the selected item at the shown price (refused with a notice when the cash
// does not cover it) or sells it back for the shown price. The item's name moves between its
// group's list and `Tavarat`, and its flag follows. True when a trade was made.
bool TarvikeKauppa(Peli& p, TarvikeValinta& v);

} // namespace vorna
