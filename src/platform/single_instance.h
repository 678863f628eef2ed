// One copy of the game at a time: a lock file in the player's data folder.
#pragma once

#include "core/state/paths.h"

#include <QLockFile>

#include <memory>
#include <string>

namespace vorna::platform {

class YksiKopio {
public:
    explicit YksiKopio(const Kansiot& kansiot);
    // False when the lock is not ours: another copy of the game holds it, or it could not be
    // taken at all (`vika()` then tells why).
    bool ainoa() const { return ainoa_; }
    // Why the lock could not be taken for another reason than a running copy, naming the folder
    // and the cause; empty when it was taken or another copy holds it.
    const std::string& vika() const { return vika_; }
    // Gives the lock up (the game is ending).
    void vapauta();

private:
    std::unique_ptr<QLockFile> lukko_;
    bool ainoa_ = false;
    std::string vika_;
};

} // namespace vorna::platform
