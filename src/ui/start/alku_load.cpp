// The start window's load: the intro on the background, its own pictures, the last save's name,
// the goal list and the settings.
#include "ui/start/alku.h"

#include "core/start/settings.h"
#include "core/state/error_reporter.h"
#include "core/state/tables.h"
#include "ui/shell/dressing.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <functional>
#include <vector>

namespace vorna {

namespace {

// A pause of the intro; the windows keep repainting.
void tauko(int ms)
{
    // Runs a local event loop until the single-shot timer quits it, so paint and other events keep
    // being handled during the pause instead of the thread blocking.
    QEventLoop silmukka;
    QTimer::singleShot(ms, &silmukka, &QEventLoop::quit);
    silmukka.exec();
}

// The background fades through the greys, about a second whatever the machine.
void häivytä(Pohja& pohja, int alku, int loppu, bool pika)
{
    // The quick intro skips the steps and paints the end grey at once.
    if (pika) {
        pohja.asetaTaustaväri(QColor(loppu, loppu, loppu));
        return;
    }
    // The loop steps one grey level at a time toward `loppu`, both ends included; from 0 to 255
    // that is 256 steps.
    const int suunta = loppu > alku ? 1 : -1;
    QElapsedTimer kello;
    kello.start();
    for (int g = alku;; g += suunta) {
        pohja.asetaTaustaväri(QColor(g, g, g));
        QApplication::processEvents();
        const int askel = std::abs(g - alku) + 1;
        // Step n is due n*1000/256 ms after the start. For example, step 128 is due at 500 ms; if
        // 420 ms have gone, it sleeps 80. A slow machine gets no sleep, so it catches up.
        const qint64 ehtii = askel * 1000 / 256 - kello.elapsed();
        if (ehtii > 0)
            QThread::msleep(static_cast<unsigned long>(ehtii));
        // The check comes after painting, so the end grey is always drawn. When `alku` equals
        // `loppu`, the loop stops after one step.
        if (g == loppu)
            break;
    }
}

void keskelle(QLabel* kuva, const QPixmap& pixmap, const QWidget* pohja)
{
    kuva->setPixmap(pixmap);
    // A null picture gives a zero size, so the label keeps no old size. The centring below uses
    // the label's new size.
    kuva->resize(pixmap.isNull() ? QSize(0, 0) : pixmap.size());
    kuva->move(pohja->width() / 2 - kuva->width() / 2, pohja->height() / 2 - kuva->height() / 2);
    kuva->show();
    kuva->raise();
}

} // namespace

void Alku::lataa()
{
    Muuttujat& m = this->m();
    const std::string paikka(alkuLatausPaikka);
    // The steps run in this order: the version, the intro, the start layout, the last save's name,
    // then the goal list.
    const std::vector<std::function<void()>> vaiheet = {
        [&] { m.OhjelmanVersio = pelinVersio; },
        [&] { intro(); },
        [&] { asetaAlkuun(); },
        [&] { lueViime(); },
        [&] { täytäLista(); },
    };
    // When the stepwise run reports failure, the load stops before the settings are read and
    // before the error counter is reset.
    if (!ajaVaiheittain(peli(), paikka, vaiheet))
        return;
    if (!LueAsetukset(peli(), sovellus().kansiot()))
        return;
    // The error counter is reset only after every step and the settings have succeeded.
    m.VirheLaskuri = 0;
}

void Alku::intro()
{
    Pohja& pohja = sovellus().pohja();
    const bool pika = sovellus().pikaIntro;
    // The window shown on the base is hidden before the background goes black.
    if (Lomake* nyt = pohja.nykyinen())
        nyt->piilota();
    pohja.asetaTaustaväri(Qt::black);
    pohja.show();
    häivytä(pohja, 0, 255, pika);
    QApplication::processEvents();
    // The loading panel gets its picture here; `asetaAlkuun` hides the panel afterwards.
    Lataus->setPixmap(sovellus().kuvat().kuva("\\Kuvat\\Valotausta3.jpg"));
    keskelle(pohja.logo(), sovellus().kuvat().kuva("\\Kuvat\\lumo.jpg"), pohja.pinta());
    QApplication::processEvents();
    if (!pika)
        tauko(400);
    keskelle(pohja.tekniikka(), sovellus().kuvat().kuva("\\Kuvat\\tekniikka.jpg"), pohja.pinta());
    QApplication::processEvents();
    if (!pika)
        tauko(700);
    // The main window is made while the intro pictures are showing.
    sovellus().ikkunat().hae("Vorna"); // the main window is made now, hidden
    // Both intro pictures are emptied and hidden before the fade back to black.
    for (QLabel* kuva : {pohja.logo(), pohja.tekniikka()}) {
        kuva->setPixmap(QPixmap());
        kuva->hide();
    }
    häivytä(pohja, 255, 0, pika);
}

void Alku::asetaAlkuun()
{
    Taustakuva->setPixmap(sovellus().kuvat().kuva("\\Kuvat\\Sattumat\\Pako.jpg"));
    Taustakuva->show();
    Ohjeita->resize(ikkuna->width(), Ohjeita->height());
    // The bar width is kept in twips. 50 twips is about 3 pixels at 15 twips a pixel, the same
    // size the next line gives.
    palkinLeveys_ = 50;
    palkki->resize(twipit(0, 0, 50, 375).size());
    Lataus->hide();
    keskitä(ikkuna);
    Picture1->setPixmap(sovellus().kuvat().kuva("\\kuvat\\lumotekniikka.jpg"));
    // The phone control is hidden only when the main window's dressing has one.
    if (QWidget* puhelin = pukuKohde(sovellus(), "Vorna", "Puhelin"))
        puhelin->hide();
    const QPixmap nappi = sovellus().kuvat().kuva("\\kuvat\\nappi.jpg");
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        asetaKuva(b, nappi);
}

void Alku::lueViime()
{
    std::string nimi;
    try {
        nimi = LueViimeTallennus(peli(), sovellus().kansiot());
    } catch (...) {
        Command2->setEnabled(false); // no name: no continue, whatever the answer
        // The exception is rethrown, so the stepwise run sees the failure.
        throw;
    }
    Viime->setText(QString::fromStdString(nimi));
    // An empty save name leaves nothing to continue.
    if (Viime->text().isEmpty())
        Command2->setEnabled(false);
    Viime2->setText(Viime->text());
}

void Alku::täytäLista()
{
    for (std::string_view t : tavoitteenListaTeksti)
        Lista->addItem(QString::fromUtf8(t.data(), static_cast<int>(t.size())));
    // The first goal starts selected.
    Lista->setCurrentRow(0);
}

void näytäAlku(Sovellus& s)
{
    // Nothing is shown when no window comes back under the start window's name.
    if (Lomake* alku = s.ikkunat().hae(Alku::Nimi))
        alku->näytä();
}

} // namespace vorna
