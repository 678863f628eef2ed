// The bookkeeper's settings as the panel edits them.
#include "core/products/bookkeeper.h"

#include "core/mainwindow/sound.h"

namespace vorna {

void KirjanpitoRuksi(Peli& p, TuoteLaji::Arvo k, bool ruksi)
{
    p.m.Tuotteet.Myy[k] = ruksi;
    // The box is stored either way; only the click depends on Ladataan.
    if (!p.m.Ladataan)
        SoitaWav(p, "siirto");
}

void VaihdaMyyntiTyyli(Peli& p, TuoteLaji::Arvo k)
{
    SoitaWav(p, "siirto");
    std::string& tyyli = p.m.Tuotteet.Tyyli[k];
    tyyli = tyyli == tyyliKaikki ? tyyliPuolet : tyyliKaikki;
}

std::string_view myyntiAikaTeksti(int16_t rulla)
{
    // Any nonzero value, not only 1, reads "joka viikko".
    return rulla == 0 ? "joka kuukausi" : "joka viikko";
}

} // namespace vorna
