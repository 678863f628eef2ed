// Last month's product figures of the charts window: each product's sales income, or its net
// income after the feed of the animals that yield it and the wages of the workers who make it.
#pragma once

#include "core/state/report.h"
#include "core/state/ui.h"

#include <string>
#include <vector>

namespace vorna {

// The title and the printed lines: an empty first line, then one line a product in the order of
// `TuoteLaji` at print column 5, the label and the figure, red when the figure is negative.
struct TuoteTaulu {
    std::string otsikko;
    std::vector<RaportinRivi> rivit;
};

// The figures as the month end left them, the wages and head counts as they are now.
TuoteTaulu tuotteidenLuvut(const Muuttujat& m, bool netto);

// The listing buttons "Tuotteiden brutto" and "Tuotteiden Netto": play "siirto", then the table.
TuoteTaulu TulostaTuotteet(Peli& p, bool netto);

} // namespace vorna
