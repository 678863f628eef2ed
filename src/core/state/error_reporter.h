// `VikaTila`, the shared error report, and the runner of the long procedures' steps.
#pragma once

#include "core/state/numerics.h"
#include "core/state/ui.h"

#include <functional>
#include <string>
#include <vector>

namespace vorna {

// The report of error `e`: counts it, stays silent after eight, otherwise explains it in Finnish
// and asks whether to go on; the answer is left in m.VirheJatka.
void VikaTila(Peli& p, const AjoVirhe& e);

// The report text for error `e` at the current count (VirheLaskuri already raised).
std::string vikaTilanTeksti(const Muuttujat& m, const AjoVirhe& e);

// A caller's handler: names the place, reports, and tells whether to go on.
bool raportoi(Peli& p, const std::string& paikka, const AjoVirhe& e);

// Runs `vaihe`; any run-time error in it is reported under `paikka`. True when the procedure
// goes on (no error, or the player chose to go on), false when it must leave.
bool vartioitu(Peli& p, const std::string& paikka, const std::function<void()>& vaihe);

// A long procedure as a list of steps. A failing step is reported; "go on" runs the next step,
// "stop" runs `keskeytettäessä` and leaves. True when every step was run or skipped.
bool ajaVaiheittain(Peli& p, const std::string& paikka, const std::vector<std::function<void()>>& vaiheet,
                    const std::function<void()>& keskeytettäessä = {});

} // namespace vorna
