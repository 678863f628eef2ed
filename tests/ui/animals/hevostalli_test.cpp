// The horse stable and the race window: the stable button of the main window, the pasture
// read-outs, the price bar, the cost panel, the way to the races and a coupon through to its result.
#include "ui/mainwindow/fixture.h"

#ifndef Q_MOC_RUN
#include "core/animals/stable.h"
#include "core/state/text_file.h"
#include "ui/animals/hevostalli.h"
#include "ui/animals/ravit.h"
#include "support/last_entry.h"
#endif
#include "ui/texts_check.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

using namespace vorna;
using E = EläinLaji::Arvo;
using G = EläinRyhmä::Arvo;

// Each private slot runs as one Qt test with init before it and cleanup after it, so every test
// starts on a freshly built game window and shares no game state with the others.
class HevostalliTest : public QObject {
    Q_OBJECT

private:
    // Created in init and reset in cleanup; every helper below reaches the game state and the
    // windows through it.
    std::unique_ptr<test::Peliikkuna> p_;

    // Fetches the stable window by its type from the fixture's window registry; ravit does the
    // same for the race window.
    Hevostalli& talli() { return p_->s->ikkunat().hae<Hevostalli>(); }
    Ravit& ravit() { return p_->s->ikkunat().hae<Ravit>(); }
    // osa returns null when no child has that object name and type, so a misspelt name fails at
    // the caller's dereference rather than at a compare.
    template <class W = QWidget>
    W* osa(Lomake& w, const char* nimi) { return w.findChild<W*>(QString::fromUtf8(nimi)); }
    QString teksti(Lomake& w, const char* nimi) { return osa<QLabel>(w, nimi)->text(); }
    // liiku sends a move at (5, 5) local with no button held, which reaches the hover handling
    // without clicking.
    void liiku(QWidget* w)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // Tests compare this form's address with a window's to check where a click has navigated.
    Lomake* nykyinen() { return p_->s->pohja().nykyinen(); }
    // talliJaTamma sets up what the stable button needs, one stable building and at least one
    // mare; std::max keeps any larger mare count a test has already set.
    void talliJaTamma()
    {
        p_->m().Rakennus[RakennusLaji::Hevostalli] = 1;
        int32_t& tammat = p_->m().Eläinmäärät[E::Hevonen][G::Naaraat];
        tammat = std::max(tammat, 1);
    }
    void avaaTalli()
    {
        talliJaTamma();
        // A day is advanced first so the main window refreshes which buttons it shows; a failing
        // QCOMPARE in this helper returns only from the helper, though the test is still marked
        // failed.
        p_->vorna().SeuraavaPäivä();
        p_->vorna().Hepotalli->click();
        QCOMPARE(nykyinen(), &talli());
    }

private slots:
    void init()
    {
        p_ = std::make_unique<test::Peliikkuna>();
        // A known starting price of 60 is what the price bar's sum label shows before it is
        // scrolled in crowdingPriceBarAndCostPanel.
        p_->m().RatsastustunninHinta = 60;
    }
    void cleanup() { p_.reset(); }

    void stableButtonOnlyWithStableAndMare()
    {
        Vorna& v = p_->vorna();
        // Each half of the condition is tried alone, with a day's refresh after each, and the
        // button must stay hidden both times.
        p_->m().Rakennus[RakennusLaji::Hevostalli] = 1; // a stable without a mare
        p_->m().Eläinmäärät[E::Hevonen][G::Urokset] = 3;
        v.SeuraavaPäivä();
        QVERIFY(!v.Hepotalli->isVisible());
        p_->m().Rakennus[RakennusLaji::Hevostalli] = 0; // a mare without a stable
        p_->m().Eläinmäärät[E::Hevonen][G::Naaraat] = 2;
        v.SeuraavaPäivä();
        QVERIFY(!v.Hepotalli->isVisible());
        // The month's income and two itemised lines are set before opening, so the window shows
        // 480 and a list of exactly two rows.
        p_->m().RatsastusTulot = 480;
        p_->m().Hevostalli.Ratsastus = {"3.6 - 4 tuntia. Summa:240", "4.6 - 4 tuntia. Summa:240"};
        avaaTalli();
        QCOMPARE(teksti(talli(), "tunnitz"), QString("480"));
        const auto& hevoset = p_->m().Eläinmäärät[E::Hevonen]; // the days may have changed the herd
        QCOMPARE(teksti(talli(), "Hevonenz"), QString::number(hevoset[G::Naaraat] + hevoset[G::Urokset]));
        QCOMPARE(osa<QListWidget>(talli(), "Ratsastus")->count(), 2);
        QVERIFY(!osa(talli(), "Hinnasto")->isVisible());
        // Command1 closes the stable and returns to the main window.
        osa<QPushButton>(talli(), "Command1")->click();
        QCOMPARE(nykyinen(), &v);
    }

