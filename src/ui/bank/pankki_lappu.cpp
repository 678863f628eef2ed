// `Pankki`: the loan and deposit panel `Lappu`, repaying and withdrawing, and the market price list.
#include "ui/bank/pankki.h"

#include "core/bank/bank.h"
#include "core/bank/bank_tables.h"
#include "core/mainwindow/sound.h"
#include "core/state/numerics.h"
#include "ui/mainwindow/report.h"
#include "ui/shell/sovellus.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace vorna {

namespace {

// The panel title also records its mode. `Command8_Click` compares the title text with these two
// strings to choose between a loan and a deposit.
constexpr const char* lainaOtsikko = "Ota lainaa";
constexpr const char* talletusOtsikko = "Talleta rahaa";
// Loan-only controls: shown when a loan opens, hidden for a deposit.
constexpr std::array<const char*, 6> lainanRivit = {"txt1", "txt2", "Command9", "Command10", "aika", "prossa"};

QString q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

// The chosen period is kept only as the "aika" label's text. It is read back by matching it
// against `lainajaksot`, and unknown text gives period 0.
int Pankki::jakso() const
{
    const QString aika = nimiö("aika")->text();
    for (size_t j = 0; j < lainajaksot.size(); ++j)
        if (aika == q(std::string(lainajaksot[j].aika)))
            return static_cast<int>(j);
    return 0;
}

// `j` must be a valid index into `lainajaksot`. Both arrow handlers clamp it before calling. The
// rate comes from `lainanKorko` for that period.
void Pankki::näytäJakso(int j)
{
    nimiö("aika")->setText(q(std::string(lainajaksot[static_cast<size_t>(j)].aika)));
    nimiö("prossa")->setText(q(toText(lainanKorko(m(), j))));
}

void Pankki::Command2_Click()
{
    // If `AloitaLaina` refuses, nothing is shown. Otherwise the period resets to the first one
    // each time the panel opens, and "Valmis" is enabled again.
    käsittele(lainanPaikka, [&] {
        if (!AloitaLaina(peli()))
            return;
        näytäJakso(0);
        for (const char* nimi : lainanRivit)
            findChild<QWidget*>(nimi)->show();
        VakuLappu_->hide();
        Lappu_->show();
        nimiö("otsikko")->setText(lainaOtsikko);
        nimiö("info")->setText("Ota lainaa. Pankki laskee omaisuuden mukaan maksimi lainasumman. Voit itse valita "
                               "maksuajan, jonka mukaan määräytyy myös korkoprosentti.");
        nappi("Command8")->setEnabled(true);
    });
}

// Stops at the last period: with 4 periods and index 3 shown, min(4, 3) stays at 3.
void Pankki::Command10_Click() { näytäJakso(std::min(jakso() + 1, static_cast<int>(lainajaksot.size()) - 1)); }

void Pankki::Command9_Click() { näytäJakso(std::max(jakso() - 1, 0)); }

void Pankki::Command4_Click()
{
    // A refused deposit shows nothing. Otherwise the returned text is put in the amount field and
    // the loan rows are hidden.
    käsittele(talletuksenPaikka, [&] {
        const std::optional<std::string> puolet = AloitaTalletus(peli());
        if (!puolet)
            return;
        for (const char* nimi : lainanRivit)
            findChild<QWidget*>(nimi)->hide();
        VakuLappu_->hide();
        summa_->setText(q(*puolet));
        Lappu_->show();
        nimiö("otsikko")->setText(talletusOtsikko);
        nimiö("info")->setText("Voit tallentaa käteistäsi tilille, jossa se nousee 3% korkoa.");
        nappi("Command8")->setEnabled(true);
        nimiö("tiliz")->setText(q(toText(m().Talletus)));
    });
}

void Pankki::Command8_Click()
{
    // Any title other than the two modes makes "Valmis" do nothing.
    const QString tila = nimiö("otsikko")->text();
    if (tila != lainaOtsikko && tila != talletusOtsikko)
        return;
    käsittele(tila == lainaOtsikko ? lainanPaikka : talletuksenPaikka, [&] {
        const std::string summa = summa_->text().toStdString();
        // The reply's amount and info are shown even when the action did not go through, so the
        // player sees why it was refused.
        const PankinVastaus v = tila == lainaOtsikko ? OtaLaina(peli(), summa, jakso()) : Talleta(peli(), summa);
        if (v.summa)
            summa_->setText(q(*v.summa));
        if (v.info)
            nimiö("info")->setText(q(*v.info));
        if (!v.tehty)
            return;
        if (tila == lainaOtsikko)
            nappi("Command8")->setEnabled(false);
        näytäTili();
    });
}

void Pankki::Command7_Click()
{
    käsittele("Pankki formi. Lapun sulkeminen.", [&] {
        SoitaWav(peli(), "klik");
        Lappu_->hide();
        // Closing re-enables "Valmis", so the next opening of the panel starts with it usable.
        nappi("Command8")->setEnabled(true);
    });
}

void Pankki::Command3_Click()
{
    käsittele(maksunPaikka, [&] {
        // The loan label is set to "0" only when `MaksaLaina` reports the loan repaid.
        if (MaksaLaina(peli()))
            nimiö("lainaz")->setText("0");
    });
}

void Pankki::Command5_Click()
{
    käsittele(nostonPaikka, [&] {
        NostaTalletus(peli());
        // The deposit label is refreshed from the state whatever `NostaTalletus` did.
        nimiö("tiliz")->setText(q(toText(m().Talletus)));
    });
}

void Pankki::Command6_Click()
{
    käsittele(kurssienPaikka, [&] {
        SoitaWav(peli(), "klik");
        setEnabled(false);
        auto& raportti = sovellus().ikkunat().hae<RaporttiIkkuna>();
        raportti.näytä();
        const Hinnasto hinnasto = Pörssikurssit(m());
        raportti.asetaOtsikko(q(hinnasto.otsikko));
        raportti.asetaVäri(Qt::black);
        // The report's font size is saved and set to 10 for the price list, then restored
        // afterwards rounded to a whole number. `setEnabled(false)` above leaves the bank window
        // disabled when this handler returns.
        const double koko = raportti.fonttikoko();
        raportti.asetaFonttikoko(10);
        raportti.tyhjennä();
        raportti.asetaFontti("Courier New"); // the names are padded into a column of letters of one width
        for (const std::string& rivi : hinnasto.rivit)
            raportti.tulosta(rivi);
        raportti.asetaFontti("Times New Roman");
        raportti.asetaFonttikoko(std::round(koko));
    });
}

} // namespace vorna
