// `Topten`, the high-score window: the ten places of the current goal's list, viewed from the
// status window or with a finished game ranked into it; "Sulje" goes back, or after the end of a
// game writes the list and ends the program; "Tyhjennä listat" resets all three lists.
#pragma once

#include "core/highscores/ranking.h"
#include "ui/shell/lomake.h"

#include <array>

class QLabel;
class QPushButton;

namespace vorna {

class Topten : public Lomake {
public:
    static constexpr const char* Nimi = "Topten";
    explicit Topten(Sovellus& s);

    // Shows the window with the current goal's list for viewing.
    void NäytäListat();
    // Shows the window with the finished game ranked into its goal's list.
    void LaskeListat();

    void Command1_Click(); // "Sulje"
    void Command2_Click(); // "Tyhjennä listat"

    const EnnätysNäkymä& näkymä() const { return näkymä_; }

private:
    void näytäNäkymä(EnnätysNäkymä n);

    EnnätysNäkymä näkymä_;
    QLabel* otsikko_ = nullptr;
    std::array<QLabel*, ListanPaikkoja> nimet_{};
    std::array<QLabel*, ListanPaikkoja> arvot_{};
};

} // namespace vorna
