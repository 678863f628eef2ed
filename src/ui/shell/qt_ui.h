// The player interface of the windows: the rules' messages, questions, popup, event list, cash
// sign and sounds on screen.
#pragma once

#include "core/state/ui.h"

#include <memory>

namespace vorna {

class Sovellus;
namespace platform {
class WavSoitin;
}

// Every call goes through the game's window registry, game window or folders; windows are looked
// up on each call, never kept in fields.
class QtUi : public Ui {
public:
    explicit QtUi(Sovellus& sovellus);
    ~QtUi() override;

    void näytäViesti(Muuttujat& m) override;
    void ilmoitusLaatikko(const std::string& teksti) override;
    bool kysymysLaatikko(const std::string& teksti, const std::string& otsikko) override;
    void ponnahdus(const std::string& kuva, const std::string& teksti) override;
    void ponnahdusJaOdota(const std::string& kuva, const std::string& teksti) override;
    void soittopyyntö(const std::string& tuote, bool tuli, bool odottaa) override;
    void tapahtuma(const std::string& rivi) override;
    void piilotaTapahtumat() override;
    void suljePonnahdus() override;
    void tyhjennäPonnahdusKuva() override;
    void tyhjennäTapahtumat() override;
    void valitseViimeinenTapahtuma() override;
    void näytäKuukausiRaportti(const Raportti& raportti) override;
    void vuodenajanKuva(const std::string& tiedosto) override;
    void näytäRaha(const std::string& teksti) override;
    int äänilaitteita() override;
    void soitaÄäni(const std::string& nimi) override;
    void lopetaPeli() override;
    std::string syöttöLaatikko(const std::string& kehote, const std::string& otsikko,
                               const std::string& oletus) override;
    void puraIkkuna(std::string_view ikkuna) override;

private:
    // Makes the sound player on first use and returns it.
    platform::WavSoitin& äänet();

    // Sovellus owns this object through its ui_ member, so the reference lasts as long as this
    // interface does.
    Sovellus& sovellus_;
    // Null until the constructor or the first sound call makes it.
    std::unique_ptr<platform::WavSoitin> äänet_; // loaded when there is a sound device
};

} // namespace vorna
