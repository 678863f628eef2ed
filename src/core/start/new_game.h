// A new game from the start window: the start values by name, goal and difficulty, the market's
// start jitter, and the dressing of the windows.
#pragma once

#include "core/start/start_view.h"
#include "core/state/ui.h"

#include <array>
#include <string>

namespace vorna {

// What the player chose on the start window.
struct UudenPelinValinnat {
    std::string nimi;             // the name box, exactly as typed
    std::string tavoite;          // the selected goal's list text (empty: none selected)
    std::string vaikeus = "Normaali"; // the difficulty caption
    bool tähdet = true;           // "Käytä pelissä tähtipisteytysjärjestelmää"
    bool ohjeet = false;          // "Pelaan peliä ensimmäistä kertaa ja haluan ohjeita"
};

// The click on "Aloita uusi tilanne": an empty name is refused (sound "virhe" and a notice);
// otherwise the help setting is taken and the error count cleared. True when the set-up may run.
// The click's errors are reported under `uudenPelinNappiPaikka`.
bool HyväksyUusiPeli(Peli& p, const UudenPelinValinnat& v);
inline constexpr std::string_view uudenPelinNappiPaikka = "Alku formi. Command1 click";

// The set-up (the start window's timer tick). Errors are reported under "Alku formi. Timer1.";
// on "go on" the next step runs. False when the player stopped it: the start window's controls
// are then back and nothing more is done.
bool UusiPeli(Peli& p, const UudenPelinValinnat& v, AloitusNäkymä& n);

// One line of the market's start jitter: Kurssi(i) or MaaKurssi(i) gets a * r - b added.
struct Heilunta {
    bool maa;
    int indeksi;
    int16_t a;
    int16_t b;
};
extern const std::array<Heilunta, 23> pörssinHeilunta;
void heilauta(Muuttujat& m, const Heilunta& h, float r);

// The wages of a new game: each worker gets the normal wage of his trade, in this order of
// workers (the tanner's wage is set by the workers window).
extern const std::array<TyöntekijäLaji::Arvo, 16> palkkaJärjestys;

} // namespace vorna
