// `Eläimet`: the butcher's and tanner's panels with the automatic-slaughter settings.
#include "ui/animals/elaimet.h"

#include "core/animals/slaughter_limit.h"
#include "core/mainwindow/sound.h"
#include "platform/fonts.h"
#include "ui/animals/elaimet_tables.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace vorna {

// The panels and boxes are found by object name, so the controls must already exist. findChild
// returns null for a missing name, and the lines below use its result directly.
void Eläimet::rakennaPaneelit()
{
    Teuras_ = findChild<QLabel*>("Teuras");
    Nylky_ = findChild<QLabel*>("Nylky");
    for (QLabel* paneeli : {Teuras_, Nylky_}) {
        paneeli->setFrameShape(QFrame::Box);
        // The selector names the panel itself, so its check boxes, labels and fields do not
        // inherit the background.
        paneeli->setStyleSheet(QString("QLabel#%1 { background: rgb(240, 232, 210); }").arg(paneeli->objectName()));
        paneeli->hide();
    }
    for (const char* otsikko : {"otsi", "Label9"})
        findChild<QLabel*>(otsikko)->setFont(platform::peliFontti("Times New Roman", 12, true));
    for (size_t b = 0; b < laatikot_.size(); ++b) {
        laatikot_[b] = findChild<QCheckBox*>(QString::fromUtf8(teurasLaatikkoNimet[b]));
        // Each lambda keeps its own b, so box b always writes setting b. clicked fires only on
        // user clicks, not on setChecked.
        connect(laatikot_[b], &QCheckBox::clicked, this, [this, b](bool päällä) {
            TeurasValinta(peli(), static_cast<TeurasLaatikko::Arvo>(b), päällä);
        });
    }
    // The one validator is shared by all ten fields. It accepts zero to ten digits and no sign, so
    // an empty field is allowed while typing.
    auto* numerot = new QRegularExpressionValidator(QRegularExpression("[0-9]{0,10}"), this);
    for (size_t r = 0; r < rajat_.size(); ++r) {
        QLineEdit* raja = findChild<QLineEdit*>(QString::fromUtf8(teurasRajaNimet[r]));
        raja->setValidator(numerot);
        raja->setAlignment(Qt::AlignRight);
        // textEdited fires only on user edits. The setText calls in näytäAsetukset and on
        // editingFinished therefore do not write the limit back.
        connect(raja, &QLineEdit::textEdited, this, [this, r] { rajaMuuttui(static_cast<int>(r)); });
        // A box left empty or with a number it cannot hold shows the limit in effect again.
        connect(raja, &QLineEdit::editingFinished, this, [this, r, raja] {
            raja->setText(QString::fromStdString(teurasRajaTeksti(m(), static_cast<TeurasRaja::Arvo>(r))));
        });
        rajat_[r] = raja;
    }
}

// The controls show the settings of the record (a load or a new game changed them).
void Eläimet::näytäAsetukset()
{
    // setChecked does not emit clicked, so refreshing from the record calls TeurasValinta for no
    // box.
    for (size_t b = 0; b < laatikot_.size(); ++b)
        laatikot_[b]->setChecked(m().Eläimet.Teuras[b]);
    for (size_t r = 0; r < rajat_.size(); ++r)
        rajat_[r]->setText(QString::fromStdString(teurasRajaTeksti(m(), static_cast<TeurasRaja::Arvo>(r))));
}

void Eläimet::rajaMuuttui(int r)
{
    // The text goes over exactly as typed, empty included; asetaTeurasRaja decides what it means.
    asetaTeurasRaja(m(), static_cast<TeurasRaja::Arvo>(r), rajat_[static_cast<size_t>(r)]->text().toStdString());
}

// The limit warning's colour on the check boxes goes.
void Eläimet::palautaVärit()
{
    // An empty style sheet drops whatever colour was set directly on each box.
    for (QCheckBox* laatikko : laatikot_)
        laatikko->setStyleSheet(QString());
}

void Eläimet::Teuraskuva_Click()
{
    SoitaWav(peli(), "siirto");
    // Both panels share one position in the control table, so raise puts the one just opened on
    // top of the other.
    Teuras_->show();
    Teuras_->raise();
}

void Eläimet::NahkuriKuva_Click()
{
    SoitaWav(peli(), "siirto");
    Nylky_->show();
    Nylky_->raise();
}

void Eläimet::Command5_Click()
{
    SoitaWav(peli(), "klik");
    // Closing only hides the panel; its boxes and limits keep their values.
    Teuras_->hide();
}

void Eläimet::Command6_Click()
{
    SoitaWav(peli(), "klik");
    Nylky_->hide();
}

} // namespace vorna
