// Which windows draw when they are created, and which windows the main window's load and an open
// message touch.
#include "core/state/window_creation_tables.h"

namespace vorna {

// Window names are matched by exact string, so they must be spelled as the callers of LuoIkkuna
// spell them. Ten windows draw a header and one draws the message background.
const std::array<IkkunanArvonta, 11> latausArvonnat = {{
    {"Eläimet", Latausarvonta::Otsikko},      {"Rakennukset", Latausarvonta::Otsikko},
    {"Tarvikkeet", Latausarvonta::Otsikko},   {"Pellot", Latausarvonta::Otsikko},
    {"Tuotteet", Latausarvonta::Otsikko},     {"Pankki", Latausarvonta::Otsikko},
    {"Sopimukset", Latausarvonta::Otsikko},   {"Työvoima", Latausarvonta::Otsikko},
    {"Tilanne", Latausarvonta::Otsikko},      {"Käyrät", Latausarvonta::Otsikko},
    {"Message", Latausarvonta::Viestitausta},
}};

// Indexed by the message window's drawn value, 0 or 1.
const std::array<std::string_view, 2> viestinTaustat = {"\\kuvat\\peltosumu.jpg", "\\kuvat\\peltosumu2.jpg"};

// Touched in this order when "Vorna" is created, so the order fixes the order of their draws.
const std::array<std::string_view, 12> pääikkunanMustat = {
    "Eläimet",  "Vorna",       "Hevostalli", "Käyrät",  "Pankki", "Pellot",
    "Työvoima", "Rakennukset", "Raportti",   "Tilanne", "Topten", "Tuotteet",
};

// Viesti touches these right after "Message", and each one missing is created here with its own
// draws.
const std::array<std::string_view, 14> viestinEstämät = {
    "Vorna",      "Eläimet",     "Hevostalli", "ikkuna",  "Käyrät", "Pankki",   "Pellot",
    "RahaKyltti", "Rakennukset", "Raportti",   "Tilanne", "Topten", "Tuotteet", "Työvoima",
};

} // namespace vorna
