// Names of the index orders, and the price, wage and yield tables every new or loaded game rebuilds.
#pragma once

#include "core/state/indexes.h"
#include "core/state/ui.h"

#include <array>
#include <string_view>

namespace vorna {

extern const std::array<std::string_view, TuoteLaji::Lukumäärä> tuotteenNimi;
extern const std::array<std::string_view, TyöntekijäLaji::Lukumäärä> työntekijänNimi;
extern const std::array<std::string_view, Tarvike::Lukumäärä> tarvikkeenNimi;
extern const std::array<std::string_view, SääKuva::Lukumäärä> sääKuvanNimi;

// The normal-wage trade of each worker kind.
extern const std::array<NormaaliPalkkaLaji::Arvo, TyöntekijäLaji::Lukumäärä> normaaliPalkkaLajiksi;

// Goals: the stored text of `Tavoite` and the start window's list text.
extern const std::array<std::string_view, Pelimoodi::Lukumäärä> tavoitteenTeksti;
extern const std::array<std::string_view, Pelimoodi::Lukumäärä> tavoitteenListaTeksti;
extern const std::array<std::string_view, Vaikeusaste::Lukumäärä> vaikeusasteenNimi;

// The bookkeeper's twenty lines in the order the panel and the save list them.
struct KirjanpitoRivi {
    std::string_view laatikko; // check box name, e.g. "MyyMuna"
    std::string_view otsikko;  // caption, e.g. "Muna"
    TuoteLaji::Arvo tuote;
};
extern const std::array<KirjanpitoRivi, TuoteLaji::Lukumäärä> kirjanpitoRivit;

// The riding-lesson price of each position 0..4 of the horse stable's price bar.
extern const std::array<int16_t, 5> ratsastustunninHinnat;

// Equipment groups of the equipment window: items 0..5, 6..23 and 24..29.
enum class TarvikeRyhmä { Tarvikkeita, Lisälaitteet, Työkoneet };
TarvikeRyhmä tarvikkeenRyhmä(int tarvike);
// The equipment window's list of the items of a group not owned.
std::vector<std::string>& ryhmänLista(TarvikkeetListat& listat, TarvikeRyhmä ryhmä);
// The item whose name is `nimi` exactly (letter case and blanks included); -1 for any other text.
int tarvikeNimellä(std::string_view nimi);
// A name among the machines with no item of its own behind it: listed, never sold.
inline constexpr std::string_view aura = "Aura";
// The lists of a new equipment window: every item in its group in item order, "Aura" last among
// the machines, nothing owned.
void alustaTarvikelistat(TarvikkeetListat& listat);
// The equipment window's lists from the ownership flags: the owned items in `Tavarat` and the
// others in their group, all in item order; "Aura" is not put back.
void rakennaTarvikelistat(Muuttujat& m);

// Season of a month ("Talvi", "Kevät", "Kesä", "Syksy"); empty for a month outside 1..12.
std::string_view vuodenaikaKuukaudelle(int kuukausi);

// Base prices of products, land and seed by difficulty and owned equipment. A value that does
// not fit shows the prices' own message box and keeps its previous value.
void AsetaPerusHinnat(Peli& p);
void AsetaNormaaliPalkat(Muuttujat& m);
void AsetaLihamäärät(Muuttujat& m);

} // namespace vorna
