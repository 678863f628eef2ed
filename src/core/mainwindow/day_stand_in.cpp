// TEMPORARY: the date of the next day until the day cycle lands.
#include "core/mainwindow/day_stand_in.h"

#include "core/state/numerics.h"
#include "core/state/tables.h"

namespace vorna {

void seuraavaPäiväTilapäinen(Muuttujat& m)
{
    m.Päivä = checkedByte(m.Päivä + 1LL);
    if (m.Päivä <= 30)
        return;
    m.Päivä = 1;
    m.Kuukausi = checkedByte(m.Kuukausi + 1LL);
    if (m.Kuukausi > 12) {
        m.Kuukausi = 1;
        m.Vuosi = checked16(m.Vuosi + 1LL);
    }
    m.Vuodenaika = std::string(vuodenaikaKuukaudelle(m.Kuukausi));
}

} // namespace vorna