    void crowdingPriceBarAndCostPanel()
    {
        // With 12 mares on 4 units of pasture the usage label reads 75, and its style sheet
        // carries the colour checked on the next line.
        p_->m().Laidunmaa = 4;
        p_->m().Eläinmäärät[E::Hevonen][G::Naaraat] = 12;
        avaaTalli();
        QCOMPARE(teksti(talli(), "Laidunz"), QString("4"));
        QCOMPARE(teksti(talli(), "KapasiteettiZ"), QString("75"));
        QVERIFY(osa(talli(), "KapasiteettiZ")->styleSheet().contains("rgb(200, 200, 80)"));

        osa<QPushButton>(talli(), "Command3")->click();
        QVERIFY(osa(talli(), "Hinnasto")->isVisible());
        QCOMPARE(teksti(talli(), "summa"), QString("60"));
        // Moving the bar writes both the price and the bar's own position into the game state, and
        // the sum label follows, so 4 gives 100.
        osa<QScrollBar>(talli(), "rulla")->setValue(4);
        QCOMPARE(p_->m().RatsastustunninHinta, int16_t{100});
        QCOMPARE(p_->m().Hevostalli.rulla, int16_t{4});
        QCOMPARE(teksti(talli(), "summa"), QString("100"));

        // Hovering the race button shows the cost panel and enlarges its font from 10 to 12
        // points; moving onto the window itself undoes both.
        liiku(osa(talli(), "Command2"));
        QVERIFY(osa(talli(), "Ravikustannus")->isVisible());
        QCOMPARE(osa(talli(), "Command2")->font().pointSizeF(), 12.0);
        liiku(&talli());
        QVERIFY(!osa(talli(), "Ravikustannus")->isVisible());
        QCOMPARE(osa(talli(), "Command2")->font().pointSizeF(), 10.0);
    }

