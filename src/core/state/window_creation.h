// The windows' load-time draws. A window is created on its first touch, and its load set-up may
// draw (a header picture, the message window's background); those draws are made here, at the
// moment the game creates the window, so the game and vornasim draw alike. The window then takes
// the drawn picture from here instead of drawing itself.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vorna {

struct Peli;

// The windows that exist in this run, each with the value its load drew (0 when it draws nothing).
class LuodutIkkunat {
public:
    bool olemassa(std::string_view ikkuna) const { return luodut_.find(ikkuna) != luodut_.end(); }
    // The drawn value: a header picture's number 1..3, the message window's background 0 or 1.
    int arvo(std::string_view ikkuna) const;
    void aseta(std::string_view ikkuna, int arvo) { luodut_.insert_or_assign(std::string(ikkuna), arvo); }
    void poista(std::string_view ikkuna);

private:
    std::map<std::string, int, std::less<>> luodut_;
};

// A touch of a window: a window that does not exist yet is created now and its load's draws are
// made (the equipment window's load also fills its name lists: nothing owned). The main window's
// load creates the cash sign and the twelve windows it blackens, in its order, so touching "Vorna"
// first makes their draws too.
void LuoIkkuna(Peli& p, std::string_view ikkuna);

// Touches the window of every row of a dressing table (`ikkuna` member), in the table's order.
template <class Taulukko>
void LuoIkkunat(Peli& p, const Taulukko& rivit)
{
    for (const auto& rivi : rivit)
        LuoIkkuna(p, rivi.ikkuna);
}

// The window is unloaded: its next touch creates it again, with new draws.
void PuraIkkuna(Peli& p, std::string_view ikkuna);

// The picture a window's load drew ("\kuvat\otsikko2.jpg", "\kuvat\peltosumu.jpg"); empty for a
// window whose load draws nothing or that does not exist.
std::string luontiKuva(const Peli& p, std::string_view ikkuna);

// The message window's next background, drawn each time a message closes.
void ViestinUusiTausta(Peli& p);

} // namespace vorna
