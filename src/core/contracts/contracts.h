// The delivery contracts' slots and call requests: the daily requests and withdrawals of the day
// step, and the month end's emptying of the request list.
#pragma once

#include "core/state/ui.h"

#include <string>

namespace vorna {

// The lowest free slot 1..3; 0 when all three hold a contract.
int vapaaPaikka(const Muuttujat& m);
// Request `rivi` off the list; the list's selection follows its entry.
void poistaPyyntö(Muuttujat& m, int rivi);
// One more to a 16-bit contract counter; it stays at its top.
void lisääLaskuriin(int16_t& laskuri);
// The completion bonus of a penalty: the whole part of 0.7 x the penalty, taken in double
// precision (so 360 gives 251).
long long bonus(long long sakko);

// The day step's call requests (`SopimusTarjoukset`): before day 10 a request comes with a chance
// of one in nine for a product the farm can make; from day 17 on, and otherwise with a chance of
// one in 25, the oldest request is withdrawn. Draws a and w every day, and k when a request may
// come.
void SopimusTarjoukset(Peli& p);
// The contracts window's hidden button "lisää sopimus": one request drawn as the day's are, without
// the chance, the day limit, the event line and the phone.
void LisääSopimus(Peli& p);
// The month end: the request list emptied (the phone icon stays as it is).
void TyhjennäTarjoukset(Peli& p);

// The month end's settlement (`SopimustenTilitys`), slot by slot: a stock that covers the amount
// delivers and is paid, and the month end that finds no months left then completes the contract
// with its bonus; a short stock fails it against its penalty. Each failure and completion waits on
// the lawyer's popup.
void SopimustenTilitys(Peli& p);

} // namespace vorna
