// The month's aging and breeding of the herd, run by the month end before the date moves on.
#pragma once

#include "core/state/ui.h"

namespace vorna {

// The young of the species whose month it is grow up (poultry in odd months; sheep, pigs and
// foxes in months 1, 4, 7 and 10; cattle and horses in January), one of several young becoming a
// male with one chance in four, and the newborn become young; a group at the head limit takes no
// more, the rest wait in theirs. Then the month's adult total goes onto the animal chart.
void Vanhentuminen(Peli& p);

// Six breeding rolls and four litter sizes, drawn every month whatever the herd; a species with a
// female, a male or an inseminator, a roll of 1 or less and room in the barn for its litter gets
// newborn, up to the head limit. A full barn with a male or an inseminator is told on the event
// list.
void Lisääntyminen(Peli& p);

} // namespace vorna
