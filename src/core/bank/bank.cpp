// The bank window's loans, deposits and market price list.
#include "core/bank/bank.h"

#include "core/bank/bank_tables.h"
#include "core/mainwindow/sound.h"
#include "core/state/limits.h"
#include "core/state/numerics.h"
#include "core/state/shared_rules.h"

#include <cmath>
#include <limits>

namespace vorna {

namespace {

constexpr const char* pikkuSumma = "Pankki ei ota vastaan pikku summia";
constexpr const char* eiRahaa = "Ei sinulla ole noin paljoa rahaa!";

// A refusal sounds "virhe" and puts its text in the message window. The caller books nothing.
void kieltäydy(Peli& p, const std::string& teksti)
{
    SoitaWav(p, "virhe");
    Ilmoita(p, teksti);
}

// An amount the bank cannot read is told with the platform's box; the caller goes on with its
// refusal.
void lukuvirhe(Peli& p)
{
    SoitaWav(p, "virhe");
    // The place text is set before the box so the error report names the bank window.
    p.m.VirhePaikka = "Pankki formi";
    p.ui.ilmoitusLaatikko("Kirjoita haluamasi summa, älä kirjaimia tai muita merkkejä");
}

// The typed amount as a number; none (told) for a text that is no number.
std::optional<double> luku(Peli& p, const std::string& summa)
{
    try {
        return parseNumber(summa);
    } catch (const AjoVirhe&) {
        lukuvirhe(p);
        return std::nullopt;
    }
}

// A magnitude beyond float's maximum cannot be stored in the float cash, deposit or loan fields.
bool floatiksi(double v) { return std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max()); }

} // namespace

// Worked example: difficulty 2 with the one-year period gives 2 + 4 = 6.
int lainanKorko(const Muuttujat& m, int jakso) { return m.Vaikeustaso + lainajaksot[jakso].lisä; }

int lainajaksoKuukausille(int kuukaudet)
{
    for (size_t j = 0; j < lainajaksot.size(); ++j)
        if (lainajaksot[j].kuukaudet == kuukaudet)
            return static_cast<int>(j);
    return -1;
}

// Worked example: barn 10, silo 5, no buildings or store, field 2.5 and forest 1.5. The first
// floor gives 19. Field and forest are added again unfloored, giving 23, and two equipment items
// and no contracts give 25. The maximum is then 25 × 30 = 750.
float MaksimiLaina(const Muuttujat& m)
{
    using R = RakennusLaji::Arvo;
    float a = m.NavetanKoko + m.SiilonKoko;
    for (R b : {R::Saha, R::Kasvihuone, R::Meijeri, R::Mylly})
        a += m.Rakennus[b];
    a += m.VarastonKoko;
    for (R b : {R::Ompelimo, R::Teurastamo})
        a += m.Rakennus[b];
    a += m.Pelto;
    a += m.Metsä;
    a = std::floor(a);
    a += m.Pelto;
    a += m.Metsä;
    a += static_cast<float>(m.Tarvikkeet.Tavarat.size());
    a += m.OnnistuneetSopimukset;
    return std::floor(a * 30.0f);
}

bool AloitaLaina(Peli& p)
{
    if (p.m.Laina > 0) {
        kieltäydy(p, "Sinulla on rästissä edellisiä velkoja, huolehdi ne ensin pois.");
        return false;
    }
    SoitaWav(p, "klik");
    return true;
}

PankinVastaus OtaLaina(Peli& p, const std::string& summa, int jakso)
{
    Muuttujat& m = p.m;
    const float maksimi = MaksimiLaina(m);
    std::optional<double> luettu = luku(p, summa);
    // Resetting here merges the out-of-range and below-1 cases with the unreadable case, so all
    // three reach the refusal below with määrä 0.
    if (luettu && (!floatiksi(*luettu) || *luettu < 1)) { // a loan of nothing or less is no loan
        lukuvirhe(p);
        luettu.reset();
    }
    const double määrä = luettu ? std::floor(*luettu) : 0;
    if (!luettu || std::floor(maksimi) < static_cast<float>(määrä)) {
        kieltäydy(p, "Pankki ei suostu lainaamaan sinulle noin paljoa, miten olisi " + toText(maksimi) + " ?");
        // The amount box is refilled with the maximum as a suggestion.
        return {false, toText(maksimi), std::nullopt};
    }
    SoitaWav(p, "klik");
    // The cash's fraction is dropped before the loan is added. With cash 120.5 and "1500.9" typed,
    // the cash becomes 1620 and the loan 1500.
    m.Raha = csng(std::floor(m.Raha) + määrä);
    m.Laina = csng(määrä);
    m.LainanKorko = static_cast<float>(lainanKorko(m, jakso));
    // The period's months before repayments start: 6, 12 or 24.
    m.LyhennysVapaa = lainajaksot[jakso].kuukaudet;
    PäivitäRaha(p);
    return {true, std::nullopt, "Pankki lainasi sinulle juuri " + toText(määrä) + " rahaa."};
}

