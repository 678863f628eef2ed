// Hiring, firing and overtime of the workers window's selected kind.
#pragma once

#include "core/workforce/workers_view.h"

#include <optional>

namespace vorna {

enum class PalkkausEste { Ei, EiRakennusta, RakennusTäynnä, Enintään };

// How many workers of kind k the buildings have room for: two a level of the kind's building (the
// gardener's larger one); none for kinds that need no building.
std::optional<int32_t> palkkausRaja(const Muuttujat& m, int k);
// Whether one more worker of kind k may be hired: the building's room, then the worker limit.
PalkkausEste palkkausEste(const Muuttujat& m, int k);

// "Ota töihin": "siirto", one worker more of the kind titled in the panel where the building has
// room, then the wage bill and the three readouts. A refusal is told and refreshes nothing.
void OtaTöihin(Peli& p, TyövoimaNäkymä& n);

// "Erota": "siirto"; while the panel shows a worker, one of the titled kind leaves, and one
// firing in three, while the farm has cash, ends in a lawsuit: its cost from 3500 up to 3500 + a
// fifth of the cash, told in the event popup, which then returns to this window. Only the total
// is refreshed.
void Erota(Peli& p, TyövoimaNäkymä& n);
// The lawsuit's text for a fired worker of the named kind.
std::string oikeusjutunTeksti(const std::string& nimi, float kulu);

// "Kyllä" / "Ei": overtime on or off for the listed kind, then the stress rating.
void AsetaYlityö(Peli& p, TyövoimaNäkymä& n, bool päälle);

} // namespace vorna
