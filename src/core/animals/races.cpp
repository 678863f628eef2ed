// The trotting races: reading the names, drawing the races, the coupon and the pool result.
#include "core/animals/races.h"

#include "core/state/file_io.h"
#include "core/state/numerics.h"
#include "core/state/text_file.h"

#include <algorithm>
#include <cmath>

namespace vorna {

namespace {

constexpr const char* eiTiedostoa =
    "Vorna ei löytänyt /Data kansiosta tiedostoa nimeltä RaviHevoset. Jos et löydä itsekkään sitä, tee kyseinen "
    "tiedosto ja lisää sinne hevosten nimiä riveittäin minimissään 8 kpl.";
constexpr const char* liikaaNimiä = "Sinulla on ravihevos listalla yli 100 nimeä, niitä voi olla enintään 100 kpl.";
constexpr const char* v75Puuttuu =
    "V75 veikkauksessa sinulla pitää olla seitsemästä lähdöstä valittuna voittajahevonen.";
constexpr const char* trioPuuttuu = "Sinulta puuttuu Trio:sta kohteita. Triossa pitää olla 3 hevosen järjestys.";

// Narrows the wide draw to int32, so a range must fit in int32.
int32_t arpa(Random& rnd, double n) { return static_cast<int32_t>(nosto(rnd, n)); }

bool näkyvissä(const RaviTila& t, const std::string& nimi)
{
    return std::find(t.RaviNimi.begin(), t.RaviNimi.end(), nimi) != t.RaviNimi.end();
}

// A name not on show; when every stored name is on show, the first one drawn.
const std::string& arvoNimi(Random& rnd, const RaviTila& t, bool vapaita)
{
    // Redraws while the drawn name is already on show. The loop only runs when `vapaita` says a
    // free name exists, so it can end.
    int32_t i = arpa(rnd, t.NimiMäärä);
    while (vapaita && näkyvissä(t, t.HevosNimet[static_cast<size_t>(i)]))
        i = arpa(rnd, t.NimiMäärä);
    return t.HevosNimet[static_cast<size_t>(i)];
}

// 1.00 to 3.80 in steps of 0.10, never ending in 90.
std::string arvoKerroin(Random& rnd)
{
    // The whole part is 1 to 3 and the decimal digit 0 to 8, giving "1.00" up to "3.80".
    const int32_t kokonaiset = arpa(rnd, 3) + 1;
    const int32_t d = arpa(rnd, 9);
    return std::to_string(kokonaiset) + "." + (d > 0 ? std::to_string(d) + "0" : "00");
}

// Marks one row of the race on show: its box "X", the other boxes empty; `tallenna` keeps the mark.
void merkitse(RaviTila& t, int rivi, bool tallenna)
{
    // With `tallenna` false, only the shown boxes change and the race's stored marks stay as they
    // were.
    for (int i = 0; i < rivejä; ++i) {
        const std::string merkki = i == rivi ? "X" : "";
        t.Ruutu[static_cast<size_t>(i)] = merkki;
        if (tallenna)
            t.LähtöMerkit[t.ValittuLähtö][static_cast<size_t>(i)] = merkki;
    }
}

bool ruudussa(const RaviTila& t, const std::string& merkki)
{
    return std::find(t.Ruutu.begin(), t.Ruutu.end(), merkki) != t.Ruutu.end();
}

// How much of the coupon hit the winning row: the V75 races marked on it, or the box of that row
// holding the winner's mark ("X", or "1" of the Trio).
int osumat(const RaviTila& t, int voittaja)
{
    // For example, if the winner is row 3 and 5 of the shown races hold "X" in row 3, V75 scores
    // 5. Other bet types score 1 or 0 from the box on show.
    const auto w = static_cast<size_t>(voittaja);
    if (t.VetoTyyppi == "V75")
        return static_cast<int>(std::count_if(t.LähtöMerkit.begin(), t.LähtöMerkit.begin() + näkyviäLähtöjä,
                                              [w](const auto& lähtö) { return lähtö[w] == "X"; }));
    return t.Ruutu[w] == (t.VetoTyyppi == "Trio" ? "1" : "X") ? 1 : 0;
}

std::vector<std::string> tulosRivit(const RaviTila& t, const Ravitulos& r)
{
    const auto luokka = [](const char* oikein, double q, int32_t n) {
        return std::string(oikein) + " oikein tuloksella voittosumma " + toText(q) + " (" + toText(n) + ")";
    };
    return {"",
            "",
            "Arvontaan osallistui " + toText(r.osallistujat) + " osaanottajaa.",
            "Kokonais vaihto oli " + toText(r.vaihto),
            luokka("7", r.q7, r.n7),
            luokka("6", r.q6, r.n6),
            luokka("5", r.q5, r.n5),
            "",
            std::string(60, '_'),
            "",
            "Arvonnassa selvisi " + toText(osumat(t, r.voittaja)) + " osumaa.",
            "",
            "Voittajahevonen oli nro " + toText(r.voittaja) + " - " + t.RaviNimi[static_cast<size_t>(r.voittaja)]};
}

} // namespace

RaviTila::RaviTila()
{
    // Placeholder names and coefficients stay until a race is shown.
    RaviNimi.fill(" Hevosen nimi");
    Kerroin.fill("1.20");
}

std::filesystem::path raviHevostenTiedosto(const Kansiot& kansiot)
{
    return pelinPolku(kansiot, "\\Data\\RaviHevoset.txt");
}

void LyöVetoa(RaviTila& t)
{
    // Opening a coupon always starts with Trio as the bet type.
    t.kuponki = true;
    t.VetoTyyppi = "Trio";
}

void ValitseVetoTyyppi(Peli& p, const std::filesystem::path& tiedosto, RaviTila& t, const std::string& tyyppi)
{
    // Switching type reloads the file and redraws every race, which clears all stored marks, and
    // then empties the shown boxes.
    LataaRaviHevoset(p, tiedosto, t);
    t.VetoTyyppi = tyyppi;
    t.Ruutu.fill("");
}

void LataaRaviHevoset(Peli& p, const std::filesystem::path& tiedosto, RaviTila& t)
{
    // An unreadable file is treated like an empty one and gets the same notice, leaving the races
    // as they were.
    const std::optional<std::string> tavut = readSmallFile(tiedosto, std::size_t{1} << 30);
    std::vector<std::string> rivit = tavut ? textLines(*tavut) : std::vector<std::string>{};
    if (rivit.empty()) { // an empty file has no names to draw from either
        p.ui.ilmoitusLaatikko(eiTiedostoa);
        return;
    }
    // With more lines than `nimiäEnintään`, a notice is shown, then only the first lines are kept
    // and loading continues.
    if (rivit.size() > nimiäEnintään) {
        p.ui.ilmoitusLaatikko(liikaaNimiä);
        rivit.resize(nimiäEnintään);
    }
    t.HevosNimet = std::move(rivit);
    t.NimiMäärä = static_cast<uint8_t>(t.HevosNimet.size());
    // Freeness is judged against the names currently shown in `RaviNimi`, not against names drawn
    // in this loop, so a name can repeat across slots and races.
    const bool vapaita = std::any_of(t.HevosNimet.begin(), t.HevosNimet.end(),
                                     [&t](const std::string& n) { return !näkyvissä(t, n); });
    // Each slot draws its name first and then its coefficient, which fixes the order in which the
    // random sequence is used.
    for (int l = 0; l < lähtöjä; ++l)
        for (int s = 0; s < paikkoja; ++s) {
            const std::string nimi = arvoNimi(p.rnd, t, vapaita);
            const std::string kerroin = arvoKerroin(p.rnd);
            t.LähtöNimet[l][s] = nimi;
            t.LähtöKertoimet[l][s] = kerroin;
            t.LähtöMerkit[l][s].clear();
        }
}

void NäytäLähtö(RaviTila& t, int lähtö)
{
    // Copies race `lähtö` into the shown rows; the title numbers races from 1.
    const auto l = static_cast<size_t>(lähtö);
    for (size_t i = 0; i < rivejä; ++i) {
        t.RaviNimi[i] = t.LähtöNimet[l][i];
        t.Kerroin[i] = t.LähtöKertoimet[l][i];
        t.Ruutu[i] = t.LähtöMerkit[l][i];
    }
    t.ValittuLähtö = static_cast<uint8_t>(lähtö);
    t.otsikko = " Rivi : " + std::to_string(lähtö + 1);
}

void NimiKlikki(RaviTila& t, int rivi)
{
    // In V75 and Voittajaveto, a name click marks the row both on show and in the race's stored
    // marks.
    if (t.VetoTyyppi == "V75" || t.VetoTyyppi == "Voittajaveto") {
        merkitse(t, rivi, true);
        return;
    }
    if (t.VetoTyyppi != "Trio")
        return;
    // In Trio, a filled box is cleared. An empty box gets the lowest of 1, 2 or 3 not yet on show,
    // or nothing once all three are used.
    std::string& ruutu = t.Ruutu[static_cast<size_t>(rivi)];
    if (!ruutu.empty()) {
        ruutu.clear();
        return;
    }
    for (const char* numero : {"1", "2", "3"})
        if (!ruudussa(t, numero)) {
            ruutu = numero;
            return;
        }
}

void KerroinKlikki(RaviTila& t, int rivi)
{
    // A coefficient click marks only the shown boxes, not the stored ones.
    if (t.VetoTyyppi == "Voittajaveto")
        merkitse(t, rivi, false);
}

void PanosPlus(RaviTila& t)
{
    // For example, 0 goes to 10, then 110, 1110, and so on up to 10110. Once the stake is 10000 or
    // more, it does not rise.
    if (t.Panos >= 10000)
        return;
    t.Panos += t.Panos < 10 ? 10 : (t.Panos < 100 ? 100 : 1000);
}

void PanosMiinus(RaviTila& t)
{
    // For example, 1110 goes to 110, then 10, and 10 or less stays as it is. Between 11 and 100
    // the step is 1.
    if (t.Panos > 1000)
        t.Panos -= 1000;
    else if (t.Panos > 100)
        t.Panos -= 100;
    else if (t.Panos > 10)
        t.Panos -= 1;
}

void Palkinnot(Ravitulos& r)
{
    // The turnover is divided by the winner count in integers before scaling, and a class with no
    // winners gets 0. For example, a turnover of 1000 with 3 winners gives 333 × 0.24.
    const auto osuus = [&r](int32_t n, double kerroin) { return n > 0 ? static_cast<double>(r.vaihto / n) * kerroin : 0.0; };
    r.q7 = osuus(r.n7, 0.24);
    r.q6 = osuus(r.n6, 0.12);
    r.q5 = osuus(r.n5, 0.24);
    // When class 6 pays more than 1 but class 5 pays less, the shares are redrawn: 30 % and 20 %
    // to classes 7 and 6 if class 7 has winners, otherwise to classes 6 and 5.
    if (r.q6 > 1 && r.q5 < 1) {
        if (r.n7 > 0) {
            r.q7 = osuus(r.n7, 0.3);
            r.q6 = osuus(r.n6, 0.2);
            r.q5 = 0;
        } else {
            r.q7 = 0;
            r.q6 = osuus(r.n6, 0.3);
            r.q5 = osuus(r.n5, 0.2);
        }
    }
}

Ravitulos ArvoTulos(Random& rnd, int32_t panos)
{
    Ravitulos r;
    r.voittaja = arpa(rnd, 9);
    // There are at least 100 participants. The loop runs one more time than the participant count,
    // adding 1 to 5 each time, and then the player's stake is added with `add32`.
    r.osallistujat = arpa(rnd, 300000) + 100;
    int32_t vaihto = 0;
    for (int32_t i = 0; i <= r.osallistujat; ++i)
        vaihto += arpa(rnd, 5) + 1;
    r.vaihto = add32(vaihto, panos);
    // Each winner count is drawn from a fraction of the previous one (a tenth, then a fortieth),
    // so class 7 has the fewest winners.
    r.n5 = arpa(rnd, r.osallistujat);
    r.n6 = arpa(rnd, r.n5 / 10);
    r.n7 = arpa(rnd, r.n6 / 40);
    Palkinnot(r);
    return r;
}

bool HyväksyKuponki(Peli& p, RaviTila& t)
{
    // V75 needs an "X" in every shown race, and Trio needs 1, 2 and 3 on show. Voittajaveto passes
    // without any check.
    if (t.VetoTyyppi == "V75") {
        for (int l = 0; l < näkyviäLähtöjä; ++l)
            if (std::none_of(t.LähtöMerkit[l].begin(), t.LähtöMerkit[l].end(), [](const std::string& m) { return m == "X"; })) {
                p.ui.ilmoitusLaatikko(v75Puuttuu);
                return false;
            }
    } else if (t.VetoTyyppi == "Trio" && !(ruudussa(t, "1") && ruudussa(t, "2") && ruudussa(t, "3"))) {
        p.ui.ilmoitusLaatikko(trioPuuttuu);
        return false;
    }
    // Closes the coupon and builds the result from a fresh draw with the current stake; no cash is
    // moved here.
    t.kuponki = false;
    t.tulos = true;
    t.Tulos = tulosRivit(t, ArvoTulos(p.rnd, t.Panos));
    return true;
}

} // namespace vorna
