// Ranking a finished game into its goal's high-score list, and the list window's openings and
// close, as rules.
#pragma once

#include "core/highscores/highscore_lists.h"

#include <functional>
#include <optional>

namespace vorna {

// Game days from 1.6.1980 to the game's date (the million list's value; fewer is better).
long long miljoonanPäivät(const Muuttujat& m);

// The value of the finished game as the list shows and stores it: the score's whole part, or the
// million list's days.
std::string pelinArvo(const Muuttujat& m, const EnnätysLaji& laji);

// The place 1..10 that a value earns: above the first entry it beats (an empty place is beaten
// by any value); a value equal to listed ones goes below them. None past the tenth place.
std::optional<int> listanSija(const EnnätysLaji& laji, const Ennätyslista& lista, std::string_view arvo);

// Puts the entry at `sija`, moving the lower places down one; the tenth drops out.
void lisääListalle(Ennätyslista& lista, int sija, Ennätys uusi);

// The list window as the rules left it.
struct EnnätysNäkymä {
    std::optional<std::string> otsikko; // none: the window keeps the title it has
    const EnnätysLaji* laji = nullptr;   // null for a goal that has no list
    Ennätyslista lista;
    bool koskematon = false;             // a damaged list: it takes no game and is not written
    std::optional<int> uusiSija;         // the place the finished game took
};

// `NäytäListat`: the current goal's list for viewing ("Ennätys listat", and after the reset).
EnnätysNäkymä NäytäListat(Peli& p, const Kansiot& kansiot);

// `LaskeListat`: the list with the finished game ranked into it; the player is told when it earns
// no place (always on a damaged list) and asked for a name when it does. `avattu` shows the list
// as read before that.
EnnätysNäkymä LaskeListat(Peli& p, const Kansiot& kansiot,
                          const std::function<void(const EnnätysNäkymä&)>& avattu = {});

// The list window's "Sulje": a click; before the game has ended nothing more (false: back to the
// status window). After the end the story box goes, the list shown is written unless it is
// damaged (the player may try again when the write fails), and the program ends (true).
bool SuljeListat(Peli& p, const Kansiot& kansiot, const EnnätysNäkymä& näkymä);

extern const char* const eiListalleViesti;
extern const char* const nimiKehote;
extern const char* const nimiOtsikko;
extern const char* const tyhjäTavoiteViesti;

} // namespace vorna
