// The end of a game: the farmer's life story and retirement.
#pragma once

#include "core/state/ui.h"

#include <string>
#include <vector>

namespace vorna {

// The story's lines for the farm as it stands: the goal, the verdict, the money, animals,
// buildings, land and workers, and the grade by the score as last computed.
std::vector<std::string> tarinanRivit(const Muuttujat& m);

// `LoppuJuttu`: the game has ended, and its event popup closes. Prints the story into the story
// box below what it holds and makes the box show; returns the lines printed. In a free career the
// story is told only once: a second call prints nothing.
std::vector<std::string> LoppuJuttu(Peli& p);

// The retirement button: a click and the question; on "Kyllä" the story. Returns the lines
// printed (none on "Ei").
std::vector<std::string> Eläkkeelle(Peli& p);

extern const char* const eläkeKysymys;

} // namespace vorna
