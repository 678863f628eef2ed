// The main window's readouts, star icons, weather and event list.
#include "ui/mainwindow/vorna.h"

#include "core/animals/herd_condition.h"
#include "core/daycycle/weather.h"
#include "core/mainwindow/main_window_tables.h"
#include "core/mainwindow/readouts.h"
#include "core/start/dressing_tables.h"
#include "core/state/numerics.h"
#include "ui/mainwindow/cash_sign.h"
#include "ui/mainwindow/player.h"
#include "ui/mainwindow/popup.h"
#include "ui/shell/backing.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>

namespace vorna {

namespace {
// The explicit size is passed, so the view needs no terminating null.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }
} // namespace

void Vorna::Päivitälukemat()
{
    // While hidden, nothing is updated; the labels catch up on the first call made while the
    // window is visible.
    if (!isVisible())
        return;
    näytäLukemat(PäivitäLukemat(m()));
}

void Vorna::näytäLukemat(const Lukemat& l)
{
    Rahaz->setText(q(l.Rahaz));
    // When the cash sign window is returned by `hae`, it mirrors the same cash text.
    if (auto* kyltti = static_cast<RahaKyltti*>(sovellus().ikkunat().hae(RahaKyltti::Nimi)))
        kyltti->Rahatilaz->setText(q(l.Rahaz));
    Päiväz->setText(q(l.Päiväz));
    Kuukausiz->setText(q(l.Kuukausiz));
    Vuosiz->setText(q(l.Vuosiz));
    Vuodenaikaz->setText(q(l.Vuodenaikaz));
    // Indices 0..3 are siilo, varasto, navetta and kunto, matching `mit` and `Mittari`; an empty
    // value leaves that gauge's bar where it was.
    const std::array<std::optional<int32_t>, 4> täytöt = {l.siilo, l.varasto, l.navetta, l.kunto};
    for (size_t i = 0; i < täytöt.size(); ++i) {
        if (!täytöt[i])
            continue;
        const Palkki p = mittarinPalkki(mit[i]->height(), *täytöt[i]);
        // The bar is laid inside its track at `p.ylä`, with the full track width and height
        // `p.korkeus`.
        Mittari[i]->setGeometry(0, p.ylä, mit[i]->width(), p.korkeus);
    }
}

void Vorna::Keli()
{
    ::vorna::Keli(peli());
    näytäSää();
}

void Vorna::EläintenKunto() { ::vorna::EläintenKunto(peli()); }

void Vorna::näytäSää()
{
    const int16_t kuva = m().SäänKuva;
    // An index outside 0..9 leaves the previous picture in place, but the tooltip and the
    // temperature are still updated.
    if (kuva >= 0 && kuva < static_cast<int>(KeliKuva.size())) {
        QPixmap p = KeliKuva[kuva]->pixmap();
        // Only a picture larger than the box is scaled down, keeping its aspect ratio: 200×100
        // into 100×100 becomes 100×50.
        if (!p.isNull() && (p.width() > Sää->width() || p.height() > Sää->height()))
            p = p.scaled(Sää->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        Sää->setPixmap(p);
    }
    Sää->setToolTip(q(sääKuvanTeksti(kuva)));
    AsteLuku->setText(q(lämpötilanTeksti(m().Lämpötila)));
    const Väri v = lämpötilanVäri(m().Lämpötila);
    AsteLuku->setStyleSheet(QString("color: rgb(%1, %2, %3);").arg(v.r).arg(v.g).arg(v.b));
    asetaTaustalaatta(AsteLuku, laattaTekstille(QColor(v.r, v.g, v.b))); // readable on every sky
}

void Vorna::näytäTähdet()
{
    if (!m().TähtiJärjestelmä)
        return;
    for (int i = 0; i < 5; ++i) {
        // Icon i is yellow when `Tähdet > i`, so with 3 stars icons 0..2 are yellow and 3..4 are
        // black.
        const QPixmap kuva = (m().Tähdet > i ? TP_Keltainen : TP_Musta)->pixmap();
        // Comparing cache keys skips setting a picture that is already shown.
        if (TP_Kuva[i]->pixmap().cacheKey() != kuva.cacheKey())
            TP_Kuva[i]->setPixmap(kuva);
    }
}

void Vorna::tähtiKuvat(bool käytössä, int ansaittu)
{
    if (!käytössä) {
        for (QLabel* k : TP_Kuva)
            k->hide();
        return;
    }
    // The holders `TP_Keltainen` and `TP_Musta` get the fresh pictures, and `näytäTähdet` and the
    // click rule compare against them later.
    const QPixmap keltainen = sovellus().kuvat().kuva(tähtiKeltainen);
    TP_Keltainen->setPixmap(keltainen);
    const QPixmap musta = sovellus().kuvat().kuva(tähtiMusta);
    TP_Musta->setPixmap(musta);
    for (int i = 0; i < 5; ++i) {
        TP_Kuva[i]->show();
        // With `ansaittu` 0 every icon is black; with 5 or more every icon is yellow.
        TP_Kuva[i]->setPixmap(i < ansaittu ? keltainen : musta);
    }
}

void Vorna::lisääTapahtuma(const std::string& rivi)
{
    Lista->addItem(q(rivi));
    Lista->show();
    // Scrolling to the bottom keeps the newest line in view.
    Lista->scrollToBottom();
}

void Vorna::TP_Kuva_Click(int i)
{
    if (i < 0 || i > 4 || sovellus().pohja().kiireinen())
        return;
    // The fifth star shows the congratulations popup only when it holds a picture other than the
    // black one; every other case shows the star's requirement.
    if (i == 4 && !onTyhjä(TP_Kuva[4]) && TP_Kuva[4]->pixmap().cacheKey() != TP_Musta->pixmap().cacheKey()) {
        auto& ponnahdus = sovellus().ikkunat().hae<Ikkuna>();
        ponnahdus.näytä();
        ponnahdus.asetaKuva(std::string(onnittelukuva));
        ponnahdus.asetaTeksti(std::string(kaikkiTähdetTeksti));
        // Pending events are processed so the popup paints before the handler returns.
        QCoreApplication::processEvents();
        return;
    }
    Ilmoita(peli(), tähdenVaatimusTeksti(i));
}

void Vorna::TP_Kuva_MouseMove(int i)
{
    // The target size is the yellow picture's size, or the label's size when there is no picture,
    // times 1.1: 40×40 becomes 44×44 after truncation.
    const QSize keltainen = TP_Keltainen->pixmap().isNull() ? TP_Keltainen->size() : TP_Keltainen->pixmap().size();
    for (int j = 0; j < 5; ++j) {
        if (j == i)
            asetaVenytys(TP_Kuva[j], true,
                         QSize(static_cast<int>(static_cast<float>(keltainen.width() * 1.1)),
                               static_cast<int>(static_cast<float>(keltainen.height() * 1.1))));
        else if (TP_Kuva[j]->hasScaledContents())
            asetaVenytys(TP_Kuva[j], false);
    }
}

int Vorna::biisejä() const { return player->biisejä(); }

void Vorna::soitaBiisi(int indeksi) { player->soitaBiisi(indeksi); }

} // namespace vorna
