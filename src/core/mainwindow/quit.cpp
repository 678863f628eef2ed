// Quitting the game.
#include "core/mainwindow/quit.h"

#include "core/mainwindow/sound.h"

namespace vorna {

const char* const LopetusOhje = "Tämä valikko sulkee vornan välittömästi, ilman eläkkeelle jäämistä.";

void LopetusKysymys(Peli& p)
{
    SoitaWav(p, "klik");
    // Only the exact text "Kyllä" ends the game; any other answer returns with the game as it was.
    if (Kysy(p, "Oletko varma että lopetat pelin suoraan ilman eläkkeelle siirtymistä?") == "Kyllä")
        LopetaPeli(p);
}

} // namespace vorna
