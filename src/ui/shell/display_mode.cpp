// The display switch of the settings.
#include "ui/shell/display_mode.h"

#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"

namespace vorna {

void VaihdaResoluutio(Sovellus& s)
{
    if (!s.m.Resoluutio800)
        return;
    s.pohja().kokoNäyttö(true);
    s.m.NäyttöVaihdettu = true;
}

void PalautaResoluutio(Sovellus& s)
{
    if (s.m.NäyttöVaihdettu)
        s.pohja().kokoNäyttö(false);
}

} // namespace vorna
