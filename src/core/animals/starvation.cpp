// Starvation.
#include "core/animals/starvation.h"

#include "core/mainwindow/sound.h"
#include "core/state/numerics.h"

#include <array>
#include <cmath>
#include <string_view>

namespace vorna {

namespace {

// One adult group's entry: its species and sex, the number of faces on its death roll, and the
// event line told when one dies.
struct NälkäRyhmä {
    EläinLaji::Arvo laji;
    EläinRyhmä::Arvo ryhmä;
    int arpa; // the roll's size
    std::string_view rivi;
};

using E = EläinLaji::Arvo;
using G = EläinRyhmä::Arvo;
// A bigger roll gives fewer deaths: hens roll 4, sheep, pigs and foxes 5, cattle and horses 6.
constexpr std::array<NälkäRyhmä, 12> ryhmät = {{
    {E::Kana, G::Naaraat, 4, "Kanojasi kuoli nälkään!"},
    {E::Kana, G::Urokset, 4, "Kukkojasi kuoli nälkään!"},
    {E::Lammas, G::Naaraat, 5, "Lampaitasi kuoli nälkään!"},
    {E::Lammas, G::Urokset, 5, "Pässejäsi kuoli nälkään!"},
    {E::Sika, G::Naaraat, 5, "Emakoitasi kuoli nälkään!"},
    {E::Sika, G::Urokset, 5, "Karjujasi kuoli nälkään!"},
    {E::Kettu, G::Naaraat, 5, "Kettujasi kuoli nälkään!"},
    {E::Kettu, G::Urokset, 5, "Kettujasi kuoli nälkään!"},
    {E::Nauta, G::Naaraat, 6, "Lehmiäsi kuoli nälkään!"},
    {E::Nauta, G::Urokset, 6, "Sonnejasi kuoli nälkään!"},
    {E::Hevonen, G::Naaraat, 6, "Hevosiasi kuoli nälkään!"},
    {E::Hevonen, G::Urokset, 6, "Orejasi kuoli nälkään!"},
}};

void sakko(Peli& p)
{
    Muuttujat& m = p.m;
    // Only a roll of 0 out of the five whole values goes on to fine.
    if (std::floor(static_cast<double>(p.rnd.rnd()) * 5) != 0)
        return;
    // Worked example: cash 2000 gives w 400, and a draw of 0.5 gives a fine of 1 + 200 = 201,
    // leaving 1799. The fine is at least 1 and at most about a fifth of the cash plus one.
    const float w = csng(roundHalfEven(m.Raha / 5.0f));
    const float sakko = 1.0f + csng(roundHalfEven(p.rnd.rnd() * w));
    m.Raha = csng(m.Raha - std::floor(sakko));
    const std::string summa = toText(sakko);
    p.ui.tapahtuma("Eläinsuojeluvirasto sakotti " + summa);
    p.ui.ponnahdus("\\Kuvat\\sattumat\\tuomari.jpg",
                   "Eläinsuojeluviranomaiset tulivat tilallesi ja antoivat eläinten nälkäkuolemista sakkoa "
                   "sinulle :" + summa);
    SoitaWav(p, "Koputus");
}

} // namespace

void NälkäKuolemat(Peli& p)
{
    Muuttujat& m = p.m;
    bool kuoli = false;
    for (const NälkäRyhmä& r : ryhmät) {
        // Worked example for hens: a roll of 1, difficulty 1 and condition 50 give 1 - 1 + 1 = 1,
        // so a hen dies. A roll of 2 gives 2, and all survive. Higher difficulty kills more, and
        // better condition spares more.
        const double arpa = roundHalfEven(std::floor(static_cast<double>(p.rnd.rnd()) * r.arpa)
                                          - m.Vaikeustaso + m.Kunto / 50.0);
        // The roll is drawn before the head count is checked, so the generator's sequence does not
        // depend on which groups are empty. At most one animal dies in each group per call.
        int32_t& määrä = m.Eläinmäärät[r.laji][r.ryhmä];
        if (arpa <= 1 && määrä > 0) {
            --määrä;
            kuoli = true;
            p.ui.tapahtuma(std::string(r.rivi));
        }
    }
    if (kuoli && m.Raha > 1000)
        sakko(p);
}

} // namespace vorna
