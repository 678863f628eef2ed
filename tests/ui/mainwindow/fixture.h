// A running game window for the main window's tests: a program folder without pictures, the
// platform's boxes recorded, the main window loaded and shown.
#pragma once

#ifndef Q_MOC_RUN // moc cannot read the game's Finnish names
#include "platform/message_box.h"
#include "ui/mainwindow/vorna.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"
#endif

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace vorna::test {

struct Peliikkuna {
    QTemporaryDir ohjelma, data;
    QStringList ilmoitukset, kysymykset;
    bool kysymysVastaus = true; // the error report's "go on"
    std::unique_ptr<Sovellus> s;

    // `tekijä`: a player interface of the test's own (one built on QtUi); none, the windows' own.
    explicit Peliikkuna(const Sovellus::UiTekijä& tekijä = {})
    {
        platform::korvaaLaatikot({[this](const QString& t) { ilmoitukset << t; },
                                  [this](const QString& t) {
                                      kysymykset << t;
                                      return kysymysVastaus;
                                  }});
        const Kansiot kansiot{ohjelma.path().toStdString(), data.path().toStdString()};
        s = tekijä ? std::make_unique<Sovellus>(kansiot, tekijä) : std::make_unique<Sovellus>(kansiot);
        s->m.OhjelmanVersio = 1.5f;
        s->m.Päivä = 1;
        s->m.Kuukausi = 6;
        s->m.Vuosi = 1980;
        s->m.Vuodenaika = "Kesä";
        s->m.Raha = 5000;
        s->m.RatsastustunninHinta = 20; // as the stable's price bar at its first step
        s->pohja().show();
        QApplication::setActiveWindow(&s->pohja());
        vorna().näytä();
    }
    ~Peliikkuna()
    {
        s.reset();
        platform::korvaaLaatikot({});
    }
    Vorna& vorna() { return s->ikkunat().hae<Vorna>(); }
    Muuttujat& m() { return s->m; }
    // Quick animations: a 1 ms sleep a step.
    void animaatiot(bool päällä)
    {
        m().Animaatiot = päällä;
        m().Odotusaika = 100;
        m().SäästäProsessoria = true;
    }
};

} // namespace vorna::test
