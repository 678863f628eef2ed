// The pictures drawn into the windows themselves: the gauges' and the date's pictures and the
// phone of the main window, and the event popup's picture before its first event.
#pragma once

#include <QPixmap>

namespace vorna {

QPixmap mittarienKuva(QSize koko);  // Vorna.Image1
QPixmap kalenterinKuva(QSize koko); // Vorna.Image2
QPixmap puhelimenKuva(QSize koko);  // Vorna.Puhelin
QPixmap soittimenKuva(QSize koko);  // Vorna.PlayerLogo
QPixmap maatilanKuva(QSize koko);   // ikkuna.kuva before its first event

} // namespace vorna
