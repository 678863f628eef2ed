// The player interface of the windows: the rules' messages, questions, popup, event list, cash
// sign and sounds on screen.
#pragma once

#include "core/state/ui.h"

namespace vorna {

class Sovellus;

class QtUi : public Ui {
public:
    explicit QtUi(Sovellus& sovellus) : sovellus_(sovellus) {}

    void näytäViesti(Muuttujat& m) override;
    void ilmoitusLaatikko(const std::string& teksti) override;
    bool kysymysLaatikko(const std::string& teksti, const std::string& otsikko) override;
    void ponnahdus(const std::string& kuva, const std::string& teksti) override;
    void tapahtuma(const std::string& rivi) override;
    void näytäRaha(const std::string& teksti) override;
    int äänilaitteita() override;
    void soitaÄäni(const std::string& nimi) override;

private:
    Sovellus& sovellus_;
};

} // namespace vorna
