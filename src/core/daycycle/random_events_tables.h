// The random events' const tables: products, givers, gifts, lawsuits, accounting errors,
// resignations, diseases, accidents, the racketeers' lines and the texts of nature's events.
#pragma once

#include "core/state/indexes.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vorna {

// The events by their first number; each family runs to the number before the next member.
namespace SattumaLaji {
enum Arvo : int16_t {
    Pilaantuminen = 1,      // 1-8
    SukulaisenLahja = 9,    // 9-18
    Varkaus = 19,
    Tulipalo = 20,          // 21-22: nothing
    Aktivistit = 23,
    Oikeusjuttu = 24,       // 24-28
    Irtisanoutuminen = 29,  // 29-33
    LaskuvirheHyvitys = 34, // 34-35
    LaskuvirheMenetys = 36, // 36-37
    Tauti = 38,             // 38-42
    HygieniaKehu = 43,
    Työtapaturma = 44,      // 44-50
    Suojeluraha = 51,
    Metsästäjät = 52,
    Myrsky = 53,
    Konerikko = 54,
    Karkaaminen = 55,       // 56-60: nothing
    Suurin = 60
};
}

// The folder of the events' pictures.
inline constexpr std::string_view sattumaKuvat = "\\Kuvat\\sattumat\\";

// Spoilage, by the product draw 0..8.
struct PilaantumisRivi {
    TuoteLaji::Arvo tuote;
    std::string_view rivi;
    std::string_view teksti;
};
extern const std::array<PilaantumisRivi, 9> pilaantumiset;

// The givers of the gifts, by the draw 1..12 (index 0 is giver 1).
extern const std::array<std::string_view, 12> lahjanAntajat;

// A relative's gift: up to three products, each + floor(u × n) + pohja, or adult females of one
// species (k = 1..3 drawn, + 1 on low cash, unless `yksi`).
struct Lahjatuote {
    TuoteLaji::Arvo tuote;
    int16_t n, pohja;
};
struct Lahja {
    int16_t numero;
    std::string_view loppu;      // the text after the giver's name
    uint8_t tuotteita;           // product rows used
    std::array<Lahjatuote, 3> tuotteet;
    int8_t eläin;                // EläinLaji, -1 for a product gift
    bool yksi;                   // exactly one animal, no draw
};
extern const std::array<Lahja, 10> lahjat;

// Animal activists: the species they release in this order, compensation floor(u × v) × k + b.
struct Vapautettavat {
    EläinLaji::Arvo laji;
    int16_t v, b;
};
extern const std::array<Vapautettavat, 4> aktivistienLajit;

// Lawsuits 24-28: the kind of damages and the texts.
enum class Korvaus { Lattia1000, Pyöristys2000, Lattia2000, Vero };
struct OikeusjuttuRivi {
    int16_t numero;
    Korvaus korvaus;
    std::string_view rivi;
    std::string_view teksti; // followed by the damages
};
extern const std::array<OikeusjuttuRivi, 5> oikeusjutut;

// Accounting errors 34-37: the popup text is alku, the amount, loppu.
struct LaskuvirheRivi {
    int16_t numero;
    int8_t suunta; // +1 a refund, -1 a loss
    std::string_view rivi;
    std::string_view alku;
    std::string_view loppu;
};
extern const std::array<LaskuvirheRivi, 4> laskuvirheet;

// Resignations 29-33: the popup text is alku, the compensation, loppu.
struct IrtisanoutumisRivi {
    int16_t numero;
    TyöntekijäLaji::Arvo laji;
    std::string_view rivi;
    std::string_view alku;
    std::string_view loppu;
};
extern const std::array<IrtisanoutumisRivi, 5> irtisanoutumiset;

// Diseases 38-42: adult females of one species; compensation floor(u × A) × dead + B.
struct TautiRivi {
    int16_t numero;
    EläinLaji::Arvo laji;
    int16_t A, B;
    std::string_view rivi;
    std::string_view teksti;
};
extern const std::array<TautiRivi, 5> taudit;

// Work accidents: the injury texts by d = 1..9 (index 0 is d 1), and the kinds that can be hurt,
// in the order of their rolls. `numero` 0: the kind is never the drawn one.
extern const std::array<std::string_view, 9> vammat;
struct Tapaturmalaji {
    int16_t numero;
    TyöntekijäLaji::Arvo laji;
    std::string_view nimi;
    bool vainKesällä; // tested only outside "Talvi"
};
extern const std::array<Tapaturmalaji, 16> tapaturmalajit;

// Protection money: demands 0..5, thanks 0..4, threats 1..5 (index 0 is threat 1).
extern const std::array<std::string_view, 6> suojelurahaVaatimukset;
extern const std::array<std::string_view, 5> suojelurahaKiitokset;
extern const std::array<std::string_view, 5> suojelurahaUhkaukset;

// Hunters, storm, broken equipment and escaped animals.
extern const std::array<std::string_view, 5> metsästäjänLaatu;
extern const std::array<std::string_view, 5> myrskyTekstit;
struct Rikkoteksti {
    std::string_view alku; // before the item's name
    std::string_view loppu;
};
extern const std::array<Rikkoteksti, 5> rikkoTekstit;
extern const std::array<std::string_view, 4> karkaamisSeuraus;   // 0 and 1 followed by the fine
extern const std::array<std::string_view, 3> karkaamisTekstit;
struct Lauma {
    EläinLaji::Arvo laji;
    EläinRyhmä::Arvo ryhmä;
};
extern const std::array<Lauma, 10> karkaavatLaumat;

} // namespace vorna
