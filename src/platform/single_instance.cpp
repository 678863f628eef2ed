// One copy of the game at a time.
#include "platform/single_instance.h"

#include <QString>

#include <cerrno>

namespace vorna::platform {

YksiKopio::YksiKopio(const Kansiot& kansiot)
    : lukko_(std::make_unique<QLockFile>(QString::fromStdString((kansiot.data / "vorna.lock").string())))
{
    lukko_->setStaleLockTime(0); // a lock left by a copy that is gone is taken over
    ainoa_ = lukko_->tryLock(0);
    if (ainoa_)
        return;
    qint64 pid = 0;
    QString kone, ohjelma;
    switch (lukko_->error()) {
    case QLockFile::LockFailedError:
        if (lukko_->getLockInfo(&pid, &kone, &ohjelma))
            break; // the game is already running
        vika_ = datakansioEiKäy(kansiot.data, "sen lukkotiedoston vorna.lock paikalla on jotain muuta");
        break;
    case QLockFile::PermissionError:
        vika_ = datakansioEiKäy(kansiot.data, "lukkotiedostoa vorna.lock ei saa luoda, " + syyTekstinä(EACCES));
        break;
    default:
        vika_ = datakansioEiKäy(kansiot.data, "lukkotiedostoa vorna.lock ei voitu luoda eikä lukea");
        break;
    }
}

void YksiKopio::vapauta()
{
    if (ainoa_)
        lukko_->unlock();
    ainoa_ = false;
}

} // namespace vorna::platform