    void raceButtonNoticeThenACouponToItsResult()
    {
        std::vector<std::string> nimet;
        for (int i = 1; i <= 12; ++i)
            nimet.push_back("Ravuri " + std::to_string(i));
        // Twelve names are written to the file the race window reads its horses from, so the races
        // have names to show.
        writeTextLines(raviHevostenTiedosto(p_->s->kansiot()), nimet);
        avaaTalli();
        // Kept to check at the end that the coupon run leaves the money unchanged.
        const float raha = p_->m().Raha;
        // Cleared so the one notice raised by the race button can be compared exactly.
        p_->ilmoitukset.clear();
        osa<QPushButton>(talli(), "Command2")->click();
        QCOMPARE(p_->ilmoitukset, QStringList{QString::fromUtf8(raviIlmoitus)});
        QCOMPARE(nykyinen(), &ravit());
        QVERIFY(osa(ravit(), "Picture1")->isVisible());

        osa<QPushButton>(ravit(), "Command5")->click(); // V75: a horse in each of the seven races
        // For each race l, its row button is pressed and then name l is clicked, so each of the
        // seven races marks one horse.
        for (int l = 0; l < 7; ++l) {
            osa<QPushButton>(ravit(), QString("Rivi(%1)").arg(l).toUtf8().constData())->click();
            QTest::mouseClick(osa(ravit(), QString("RaviNimi(%1)").arg(l).toUtf8().constData()), Qt::LeftButton);
        }
        QCOMPARE(osa<QLineEdit>(ravit(), "Ruutu(6)")->text(), QString("X"));
        QTest::keyClicks(osa(ravit(), "Ruutu(0)"), "X"); // the boxes take no typing
        QCOMPARE(osa<QLineEdit>(ravit(), "Ruutu(0)")->text(), QString(""));
        QCOMPARE(teksti(ravit(), "otsikko"), QString(" Rivi : 7"));
        // One press of "+" leaves the stake box at 10.
        osa<QPushButton>(ravit(), "Command7")->click();
        QCOMPARE(osa<QLineEdit>(ravit(), "Panosz")->text(), QString("10"));

        osa<QPushButton>(ravit(), "Command4")->click();
        // Still one notice: accepting the coupon raised none.
        QCOMPARE(p_->ilmoitukset.size(), 1); // the coupon was complete
        QVERIFY(osa(ravit(), "Tulos")->isVisible());
        QVERIFY(!osa(ravit(), "Picture1")->isVisible());
        QVERIFY(!osa<QLabel>(ravit(), "Tulos")->pixmap().isNull());
        QVERIFY(test::viimeinen(ravit().tila().Tulos).starts_with("Voittajahevonen oli nro "));
        QCOMPARE(p_->m().Raha, raha);

        // Command8 closes the result, Command2 brings the race picture back, and Command1 returns
        // to the stable.
        osa<QPushButton>(ravit(), "Command8")->click();
        QVERIFY(!osa(ravit(), "Tulos")->isVisible());
        osa<QPushButton>(ravit(), "Command2")->click();
        QVERIFY(osa(ravit(), "Picture1")->isVisible());
        osa<QPushButton>(ravit(), "Command1")->click();
        QCOMPARE(nykyinen(), &talli());
    }
    // Each bet-type button, and "Lyö vetoa" after it, sets the type that the name clicks then mark by:
    // the Trio numbers its rows, V75 and Voittajaveto one "X" a race, and only Voittajaveto's odds mark.
    void betButtonsSetWhatTheNameClicksMark()
    {
        writeTextLines(raviHevostenTiedosto(p_->s->kansiot()), {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K",
                                                                "L"});
        avaaTalli();
        osa<QPushButton>(talli(), "Command2")->click();
        QCOMPARE(nykyinen(), &ravit());
        // ruutu reads the text of box i, and klikkaa left-clicks the widget named nimi(i).
        auto ruutu = [this](int i) { return osa<QLineEdit>(ravit(), QString("Ruutu(%1)").arg(i).toUtf8())->text(); };
        auto klikkaa = [this](const char* nimi, int i) {
            QTest::mouseClick(osa(ravit(), QString("%1(%2)").arg(nimi).arg(i).toUtf8().constData()), Qt::LeftButton);
        };
        // One row per bet button: the bet type it must set, the expected boxes 3 and 5 after
        // clicking names 3 then 5, and box 1 after clicking odds 1.
        struct Case { const char* nappi; const char* tyyppi; const char* ruutu3; const char* ruutu5; const char* kerroin1; };
        for (const Case& c : {Case{"Command10", "Trio", "1", "2", ""}, {"Command5", "V75", "", "X", ""},
                              {"Command9", "Voittajaveto", "", "X", "X"}}) {
            osa<QPushButton>(ravit(), c.nappi)->click();
            QCOMPARE(ravit().tila().VetoTyyppi, std::string(c.tyyppi));
            osa<QPushButton>(ravit(), "Rivi(0)")->click();
            klikkaa("RaviNimi", 3);
            klikkaa("RaviNimi", 5);
            QCOMPARE(ruutu(3), QString(c.ruutu3));
            QCOMPARE(ruutu(5), QString(c.ruutu5));
            klikkaa("Kerroin", 1);
            QCOMPARE(ruutu(1), QString(c.kerroin1));

            osa<QPushButton>(ravit(), "Command2")->click(); // "Lyö vetoa": a Trio on the race on show
            QCOMPARE(ravit().tila().VetoTyyppi, std::string("Trio"));
            // Under the Trio, the boxes number the picks in click order: name 8 clicked first gets
            // "1" and name 0 gets "2".
            osa<QPushButton>(ravit(), "Rivi(1)")->click();
            klikkaa("RaviNimi", 8);
            klikkaa("RaviNimi", 0);
            QCOMPARE(ruutu(8), QString("1"));
            QCOMPARE(ruutu(0), QString("2"));
        }
    }

