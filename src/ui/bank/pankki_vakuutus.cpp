// `Pankki`: the insurance panel `VakuLappu`: the five boxes with their premiums, the total and the
// info texts.
#include "ui/bank/pankki.h"

#include "core/bank/bank.h"
#include "core/bank/insurance.h"
#include "core/mainwindow/sound.h"
#include "core/state/numerics.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>

namespace vorna {

namespace {

// The kinds top to bottom: box, premium label and the info text shown while the pointer is over
// the box.
struct VakuutusRivi {
    VakuutusLaji::Arvo laji;
    const char* laatikko;
    const char* maksu;
    const char* info;
};
constexpr std::array<VakuutusRivi, VakuutusLaji::Lukumäärä> vakuutusRivit = {{
    {VakuutusLaji::Palo, "VakuutusPalo", "VakuPalo",
     "Tämä vakuutus korvaa kaikki luonnonvoimien aiheuttamat tuhot. Esimerkiksi tulipalot ja myrskyt."},
    {VakuutusLaji::Varkaus, "VakuutusVarkaus", "VakuVarka",
     "Tämä vakuutus korvaa aktivistien, sekä varkaiden aiheuttamat vahingot."},
    {VakuutusLaji::Eläin, "VakuutusEläin", "VakuElä",
     "Tämä vakuutus korvaa eläinten tapaturmaisen kuoleman tai sairastumisen."},
    {VakuutusLaji::Työ, "VakuutusTyö", "VakuTyö",
     "Tämä vakuutus korvaa työntekijöiden työpaikka tapaturmat ja onnettomuudet."},
    {VakuutusLaji::Tarvike, "VakuutusTarvike", "VakuTarvike",
     "Tämä vakuutus korvaa kaikkien tarvikkeiden konerikot, sekä työkoneiden hajoamiset."},
}};

} // namespace

void Pankki::kytkeVakuutukset()
{
    for (const VakuutusRivi& r : vakuutusRivit) {
        QCheckBox* laatikko = findChild<QCheckBox*>(QString::fromUtf8(r.laatikko));
        vakuutukset_[r.laji] = laatikko;
        connect(laatikko, &QCheckBox::clicked, this, [this, laji = r.laji] { Vakuutus_Click(laji); });
    }
}

// The boxes, premiums and total as the game holds them (the boxes' clicks, a load, the month end).
void Pankki::näytäVakuutukset()
{
    const Muuttujat& t = m();
    for (const VakuutusRivi& r : vakuutusRivit) {
        QSignalBlocker esto(vakuutukset_[r.laji]);
        vakuutukset_[r.laji]->setChecked(t.Pankki.Vakuutus[r.laji]);
        nimiö(r.maksu)->setText(QString::fromStdString(t.Pankki.VakuMaksu[r.laji]));
    }
    nimiö("Vakusummaz")->setText(QString::fromStdString(toText(t.Vakuutusmaksut)));
}

void Pankki::vaku_Click()
{
    käsittele(vakuutustenPaikka, [&] {
        AvaaVakuutukset(peli());
        näytäVakuutukset();
        Lappu_->hide();
        VakuLappu_->show();
    });
}

void Pankki::Vakuutus_Click(int laji)
{
    käsittele(vakuutustenPaikka, [&] {
        AsetaVakuutus(m(), static_cast<VakuutusLaji::Arvo>(laji), vakuutukset_[static_cast<size_t>(laji)]->isChecked());
    });
    näytäVakuutukset();
}

void Pankki::Command11_Click()
{
    käsittele(vakuutustenPaikka, [&] {
        SoitaWav(peli(), "klik");
        VakuLappu_->hide();
    });
}

void Pankki::vakuutusHover(QCheckBox* laatikko)
{
    for (const VakuutusRivi& r : vakuutusRivit)
        if (laatikko->objectName() == QString::fromUtf8(r.laatikko))
            Vakuinfo_->setText(QString::fromUtf8(r.info));
}

} // namespace vorna
