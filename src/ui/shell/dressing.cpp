// Dressing the windows at a game start.
#include "ui/shell/dressing.h"

#include "ui/shell/game_style.h"
#include "ui/shell/lomake.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>

namespace vorna {

namespace {

// Converts by pointer and length, so the view need not end in a null character.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// The picture a widget shows (a window's background, a button's face, a label's picture).
QPixmap kuvaNyt(const QWidget* kohde)
{
    // The checks run in the same order as in asetaKuva: a Lomake first, then a button, then a
    // label, so what is read is what was set.
    if (auto* lomake = dynamic_cast<const Lomake*>(kohde))
        return lomake->taustakuva();
    if (auto* nappi = qobject_cast<const QAbstractButton*>(kohde))
        return napinKasvo(nappi);
    if (auto* kuvake = qobject_cast<const QLabel*>(kohde))
        return kuvake->pixmap();
    return {};
}

// A widget's picture file: watches the widget's showing and hiding.
class Kuvapaikka : public QObject {
public:
    // The watcher carries this object name, so haku can find it among the widget's children.
    static constexpr const char* Nimi = "kuvapaikka";

    // The widget is the parent, so the watcher is deleted along with it. It filters the widget's
    // own events.
    Kuvapaikka(QWidget* kohde, platform::Kuvasto& kuvat) : QObject(kohde), kohde_(kohde), kuvat_(kuvat)
    {
        setObjectName(Nimi);
        kohde->installEventFilter(this);
    }

    static Kuvapaikka* haku(const QWidget* kohde)
    {
        // Searches direct children only. A second watcher is never made, because asetaKuvatiedosto
        // reuses the first.
        for (QObject* lapsi : kohde->children())
            if (lapsi->objectName() == Nimi)
                if (auto* paikka = dynamic_cast<Kuvapaikka*>(lapsi))
                    return paikka;
        return nullptr;
    }

    // An empty name clears the picture. A picture of area at least suuriKuva on a hidden widget is
    // not loaded until the widget is shown. avain_ is reset, so omaKuva stays false until ota
    // runs.
    void aseta(std::string_view tiedosto)
    {
        tiedosto_ = tiedosto;
        avain_ = 0;
        const QSize koko = tiedosto_.empty() ? QSize() : kuvat_.koko(tiedosto_);
        suuri_ = koko.isValid() && koko.width() * koko.height() >= suuriKuva;
        odottaa_ = suuri_ && !kohde_->isVisible();
        if (tiedosto_.empty() || odottaa_)
            asetaKuva(kohde_, {});
        else
            ota();
        // Runs after the widget has let go of its earlier picture.
        kuvat_.siivoa(); // the picture the widget had before
    }

    // The file, while the widget shows its picture or waits to show it.
    std::string tiedosto() const { return odottaa_ || omaKuva() ? tiedosto_ : std::string(); }

protected:
    bool eventFilter(QObject* kohde, QEvent* e) override
    {
        if (kohde != kohde_)
            return false;
        // On showing, the picture is loaded only if the widget still has no picture and, for a
        // label, no text. Otherwise the wait ends without loading.
        if (e->type() == QEvent::Show && odottaa_) {
            if (kuvaNyt(kohde_).isNull() && !onTeksti())
                ota();
            else
                odottaa_ = false; // something else was put there meanwhile
        } else if (e->type() == QEvent::Hide && suuri_ && !odottaa_ && omaKuva()) {
            asetaKuva(kohde_, {});
            odottaa_ = true;
            kuvat_.siivoa();
        }
        return false;
    }

private:
    void ota()
    {
        const QPixmap kuva = kuvat_.kuva(tiedosto_);
        asetaKuva(kohde_, kuva);
        // The cache key marks this pixmap, so omaKuva can tell whether something else replaced it.
        avain_ = kuva.cacheKey();
        odottaa_ = false;
    }
    // An avain_ of 0 means no picture was taken.
    bool omaKuva() const { return avain_ != 0 && kuvaNyt(kohde_).cacheKey() == avain_; }
    bool onTeksti() const
    {
        auto* kuvake = qobject_cast<const QLabel*>(kohde_);
        return kuvake && !kuvake->text().isEmpty();
    }

    QWidget* kohde_;
    platform::Kuvasto& kuvat_;
    std::string tiedosto_;
    bool suuri_ = false;
    bool odottaa_ = false; // hidden: the picture is taken when the widget is shown
    qint64 avain_ = 0;     // the picture put there, while the widget holds it
};

} // namespace

// "Pohja" is the main window, and others are looked up by name. An empty kohde gives the window
// itself. The result is null when the window or the child is not found.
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

// Each widget gets one watcher, which is kept for every later file.
void asetaKuvatiedosto(platform::Kuvasto& kuvat, QWidget* kohde, std::string_view tiedosto)
{
    Kuvapaikka* paikka = Kuvapaikka::haku(kohde);
    if (!paikka)
        paikka = new Kuvapaikka(kohde, kuvat);
    paikka->aseta(tiedosto);
}

std::string kuvatiedosto(const QWidget* kohde)
{
    // The result is empty for a null widget, a widget with no watcher, or a picture the widget no
    // longer holds.
    const Kuvapaikka* paikka = kohde ? Kuvapaikka::haku(kohde) : nullptr;
    return paikka ? paikka->tiedosto() : std::string();
}

void pue(Sovellus& s, const Pukurivi& rivi)
{
    // Rows whose window or control is not found are skipped.
    if (QWidget* kohde = pukuKohde(s, rivi.ikkuna, rivi.kohde))
        asetaKuvatiedosto(s.kuvat(), kohde, rivi.tiedosto);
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
        // A missing cursor file records VirhePaikka and skips that target. The message is shown
        // once per run under the key "kursori".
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
    // Reset after every target, whether or not the file was found.
    s.m.VirheLaskuri = 0;
}

} // namespace vorna
