// The windows' grow and shrink in steps. Every window's zoom pair (`Lomake::KuvanSuurennus`,
// `Lomake::KuvanPienennys`) and the main window's own variants run on these.
#pragma once

namespace vorna {

class Lomake;

// One pause between two steps: a short sleep and one pass of the event queue while the
// processor is saved, otherwise `väistöt` passes of the event queue.
void zoomTauko(Lomake& w, int väistöt);

// Collapses the window toward its middle line; with `palauta` it then gets back its size, place
// and input, otherwise it stays small and disabled. `väistöt` is the pause without sleeping.
void zoomKutista(Lomake& w, int väistöt, bool palauta);

// Shows the window from its middle line and opens it out to its size, then enables it.
void zoomKasvata(Lomake& w, int väistöt, bool tarkka);

} // namespace vorna
