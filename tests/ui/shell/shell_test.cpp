// The game window: windows created on first touch, one panel at a time, overlays and activation,
// waiting for the player, dressing by name, ending.
#ifndef Q_MOC_RUN // moc cannot read the game's Finnish names
#include "core/start/dressing_tables.h"
#include "platform/message_box.h"
#include "ui/mainwindow/menu.h"
#include "ui/shell/dressing.h"
#include "ui/shell/game_style.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"
#endif

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "support/last_entry.h" // after <QTest>

using namespace vorna;

namespace {

struct Koe : Lomake {
    static constexpr const char* Nimi = "Koe";
    explicit Koe(Sovellus& s, const char* nimi = Nimi, Kerros k = Kerros::Paneeli) : Lomake(s, nimi, k)
    {
        auto* b = new QPushButton("x", this);
        b->setObjectName("Command1");
        auto* l = new QLabel(this);
        l->setObjectName("Image1");
    }
    void lataa() override { ++lataukset; }
    void aktivoitu() override { ++aktivoinnit; }
    int lataukset = 0;
    int aktivoinnit = 0;
};

// Records its place after every step of a zoom.
struct Zoomattava : Koe {
    using Koe::Koe;
    std::vector<QRect> askeleet;
    void resizeEvent(QResizeEvent*) override { askeleet.push_back(geometry()); }
};

struct Peite : Koe {
    static constexpr const char* Nimi = "Viesti";
    explicit Peite(Sovellus& s) : Koe(s, Nimi, Kerros::Peite) {}
};

struct Kyltti : Koe {
    static constexpr const char* Nimi = "Kyltti";
    explicit Kyltti(Sovellus& s) : Koe(s, Nimi, Kerros::Kyltti) { setGeometry(600, 0, 200, 60); }
};

struct Ponnahdus : Koe {
    static constexpr const char* Nimi = "Ponnahdus";
    explicit Ponnahdus(Sovellus& s) : Koe(s, Nimi, Kerros::Ponnahdus) { setGeometry(500, 0, 300, 120); }
};

struct Toinen : Koe {
    static constexpr const char* Nimi = "Toinen";
    explicit Toinen(Sovellus& s) : Koe(s, Nimi) {}
};

} // namespace

class ShellTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir ohjelma_, data_;
    std::unique_ptr<Sovellus> s_;
    QStringList ilmoitukset_;

