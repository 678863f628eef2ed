// The player of vornasim.
#include "headless_ui.h"

#include "verbs.h"

#include <ostream>
#include <utility>

namespace vorna::sim {

// Holds the two streams by reference, so both must outlive the player; `vastaus` is the answer
// every question gets unless `vastaaKerran` set one for the next question.
TulostavaUi::TulostavaUi(std::ostream& ulos, std::ostream& virheet, std::string vastaus)
    : ulos_(ulos), virheet_(virheet), vastaus_(std::move(vastaus))
{
}

namespace {
constexpr int yrityksiä = 3; // times the same question is answered before the player gives up
}

void TulostavaUi::näytäViesti(Muuttujat& m)
{
    // Worked out before `ilmoitusLaatikko`, because that call clears `edellinenKysymys_`; computed
    // after it, this would always be false. Type 0 is a plain notice and never counts as a repeat.
    const bool sama = m.ViestiTyyppi != 0 && m.ViestiTeksti == edellinenKysymys_;
    ilmoitusLaatikko(m.ViestiTeksti);
    if (m.ViestiTyyppi == 0) {
        m.ViestiVastaus = "vastattu";
        return;
    }
    edellinenKysymys_ = m.ViestiTeksti;
    // With `yrityksiä` 3, the same text asked a fourth time in a row reaches 4 and gets "Ei"; a
    // different question, or any line printed in between, starts the count again at 1.
    toistoja_ = sama ? toistoja_ + 1 : 1;
    if (toistoja_ > yrityksiä)
        m.ViestiVastaus = "Ei";
    else
        m.ViestiVastaus = kerran_.empty() ? vastaus_ : std::exchange(kerran_, {});
}

void TulostavaUi::ilmoitusLaatikko(const std::string& teksti)
{
    // Each output method clears the last question, so any printed line breaks a run of repeats.
    edellinenKysymys_.clear();
    ulos_ << "notice: " << yhdelleRiville(teksti) << '\n';
}

bool TulostavaUi::kysymysLaatikko(const std::string& teksti, const std::string& otsikko)
{
    edellinenKysymys_.clear();
    // main exits 1 when this count is above zero.
    ++virheraportteja;
    virheet_ << otsikko << ": " << teksti << '\n';
    return true; // go on, so one run shows every fault
}

void TulostavaUi::ponnahdusJaOdota(const std::string&, const std::string& teksti)
{
    edellinenKysymys_.clear();
    ulos_ << "popup: " << yhdelleRiville(teksti) << '\n';
}

void TulostavaUi::soittopyyntö(const std::string& tuote, bool tuli, bool)
{
    edellinenKysymys_.clear();
    ulos_ << "offer: " << tuote << (tuli ? " arrived" : " withdrawn") << '\n';
}

void TulostavaUi::tapahtuma(const std::string& rivi)
{
    edellinenKysymys_.clear();
    ulos_ << rivi << '\n';
}

} // namespace vorna::sim
