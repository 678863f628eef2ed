// The products window: stock labels, tiles and trades, the Esc rule, missing pictures, the
// bookkeeper's panel and the zoom.
#ifndef Q_MOC_RUN // moc cannot read the game's Finnish names
#include "ui/products/tuotteet.h"

#include "core/products/product_tables.h"
#include "support/scripted_ui.h"
#include "ui/shell/ikkunat.h"
#include "ui/shell/sovellus.h"
#endif

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "support/last_entry.h" // after <QtTest>

#include <memory>

using namespace vorna;
using T = TuoteLaji::Arvo;

namespace {

// A program folder with the window's pictures; `puuttuva` names a tile picture left out.
void teeKuvat(const QString& kansio, const std::string_view puuttuva = {})
{
    auto tee = [&](std::string_view polku, int l, int k, QColor väri) {
        QString suhteellinen = QString::fromUtf8(polku.data(), static_cast<qsizetype>(polku.size()));
        suhteellinen.replace('\\', '/');
        const QString tiedosto = kansio + suhteellinen;
        QDir().mkpath(QFileInfo(tiedosto).path());
        QImage kuva(l, k, QImage::Format_RGB32);
        kuva.fill(väri);
        QVERIFY(kuva.save(tiedosto, "JPG"));
    };
    int i = 0;
    for (const TuoteTiili& t : tuoteTiilet)
        if (t.kuva != puuttuva)
            tee(t.kuva, 40, 40, QColor::fromHsv(18 * i++, 160, 220));
    for (int n = 1; n <= 3; ++n)
        tee("\\kuvat\\otsikko" + std::to_string(n) + ".jpg", 345, 25, QColor(150, 30, 30));
    for (int n = 1; n <= 5; ++n)
        tee("\\Kuvat\\Valotausta" + std::to_string(n) + ".jpg", 800, 600, QColor(240, 232, 210));
    tee("\\kuvat\\ihmiset\\kirjanpitäjä.jpg", 72, 88, QColor(90, 110, 160));
}

struct Testi {
    QTemporaryDir data;
    test::ScriptedUi* ui = nullptr;
    std::unique_ptr<Sovellus> s;
    QStringList kuvaIlmoitukset;

    explicit Testi(const QString& ohjelma)
    {
        auto pelaaja = std::make_unique<test::ScriptedUi>();
        ui = pelaaja.get();
        s = std::make_unique<Sovellus>(Kansiot{ohjelma.toStdString(), data.path().toStdString()}, std::move(pelaaja));
        s->kuvat().asetaIlmoittaja([this](const QString& t) { kuvaIlmoitukset << t; });
        s->ikkunat().rekisteröi<Tuotteet>();
        s->m.Äänitehosteet = true;
        s->m.Vuodenaika = "Kesä";
        s->m.SiilonKoko = 100;
    }
    Tuotteet& ikkuna() { return s->ikkunat().hae<Tuotteet>(); }
    Tuotteet& avaa()
    {
        Tuotteet& t = ikkuna();
        t.KuvanSuurennus();
        t.näytä();
        t.valmisteleAvaus();
        return t;
    }
    template <class W>
    W* osa(const char* nimi) { return ikkuna().findChild<W*>(QString::fromUtf8(nimi)); }
    QString teksti(const char* nimi) { return osa<QLabel>(nimi)->text(); }
    void klikkaa(const char* nimi) { QTest::mouseClick(osa<QWidget>(nimi), Qt::LeftButton); }
    void esc(const char* nimi) { QTest::keyClick(osa<QWidget>(nimi), Qt::Key_Escape); }
    // The pointer moves over a control (or the window itself, by the null name).
    void liiku(const char* nimi)
    {
        QWidget* w = nimi ? osa<QWidget>(nimi) : &ikkuna();
        const QPointF kohta(w->width() - 2, w->height() / 2);
        QMouseEvent e(QEvent::MouseMove, kohta, w->mapToGlobal(kohta), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
};

} // namespace

class TuotteetTest : public QObject {
    Q_OBJECT

    QTemporaryDir ohjelma;

private slots:
    void initTestCase()
    {
        QVERIFY(ohjelma.isValid());
        teeKuvat(ohjelma.path());
    }

    void negativeStockBecomesZero()
    {
        Testi p(ohjelma.path());
        p.s->m.Varasto[T::Maito] = -3;
        p.s->m.Varasto[T::Villa] = 12.5f;
        p.avaa();
        QCOMPARE(p.s->m.Varasto[T::Maito], 0.0f);
        QCOMPARE(p.teksti("maitoz"), QString("0"));
        QCOMPARE(p.teksti("villaz"), QString("12,5"));
        QVERIFY(p.ui->ilmoitukset.empty());
    }

    void feedStockRoundsHalfToEven()
    {
        Testi p(ohjelma.path());
        p.s->m.Varasto[T::Rehu] = 12.5f;
        p.avaa();
        QCOMPARE(p.teksti("rehuz"), QString("12"));
        p.s->m.Varasto[T::Rehu] = 13.5f;
        p.ikkuna().PäivitäTuotteet();
        QCOMPARE(p.teksti("rehuz"), QString("14"));
    }

