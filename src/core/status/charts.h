// The line charts of the charts window: the scale, the value captions and the segments of a
// history, worked out from its items and the canvas's size in pixels.
#pragma once

#include "core/state/ui.h"
#include "core/status/chart_tables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorna {

// The canvas's inner size in pixels (its sunken border taken off).
inline constexpr int taulunLeveys = 549;
inline constexpr int taulunKorkeus = 289;

// The captions beside the canvas: the top, the half and the zero of the scale.
struct Arvotekstit {
    std::string Maximi, Puoli, Minimi;
    bool operator==(const Arvotekstit&) const = default;
};

// The top of the scale for a largest value: the first step at or above its whole part, else the
// chart's top above the last step.
float asteikonHuippu(const Kuvaajalaji& k, float suurin);
Arvotekstit arvotekstit(const Kuvaajalaji& k, float huippu);

// One straight piece of the curve, from the left end to the right end; y down from the top edge.
struct Jana {
    int32_t x1;
    double y1;
    int32_t x2;
    double y2;
};

// A chart as far as it was worked out: the captions when the scale was reached, the segments in
// order (each drawn twice, the second one pixel lower, for a curve two pixels thick).
struct Kuvaaja {
    std::string otsikko;
    std::optional<Arvotekstit> tekstit;
    float huippu = 0;
    int32_t jakaja = 1; // list units per pixel of height
    int32_t askel = 1;  // the width of one segment
    std::vector<Jana> janat;
    bool kesken = false; // the player stopped it at an unreadable item
};

// "Netto Liikevaihto" opens only while a bookkeeper is employed.
bool nettoKäyräAuki(const Muuttujat& m);

// A chart button: plays "siirto" and works out the chart of history `k` for a canvas of
// `leveys` x `korkeus` pixels. An item that is no number is reported under the chart's place
// text; going on draws its segment at the value read before it.
Kuvaaja PiirräKuvaaja(Peli& p, const Kuvaajalaji& k, int leveys = taulunLeveys, int korkeus = taulunKorkeus);

} // namespace vorna
