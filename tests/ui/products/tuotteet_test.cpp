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

// The tiles as the game lays them out: picture box, column and row, product, its name, the hover
// title, the stock label and the picture file.
struct TiiliRivi {
    // Object name of the tile's picture label, which the helpers look up with findChild.
    const char* laatikko;
    // Column 0 or 1 and row 0 to 9; eachTileByTheTable turns them into the expected position.
    int sarake, rivi;
    T tuote;
    const char* nimi;
    const char* aihe;
    // Object name of the label that shows this product's stock; the spellings, such as "Viiniz",
    // are used as they stand.
    const char* label;
    // Path relative to the program folder, with backslashes; teeKuvat turns them into slashes
    // before writing the file.
    const char* kuva;
};
// Rows run down column 0 and then down column 1, while the picture numbers jump about (Picture7 is
// in row 4, Picture5 in column 1). Some hover titles differ from the product's name, such as
// "Turkikset" for Turkki and "Lanta" for Lannoite.
const TiiliRivi tiiliRivit[20] = {
    {"Picture1", 0, 0, T::Kananmuna, "Kananmuna", "Tuotteet : Kananmuna", "munaz", "\\kuvat\\tuotteet\\muna.jpg"},
    {"Picture2", 0, 1, T::Maito, "Maito", "Tuotteet : Maito", "maitoz", "\\kuvat\\tuotteet\\maito.jpg"},
    {"Picture3", 0, 2, T::Liha, "Liha", "Tuotteet : Liha", "lihaz", "\\kuvat\\tuotteet\\liha.jpg"},
    {"Picture4", 0, 3, T::Villa, "Villa", "Tuotteet : Villa", "villaz", "\\kuvat\\tuotteet\\villa.jpg"},
    {"Picture7", 0, 4, T::Turkki, "Turkki", "Tuotteet : Turkikset", "turkkiz", "\\kuvat\\tuotteet\\turkki.jpg"},
    {"Picture6", 0, 5, T::Rehu, "Rehu", "Tuotteet : Rehu", "rehuz", "\\kuvat\\tuotteet\\rehu.jpg"},
    {"Picture8", 0, 6, T::Puu, "Puu", "Tuotteet : Puu", "puuz", "\\kuvat\\tuotteet\\puu.jpg"},
    {"Picture9", 0, 7, T::Vihannes, "Vihannes", "Tuotteet : Vihannes", "vihannesz", "\\kuvat\\tuotteet\\vihannes.jpg"},
    {"Picture13", 0, 8, T::Vilja, "Vilja", "Tuotteet : Vilja", "viljaz", "\\kuvat\\tuotteet\\vilja.jpg"},
    {"Picture16", 0, 9, T::Lannoite, "Lannoite", "Tuotteet : Lanta", "lantaz", "\\kuvat\\tuotteet\\lanta.jpg"},
    {"Picture10", 1, 0, T::Juusto, "Juusto", "Tuotteet : Juusto", "juustoz", "\\kuvat\\tuotteet\\juusto.jpg"},
    {"Picture11", 1, 1, T::Makkara, "Makkara", "Tuotteet : Makkara", "makkaraz", "\\kuvat\\tuotteet\\makkara.jpg"},
    {"Picture12", 1, 2, T::Vaate, "Vaate", "Tuotteet : Vaate", "vaatez", "\\kuvat\\tuotteet\\vaate.jpg"},
    {"Picture18", 1, 3, T::Leivos, "Leivos", "Tuotteet : Leivos", "leivosz", "\\kuvat\\tuotteet\\leivos.jpg"},
    {"Picture19", 1, 4, T::Viini, "Viini", "Tuotteet : Viini", "Viiniz", "\\kuvat\\tuotteet\\viini.jpg"},
    {"Picture14", 1, 5, T::Lauta, "Lauta", "Tuotteet : Lauta", "lautaz", "\\kuvat\\tuotteet\\lauta.jpg"},
    {"Picture17", 1, 6, T::Leipä, "Leipä", "Tuotteet : Leipä", "leipäz", "\\kuvat\\tuotteet\\leipä.jpg"},
    {"Picture15", 1, 7, T::Jauho, "Jauho", "Tuotteet : Jauho", "jauhoz", "\\kuvat\\tuotteet\\jauho.jpg"},
    {"Picture5", 1, 8, T::Marja, "Marja", "Tuotteet : Marja", "marjaz", "\\kuvat\\tuotteet\\marja.jpg"},
    {"Picture20", 1, 9, T::Hunaja, "Hunaja", "Tuotteet : Hunaja", "hunajaz", "\\kuvat\\tuotteet\\hunaja.jpg"},
};

