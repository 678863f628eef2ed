// Dressing the windows at a game start.
#include "ui/shell/dressing.h"

#include "ui/shell/game_style.h"
#include "ui/shell/lomake.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"

#include <QAbstractButton>
#include <QLabel>

namespace vorna {

namespace {
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }
} // namespace

QWidget* pukuKohde(Sovellus& s, std::string_view ikkuna, std::string_view kohde)
{
    QWidget* w = nullptr;
    if (ikkuna == "Pohja")
        w = &s.pohja();
    else
        w = s.ikkunat().hae(q(ikkuna));
    if (!w || kohde.empty())
        return w;
    return w->findChild<QWidget*>(q(kohde));
}

void asetaKuva(QWidget* kohde, const QPixmap& kuva)
{
    if (auto* lomake = dynamic_cast<Lomake*>(kohde))
        lomake->asetaTaustakuva(kuva);
    else if (auto* nappi = qobject_cast<QAbstractButton*>(kohde))
        asetaNapinKasvo(nappi, kuva);
    else if (auto* kuvake = qobject_cast<QLabel*>(kohde))
        kuvake->setPixmap(kuva);
}

void pue(Sovellus& s, const Pukurivi& rivi)
{
    if (QWidget* kohde = pukuKohde(s, rivi.ikkuna, rivi.kohde))
        asetaKuva(kohde, s.kuvat().kuva(rivi.tiedosto));
}

void LataaNappikuvat(Sovellus& s)
{
    for (const Pukurivi& rivi : nappiKuvat)
        pue(s, rivi);
}

void LataaKursorit(Sovellus& s)
{
    for (const Kursorikohde& k : kursoriKohteet) {
        QWidget* kohde = pukuKohde(s, k.ikkuna, k.kohde);
        if (!kohde)
            continue;
        if (!s.kuvat().löytyy(kursorinTiedosto)) {
            s.m.VirhePaikka = "Alku formi. Ladattaessa kursoreita";
            if (s.kuvat().kerranAjossa("kursori"))
                s.ui().ilmoitusLaatikko(
                    "Vorna ei löytänyt \\kuvat kansiosta kursoria, tarkasta ettei ole poistanut tai "
                    "muokannut sitä. Jotta peli saadaan toimimaan asenna se uudelleen tai palauta "
                    "tiedosto. Ongelman jatkuessa ota asetuksista pelin oma kursori pois käytöstä");
            continue;
        }
        kohde->setCursor(s.kuvat().kursori(kursorinTiedosto));
    }
    s.m.VirheLaskuri = 0;
}

} // namespace vorna
