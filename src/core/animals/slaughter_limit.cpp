// The herd-limit boxes' own tidying.
#include "core/animals/slaughter_limit.h"

#include "core/state/numerics.h"

namespace vorna {

std::string TeurasRajaNormaaliksi(std::string_view teksti)
{
    try {
        double raja = vbInt(parseNumber(teksti));
        if (raja < 0)
            return "0";
        return toText(static_cast<long long>(clng(raja)));
    } catch (const AjoVirhe&) {
        return "0";
    }
}

} // namespace vorna
