// Rules several windows share: the wage bill, worker motivation, the cash sign and chart points.
#pragma once

#include "core/state/ui.h"

#include <optional>
#include <string>

namespace vorna {

// The monthly wage bill `Palkat`; gardeners and beekeepers are paid nothing in "Talvi".
void LaskePalkat(Muuttujat& m);

// Motivation of worker kinds 1..16: one point per full thousand of wage above the normal wage.
void LaskeTyytyväisyys(Muuttujat& m);

// A cash of a million or more as text: millions to two decimals and " Miljoonaa", from a
// thousand million thousand millions to one decimal and " Miljardia" (halves to even); nothing
// below a million. A cash that is no number is error 6.
std::optional<std::string> rahaMiljoonina(float raha);

// The cash sign's text: below a million the cash in full, as it is; see rahaMiljoonina.
std::string rahakyltinTeksti(float raha);
// Shows the cash on the cash sign.
void PäivitäRaha(Peli& p);

// The month's chart points: turnover to `Käyrät.LV`, cash to `Käyrät.Rahatila`.
void LisääKäyrät(Muuttujat& m);

// Day 1 of the next month, the year, and the season of months 1..12 (true when it was set): the
// month end's last step, and the load of a save that holds day 31.
bool KuukausiEteenpäin(Muuttujat& m);

} // namespace vorna
