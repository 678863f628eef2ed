// `VikaTila`, the shared error report, and the step runner.
#include "core/state/error_reporter.h"

#include "core/mainwindow/sound.h"

namespace vorna {

namespace {
// Indent of twenty spaces for the place and cause lines and for the closing question.
const std::string S20(20, ' ');
constexpr char LF = '\n';
// Compared with m.VirhePaikka in ratkaisu; only this exact text selects the version advice.
const std::string latausPaikka = "Moduulissa. Avattaessa tilannetta.";

std::string ratkaisu(const Muuttujat& m, int numero)
{
    // When the failure happened while loading and the program and save versions differ, the
    // version advice is given whatever the error number.
    if (m.VirhePaikka == latausPaikka && m.OhjelmanVersio != m.TilanteenVersio)
        return "Tämän vornan versio on " + toText(m.OhjelmanVersio)
            + " ja ladattavan tilanteen data:n mukaan tilanteen versio on " + toText(m.TilanteenVersio)
            + ". Joudut joko jatkamaan tilannetta vanhemmalla vorna:n versiolla tai aloittamalla uusi "
              "tilanne. Jos ongelma ei kuitenkaan johdu tästä ota yhteyttä pelin tekijään.";
    // Error numbers without a case of their own fall to the default, which offers no solution.
    switch (numero) {
    case Virhe::TyyppiEiTäsmää:
        return "Olet kirjoittanut pelissä numeron tilalle kirjaimen tai muun merkin. Korjaa ongelma "
               "jatkamalla peliä ja vaihtamalla merkit numeroiksi";
    case Virhe::EiTiedostoa:
    case Virhe::EiPolkua:
        return "Olet todennäköisesti poistanut tai nimennyt jostain kansiosta tiedoston jota "
               "tarvitaan. Ongelma korjaantuu palauttamalla tiedosto takaisin tai asentamalla pelin "
               "uudestaan.";
    case Virhe::VirheellinenArvo:
        return "Olet todennäköisesti muuttanut tiedostojen sisältöä. Ongelma korjaantuu vasta kun "
               "tiedostot on palautettu ennalleen. Jos ongelma ei korjaannu asenna peli uudestaan.";
    case Virhe::LuettuYliLopun:
        return "Tiedosto jota avattiin on väärän kokoinen. Olet todennäköisesti muokannut tiedostojen "
               "sisältöä tai nimennyt niitä uudestaan. Ongelma korjaantuu vasta kun tiedostot on "
               "palautettu ennalleen. Ongelman jatkuessa asenna peli uudestaan.";
    case Virhe::TiedostonNimi:
        return "Tiedostosta ladattaessa avattiin tietoa joka ei täsmää pelin koodiin. Olet "
               "todennäköisesti muokannut tiedostojen sisältöä tai nimennyt niitä uudestaan. Ongelma "
               "korjaantuu vasta kun tiedostot on palautettu ennalleen. Ongelman jatkuessa asenna peli "
               "uudestaan.";
    case Virhe::LevyTäynnä:
        return "Levyllä ei ole tilaa tiedoston kirjoittamiseen. Aiemmin tallennettu tiedosto on tallella "
               "ennallaan. Vapauta levyltä tilaa ja tallenna sitten uudestaan.";
    case Virhe::LupaEvätty:
        return "Pelillä ei ole oikeutta käsitellä tiedostoa pelin Data-kansiossa. Jos olit tallentamassa, "
               "aiemmin tallennettu tiedosto on tallella ennallaan. Anna kansioon luku- ja kirjoitusoikeus "
               "ja yritä sitten uudestaan.";
    case Virhe::PolkuVirhe:
        return "Pelin Data-kansiossa on tiedoston paikalla kansio tai muu, joka ei ole tiedosto. Jos olit "
               "tallentamassa, aiemmin tallennettu tiedosto on tallella ennallaan. Siirrä se pois tiedoston "
               "tieltä ja yritä sitten uudestaan.";
    case Virhe::LaiteVirhe:
        return "Levyn käsittely epäonnistui. Jos olit tallentamassa, aiemmin tallennettu tiedosto on "
               "tallella ennallaan. Tarkista levy ja yritä sitten uudestaan.";
    case Virhe::Ylivuoto:
        return "Pelin jokin muuttuja ylitti sen maksimiarvon. Jos pelasit tilannetta missä oli satoja "
               "miljardeja rahaa tai jotain muuta ominaisuutta, aiheutti tämä mahdollisesti ongelman. "
               "Vältä jatkossa suuruudenhullujen numeroiden tavoittelu!";
    default:
        return "Tähän ongelmaan ei löydy ratkaisua";
    }
}
} // namespace

std::string vikaTilanTeksti(const Muuttujat& m, const AjoVirhe& e)
{
    std::string t;
    t += "Jossain kohtaa pelissä esiintyi vika, mutta peli yrittää itse ratkaista ongelman.";
    t += LF;
    t += "Jos ohjelma kaatuu seuraavaksi, voit jatkaa tilannettasi lataamalla Autosave.sav tilanteen. "
         "Etsi ratkaisua ongelmaan pelin tekijän keskustelupalstalta. Jos palstalla ei mainita "
         "ongelmaa, kerro pelin tekijälle, miten ongelma syntyi.";
    t += LF;
    t += LF;
    // m.VirhePaikka must be set before this is called; VikaTila puts in a placeholder when it is
    // empty.
    t += S20 + "Vian paikka : " + m.VirhePaikka + LF;
    t += S20 + "Vian syy : vikanro." + std::to_string(e.numero()) + "  Selite : " + e.selite() + LF + LF;
    t += "Ratkaisu:";
    t += LF;
    t += ratkaisu(m, e.numero()) + LF;
    // The warning appears from the fifth error on and quotes the count, which VikaTila raises
    // before building the text.
    if (m.VirheLaskuri > 4) {
        t += "\n\nHuom! pelissä on tullut jo ";
        t += std::to_string(m.VirheLaskuri);
        t += " ongelmaa. Peliä ei todennäköisesti voida enään jatkaa normaalisti. Sulje peli ja yritä "
             "käynnistää uudestaan. Jos ongelma ei korjaannu asenna peli uudestaan. Jos ongelmaa ei "
             "ratkaista vieläkään lataa peli sivustolta uudestaan.\n";
    }
    t += LF + S20 + "Yritetäänkö jatkaa virhetilanteesta, vai ohitetaanko ongelmakohta?";
    return t;
}

// Example: the fifth error raises the count to 5, shows the text with the warning and asks; the
// ninth raises it to 9 and returns at once.
void VikaTila(Peli& p, const AjoVirhe& e)
{
    Muuttujat& m = p.m;
    // Saturates instead of wrapping, so once past 8 the count stays there and reports stay silent.
    m.VirheLaskuri = m.VirheLaskuri < INT32_MAX ? m.VirheLaskuri + 1 : m.VirheLaskuri;
    // From the ninth error on nothing is shown and m.VirheJatka keeps the previous answer, which
    // raportoi then returns.
    if (m.VirheLaskuri > 8)
        return;
    if (m.VirhePaikka.empty())
        m.VirhePaikka = "Tuntematon / määrittämätön";
    std::string teksti = vikaTilanTeksti(m, e);
    // Cleared after the text is built, so a later report whose caller names no place shows the
    // placeholder rather than this place.
    m.VirhePaikka.clear();
    SoitaWav(p, "virhe");
    // The answer is stored for the caller; raportoi reads it straight after.
    m.VirheJatka = p.ui.kysymysLaatikko(teksti, "VikaTila");
}

bool raportoi(Peli& p, const std::string& paikka, const AjoVirhe& e)
{
    // Sets the place before reporting because VikaTila reads and then clears m.VirhePaikka.
    p.m.VirhePaikka = paikka;
    VikaTila(p, e);
    return p.m.VirheJatka;
}

bool vartioitu(Peli& p, const std::string& paikka, const std::function<void()>& vaihe)
{
    try {
        vaihe();
        return true;
    } catch (const AjoVirhe& e) {
        // A game error is reported with its own number and description.
        return raportoi(p, paikka, e);
    } catch (const std::exception& e) {
        // Any other standard exception becomes a game error carrying its message; exceptions not
        // derived from std::exception are not caught here.
        return raportoi(p, paikka, AjoVirhe(51, std::string("Sisäinen virhe: ") + e.what()));
    }
}

// Steps run in order; a failing step is abandoned where it threw, and the player's answer decides
// whether the next one runs.
bool ajaVaiheittain(Peli& p, const std::string& paikka, const std::vector<std::function<void()>>& vaiheet,
                    const std::function<void()>& keskeytettäessä)
{
    for (const auto& vaihe : vaiheet) {
        // On stop, the remaining steps never run; keskeytettäessä is called only when one was
        // given.
        if (!vartioitu(p, paikka, vaihe)) {
            if (keskeytettäessä)
                keskeytettäessä();
            return false;
        }
    }
    // Reached when every step finished or the player chose to go on after each failure.
    return true;
}

} // namespace vorna
