// The monthly market drift and the market crashes.
#pragma once

#include "core/state/ui.h"

#include <string>
#include <string_view>

namespace vorna {

// `KurssiMuutokset`, run by the day step on day 2 of every month. Each product's `Kurssi` and
// each land kind's `MaaKurssi` takes one random step (20 + 4 draws in a fixed order); a change
// above its crash threshold drops to 0. When a crashed good is held (stock or area above 0), one
// more draw picks the newspaper text, the event list gets "<name> kurssi romahti!" and the event
// popup shows the newspaper (`Ui::tapahtuma`, then `Ui::ponnahdus`), naming the last good that
// crashed. Before 1983 feed's change is cut to 3; feed's crash never by itself brings the news.
// Finally the price floors reset a change that pushes its price too low. A 16-bit overflow is
// an `AjoVirhe` for the caller.
void KurssiMuutokset(Peli& p);

// The newspaper text `numero` (1..5) about the crash of `nimi` (a genitive name).
std::string romahdusUutinen(int numero, std::string_view nimi);

} // namespace vorna
