// The land window's rules.
#include "core/land/land.h"

#include "core/land/land_tables.h"
#include "core/mainwindow/sound.h"
#include "core/state/error_reporter.h"
#include "core/state/limits.h"
#include "core/state/numerics.h"
#include "core/state/shared_rules.h"

#include <cmath>

namespace vorna {

namespace {

constexpr int tallinTyömaa = RakennusTyöKohde::rakennukselle(RakennusLaji::Hevostalli);

// Each kind's area is a field of its own.
template <class M>
auto& alaKentässä(M& m, MaaLaji::Arvo laji)
{
    // One template serves both the const and the mutable overloads of maanAla; any value other
    // than the first three falls to the pasture.
    switch (laji) {
    case MaaLaji::Metsä:
        return m.Metsä;
    case MaaLaji::Pelto:
        return m.Pelto;
    case MaaLaji::Joutomaa:
        return m.Joutomaa;
    default:
        return m.Laidunmaa;
    }
}

// Computed in double, so 100 ha at a large unit price cannot overflow int32.
double yhteensä(const MaaValinta& v) { return static_cast<double>(v.määrä) * v.hinta; }

std::string kkTuotto(const Muuttujat& m, MaaLaji::Arvo laji)
{
    switch (laji) {
    case MaaLaji::Metsä:
        return toText(m.MetsäKkTuotto);
    case MaaLaji::Pelto:
        // In winter the field shows "(Talvi!)" in place of a yield figure.
        return m.Vuodenaika == "Talvi" ? "(Talvi!)" : toText(m.PeltoKkTuotto);
    default:
        return "-";
    }
}

// The whole pasture would go while a horse stable stands on it or is being built there.
bool tallinLaidun(const Muuttujat& m, const MaaValinta& v)
{
    // The float area is compared exactly to the amount, so only a sale of the whole pasture is
    // caught: 10 ha of pasture with amount 10. A stable still under construction counts while it
    // has days left.
    return v.laji == MaaLaji::Laidunmaa && static_cast<float>(v.määrä) == m.Laidunmaa
        && (m.Rakennus[RakennusLaji::Hevostalli] > 0 || m.Rakennustyö[tallinTyömaa][RakennusTyöSarake::PäiviäJäljellä] > 0);
}

bool kieltäydy(Peli& p, const std::string& este)
{
    SoitaWav(p, "virhe");
    Ilmoita(p, este);
    return false;
}

} // namespace

// Before the first pick laji is -1 and the title stays empty.
std::string valinnanNimi(const MaaValinta& v) { return v.laji < 0 ? "" : std::string(maaLajit[v.laji].nimi); }

int maaNimellä(const std::string& nimi)
{
    for (int k = 0; k < MaaLaji::Lukumäärä; ++k)
        if (nimi == maaLajit[k].nimi)
            return k;
    return -1;
}

float& maanAla(Muuttujat& m, MaaLaji::Arvo laji) { return alaKentässä(m, laji); }
float maanAla(const Muuttujat& m, MaaLaji::Arvo laji) { return alaKentässä(m, laji); }

int32_t maanHinta(const Muuttujat& m, MaaLaji::Arvo laji) { return add32(m.MaaPerusHinta[laji], m.MaaKurssi[laji]); }

double maanVero(const Muuttujat& m, MaaLaji::Arvo laji)
{
    const double ala = maanAla(m, laji);
    // Tax grows with the square of the area: a 20 ha field is 20×20×0.1 = 40, and 15 ha of forest
    // is 225×0.01 = 2.25.
    const double vero = ala * ala * maaLajit[laji].veroKerroin;
    // Only the field's share is rounded, halves to even: 15 ha of field gives 22.5, which becomes
    // 22.
    return laji == MaaLaji::Pelto ? roundHalfEven(vero) : vero;
}

std::string maaveroTeksti(const Muuttujat& m, MaaLaji::Arvo laji) { return toText(roundTo(maanVero(m, laji), 2)); }

MaaLukemat maaLukemat(const Muuttujat& m)
{
    return {toText(m.Pelto), toText(m.Metsä), toText(m.Joutomaa), toText(m.MetsääJäljellä), toText(m.Laidunmaa)};
}

void päivitäMaavero(const Muuttujat& m, MaaValinta& v)
{
    // With no kind picked the tax text is left as it is.
    if (v.laji >= 0)
        v.Maavero = maaveroTeksti(m, static_cast<MaaLaji::Arvo>(v.laji));
}

void valitseMaa(Peli& p, MaaValinta& v, MaaLaji::Arvo laji)
{
    const Muuttujat& m = p.m;
    SoitaWav(p, "siirto");
    v.laji = laji;
    v.hinta = maanHinta(m, laji);
    v.yhteensä = yhteensä(v);
    päivitäMaavero(m, v);
    v.KK_Tuotto = kkTuotto(m, laji);
    // The manure picture shows only for a field while fertiliser is in use.
    v.lanta = laji == MaaLaji::Pelto && m.KäytäLannoitetta;
}

void MääräPlus(MaaValinta& v)
{
    // Steps up 1→10→100 and stays at 100; any other amount also jumps to 100.
    v.määrä = v.määrä == 1 ? 10 : 100;
    v.yhteensä = yhteensä(v);
}

void MääräMiinus(MaaValinta& v)
{
    // Steps down 100→10→1 and stays at 1.
    v.määrä = v.määrä == 100 ? 10 : 1;
    v.yhteensä = yhteensä(v);
}

std::string ostonEste(const Muuttujat& m, const MaaValinta& v)
{
    // The total is floored before it is compared, the same floor OstaMaata charges.
    const double hinta = std::floor(v.yhteensä);
    if (hinta > m.Raha)
        return "Ei sinulla ole varaa\n\n" + toText(v.määrä) + " hehtaaria maksaa " + toText(hinta)
            + "\n Sinulla on rahaa " + toText(m.Raha) + "\n Sinulta puuttuu " + toText(hinta - static_cast<double>(m.Raha))
            + "\n";
    // The limit applies to each kind separately, measured from that kind's current area.
    if (v.laji >= 0 && v.määrä > tilaaRajaan(maanAla(m, static_cast<MaaLaji::Arvo>(v.laji)), enintäänHehtaareja))
        return "Et voi ostaa noin paljoa.\n\nSinulla voi olla enintään " + toText(static_cast<long long>(enintäänHehtaareja))
            + " hehtaaria kutakin maata.\n";
    return {};
}

std::string myynninEste(const Muuttujat& m, const MaaValinta& v)
{
    if (v.laji >= 0 && static_cast<float>(v.määrä) > maanAla(m, static_cast<MaaLaji::Arvo>(v.laji)))
        return "Ei sinulla ole tarpeeksi myytävää.";
    // Checked only after the amount test, so a sale of too much gets that notice first.
    if (tallinLaidun(m, v))
        return "Olet rakentanut hevostallisi laitumelle, joten sinun on pakko jättää laidunmaata ainakin 1 "
               "hehtaari myymättä.";
    return {};
}

bool OstaMaata(Peli& p, MaaValinta& v)
{
    // With no kind picked the button does nothing, not even a sound.
    if (v.laji < 0)
        return false;
    if (const std::string este = ostonEste(p.m, v); !este.empty())
        return kieltäydy(p, este);
    SoitaWav(p, "siirto");
    float& ala = maanAla(p.m, static_cast<MaaLaji::Arvo>(v.laji));
    lisää(ala, static_cast<double>(v.määrä));
    lisää(p.m.Raha, -std::floor(v.yhteensä));
    PäivitäRaha(p);
    // The tax figure is refreshed after the area changes, because the tax depends on the area
    // squared.
    päivitäMaavero(p.m, v);
    return true;
}

bool MyyMaata(Peli& p, MaaValinta& v)
{
    if (v.laji < 0)
        return false;
    if (const std::string este = myynninEste(p.m, v); !este.empty())
        return kieltäydy(p, este);
    float& ala = maanAla(p.m, static_cast<MaaLaji::Arvo>(v.laji));
    lisää(ala, -static_cast<double>(v.määrä));
    lisää(p.m.Raha, std::floor(v.yhteensä));
    PäivitäRaha(p);
    SoitaWav(p, "siirto");
    päivitäMaavero(p.m, v);
    return true;
}

void maanValinta(Peli& p, MaaValinta& v, MaaLaji::Arvo laji)
{
    vartioitu(p, "Pellot formi. Maan valinta.", [&] { valitseMaa(p, v, laji); });
}

bool maakauppa(Peli& p, MaaValinta& v, MaaKauppa kauppa)
{
    bool tehty = false;
    // tehty stays false unless the trade runs inside the guard and returns true.
    vartioitu(p, "Pellot formi. Maakauppa.", [&] { tehty = kauppa(p, v); });
    return tehty;
}

// A negative field area also hides the pictures.
bool kylvöKuvatPiiloon(const Muuttujat& m) { return m.Pelto <= 0; }

} // namespace vorna
