// The message protocol over the player interface.
#include "core/state/ui.h"

#include "core/mainwindow/sound.h"
#include "core/state/window_creation_tables.h"

namespace vorna {

std::string Viesti(Peli& p, const std::string& teksti, uint8_t tyyppi)
{
    p.m.ViestiVastaus.clear();
    p.m.ViestiTeksti = teksti;
    p.m.ViestiTyyppi = tyyppi;
    LuoIkkuna(p, "Message");
    for (std::string_view ikkuna : viestinEstämät)
        LuoIkkuna(p, ikkuna);
    p.ui.näytäViesti(p.m);
    SoitaWav(p, "klik");
    ViestinUusiTausta(p);
    return p.m.ViestiVastaus;
}

void SuljePelinPonnahdus(Peli& p)
{
    p.m.IkkunanAvaaja.clear();
    p.ui.suljePonnahdus();
}

std::string PonnahdusSuljettu(Muuttujat& m)
{
    std::string seuraava;
    if (!m.Tilanne.TarinaNäkyy) // the last day's events come after the story
        seuraava = m.IkkunanAvaaja == "Työvoima" ? "Työvoima" : "Vorna";
    m.IkkunanAvaaja.clear();
    return seuraava;
}

} // namespace vorna
