// The bank window's loans and deposits: the loan periods and the maximum loan, taking and repaying
// a loan, depositing and withdrawing, each with its refusals; and the market price list.
// Refusals play "virhe" and tell the player through the message window; nothing is booked then.
#pragma once

#include "core/state/ui.h"

#include <optional>
#include <string>
#include <vector>

namespace vorna {

// The window's place texts for the error report.
inline constexpr const char* lainanPaikka = "Pankki formi. Lainan otto.";
inline constexpr const char* talletuksenPaikka = "Pankki formi. Talletus.";
inline constexpr const char* maksunPaikka = "Pankki formi. Lainan maksu.";
inline constexpr const char* nostonPaikka = "Pankki formi. Talletusten nosto.";
inline constexpr const char* kurssienPaikka = "Pankki formi. Pörssikurssit.";
inline constexpr const char* vakuutustenPaikka = "Pankki formi. Vakuutukset.";

// The rate of loan period `jakso` (0 "6 kk", 1 "1 vuosi", 2 "2 vuotta"): the difficulty + 3, 4, 5.
int lainanKorko(const Muuttujat& m, int jakso);
// The period of `kuukaudet` months (6, 12 or 24); -1 for none.
int lainajaksoKuukausille(int kuukaudet);

// The most the bank lends: 30 x the farm's assets (barn, silo and store sizes, six buildings'
// levels, field and forest twice, the owned equipment and the completed contracts).
float MaksimiLaina(const Muuttujat& m);

// What the loan and deposit panel shows after its execute button.
struct PankinVastaus {
    bool tehty = false;               // booked
    std::optional<std::string> summa; // the amount box's new text
    std::optional<std::string> info;  // the info box's new text
};

// "Ota lainaa": refused while a loan runs; otherwise its click. True: the loan panel opens.
bool AloitaLaina(Peli& p);
// "Valmis" in the loan panel: the whole part of the amount text for `jakso`'s months and rate.
// An unreadable amount, or one of 0 or less, is told with a message box and then refused as
// above the maximum; so is an amount above it.
PankinVastaus OtaLaina(Peli& p, const std::string& summa, int jakso);

// "Talleta rahaa": refused with less than 500 in cash; otherwise its click, and the amount box's
// text (half the cash).
std::optional<std::string> AloitaTalletus(Peli& p);
// "Valmis" in the deposit panel: at least 500 and no more than the cash, booked by its whole part;
// one that would take the deposit past its limit is refused with what still fits offered. A text
// that is no number, or a number past a float's range, is told with a message box and then
// refused.
PankinVastaus Talleta(Peli& p, const std::string& summa);

// "Maksa lainat": the whole loan from the cash (its fraction is not charged). False: refused.
bool MaksaLaina(Peli& p);
// "Nosta talletukset": the whole deposit to the cash.
void NostaTalletus(Peli& p);

// "Pörssikurssit": the report window's caption and the list's 21 lines.
struct Hinnasto {
    std::string otsikko;
    std::vector<std::string> rivit;
};
Hinnasto Pörssikurssit(const Muuttujat& m);
// The list's average: the market changes of products 0..18 summed, over 19, taken down.
int kurssienKeskiarvo(const Muuttujat& m);

} // namespace vorna