// A program folder with the window's pictures; `puuttuva` names a tile picture left out.
void teeKuvat(const QString& kansio, const std::string_view puuttuva = {})
{
    // Writes one solid-coloured JPEG of l by k pixels at the folder plus the given path, creating
    // its folders first; a failed save fails the running test through QVERIFY.
    auto tee = [&](std::string_view polku, int l, int k, QColor väri) {
        QString suhteellinen = QString::fromUtf8(polku.data(), static_cast<qsizetype>(polku.size()));
        suhteellinen.replace('\\', '/');
        const QString tiedosto = kansio + suhteellinen;
        QDir().mkpath(QFileInfo(tiedosto).path());
        QImage kuva(l, k, QImage::Format_RGB32);
        kuva.fill(väri);
        QVERIFY(kuva.save(tiedosto, "JPG"));
    };
    // Counts only the pictures written, so the hue 18 * i stays below 360 (at most 342 for the
    // twentieth) and every tile gets its own colour.
    int i = 0;
    for (const TiiliRivi& t : tiiliRivit)
        if (t.kuva != puuttuva)
            tee(t.kuva, 40, 40, QColor::fromHsv(18 * i++, 160, 220));
    // Three 345 by 25 header strips, otsikko1.jpg to otsikko3.jpg.
    for (int n = 1; n <= 3; ++n)
        tee("\\kuvat\\otsikko" + std::to_string(n) + ".jpg", 345, 25, QColor(150, 30, 30));
    // Five 800 by 600 backgrounds under "Kuvat" with a capital K. On a case-sensitive file system
    // mkpath then makes a second folder beside "kuvat".
    for (int n = 1; n <= 5; ++n)
        tee("\\Kuvat\\Valotausta" + std::to_string(n) + ".jpg", 800, 600, QColor(240, 232, 210));
    // The bookkeeper's portrait, which the window shows only when a bookkeeper is hired.
    tee("\\kuvat\\ihmiset\\kirjanpitäjä.jpg", 72, 88, QColor(90, 110, 160));
}

// One game with the products window registered, built fresh by each test on the shared program
// folder and its own temporary data folder.
struct Testi {
    // Declared before `s`, so the data folder exists when Sovellus is built and is removed only
    // after it is destroyed, since members are destroyed in reverse order.
    QTemporaryDir data;
    // Points into the ScriptedUi that Sovellus owns once it is moved in, so it is valid only while
    // `s` lives.
    test::ScriptedUi* ui = nullptr;
    std::unique_ptr<Sovellus> s;
    QStringList kuvaIlmoitukset;

