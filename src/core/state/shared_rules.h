// Rules several windows share: the wage bill, worker motivation, the cash sign and chart points.
#pragma once

#include "core/state/ui.h"

#include <string>

namespace vorna {

// The monthly wage bill `Palkat`; gardeners and beekeepers are paid nothing in "Talvi".
void LaskePalkat(Muuttujat& m);

// Motivation of worker kinds 1..16: one point per full thousand of wage above the normal wage.
void LaskeTyytyväisyys(Muuttujat& m);

// The cash sign's text: the cash in full below a million, then "Miljoonaa" and "Miljardia".
// A cash that is no number is error 6.
std::string rahakyltinTeksti(float raha);
// Shows the cash on the cash sign.
void PäivitäRaha(Peli& p);

// The month's chart points: turnover to `Käyrät.LV`, cash to `Käyrät.Rahatila`.
void LisääKäyrät(Muuttujat& m);

} // namespace vorna
