// A player for tests.
#include "support/scripted_ui.h"

#include "core/state/window_creation_tables.h"

namespace vorna::test {

ScriptedUi::ScriptedUi()
{
    // RahaKyltti is set to 0 and each window in pääikkunanMustat to 1.
    luodut.aseta("RahaKyltti", 0);
    for (std::string_view ikkuna : pääikkunanMustat) // the main window among them
        luodut.aseta(ikkuna, 1);
}

void ScriptedUi::näytäViesti(Muuttujat& m)
{
    viestit.push_back(m.ViestiTeksti);
    // A notice (type 0) takes no scripted reply. Each question uses up the front reply, and once
    // the queue is empty it gets oletusVastaus.
    if (m.ViestiTyyppi == 0) {
        m.ViestiVastaus = "vastattu";
        return;
    }
    if (vastaukset.empty()) {
        m.ViestiVastaus = oletusVastaus;
        return;
    }
    m.ViestiVastaus = vastaukset.front();
    vastaukset.pop_front();
}

bool ScriptedUi::kysymysLaatikko(const std::string& teksti, const std::string&)
{
    kysymykset.push_back(teksti);
    // The Yes/No box uses up its scripted answers in order, then falls back to oletusKyllä.
    if (laatikkoVastaukset.empty())
        return oletusKyllä;
    bool v = laatikkoVastaukset.front();
    laatikkoVastaukset.pop_front();
    return v;
}

void ScriptedUi::ponnahdus(const std::string& kuva, const std::string& teksti)
{
    ponnahdusKuvat.push_back(kuva);
    ponnahdukset.push_back(teksti);
}

} // namespace vorna::test
