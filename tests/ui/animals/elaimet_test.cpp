// The animals window: picking a kind, buying, selling and slaughtering through its buttons, the
// limit warning and the limit boxes, hover, keys, closing and the zoom. Optionally saves a
// screenshot (VORNA_SCREENSHOT=file.png).
#ifndef Q_MOC_RUN // moc cannot read the game's Finnish names
#include "ui/animals/elaimet.h"

#include "core/start/dressing_tables.h"
#include "platform/fonts.h"
#include "support/scripted_ui.h"
#include "ui/mainwindow/vorna.h"
#include "ui/shell/dressing.h"
#include "ui/shell/game_style.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"
#endif

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "support/last_entry.h" // after <QtTest>
#include "ui/texts_check.h"

#include <memory>
#include <span>

using namespace vorna;
using E = EläinLaji::Arvo;
using G = EläinRyhmä::Arvo;

namespace {

// Sets up a Sovellus over two temporary folders with a scripted UI; s is declared last, so it is
// destroyed before the folders are removed.
struct Testi {
    QTemporaryDir ohjelma, data;
    test::ScriptedUi* ui = nullptr;
    std::unique_ptr<Sovellus> s;

    explicit Testi(const QString& kansio = {})
    {
        // Keeps a raw pointer before ownership moves into Sovellus; ui is valid only while s
        // exists.
        auto pelaaja = std::make_unique<test::ScriptedUi>();
        ui = pelaaja.get();
        // The screenshot test passes the real program folder so the pictures can be found; the
        // other tests use an empty temporary one.
        const QString polku = kansio.isEmpty() ? ohjelma.path() : kansio;
        s = std::make_unique<Sovellus>(Kansiot{polku.toStdString(), data.path().toStdString()}, std::move(pelaaja));
        m().Äänitehosteet = true;
        m().Raha = 5000;
        m().NavetanKoko = 100;
        m().VarastonKoko = 1000;
        // Meat amounts for each kind, read when slaughtering; every limit box starts at "10", as
        // the texts test expects.
        m().Lihamäärät = {90, 140, 70, 80, 40, 45, 10, 12};
        m().Eläimet.Raja.fill("10");
    }
    Muuttujat& m() { return s->m; }
    Eläimet& ikkuna() { return s->ikkunat().hae<Eläimet>(); }
    // Opens the window in order: zoom, show, then prepare; the zoom test shows the window is only
    // visible after zooming when animations are on, so näytä is always called.
    Eläimet& avaa()
    {
        Eläimet& e = ikkuna();
        e.KuvanSuurennus();
        e.näytä();
        e.valmisteleAvaus();
        return e;
    }
    template <class W = QWidget>
    W* osa(const char* nimi) { return ikkuna().findChild<W*>(QString::fromUtf8(nimi)); }
    QString teksti(const char* nimi) { return osa<QLabel>(nimi)->text(); }
    void klikkaa(const char* nimi) { QTest::mouseClick(osa(nimi), Qt::LeftButton); }
    void näppäin(const char* nimi, Qt::Key k) { QTest::keyClick(osa(nimi), k); }
    // Sends a mouse move with no button to the centre of the widget, and it is handled at once so
    // the hover result can be checked on the next line; null means the window's own background.
    void liiku(const char* nimi)
    {
        QWidget* w = nimi ? osa(nimi) : &ikkuna();
        const QPointF kohta(w->width() / 2, w->height() / 2);
        QMouseEvent e(QEvent::MouseMove, kohta, w->mapToGlobal(kohta), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
};

} // namespace

class ElaimetTest : public QObject {
    Q_OBJECT

private slots:
    void buyingHensUpdatesTheCountAndTheCashSign()
    {
        Testi t;
        t.avaa();
        QVERIFY(!t.osa("akkuna")->isVisible());
        t.klikkaa("Image4");
        // Clicking the hen's picture opens the purchase panel and selects the hen.
        QVERIFY(t.osa("akkuna")->isVisible());
        QCOMPARE(t.teksti("otsikko"), QString("Kana"));
        QVERIFY(t.teksti("info").startsWith("Tuottaa munia noin 3 kpl/päivä, sivutuotteena vähän lantaa. "
                                            "Teurastaessa lihaa 10 kg."));
        t.klikkaa("määräplus");
        // The amount starts at 1, and + takes it to 10.
        QCOMPARE(t.teksti("määrä"), QString("10"));
        QCOMPARE(t.teksti("yhtosto"), QString("5000"));
        // Ten hens cost 5000, i.e. 500 each, and sell for 3000, i.e. 300 each.
        QCOMPARE(t.teksti("yhtmyynti"), QString("3000"));
        t.klikkaa("Command4");
        QCOMPARE(t.teksti("kanaz"), QString("10"));
        QCOMPARE(t.teksti("Aikuisia_Eläimiä"), QString("10"));
        // Buying ten hens spends all 5000 of the cash, and the cash sign shows 0.
        QCOMPARE(t.m().Raha, 0.0f);
        QCOMPARE(test::viimeinen(t.ui->rahat), std::string("0"));
        t.ui->äänet.clear();
        t.klikkaa("Command4"); // no money left: refused, nothing changes
        QCOMPARE(t.ui->viestit.size(), size_t{1});
        QVERIFY(t.ui->viestit[0].starts_with("Rahasi eivät riitä!"));
        QCOMPARE(test::ensimmäinen(t.ui->äänet), std::string("virhe"));
        QCOMPARE(t.teksti("kanaz"), QString("10"));
        t.klikkaa("Command3"); // sold back
        QCOMPARE(t.teksti("kanaz"), QString("0"));
        // Selling the ten hens back brings in the 3000 shown.
        QCOMPARE(t.m().Raha, 3000.0f);
    }

