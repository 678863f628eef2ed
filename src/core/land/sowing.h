// The sowing window's rules: the plan of whole hectares per crop within the field, the seed
// panel, the care options, the itemised cost estimate and the sowing that pays it.
#pragma once

#include "core/land/land_tables.h"
#include "core/state/report.h"
#include "core/state/ui.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vorna {

// Everything the sowing window shows. The window is never unloaded, so this lasts for the
// whole run: across openings, loads and new games.
struct KylvöTila {
    // The plan, hectares per crop, and the area labels.
    std::array<int32_t, kasvejaKylvössä> suunnitelma{};
    float Peltoz = 0;
    int32_t kylvetään = 0;
    int32_t eikylvetä = 0;
    // The care options.
    bool Lannoitetaan = false;
    bool Myrkytetään = false;
    bool Ojitetaan = false;
    // The seed panel: the chosen crop (-1 none yet), its unit price and change, the amount in
    // hectares and its purchase total.
    int kasvi = -1;
    float hinta = 0;
    int16_t kurssi = 0;
    int32_t määrä = 0;
    double yhteensä = 0;
    // The last estimate: its total, the planned hectares, the manure it takes from the stock
    // and its printed lines.
    int32_t KustannusArvio = 0;
    int32_t SuunniteltuAla = 0;
    int32_t lantaaVarastosta = 0;
    std::vector<RaportinRivi> kustannukset;
};

// The seed panel's title: the crop's name, "Otsikko" before the first choice.
std::string kasvinOtsikko(const KylvöTila& t);
// The unit price as the panel shows it.
std::string kasvinHintaTeksti(const KylvöTila& t);

// The area labels. The plan is first kept within the whole field (a field sold since the plan
// was made takes its hectares from the last crops of the plan).
void PäivitäMäärät(const Muuttujat& m, KylvöTila& t);

// A click on a crop picture: the seed panel shows the crop; the amount starts at 0.
void valitseKasvi(const Muuttujat& m, KylvöTila& t, KasviLaji::Arvo c);

// "+" up to the unplanned whole hectares, "-" down to 0; the purchase total follows.
void KylvöPlus(KylvöTila& t);
void KylvöMiinus(KylvöTila& t);

// "Hyväksy": the amount joins the chosen crop's plan, at most the field still unplanned; then
// the area labels and the estimate. With the field all planned the amount goes back to 0.
void HyväksyMäärä(const Muuttujat& m, KylvöTila& t);

// A click on a crop's plan row: that crop's plan goes to 0, then the labels and the estimate.
void TyhjennäSuunnitelma(const Muuttujat& m, KylvöTila& t, KasviLaji::Arvo c);

// The three option boxes, with the box's new tick; then the labels and the estimate.
enum class KylvöValinta { Lannoitetaan, Myrkytetään, Ojitetaan };
void asetaKylvöValinta(const Muuttujat& m, KylvöTila& t, KylvöValinta valinta, bool päällä);

// The estimate of the plan and options: seeds, ploughing, manure, pest control and drainage.
void LaskeKylvönKulut(const Muuttujat& m, KylvöTila& t);

// "Aloita kylväminen": the estimate is made afresh for the plan as it stands; too little cash
// is refused with a notice. Otherwise the sowing is recorded, the estimate paid and the manure
// it counts from the stock taken. True when sown: the land window then offers the harvest.
bool AloitaKylväminen(Peli& p, KylvöTila& t);

// "Peruuta kylvö": the plan and its area labels go to 0 and the estimate follows.
void PeruutaKylvö(const Muuttujat& m, KylvöTila& t);

} // namespace vorna