private slots:
    void init()
    {
        ilmoitukset_.clear();
        platform::korvaaLaatikot({[this](const QString& t) { ilmoitukset_ << t; }, {}});
        s_ = std::make_unique<Sovellus>(Kansiot{ohjelma_.path().toStdString(), data_.path().toStdString()});
        s_->ikkunat().rekisteröi<Koe>();
        s_->ikkunat().rekisteröi<Peite>();
        s_->ikkunat().rekisteröi<Kyltti>();
        s_->ikkunat().rekisteröi<Ponnahdus>();
        s_->ikkunat().rekisteröi<Toinen>();
    }
    void cleanup() { s_.reset(); }

    void windowIsCreatedOnFirstTouchOnce()
    {
        QVERIFY(!s_->ikkunat().olemassa("Koe"));
        auto& koe = s_->ikkunat().hae<Koe>();
        QCOMPARE(koe.lataukset, 1);
        QCOMPARE(&s_->ikkunat().hae<Koe>(), &koe);
        QCOMPARE(koe.lataukset, 1);
        QVERIFY(!s_->ikkunat().hae("EiOle"));
        QCOMPARE(koe.size(), QSize(800, 600));
        QCOMPARE(koe.parentWidget(), s_->pohja().pinta());
    }

    void unloadedWindowLoadsAfresh()
    {
        Koe* eka = &s_->ikkunat().hae<Koe>();
        QPointer<Koe> vahti(eka);
        s_->ikkunat().pura("Koe");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(vahti.isNull());
        QCOMPARE(s_->ikkunat().hae<Koe>().lataukset, 1);
    }

    void onePanelAtATimeAndActivation()
    {
        auto& koe = s_->ikkunat().hae<Koe>();
        auto* muu = new Koe(*s_, "Muu");
        muu->näytä();
        koe.näytä();
        QVERIFY(koe.isVisible());
        QVERIFY(!muu->isVisible());
        QCOMPARE(s_->pohja().nykyinen(), &koe);
        QCOMPARE(koe.aktivoinnit, 1);

        auto& peite = s_->ikkunat().hae<Peite>();
        peite.näytä();
        QVERIFY(koe.isVisible());
        QCOMPARE(koe.aktivoinnit, 1);
        peite.piilota(); // closing the overlay re-activates the panel under it
        QCOMPARE(koe.aktivoinnit, 2);
        delete muu;
    }

    void waitEndsWhenConditionHolds()
    {
        bool valmis = false;
        QTimer::singleShot(30, [&] {
            valmis = true;
            s_->pohja().herätä();
        });
        s_->pohja().odotaKunnes([&] { return valmis; });
        QVERIFY(valmis);
    }

    void dressingByNameSkipsWhatIsMissing()
    {
        auto& koe = s_->ikkunat().hae<Koe>();
        QVERIFY(pukuKohde(*s_, "Koe", "Command1"));
        QVERIFY(!pukuKohde(*s_, "Koe", "Command99"));
        QVERIFY(!pukuKohde(*s_, "EiOle", "Command1")); // a window the game does not have
        QCOMPARE(pukuKohde(*s_, "Pohja", ""), &s_->pohja());
        QImage kuva(4, 4, QImage::Format_RGB32);
        kuva.fill(Qt::red);
        QDir(ohjelma_.path()).mkpath("Kuvat");
        QVERIFY(kuva.save(ohjelma_.path() + "/Kuvat/nappi2.jpg"));
        pue(*s_, {"Koe", "Command1", "\\kuvat\\NAPPI2.jpg"});
        QVERIFY(!napinKasvo(koe.findChild<QPushButton*>("Command1")).isNull());
        pue(*s_, {"Koe", "", "\\kuvat\\nappi2.jpg"});
        QVERIFY(!koe.taustakuva().isNull());
        QVERIFY(ilmoitukset_.isEmpty());
        // Missing pictures are told once a run, whatever their number.
        pue(*s_, {"Koe", "Image1", "\\kuvat\\puuttuu.gif"});
        pue(*s_, {"Koe", "", "\\kuvat\\puuttuu2.jpg"});
        QCOMPARE(ilmoitukset_.size(), 1);
        QVERIFY(ilmoitukset_[0].contains("puuttuu.gif"));
        // So is a missing cursor, however many windows and games ask for it.
        LataaKursorit(*s_);
        LataaKursorit(*s_);
        QCOMPARE(ilmoitukset_.filter("kursoria").size(), 1);
        QCOMPARE(ilmoitukset_.filter("kursoria")[0],
                 QString("Vorna ei löytänyt \\kuvat kansiosta kursoria, tarkasta ettei ole poistanut tai muokannut "
                         "sitä. Jotta peli saadaan toimimaan asenna se uudelleen tai palauta tiedosto. Ongelman jatkuessa "
                         "ota asetuksista pelin oma kursori pois käytöstä"));
    }

    void largePicturesAreHeldOnlyWhileShown()
    {
        QDir(ohjelma_.path()).mkpath("Kuvat");
        QImage iso(400, 300, QImage::Format_RGB32), pieni(8, 8, QImage::Format_RGB32);
        iso.fill(Qt::darkGreen);
        pieni.fill(Qt::red);
        QVERIFY(iso.save(ohjelma_.path() + "/Kuvat/iso.jpg") && pieni.save(ohjelma_.path() + "/Kuvat/pieni.jpg"));
        s_->pohja().show();
        auto& koe = s_->ikkunat().hae<Koe>();
        auto* kuva = koe.findChild<QLabel*>("Image1");
        auto* nappi = koe.findChild<QPushButton*>("Command1");
        auto* muu = new Koe(*s_, "Muu");
        muu->näytä();
        platform::Kuvasto& kuvat = s_->kuvat();
        // Put on the hidden window: the small face at once, the large pictures only by name.
        asetaKuvatiedosto(kuvat, &koe, "\\kuvat\\ISO.jpg");
        asetaKuvatiedosto(kuvat, kuva, "\\Kuvat\\iso.jpg");
        asetaKuvatiedosto(kuvat, nappi, "\\Kuvat\\pieni.jpg");
        QVERIFY(koe.taustakuva().isNull() && kuva->pixmap().isNull());
        QCOMPARE(kuvatiedosto(kuva), std::string("\\Kuvat\\iso.jpg"));
        QVERIFY(!napinKasvo(nappi).isNull());

        koe.näytä(); // shown: both large pictures from one decoding of the file
        QCOMPARE(koe.taustakuva().size(), QSize(400, 300));
        const qint64 ensin = koe.taustakuva().cacheKey();
        QCOMPARE(kuva->pixmap().cacheKey(), ensin);
        QCOMPARE(kuvat.kuva("\\KUVAT\\iso.JPG").cacheKey(), ensin);

        muu->näytä(); // hidden: let go, the small face kept
        QVERIFY(koe.taustakuva().isNull() && kuva->pixmap().isNull());
        QVERIFY(!napinKasvo(nappi).isNull());
        QCOMPARE(kuvatiedosto(&koe), std::string("\\kuvat\\ISO.jpg"));
        asetaKuvatiedosto(kuvat, kuva, ""); // cleared while hidden: stays clear

        koe.näytä(); // decoded anew: nothing held the old copy
        QCOMPARE(koe.taustakuva().size(), QSize(400, 300));
        QVERIFY(koe.taustakuva().cacheKey() != ensin);
        QVERIFY(kuva->pixmap().isNull() && kuvatiedosto(kuva).empty());

        // Another picture put on the label by other means is left alone.
        asetaKuvatiedosto(kuvat, kuva, "\\Kuvat\\iso.jpg");
        kuva->setText("teksti");
        muu->näytä();
        koe.näytä();
        QCOMPARE(kuva->text(), QString("teksti"));
        QVERIFY(kuvatiedosto(kuva).empty());

        muu->näytä();
        asetaKuvatiedosto(kuvat, kuva, "\\Kuvat\\iso.jpg");
        asetaKuvaan(koe, "Image1", "\\Kuvat\\pieni.jpg", true); // only into an empty box: a waiting picture fills it
        QCOMPARE(kuvatiedosto(kuva), std::string("\\Kuvat\\iso.jpg"));
        asetaKuvatiedosto(kuvat, kuva, "\\Kuvat\\puuttuu.jpg"); // a missing file is told at once
        QCOMPARE(ilmoitukset_.size(), 1);
        delete muu;
    }

    void endingGoesToTheEnder()
    {
        int loput = 0, toimet = 0;
        s_->pohja().lisääLopetusToimi([&] { ++toimet; });
        s_->pohja().asetaLopettaja([&] { ++loput; });
        s_->pohja().lopetaOhjelma();
        QCOMPARE(loput, 1);
        QCOMPARE(toimet, 0); // the recorder replaces the whole ending
    }

    void clickOnAPictureReachesIt()
    {
        // A picture lets the press pass; the game window still brings it the release.
        struct Kuuntelija : QObject {
            int vapautuksia = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                vapautuksia += e->type() == QEvent::MouseButtonRelease;
                return false;
            }
        } kuuntelija;
        s_->pohja().show();
        auto& koe = s_->ikkunat().hae<Koe>();
        koe.näytä();
        auto* kuva = koe.findChild<QLabel*>("Image1");
        kuva->setGeometry(100, 100, 40, 40);
        kuva->installEventFilter(&kuuntelija);
        QTest::mouseClick(s_->pohja().viewport(), Qt::LeftButton, {}, QPoint(120, 120));
        QCOMPARE(kuuntelija.vapautuksia, 1);
    }

    void clickedPanelComesAboveTheSign()
    {
        s_->pohja().show();
        auto& koe = s_->ikkunat().hae<Koe>();
        koe.näytä();
        auto& kyltti = s_->ikkunat().hae<Kyltti>();
        kyltti.näytä();
        auto päällä = [&] {
            QWidget* w = s_->pohja().pinta()->childAt(700, 30);
            return w == &koe || koe.isAncestorOf(w) ? "koe" : "kyltti";
        };
        QCOMPARE(päällä(), "kyltti");
        QTest::mouseClick(s_->pohja().viewport(), Qt::LeftButton, {}, QPoint(700, 30)); // on the sign
        QCOMPARE(päällä(), "kyltti");
        QTest::mouseClick(s_->pohja().viewport(), Qt::LeftButton, {}, QPoint(300, 300)); // on the panel
        QCOMPARE(päällä(), "koe");
        QVERIFY(kyltti.isVisible());
        kyltti.näytä(); // shown again: on top
        QCOMPARE(päällä(), "kyltti");
    }

    void overlaysStackByKindWhateverIsClickedOrShown()
    {
        s_->pohja().show();
        auto& koe = s_->ikkunat().hae<Koe>();
        auto& peite = s_->ikkunat().hae<Peite>();
        peite.setGeometry(650, 0, 150, 200);
        auto& ponnahdus = s_->ikkunat().hae<Ponnahdus>();
        auto& kyltti = s_->ikkunat().hae<Kyltti>();
        auto päällä = [&](QPoint kohta) -> QString {
            QWidget* w = s_->pohja().pinta()->childAt(kohta);
            while (w && w->parentWidget() != s_->pohja().pinta())
                w = w->parentWidget();
            return w ? w->objectName() : QString();
        };
        auto tarkista = [&](const char* vaihe) {
            QVERIFY2(päällä({700, 30}) == "Viesti", vaihe);    // the message over all
            QVERIFY2(päällä({610, 30}) == "Ponnahdus", vaihe); // the popup over the sign and the panels
            QVERIFY2(päällä({550, 100}) == "Ponnahdus", vaihe);
        };
        koe.näytä();
        peite.näytä();
        ponnahdus.näytä(); // shown after the message, still under it
        kyltti.näytä();
        tarkista("shown");
        QTest::mouseClick(s_->pohja().viewport(), Qt::LeftButton, {}, QPoint(300, 300)); // on the panel
        tarkista("panel clicked");
        QTest::mouseClick(s_->pohja().viewport(), Qt::LeftButton, {}, QPoint(550, 100)); // on the popup
        tarkista("popup clicked");
        auto& toinen = s_->ikkunat().hae<Toinen>();
        toinen.näytä();
        tarkista("another panel");
        s_->pohja().nosta(&koe); // a panel growing open
        tarkista("a panel raised");
        peite.piilota();
        QCOMPARE(päällä({700, 30}), QString("Ponnahdus"));
    }

    void zoomStepsFollowTheWaitSetting()
    {
        // Steps of (Odotusaika + 50) twips in height and half of that at the top; the grow ends
        // at the first height above the window's, the shrink below one step.
        s_->m.Animaatiot = true;
        s_->m.SäästäProsessoria = false;
        s_->pohja().show();
        Zoomattava z(*s_);
        const QRect paikka = z.geometry();
        s_->m.Odotusaika = 0;
        z.KuvanSuurennus();
        QCOMPARE(z.askeleet.size(), size_t{1 + 181 + 1}); // shown at height 0, 181 steps, its own size
        QCOMPARE(z.askeleet[1], QRect(0, 298, 800, 3));   // 50 twips high, 25 up
        QCOMPARE(z.askeleet[181].height(), 603);          // 9050 twips
        QCOMPARE(z.geometry(), paikka);
        QVERIFY(z.isVisible() && z.isEnabled());
        z.askeleet.clear();
        s_->m.Odotusaika = 10;
        z.KuvanPienennys();
        QCOMPARE(z.askeleet.size(), size_t{150 + 1});
        QCOMPARE(test::ensimmäinen(z.askeleet), QRect(0, 2, 800, 596)); // 8940 twips high, 30 down
        QCOMPARE(z.askeleet[149].height(), 0);
        QCOMPARE(z.geometry(), paikka);
        QVERIFY(z.isEnabled());
        // Settings outside 0..100 are bounded: the steps of 0 and of 100.
        z.askeleet.clear();
        s_->m.Odotusaika = -60;
        z.KuvanPienennys();
        QCOMPARE(z.askeleet.size(), size_t{180 + 1});
        z.askeleet.clear();
        s_->m.Odotusaika = 500;
        z.KuvanPienennys();
        QCOMPARE(z.askeleet.size(), size_t{60 + 1});
        s_->m.Animaatiot = false; // off: nothing moves
        z.askeleet.clear();
        z.KuvanPienennys();
        z.KuvanSuurennus();
        QVERIFY(z.askeleet.empty());
    }

    void fullScreenScalesTheSurface()
    {
        s_->pohja().show();
        s_->pohja().kokoNäyttö(true);
        s_->pohja().showNormal(); // the test screen is 800 x 600: a bigger window stands for it
        s_->pohja().resize(1600, 1000);
        QTRY_COMPARE(s_->pohja().size(), QSize(1600, 1000));
        QTRY_COMPARE(s_->pohja().transform().m11(), 1000.0 / 600.0);
        s_->pohja().kokoNäyttö(false);
        QTRY_COMPARE(s_->pohja().size(), QSize(800, 600));
        QTRY_COMPARE(s_->pohja().transform().m11(), 1.0);
    }
};

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
