// The herd-limit boxes of the automatic slaughter: what a box makes of its own text.
#pragma once

#include <string>
#include <string_view>

namespace vorna {

// A limit box's text after its change handler: the number floored to a whole number as decimal
// text; "0" for a negative number and for a text that is no number or does not fit 32 bits.
std::string TeurasRajaNormaaliksi(std::string_view teksti);

} // namespace vorna