    void slaughteringAddsMeatAndTheTannersFeeShows()
    {
        Testi t;
        t.m().Eläinmäärät[E::Nauta][G::Urokset] = 3;
        t.m().Eläinmäärät[E::Kettu][G::Naaraat] = 2;
        t.m().Työntekijät[TyöntekijäLaji::Nahkuri] = 1;
        t.avaa();
        QCOMPARE(t.teksti("Sonniz"), QString("3"));
        t.klikkaa("Image9");
        t.klikkaa("Command2");
        // One bull slaughtered adds 140 kg of meat, the same 140 that Testi puts in Lihamäärät.
        QCOMPARE(t.m().Varasto[TuoteLaji::Liha], 140.0f);
        QCOMPARE(t.teksti("Sonniz"), QString("2"));
        t.klikkaa("Image5");
        t.klikkaa("Command2");
        // Skinning one of the two foxes leaves one fox and adds 2 furs, and the tanner's fee
        // notice appears.
        QCOMPARE(t.m().Varasto[TuoteLaji::Turkki], 2.0f);
        QCOMPARE(t.teksti("info"), QString("Nahkuri veloitti sinua nylkemisestä 500 / kettu"));
        QCOMPARE(t.teksti("kettuz"), QString("1"));
    }

    void limitWarningOpensThePanelUntilTheWindowCloses()
    {
        Testi t;
        t.m().Työntekijät[TyöntekijäLaji::Siivooja] = 1;
        t.m().Ylityö[TyöntekijäLaji::Siivooja] = true;
        t.m().Palkka[TyöntekijäLaji::Siivooja] = 5000;
        t.m().Eläimet.Teuras[TeurasLaatikko::Kana] = true;
        // A limit of 5 hens with 3 already owned, so buying 10 more passes the limit.
        t.m().Eläimet.Raja[TeurasRaja::Kana] = "5";
        t.m().Eläinmäärät[E::Kana][G::Naaraat] = 3;
        Eläimet& e = t.avaa();
        QVERIFY(t.osa<QCheckBox>("TeurasKana")->isChecked());
        QCOMPARE(t.osa<QLineEdit>("TeurasKanaRaja")->text(), QString("5"));
        t.klikkaa("Image4");
        t.klikkaa("määräplus");
        t.klikkaa("Command4");
        QCOMPARE(t.m().Eläinmäärät[E::Kana][G::Naaraat], 13);
        QVERIFY(t.osa("Teuras")->isVisible());
        // Passing the limit opens the limit panel and gives the hen's check box a highlight style.
        QVERIFY(!t.osa<QCheckBox>("TeurasKana")->styleSheet().isEmpty());
        // Closing the window hides the panel again and clears the highlight style.
        e.Command1_Click();
        QVERIFY(!e.isVisible());
        QVERIFY(t.osa("Teuras")->isHidden());
        QVERIFY(t.osa<QCheckBox>("TeurasKana")->styleSheet().isEmpty());
        QCOMPARE(t.m().Kunto, int16_t{100}); // recomputed: one cleaner keeps 30 animals
        QCOMPARE(t.m().Ylityökorvaukset, 0.0f); // the main window's activation and the close book nothing
    }

