// The month end: herd, contracts, planting, loan and deposit, wages, the monthly report, the
// cash settlement, the monthly counters, the date and season, and the autosave.
#pragma once

#include "core/daycycle/monthly_report.h"

namespace vorna {

// Closes the month that `Päivä` 31 ends and returns its report (also shown through the Ui).
// A run-time error abandons the remaining steps but still moves the date to day 1 of the next
// month before it is passed on; the autosave then does not run.
Raportti KuukaudenVaihde(Peli& p, const Naapurit& naapurit);

// The report window's close button after a monthly report: the month's turnover is cleared.
void SuljeKuukausiRaportti(Peli& p);

// Last month's feed costs from this month's feed eaten (the product taken wide).
void TyhjennäSyönnit(Muuttujat& m);
// Last month's product incomes from this month's.
void TyhjennäTulot(Muuttujat& m);

// The steps, in the order the month end runs them (the planting is the forester's own rule).
int32_t LainanKorko(Muuttujat& m);             // returns the forced repayment
void TalletuksenKorko(Muuttujat& m);            // up to the deposit's limit
void Tilitys(Muuttujat& m, const KuukaudenSummat& summat);

} // namespace vorna
