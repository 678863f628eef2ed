// The animals window's const tables: its controls, the herd board's names by species, and the
// hover topics and help texts.
#pragma once

#include "ui/shell/control_table.h"

#include "core/state/indexes.h"

#include <array>

namespace vorna {

// The window's controls, back to front.
extern const std::array<Ohjain, 100> eläimetOhjaimet;

// The head-count labels by species and group (EläinLaji, EläinRyhmä).
extern const std::array<std::array<const char*, EläinRyhmä::Lukumäärä>, EläinLaji::Lukumäärä> eläinLukuNimet;

// The automatic-slaughter controls: the species' check boxes (TeurasLaatikko order) and the
// herds' limit boxes (TeurasRaja order).
extern const std::array<const char*, 5> teurasLaatikkoNimet;
extern const std::array<const char*, 10> teurasRajaNimet;

// The hover of a kind's picture, in kind order: the topic and the help text.
struct KuvaHover {
    const char* aihe;
    const char* ohje;
};
extern const std::array<KuvaHover, 12> kuvaHoverit;

// The hover topics of the adult count labels that draw a border; the other three (cows, bulls,
// ewes) move the highlight onto their picture instead. Null: no border.
extern const std::array<const char*, 12> lukuAiheet;

inline constexpr const char* ohjeUrokset =
    "Urokset eivät yleensä tuota tuotteita, vaan hoitavat eläinten lisääntymisen. Osta ensimmäisen naaraan "
    "kanssa samaa lajia oleva uros, niin saat poikasia ilmaiseksi.";
inline constexpr const char* ohjeNuoret =
    "Nuoret ja poikaset ovat eläimiä jotka eivät ole täyskasvuisia. Ne syövät rehua, mutta eivät tuota "
    "eivätkä lisäänny. Täysikasvuisiksi ne kasvavat lajista riippuen eri ajassa.";
inline constexpr const char* ohjeTakaisin = "Sulje eläimet valikko ja palaa takaisin vornan pää valikkoon.";

} // namespace vorna