    void limitBoxesTakeWholeNumbersAndNeverBecomeZeroByAccident()
    {
        Testi t;
        t.m().Työntekijät[TyöntekijäLaji::Teurastaja] = 1;
        t.m().Rakennus[RakennusLaji::Teurastamo] = 1;
        t.avaa();
        QVERIFY(t.osa("Teuraskuva")->isVisible());
        // A slaughterer and a slaughterhouse show the slaughterer's picture; with no tanner the
        // tanner's picture stays hidden.
        QVERIFY(!t.osa("NahkuriKuva")->isVisible());
        t.klikkaa("Teuraskuva");
        QVERIFY(t.osa("Teuras")->isVisible());
        auto* raja = t.osa<QLineEdit>("TeurasSikaRaja");
        raja->setFocus();
        raja->selectAll();
        QTest::keyClicks(raja, "-7x");
        // Only digits get in, so typing "-7x" leaves "7", and the setting takes it at once.
        QCOMPARE(raja->text(), QString("7"));
        QCOMPARE(t.m().Eläimet.Raja[TeurasRaja::Sika], std::string("7"));
        QTest::keyClick(raja, Qt::Key_Backspace);
        QCOMPARE(t.m().Eläimet.Raja[TeurasRaja::Sika], std::string("7")); // an empty box is no limit of 0
        QTest::keyClick(raja, Qt::Key_Return);
        // Return brings back the kept value "7" after the backspace left the box empty.
        QCOMPARE(raja->text(), QString("7"));
        t.ui->äänet.clear();
        t.klikkaa("TeurasSika");
        QVERIFY(t.m().Eläimet.Teuras[TeurasLaatikko::Sika]);
        // Ticking a box plays the "siirto" sound.
        QCOMPARE(t.ui->äänet, std::vector<std::string>{"siirto"});
        t.klikkaa("Command5");
        QVERIFY(!t.osa("Teuras")->isVisible());
    }

    // Each limit box and each check box of the two panels sets its own herd's setting.
    void eachBoxSetsItsOwnSetting()
    {
        Testi t;
        t.m().Työntekijät[TyöntekijäLaji::Teurastaja] = 1;
        t.m().Työntekijät[TyöntekijäLaji::Nahkuri] = 1;
        t.m().Rakennus[RakennusLaji::Teurastamo] = 1;
        t.avaa();
        t.klikkaa("Teuraskuva");
        t.klikkaa("NahkuriKuva");
        const char* rajat[] = {"TeurasLehmäRaja", "TeurasSonniRaja", "TeurasLammasRaja", "TeurasPässiRaja",
                               "TeurasSikaRaja",  "TeurasKarjuRaja", "TeurasKanaRaja",  "TeurasKukkoRaja",
                               "TeurasKettuRaja", "TeurasKettuUrosRaja"}; // in the order of the herds' limits
        for (int r = 0; r < TeurasRaja::Lukumäärä; ++r) {
            auto* raja = t.osa<QLineEdit>(rajat[r]);
            raja->setFocus();
            raja->selectAll();
            // Each box is given its own value r + 1, so two boxes that shared one setting would
            // show up in the check below.
            QTest::keyClicks(raja, QString::number(r + 1));
        }
        for (int r = 0; r < TeurasRaja::Lukumäärä; ++r)
            QCOMPARE(t.m().Eläimet.Raja[r], std::to_string(r + 1));
        const char* laatikot[] = {"TeurasLehmä", "TeurasLammas", "TeurasSika", "TeurasKana", "TeurasKettu"};
        for (int b = 0; b < TeurasLaatikko::Lukumäärä; ++b) {
            t.klikkaa(laatikot[b]);
            for (int muu = 0; muu < TeurasLaatikko::Lukumäärä; ++muu)
                QCOMPARE(t.m().Eläimet.Teuras[muu], muu <= b);
        }
    }