    explicit Testi(const QString& ohjelma)
    {
        auto pelaaja = std::make_unique<test::ScriptedUi>();
        ui = pelaaja.get();
        // The player object is moved into Sovellus; the raw pointer taken just above is how the
        // tests read its recorded notices and sounds.
        s = std::make_unique<Sovellus>(Kansiot{ohjelma.toStdString(), data.path().toStdString()}, std::move(pelaaja));
        // The lambda captures `this`, so the Testi must stay where it is while Sovellus can still
        // report picture notices.
        s->kuvat().asetaIlmoittaja([this](const QString& t) { kuvaIlmoitukset << t; });
        // Registered before any `hae<Tuotteet>()`; ikkuna() relies on it.
        s->ikkunat().rekisteröi<Tuotteet>();
        // Sound effects on, so clicks leave names in `ui->äänet` for the tests to check. The
        // season and a silo of 100 are set as well.
        s->m.Äänitehosteet = true;
        s->m.Vuodenaika = "Kesä";
        s->m.SiilonKoko = 100;
    }
    Tuotteet& ikkuna() { return s->ikkunat().hae<Tuotteet>(); }
    // Opens the way the game does: zoom first, then show, then prepare. With animations off
    // KuvanSuurennus does not show the window, which is why näytä follows it. valmisteleAvaus is
    // the step that clamps stock and decides whether the portrait shows.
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
    // QTest clicks at the widget's centre when no position is given.
    void klikkaa(const char* nimi) { QTest::mouseClick(osa<QWidget>(nimi), Qt::LeftButton); }
    // The key goes straight to the named widget, so each test chooses which control has the Esc.
    void esc(const char* nimi) { QTest::keyClick(osa<QWidget>(nimi), Qt::Key_Escape); }
    // The pointer moves over a control (or the window itself, by the null name).
    void liiku(const char* nimi)
    {
        // A null name targets the window itself, which the hover tests use to leave every control.
        QWidget* w = nimi ? osa<QWidget>(nimi) : &ikkuna();
        // Two pixels in from the right edge at half the height, for example (78, 20) on an 80 by
        // 40 widget, so the point lies inside the widget.
        const QPointF kohta(w->width() - 2, w->height() / 2);
        QMouseEvent e(QEvent::MouseMove, kohta, w->mapToGlobal(kohta), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // Sent synchronously with no real cursor, so the hover handling has run by the time this
        // returns.
        QCoreApplication::sendEvent(w, &e);
    }
};

} // namespace

// The program folder with its pictures is shared by every test and filled once; each test builds
// its own Testi, so nothing in the game state carries over between tests.
class TuotteetTest : public QObject {
    Q_OBJECT

    QTemporaryDir ohjelma;

private slots:
    void initTestCase()
    {
        // The folder must exist before teeKuvat writes into it.
        QVERIFY(ohjelma.isValid());
        teeKuvat(ohjelma.path());
    }

    void negativeStockBecomesZero()
    {
        Testi p(ohjelma.path());
        // Negative stock must be clamped to 0 in the record itself at opening, not only on the
        // label. The 12.5 is shown with a decimal comma.
        p.s->m.Varasto[T::Maito] = -3;
        p.s->m.Varasto[T::Villa] = 12.5f;
        p.avaa();
        QCOMPARE(p.s->m.Varasto[T::Maito], 0.0f);
        QCOMPARE(p.teksti("maitoz"), QString("0"));
        QCOMPARE(p.teksti("villaz"), QString("12,5"));
        QVERIFY(p.ui->ilmoitukset.empty());
    }

