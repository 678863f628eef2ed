// The running game.
#include "ui/shell/sovellus.h"

#include "core/mainwindow/quit.h"
#include "platform/midi_synth.h"
#include "platform/quit.h"
#include "ui/shell/pohja.h"
#include "platform/message_box.h"
#include "ui/shell/qt_ui.h"

#include <cstdio>

namespace vorna {

Sovellus::Sovellus(Kansiot kansiot, std::unique_ptr<Ui> ui)
    : Sovellus(std::move(kansiot), [&ui](Sovellus& s) -> std::unique_ptr<Ui> {
          return ui ? std::move(ui) : std::make_unique<QtUi>(s);
      })
{
}

Sovellus::Sovellus(Kansiot kansiot, const UiTekijä& tekijä)
    : kansiot_(std::move(kansiot)),
      musiikki_(std::make_unique<platform::FluidMidi>(kansiot_)),
      ui_(tekijä(*this)),
      peli_{m, rnd, *ui_},
      kuvat_(kansiot_),
      pohja_(new Pohja),
      ikkunat_(*this)
{
    kuvat_.asetaIlmoittaja([this](const QString& teksti) {
        std::fprintf(stderr, "vorna: %s\n", teksti.toLocal8Bit().constData());
        platform::huomautus(pohja_, teksti);
    });
    rekisteröiIkkunat(ikkunat_);
    // Closing the game window from outside asks the quit question while a game runs (the start
    // window is gone), with the quit button's busy rule: nothing during a day, a message or a
    // wait. Before a game it just closes.
    platform::kysyEnnenSulkemista(
        pohja_, [this] { return !ikkunat_.olemassa("Alku"); },
        [this] {
            if (!pohja_->kiireinen())
                LopetusKysymys(peli_);
        });
}

Sovellus::~Sovellus() { delete pohja_; }

} // namespace vorna
