// Ranking a finished game and the list window's rules.
#include "core/highscores/ranking.h"

#include "core/mainwindow/quit.h"
#include "core/mainwindow/sound.h"
#include "core/state/numerics.h"
#include "core/state/text_file.h"

#include <algorithm>
#include <cmath>

namespace vorna {

const char* const eiListalleViesti = "Harmi, et päässyt Topten listalle";
const char* const nimiKehote = "Onneksi olkoon, pääsit Top 10 joukkoon. Kirjoita nimesi";
const char* const nimiOtsikko = "Top 10 Farmari";
// Shown by avaa when the goal text is empty, just before the goal is switched to "Vapaa".
const char* const tyhjäTavoiteViesti =
    "Nyt on jotain kummaa tapahtunut (virhe). Pelimode on tyhjä eikä ole tallenntunut. Pelimoodi on nyt "
    "muutettu normaaliksi vapaa ura moodiksi";

namespace {

// Values compare by their whole part only: a stored "1234.9" ranks as 1234, the same as "1234".
double arvoLukuna(std::string_view arvo) { return std::floor(parseNumber(arvo)); }

// The opening both ways share: the title, the goal, and the goal's list read.
EnnätysNäkymä avaa(Peli& p, const Kansiot& kansiot, const char* paikka)
{
    EnnätysNäkymä n;
    // The title is looked up before an empty goal is replaced, so with an empty goal text that is
    // no goal the title stays unset and the window keeps the title it had.
    if (const EnnätysLaji* laji = ennätysLaji(p.m.Tavoite))
        n.otsikko = std::string(laji->otsikko);
    if (p.m.Tavoite.empty()) {
        p.ui.ilmoitusLaatikko(tyhjäTavoiteViesti);
        p.m.Tavoite = "Vapaa";
    }
    // Looked up again after the fallback, so an empty goal still opens the "Vapaa" list when that
    // text is a goal.
    n.laji = ennätysLaji(p.m.Tavoite);
    if (!n.laji)
        return n;
    const LuettuLista luettu = LueEnnätyslista(kansiot, *n.laji);
    n.lista = luettu.lista;
    // Carried over so that LaskeListat ranks nothing into a damaged list and SuljeListat never
    // writes it.
    n.koskematon = luettu.koskematon;
    if (luettu.vaurioitunut) {
        // The caller's place text is recorded before the notice, so the damage report names which
        // opening read the bad file.
        p.m.VirhePaikka = paikka;
        p.ui.ilmoitusLaatikko(vaurioViesti);
    }
    return n;
}

} // namespace

long long miljoonanPäivät(const Muuttujat& m)
{
    // Game calendar of 30-day months and 360-day years counted from 1.6.1980; for example
    // 15.8.1981 gives 1×360 + 2×30 + 14 = 434. The casts to long long keep large years from
    // overflowing int.
    return (static_cast<long long>(m.Vuosi) - 1980) * 360 + (static_cast<long long>(m.Kuukausi) - 6) * 30
        + (static_cast<long long>(m.Päivä) - 1);
}

std::string pelinArvo(const Muuttujat& m, const EnnätysLaji& laji)
{
    if (laji.pieninParas)
        return toText(miljoonanPäivät(m));
    // The whole part of the score goes through float before becoming text, so the stored value is
    // the float's text.
    return toText(static_cast<float>(std::floor(m.Pisteet)));
}

std::optional<int> listanSija(const EnnätysLaji& laji, const Ennätyslista& lista, std::string_view arvo)
{
    const double v = arvoLukuna(arvo);
    for (int i = 0; i < ListanPaikkoja; ++i) {
        // The first empty place is taken by any value, so a list that is partly empty fills from
        // the top.
        if (lista[i].arvo.empty())
            return i + 1;
        const double w = arvoLukuna(lista[i].arvo);
        // Strict comparison: a value equal to an entry passes it by. With 500 and 400 listed, a
        // new 400 does not beat the 400 and goes to place 3.
        if (laji.pieninParas ? v < w : v > w)
            return i + 1;
    }
    return std::nullopt;
}

void lisääListalle(Ennätyslista& lista, int sija, Ennätys uusi)
{
    // Places sija..9 shift down one and the tenth is overwritten. sija must be 1..10; with sija 3,
    // entries 3..9 become 4..10.
    std::move_backward(lista.begin() + (sija - 1), lista.end() - 1, lista.end());
    lista[sija - 1] = std::move(uusi);
}

EnnätysNäkymä NäytäListat(Peli& p, const Kansiot& kansiot)
{
    EnnätysNäkymä n = avaa(p, kansiot, "Topten listat");
    // The error counter is reset only when the lists are opened for viewing, not when a game is
    // ranked.
    p.m.VirheLaskuri = 0;
    return n;
}

EnnätysNäkymä LaskeListat(Peli& p, const Kansiot& kansiot, const std::function<void(const EnnätysNäkymä&)>& avattu)
{
    EnnätysNäkymä n = avaa(p, kansiot, "Top ten listaan pääsy");
    // Called before ranking, so the list appears as read before the name prompt.
    if (avattu)
        avattu(n);
    if (!n.laji)
        return n;
    const std::string arvo = pelinArvo(p.m, *n.laji);
    // A damaged list leaves uusiSija empty, so the game earns no place and the player gets
    // eiListalleViesti.
    if (!n.koskematon)
        n.uusiSija = listanSija(*n.laji, n.lista, arvo);
    if (!n.uusiSija) {
        Ilmoita(p, eiListalleViesti);
        return n;
    }
    // The player's name is offered as the default answer.
    const std::string nimi = p.ui.syöttöLaatikko(nimiKehote, nimiOtsikko, p.m.Pelaaja);
    lisääListalle(n.lista, *n.uusiSija, {storableText(nimi), arvo});
    return n;
}

bool SuljeListat(Peli& p, const Kansiot& kansiot, const EnnätysNäkymä& näkymä)
{
    SoitaWav(p, "klik");
    if (!p.m.Tilanne.TarinaNäkyy)
        return false;
    p.m.Tilanne.TarinaNäkyy = false;
    if (näkymä.laji && !näkymä.koskematon)
        TallennaEnnätyslista(p, kansiot, *näkymä.laji, näkymä.lista, näkymä.uusiSija.has_value());
    // The program ends after the write attempt, whether or not the write succeeded.
    LopetaPeli(p);
    return true;
}

} // namespace vorna