    void fixedTextsAndTips()
    {
        // The stable's fixed button texts, label texts and tips, including the price sum's
        // starting text of 60 set in init.
        VERTAA_TEKSTIT(talli(), {
            {"Command1", "Sulje"}, {"Command2", "Osallistu raveihin"}, {"Command3", "Määritä hinnasto"},
            {"Laidunz", nullptr, "Ratsastustunneille varattua laiduntilaa"},
            {"Hevonenz", nullptr, "Hevosia ratsastustunneille käytössä"},
            {"KapasiteettiZ", nullptr, "Jos laitumet ovat liian ruuhkaisia, saattavat ratsastustuntisi kärsiä"},
            {"tunnitz", nullptr, "Ratsastustunneilla saatu kuukauden tuotto"},
            {"Ratsastus", nullptr, "Erittely tuotosta"},
            {"Hinnasto", nullptr, "Säädä ratsastustuntien hinnat. Pieni hinta tarkoittaa kovaa kysyntää, kun suuri "
                                  "hinta pienempää kysyntää, mutta suurempia tuloja."},
            {"kuva1", nullptr, "Tallimestarisi"}, {"summa", "60", "Säädetty tuntihinta"},
        });
        VERTAA_OTSIKOT(talli(), {"Laidunaluetta :                Hevosia :", "Laidunalueen käyttö :                 %",
                                 "Tämän kuun tuotto :", "Ratsastustunnit :", "Ratsastus tunnin hinta :",
                                 "Ratsastus tunti maksaa :"});
        // The race window is checked through the registry without being opened from the stable.
        VERTAA_TEKSTIT(ravit(), {
            {"Command2", "Lyö vetoa"}, {"Command3", "Osallistu raviin"}, {"Command1", "Sulje"},
            {"Rivi(0)", "1"}, {"Rivi(6)", "7"}, {"Command10", "Trio"}, {"Command5", "V75"},
            {"Command9", "Voittajaveto"}, {"otsikko", "Rivi : "}, {"RaviNimi(0)", " Hevosen nimi"},
            {"RaviNimi(9)", " Hevosen nimi"}, {"Kerroin(0)", "1.20"}, {"Kerroin(9)", "1.20"}, {"Command6", "-"},
            {"Command7", "+"}, {"Command4", "Hyväksy kuponki"}, {"Command8", "sulje"},
        });
        VERTAA_OTSIKOT(ravit(), {"Panos :"});
    }

    // A names file that cannot be read is an error report, not the end of the program; the
    // races stay as they were. (/proc/self/mem is a regular file whose first bytes cannot be read.)
    void unreadableNamesFileIsReported()
    {
        const std::filesystem::path nimet = raviHevostenTiedosto(p_->s->kansiot());
        // The folder is created and any earlier file removed first, because create_symlink throws
        // when its target path already exists.
        std::filesystem::create_directories(nimet.parent_path());
        std::filesystem::remove(nimet);
        std::filesystem::create_symlink("/proc/self/mem", nimet);
        p_->kysymykset.clear();
        // Pressing V75 makes the window read the names file, which raises exactly one question
        // carrying the error text and leaves the list of names empty.
        osa<QPushButton>(ravit(), "Command5")->click();
        QCOMPARE(p_->kysymykset.size(), 1);
        QVERIFY(p_->kysymykset[0].contains("Ravit formi. Vedon valinta."));
        QVERIFY(ravit().tila().HevosNimet.empty());
    }
};

QTEST_MAIN(HevostalliTest)
#include "hevostalli_test.moc"
