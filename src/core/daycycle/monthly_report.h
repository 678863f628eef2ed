// The monthly report: employment subsidy, property tax, the report's lines and the month's
// chart points for buildings, net result and net wages.
#pragma once

#include "core/daycycle/neighbours.h"
#include "core/state/report.h"

#include <cstdint>

namespace vorna {

// The month end's sums that the report shows and the cash settlement charges.
struct KuukaudenSummat {
    int32_t istutus = 0;   // M: the planting cost
    int32_t lyhennys = 0;  // R: the forced loan repayment
    long long palkat = 0;  // W: the wage total, rounded; carried wide, so no wage bill is too large
    long long tuki = 0;    // S: the employment subsidy, at most W
    long long vero = 0;    // T: the property tax (0 below 50)
};

// The employment subsidy for wage total W.
long long työllistämistuki(const Muuttujat& m, long long palkat);

// The property tax before the 50 limit; the squares are taken wide, so no herd or area is too
// large for it.
long long omaisuusvero(const Muuttujat& m);

// The report step: sets the subsidy and tax into `summat`, books the extra incomes into
// `Myynnit`, recomputes `Vakuutusmaksut`, returns the report and appends the chart points.
Raportti KuukausiRaportti(Peli& p, const Naapurit& naapurit, KuukaudenSummat& summat);

} // namespace vorna
