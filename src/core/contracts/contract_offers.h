// The contracts window's rules: a click on a call request builds the company's offer, which the
// player accepts into the lowest free slot or rejects; the own contracts with their display and
// cancelling against the penalty. The window's state is m.Sopimukset; each command plays its
// sounds and tells the player through the message window.
#pragma once

#include "core/state/ui.h"

#include <array>
#include <string>

namespace vorna {

// The offer panel's help texts ("Uudet sopimukset").
inline constexpr const char* eiTarjouksia =
    "Sinulla ei ole tällä hetkellä tullut yhtään sopimustarjousta. Sopimustarjouksia saattaa ilmestyä sinulle, kun "
    "kykenet tuottamaan yhtiöiden haluamia tuotteita.";
inline constexpr const char* tarjouksiaListalla =
    "Sopimus listalla on sinulle jätetyt soittopyynnöt. Valitsemalla haluttu sopimus soitat sopimuksen tarjoajalle. "
    "Tarjouksen kuultua sinun on päätettävä välittömästi hyväksytkö sopimuksen, vai hylkäätkö tehdyn tarjouksen.";

// The window's place texts for the error report.
inline constexpr const char* valinnanPaikka = "Sopimukset formi. Sopimuksen valinta.";
inline constexpr const char* hyväksynnänPaikka = "Sopimukset formi. Sopimuksen hyväksyminen.";
inline constexpr const char* hylkäyksenPaikka = "Sopimukset formi. Sopimuksen hylkääminen.";
inline constexpr const char* peruttavanPaikka = "Sopimukset formi. Peruttavan valinta.";
inline constexpr const char* perumisenPaikka = "Sopimukset formi. Sopimuksen peruminen.";

// A click on request `rivi` of the list (also a selection by the keyboard): with no offer open,
// phones the company and builds its offer (seven draws) into the window's offer fields and text.
// While an offer is open only its own request may be selected: another is refused with a notice
// and the selection goes back to the offer's request.
void Sopimuksia_Click(Peli& p, int rivi);

// "Hyväksy": the open offer into the lowest free slot, its request off the list. False when
// nothing was accepted (no selection, or three contracts already: the offer stays open).
bool HyväksyTarjous(Peli& p);
// "Hylkää": the offer closed and its request off the list.
void HylkääTarjous(Peli& p);

// "Uudet sopimukset": the help text of the offer panel (it replaces an open offer's text; the offer
// stays open).
void UudetSopimuksetOhje(Peli& p);
// Whether the offer panel may close now ("Sulje" of the panel): refused with a notice while an
// offer is open. Plays its click first.
bool TarjouksetSuljettavissa(Peli& p);
// Whether the window may close now: refused with a notice while an offer is open with its request
// selected. The refusal plays its own click; a window that closes plays the return's click.
bool SopimuksetSuljettavissa(Peli& p);
// The window closes: the list's selection is dropped.
void SopimuksetSuljettu(Muuttujat& m);

// A click on slot n's product: that contract is chosen for cancelling (a free slot chooses none).
void ValitsePeruttava(Peli& p, int n);
// "Peru sopimus": asks, then takes the penalty, frees the slot and counts a failed contract. True
// when the contract was cancelled.
bool PeruSopimus(Peli& p);

// The own-contracts panel as text, slot by slot, and its totals.
struct SopimusRivi {
    std::string tuote, määrä, hinta, kesto, sakko, bonus;
};
struct SopimustenNäkymä {
    std::array<SopimusRivi, 3> paikat;
    std::string yhttulot, läpi, epä;
};
SopimustenNäkymä sopimustenNäkymä(const Muuttujat& m);
// `Päivitälukemat`'s rule: a refresh drops the choice for cancelling.
void Päivitälukemat(Muuttujat& m);

// The main window's hidden button "Mainonta": one more completed contract.
void Mainonta(Muuttujat& m);

} // namespace vorna
