// The one list of verb tables, the check of a verb's arguments and the verbs' help.
#include "verbs.h"

#include <algorithm>
#include <ostream>

namespace vorna::sim {

const std::vector<const Verbi*>& kaikkiVerbit()
{
    // A new window's table joins here, in the order --help lists them.
    static const std::vector<const Verbi*> kaikki = [] {
        // Built once, on the first call; it holds pointers to the tables' rows, in table order and
        // then row order.
        std::vector<const Verbi*> v;
        // The windows' tables, one a line, in the order --help lists them.
        const std::span<const Verbi> taulut[] = {
            eläinVerbit,
            tuoteVerbit,
            rakennusVerbit,
            tarvikeVerbit,
            maaVerbit,
            tilanneVerbit,
            työvoimaVerbit,
            pankkiVerbit,
            sopimusVerbit,
            käyrätVerbit,
            talliVerbit,
        };
        for (std::span<const Verbi> taulu : taulut)
            for (const Verbi& rivi : taulu)
                v.push_back(&rivi);
        return v;
    }();
    return kaikki;
}

// Linear search by exact name; the first match wins, null when none.
const Verbi* verbi(std::string_view nimi)
{
    for (const Verbi* v : kaikkiVerbit())
        if (v->nimi == nimi)
            return v;
    return nullptr;
}

namespace {

// Null slots in a verb's argument array are skipped, keeping order, so value i is checked against
// the i-th argument that is present.
std::vector<const Argumentti*> argumentit(const Verbi& v)
{
    std::vector<const Argumentti*> a;
    for (const Argumentti* x : v.argumentit)
        if (x)
            a.push_back(x);
    return a;
}

std::string syntaksi(const Verbi& v)
{
    std::string s(v.nimi);
    // A verb "v" with a required "N" and an optional "P" reads "v:N[:P]".
    for (const Argumentti* a : argumentit(v))
        s += a->valinnainen ? "[:" + std::string(a->nimi) + "]" : ":" + std::string(a->nimi);
    return s;
}

bool kelpaa(const Argumentti& a, const std::string& arvo)
{
    // A list of names takes precedence over the argument's own check: the value must equal one of
    // them exactly; without either check, any non-empty value is accepted.
    if (a.nimet) {
        const std::vector<std::string> nimet = a.nimet();
        return std::find(nimet.begin(), nimet.end(), arvo) != nimet.end();
    }
    return a.kelpaa ? a.kelpaa(arvo) : !arvo.empty();
}

} // namespace

std::string tarkistaArvot(const Verbi& v, const Arvot& arvot)
{
    const std::vector<const Argumentti*> a = argumentit(v);
    const auto pakolliset = std::count_if(a.begin(), a.end(), [](const Argumentti* x) { return !x->valinnainen; });
    // At least the required arguments and at most all of them: with one required and one optional
    // argument, 0 or 3 values are refused.
    if (arvot.size() > a.size() || static_cast<std::ptrdiff_t>(arvot.size()) < pakolliset)
        return std::string(v.nimi) + " takes " + syntaksi(v) + ", not " + std::to_string(arvot.size()) + " argument(s)";
    // Values are matched by position, so the first failing value is the one reported.
    for (size_t i = 0; i < arvot.size(); ++i)
        if (!kelpaa(*a[i], arvot[i]))
            return "'" + arvot[i] + "' is no " + std::string(a[i]->nimi) + " (see --help)";
    return {};
}

void tulostaVerbit(std::ostream& ulos)
{
    ulos << "Verbs of --act D:VERB[:ARG...], by window:\n";
    std::vector<const Argumentti*> lajit;
    std::string_view ikkuna;
    for (const Verbi* v : kaikkiVerbit()) {
        // A window header is printed each time the window changes from the previous verb, so one
        // window's verbs appear together under one header.
        if (v->ikkuna != ikkuna)
            ulos << "  " << (ikkuna = v->ikkuna) << ":\n";
        std::string s = syntaksi(*v);
        // Pads the syntax to 28 columns so the help texts line up; a longer syntax keeps two
        // spaces, so a 27-character one becomes 29.
        s.resize(std::max<size_t>(s.size() + 2, 28), ' ');
        ulos << "    " << s << v->ohje << '\n';
        // Each argument kind is listed once, found by pointer, in order of first use.
        for (const Argumentti* a : argumentit(*v))
            if (std::find(lajit.begin(), lajit.end(), a) == lajit.end())
                lajit.push_back(a);
    }
    ulos << "Arguments:\n";
    for (const Argumentti* a : lajit) {
        ulos << "  " << a->nimi << ": " << a->ohje;
        if (a->nimet) {
            std::string nimet;
            for (const std::string& n : a->nimet())
                nimet += (nimet.empty() ? "" : ", ") + n;
            ulos << ": " << nimet;
        }
        ulos << '\n';
    }
}

// Line breaks become " / " and carriage returns are dropped, so "a\r\nb" prints as "a / b".
std::string yhdelleRiville(std::string_view teksti)
{
    std::string rivi;
    for (char c : teksti) {
        if (c == '\n')
            rivi += " / ";
        else if (c != '\r')
            rivi += c;
    }
    return rivi;
}

void eiSaatavilla(Toimija& t, std::string_view verbi, std::string_view syy)
{
    // Printed on the action stream, so it follows the action's "act:" line.
    t.ulos << "unavailable: " << verbi << ": " << syy << '\n';
}

} // namespace vorna::sim