    void escHidesThePanelAndAnyKeyOnTakaisinCloses()
    {
        Testi t;
        Eläimet& e = t.avaa();
        t.klikkaa("Image1");
        t.näppäin("Command4", Qt::Key_A); // only Esc on the panel's buttons
        QVERIFY(t.osa("akkuna")->isVisible());
        t.näppäin("Command4", Qt::Key_Escape);
        QVERIFY(!t.osa("akkuna")->isVisible());
        QVERIFY(e.isVisible());
        t.klikkaa("Image1");
        t.näppäin("Command1", Qt::Key_Escape); // the panel goes first
        QVERIFY(!t.osa("akkuna")->isVisible());
        QVERIFY(e.isVisible());
        t.näppäin("Command1", Qt::Key_Shift); // a lone modifier is no key of its own
        QVERIFY(e.isVisible());
        t.näppäin("Command1", Qt::Key_Escape);
        QVERIFY(!e.isVisible());
        // Closing the window returns to the main window.
        QCOMPARE(t.s->pohja().nykyinen(), &t.s->ikkunat().hae<Vorna>());
        QCOMPARE(t.teksti("otsikko"), QString("Lehmä")); // kept for the next visit
    }

    void hoverHighlightsTopicsBordersAndFonts()
    {
        Testi t;
        t.m().Ohjeet = true;
        Eläimet& e = t.avaa();
        // Activating the window with help on shows the welcome text.
        e.aktivoitu();
        QCOMPARE(t.teksti("Ohje"), QString("Tervetuloa ostamaan eläimiä."));
        t.liiku("Image13");
        // The hover marker Kohdistin moves onto the picture under the mouse.
        QCOMPARE(t.osa("Kohdistin")->pos(), t.osa("Image13")->pos());
        QCOMPARE(t.teksti("aihe"), QString("Eläimet : Uroskettu"));
        QVERIFY(t.teksti("Ohje").startsWith("Ketut ovat keskihintaisia ostoksia."));
        t.liiku("Sonniz"); // the bulls' count highlights their picture, no border
        QCOMPARE(t.osa("Kohdistin")->pos(), t.osa("Image9")->pos());
        QCOMPARE(t.osa<QLabel>("Sonniz")->frameShape(), QFrame::NoFrame);
        t.liiku("kettuurosz");
        QCOMPARE(t.osa<QLabel>("kettuurosz")->frameShape(), QFrame::Box);
        QCOMPARE(t.teksti("aihe"), QString("Eläimet : Uros kettu"));
        t.liiku("Command1");
        QCOMPARE(t.osa("Command1")->font().pointSize(), 12);
        QCOMPARE(t.teksti("Ohje"), QString("Sulje eläimet valikko ja palaa takaisin vornan pää valikkoon."));
        // Hovering over the background undoes all of it: the font goes back to 10, the border is
        // removed, the topic is cleared and the marker moves to a negative x.
        t.liiku(nullptr);
        QCOMPARE(t.osa("Command1")->font().pointSize(), 10);
        QCOMPARE(t.osa<QLabel>("kettuurosz")->frameShape(), QFrame::NoFrame);
        QCOMPARE(t.teksti("aihe"), QString("Eläimet :"));
        QVERIFY(t.osa("Kohdistin")->x() < 0);
        t.m().Ohjeet = false;
        t.liiku("Image8");
        // With help off the help text is not changed and keeps the text from the last hover.
        QCOMPARE(t.teksti("Ohje"), QString("Sulje eläimet valikko ja palaa takaisin vornan pää valikkoon."));
    }