    // Feed is shown rounded half to even: 12.5 reads 12 and 13.5 reads 14. PäivitäTuotteet
    // refreshes the labels without reopening.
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
        // The test expects the unit price 10 and the total 70 for 7 eggs. After selling half,
        // money reads 35 and both the count and the tile read 3.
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
        // The buy button stays disabled for eggs; the window's help text says only feed can be
        // bought.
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
        // Manure shows its own option, and clicking it sets only the manure flag.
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
        // Esc on the panel's controls leaves everything open. Esc on a tile hides both the info
        // box and the panel but keeps the window, and Esc on Command1 closes it with a click
        // sound.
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
        // The portrait follows the bookkeeper count each time valmisteleAvaus runs, not only when
        // the window is built.
        QVERIFY(!p.osa<QWidget>("KirjanpitäjäKuva")->isVisible());
        p.s->m.Työntekijät[TyöntekijäLaji::Kirjanpitäjä] = 2;
        p.ikkuna().valmisteleAvaus();
        QVERIFY(p.osa<QWidget>("KirjanpitäjäKuva")->isVisible());
    }

    void missingTilePictureGivesOneNotice()
    {
        QTemporaryDir puuttuu;
        // Leaves out only the honey picture. The test expects one notice and the error counter set
        // back from 3 to 0. Its tile has no pixmap but still selects honey, and the window stays
        // open.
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

        // Once the load is over, one click on OstaRehu records exactly one "siirto" sound.
        // Command25 flips honey from "Puolet" to "Kaikki", and rulla 1 reads "joka viikko".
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
        // aktivoitu is called by hand so the welcome help text is set before any hover.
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
        // Moving onto Image1 changes only the help text: Picture7 stays framed and keeps its
        // title.
        p.liiku("Image1"); // the gaps: only the help text
        QCOMPARE(kehystetyt(), QStringList{"Picture7"});
        QCOMPARE(p.teksti("aihe"), QString("Tuotteet : Turkikset"));
        QVERIFY(p.teksti("Ohje").startsWith("Valitse tuotteista tuotteet"));
        p.liiku("Picture3");
        QCOMPARE(kehystetyt(), QStringList{"Picture3"});
        QCOMPARE(p.teksti("aihe"), QString("Tuotteet : Liha"));
        // Hovering Command1 enlarges its font from 10 to 12. Leaving for the window puts it back,
        // clears the title to its prefix and unframes every tile.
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
        // With help off, the help label stays hidden and keeps its placeholder "ohje", while the
        // hover title still follows the pointer.
        QVERIFY(!p.osa<QWidget>("Ohje")->isVisible());
        QCOMPARE(p.teksti("Ohje"), QString("ohje"));
        QCOMPARE(p.teksti("aihe"), QString("Tuotteet : Marja"));
    }

    // Each tile by the game's table: its place, its stock label, its picture, its hover title and the
    // product its click selects.
    void eachTileByTheTable()
    {
        Testi p(ohjelma.path());
        for (const TiiliRivi& t : tiiliRivit)
            p.s->m.Varasto[t.tuote] = static_cast<float>(t.tuote + 1);
        p.avaa();
        QVERIFY(p.ui->ilmoitukset.empty()); // every picture found
        for (const TiiliRivi& t : tiiliRivit) {
            auto* tiili = p.osa<QLabel>(t.laatikko);
            // Column 0 sits at x 16 and column 1 at x 176. Rows are 48 apart from y 56, so
            // Picture16 in row 9 is at (16, 488).
            QCOMPARE(tiili->pos(), QPoint(t.sarake ? 176 : 16, 56 + 48 * t.rivi));
            QVERIFY2(!tiili->pixmap().isNull(), t.laatikko);
            // The feed label is checked against a fixed "6"; every other label reads its enum
            // value plus one.
            QCOMPARE(p.teksti(t.label), t.tuote == T::Rehu ? QString("6") : QString::number(t.tuote + 1));
            p.liiku(t.laatikko);
            QCOMPARE(p.teksti("aihe"), QString::fromUtf8(t.aihe));
            p.klikkaa(t.laatikko);
            QCOMPARE(p.teksti("tuote"), QString::fromUtf8(t.nimi));
        }
    }

    // The help texts, captions and tips of the window and its info box.
    void helpTextsCaptionsAndTips()
    {
        Testi p(ohjelma.path());
        p.s->m.Ohjeet = true;
        p.s->m.Työntekijät[TyöntekijäLaji::Kirjanpitäjä] = 1;
        // Hovering each control in turn sets its help text. The last one, the portrait, leaves the
        // title "Kirjanpitäjän toimet".
        p.avaa().aktivoitu();
        struct Ohje { const char* nimi; const char* teksti; };
        for (Ohje o : {Ohje{"Command2", "Tämä valikko myy kaikki kyseiset tuotteet varastostasi. Muista että jos "
                                          "jatkojalostat tiettyä tuotetta, ei sen kaikkia raaka-aineita kannata myydä."},
                       {"Command3", "Tällä valikolla voit ostaa itsellesi rehua. Et voi ostaa muita tuotteita."},
                       {"Command6", "Tämä valikko myy vain puolet tuotteista. 1/2 osa myyntiä kannattaa käyttää jos "
                                    "sinulla on jatkojalostusta, esim jos tuotat ompelet villapaitoja, niin sinun ei "
                                    "kannata myydä kaikki villoja pois."},
                       {"Image1", "Valitse tuotteista tuotteet joita olet myymässä. Kyseistä tuotetta tulee sen "
                                  "eläimen mukaan minkä olet ostanut. Et voi ostaa kuin rehua. Kun olet valinnut "
                                  "tuotteen saat tarkempia ohjeita tuotteiden myynnistä sekä hinnoista."},
                       {"KirjanpitäjäKuva", "Kirjanpitäjäsi voi hoitaa sinun tuotteiden myynnin ja oston. "
                                            "Automaattinen myynti on todella hyödyllinen lisä pelissä, joka "
                                            "nopeuttaa paljon pelaamista."}}) {
            p.liiku(o.nimi);
            QCOMPARE(p.teksti("Ohje"), QString::fromUtf8(o.teksti));
        }
        QCOMPARE(p.teksti("aihe"), QString("Kirjanpitäjän toimet"));
        struct Nappi { const char* nimi; const char* teksti; const char* vihje; };
        for (Nappi n : {Nappi{"Command1", "Takaisin", "Palaa takaisin päävalikkoon"}, {"Command2", "Myy", "Myy kaikki tuotteet"},
                        {"Command6", "Myy 1/2", "Myy puolet valitsemastasi tuotteista"},
                        {"Command3", "Osta", "Ostaa kyseistä tuotetta"}, {"Command4", "Sulje", "Sulje valikko"}}) {
            QCOMPARE(p.osa<QPushButton>(n.nimi)->text(), QString::fromUtf8(n.teksti));
            QCOMPARE(p.osa<QPushButton>(n.nimi)->toolTip(), QString::fromUtf8(n.vihje));
        }
        QCOMPARE(p.teksti("Label3"), QString("Myy/Osta    automaattisesti:"));
        // Label2 holds six lines, one per price row of the info box.
        QCOMPARE(p.teksti("Label2").split('\n'), (QStringList{"Perushinta:", "Pörssikurssi:", "Vuodenaika :",
                                                                "Yhteishinta:", "x Tuotteita :", "Yhteensä :"}));
        QCOMPARE(p.teksti("tuote"), QString("Tuote"));
        QCOMPARE(p.osa<QCheckBox>("Tuotelisäasetus")->text(), QString("Tuotteiden lisäasetusvalikko"));
        // With a carpenter hired, boards show the option with their own text, unlike in
        // manureOptionSetsItsFlag where it was hidden.
        p.s->m.Työntekijät[TyöntekijäLaji::Kirvesmies] = 1;
        p.klikkaa("Picture14");
        QCOMPARE(p.osa<QCheckBox>("Tuotelisäasetus")->text(), QString("Käytä lautoja hyödyksi, kun rakennat rakennuksia."));
    }

    // The bookkeeper's lines: each box with its caption and product, each toggle with its style label.
    void bookkeepersLinesByTheTable()
    {
        // For each row: the panel's check box, its caption, the product it sets, the label showing
        // its style, and the button that switches the style.
        struct Rivi { const char* laatikko; const char* teksti; T tuote; const char* tyyli; const char* nappi; };
        const Rivi rivit[] = {
            {"MyyMuna", "Muna", T::Kananmuna, "MyyMunaTyyli", "Command5"},
            {"MyyMaito", "Maito", T::Maito, "MyyMaitoTyyli", "Command7"},
            {"MyyLiha", "Liha", T::Liha, "MyyLihaTyyli", "Command8"},
            {"MyyVilla", "Villa", T::Villa, "MyyVillaTyyli", "Command9"},
            {"MyyTurkki", "Turkki", T::Turkki, "MyyTurkkiTyyli", "Command10"},
            {"OstaRehu", "Osta Rehua", T::Rehu, "OstaRehuTyyli", "Command11"},
            {"MyyPuu", "RaakaPuu", T::Puu, "MyyPuuTyyli", "Command12"},
            {"MyyVihannes", "Vihannes", T::Vihannes, "MyyVihannesTyyli", "Command13"},
            {"MyyVilja", "Vilja", T::Vilja, "MyyViljaTyyli", "Command14"},
            {"MyyLanta", "Lanta", T::Lannoite, "MyyLantaTyyli", "Command15"},
            {"MyyJuusto", "Juusto", T::Juusto, "MyyJuustoTyyli", "Command16"},
            {"MyyMakkara", "Makkara", T::Makkara, "MyyMakkaraTyyli", "Command17"},
            {"MyyVaate", "Vaate", T::Vaate, "MyyVaateTyyli", "Command18"},
            {"MyyLeivos", "Leivos", T::Leivos, "MyyLeivosTyyli", "Command19"},
            {"MyyLauta", "Lauta", T::Lauta, "MyyLautaTyyli", "Command20"},
            {"MyyLeipä", "Leipä", T::Leipä, "MyyLeipäTyyli", "Command21"},
            {"MyyJauho", "Jauho", T::Jauho, "MyyJauhoTyyli", "Command22"},
            {"MyyMarja", "Marja", T::Marja, "MyyMarjaTyyli", "Command23"},
            {"MyyViini", "Viini", T::Viini, "MyyViiniTyyli", "Command24"},
            {"MyyHunaja", "Hunaja", T::Hunaja, "MyyHunajaTyyli", "Command25"},
        };
        Testi p(ohjelma.path());
        p.s->m.Työntekijät[TyöntekijäLaji::Kirjanpitäjä] = 1;
        p.avaa();
        p.klikkaa("KirjanpitäjäKuva");
        for (const Rivi& r : rivit) {
            auto* ruksi = p.osa<QCheckBox>(r.laatikko);
            QVERIFY2(ruksi, r.laatikko);
            QCOMPARE(ruksi->text(), QString::fromUtf8(r.teksti));
            // Ticking a box sets its product to be traded and shows "Kaikki"; its button then
            // switches it to "Puolet".
            ruksi->click();
            QVERIFY2(p.s->m.Tuotteet.Myy[r.tuote], r.laatikko);
            QCOMPARE(p.teksti(r.tyyli), QString("Kaikki"));
            p.klikkaa(r.nappi);
            QCOMPARE(p.s->m.Tuotteet.Tyyli[r.tuote], std::string("Puolet"));
            QCOMPARE(p.teksti(r.tyyli), QString("Puolet"));
        }
        // Passes only if the rows above cover every product index below Lukumäärä.
        for (int k = 0; k < TuoteLaji::Lukumäärä; ++k)
            QVERIFY(p.s->m.Tuotteet.Myy[k]);
    }

    void animationsOffAreImmediateAndOnEndEnabled()
    {
        Testi p(ohjelma.path());
        Tuotteet& t = p.ikkuna();
        const QRect paikka = t.geometry();
        // With animations off the zoom leaves the window hidden for the caller to show.
        t.KuvanSuurennus();
        QVERIFY(!t.isVisible()); // off: the caller shows the window
        p.s->m.Animaatiot = true;
        p.s->m.Odotusaika = 100;
        // With animations on and a wait of 100, the zoom shows the window. After both the zoom and
        // the shrink, the window is enabled again at its starting geometry.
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
