// The start window's side of a game start: its loading panel, the dressing of the windows and the
// main window's operations, in the order the start rules ask for them.
#pragma once

#include "core/start/start_view.h"

#include <QPointer>

namespace vorna {

class Alku;
class Sovellus;
class Vorna;

class AlkuNäkymä : public AloitusNäkymä {
public:
    explicit AlkuNäkymä(Alku& alku);

    void palkkiAskel(float lisäys) override;
    void vaiheTeksti(const std::string& teksti) override;
    void keskitäLataus() override;
    void vuodenajanKuva(std::string_view tiedosto) override;
    void tähtiKuvat(bool käytössä, int ansaittu) override;
    void pue(const Pukurivi& rivi) override;
    void lataaNappikuvat() override;
    void lataaKursorit() override;
    void Keli() override;
    void EläintenKunto() override;
    void Päivitälukemat() override;
    int biisejä() override;
    void soitaBiisi(int indeksi) override;
    void luovuta() override;
    void päivitäPääikkuna() override;
    void palautaAlku() override;

private:
    Vorna& pää();

    Sovellus& s_;
    QPointer<Alku> alku_; // gone after the hand-over
};

} // namespace vorna