    void fixedTextsAndTips()
    {
        Testi t;
        t.avaa();
        // Each row gives a control's name, its text and, where there is one, its tooltip; nullptr
        // means the text is not checked.
        VERTAA_TEKSTIT(t.ikkuna(), {
            {"Image1", nullptr, "Valitsee kohteeksi lehmän"}, {"Image9", nullptr, "Valitsee kohteeksi sonnin"},
            {"Image3", nullptr, "Valitsee kohteeksi emakon"}, {"Image11", nullptr, "Valitsee kohteeksi karjun"},
            {"Image2", nullptr, "Valitsee kohteeksi lampaan"}, {"Image10", nullptr, "Valitsee kohteeksi pässin"},
            {"Image4", nullptr, "Valitsee kohteeksi kanan"}, {"Image12", nullptr, "Valitsee kohteeksi kukon"},
            {"Image5", nullptr, "Valitsee kohteeksi naaraspuolisen ketun"},
            {"Image13", nullptr, "Valitsee kohteeksi urospuolisen ketun"},
            {"Image6", nullptr, "Valitsee kohteeksi tamman"}, {"Image14", nullptr, "Valitsee kohteeksi orin"},
            {"lehmäz", "0", "Valitsee naaraan kohteeksi"}, {"Sonniz", "0", "Valitsee uroksen kohteeksi"},
            {"sikaz", "0", "Valitsee naaraan kohteeksi"}, {"karjuz", "0", "Valitsee uroksen kohteeksi"},
            {"lammasz", "0", "Valitsee naaraan kohteeksi"}, {"pässiz", "0", "Valitsee uroksen kohteeksi"},
            {"kanaz", "0", "Valitsee naaraan kohteeksi"}, {"kukkoz", "0", "Valitsee uroksen kohteeksi"},
            {"kettuz", "0", "Valitsee naaraan kohteeksi"}, {"kettuurosz", "0", "Valitsee uroksen kohteeksi"},
            {"Hevonenz", "0", "Valitsee naaraan kohteeksi"}, {"oriz", "0", "Valitsee uroksen kohteeksi"},
            {"aihe", " Eläimet :"}, {"otsikko", "Eläin"}, {"lihaa", "0"}, {"määrä", "1"},
            {"määrämiinus", "-", "Vähentää urakan määrää"}, {"määräplus", "+", "Lisää urakan määrää"},
            {"Command4", "Osta", "Ostaa kyseisen eläimen näytettyyn hintaan"},
            {"Command3", "Myy", "Myy kyseisen eläimen näytettyyn hintaan"},
            {"Command2", "Teurasta", "Teurastaa kyseisen eläimen saaden näytetyn lihamäärän"},
            {"Command1", "Takaisin", "Palaa takaisin päävalikkoon"},
            {"otsi", "Teurastajan tehtävät :"}, {"Label10", "Naaras"}, {"Label11", "Uros"},
            {"TeurasLehmä", "Teurasta lehmä aina, kun lehmiä on enemmän, kuin ",
             "Antaa käskyn teurastaa lehmä kun raja on ylittynyt"},
            {"TeurasLammas", "Teurasta lammas aina, kun lampaita on enemmän, kuin",
             "Antaa käskyn teurastaa lammas kun raja on ylittynyt"},
            {"TeurasSika", "Teurasta sika aina, kun sikoja on enemmän, kuin", "Antaa käskyn teurastaa sika jos raja ylittyy"},
            {"TeurasKana", "Teurasta kana aina, kun kanoja on enemmän, kuin", "Antaa käskyn teurastaa kana kun raja ylittyy"},
            {"Command5", "Sulje"}, {"Label9", "Nahkurin tehtävät :"}, {"Label12", "Naaras"}, {"Label13", "Uros"},
            {"TeurasKettu", "Nylje kettu aina, kun kettuja on enemmän, kuin",
             "Valinta antaa käskyn nahkurille nylkeä kettu, kun raja on ylittynyt"},
            {"TeurasKettuRaja", "10", "Voit määritellä rajan missä kettuja aletaan nylkeen"},
            {"TeurasKettuUrosRaja", "10", "Voit määritellä rajan missä kettuja aletaan nylkeen"},
            {"TeurasLehmäRaja", "10"}, {"TeurasKukkoRaja", "10"}, {"Command6", "Sulje"},
        });
        // The headings the window shows.
        VERTAA_OTSIKOT(t.ikkuna(), {"Naaras", "Uros", "Nuori", "Poikanen", "Täysi-ikäiset eläimet",
                                    "Keskenkasvuset eläimet", "Ostohinta :", "Myyntihinta :", "Lihaa/Eläin:",
                                    "Yht. Osto :", "Yht. Myynti :"});
    }

