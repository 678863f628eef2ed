// One copy of the game at a time: a lock file in the player's data folder.
#pragma once

#include "core/state/paths.h"

#include <QLockFile>

#include <memory>

namespace vorna::platform {

class YksiKopio {
public:
    explicit YksiKopio(const Kansiot& kansiot);
    // False when another copy of the game holds the lock.
    bool ainoa() const { return ainoa_; }
    // Gives the lock up (the game is ending).
    void vapauta();

private:
    std::unique_ptr<QLockFile> lukko_;
    bool ainoa_ = false;
};

} // namespace vorna::platform