    void tileClickFillsInfoBoxAndSellHalfRefreshes()
    {
        Testi p(ohjelma.path());
        p.s->m.PerusHinta[T::Kananmuna] = 8; // set again by the base prices at opening
        p.s->m.Kurssi[T::Kananmuna] = 6;
        p.s->m.Varasto[T::Kananmuna] = 7;
        p.avaa();
        QVERIFY(!p.osa<QWidget>("akkuna")->isVisible());
        p.klikkaa("Picture1");
        QVERIFY(p.osa<QWidget>("akkuna")->isVisible());
        QCOMPARE(p.teksti("tuote"), QString("Kananmuna"));
        QCOMPARE(p.teksti("hinta"), QString("4"));
        QCOMPARE(p.teksti("yhinta"), QString("10"));
        QCOMPARE(p.teksti("Yhthinta"), QString("70"));
        QVERIFY(!p.osa<QPushButton>("Command3")->isEnabled());
        p.klikkaa("Command6");
        QCOMPARE(p.s->m.Raha, 35.0f);
        QCOMPARE(p.teksti("kpl"), QString("3"));
        QCOMPARE(p.teksti("Yhthinta"), QString("30"));
        QCOMPARE(p.teksti("munaz"), QString("3"));
    }

    void manureOptionSetsItsFlag()
    {
        Testi p(ohjelma.path());
        p.avaa();
        p.klikkaa("Picture16");
        auto* optio = p.osa<QCheckBox>("Tuotelisäasetus");
        QVERIFY(optio->isVisible());
        QCOMPARE(optio->text(), QString("Käytä lannoitetta pelloissasi."));
        QVERIFY(!optio->isChecked());
        optio->click();
        QVERIFY(p.s->m.KäytäLannoitetta);
        QVERIFY(!p.s->m.KäytäLautoja);
        p.klikkaa("Picture14"); // boards without a carpenter: hidden
        QVERIFY(!optio->isVisible());
    }

    void escHidesInfoBoxAndPanelThenCloses()
    {
        Testi p(ohjelma.path());
        p.s->m.Työntekijät[TyöntekijäLaji::Kirjanpitäjä] = 1;
        Tuotteet& t = p.avaa();
        QVERIFY(p.osa<QWidget>("KirjanpitäjäKuva")->isVisible());
        p.klikkaa("Picture2");
        p.klikkaa("KirjanpitäjäKuva");
        QVERIFY(p.osa<QWidget>("akkuna")->isVisible());
        QVERIFY(p.osa<QWidget>("Taulu")->isVisible());
        p.esc("MyyMuna"); // a control of the panel: nothing
        p.esc("Tuotelisäasetus");
        QVERIFY(p.osa<QWidget>("Taulu")->isVisible());
        p.esc("Picture2");
        QVERIFY(!p.osa<QWidget>("akkuna")->isVisible());
        QVERIFY(!p.osa<QWidget>("Taulu")->isVisible());
        QVERIFY(t.isVisible());
        p.esc("Command1");
        QVERIFY(!t.isVisible());
        QVERIFY(test::viimeinen(p.ui->äänet).starts_with("klik"));
    }

    void portraitNeedsABookkeeper()
    {
        Testi p(ohjelma.path());
        p.avaa();
        QVERIFY(!p.osa<QWidget>("KirjanpitäjäKuva")->isVisible());
        p.s->m.Työntekijät[TyöntekijäLaji::Kirjanpitäjä] = 2;
        p.ikkuna().valmisteleAvaus();
        QVERIFY(p.osa<QWidget>("KirjanpitäjäKuva")->isVisible());
    }

    void missingTilePictureGivesOneNotice()
    {
        QTemporaryDir puuttuu;
        teeKuvat(puuttuu.path(), "\\kuvat\\tuotteet\\hunaja.jpg");
        Testi p(puuttuu.path());
        p.s->m.VirheLaskuri = 3;
        Tuotteet& t = p.avaa();
        QCOMPARE(p.ui->ilmoitukset.size(), size_t{1});
        QCOMPARE(p.ui->ilmoitukset[0], std::string("Tuotteiden kuvien latauksessa ongelma. Kuvaa ei löytynyt"));
        QCOMPARE(p.s->m.VirheLaskuri, 0);
        QVERIFY(p.osa<QLabel>("Picture20")->pixmap().isNull());
        QVERIFY(!p.osa<QLabel>("Picture1")->pixmap().isNull());
        p.s->m.Varasto[T::Hunaja] = 4;
        p.klikkaa("Picture20");
        QCOMPARE(p.teksti("tuote"), QString("Hunaja"));
        QVERIFY(t.isVisible());
    }

