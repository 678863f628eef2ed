// The player interface of the windows.
#include "ui/shell/qt_ui.h"

#include "platform/message_box.h"
#include "ui/mainwindow/cash_sign.h"
#include "ui/mainwindow/message.h"
#include "ui/mainwindow/popup.h"
#include "ui/mainwindow/vorna.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"

namespace vorna {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

void QtUi::näytäViesti(Muuttujat&) { näytäViestiJaOdota(sovellus_); }

void QtUi::ilmoitusLaatikko(const std::string& teksti)
{
    platform::ilmoitusLaatikko(&sovellus_.pohja(), q(teksti));
}

bool QtUi::kysymysLaatikko(const std::string& teksti, const std::string& otsikko)
{
    return platform::kysymysLaatikko(&sovellus_.pohja(), q(teksti), q(otsikko));
}

void QtUi::ponnahdus(const std::string& kuva, const std::string& teksti)
{
    sovellus_.ikkunat().hae<Ikkuna>().näytäTapahtuma(kuva, teksti);
}

void QtUi::tapahtuma(const std::string& rivi) { sovellus_.ikkunat().hae<Vorna>().lisääTapahtuma(rivi); }

void QtUi::näytäRaha(const std::string& teksti) { sovellus_.ikkunat().hae<RahaKyltti>().näytäRaha(teksti); }

// TEMPORARY: sound effects are not built yet: one silent device.
int QtUi::äänilaitteita() { return 1; }
void QtUi::soitaÄäni(const std::string&) {}

} // namespace vorna