    void hoverTopicsAndHelpOfEveryKind()
    {
        Testi t;
        t.m().Ohjeet = true;
        t.avaa();
        const char* lammas = "Lammas on melko kallis ostos alussa, mutta sen tuotanto on vakaata ja villan hinta on "
                             "kohtalainen varsinkin jos kurssit sattuvat nouseen. Suosittelen harkitsemaan lampaan ostoa.";
        const char* sika = "Sika on keskihintainen ostos, joka ei tuota kuin lantaa ja teurastettaessa lihaa.";
        const char* kana = "Kana on peliä aloitettaessa hyvä valinta. Kana on halpa ja se tuottaa kohtalaisesti sen "
                           "syöntiin nähden.";
        const char* kettu = "Ketut ovat keskihintaisia ostoksia.";
        const char* hevonen = "Hevonen on kallis ostos, johon tarvitset lisäksi hevostallin ja tallimestarin.";
        struct Rivi { const char* ohjain; const char* aihe; const char* ohje; };
        const Rivi rivit[] = {
            {"Image1", "Eläimet : Lehmä", "Lehmä on kallis ostos ja sen tuottavuus on alussa epävarmaa kurssi muutosten takia."},
            {"Image9", "Eläimet : Sonni", "Sonni on kallis ostos ja sen tuottavuus on alussa epävarmaa kurssi muutosten takia."},
            {"Image2", "Eläimet : Lammas", lammas}, {"Image10", "Eläimet : Pässi", lammas},
            {"Image3", "Eläimet : Emakko", sika},   {"Image11", "Eläimet : Karju", sika},
            {"Image4", "Eläimet : Kana", kana},     {"Image12", "Eläimet : Kukko", kana},
            {"Image5", "Eläimet : Naaraskettu", kettu}, {"Image13", "Eläimet : Uroskettu", kettu},
            {"Image6", "Eläimet : Tamma", hevonen}, {"Image14", "Eläimet : Ori", hevonen},
            {"Image7", nullptr, "Urokset eivät yleensä tuota tuotteita, vaan hoitavat eläinten lisääntymisen."},
            {"Image8", nullptr, "Nuoret ja poikaset ovat eläimiä jotka eivät ole täyskasvuisia."},
            {"Hevonenz", "Eläimet : Tamma", nullptr}, {"kanaz", "Eläimet : Kana", nullptr},
            {"karjuz", "Eläimet : Karju", nullptr}, {"kettuz", "Eläimet : Kettu", nullptr},
            {"kettuurosz", "Eläimet : Uros kettu", nullptr}, {"kukkoz", "Eläimet : Kukko", nullptr},
            {"oriz", "Eläimet : Ori", nullptr}, {"pässiz", "Eläimet : Pässi", nullptr},
            {"sikaz", "Eläimet : Emakko", nullptr},
        };
        for (const Rivi& r : rivit) {
            t.liiku(nullptr); // the background resets the topic
            // Clears the help text, so text left from the row before cannot pass the check.
            t.osa<QLabel>("Ohje")->setText("");
            t.liiku(r.ohjain);
            // A row with no topic expects just the bare "Eläimet :".
            QCOMPARE(t.teksti("aihe"), QString::fromUtf8(r.aihe ? r.aihe : "Eläimet :"));
            if (r.ohje)
                QVERIFY2(t.teksti("Ohje").startsWith(QString::fromUtf8(r.ohje)), r.ohjain);
        }
    }

