// The contracts' const tables.
#include "core/contracts/contract_tables.h"

#include "core/state/numerics.h"

#include <algorithm>

namespace vorna {

namespace {
using T = Tuottaja;
using E = EläinLaji::Arvo;
using W = TyöntekijäLaji::Arvo;
using P = TuoteLaji::Arvo;
} // namespace

// Each row's position is the index that sopimusTuoteNimellä returns, and lookup takes the first
// match, so names must stay unique. Two rows may draw on the same producer: meat and fertiliser
// both come from pigs, and vegetables and berries from gardeners.
const std::array<SopimusTuote, sopimusTuotteita> sopimusTuotteet = {{
    {"Maito", P::Maito, T::Eläin, E::Nauta, 3, 0},
    {"Liha", P::Liha, T::Eläin, E::Sika, 2, 0},
    {"Villa", P::Villa, T::Eläin, E::Lammas, 3, 0},
    {"Muna", P::Kananmuna, T::Eläin, E::Kana, 2, 0},
    {"Turkki", P::Turkki, T::Eläin, E::Kettu, 1, 0},
    {"Puu", P::Puu, T::Työntekijä, W::Metsuri, 1, 0},
    {"Lauta", P::Lauta, T::Työntekijä, W::Kirvesmies, 2, 0},
    {"Vihannes", P::Vihannes, T::Työntekijä, W::Puutarhuri, 2, 0},
    {"Juusto", P::Juusto, T::Työntekijä, W::Meijerityöntekijä, 2, 0},
    {"Jauho", P::Jauho, T::Työntekijä, W::Mylläri, 2, 0},
    {"Vilja", P::Vilja, T::Pelto, 0, 1, 2},
    {"Lannoite", P::Lannoite, T::Eläin, E::Sika, 2, 0},
    {"Leipä", P::Leipä, T::Työntekijä, W::Leipuri, 2, 0},
    {"Vaate", P::Vaate, T::Työntekijä, W::Ompelija, 2, 0},
    {"Makkara", P::Makkara, T::Työntekijä, W::Teurastaja, 2, 0},
    {"Leivos", P::Leivos, T::Työntekijä, W::Leipuri, 1, 0},
    {"Marja", P::Marja, T::Työntekijä, W::Puutarhuri, 1, 0},
    {"Viini", P::Viini, T::Työntekijä, W::Viinimestari, 2, 0},
}};
static_assert(sopimusTuotteet.size() == sopimusTuotteita);

// A linear search by exact name; an unknown name gives -1.
int sopimusTuoteNimellä(std::string_view nimi)
{
    for (int k = 0; k < sopimusTuotteita; ++k)
        if (sopimusTuotteet[k].nimi == nimi)
            return k;
    return -1;
}

namespace {
double määrä(const Muuttujat& m, const SopimusTuote& t)
{
    switch (t.tuottaja) {
    // Only female animals of the species count toward production.
    case T::Eläin: return m.Eläinmäärät[t.laji][EläinRyhmä::Naaraat];
    case T::Työntekijä: return m.Työntekijät[t.laji];
    case T::Pelto: return m.Pelto;
    }
    return 0;
}
} // namespace

// The producer count must be strictly above the row's threshold, so a count equal to it does not
// qualify.
bool tuottaa(const Muuttujat& m, const SopimusTuote& t) { return määrä(m, t) > t.raja; }

long long kapasiteetti(const Muuttujat& m, const SopimusTuote& t)
{
    // Field area is rounded half to even and held between 0 and 1e15, and no multiplier is
    // applied.
    if (t.tuottaja == T::Pelto)
        return static_cast<long long>(std::clamp(roundHalfEven(m.Pelto), 0.0, 1e15));
    // The count is truncated to a whole number, then multiplied: 7 cows with a multiplier of 3
    // give 21.
    return static_cast<long long>(määrä(m, t)) * t.kerroin;
}

// rakennaTarjous indexes this with nosto(p.rnd, 6), so the entry count and that argument go
// together; the same holds for yhtiönSana and nosto(p.rnd, 5).
const std::array<std::string_view, 6> yhtiönAlku = {
    "Paikallinen", "Lähialueen", "Eräs Kunnan", "Eräs Kylän", "Naapurikylän", "Eräs Pitäjän"};
const std::array<std::string_view, 5> yhtiönSana = {"yhtiö", "firma", "tukku", "välittäjä", "kauppa"};

// Every text has the {S} placeholder and each names the product with {P}.
const std::array<std::string_view, 5> epäonnistumisTekstit = {
    "Sopimuksesti peruuntui, koska tuotteesi {P} ei riittänyt rajaan asti. Sopimussakko on {S}",
    "Epäonnistuit {P}-sopimuksen noudattamisessa. Jouduit maksamaan rikkomissakkoa {S}",
    "Tuotantosi ei riittänyt {P} sopimuksen mukaiseen tuotantorajaan. Rikkomissakko on {S}",
    "{P} sopimuksesi peruttiin, koska et pystynyt pitämään sopimuksen määrärajoista kiinni. Jouduit maksamaan "
    "sopimussakkoa {S}",
    "{P} ei riittänyt sopimuksen määrärajaan asti. Sopimuksen rikkomissakko on {S}",
};

// Every text has the {S} placeholder; only some also have {P}.
const std::array<std::string_view, 5> onnistumisTekstit = {
    "{P} sopimuksesti päättyi onnistuneesti. Keräsit itsellesi {S} bonuksen.",
    "Onnistuit tuottamaan sopimuksen kokonaiskeston mukaisesti tuotteita. Sait juuri {S} bonuksen.",
    "Yhteistyö {P}sopimuksessa päättyi onnistuneesti. Keräsit juuri itsellesi {S} bonuksen.",
    "Onneksi olkoon. Päätit sopimuksen onnistuneesti keräten itsellesi {S} bonuksen tilillesi.",
    "Yhteistyökumppanimme on tyytyväinen sopimukseen ja maksoi sopimuksen päättymisestä {S} bonuksen.",
};

} // namespace vorna
