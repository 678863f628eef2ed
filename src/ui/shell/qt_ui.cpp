// The player interface of the windows.
#include "ui/shell/qt_ui.h"

#include "platform/message_box.h"
#include "platform/midi_synth.h"
#include "platform/quit.h"
#include "platform/wav_player.h"
#include "ui/shell/display_mode.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"

#include <QMessageBox>
#include <QPushButton>

namespace vorna {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

QtUi::QtUi(Sovellus& sovellus) : sovellus_(sovellus)
{
    if (platform::WavSoitin::laitteita() > 0)
        äänet(); // the sounds are ready before the first click
}

QtUi::~QtUi() = default;

// TEMPORARY: the message window `Message` is not built yet; a box of the platform asks instead.
void QtUi::näytäViesti(Muuttujat& m)
{
    QMessageBox box(QMessageBox::NoIcon, "Vorna", q(m.ViestiTeksti), QMessageBox::NoButton,
                    &sovellus_.pohja());
    QPushButton* kyllä = nullptr;
    if (m.ViestiTyyppi == 1) {
        kyllä = box.addButton("Kyllä", QMessageBox::YesRole);
        box.addButton("Ei", QMessageBox::NoRole);
    } else {
        box.addButton("Sulje", QMessageBox::AcceptRole);
    }
    box.exec();
    if (m.ViestiTyyppi == 1)
        m.ViestiVastaus = box.clickedButton() == kyllä ? "Kyllä" : "Ei";
    else
        m.ViestiVastaus = "vastattu";
    sovellus_.pohja().aktivoiNykyinen();
}

void QtUi::ilmoitusLaatikko(const std::string& teksti)
{
    platform::ilmoitusLaatikko(&sovellus_.pohja(), q(teksti));
}

bool QtUi::kysymysLaatikko(const std::string& teksti, const std::string& otsikko)
{
    return platform::kysymysLaatikko(&sovellus_.pohja(), q(teksti), q(otsikko));
}

// TEMPORARY: the event popup `ikkuna` is not built yet; its text shows in a box of the platform.
void QtUi::ponnahdus(const std::string&, const std::string& teksti)
{
    platform::ilmoitusLaatikko(&sovellus_.pohja(), q(teksti));
}

// TEMPORARY: the main window's event list is not built yet; the line is dropped.
void QtUi::tapahtuma(const std::string&) {}

// TEMPORARY: the cash sign `RahaKyltti` is not built yet; nothing shows.
void QtUi::näytäRaha(const std::string&) {}

platform::WavSoitin& QtUi::äänet()
{
    if (!äänet_)
        äänet_ = std::make_unique<platform::WavSoitin>(sovellus_.kansiot());
    return *äänet_;
}

int QtUi::äänilaitteita() { return platform::WavSoitin::laitteita(); }

void QtUi::soitaÄäni(const std::string& nimi) { äänet().soita(nimi); }

void QtUi::lopetaPeli()
{
    platform::Lopettaja l;
    l.suljeMidit = [this] { return sovellus_.musiikki().SuljeMidit(); };
    l.palautaResoluutio = [this] { PalautaResoluutio(sovellus_); };
    l.lopetaOhjelma = [this] { sovellus_.pohja().lopetaOhjelma(); };
    l.LopetaPeli(sovellus_.peli());
}

} // namespace vorna
