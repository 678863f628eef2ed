// A save's two files on disk: the `.sav` and its `.fxf` replaced as a pair, a pair that an
// interrupted save left among its temporaries and backups found again, and the tidying at start.
#pragma once

#include "core/state/file_io.h"
#include "core/state/paths.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vorna {

// The largest save the load reads: far beyond any game, as a century of chart lists is some
// hundred kilobytes.
inline constexpr size_t suurinTallennus = size_t{64} << 20;

struct TilannePari {
    std::optional<std::string> sav; // missing when there is no such regular file or it is too large
    std::optional<std::string> fxf;
    bool savLiianSuuri = false;     // the `.sav` is over `suurinTallennus`
};

// Replaces save `nimi`'s `.sav` and `.fxf` together: at every point of it the name loads either
// the old game or the new one. A save left half-replaced before is put right first; when that
// fails, nothing is written (the fault is thrown).
void kirjoitaTilannePari(const Kansiot& kansiot, std::string_view nimi, const std::string& sav,
                         Levy& levy = oletusLevy());

// Save `nimi`'s files as the load reads them. Where an interrupted save left files behind, the
// first pair whose signature fits is taken: the `.sav` and `.fxf` themselves, else the new files
// of the save, else the old ones it kept aside. A pair found that way is moved back in place and
// the leftovers are removed; no step of it removes the only copy of either file, so a second
// interruption still leaves the pair to find. Otherwise the `.sav` and `.fxf` as they lie.
TilannePari lueTilannePari(const Kansiot& kansiot, std::string_view nimi, Levy& levy = oletusLevy());

// At the game's start: every save an interrupted write left half-replaced is put right, and the
// temporary files of interrupted writes are removed.
void siivoaKeskeneräiset(const Kansiot& kansiot, Levy& levy = oletusLevy());

} // namespace vorna
