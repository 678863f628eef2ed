// Random saves to the loader. Whatever a save holds, the load never crashes or hangs, leaves
// `Ladataan` False, leaves the running game alone when it is stopped, and loads only games that
// save and load again to the same lines. A loaded game then plays a few days with autosave on: no
// day crashes or hangs, and each autosave loads back without a refusal. The input's second byte
// picks raw bytes or edits (bit 0), and the save the edits start from (bit 1).
#include "core/daycycle/day_step.h"
#include "core/daycycle/month_end.h"
#include "core/state/save_file.h"
#include "core/state/save_game.h"
#include "core/state/scramble.h"
#include "core/state/tables.h"
#include "support/busy_farm.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace vorna;

namespace {

// Answers the error reports from the input's first byte, bit by bit.
class FuzzUi : public Ui {
public:
    explicit FuzzUi(uint8_t vastaukset) : vastaukset_(vastaukset) {}
    void näytäViesti(Muuttujat& m) override { m.ViestiVastaus = m.ViestiTyyppi == 0 ? "vastattu" : "Ei"; }
    void ilmoitusLaatikko(const std::string&) override {}
    bool kysymysLaatikko(const std::string&, const std::string&) override
    {
        bool kyllä = (vastaukset_ >> (kysytty_ % 8)) & 1;
        ++kysytty_;
        return kyllä;
    }
    void ponnahdus(const std::string&, const std::string&) override {}
    void tapahtuma(const std::string&) override {}
    void näytäRaha(const std::string&) override {}
    int äänilaitteita() override { return 1; }
    void soitaÄäni(const std::string&) override {}
    void näytäKuukausiRaportti(const Raportti&) override { raporttiAuki = true; }
    bool raporttiAuki = false;

private:
    uint8_t vastaukset_;
    unsigned kysytty_ = 0;
};

Muuttujat käynnissä()
{
    Muuttujat m;
    m.OhjelmanVersio = 1.5f;
    m.TilanteenVersio = 1.5f;
    m.Pelaaja = "Pelaaja";
    m.Päivä = 1;
    m.Kuukausi = 6;
    m.Vuosi = 1980;
    m.RatsastustunninHinta = 60;
    m.Käyrät.LV = {"1", "2,5"};
    m.Käyrät.Netto = {"-3"};
    m.Tarvikkeet.Tavarat = {"Kaivo"};
    m.Eläimet.Raja.fill("0");
    m.Autotallennus = true;
    return m;
}

// The good saves the edits start from: the running game, and a farm at the limits on the day
// before its month end.
const std::vector<std::string>& perusRivit(bool rajoilla)
{
    static const std::vector<std::string> tavallinen = tilanneRivit(käynnissä());
    static const std::vector<std::string> suurin = [] {
        Muuttujat m;
        test::kuunVaihdeRajoilla(m);
        return tilanneRivit(m);
    }();
    return rajoilla ? suurin : tavallinen;
}

// Mode 1: edits to a good save, each a two-byte line number and a text up to a line feed.
std::string muokattuTallennus(const uint8_t* data, size_t size, bool rajoilla)
{
    std::vector<std::string> rivit = perusRivit(rajoilla);
    size_t i = 0;
    while (i + 2 <= size) {
        size_t rivi = (static_cast<size_t>(data[i]) << 8 | data[i + 1]) % (rivit.size() + 1);
        i += 2;
        std::string teksti;
        while (i < size && data[i] != '\n')
            teksti += static_cast<char>(data[i++]);
        ++i;
        if (rivi == rivit.size())
            rivit.resize(rivit.size() / 2);
        else
            rivit[rivi] = teksti;
    }
    try {
        return SekoitaTiedosto(rivit);
    } catch (const AjoVirhe&) {
        return {};
    }
}

void varmista(bool ehto)
{
    if (!ehto)
        std::abort();
}

// The game as the continue sets it up after a load, then three days; the autosave is read back.
void pelaaPäiviä(Peli& p, FuzzUi& ui)
{
    AsetaNormaaliPalkat(p.m);
    AsetaLihamäärät(p.m);
    AsetaPerusHinnat(p);
    p.m.Vuodenaika = std::string(vuodenaikaKuukaudelle(p.m.Kuukausi));
    Naapurit n;
    n.TallennaTilanne = [](Peli& q) {
        Muuttujat luettu = q.m;
        varmista(lueTilanneRivit(tilanneRivit(q.m), luettu, [](const AjoVirhe&) { return false; }));
    };
    Päivänkulku kulku(n);
    for (int päivä = 0; päivä < 3; ++päivä) {
        kulku.SeuraavaPäivä(p);
        if (ui.raporttiAuki) {
            ui.raporttiAuki = false;
            SuljeKuukausiRaportti(p);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    std::string sav = (data[1] & 1) ? muokattuTallennus(data + 2, size - 2, data[1] & 2)
                                    : std::string(reinterpret_cast<const char*>(data + 2), size - 2);
    Muuttujat m = käynnissä();
    Random rnd;
    FuzzUi ui(data[0]);
    Peli p{m, rnd, ui};
    const Muuttujat ennen = m;
    bool ladattu = lataaTilanne(p, sav);
    varmista(!m.Ladataan);
    if (!ladattu) {
        Muuttujat vertailu = m;
        vertailu.VirheLaskuri = ennen.VirheLaskuri;
        vertailu.VirheJatka = ennen.VirheJatka;
        vertailu.VirhePaikka = ennen.VirhePaikka;
        varmista(vertailu == ennen);
        return 0;
    }
    varmista(m.VirheLaskuri == 0);
    // The loaded game saves, and loads back to the same lines.
    const std::vector<std::string> rivit = tilanneRivit(m);
    std::string uudestaan = SekoitaTiedosto(rivit);
    Muuttujat toinen = m;
    varmista(lueTilanneRivit(PuraTiedosto(uudestaan), toinen, [](const AjoVirhe&) { return false; }));
    varmista(tilanneRivit(toinen) == rivit);
    pelaaPäiviä(p, ui);
    return 0;
}