std::optional<std::string> AloitaTalletus(Peli& p)
{
    if (p.m.Raha < 500) {
        kieltäydy(p, pikkuSumma);
        return std::nullopt;
    }
    SoitaWav(p, "klik");
    // Half the cash, floored, is the suggested deposit: cash 1234.5 offers 617.
    const std::string puolet = toText(std::floor(p.m.Raha / 2.0f));
    PäivitäRaha(p);
    return puolet;
}

PankinVastaus Talleta(Peli& p, const std::string& summa)
{
    Muuttujat& m = p.m;
    const std::optional<double> luettu = luku(p, summa);
    // An unreadable text has already shown its box in luku. It is then refused with the small-sum
    // notice, like any amount below 500.
    if (!luettu || *luettu < 500) {
        kieltäydy(p, pikkuSumma);
        return {};
    }
    const bool luettava = floatiksi(*luettu);
    if (!luettava)
        lukuvirhe(p); // past a float's range: more than any cash
    if (!luettava || static_cast<float>(*luettu) > m.Raha) {
        kieltäydy(p, eiRahaa);
        return {false, toText(m.Raha), std::nullopt};
    }
    const double määrä = std::floor(*luettu);
    // The limit is checked on whole parts. The refusal offers the room left under
    // enintäänTalletusta in the amount box.
    if (std::floor(m.Talletus) + määrä > static_cast<double>(enintäänTalletusta)) {
        const std::string mahtuu = toText(std::floor(tilaaRajaan<double>(std::floor(m.Talletus), enintäänTalletusta)));
        kieltäydy(p, "Pankki ei ota vastaan noin suurta talletusta, miten olisi " + mahtuu + " ?");
        return {false, mahtuu, std::nullopt};
    }
    SoitaWav(p, "klik");
    // Both balances drop their fractions as the floored amount moves across.
    m.Raha = csng(std::floor(m.Raha) - määrä);
    m.Talletus = csng(std::floor(m.Talletus) + määrä);
    PäivitäRaha(p);
    return {true, std::nullopt, "Talletit tilillesi juuri " + summa + " rahaa."};
}

bool MaksaLaina(Peli& p)
{
    Muuttujat& m = p.m;
    // The check compares the full loan, but only its whole part is charged. Clearing LyhennysVapaa
    // ends any repayment-free months.
    if (m.Raha < m.Laina) {
        kieltäydy(p, "Ei sinulla ole tarpeeksi rahaa maksaa " + toText(m.Laina) + " lainaa.");
        return false;
    }
    SoitaWav(p, "klik");
    m.LyhennysVapaa = 0;
    m.Raha = csng(static_cast<double>(m.Raha) - std::floor(m.Laina));
    m.Laina = 0;
    PäivitäRaha(p);
    return true;
}

void NostaTalletus(Peli& p)
{
    Muuttujat& m = p.m;
    SoitaWav(p, "klik");
    // Both fractions are dropped: cash 10.7 and deposit 5.9 give 15.
    m.Raha = csng(std::floor(static_cast<double>(m.Raha)) + std::floor(m.Talletus));
    m.Talletus = 0;
    PäivitäRaha(p);
}

int kurssienKeskiarvo(const Muuttujat& m)
{
    long long summa = 0;
    for (int i = 0; i < TuoteLaji::Hunaja; ++i)
        summa += m.Kurssi[i];
    // Floor rather than truncation, so a sum of 100 gives 5 and a sum of -1 gives -1.
    return static_cast<int>(std::floor(static_cast<double>(summa) / 19.0));
}

Hinnasto Pörssikurssit(const Muuttujat& m)
{
    Hinnasto h;
    h.otsikko = " Pörssikurssit :" + toText(m.Päivä) + "." + toText(m.Kuukausi) + "." + toText(m.Vuosi);
    for (const HinnastonRivi& r : hinnastonRivit)
        h.rivit.push_back(std::string(r.otsikko) + toText(m.Kurssi[r.tuote]));
    const int keskiarvo = kurssienKeskiarvo(m);
    h.rivit.emplace_back("         ");
    h.rivit.push_back("         Keskiarvo : " + toText(keskiarvo));
    // The last row is the fallback when no limit is beaten. Worked example: average 8 is not above
    // 16 or 8 but is above 5, so the line reads "Neutraali".
    const Talousnäkymä* näkymä = &talousnäkymät.back();
    for (const Talousnäkymä& t : talousnäkymät)
        if (keskiarvo > t.raja) {
            näkymä = &t;
            break;
        }
    h.rivit.emplace_back(näkymä->rivi);
    return h;
}

} // namespace vorna
