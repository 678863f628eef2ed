// The options that vornasim and vornashot share.
#include "options.h"

#include <charconv>
#include <optional>
#include <ostream>

namespace vorna::sim {

namespace {

constexpr long suurinPäivä = 100000000L;

// Accepts only a whole decimal number within [pienin, suurin]: "12x" stops parsing at 'x' and ""
// fails to parse, so both give nullopt, as does a number past either bound.
std::optional<long> luku(std::string_view s, long pienin, long suurin)
{
    long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || p != s.data() + s.size() || v < pienin || v > suurin)
        return std::nullopt;
    return v;
}

// Splits at every ':' and keeps empty pieces, so "3:v::x" gives {"3", "v", "", "x"}; with no ':'
// the whole text is the one piece, so the result is never empty.
std::vector<std::string> osat(std::string_view s)
{
    std::vector<std::string> o;
    for (size_t alku = 0;;) {
        const size_t loppu = s.find(':', alku);
        o.emplace_back(s.substr(alku, loppu - alku));
        if (loppu == std::string_view::npos)
            return o;
        alku = loppu + 1;
    }
}

// "D:VERB[:ARG...]"; the day's upper bound is checked once --days is known.
std::string lueToimi(std::string_view teksti, Toimi& t)
{
    t.teksti = teksti;
    std::vector<std::string> o = osat(teksti);
    // Only the lower bound is checked here; `tarkistaPeli` compares the day with --days once every
    // option is read, since --days may come later.
    const auto päivä = luku(o[0], 0, suurinPäivä);
    if (!päivä)
        return "'" + o[0] + "' is no day";
    t.päivä = *päivä;
    if (o.size() < 2)
        return "no verb";
    t.verbi = verbi(o[1]);
    if (!t.verbi)
        return "unknown verb '" + o[1] + "' (see --help)";
    // Empty pieces stay as arguments, so "2:v:" passes one empty argument to the verb's check.
    t.arvot.assign(o.begin() + 2, o.end());
    return tarkistaArvot(*t.verbi, t.arvot);
}

// One option with its value; the error text, empty when it was right.
std::string lueValinta(Valinnat& v, std::string_view a, std::string_view arvo, const OmaValinta& oma)
{
    // A repeated option overwrites the earlier value, except --act, whose actions accumulate in
    // the order given.
    if (a == "--data") v.data = arvo;
    else if (a == "--name") v.nimi = arvo;
    else if (a == "--load") v.lataa = arvo;
    else if (a == "--save") v.tallenna = arvo;
    else if (a == "--difficulty" || a == "--goal") {
        const auto n = luku(arvo, 0, 2);
        if (!n)
            return std::string(a) + " takes 0, 1 or 2";
        (a == "--difficulty" ? v.vaikeus : v.tavoite) = static_cast<int>(*n);
    } else if (a == "--days") {
        const auto n = luku(arvo, 0, suurinPäivä);
        if (!n)
            return "--days takes a number of days";
        v.päivät = *n;
    } else if (a == "--answers") {
        if (arvo != "yes" && arvo != "no")
            return "--answers takes yes or no";
        // yes/no become the message window's own answers "Kyllä" and "Ei".
        v.vastaus = arvo == "yes" ? "Kyllä" : "Ei";
    } else if (a == "--stars") {
        if (arvo != "yes" && arvo != "no")
            return "--stars takes yes or no";
        v.tähdet = arvo == "yes";
    } else if (a == "--act") {
        Toimi t;
        if (std::string virhe = lueToimi(arvo, t); !virhe.empty())
            return "--act " + std::string(arvo) + ": " + virhe;
        v.toimet.push_back(std::move(t));
    } else {
        // An option unknown here goes to the tool's own reader; unknown when there is none or it
        // returns false, otherwise its `virhe` is returned, empty when the value was right.
        std::string virhe;
        if (!oma || !oma(a, arvo, virhe))
            return "unknown option " + std::string(a);
        return virhe;
    }
    return {};
}

std::string tarkistaPeli(const Valinnat& v, bool peliVaaditaan)
{
    if (v.data.empty())
        return "--data DIR is needed";
    // A new game needs name, difficulty and goal together and no load; "--name X --difficulty 1"
    // without --goal leaves `tavoite` at -1, so both cases fail.
    const bool uusi = !v.nimi.empty() && v.vaikeus >= 0 && v.tavoite >= 0 && v.lataa.empty();
    const bool vanha = !v.lataa.empty() && v.nimi.empty() && v.vaikeus < 0 && v.tavoite < 0;
    const bool eiMitään = v.nimi.empty() && v.lataa.empty() && v.vaikeus < 0 && v.tavoite < 0;
    // Naming no game at all is allowed only when the caller does not require a game.
    if (!uusi && !vanha && !(eiMitään && !peliVaaditaan))
        return "give either --name, --difficulty and --goal, or --load";
    if (!v.tähdet && !uusi)
        return "--stars is a choice of a new game";
    if (eiMitään && (v.päivät > 0 || !v.toimet.empty() || !v.tallenna.empty()))
        return "--days, --act and --save need a game";
    // An action may fall on day 0 up to --days itself: with --days 5, "--act 7:..." is refused.
    for (const Toimi& t : v.toimet)
        if (t.päivä > v.päivät)
            return "--act " + t.teksti + ": day " + std::to_string(t.päivä) + " is outside 0.."
                   + std::to_string(v.päivät);
    return {};
}

} // namespace

Luettu lueValinnat(int argc, char** argv, const OmaValinta& oma, bool peliVaaditaan)
{
    Luettu l;
    Valinnat& v = l.valinnat;
    // Every option takes exactly one value, taken as it stands even when it starts with "--";
    // --help counts only if no earlier option already failed.
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            v.apua = true;
            return l;
        }
        // Checked before `argv[++i]`, so a trailing option without a value is reported rather than
        // read past the end.
        if (i + 1 >= argc) {
            l.virhe = std::string(a) + " needs a value";
            return l;
        }
        if (l.virhe = lueValinta(v, a, argv[++i], oma); !l.virhe.empty())
            return l;
    }
    // Checks that depend on several options run only once all are read.
    l.virhe = tarkistaPeli(v, peliVaaditaan);
    return l;
}

void tulostaKäyttö(std::ostream& ulos, std::string_view alku)
{
    ulos << alku
         << "Game options:\n"
            "  --data DIR                  the data folder (settings, saves)\n"
            "  --name NAME --difficulty 0|1|2 --goal 0|1|2\n"
            "                              a new game as the start window starts it\n"
            "  --stars yes|no              the new game's star system (default yes)\n"
            "  --load SAVE                 or the save continued as the start window does\n"
            "  --days N                    days run with the next-day button (each month's report closed)\n"
            "  --answers yes|no            the answer to every question (default no)\n"
            "  --act D:VERB[:ARG...]       a player's action before day D of the run (0: before the\n"
            "                              first day; N: after the last); repeatable, run in order\n"
            "  --save NAME                 saves the game at the end\n";
    // The verbs' help follows the shared options.
    tulostaVerbit(ulos);
}

} // namespace vorna::sim
