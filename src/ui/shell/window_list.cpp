// Every window of the game, by name: a window is created on its first touch.
#include "ui/shell/ikkunat.h"

#include "ui/mainwindow/vorna.h"
#include "ui/products/tuotteet.h"
#include "ui/start/alku.h"

namespace vorna {

void rekisteröiIkkunat(Ikkunat& ikkunat)
{
    ikkunat.rekisteröi<Alku>();
    ikkunat.rekisteröi<Vorna>();
    ikkunat.rekisteröi<Tuotteet>();
}

} // namespace vorna