    void settingsSetByALoadPlayNoSound()
    {
        Testi p(ohjelma.path());
        p.s->m.Työntekijät[TyöntekijäLaji::Kirjanpitäjä] = 1;
        p.avaa();
        p.ui->äänet.clear();
        // A load sets the record with `Ladataan` on; the panel shows it without a sound.
        p.s->m.Ladataan = true;
        p.s->m.Tuotteet.Myy[T::Hunaja] = true;
        p.s->m.Tuotteet.Tyyli[T::Hunaja] = "Puolet";
        p.s->m.Tuotteet.rulla = 0;
        p.ikkuna().näytäAsetukset();
        p.osa<QCheckBox>("MyyMaito")->setChecked(true);
        QVERIFY(p.ui->äänet.empty());
        QVERIFY(p.s->m.Tuotteet.Myy[T::Maito]);
        QVERIFY(p.osa<QCheckBox>("MyyHunaja")->isChecked());
        QCOMPARE(p.teksti("MyyHunajaTyyli"), QString("Puolet"));
        QCOMPARE(p.teksti("MyyntiAika"), QString("joka kuukausi"));
        p.s->m.Ladataan = false;

        p.klikkaa("KirjanpitäjäKuva");
        p.ui->äänet.clear();
        p.klikkaa("OstaRehu");
        QVERIFY(p.s->m.Tuotteet.Myy[T::Rehu]);
        QCOMPARE(p.ui->äänet, std::vector<std::string>{"siirto"});
        p.klikkaa("Command25");
        QCOMPARE(p.s->m.Tuotteet.Tyyli[T::Hunaja], std::string("Kaikki"));
        QCOMPARE(p.teksti("MyyHunajaTyyli"), QString("Kaikki"));
        p.osa<QScrollBar>("rulla")->setValue(1);
        QCOMPARE(p.s->m.Tuotteet.rulla, int16_t{1});
        QCOMPARE(p.teksti("MyyntiAika"), QString("joka viikko"));
    }

    void hoverFramesOneTileAndHelpFollowsTheSetting()
    {
        Testi p(ohjelma.path());
        p.s->m.Ohjeet = true;
        Tuotteet& t = p.avaa();
        t.aktivoitu();
        QCOMPARE(p.teksti("Ohje"), QString("Tervetuloa tuotteiden ostoon ja myyntiin."));
        auto kehystetyt = [&] {
            QStringList nimet;
            for (int i = 1; i <= 20; ++i) {
                auto* tiili = p.osa<QLabel>(qPrintable(QString("Picture%1").arg(i)));
                if (tiili->frameShape() == QFrame::Box)
                    nimet << tiili->objectName();
            }
            return nimet;
        };
        p.liiku("Picture7");
        p.liiku("Image1"); // the gaps: only the help text
        QCOMPARE(kehystetyt(), QStringList{"Picture7"});
        QCOMPARE(p.teksti("aihe"), QString("Tuotteet : Turkikset"));
        QVERIFY(p.teksti("Ohje").startsWith("Valitse tuotteista tuotteet"));
        p.liiku("Picture3");
        QCOMPARE(kehystetyt(), QStringList{"Picture3"});
        QCOMPARE(p.teksti("aihe"), QString("Tuotteet : Liha"));
        p.liiku("Command1");
        QCOMPARE(p.osa<QWidget>("Command1")->font().pointSize(), 12);
        QCOMPARE(p.teksti("Ohje"), QString("Sulje tuotteet valikko ja palaa takaisin vornan pää valikkoon"));
        p.liiku(nullptr);
        QCOMPARE(p.teksti("aihe"), QString("Tuotteet : "));
        QCOMPARE(p.osa<QWidget>("Command1")->font().pointSize(), 10);
        QVERIFY(kehystetyt().isEmpty());
    }

    void noHelpTextsWhenTheyAreOff()
    {
        Testi p(ohjelma.path());
        Tuotteet& t = p.avaa();
        t.aktivoitu();
        p.liiku("Command2");
        p.liiku("Picture5");
        QVERIFY(!p.osa<QWidget>("Ohje")->isVisible());
        QCOMPARE(p.teksti("Ohje"), QString("ohje"));
        QCOMPARE(p.teksti("aihe"), QString("Tuotteet : Marja"));
    }

    void animationsOffAreImmediateAndOnEndEnabled()
    {
        Testi p(ohjelma.path());
        Tuotteet& t = p.ikkuna();
        const QRect paikka = t.geometry();
        t.KuvanSuurennus();
        QVERIFY(!t.isVisible()); // off: the caller shows the window
        p.s->m.Animaatiot = true;
        p.s->m.Odotusaika = 100;
        t.KuvanSuurennus();
        QVERIFY(t.isVisible());
        QVERIFY(t.isEnabled());
        QCOMPARE(t.geometry(), paikka);
        t.KuvanPienennys();
        QVERIFY(t.isEnabled());
        QCOMPARE(t.geometry(), paikka);
    }
};

QTEST_MAIN(TuotteetTest)
#include "tuotteet_test.moc"
