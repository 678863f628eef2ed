// The line charts of the charts window.
#include "core/status/charts.h"

#include "core/mainwindow/sound.h"
#include "core/state/error_reporter.h"
#include "core/state/numerics.h"

namespace vorna {

namespace {

// Whole parts compared as single floats: a fraction does not raise the top.
float kokonaisosa(double v) { return static_cast<float>(vbInt(v)); }

// The largest value of the history; false when the player stopped at an unreadable item.
bool suurinArvo(Peli& p, const Kuvaajalaji& k, const std::vector<std::string>& lista, float& suurin)
{
    // A false from vartioitu ends the scan. Only whole parts are compared, so 12.3 followed by
    // 12.9 keeps 12.3.
    for (const std::string& rivi : lista)
        if (!vartioitu(p, std::string(k.virhePaikka), [&] {
                if (kokonaisosa(parseNumber(rivi)) > kokonaisosa(suurin))
                    suurin = parseFloat(rivi);
            }))
            return false;
    return true;
}

// The segments, each ending at its item's level; false when the player stopped.
bool janat(Peli& p, const Kuvaajalaji& k, const std::vector<std::string>& lista, int korkeus, Kuvaaja& tulos)
{
    const std::string paikka(k.virhePaikka);
    float edellinen = 0;
    float nykyinen = 0;
    int32_t x = 0;
    // The first segment starts at the first item's level, not at zero. An empty list gives no
    // segments.
    if (!lista.empty() && !vartioitu(p, paikka, [&] { edellinen = parseFloat(lista.front()); }))
        return false;
    for (const std::string& rivi : lista) {
        if (!vartioitu(p, paikka, [&] { nykyinen = parseFloat(rivi); }))
            return false;
        // Each segment is askel pixels wide, with y = korkeus - value / jakaja. For example,
        // 250000 with jakaja 1730 and height 289 gives y 144.5.
        const int32_t loppu = add32(x, tulos.askel);
        tulos.janat.push_back({x, korkeus - static_cast<double>(edellinen) / tulos.jakaja, loppu,
                               korkeus - static_cast<double>(nykyinen) / tulos.jakaja});
        x = loppu;
        edellinen = nykyinen;
    }
    return true;
}

} // namespace

float asteikonHuippu(const Kuvaajalaji& k, float suurin)
{
    // For example, an animal chart peaking at 150.7 has the whole part 150, so its top is the step
    // 200.
    const float koko = kokonaisosa(suurin);
    for (float askel : k.askeleet)
        if (koko <= askel)
            return askel;
    return k.katto;
}

Arvotekstit arvotekstit(const Kuvaajalaji& k, float huippu)
{
    const std::string yksikkö(k.yksikkö);
    const float puoli = huippu / 2;
    // Captions that are not money are the number followed by the unit, at the top, the half and
    // zero.
    if (!k.rahana)
        return {toText(huippu) + yksikkö, toText(puoli) + yksikkö, "0" + yksikkö};
    // For money, the million captions use whole millions. A top of 5000000 gives "5 milj", and its
    // half gives "2 milj" through integer division. A top of 1000000 gives "1 milj", with the half
    // written as "500000;-".
    const long long miljoonat = vbIntDiv(huippu, 1000000);
    Arvotekstit t;
    t.Maximi = huippu >= 1000000 ? toText(miljoonat) + " milj" : toText(huippu) + yksikkö;
    t.Puoli = puoli > 1000000 ? toText(miljoonat / 2) + " milj" : toText(puoli) + yksikkö;
    t.Minimi = "0" + yksikkö;
    return t;
}

bool nettoKäyräAuki(const Muuttujat& m) { return m.Työntekijät[TyöntekijäLaji::Kirjanpitäjä] > 0; }

Kuvaaja PiirräKuvaaja(Peli& p, const Kuvaajalaji& k, int leveys, int korkeus)
{
    // The sound plays before any work, even when the player later stops the chart.
    SoitaWav(p, "siirto");
    Kuvaaja tulos;
    tulos.otsikko = std::string(k.otsikko);
    const std::vector<std::string>& lista = p.m.Käyrät.*k.historia;
    float suurin = 0;
    if (!suurinArvo(p, k, lista, suurin)) {
        tulos.kesken = true;
        return tulos;
    }
    tulos.huippu = asteikonHuippu(k, suurin);
    tulos.tekstit = arvotekstit(k, tulos.huippu);
    // Rounds the top per pixel of height; for example, 500000 / 289 gives 1730. It is kept at 1 or
    // more, so the segment heights never divide by zero.
    tulos.jakaja = clng(tulos.huippu / static_cast<float>(korkeus));
    if (tulos.jakaja == 0)
        tulos.jakaja = 1;
    // For example, 549 pixels over 12 items gives 46. An empty list keeps the default width of 1.
    if (!lista.empty())
        tulos.askel = clng(static_cast<double>(leveys) / static_cast<double>(lista.size()));
    if (!janat(p, k, lista, korkeus, tulos)) {
        tulos.kesken = true;
        return tulos;
    }
    // The error count is reset only when the whole chart was worked out.
    p.m.VirheLaskuri = 0;
    return tulos;
}

} // namespace vorna
