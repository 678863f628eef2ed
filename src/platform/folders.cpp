// The game's folders on this machine.
#include "platform/folders.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace vorna::platform {

Kansiot pelinKansiot()
{
    Kansiot k;
    k.ohjelma = QCoreApplication::applicationDirPath().toStdString();
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    k.data = (base + "/vorna/Data").toStdString();
    return k;
}

} // namespace vorna::platform
