// `Nosto`, the harvest window: the estimate of the coming harvest per crop, the harvest cost
// report, and harvesting or cancelling back to the land window.
#pragma once

#include "core/land/harvest.h"
#include "ui/shell/lomake.h"

class QLabel;

namespace vorna {

class Nosto : public Lomake {
public:
    static constexpr const char* Nimi = "Nosto";
    explicit Nosto(Sovellus& sovellus);

    // The table and then the cost report (the land window's harvest picture runs it after
    // showing this window).
    void LaskeNosto();

    void Command3_Click(); // "laske": the table
    void Command4_Click(); // "Kustannukset": the cost report
    void Command2_Click(); // "Korjaa sato"
    void Command1_Click(); // "Peru sadon korjuu"

    const NostoTila& tila() const { return tila_; }

private:
    void toimi(const char* paikka, const std::function<void()>& sääntö);
    void näytäTaulu();
    void takaisinPeltoihin();
    QLabel* label(std::string_view nimi) const;

    NostoTila tila_;
};

} // namespace vorna
