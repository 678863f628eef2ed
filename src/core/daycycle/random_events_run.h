// One event day of the random events: what the events share while the chain runs.
#pragma once

#include "core/daycycle/day_values.h"
#include "core/daycycle/neighbours.h"

#include <string>
#include <string_view>

namespace vorna {

// The event popup as the events leave it: shown to the player whenever it is visible and has
// changed, at the latest before a sound, a question or the end of the events.
struct Tapahtumaikkuna {
    bool näkyy = false;
    bool muuttunut = false;
    std::string kuva;   // a picture of the program folder; empty for none
    std::string teksti;

    void näytä() { näkyy = muuttunut = true; }
    // A picture of "\Kuvat\sattumat\".
    void asetaKuva(std::string_view tiedosto);
    void asetaTeksti(std::string teksti);
    void päivitä(Ui& ui);
};

struct Sattumapäivä {
    Peli& p;
    const Naapurit& naapurit;
    int16_t N = 0;                   // the event number; the fire and the racketeers change it
    int32_t eläimiä = 0;             // all 24 head counts
    int32_t VapaatNavettapaikat = 0; // the free barn places, for the animal gifts
    Tapahtumaikkuna ikkuna;
    bool alusta = false;             // run the chain again from its first test

    Muuttujat& m() { return p.m; }
    const Muuttujat& m() const { return p.m; }
    // A fresh draw u, and floor(u × n) with a fresh draw.
    double u() { return p.rnd.rnd(); }
    double arpa(double n) { return nosto(p.rnd, n); }
    void rivi(std::string_view rivi) { p.ui.tapahtuma(std::string(rivi)); }
    // An insurance of the kind pays `korvaus` when its box is ticked; the clause for the popup
    // (the clause text and the amount) or empty.
    std::string vakuutus(VakuutusLaji::Arvo laji, float korvaus, std::string_view lauseke);
    // The popup is brought up to date, then the sound plays.
    void ääni(const char* nimi);
};

// The events of each family; each tests its own conditions beyond the number.
void Pilaantuminen(Sattumapäivä& d);
void SukulaisenLahja(Sattumapäivä& d);
void Varkaus(Sattumapäivä& d);
void Tulipalo(Sattumapäivä& d);
void Aktivistit(Sattumapäivä& d);
void Oikeusjuttu(Sattumapäivä& d);
void Laskuvirhe(Sattumapäivä& d);
void Irtisanoutuminen(Sattumapäivä& d);
void Tauti(Sattumapäivä& d);
void HygieniaKehu(Sattumapäivä& d);
void Työtapaturma(Sattumapäivä& d);
void Suojeluraha(Sattumapäivä& d);
void Metsästäjät(Sattumapäivä& d);
void Myrsky(Sattumapäivä& d);
void Konerikko(Sattumapäivä& d);
void Karkaaminen(Sattumapäivä& d);

} // namespace vorna
