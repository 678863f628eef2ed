// The animals window's commands.
#include "core/animals/animal_trade.h"

#include "core/animals/animal_tables.h"
#include "core/animals/slaughter_limit.h"
#include "core/mainwindow/readouts.h"
#include "core/mainwindow/sound.h"
#include "core/state/error_reporter.h"
#include "core/state/limits.h"
#include "core/state/numerics.h"
#include "core/state/shared_rules.h"

#include <cmath>

namespace vorna {

namespace {

using L = TuoteLaji::Arvo;

// The error sound plays first, then the notice, which is the order every refused command in this
// file follows.
void kieltäydy(Peli& p, const std::string& teksti)
{
    SoitaWav(p, "virhe");
    Ilmoita(p, teksti);
}

// A meat kind's description gets its current yield inserted. For example, a cow with a yield of
// 250 reads "...lihaa 250 kg...". Other kinds return their text unchanged.
std::string kuvaus(const Muuttujat& m, int tyyppi)
{
    const EläinTyyppi& t = eläinTyypit[static_cast<size_t>(tyyppi)];
    if (t.teurastus != Teurastus::Liha)
        return std::string(t.kuvaus);
    return std::string(t.kuvaus) + toText(m.Lihamäärät[static_cast<size_t>(tyyppi)]) + std::string(t.kuvausLoppu);
}

// The limit warning after one more animal of kind `tyyppi`: its species' box, when ticked and
// the herd is now above the limit.
std::optional<TeurasLaatikko::Arvo> rajaVaroitus(const Muuttujat& m, int tyyppi)
{
    // The -1 limit is tested first, so a horse never reaches the box index, which is also -1.
    const EläinTyyppi& t = eläinTyypit[static_cast<size_t>(tyyppi)];
    if (t.raja < 0 || !m.Eläimet.Teuras[static_cast<size_t>(t.laatikko)])
        return std::nullopt;
    // The warning requires strictly more than the limit: with a limit of 20, a count of 21 warns
    // and a count of 20 does not.
    if (teurasRaja(m, static_cast<TeurasRaja::Arvo>(t.raja)) < eläinMäärä(m, tyyppi))
        return static_cast<TeurasLaatikko::Arvo>(t.laatikko);
    return std::nullopt;
}

constexpr const char* liianVähän = "Tarkasta eläinten määrä!\n\nEt voi teurastaa enempää eläimiä, kuin sinulla on\n\n";

// The store check of a slaughter: the meat being added and the store load against its size.
std::optional<std::string> varastoEste(const Muuttujat& m, const EläinValinta& v)
{
    // An exactly full store still passes, because only a total above `VarastonKoko` refuses. For
    // example, with size 1000, load 900 and 5 animals at 30 kg, the total is 1050 and the notice
    // shows 50 over.
    const float kuorma = static_cast<float>(varastonSumma(m));
    const double tarve = static_cast<double>(v.määrä) * v.lihaa + kuorma;
    if (!(static_cast<float>(tarve) > m.VarastonKoko))
        return std::nullopt;
    return "Sinulla ei ole tilaa varastossa.\nVaraston koko : " + toText(m.VarastonKoko) + "Varastossa tavaraa : "
        + toText(kuorma) + "Tilankäyttö ylittyy : " + toText(tarve - m.VarastonKoko);
}

} // namespace

void valitseEläin(Peli& p, EläinValinta& v, int tyyppi)
{
    const EläinTyyppi& t = eläinTyypit[static_cast<size_t>(tyyppi)];
    SoitaWav(p, "siirto");
    PäivitäRaha(p);
    v.otsikko = std::string(t.nimi);
    v.info = kuvaus(p.m, tyyppi);
    v.ostohinta = t.ostohinta;
    v.myyntihinta = t.myyntihinta;
    // Meat kinds take the game's current yield. Foxes, the mare and the stallion parse their fixed
    // text ("0", "0", "80").
    v.lihaa = t.teurastus == Teurastus::Liha ? p.m.Lihamäärät[static_cast<size_t>(tyyppi)] : parseNumber(t.lihaa);
}

// Plus at 100 stays at 100, and minus at 1 stays at 1.
void määräPlus(EläinValinta& v) { v.määrä = v.määrä == 1 ? 10 : 100; }
void määräMiinus(EläinValinta& v) { v.määrä = v.määrä == 100 ? 10 : 1; }

std::optional<std::string> ostonEste(const Muuttujat& m, const EläinValinta& v)
{
    // The total is floored before it is compared with cash, and the shortfall is reported against
    // this floored total.
    const double yhteensä = std::floor(v.yhtosto());
    if (static_cast<float>(yhteensä) > m.Raha)
        return "Rahasi eivät riitä!\n\nRahatilanteesi on " + toText(m.Raha) + "\n"
            + (v.määrä == 1 ? "Eläin maksaa " : "Eläimet maksaa ") + toText(v.yhtosto()) + "\nSinulta puuttuu "
            + toText(yhteensä - static_cast<double>(m.Raha));
    // Only adults count against the barn here; young and newborn are ignored.
    if (static_cast<float>(aikuisiaYhteensä(m) + v.määrä) > m.NavetanKoko)
        return std::string("Sinulla ei ole tilaa navetassasi.");
    const int tyyppi = eläinTyyppiNimellä(v.otsikko);
    // An unknown name, such as "Eläin" before any pick, skips the head-limit check.
    if (tyyppi >= 0 && v.määrä > tilaaRajaan(eläinMäärä(m, tyyppi), enintäänPäitä))
        return "Tarkasta eläinten määrä!\n\nSinulla voi olla enintään " + toText(static_cast<long long>(enintäänPäitä))
            + " kutakin eläintä\n\n";
    return std::nullopt;
}

KaupanTulos OstaEläimiä(Peli& p, const EläinValinta& v)
{
    KaupanTulos tulos;
    const int tyyppi = eläinTyyppiNimellä(v.otsikko);
    // An unknown name returns "not done" silently, with no sound and no cash refresh.
    if (tyyppi < 0)
        return tulos;
    if (const auto este = ostonEste(p.m, v)) {
        kieltäydy(p, *este);
        return tulos;
    }
    SoitaWav(p, "klik");
    // Animals are added one at a time, each with its own floored price and `add32`. The limit
    // warning is re-checked after each one, so it is set once the herd first passes the limit.
    for (int32_t i = 0; i < v.määrä; ++i) {
        lisää(p.m.Raha, -std::floor(v.ostohinta));
        eläinMäärä(p.m, tyyppi) = add32(eläinMäärä(p.m, tyyppi), 1);
        if (const auto varoitus = rajaVaroitus(p.m, tyyppi))
            tulos.rajaYlittyi = varoitus;
    }
    tulos.tehty = true;
    PäivitäRaha(p);
    return tulos;
}

bool MyyEläimiä(Peli& p, const EläinValinta& v)
{
    // "klik" plays before the count check, so a refused sale sounds "klik" and then "virhe". An
    // unknown name still refreshes cash and returns false.
    SoitaWav(p, "klik");
    const int tyyppi = eläinTyyppiNimellä(v.otsikko);
    if (tyyppi >= 0) {
        if (v.määrä > eläinMäärä(p.m, tyyppi)) {
            kieltäydy(p, "Tarkasta eläinten määrä!\n\nOlet myymässä " + toText(v.määrä) + " eläintä\n\n");
            return false;
        }
        // Sales income is not floored, unlike the purchase price.
        lisää(p.m.Raha, v.yhtmyynti());
        eläinMäärä(p.m, tyyppi) = sub32(eläinMäärä(p.m, tyyppi), v.määrä);
    }
    PäivitäRaha(p);
    return tyyppi >= 0;
}

bool TeurastaEläimiä(Peli& p, EläinValinta& v)
{
    Muuttujat& m = p.m;
    // The store check comes before the name and horse checks. A stallion (80 kg shown) with too
    // little room therefore gets the store notice instead of the horse refusal.
    if (const auto este = varastoEste(m, v)) {
        kieltäydy(p, *este);
        return false;
    }
    const int tyyppi = eläinTyyppiNimellä(v.otsikko);
    if (tyyppi < 0)
        return false;
    const EläinTyyppi& t = eläinTyypit[static_cast<size_t>(tyyppi)];
    if (t.teurastus == Teurastus::Ei) {
        kieltäydy(p, "Hevosia ei oteta vastaan teurastamolla.");
        return false;
    }
    int32_t& määrä = eläinMäärä(m, tyyppi);
    if (v.määrä > määrä) {
        kieltäydy(p, liianVähän);
        return false;
    }
    määrä = sub32(määrä, v.määrä);
    if (t.teurastus == Teurastus::Liha) {
        // Meat added is the shown yield times the amount, so a yield changed after the pick is not
        // picked up until the kind is picked again.
        lisää(m.Varasto[L::Liha], v.lihaa * v.määrä);
    } else {
        lisää(m.Varasto[L::Turkki], static_cast<double>(v.määrä));
        // A tanner adds a second fur per fox and charges 500 each, whatever the number of tanners.
        if (m.Työntekijät[TyöntekijäLaji::Nahkuri] > 0) {
            lisää(m.Varasto[L::Turkki], static_cast<double>(v.määrä));
            lisää(m.Raha, -500.0 * v.määrä);
            v.info = "Nahkuri veloitti sinua nylkemisestä 500 / kettu";
            PäivitäRaha(p);
        }
    }
    SoitaWav(p, "klik");
    // The butcher's bonus is 40 % rounded half-even and comes after the store check, so it is not
    // counted against the room. For example, 3 cows at 250 kg give 750 kg plus 300 kg.
    if (t.teurastus == Teurastus::Liha && m.Työntekijät[TyöntekijäLaji::Teurastaja] > 0)
        lisää(m.Varasto[L::Liha], roundHalfEven(v.määrä * v.lihaa * 0.4));
    return true;
}

void eläimenValinta(Peli& p, EläinValinta& v, int tyyppi)
{
    // The pick runs under the error report, with this text recorded as the place.
    vartioitu(p, "Eläimet formi. Eläimen valinnassa.", [&] { valitseEläin(p, v, tyyppi); });
}

KaupanTulos eläinKauppa(Peli& p, EläinValinta& v, EläinKomento komento)
{
    KaupanTulos tulos;
    vartioitu(p, "Eläimet formi. Kaupankäynnissä.", [&] {
        // Only a purchase can set `rajaYlittyi`; sales and slaughter report just `tehty`.
        switch (komento) {
        case EläinKomento::Osta: tulos = OstaEläimiä(p, v); break;
        case EläinKomento::Myy: tulos.tehty = MyyEläimiä(p, v); break;
        case EläinKomento::Teurasta: tulos.tehty = TeurastaEläimiä(p, v); break;
        }
    });
    return tulos;
}

} // namespace vorna
