// The save file's entries, described once: the writer and the reader both walk this table.
#pragma once

#include "core/state/game_state.h"

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vorna {

// How an entry stands on its line.
enum class Muoto {
    Luku,           // a number of the field's width, print form (" 5 ")
    Liuku,          // float32, seven significant digits, decimal comma
    Totuus,         // "True" / "False"
    Teksti,         // text as it is (also a label's caption and a text box's text)
    Valintaruutu,   // a check box: " 0 " or " 1 "
    Vierityspalkki, // a scroll bar's position, as a number
    ListanMäärä,    // a list's item count
    ListanRivit,    // the list's items, as many lines as the count before says
};

// Item i of a run of entries, as a field of the record.
template <class T>
using Pääsy = T& (*)(Muuttujat&, int);
using Kenttä = std::variant<Pääsy<float>, Pääsy<uint8_t>, Pääsy<int16_t>, Pääsy<int32_t>, Pääsy<bool>,
                            Pääsy<std::string>, Pääsy<std::vector<std::string>>>;

// One visitor of a field's kinds from a lambda a kind.
template <class... F>
struct Yhdistä : F... {
    using F::operator()...;
};
template <class... F>
Yhdistä(F...) -> Yhdistä<F...>;

// The values a number may take on loading: pienin..suurin, a whole number in steps of askel. A
// value outside is error 380. These are the load's checks of the entries: a check of a setting
// goes to its row in save_tables.cpp.
struct Rajat {
    long long pienin;
    long long suurin = std::numeric_limits<long long>::max();
    long long askel = 1;
};

// A run of consecutive entries: entry `ensimmäinen + i` holds item i of `kenttä`.
struct TallennusJakso {
    int ensimmäinen;
    int määrä;
    Muoto muoto;
    Kenttä kenttä;
    std::optional<Rajat> rajat = std::nullopt;
    Pääsy<float> kirjoitettava = nullptr; // written in the entry's place instead (entry 1)
};

inline constexpr int tallennusMerkintöjä = 322;
extern const std::array<TallennusJakso, 69> tallennusJaksot;

} // namespace vorna
