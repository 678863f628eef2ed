// The day step: the next-day button's work, one ordered list of the day's steps.
#pragma once

#include "core/daycycle/day_values.h"
#include "core/daycycle/neighbours.h"

#include <string>

namespace vorna {

// Calendar: the weekend days of every month, and the market's day: 0 nothing, 1 the price drift,
// 2 the automatic selling (interval 0 monthly, 1 weekly).
bool onViikonloppu(uint8_t päivä);
enum class Markkinapäivä { Ei, Kurssit, Myynti };
Markkinapäivä markkinapäivä(uint8_t päivä, int16_t väli);

// What the main window shows of the last day besides the state itself.
struct PääikkunanNäkymä {
    bool Hepotalli = false;      // the horse-stable button
    bool liikevaihto = false;    // the turnover labels liikevaihtoz and liikevaihtozz
    std::string liikevaihtoz;    // the turnover's text
};

// The main window's day machinery: runs one day at a time and keeps what lives as long as the
// window (the star rating's totals, the readout of the last day).
class Päivänkulku {
public:
    explicit Päivänkulku(Naapurit naapurit = {});

    // The next-day button. Runs one whole day; false, doing nothing, while a day is already
    // running (a second press from a nested event loop). A run-time error is reported with the
    // day's place text; the player's "go on" skips the rest of that step, "stop" ends the day.
    bool SeuraavaPäivä(Peli& p);

    bool käynnissä() const { return käynnissä_; }
    const PääikkunanNäkymä& näkymä() const { return näkymä_; }
    const PäivänArvot& arvot() const { return arvot_; }
    Naapurit& naapurit() { return naapurit_; }

    // The running day and its steps (day_step.cpp).
    struct Päivä;
    struct Vaiheet;

private:
    Naapurit naapurit_;
    PäivänArvot arvot_;
    PääikkunanNäkymä näkymä_;
    bool käynnissä_ = false;
};

inline constexpr const char* päivänVirhePaikka = "Vorna pää formi. Seuraava päivä kohdassa.";

} // namespace vorna
