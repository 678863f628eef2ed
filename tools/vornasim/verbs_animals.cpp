// The animals window's verbs: a kind's picture and amount with "Osta", "Myy" or "Teurasta", and
// the butcher's and tanner's panels of the automatic slaughter.
#include "verbs.h"

#include "core/animals/animal_tables.h"
#include "core/animals/animal_trade.h"
#include "core/animals/slaughter_limit.h"
#include "core/state/numerics.h"

#include <array>
#include <charconv>
#include <ostream>

namespace vorna::sim {

namespace {

// Every kind's name in eläinTyypit, in table order; KIND of the three trade verbs accepts just
// these, so eläinTyyppiNimellä in valinta only gets a name the table holds.
std::vector<std::string> lajit()
{
    std::vector<std::string> n;
    for (const EläinTyyppi& t : eläinTyypit)
        n.emplace_back(t.nimi);
    return n;
}

// The kinds with an automatic-slaughter limit: all but the horses.
std::vector<std::string> teurasLajit()
{
    // A kind counts when its raja is 0 or more. Because the argument check runs before any action,
    // only these kinds reach the cast of raja to TeurasRaja::Arvo in teurasRaja.
    std::vector<std::string> n;
    for (const EläinTyyppi& t : eläinTyypit)
        if (t.raja >= 0)
            n.emplace_back(t.nimi);
    return n;
}

// from_chars must use up the whole text, so "", " 5" and "12x" fail, and a number too big for
// int32_t fails with an error. "0" fails the range and "1000000" passes. The stol in valinta
// relies on this check.
bool onMäärä(std::string_view s)
{
    int32_t n = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    return ec == std::errc{} && p == s.data() + s.size() && n >= 1 && n <= 1000000;
}
// LIMIT accepts just what teurasRajaLuku parses, so asetaTeurasRaja later gets only text that
// parse takes.
bool onRaja(std::string_view s) { return teurasRajaLuku(s).has_value(); }
bool onPäällä(std::string_view s) { return s == "on" || s == "off"; }

// laji and teurasLaji share the syntax name KIND but accept different lists; none of these
// arguments is optional.
constexpr Argumentti laji{"KIND", "the kind as the window names it", &lajit};
constexpr Argumentti teurasLaji{"KIND", "a kind with a slaughter limit (not the horses)", &teurasLajit};
constexpr Argumentti määrä{"N", "how many animals, 1..1000000 (the window steps 1, 10 and 100)", nullptr, &onMäärä};
constexpr Argumentti raja{"LIMIT", "a whole number from 0 up, as the limit box takes it", nullptr, &onRaja};
constexpr Argumentti päällä{"on|off", "the box ticked or not", nullptr, &onPäällä};

// The kind's picture clicked with the amount set; the info panel as it then shows, one line.
EläinValinta valinta(Toimija& t, const Arvot& a)
{
    // eläimenValinta fills the panel for the kind (title, prices, meat, info text) before the
    // amount is set; the totals printed below are computed from that amount.
    EläinValinta v;
    eläimenValinta(t.p, v, eläinTyyppiNimellä(a[0]));
    // stol cannot fail here and the cast keeps the value, since onMäärä accepted only 1..1000000.
    v.määrä = static_cast<int32_t>(std::stol(a[1]));
    t.ulos << "info: " << v.otsikko << " / Ostohinta : " << toText(v.ostohinta) << " / Myyntihinta : "
           << toText(v.myyntihinta) << " / Lihaa/Eläin: " << toText(v.lihaa) << " / Määrä : " << v.määrä
           << " / Yht. Osto : " << toText(v.yhtosto()) << " / Yht. Myynti : " << toText(v.yhtmyynti()) << '\n';
    return v;
}

// The shared path of buy, sell and slaughter. The info text is copied before the trade, so an info
// line is printed only when eläinKauppa changed it. The herd size is read back from the game
// afterwards, whether or not the trade went through.
void kauppa(Toimija& t, const Arvot& a, EläinKomento komento)
{
    EläinValinta v = valinta(t, a);
    const std::string info = v.info;
    const KaupanTulos tulos = eläinKauppa(t.p, v, komento);
    if (v.info != info)
        t.ulos << "info: " << yhdelleRiville(v.info) << '\n';
    if (tulos.rajaYlittyi) {
        // A kind whose box is Kettu opens the tanner's panel; any other box opens the butcher's.
        const bool nahkuri = *tulos.rajaYlittyi == TeurasLaatikko::Kettu;
        t.ulos << "warning: above the slaughter limit; the " << (nahkuri ? "tanner's" : "butcher's") << " panel opens\n";
    }
    t.ulos << "herd: " << v.otsikko << ' ' << eläinMäärä(t.p.m, eläinTyyppiNimellä(v.otsikko)) << '\n';
}

void osta(Toimija& t, const Arvot& a) { kauppa(t, a, EläinKomento::Osta); }
void myy(Toimija& t, const Arvot& a) { kauppa(t, a, EläinKomento::Myy); }
void teurasta(Toimija& t, const Arvot& a) { kauppa(t, a, EläinKomento::Teurasta); }

// The panel of the kind's settings is reached through its portrait, shown only while its worker is.
const EläinTyyppi* paneelinLaji(Toimija& t, std::string_view verbi, const std::string& nimi)
{
    // The name came from teurasLajit, so the lookup gives a valid index. A Kettu kind needs the
    // tanner and every other kind the butcher; if that worker is missing, the action prints why
    // and the caller does nothing.
    const EläinTyyppi& tyyppi = eläinTyypit[static_cast<size_t>(eläinTyyppiNimellä(nimi))];
    const bool kettu = tyyppi.laatikko == TeurasLaatikko::Kettu;
    if (kettu ? nahkuriPaikalla(t.p.m) : teurastajaPaikalla(t.p.m))
        return &tyyppi;
    eiSaatavilla(t, verbi,
                 kettu ? "no tanner is employed, so the animals window hides the tanner's picture"
                       : "the butcher's picture shows only with a slaughterhouse and a butcher");
    return nullptr;
}

void teurasRaja(Toimija& t, const Arvot& a)
{
    if (const EläinTyyppi* tyyppi = paneelinLaji(t, "slaughter-limit", a[0])) {
        // The kind's raja value is its slot among the limits. The printed limit is read back from
        // the game, so input the box rejects shows as the value it kept.
        const auto r = static_cast<TeurasRaja::Arvo>(tyyppi->raja);
        asetaTeurasRaja(t.p.m, r, a[1]);
        t.ulos << "limit: " << a[0] << ' ' << teurasRajaTeksti(t.p.m, r) << '\n';
    }
}

void teurasAuto(Toimija& t, const Arvot& a)
{
    if (const EläinTyyppi* tyyppi = paneelinLaji(t, "slaughter-auto", a[0])) {
        const auto b = static_cast<TeurasLaatikko::Arvo>(tyyppi->laatikko);
        // The box is clicked only when its state differs from the wish, so asking for the state it
        // already has calls no command.
        if (t.p.m.Eläimet.Teuras[b] != (a[1] == "on"))
            TeurasValinta(t.p, b, a[1] == "on");
    }
}

// Unnamed trailing argument places stay null in each entry's array, and every verb here belongs to
// "Eläimet".
constexpr std::array rivit = {
    Verbi{"buy-animal", "Eläimet", {&laji, &määrä}, "the kind's picture, then \"Osta\" for N animals", &osta},
    Verbi{"sell-animal", "Eläimet", {&laji, &määrä}, "the kind's picture, then \"Myy\" for N animals", &myy},
    Verbi{"slaughter", "Eläimet", {&laji, &määrä}, "the kind's picture, then \"Teurasta\" for N animals", &teurasta},
    Verbi{"slaughter-limit", "Eläimet", {&teurasLaji, &raja},
          "the kind's limit box on the butcher's or tanner's panel", &teurasRaja},
    Verbi{"slaughter-auto", "Eläimet", {&teurasLaji, &päällä},
          "the species' check box on the butcher's or tanner's panel", &teurasAuto},
};

} // namespace

// The span views a constexpr array with static storage, so it stays valid for the whole run.
const std::span<const Verbi> eläinVerbit{rivit};

} // namespace vorna::sim
