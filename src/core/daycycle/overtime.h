// Weekend work and overtime pay of the worker units, and the horse stable's riding lessons.
#pragma once

#include "core/state/ui.h"

namespace vorna {

// Whether the workers of kind k work today: every weekday, on weekends only with overtime.
bool TöissäTänään(const Muuttujat& m, int k);

// One worker's overtime hours (0 or 1; drawn only when kind k has overtime) and their pay,
// a wage / tuntiJakaja per hour.
int32_t YlityöTunnit(Peli& p, int k, int tuntiJakaja);

// One worker's weekend pay, wage / päiväJakaja, on weekend days only.
void ViikonloppuKorvaus(Muuttujat& m, int k, int päiväJakaja);

// The day's riding lessons when there is a horse stable, a mare and a stable master.
void Ratsastustunnit(Peli& p);

} // namespace vorna
