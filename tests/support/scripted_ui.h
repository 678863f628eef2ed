// A player for tests: answers from a script and records everything the rules showed.
#pragma once

#include "core/state/ui.h"

#include <deque>
#include <string>
#include <vector>

namespace vorna::test {

class ScriptedUi : public Ui {
public:
    // A running game: the main window and the windows its load creates exist already.
    ScriptedUi();

    // Replies of the message window ("Kyllä", "Ei"); a notice is answered "vastattu", and a
    // question with no scripted reply gets `oletusVastaus`.
    std::deque<std::string> vastaukset;
    std::string oletusVastaus = "Ei";
    // Answers of the Yes/No message box (error reports); default `oletusKyllä`.
    std::deque<bool> laatikkoVastaukset;
    bool oletusKyllä = true;
    int laitteita = 1;

    std::vector<std::string> viestit;          // message window texts
    std::vector<std::string> ilmoitukset;      // plain message boxes
    std::vector<std::string> kysymykset;       // Yes/No boxes
    std::vector<std::string> ponnahdukset;     // event popup texts
    std::vector<std::string> ponnahdusKuvat;   // event popup pictures
    int ponnahdusKuvaTyhjennetty = 0;          // times an event day emptied the popup's picture
    std::vector<std::string> tapahtumat;       // event list lines
    std::vector<std::string> rahat;            // cash sign texts
    std::vector<std::string> äänet;            // sounds played
    bool listaNäkyy = false;                   // the event list is visible
    int listaTyhjennetty = 0;                  // times the month end emptied the list
    int viimeinenValittu = 0;                  // times the last line was selected
    std::vector<Raportti> raportit;            // monthly reports shown
    std::vector<std::string> vuodenajanKuvat;  // season pictures put on the main window
    int lopetuksia = 0;                        // LopetaPeli calls
    // Input boxes: the prompts asked, and the texts typed (none scripted: the default text).
    std::vector<std::string> syöttöKehotteet;
    std::vector<std::string> syöttöOtsikot;
    std::deque<std::string> syötteet;

    void näytäViesti(Muuttujat& m) override;
    void ilmoitusLaatikko(const std::string& teksti) override { ilmoitukset.push_back(teksti); }
    bool kysymysLaatikko(const std::string& teksti, const std::string& otsikko) override;
    void ponnahdus(const std::string& kuva, const std::string& teksti) override;
    void tapahtuma(const std::string& rivi) override
    {
        listaNäkyy = true;
        tapahtumat.push_back(rivi);
    }
    void näytäRaha(const std::string& teksti) override { rahat.push_back(teksti); }
    int äänilaitteita() override { return laitteita; }
    void soitaÄäni(const std::string& nimi) override { äänet.push_back(nimi); }
    void piilotaTapahtumat() override { listaNäkyy = false; }
    void tyhjennäPonnahdusKuva() override { ++ponnahdusKuvaTyhjennetty; }
    void tyhjennäTapahtumat() override
    {
        listaNäkyy = false;
        ++listaTyhjennetty;
    }
    void valitseViimeinenTapahtuma() override { ++viimeinenValittu; }
    void näytäKuukausiRaportti(const Raportti& r) override { raportit.push_back(r); }
    void vuodenajanKuva(const std::string& tiedosto) override { vuodenajanKuvat.push_back(tiedosto); }
    void lopetaPeli() override { ++lopetuksia; }
    std::string syöttöLaatikko(const std::string& kehote, const std::string& otsikko, const std::string& oletus) override
    {
        syöttöKehotteet.push_back(kehote);
        syöttöOtsikot.push_back(otsikko);
        if (syötteet.empty())
            return oletus;
        std::string s = syötteet.front();
        syötteet.pop_front();
        return s;
    }
};

// A record, generator and scripted player bundled for a test.
struct TestPeli {
    Muuttujat m;
    Random rnd;
    ScriptedUi ui;
    Peli p{m, rnd, ui};
};

} // namespace vorna::test
