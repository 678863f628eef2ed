// Ending the program.
#include "platform/quit.h"

#include <QCloseEvent>
#include <QTimer>
#include <QWidget>

#include <exception>

namespace vorna::platform {

namespace {
const char* const LopetusVirhe =
    "Vorna ei ehkä kyennyt sammuttamaan oikein kaikkia sen osia, kun olet jatkanut ja vorna on "
    "sammutettu tarkasta yhdistelmällä (ctrl + alt + del) jäikö vornasta mitään sovelluksia "
    "auki. Todennäköisesti peli osasi kuitenkin sammuttaa itse kaikki sovellukset. Jos "
    "sovelluksia kuitenkin on jäänyt auki, ilmoita asiasta pelin tekijälle.";

// Turns the window system's close into the quit question; one question at a time.
class SulkemisKysymys : public QObject {
public:
    SulkemisKysymys(QWidget* ikkuna, std::function<bool()> peliKäynnissä, std::function<void()> kysy)
        : QObject(ikkuna)
        , peliKäynnissä_(std::move(peliKäynnissä))
        , kysy_(std::move(kysy))
    {
    }

    bool eventFilter(QObject* kohde, QEvent* e) override
    {
        // Acts only on Close events of the window it belongs to, and only while a game runs; every
        // other event passes on.
        if (e->type() != QEvent::Close || kohde != parent() || !peliKäynnissä_())
            return false;
        // Ignoring keeps the window open, and returning true keeps the window from seeing the
        // close.
        e->ignore();
        // A close that arrives while a question is pending is swallowed without asking again.
        if (!kysytään_) {
            kysytään_ = true;
            // Asked after the close event has been handled, in its own turn of the event loop.
            QTimer::singleShot(0, this, [this] {
                kysy_();
                kysytään_ = false;
            });
        }
        return true;
    }

private:
    std::function<bool()> peliKäynnissä_;
    std::function<void()> kysy_;
    bool kysytään_ = false;
};
} // namespace

void Lopettaja::LopetaPeli(Peli& p)
{
    // Each step runs in its own try, and an empty step is skipped. Only exceptions derived from
    // `std::exception` are caught; they set `VirhePaikka` and show `LopetusVirhe`, then the next
    // step runs.
    auto vaihe = [&p](const auto& tee) {
        try {
            if (tee)
                tee();
        } catch (const std::exception&) {
            p.m.VirhePaikka = "Moduulissa. Lopettaessa vorna peliä.";
            p.ui.ilmoitusLaatikko(LopetusVirhe);
        }
    };
    vaihe(suljeMidit);
    vaihe(palautaResoluutio);
    // Runs last, since it ends the program.
    vaihe(lopetaOhjelma);
}

void kysyEnnenSulkemista(QWidget* ikkuna, std::function<bool()> peliKäynnissä, std::function<void()> kysy)
{
    // The filter is parented to the window, so it is deleted with it.
    ikkuna->installEventFilter(new SulkemisKysymys(ikkuna, std::move(peliKäynnissä), std::move(kysy)));
}

} // namespace vorna::platform
