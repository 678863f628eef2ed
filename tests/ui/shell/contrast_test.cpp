// Texts against our pictures: every text of the windows stands out from the pixels around it by a
// contrast ratio of at least 4.5 (the light texts on the skies, the title strips, the high-score
// rows). Measured on a game started with the game's own pictures.
#ifndef Q_MOC_RUN // moc cannot read the game's Finnish names
#include "core/state/file_io.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "ui/animals/hevostalli.h"
#include "ui/animals/ravit.h"
#include "ui/buildings/tarvikkeet.h"
#include "ui/mainwindow/popup.h"
#include "ui/mainwindow/vorna.h"
#include "ui/shell/game_style.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"
#include "ui/start/alku.h"
#include "ui/status/tilanne.h"
#endif

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>

using namespace vorna;

namespace {

double valoisuus(QColor c)
{
    auto osa = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * osa(c.redF()) + 0.7152 * osa(c.greenF()) + 0.0722 * osa(c.blueF());
}

double suhde(QColor a, QColor b)
{
    const double x = valoisuus(a), y = valoisuus(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

QImage kuva(QWidget* pinta) { return pinta->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The labels' texts drawn in no colour while it lives, so that only what lies behind them shows
// (a label's own backing stays).
class IlmanTekstejä {
public:
    explicit IlmanTekstejä(const QList<QLabel*>& nimiöt)
    {
        for (QLabel* l : nimiöt)
            if (!l->text().isEmpty() && !l->styleSheet().contains('{')) {
                tyylit_.emplace_back(l, l->styleSheet());
                l->setStyleSheet(l->styleSheet() + " color: transparent;");
            }
    }
    ~IlmanTekstejä()
    {
        for (auto& [l, tyyli] : tyylit_)
            l->setStyleSheet(tyyli);
    }

private:
    std::vector<std::pair<QLabel*, QString>> tyylit_;
};

// The texts of the shown windows (or those of the names in `vain`) that stand out from what lies
// behind them by less than 4.5:1, each with its lowest ratio. A text's letters are where the
// surface changes when the text alone goes; every pixel of their box is compared, as drawn with no
// text at all (the shadows of the shadowed texts gone too), with the text's colour. A shadow
// itself is no text of its own.
QStringList heikot(QWidget* pinta, const QStringList& vain = {})
{
    QList<QLabel*> tekstit;
    for (QLabel* l : pinta->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().trimmed().isEmpty())
            tekstit << l;
    // A shadow: the same text drawn again over it a pixel or two up and left.
    auto varjo = [&](QLabel* l) {
        return std::ranges::any_of(tekstit, [&](QLabel* päällä) {
            const QPoint ero = l->mapTo(pinta, QPoint()) - päällä->mapTo(pinta, QPoint());
            return päällä != l && päällä->parentWidget() == l->parentWidget() && päällä->text() == l->text()
                && ero.manhattanLength() <= 4 && l->parentWidget()->children().indexOf(päällä)
                > l->parentWidget()->children().indexOf(l);
        });
    };
    QList<QLabel*> mitattavat;
    for (QLabel* l : tekstit)
        if (!varjo(l) && (vain.isEmpty() || vain.contains(l->objectName())))
            mitattavat << l;
    QImage tausta;
    {
        IlmanTekstejä pois(tekstit);
        tausta = kuva(pinta);
    }
    QStringList tulos;
    for (QLabel* l : mitattavat) {
        l->ensurePolished();
        const QColor väri = l->palette().color(QPalette::WindowText);
        const QRect alue(l->mapTo(pinta, QPoint(0, 0)), l->size());
        const QImage kanssa = pinta->grab(alue).toImage().convertToFormat(QImage::Format_RGB32);
        QImage ilman;
        {
            IlmanTekstejä pois({l});
            ilman = pinta->grab(alue).toImage().convertToFormat(QImage::Format_RGB32);
        }
        QRect kirjaimet;
        for (int y = 0; y < kanssa.height(); ++y)
            for (int x = 0; x < kanssa.width(); ++x)
                if (kanssa.pixel(x, y) != ilman.pixel(x, y))
                    kirjaimet |= QRect(x, y, 1, 1);
        double pienin = 21;
        kirjaimet.translate(alue.topLeft());
        for (int y = kirjaimet.top(); y <= kirjaimet.bottom(); ++y)
            for (int x = kirjaimet.left(); x <= kirjaimet.right(); ++x)
                pienin = std::min(pienin, suhde(väri, QColor(tausta.pixel(x, y))));
        if (pienin < 4.5)
            tulos << QString("%1 \"%2\" %3").arg(l->objectName(), l->text().simplified()).arg(pienin, 0, 'f', 2);
    }
    return tulos;
}

// A new game started through the start window with the game's own pictures, the shipped
// high-score lists in its data folder.
struct AloitettuPeli {
    QTemporaryDir data;
    std::unique_ptr<Sovellus> s;

    AloitettuPeli()
    {
        platform::korvaaLaatikot({[](const QString&) {}, [](const QString&) { return true; }});
        const std::filesystem::path kansio = data.path().toStdString();
        writeBytesAtomically(kansio / "Asetukset.dat",
                             "False\r\nFalse\r\n0\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\n");
        std::filesystem::copy_file(std::filesystem::path(VORNA_PROGRAM_DIR) / "Data" / "Topten.dat", kansio / "Topten.dat");
        s = std::make_unique<Sovellus>(Kansiot{VORNA_PROGRAM_DIR, kansio});
        s->pikaIntro = true;
        näytäAlku(*s);
        Lomake* alku = s->ikkunat().olemassa(Alku::Nimi);
        alku->findChild<QLineEdit*>("Nimesi")->setText("Testi");
        alku->findChild<QPushButton*>("Command1")->click();
    }
    ~AloitettuPeli()
    {
        s.reset();
        platform::korvaaLaatikot({});
    }
    Vorna& vorna() { return s->ikkunat().hae<Vorna>(); }
    QWidget* pinta() { return s->pohja().pinta(); }
    template <class W = QLabel>
    W* osa(const char* ikkuna, const char* nimi)
    {
        return s->ikkunat().olemassa(ikkuna)->findChild<W*>(QString::fromUtf8(nimi));
    }
};

QString viesti(const QString& missä, const QStringList& heikot) { return missä + ": " + heikot.join("; "); }

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AloitettuPeli> p_;

private slots:
    void initTestCase()
    {
        platform::asennaFontit();
        asennaPeliTyyli();
    }
    void init()
    {
        p_ = std::make_unique<AloitettuPeli>();
        QTRY_VERIFY(p_->s->pohja().nykyinen() == &p_->vorna());
    }
    void cleanup() { p_.reset(); }

    // The main window and every window of its menu as they open.
    void menuWindows()
    {
        Vorna& v = p_->vorna();
        const std::array<std::pair<const char*, void (Vorna::*)()>, 12> ikkunat = {{
            {"Vorna", nullptr}, {"Eläimet", &Vorna::Command1_Click}, {"Rakennukset", &Vorna::Command2_Click},
            {"Tuotteet", &Vorna::Command3_Click}, {"Pellot", &Vorna::Command5_Click},
            {"Pankki", &Vorna::Command6_Click}, {"Tilanne", &Vorna::Command7_Click},
            {"Työvoima", &Vorna::Command8_Click}, {"Hevostalli", &Vorna::Hepotalli_Click},
            {"Käyrät", &Vorna::Stat_Click}, {"Sopimukset", &Vorna::Command10_Click},
            {"Tarvikkeet", &Vorna::Command9_Click},
        }};
        for (auto [nimi, avaa] : ikkunat) {
            v.näytä();
            if (avaa)
                (v.*avaa)();
            QCOMPARE(p_->s->pohja().nykyinen(), p_->s->ikkunat().olemassa(nimi));
            const QStringList h = heikot(p_->pinta());
            QVERIFY2(h.isEmpty(), qPrintable(viesti(nimi, h)));
        }
    }

    // The temperature under the weather picture on the autumn and winter skies, from hard frost
    // to a warm day.
    void temperatureOnTheSkies()
    {
        Vorna& v = p_->vorna();
        for (const char* taivas : {"\\Kuvat\\Syksy.jpg", "\\Kuvat\\Talvi.jpg"}) {
            p_->s->ui().vuodenajanKuva(taivas);
            for (int lämpötila : {-30, -14, -12, -5, 0, 4, 8, 15, 25}) {
                p_->s->m.Lämpötila = static_cast<int16_t>(lämpötila);
                v.näytäSää();
                const QStringList h = heikot(p_->pinta(), {"AsteLuku"});
                QVERIFY2(h.isEmpty(), qPrintable(viesti(taivas, h)));
            }
        }
    }

    // The titles on the pale strips as the pointer changes them, the equipment panel on its sky
    // with an item picked in each list, the contracts' offer panel and the high-score list with
    // its ten names.
    void titlesPanelsAndTheHighScores()
    {
        Vorna& v = p_->vorna();
        auto tarkista = [&](const QString& missä) {
            const QStringList h = heikot(p_->pinta());
            QVERIFY2(h.isEmpty(), qPrintable(viesti(missä, h)));
        };
        v.Command1_Click();
        p_->osa("Eläimet", "aihe")->setText("Eläimet : Lehmä");
        tarkista("Eläimet");
        v.näytä();
        v.Command3_Click();
        for (const char* aihe : {"Tuotteet : Rehu", "Kirjanpitäjän toimet"}) {
            p_->osa("Tuotteet", "aihe")->setText(aihe);
            tarkista(aihe);
        }
        v.näytä();
        v.Command9_Click();
        for (const char* näkymä : {"Command2", "Command3", "Command4"}) {
            p_->osa<QPushButton>("Tarvikkeet", näkymä)->click();
            p_->s->ikkunat().hae<Tarvikkeet>().Lista_Click(0);
            tarkista(QString("Tarvikkeet ") + näkymä);
        }
        v.näytä();
        v.Command10_Click();
        p_->osa<QPushButton>("Sopimukset", "Command5")->click(); // the offers' panel on the shelves
        tarkista("Sopimukset");
        v.näytä();
        v.Command7_Click();
        p_->s->ikkunat().hae<Tilanne>().Command8_Click();
        QCOMPARE(p_->osa("Topten", "n10")->text(), QString("Testi"));
        tarkista("Topten");
    }

    // The event popup and the race window wear our pictures like the other windows: a picture
    // behind them, the game's face on every button, and their texts stand out from it.
    void popupAndRaceWindowDressed()
    {
        auto& ikkuna = p_->s->ikkunat().hae<Ikkuna>();
        ikkuna.näytäTapahtuma("\\Kuvat\\sattumat\\lakimies.jpg",
                              "Sopimuksessa päästiin heti yhteisymmärrykseen. Uusi palkka on 7257 / kk");
        p_->vorna().näytä();
        p_->vorna().Hepotalli_Click();
        p_->s->ikkunat().hae<Hevostalli>().Command2_Click();
        auto& ravit = p_->s->ikkunat().hae<Ravit>();
        QCOMPARE(p_->s->pohja().nykyinen(), &ravit);
        for (Lomake* w : {static_cast<Lomake*>(&ikkuna), static_cast<Lomake*>(&ravit)}) {
            QVERIFY2(!w->taustakuva().isNull(), qPrintable(w->nimi()));
            for (QPushButton* b : w->findChildren<QPushButton*>())
                QVERIFY2(!napinKasvo(b).isNull(), qPrintable(w->nimi() + " " + b->objectName()));
        }
        const QStringList h = heikot(p_->pinta());
        QVERIFY2(h.isEmpty(), qPrintable(viesti("Ravit and the popup", h)));
    }
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
