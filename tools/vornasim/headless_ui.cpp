// The player of vornasim.
#include "headless_ui.h"

#include "verbs.h"

#include <ostream>
#include <utility>

namespace vorna::sim {

TulostavaUi::TulostavaUi(std::ostream& ulos, std::ostream& virheet, std::string vastaus)
    : ulos_(ulos), virheet_(virheet), vastaus_(std::move(vastaus))
{
}

void TulostavaUi::näytäViesti(Muuttujat& m)
{
    ilmoitusLaatikko(m.ViestiTeksti);
    if (m.ViestiTyyppi == 0) {
        m.ViestiVastaus = "vastattu";
        return;
    }
    m.ViestiVastaus = kerran_.empty() ? vastaus_ : std::exchange(kerran_, {});
}

void TulostavaUi::ilmoitusLaatikko(const std::string& teksti) { ulos_ << "notice: " << yhdelleRiville(teksti) << '\n'; }

bool TulostavaUi::kysymysLaatikko(const std::string& teksti, const std::string& otsikko)
{
    ++virheraportteja;
    virheet_ << otsikko << ": " << teksti << '\n';
    return true; // go on, so one run shows every fault
}

void TulostavaUi::ponnahdusJaOdota(const std::string&, const std::string& teksti)
{
    ulos_ << "popup: " << yhdelleRiville(teksti) << '\n';
}

void TulostavaUi::soittopyyntö(const std::string& tuote, bool tuli, bool)
{
    ulos_ << "offer: " << tuote << (tuli ? " arrived" : " withdrawn") << '\n';
}

void TulostavaUi::tapahtuma(const std::string& rivi) { ulos_ << rivi << '\n'; }

} // namespace vorna::sim
