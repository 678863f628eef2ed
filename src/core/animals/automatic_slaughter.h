// The butchers' and tanners' daily slaughter of the herds above the player's limits.
#pragma once

#include "core/state/ui.h"

namespace vorna {

// Each ticked meat species (cattle, sheep, pigs, poultry; females, then males) loses at most
// butchers + 1 animals above its limit, each giving its meat; with a tanner and the fox box
// ticked each fox group loses at most tanners + 1 above its limit, each giving two furs for 500.
// A store fuller than its size in the morning stops the whole day's slaughter with an event line.
// A run-time error is told in a message box and leaves the routine.
void AutomaattiTeurastus(Peli& p);

} // namespace vorna
