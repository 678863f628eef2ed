// The message protocol over the player interface.
#include "core/state/ui.h"

namespace vorna {

std::string Viesti(Peli& p, const std::string& teksti, uint8_t tyyppi)
{
    p.m.ViestiVastaus.clear();
    p.m.ViestiTeksti = teksti;
    p.m.ViestiTyyppi = tyyppi;
    p.ui.näytäViesti(p.m);
    return p.m.ViestiVastaus;
}

} // namespace vorna
