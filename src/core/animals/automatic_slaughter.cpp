// The automatic slaughter.
#include "core/animals/automatic_slaughter.h"

#include "core/animals/animal_tables.h"
#include "core/animals/slaughter_limit.h"
#include "core/mainwindow/readouts.h"
#include "core/state/numerics.h"

#include <array>

namespace vorna {

namespace {

using L = TuoteLaji::Arvo;
namespace T = TyöntekijäLaji;

// The butcher's species in his order, each by the kind of its females (the males follow it).
constexpr std::array<int, 4> teurastajanLajit = {0, 4, 2, 6}; // Lehmä, Lammas, Emakko, Kana
constexpr int kettu = 8;

struct Päivä {
    Peli& p;
    double kuorma; // the store load of the morning

    // Takes kind `tyyppi` down towards its limit with `tekijöitä` + 1 passes; false when the
    // store was full and the day's slaughter stops.
    template <class Teurasta>
    bool laske(int tyyppi, int32_t tekijöitä, Teurasta teurasta)
    {
        Muuttujat& m = p.m;
        const int32_t raja = teurasRaja(m, static_cast<TeurasRaja::Arvo>(eläinTyypit[tyyppi].raja));
        int32_t& määrä = eläinMäärä(m, tyyppi);
        for (long long kierros = 0; kierros <= tekijöitä && raja < määrä; ++kierros) {
            if (static_cast<double>(m.VarastonKoko) < kuorma) {
                p.ui.tapahtuma("Varaston tilanpuute esti teurastuksen.");
                return false;
            }
            --määrä;
            teurasta(tyyppi);
        }
        return true;
    }
};

bool teurastaja(Päivä& d)
{
    Muuttujat& m = d.p.m;
    const int32_t teurastajia = m.Työntekijät[T::Teurastaja];
    if (teurastajia <= 0)
        return true;
    auto liha = [&m](int tyyppi) {
        m.Varasto[L::Liha] += static_cast<float>(m.Lihamäärät[static_cast<size_t>(tyyppi)]);
    };
    for (int naaras : teurastajanLajit) {
        if (!m.Eläimet.Teuras[static_cast<size_t>(eläinTyypit[naaras].laatikko)])
            continue;
        for (int tyyppi : {naaras, naaras + 1})
            if (!d.laske(tyyppi, teurastajia, liha))
                return false;
    }
    return true;
}

bool nahkuri(Päivä& d)
{
    Muuttujat& m = d.p.m;
    const int32_t nahkureita = m.Työntekijät[T::Nahkuri];
    if (nahkureita <= 0 || !m.Eläimet.Teuras[TeurasLaatikko::Kettu])
        return true;
    auto nylje = [&m](int) {
        m.Varasto[L::Turkki] += 1;
        m.Raha -= 500;
        m.Varasto[L::Turkki] += 1;
    };
    for (int tyyppi : {kettu, kettu + 1})
        if (!d.laske(tyyppi, nahkureita, nylje))
            return false;
    return true;
}

} // namespace

void AutomaattiTeurastus(Peli& p)
{
    try {
        Päivä d{p, roundHalfEven(varastonSumma(p.m))};
        if (teurastaja(d) && nahkuri(d))
            p.m.VirheLaskuri = 0;
    } catch (const AjoVirhe&) {
        p.m.VirhePaikka = "Moduulissa. Automaatti teurastaessa.";
        p.ui.ilmoitusLaatikko("Vorna peli suoritti virhetilan, todennäköinen syy on että sinulla on todella paljon "
                              "tavaraa ja pelin muuttujat eivät ymmärrä noin suuria lukuja.");
    }
}

} // namespace vorna
