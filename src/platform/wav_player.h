// The sound effects' output: the wave files of "\Äänet\", loaded once at start and played
// through Qt Multimedia, one at a time.
#pragma once

#include "core/state/paths.h"

#include <map>
#include <memory>
#include <string>

class QSoundEffect;

namespace vorna::platform {

class WavSoitin {
public:
    // Loads every "*.wav" of "\Äänet\" under the program folder.
    explicit WavSoitin(const Kansiot& kansiot);
    ~WavSoitin();
    WavSoitin(const WavSoitin&) = delete;
    WavSoitin& operator=(const WavSoitin&) = delete;

    // The machine's sound outputs.
    static int laitteita();
    // Plays the sound "<nimi>.wav" (any letter case), stopping the one that plays; the system's
    // beep when there is no such file.
    void soita(const std::string& nimi);
    // The sounds loaded, by name in lower case.
    bool onÄäni(const std::string& nimi) const;
    // A sound plays now.
    bool soi() const;

private:
    std::map<std::string, std::unique_ptr<QSoundEffect>> äänet_;
    QSoundEffect* soiva_ = nullptr;
};

} // namespace vorna::platform
