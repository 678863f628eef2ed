// The player of vornasim: prints the event lines and every message and message box as a line
// "notice: TEXT", every popup that waits as "popup: TEXT", each call request for a contract as
// "offer: PRODUCT arrived" or "withdrawn"; answers every question alike and counts the error
// reports. A question asked again and again with nothing between (a write tried again) is
// answered "Ei" from its fourth time on: the player gives up, as a person would.
#pragma once

#include "core/state/ui.h"

#include <iosfwd>
#include <string>

namespace vorna::sim {

class TulostavaUi : public Ui {
public:
    TulostavaUi(std::ostream& ulos, std::ostream& virheet, std::string vastaus);

    void näytäViesti(Muuttujat& m) override;
    void ilmoitusLaatikko(const std::string& teksti) override;
    bool kysymysLaatikko(const std::string& teksti, const std::string& otsikko) override;
    void ponnahdus(const std::string&, const std::string&) override {}
    void ponnahdusJaOdota(const std::string& kuva, const std::string& teksti) override;
    void soittopyyntö(const std::string& tuote, bool tuli, bool odottaa) override;
    void tapahtuma(const std::string& rivi) override;
    void näytäRaha(const std::string&) override {}
    int äänilaitteita() override { return 1; }
    void soitaÄäni(const std::string&) override {}
    void näytäKuukausiRaportti(const Raportti&) override { raporttiAuki = true; }

    // The next question gets this answer, once, instead of the run's.
    void vastaaKerran(std::string vastaus) { kerran_ = std::move(vastaus); }

    int virheraportteja = 0;
    bool raporttiAuki = false; // a monthly report waits to be closed

private:
    std::ostream& ulos_;
    std::ostream& virheet_;
    std::string vastaus_;
    std::string kerran_;
    std::string edellinenKysymys_; // the last line printed, when it was a question
    int toistoja_ = 0;             // how many times in a row it was asked
};

} // namespace vorna::sim
