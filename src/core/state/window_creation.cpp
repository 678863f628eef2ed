// The windows' load-time draws, made when the game creates the windows.
#include "core/state/window_creation.h"

#include "core/state/tables.h"
#include "core/state/ui.h"
#include "core/state/window_creation_tables.h"

#include <algorithm>
#include <cmath>

namespace vorna {

namespace {

// Scales the generator's value by n and takes the floor, as Int(Rnd * n). For example, 0.7 with n
// 3 gives 2.
int nosto(Random& rnd, int n) { return static_cast<int>(std::floor(rnd.rnd() * static_cast<float>(n))); }

// Returns the first table row with exactly this window name, or null for a window that draws
// nothing.
const IkkunanArvonta* arvonta(std::string_view ikkuna)
{
    auto it = std::find_if(latausArvonnat.begin(), latausArvonnat.end(),
                           [&](const IkkunanArvonta& a) { return a.ikkuna == ikkuna; });
    return it == latausArvonnat.end() ? nullptr : &*it;
}

// A header draw gives nosto(3) + 1, and the message background gives nosto(2).
int latauksenArvo(Random& rnd, Latausarvonta a)
{
    return a == Latausarvonta::Otsikko ? nosto(rnd, 3) + 1 : nosto(rnd, 2);
}

} // namespace

int LuodutIkkunat::arvo(std::string_view ikkuna) const
{
    auto it = luodut_.find(ikkuna);
    // A window that does not exist reads as 0, the same as one whose load draws nothing.
    return it == luodut_.end() ? 0 : it->second;
}

void LuodutIkkunat::poista(std::string_view ikkuna)
{
    if (auto it = luodut_.find(ikkuna); it != luodut_.end())
        luodut_.erase(it);
}

void LuoIkkuna(Peli& p, std::string_view ikkuna)
{
    LuodutIkkunat& luodut = p.ui.luodut;
    // A window that already exists is not created again, so its earlier draw stays.
    if (luodut.olemassa(ikkuna))
        return;
    luodut.aseta(ikkuna, 0); // a touch from its own load finds it
    if (const IkkunanArvonta* a = arvonta(ikkuna))
        luodut.aseta(ikkuna, latauksenArvo(p.rnd, a->arvonta));
    if (ikkuna == "Tarvikkeet") // the equipment window's lists: nothing owned yet
        alustaTarvikelistat(p.m.Tarvikkeet);
    // The cash sign is created first, then the blackened windows in table order. "Vorna" is in
    // that list too and returns at once, because its entry already exists.
    if (ikkuna == "Vorna") {
        LuoIkkuna(p, "RahaKyltti");
        for (std::string_view musta : pääikkunanMustat)
            LuoIkkuna(p, musta);
    }
}

void PuraIkkuna(Peli& p, std::string_view ikkuna) { p.ui.luodut.poista(ikkuna); }

std::string luontiKuva(const Peli& p, std::string_view ikkuna)
{
    const IkkunanArvonta* a = arvonta(ikkuna);
    // A listed window that does not exist yet has no picture; this looks up nothing and draws
    // nothing.
    if (!a || !p.ui.luodut.olemassa(ikkuna))
        return {};
    const int n = p.ui.luodut.arvo(ikkuna);
    // For the message window the value is the index 0 or 1 into viestinTaustat. For every other
    // listed window it is the header number.
    if (a->arvonta == Latausarvonta::Viestitausta)
        return std::string(viestinTaustat[n]);
    return "\\kuvat\\otsikko" + std::to_string(n) + ".jpg";
}

// Creates the "Message" entry if it is missing, and otherwise overwrites its value with a new
// draw.
void ViestinUusiTausta(Peli& p) { p.ui.luodut.aseta("Message", latauksenArvo(p.rnd, Latausarvonta::Viestitausta)); }

} // namespace vorna
