// The status window's verbs: the save panel's save, open and delete, retirement and a new game.
#include "verbs.h"

#include "game_start.h"

#include "core/state/error_reporter.h"
#include "core/status/end_of_game.h"
#include "core/status/new_game_in_game.h"
#include "core/status/score.h"

#include <algorithm>
#include <array>

namespace vorna::sim {

namespace {

constexpr Argumentti nimi{"NAME", "a save's name, as typed into the name box or picked from the list"};
constexpr Argumentti pelaaja{"PLAYER", "the next game's player, as typed on the start window"};
bool onVaikeus(std::string_view s) { return s == "0" || s == "1" || s == "2"; }
constexpr Argumentti vaikeus{"DIFFICULTY", "0 Helppo, 1 Normaali, 2 Vaikea", nullptr, &onVaikeus};
constexpr Argumentti tavoite{"GOAL", "0 Vapaa, 1 Miljoona, 2 10 vuotta", nullptr, &onVaikeus};

// The save panel does not open once the story is shown.
bool paneeliAukeaa(Toimija& t, std::string_view verbi)
{
    if (!t.p.m.Tilanne.TarinaNäkyy)
        return true;
    eiSaatavilla(t, verbi, "the game has ended: the save panel does not open");
    return false;
}

// The name typed into the name box, then "Tallenna".
void tallenna(Toimija& t, const Arvot& a)
{
    if (!paneeliAukeaa(t, "save"))
        return;
    t.p.m.Tilanne.Kohde = a[0];
    vartioitu(t.p, tallennusNapinPaikka, [&] { TallennaKomento(t.p, t.kansiot, tilanteidenLista(t.kansiot)); });
}

// "Avaa" is enabled only by a click on the list, which writes the entry's name into the box.
void avaa(Toimija& t, const Arvot& a)
{
    if (!paneeliAukeaa(t, "open"))
        return;
    const std::vector<std::string> lista = tilanteidenLista(t.kansiot);
    const auto rivi = std::find_if(lista.begin(), lista.end(), [&](const std::string& tiedosto) {
        return nimiListalla({tiedosto}, a[0]);
    });
    if (rivi == lista.end()) {
        eiSaatavilla(t, "open", "'" + a[0] + "' is not on the list of saves");
        return;
    }
    t.p.m.Tilanne.Kohde = nimiListalta(*rivi);
    vartioitu(t.p, avausNapinPaikka, [&] { AvaaKomento(t.p, t.kansiot, lista, t.pääikkuna); });
}

// The name typed into the name box, then "Poista".
void poista(Toimija& t, const Arvot& a)
{
    if (!paneeliAukeaa(t, "delete"))
        return;
    t.p.m.Tilanne.Kohde = a[0];
    vartioitu(t.p, poistoNapinPaikka,
              [&] { PoistaKomento(t.p, t.kansiot, tilanteidenLista(t.kansiot), std::nullopt); });
}

// What opening the status window does to the game: the score is worked out afresh, and the story
// and the ranking read it.
void avaaTilanne(Toimija& t)
{
    if (t.p.m.Tilanne.TarinaNäkyy)
        return; // the window shows the story and has not closed since
    vartioitu(t.p, "Vorna pää formi. Tilanne valikko.", [&] { LaskePisteet(t.p.m); });
}

// "Jää eläkkeelle" in the window as it opens: the question (answered by --answers), and on "Kyllä"
// the story.
void eläkkeelle(Toimija& t, const Arvot&)
{
    avaaTilanne(t);
    vartioitu(t.p, "Tilanne formi. Eläkkeelle jääminen.", [&] {
        for (const std::string& rivi : Eläkkeelle(t.p))
            t.ulos << "story: " << rivi << '\n';
    });
}

// "Uusi tilanne" with its question answered "Kyllä", then the start window's start-up and its new
// game.
void uusiTilanne(Toimija& t, const Arvot& a)
{
    if (t.vastaaSeuraavaan)
        t.vastaaSeuraavaan("Kyllä");
    bool heitetty = false;
    vartioitu(t.p, "Tilanne formi. Uusi tilanne.", [&] { heitetty = UusiTilanne(t.p); });
    if (!heitetty)
        return;
    if (!käynnistä(t.p, t.kansiot) || !uusiPeli(t.p, t.kansiot, a[0], std::stoi(a[1]), std::stoi(a[2]))) {
        eiSaatavilla(t, "new-game", "the next game could not be started: the run stops");
        t.pysäytetty = true; // the old game is thrown away and no new one began
    }
}

constexpr std::array rivit = {
    Verbi{"save", "Tilanne", {&nimi}, "\"Tallenna\": saves the game under the name", &tallenna},
    Verbi{"open", "Tilanne", {&nimi}, "the save picked from the list, then \"Avaa\"", &avaa},
    Verbi{"delete", "Tilanne", {&nimi}, "\"Poista\": deletes the save of the name", &poista},
    Verbi{"retire", "Tilanne", {}, "the score worked out as the window opens, \"Jää eläkkeelle\" (its question by --answers): the "
          "story, and the days end",
          &eläkkeelle},
    Verbi{"new-game", "Tilanne", {&pelaaja, &vaikeus, &tavoite},
          "\"Uusi tilanne\" answered yes: the game thrown away and the next one started", &uusiTilanne},
};

} // namespace

const std::span<const Verbi> tilanneVerbit{rivit};

} // namespace vorna::sim
