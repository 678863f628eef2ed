// The animals window's selection and its commands: picking a kind, the amount buttons, buying,
// selling and slaughtering by hand.
#pragma once

#include "core/state/ui.h"

#include <optional>
#include <string>

namespace vorna {

// What the info panel shows: the picked kind and amount with their prices. The commands find the
// kind by its name and work on the figures as shown.
struct EläinValinta {
    std::string otsikko = "Eläin"; // the kind's name; "Eläin" before any pick
    std::string info;              // the description box
    double ostohinta = 0;
    double myyntihinta = 0;
    double lihaa = 0;              // meat per animal as shown (the stallion shows 80)
    int32_t määrä = 1;             // 1, 10 or 100 in the window

    double yhtosto() const { return ostohinta * määrä; }
    double yhtmyynti() const { return myyntihinta * määrä; }
};

// A click on the picture of kind `tyyppi`: "siirto", the cash sign, the kind's name, description
// and prices; the amount stays.
void valitseEläin(Peli& p, EläinValinta& v, int tyyppi);

// "+": 1 to 10 to 100; "-": 100 to 10 to 1.
void määräPlus(EläinValinta& v);
void määräMiinus(EläinValinta& v);

// Whether a trade went through, and for a purchase the automatic-slaughter box of the species
// whose herd it took above its limit (its panel opens and the box is marked), if any.
struct KaupanTulos {
    bool tehty = false;
    std::optional<TeurasLaatikko::Arvo> rajaYlittyi;
};

// Why "Osta" cannot buy: too little cash for the total, no room in the barn for the amount, or
// the amount would take the kind past the head limit.
std::optional<std::string> ostonEste(const Muuttujat& m, const EläinValinta& v);

// "Osta": refused with "virhe" and a notice, else "klik" and the animals bought one by one.
KaupanTulos OstaEläimiä(Peli& p, const EläinValinta& v);

// "Myy": "klik"; more than the herd has is refused with "virhe" and a notice. True when sold.
bool MyyEläimiä(Peli& p, const EläinValinta& v);

// "Teurasta": within the store's room meat animals become meat (a butcher adds 40 %), foxes
// become furs (a tanner doubles them for 500 a fox, told in the description box); more than the
// herd and horses are refused with "virhe" and a notice. True when animals were slaughtered.
bool TeurastaEläimiä(Peli& p, EläinValinta& v);

// The window's handlers around the commands, each under the error report with the window's place
// text: a picture's click, and a trade button.
void eläimenValinta(Peli& p, EläinValinta& v, int tyyppi);
enum class EläinKomento { Osta, Myy, Teurasta };
KaupanTulos eläinKauppa(Peli& p, EläinValinta& v, EläinKomento komento);

} // namespace vorna
