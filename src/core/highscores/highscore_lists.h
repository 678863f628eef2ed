// The three high-score lists, one per game goal: their files, their default entries, reading,
// writing and the reset of all three.
#pragma once

#include "core/state/paths.h"
#include "core/state/ui.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vorna {

inline constexpr int ListanPaikkoja = 10;

// One goal's list: its goal text, file, window title, which way its values are better, and the
// values the reset writes (place 1 first).
struct EnnätysLaji {
    std::string_view tavoite;
    std::string_view tiedosto;
    std::string_view otsikko;
    bool pieninParas; // the million list: fewer days is better
    std::array<int, ListanPaikkoja> oletusArvot;
};
extern const std::array<EnnätysLaji, 3> ennätysLajit;

// The list of a goal text; null for a text that is no goal.
const EnnätysLaji* ennätysLaji(std::string_view tavoite);

// One place: a name and a value as text. An empty place has an empty value.
struct Ennätys {
    std::string nimi;
    std::string arvo;
    bool operator==(const Ennätys&) const = default;
};
using Ennätyslista = std::array<Ennätys, ListanPaikkoja>;

// The reset's list: "Testi" at every place with the list's default values.
Ennätyslista oletusLista(const EnnätysLaji& laji);

// The file's twenty lines: the ten names, then the ten values. Places left empty take the
// reset's entry of that place, never better than the entry above, so the file is always whole.
std::vector<std::string> listanRivit(const EnnätysLaji& laji, const Ennätyslista& lista);

// Reads a list. A missing file (or no regular file in its place) is an empty list, and so is an
// empty one; both set `vaurioitunut`. A file that cannot be read, has too few lines or a value that is
// no number is shown as read, the lines it lacks empty, and `vaurioitunut` and `koskematon` are
// set: its records are kept as they are, so it takes no game and is never written over.
struct LuettuLista {
    Ennätyslista lista;
    bool vaurioitunut = false; // the player is told that the file could not be read
    bool koskematon = false;   // its records are kept: no game enters it and it is not written
};
LuettuLista LueEnnätyslista(const Kansiot& kansiot, const EnnätysLaji& laji);

// Writes a list whole and atomically. Throws AjoVirhe when it cannot be written.
void KirjoitaEnnätyslista(const Kansiot& kansiot, const EnnätysLaji& laji, const Ennätyslista& lista);

// Writes a list after a finished game; when the write fails the player is told and, when the list
// holds the game's new record, asked to try again. False when it was not written.
bool TallennaEnnätyslista(Peli& p, const Kansiot& kansiot, const EnnätysLaji& laji, const Ennätyslista& lista,
                          bool uusiEnnätys = true);

// "Tyhjennä listat": the click, the question, and on "Kyllä" all three files written with their
// reset lists as one. True when the lists were reset.
bool TyhjennäListat(Peli& p, const Kansiot& kansiot);

// The messages of the lists.
extern const char* const vaurioViesti;
extern const char* const tyhjennysKysymys;
extern const char* const tyhjennysVirhe;

} // namespace vorna
