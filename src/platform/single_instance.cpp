// One copy of the game at a time.
#include "platform/single_instance.h"

#include <QString>

namespace vorna::platform {

YksiKopio::YksiKopio(const Kansiot& kansiot)
    : lukko_(std::make_unique<QLockFile>(QString::fromStdString((kansiot.data / "vorna.lock").string())))
{
    lukko_->setStaleLockTime(0); // a lock left by a copy that is gone is taken over
    ainoa_ = lukko_->tryLock(0);
}

void YksiKopio::vapauta()
{
    if (ainoa_)
        lukko_->unlock();
    ainoa_ = false;
}

} // namespace vorna::platform
