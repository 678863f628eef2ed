// The contracts' const tables: the products a call request can name with their producer tests and
// capacities, the words of a company's name, and the settlement's popup texts.
#pragma once

#include "core/state/game_state.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vorna {

// Whose count a request kind rests on: adult females of a species, workers of a kind, or the
// field area.
enum class Tuottaja : uint8_t { Eläin, Työntekijä, Pelto };

// A request kind: its name (the list's text and the slot's `Tuote`), the product it delivers, and
// the count behind it. The farm can make it while the count is above `raja`; the capacity of an
// offer is `kerroin` x the count (the field area rounded, halves to even).
struct SopimusTuote {
    std::string_view nimi;
    TuoteLaji::Arvo tuote;
    Tuottaja tuottaja;
    int laji; // species (EläinLaji) or worker kind (TyöntekijäLaji); unused for the field
    int32_t kerroin;
    float raja;
};

// `SopimusTuoteLaji`: the 18 kinds in the order of the daily draw.
inline constexpr int sopimusTuotteita = 18;
extern const std::array<SopimusTuote, sopimusTuotteita> sopimusTuotteet;

// The kind whose name is `nimi`; -1 for none.
int sopimusTuoteNimellä(std::string_view nimi);

// Whether the farm can make the kind now, and the capacity c0 an offer starts from (wide: a
// huge herd never overflows it).
bool tuottaa(const Muuttujat& m, const SopimusTuote& t);
long long kapasiteetti(const Muuttujat& m, const SopimusTuote& t);

// A company's name: a first word and a company word, each drawn evenly.
extern const std::array<std::string_view, 6> yhtiönAlku;
extern const std::array<std::string_view, 5> yhtiönSana;

// The settlement's popup picture and its five failure and five completion texts; in each the
// product word, then the penalty or the bonus, are put at the marks {P} and {S}.
inline constexpr std::string_view lakimiesKuva = "\\Kuvat\\sattumat\\lakimies.jpg";
extern const std::array<std::string_view, 5> epäonnistumisTekstit;
extern const std::array<std::string_view, 5> onnistumisTekstit;

} // namespace vorna
