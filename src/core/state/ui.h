// The one way the rules reach the player: messages, questions, the event popup and list, sounds.
// The windows implement it; tests use a scripted fake.
#pragma once

#include "core/state/game_state.h"
#include "core/state/random.h"
#include "core/state/report.h"
#include "core/state/window_creation.h"

#include <string>

namespace vorna {

class Ui {
public:
    virtual ~Ui() = default;

    // The message window: shows m.ViestiTeksti as a notice (m.ViestiTyyppi 0) or a yes/no
    // question (1) and returns once the player has answered; the answer is in m.ViestiVastaus
    // ("vastattu", "Kyllä" or "Ei").
    virtual void näytäViesti(Muuttujat& m) = 0;

    // The platform's plain message box: one OK button, the title "Vorna".
    virtual void ilmoitusLaatikko(const std::string& teksti) = 0;

    // The platform's Yes/No box with the stop icon; true when the answer is Yes.
    virtual bool kysymysLaatikko(const std::string& teksti, const std::string& otsikko) = 0;

    // The platform's input box: the prompt, the title and the text it starts with; the text
    // typed, empty when cancelled.
    virtual std::string syöttöLaatikko(const std::string& kehote, const std::string& otsikko,
                                       const std::string& oletus)
    {
        (void)kehote;
        (void)otsikko;
        return oletus;
    }

    // The event popup: a picture of the program folder (such as "\Kuvat\sattumat\Tuli.jpg";
    // empty for none) and its text.
    virtual void ponnahdus(const std::string& kuva, const std::string& teksti) = 0;

    // The event popup, and the caller waits until the player has closed it.
    virtual void ponnahdusJaOdota(const std::string& kuva, const std::string& teksti) { ponnahdus(kuva, teksti); }

    // One new line of the main window's event list.
    virtual void tapahtuma(const std::string& rivi) = 0;

    // The cash sign: shows the text (see rahakyltinTeksti) and makes the sign visible.
    virtual void näytäRaha(const std::string& teksti) = 0;

    // Sound output: how many devices there are, and playing one "\Äänet\" file by name.
    virtual int äänilaitteita() = 0;
    virtual void soitaÄäni(const std::string& nimi) = 0;

    // The day step: hide the event list and the event popup at the start of a day.
    virtual void piilotaTapahtumat() {}
    // The game ends or another takes its place: an open event popup of it closes at once, with no
    // wait and no window shown. One the game waits on stays.
    virtual void suljePonnahdus() {}
    // An event day: the event popup's picture is emptied, shown or not.
    virtual void tyhjennäPonnahdusKuva() {}
    // The month end: empty and hide the event list.
    virtual void tyhjennäTapahtumat() {}
    // The end of a day: select the event list's last line (none when it is empty).
    virtual void valitseViimeinenTapahtuma() {}
    // The month end: disable the main window and show the monthly report on the report window
    // (modeless; its close button calls SuljeKuukausiRaportti).
    virtual void näytäKuukausiRaportti(const Raportti&) {}
    // The month end: the main window's picture of the new season (a "\Kuvat\" file).
    virtual void vuodenajanKuva(const std::string&) {}
    // A call request for a contract came in (`tuli`) or the oldest one was withdrawn; `odottaa`:
    // requests are still waiting. The main window shows its phone icon on each new request and
    // hides it when a withdrawal leaves none.
    virtual void soittopyyntö(const std::string& /*tuote*/, bool /*tuli*/, bool /*odottaa*/) {}
    // The no-sound-device notice has been shown in this run (it is shown only once).
    bool äänikorttiPuuttuuKerrottu = false;
    // A window unloaded by the game's rules (its controls go back to their design); core then
    // creates it again with new draws.
    virtual void puraIkkuna(std::string_view) {}
    // The windows created in this run and what their loads drew (core/state/window_creation.h).
    LuodutIkkunat luodut;

    // `LopetaPeli`: shuts the music down, restores the display and ends the program without
    // saving or asking. The game's own implementation does not return.
    virtual void lopetaPeli() {}
};

// What a rule may touch: the record, the generator and the player.
struct Peli {
    Muuttujat& m;
    Random& rnd;
    Ui& ui;
};

// The message protocol: empties the reply, sets text and kind, shows the message window (its
// first show creates it; an open message disables the game windows, creating a missing one) and
// returns the reply. The answer clicks, and the window draws its next background.
std::string Viesti(Peli& p, const std::string& teksti, uint8_t tyyppi);
inline void Ilmoita(Peli& p, const std::string& teksti) { Viesti(p, teksti, 0); }
// A yes/no question; the reply text ("Kyllä" or "Ei").
inline std::string Kysy(Peli& p, const std::string& teksti) { return Viesti(p, teksti, 1); }

// The running game ends or gives way to another: its event popup closes and who opened it is
// forgotten, so nothing of it comes back over what follows.
void SuljePelinPonnahdus(Peli& p);

// The player closes the event popup: the window to show after it ("Työvoima" when the workers
// window opened it, otherwise "Vorna"; none once the game has ended and its story shows, which
// stays), and who opened it is forgotten.
std::string PonnahdusSuljettu(Muuttujat& m);

} // namespace vorna
