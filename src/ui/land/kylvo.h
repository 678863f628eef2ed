// `Kylvö`, the sowing window: the crop pictures, the plan per crop within the field, the care
// options, the seed panel, the cost estimate, and sowing or cancelling back to the land window.
#pragma once

#include "core/land/sowing.h"
#include "ui/shell/lomake.h"

class QLabel;

namespace vorna {

class Kylvö : public Lomake {
public:
    static constexpr const char* Nimi = "Kylvö";
    explicit Kylvö(Sovellus& sovellus);

    // The area labels afresh (the land window's sowing picture runs it before showing this
    // window); the estimate stays as it was last made.
    void PäivitäMäärät();

    // The window's controls.
    void valitseKasvi(KasviLaji::Arvo c);             // Picture1..Picture3
    void plus_Click();
    void miinus_Click();
    void Command3_Click();                            // "Hyväksy"
    void suunnitelma_Click(KasviLaji::Arvo c);       // a plan row: that crop to 0
    void valinta_Click(KylvöValinta valinta, bool päällä);
    void Command2_Click();                            // "Aloita kylväminen"
    void Command1_Click();                            // "Peruuta kylvö"

    const KylvöTila& tila() const { return tila_; }

protected:
    bool eventFilter(QObject* kohde, QEvent* e) override;

private:
    void rakenna();
    void kytke();
    void näytäTila();
    void näytäKustannukset();
    void toimi(const char* paikka, const std::function<void()>& sääntö);
    void takaisinPeltoihin();
    QLabel* label(const char* nimi) const;

    KylvöTila tila_;
};

} // namespace vorna
