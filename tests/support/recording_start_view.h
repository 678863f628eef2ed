// A start view for tests: records what a game start asked of the screen and the other windows.
#pragma once

#include "core/start/start_view.h"

#include <string>
#include <vector>

namespace vorna::test {

class RecordingStartView : public AloitusNäkymä {
public:
    std::vector<std::string> kutsut;      // every call in order, by name
    std::vector<std::string> vaiheet;     // stage texts
    std::vector<std::string> puetut;      // window picture rows as "window/control/file"
    float palkki = 50;                    // the bar's width in twips
    int palkkiAskeleet = 0;
    int biisit = 0;
    int soitettu = -1;
    std::string vuodenajanKuvaTiedosto;
    int tähdet = -1; // -1: star step not run; 0 hidden; 1 + the stars earned when shown

    void palkkiAskel(float lisäys) override { palkki += lisäys, ++palkkiAskeleet; }
    void vaiheTeksti(const std::string& t) override { vaiheet.push_back(t), kutsut.push_back("vaihe:" + t); }
    void keskitäLataus() override { kutsut.push_back("keskitä"); }
    void vuodenajanKuva(std::string_view t) override { vuodenajanKuvaTiedosto = t, kutsut.push_back("vuodenaika"); }
    void tähtiKuvat(bool k, int ansaittu) override { tähdet = k ? 1 + ansaittu : 0, kutsut.push_back("tähdet"); }
    void pue(const Pukurivi& r) override
    {
        puetut.push_back(std::string(r.ikkuna) + "/" + std::string(r.kohde) + "/" + std::string(r.tiedosto));
        kutsut.push_back("pue");
    }
    void lataaNappikuvat() override { kutsut.push_back("napit"); }
    void lataaKursorit() override { kutsut.push_back("kursorit"); }
    void Keli() override { kutsut.push_back("Keli"); }
    void EläintenKunto() override { kutsut.push_back("EläintenKunto"); }
    void Päivitälukemat() override { kutsut.push_back("Päivitälukemat"); }
    int biisejä() override { return biisit; }
    void soitaBiisi(int i) override { soitettu = i, kutsut.push_back("biisi"); }
    void luovuta() override { kutsut.push_back("luovuta"); }
    void päivitäPääikkuna() override { kutsut.push_back("päivitä"); }
    void palautaAlku() override { kutsut.push_back("palautaAlku"); }

    int määrä(const std::string& kutsu) const
    {
        int n = 0;
        for (const auto& k : kutsut)
            n += k == kutsu;
        return n;
    }
};

} // namespace vorna::test
