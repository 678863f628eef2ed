// The player of vornashot.
#include "player.h"

#include "platform/message_box.h"
#include "ui/mainwindow/message.h"
#include "ui/mainwindow/popup.h"
#include "ui/shell/ikkunat.h"
#include "ui/shell/sovellus.h"
#include "verbs.h"

#include <QLabel>
#include <QPushButton>

#include <cstdio>

namespace vorna::shot {

namespace {

void tulosta(const char* laji, const QString& teksti)
{
    // Writes "kind: text" as a single line on stderr.
    std::fprintf(stderr, "%s: %s\n", laji, sim::yhdelleRiville(teksti.toStdString()).c_str());
}

} // namespace

Vastaaja::Vastaaja(Sovellus& s, std::string vastaus) : s_(s), vastaus_(std::move(vastaus))
{
    // Hands platform::korvaaLaatikot two handlers: the first only prints, and the second also
    // counts error reports.
    platform::korvaaLaatikot({[](const QString& t) { tulosta("box", t); },
                              [this](const QString& t) {
                                  tulosta("error report", t);
                                  ++virheraportteja_;
                                  return true; // go on, so one run shows every fault
                              }});
    QObject::connect(&ajastin_, &QTimer::timeout, [this] { katso(); });
    // Polls the game's windows every 5 ms.
    ajastin_.start(5);
}

// Hands over an empty set in place of the handlers above, which capture this.
Vastaaja::~Vastaaja() { platform::korvaaLaatikot({}); }

// On each tick the popup is handled before the notice. A notice is left alone once viestiAuki_ is
// set.
void Vastaaja::katso()
{
    // A popup the game waits on is closed after it has been read.
    if (auto* ponnahdus = static_cast<Ikkuna*>(s_.ikkunat().olemassa(Ikkuna::Nimi));
        ponnahdus && ponnahdus->isVisible() && ponnahdus->odotetaan) {
        tulosta("popup", ponnahdus->Tapahtuma->text());
        ponnahdus->Command1->click();
    }
    auto* viesti = static_cast<Message*>(s_.ikkunat().olemassa(Message::Nimi));
    if (!viesti || !viesti->isVisible() || viestiAuki_)
        return;
    tulosta("notice", viesti->Txt[0]->text());
    // A notice with a visible close button is closed. Otherwise the yes button is clicked only
    // when the answer is exactly "Kyllä", and any other answer, including an empty one, clicks no.
    if (viesti->sulje->isVisible())
        viesti->sulje->click();
    else
        (vastaus_ == "Kyllä" ? viesti->kyllä : viesti->ei)->click();
}

} // namespace vorna::shot
