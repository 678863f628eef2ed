// `Tilanne`: the end of a game (retirement and the story), the high-score lists, and a new game.
#include "ui/status/tilanne.h"

#include "core/mainwindow/sound.h"
#include "core/state/error_reporter.h"
#include "core/status/end_of_game.h"
#include "core/status/new_game_in_game.h"
#include "ui/highscores/topten.h"
#include "ui/mainwindow/vorna.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"
#include "ui/start/alku.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace vorna {

namespace {

const char* const listaHäiriö =
    "Häiriö Tilanne sub:issa mentäessä TopTen subin listojen laskuun. Ilmoita asiasta pelin tekijälle.";

} // namespace

void Tilanne::näytäTarina()
{
    const TilanneAsetukset& t = m().Tilanne;
    Tarina_->setVisible(t.TarinaNäkyy);
    if (!t.TarinaNäkyy)
        return;
    // The box shows the story from its top: a story told again goes below the first, as far as
    // the box reaches above its button.
    const int korkeus = nappi("Command7")->y() - Tarina_->contentsMargins().top();
    const int mahtuu = std::max(1, korkeus / Tarina_->fontMetrics().lineSpacing());
    const size_t loppu = std::min(t.Tarina.size(), static_cast<size_t>(mahtuu));
    QStringList rivit;
    for (size_t i = 0; i < loppu; ++i)
        rivit << QString::fromStdString(t.Tarina[i]);
    Tarina_->setText(rivit.join('\n'));
    Tarina_->raise();
}

void Tilanne::LoppuJuttu()
{
    ::vorna::LoppuJuttu(peli());
    tulostettu_.clear(); // the status text is wiped
    update();
    näytäTarina();
}

void Tilanne::Command4_Click()
{
    if (sovellus().pohja().kiireinen())
        return;
    bool kerrottu = false;
    vartioitu(peli(), "Tilanne formi. Eläkkeelle jääminen.", [&] { kerrottu = !Eläkkeelle(peli()).empty(); });
    if (kerrottu) {
        tulostettu_.clear();
        update();
    }
    näytäTarina();
}

void Tilanne::Command7_Click()
{
    if (sovellus().pohja().kiireinen())
        return;
    Sovellus& s = sovellus();
    // A step that fails is told, and the way to the end goes on.
    const auto vaihe = [&](const auto& f) {
        try {
            f();
        } catch (const AjoVirhe&) {
            s.ui().ilmoitusLaatikko(listaHäiriö);
        }
    };
    vaihe([&] { SoitaWav(peli(), "klik"); });
    Topten& lista = s.ikkunat().hae<Topten>();
    vaihe([&] { setEnabled(false); });
    vaihe([&] { lista.LaskeListat(); });
}

void Tilanne::Command8_Click()
{
    if (sovellus().pohja().kiireinen())
        return;
    Topten& lista = sovellus().ikkunat().hae<Topten>();
    setEnabled(false);
    lista.NäytäListat();
}

void Tilanne::Command10_Click()
{
    Sovellus& s = sovellus();
    if (s.pohja().kiireinen())
        return;
    bool heitetty = false;
    vartioitu(peli(), "Tilanne formi. Uusi tilanne.", [&] { heitetty = UusiTilanne(peli()); });
    if (!heitetty)
        return;
    s.ikkunat().hae<Vorna>().Hepotalli->hide();
    if (Lomake* kyltti = s.ikkunat().olemassa("RahaKyltti"))
        kyltti->piilota(); // the next game shows its own cash when it first changes
    tulostettu_.clear();
    näytäTarina(); // the end mark went with the old game
    näytäAlku(s);  // the start window loads anew and its start-up runs again
}

} // namespace vorna
