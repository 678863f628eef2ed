// The products window's info box and its trades: a tile click selects a product, "Myy" sells the
// whole stock, "Myy 1/2" half of it, "Osta" fills the silo with feed.
#pragma once

#include "core/state/ui.h"

#include <array>
#include <string>
#include <string_view>

namespace vorna {

inline constexpr std::string_view lisäasetusAlkuOtsikko = "Tuotteiden lisäasetusvalikko";
inline constexpr std::string_view lannoiteOtsikko = "Käytä lannoitetta pelloissasi.";
inline constexpr std::string_view lautaOtsikko = "Käytä lautoja hyödyksi, kun rakennat rakennuksia.";

// The product option box `Tuotelisäasetus` of the info box (manure on the fields, boards in
// construction). Hiding it keeps its caption and tick.
struct TuoteLisäasetus {
    bool näkyvä = false;
    std::string otsikko{lisäasetusAlkuOtsikko};
    bool valittu = false;
};

// What the info box `akkuna` shows, as the numbers behind its labels. The trades work on these
// numbers, exactly as shown (the feed view's rounded room and cost included).
struct TuoteValinta {
    std::string tuote = "Tuote"; // the product's name; the trades find the product by it
    double hinta = 0;            // base price
    double kurssi = 0;           // market change
    double vAika = 0;            // season modifier
    double yhinta = 0;           // unit price
    float kpl = 0;               // stock (feed: free silo room, rounded)
    double Yhthinta = 0;         // stock value (feed: cost of filling the silo, rounded)
    bool myyKäytössä = true;     // Command2 "Myy"
    bool ostaKäytössä = true;    // Command3 "Osta", only for feed
    TuoteLisäasetus lisäasetus;
};

// The label texts of the info box, and the row captions beside the six values.
struct ValinnanTekstit {
    std::string tuote, hinta, kurssi, vAika, yhinta, kpl, Yhthinta;
};
ValinnanTekstit valinnanTekstit(const TuoteValinta& v);
inline constexpr std::array<std::string_view, 6> valinnanRivit = {
    "Perushinta:", "Pörssikurssi:", "Vuodenaika :", "Yhteishinta:", "x Tuotteita :", "Yhteensä :"};

// The product a name of `tuote` selects; -1 for a name that is no product ("Tuote").
int tuoteNimellä(const std::string& nimi);

// Sets every negative stock to 0 (the stock labels' refresh does this first).
void nollaaNegatiivisetVarastot(Muuttujat& m);
// The stock label's text: the stock as text; feed rounded to whole kilograms, halves to even.
std::string varastonTeksti(const Muuttujat& m, TuoteLaji::Arvo k);

// A click on the tile of product k: plays "siirto", fills the info box, redraws the cash sign.
// Changes no field of the record.
void valitseTuote(Peli& p, TuoteValinta& v, TuoteLaji::Arvo k);

// A click on the product option box, with the box's new tick: writes `KäytäLannoitetta` or
// `KäytäLautoja` by the caption; any other caption changes nothing. No sound.
void TuotelisäasetusKlikki(Muuttujat& m, TuoteValinta& v, bool valittu);

// The trades. Each plays "siirto" first and returns true when it went through to its end; the
// window then refreshes its stock labels. False: a silent stop or a refusal already told to the
// player (sound "virhe" and a notice); nothing changed.
// "Myy": sells the whole stock at the shown total (feed at the unit price x the exact stock) and
// books the packing plant's share while the month's packed amount is below its capacity.
bool MyyKaikki(Peli& p, TuoteValinta& v);
// "Myy 1/2": sells half the stock; the info box then shows the halved stock and its value.
bool MyyPuolet(Peli& p, TuoteValinta& v);
// "Osta": fills the silo at the shown unit price, or buys what the cash pays for (the cash
// then goes to 0).
bool OstaRehua(Peli& p, TuoteValinta& v);

// The window's handlers around them: a tile click, and a trade button whose completed trade is
// followed by the stock labels' refresh (negative stocks become 0). Each runs under the error
// report with the window's place text; the trade returns whether it went through.
void tiilenValinta(Peli& p, TuoteValinta& v, TuoteLaji::Arvo k);
using KauppaKomento = bool (*)(Peli&, TuoteValinta&);
bool kaupankäynti(Peli& p, TuoteValinta& v, KauppaKomento kauppa);

} // namespace vorna
