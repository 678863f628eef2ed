// The status window's verbs: the save panel's save, open and delete.
#include "verbs.h"

#include "core/state/error_reporter.h"

#include <algorithm>
#include <array>

namespace vorna::sim {

namespace {

constexpr Argumentti nimi{"NAME", "a save's name, as typed into the name box or picked from the list"};

// The name typed into the name box, then "Tallenna".
void tallenna(Toimija& t, const Arvot& a)
{
    t.p.m.Tilanne.Kohde = a[0];
    vartioitu(t.p, tallennusNapinPaikka, [&] { TallennaKomento(t.p, t.kansiot, tilanteidenLista(t.kansiot)); });
}

// "Avaa" is enabled only by a click on the list, which writes the entry's name into the box.
void avaa(Toimija& t, const Arvot& a)
{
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
    t.p.m.Tilanne.Kohde = a[0];
    vartioitu(t.p, poistoNapinPaikka,
              [&] { PoistaKomento(t.p, t.kansiot, tilanteidenLista(t.kansiot), std::nullopt); });
}

constexpr std::array rivit = {
    Verbi{"save", "Tilanne", {&nimi}, "\"Tallenna\": saves the game under the name", &tallenna},
    Verbi{"open", "Tilanne", {&nimi}, "the save picked from the list, then \"Avaa\"", &avaa},
    Verbi{"delete", "Tilanne", {&nimi}, "\"Poista\": deletes the save of the name", &poista},
};

} // namespace

const std::span<const Verbi> tilanneVerbit{rivit};

} // namespace vorna::sim
