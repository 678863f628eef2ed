// Last month's product figures of the charts window: each product's sales income, or its net
// income after the feed of the animals that yield it and the wages of the workers who make it.
#pragma once

#include "core/state/ui.h"

#include <array>
#include <string>

namespace vorna {

// One printed line: the label and the figure; a negative figure is printed in red.
struct TuoteLuku {
    std::string teksti;
    bool punainen = false;
};

struct TuoteTaulu {
    std::string otsikko;
    std::array<TuoteLuku, 20> rivit;
};

// The figures as the month end left them, the wages and head counts as they are now.
TuoteTaulu tuotteidenLuvut(const Muuttujat& m, bool netto);

// The listing buttons "Tuotteiden brutto" and "Tuotteiden Netto": play "siirto", then the table.
TuoteTaulu TulostaTuotteet(Peli& p, bool netto);

} // namespace vorna
