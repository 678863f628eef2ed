// `Tilanne`: the save panel `akkuna`: the list of saves, the name box and the save, open and
// delete buttons.
#include "ui/status/tilanne.h"

#include "core/mainwindow/sound.h"
#include "core/state/error_reporter.h"
#include "core/status/save_panel.h"
#include "ui/mainwindow/vorna.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vorna {

namespace {
// Converts a std::string to a QString, reading its bytes as UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

void Tilanne::lueLista()
{
    // Clearing and refilling the list fires selection changes, and `luetaan_` marks them as not
    // the player's clicks; it must be lowered again after the loop.
    luetaan_ = true;
    File_->clear();
    for (const std::string& tiedosto : tilanteidenLista(sovellus().kansiot()))
        File_->addItem(q(tiedosto));
    luetaan_ = false;
}

std::vector<std::string> Tilanne::lista() const
{
    std::vector<std::string> rivit;
    for (int i = 0; i < File_->count(); ++i)
        rivit.push_back(File_->item(i)->text().toStdString());
    return rivit;
}

std::optional<std::string> Tilanne::valittu() const
{
    const QListWidgetItem* rivi = File_->currentItem();
    // A current row that is no longer highlighted counts as no choice, so deleting needs a row
    // that is actually selected.
    if (!rivi || !rivi->isSelected())
        return std::nullopt;
    return rivi->text().toStdString();
}

// The name box holds the game's save name: the box and `m.Tilanne.Kohde` are one.
void Tilanne::näytäKohde()
{
    const QString nimi = q(m().Tilanne.Kohde);
    // Writing only when the text differs leaves the box and its cursor as they are when the name
    // already matches.
    if (Kohde_->text() != nimi)
        Kohde_->setText(nimi);
}

void Tilanne::Kohde_Change()
{
    m().Tilanne.Kohde = Kohde_->text().toStdString();
    // Any edit of the name turns "Avaa" off, so a typed name alone can never open a game; only
    // picking a row turns it back on.
    nappi("Command6")->setEnabled(false);
}

void Tilanne::File_Click()
{
    const QListWidgetItem* rivi = File_->currentItem();
    if (!rivi)
        return;
    // The row's text passes through `nimiListalta` before it fills the name box, and "Avaa" is
    // enabled only after the box is filled.
    Kohde_->setText(q(nimiListalta(rivi->text().toStdString())));
    nappi("Command6")->setEnabled(true);
}

void Tilanne::Command1_Click()
{
    // The sound plays under `vartioitu`, so a sound that fails is reported and the handler goes
    // on; while the story shows, the panel stays shut.
    vartioitu(peli(), "Tilanne formi. Tilanteen avaus ja tallennus.", [&] { SoitaWav(peli(), "siirto"); });
    if (m().Tilanne.TarinaNäkyy)
        return;
    akkuna_->show();
    akkuna_->raise();
    lueLista();
    nappi("Command6")->setEnabled(false);
    Kohde_->setFocus(Qt::OtherFocusReason);
}

void Tilanne::Command2_Click()
{
    vartioitu(peli(), "Tilanne formi. Tilanteen avaus ja tallennus.", [&] { SoitaWav(peli(), "klik"); });
    akkuna_->hide();
    // Closing rereads the saves, recomputes and reprints the score, and gives the focus back to
    // "Avaa/Tallenna".
    lueLista();
    LaskePisteet();
    nappi("Command1")->setFocus(Qt::OtherFocusReason);
}

void Tilanne::Command5_Click()
{
    Sovellus& s = sovellus();
    if (s.pohja().kiireinen())
        return;
    // The `kiireinen()` check drops a click that comes while the window is busy; the scoped
    // `Pohja::Kiire` is held until the handler returns.
    Pohja::Kiire kiire(s.pohja());
    // `luettava` stays false if the command does not finish, so the list is reread only when
    // `TallennaKomento` asks for it.
    bool luettava = false;
    vartioitu(peli(), tallennusNapinPaikka,
              [&] { luettava = TallennaKomento(peli(), s.kansiot(), lista()); });
    if (luettava)
        lueLista();
}

void Tilanne::Command6_Click()
{
    Sovellus& s = sovellus();
    if (s.pohja().kiireinen())
        return;
    Pohja::Kiire kiire(s.pohja());
    // Opening gets the names now in the list and the main window's refresh steps; the list is not
    // reread afterwards.
    vartioitu(peli(), avausNapinPaikka,
              [&] { AvaaKomento(peli(), s.kansiot(), lista(), pääikkunanAvaus(s)); });
}

void Tilanne::Command9_Click()
{
    Sovellus& s = sovellus();
    if (s.pohja().kiireinen())
        return;
    Pohja::Kiire kiire(s.pohja());
    bool luettava = false;
    vartioitu(peli(), poistoNapinPaikka,
              [&] { luettava = PoistaKomento(peli(), s.kansiot(), lista(), valittu()); });
    if (luettava)
        lueLista();
}

AvauksenNäkymä pääikkunanAvaus(Sovellus& s)
{
    Vorna& vorna = s.ikkunat().hae<Vorna>();
    AvauksenNäkymä n;
    // Each step holds a reference to the main window and acts only when `AvaaKomento` calls it;
    // only the star step reads the passed game, taking its star system and stars.
    n.tähtiKuvat = [&vorna](Peli& p) { vorna.tähtiKuvat(p.m.TähtiJärjestelmä, p.m.Tähdet); };
    n.Keli = [&vorna](Peli&) { vorna.Keli(); };
    n.EläintenKunto = [&vorna](Peli&) { vorna.EläintenKunto(); };
    n.Päivitälukemat = [&vorna](Peli&) { vorna.Päivitälukemat(); };
    return n;
}

} // namespace vorna
