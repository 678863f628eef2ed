// Every window of the game, by name: a window is created on its first touch.
#include "ui/shell/ikkunat.h"

#include "ui/animals/elaimet.h"
#include "ui/animals/hevostalli.h"
#include "ui/animals/ravit.h"
#include "ui/highscores/topten.h"
#include "ui/land/kylvo.h"
#include "ui/land/nosto.h"
#include "ui/land/pellot.h"
#include "ui/buildings/rakennukset.h"
#include "ui/buildings/tarvikkeet.h"
#include "ui/bank/pankki.h"
#include "ui/contracts/sopimukset.h"
#include "ui/mainwindow/cash_sign.h"
#include "ui/mainwindow/message.h"
#include "ui/mainwindow/placeholder.h"
#include "ui/mainwindow/popup.h"
#include "ui/mainwindow/report.h"
#include "ui/mainwindow/vorna.h"
#include "ui/products/tuotteet.h"
#include "ui/start/alku.h"
#include "ui/status/kayrat.h"
#include "ui/status/tilanne.h"
#include "ui/workforce/tyovoima.h"

namespace vorna {

// Called from the Sovellus constructor, after the game window and pictures exist and before the
// close question is hooked up.
void rekisteröiIkkunat(Ikkunat& ikkunat)
{
    // Placeholders go in before the finished windows.
    rekisteröiPaikkaikkunat(ikkunat); // feature windows not built yet; built ones follow
    // Sovellus's close hook tests for a window named "Alku"; while one exists, closing just closes
    // instead of asking the quit question.
    ikkunat.rekisteröi<Alku>();
    // QtUi looks up Vorna, Ikkuna, RahaKyltti and RaporttiIkkuna by type; all four are registered
    // in this list.
    ikkunat.rekisteröi<Vorna>();
    ikkunat.rekisteröi<Message>();
    ikkunat.rekisteröi<Ikkuna>();
    ikkunat.rekisteröi<RahaKyltti>();
    ikkunat.rekisteröi<RaporttiIkkuna>();
    ikkunat.rekisteröi<Tuotteet>();
    ikkunat.rekisteröi<Eläimet>();
    ikkunat.rekisteröi<Tilanne>();
    ikkunat.rekisteröi<Pellot>();
    ikkunat.rekisteröi<Kylvö>();
    ikkunat.rekisteröi<Nosto>();
    ikkunat.rekisteröi<Rakennukset>();
    ikkunat.rekisteröi<Tarvikkeet>();
    ikkunat.rekisteröi<Työvoima>();
    ikkunat.rekisteröi<Pankki>();
    ikkunat.rekisteröi<Sopimukset>();
    ikkunat.rekisteröi<Käyrät>();
    ikkunat.rekisteröi<Hevostalli>();
    ikkunat.rekisteröi<Ravit>();
    ikkunat.rekisteröi<Topten>();
}

} // namespace vorna