    void zoomEndsAtTheDesignGeometry()
    {
        struct Case { bool animaatiot; int16_t odotusaika; bool säästä; };
        // Animations off, then animations on with the smallest, zero, positive and largest int16
        // wait times, with the processor saving setting mixed in.
        for (Case c : {Case{false, 0, false}, {true, -32768, false}, {true, 0, false}, {true, 100, true},
                       {true, 32767, true}}) {
            Testi t;
            t.m().Animaatiot = c.animaatiot;
            t.m().Odotusaika = c.odotusaika;
            t.m().SäästäProsessoria = c.säästä;
            Eläimet& e = t.ikkuna();
            e.KuvanSuurennus();
            QCOMPARE(e.isVisible(), c.animaatiot); // with animations off the caller shows the window
            e.näytä();
            // In every case the window ends at 800×600 and stays enabled, both after zooming in
            // and after zooming out.
            QCOMPARE(e.geometry(), QRect(0, 0, 800, 600));
            QVERIFY(e.isEnabled());
            e.KuvanPienennys();
            QCOMPARE(e.geometry(), QRect(0, 0, 800, 600));
            QVERIFY(e.isEnabled());
        }
    }

    void screenshot()
    {
        const QByteArray tiedosto = qgetenv("VORNA_SCREENSHOT");
        if (tiedosto.isEmpty())
            QSKIP("VORNA_SCREENSHOT not set");
        Testi t(QString(VORNA_PROGRAM_DIR));
        platform::asennaFontit();
        asennaPeliTyyli();
        // Only the picture and button rows for this window are applied.
        for (const auto& taulu : {std::span<const Pukurivi>(ikkunaKuvat), std::span<const Pukurivi>(nappiKuvat)})
            for (const Pukurivi& rivi : taulu)
                if (rivi.ikkuna == Eläimet::Nimi)
                    pue(*t.s, rivi);
        t.m().Ohjeet = true;
        t.m().Raha = 42000;
        t.m().Työntekijät[TyöntekijäLaji::Teurastaja] = 1;
        t.m().Työntekijät[TyöntekijäLaji::Nahkuri] = 1;
        t.m().Rakennus[RakennusLaji::Teurastamo] = 1;
        // Counts for six kinds of animal, four groups each.
        t.m().Eläinmäärät = {{{12, 4, 2, 1}, {6, 0, 8, 1}, {9, 3, 0, 1}, {40, 12, 9, 3}, {5, 0, 0, 1}, {2, 0, 1, 1}}};
        t.s->pohja().show();
        for (const char* paneeli : {"akkuna", "Teuras", "Nylky"})
            asetaKuva(t.osa(paneeli), t.s->kuvat().kuva("\\Kuvat\\Valotausta2.jpg"));
        Eläimet& e = t.avaa();
        e.aktivoitu();
        t.klikkaa("Image4");
        t.klikkaa("määräplus");
        t.liiku("Image4");
        // Waits so the window can finish drawing before the screenshot is taken.
        QTest::qWait(200);
        const QString nimi = QString::fromLocal8Bit(tiedosto);
        QVERIFY(t.s->pohja().grab().save(nimi));
        t.klikkaa("Teuraskuva");
        t.liiku("Command5");
        QTest::qWait(100);
        // A second screenshot with the slaughterer's panel open, saved under the same name with
        // "-teuras" added.
        QVERIFY(t.s->pohja().grab().save(QString(nimi).replace(".png", "-teuras.png")));
    }
};

// Creates the application and runs each private slot as a test.
QTEST_MAIN(ElaimetTest)
#include "elaimet_test.moc"
