// The sowing and harvest windows, opened directly: a plan made and sown, the refusal, the
// cancel, the harvest estimate and report, and the harvest that gives the sowing back.
#include "ui/mainwindow/fixture.h"

#ifndef Q_MOC_RUN
#include "core/state/tables.h"
#include "ui/land/kylvo.h"
#include "ui/land/nosto.h"
#include "ui/land/pellot.h"
#include "ui/mainwindow/message.h"
#include "support/last_entry.h"
#endif
#include "ui/texts_check.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace vorna;

// Tests for the sowing window (Kylvö) and the harvest window (Nosto). Each test drives a fresh
// game window through its visible controls and then reads the labels, the report rows and the game
// state `m()`.
class KylvoNostoTest : public QObject {
    Q_OBJECT

private:
    // Created in init and destroyed in cleanup, so no test sees the cash, fields or window state
    // left by another.
    std::unique_ptr<test::Peliikkuna> p_;

    // The windows are looked up by type in the application's registry on each call, so a test
    // always gets the instance that the game itself shows.
    Kylvö& kylvö() { return p_->s->ikkunat().hae<Kylvö>(); }
    Nosto& nosto() { return p_->s->ikkunat().hae<Nosto>(); }
    Pellot& pellot() { return p_->s->ikkunat().hae<Pellot>(); }
    // Finds a child by its object name. Many names carry ä or ö, hence the UTF-8 conversion. The
    // helpers below use the result directly, so every name they are given must exist in the
    // window.
    template <class W = QWidget>
    static W* osa(QWidget& w, const char* nimi) { return w.findChild<W*>(QString::fromUtf8(nimi)); }
    static QString teksti(QWidget& w, const char* nimi) { return osa<QLabel>(w, nimi)->text(); }
    // Sends a real mouse click, for the pictures and labels that react to mouse presses rather
    // than to a clicked signal.
    static void klikkaa(QWidget& w, const char* nimi) { QTest::mouseClick(osa(w, nimi), Qt::LeftButton); }
    // Emits the button's click without a mouse event, which is enough for push buttons.
    static void paina(QWidget& w, const char* nimi) { osa<QPushButton>(w, nimi)->click(); }
    static QString viimeinen(const std::vector<RaportinRivi>& rivit) { return QString::fromStdString(test::viimeinen(rivit).teksti); }
    // The land window's sowing picture opens the sowing window.
    void avaaKylvö()
    {
        // The land window has to be shown first, because the sowing window is reached only through
        // its picture.
        pellot().näytä();
        // With (true, false), the sowing picture Image4 is the one in play, as it is before
        // anything has been sown; after sowing the test expects Image4 hidden and Image5 shown.
        pellot().näytäKylvöJaNosto(true, false);
        klikkaa(pellot(), "Image4");
        QCOMPARE(p_->s->pohja().nykyinen(), &kylvö());
    }
    // Picks a crop picture, raises the amount by one hectare per press, and accepts with Command3,
    // which moves the amount into the plan row.
    void suunnittele(const char* kuva, int hehtaarit)
    {
        klikkaa(kylvö(), kuva);
        for (int i = 0; i < hehtaarit; ++i)
            paina(kylvö(), "plus");
        paina(kylvö(), "Command3");
    }

private slots:
    void init()
    {
        p_ = std::make_unique<test::Peliikkuna>();
        // Difficulty 1 and the base prices fix the figures that the tests compare.
        p_->m().Vaikeustaso = 1;
        AsetaPerusHinnat(p_->s->peli());
        p_->m().Pelto = 10;
        // 41000 is exactly the total cost of the 10-hectare potato plan in planSowAndHarvest, so
        // sowing it leaves the cash at 0.
        p_->m().Raha = 41000;
    }
    void cleanup() { p_.reset(); }

    void fixedTexts()
    {
        avaaKylvö();
        VERTAA_TEKSTIT(kylvö(), {
            {"Label1", "Kylvettävä tuote :"}, {"Label2", "Kylvö suunnitelma :"}, {"Label3", "Mansikkaa"},
            {"Label5", "Perunaa"}, {"Label7", "Rypsiä"}, {"Label9", "Peltoja yht :"}, {"Label10", "Kylvetään :"},
            {"Label11", "Kylvämättä :"}, {"Lannoitetaan", "Pellot lannoitetaan"}, {"Myrkytetään", "Pellot myrkytetään"},
            {"Ojitetaan", "Ojitetaan uudestaan"}, {"otsikko", "Otsikko"}, {"Label12", "Kurssi :"}, {"Label13", "kuluu :"},
            {"Label14", "/ha."}, {"Label15", "Ostohinta /"}, {"Label17", "Määrä :"}, {"määrä", "0"}, {"Label18", "ha."},
            {"plus", "+"}, {"miinus", "-"}, {"Label19", "Osto yhteishinta :"}, {"Command3", "Hyväksy"},
            {"Label20", "Kustannus arvio :"}, {"Command2", "Aloita kylväminen"}, {"Command1", "Peruuta kylvö"},
        });
        // Picture3 fills the info panel with rapeseed's figures: 500 kg per hectare at 0,35.
        klikkaa(kylvö(), "Picture3");
        VERTAA_TEKSTIT(kylvö(), {{"otsikko", "Rypsi"}, {"tyyppi", "Jyviä"}, {"kulu", "500"}, {"pääte(0)", "kg"},
                                 {"pääte(1)", "kg"}, {"hinta", "0,35"}, {"info", "Rypsi on yksivuotinen kasvi"}});
        // The harvest window is checked without being opened; looking it up is enough for its
        // fixed captions.
        VERTAA_TEKSTIT(nosto(), {
            {"Label1", "Arvio tulevasta sadosta :"}, {"Label2", "Tuotetta"}, {"Label3", "kylvetty"},
            {"Label4", "poimittu/nostettu"}, {"Label5", "myyntihinta"}, {"Label6", "yhteensä"},
            {"Label7", "Kokonaistuotannon summa :"}, {"Label8", "Kustannus arvio :"}, {"Command3", "laske"},
            {"Command4", "Kustannukset"}, {"Command2", "Korjaa sato"}, {"Command1", "Peru sadon korjuu"},
        });
        VERTAA_OTSIKOT(nosto(), {"Mansikkaa", "Perunaa", "Rypsiä", "ha", "kg", "/kg"});
    }

    void planSowAndHarvest()
    {
        avaaKylvö();
        Kylvö& k = kylvö();
        QCOMPARE(teksti(k, "Peltoz"), QString("10"));
        QCOMPARE(teksti(k, "eikylvetä"), QString("10"));
        QCOMPARE(teksti(k, "otsikko"), QString("Otsikko"));
        // Picture2 is the potato: 15000 kg per hectare at 0,2 per kg.
        klikkaa(k, "Picture2");
        QCOMPARE(teksti(k, "otsikko"), QString("Peruna"));
        QCOMPARE(teksti(k, "hinta"), QString("0,2"));
        QCOMPARE(teksti(k, "kulu"), QString("15000"));
        QCOMPARE(teksti(k, "pääte(1)"), QString("kg"));
        // Eleven presses with 10 unsown hectares still give 10, so the amount stops at the field
        // left to sow.
        for (int i = 0; i < 11; ++i)
            paina(k, "plus");
        QCOMPARE(teksti(k, "määrä"), QString("10"));
        // 10 ha × 15000 kg × 0,2 = 30000.
        QCOMPARE(teksti(k, "yhteensä"), QString("30000"));
        // Accepting moves the 10 ha into the potato row, leaves nothing unsown and resets the
        // amount to 0.
        paina(k, "Command3");
        QCOMPARE(teksti(k, "perunaaz"), QString("10"));
        QCOMPARE(teksti(k, "kylvetään"), QString("10"));
        QCOMPARE(teksti(k, "eikylvetä"), QString("0"));
        QCOMPARE(teksti(k, "määrä"), QString("0"));
        QCOMPARE(viimeinen(k.tila().kustannukset), QString("Kokonais kustannus : 41000"));
        QVERIFY(!osa<QLabel>(k, "Kustannukset")->pixmap().isNull());

        // Starting the sowing pays the whole 41000, records 10 sown hectares of potato, returns to
        // the land window and swaps the sowing picture for the harvest picture.
        paina(k, "Command2");
        QCOMPARE(p_->m().Raha, 0.0f);
        QCOMPARE(p_->m().Kylvetty[KasviLaji::Peruna], 10);
        QCOMPARE(p_->s->pohja().nykyinen(), &pellot());
        QVERIFY(osa(pellot(), "Image4")->isHidden() && !osa(pellot(), "Image5")->isHidden());

        // The harvest picture opens the harvest window.
        p_->m().Raha = 20000;
        klikkaa(pellot(), "Image5");
        Nosto& n = nosto();
        QCOMPARE(p_->s->pohja().nykyinen(), &n);
        QCOMPARE(teksti(n, "perunaaz"), QString("10"));
        QCOMPARE(teksti(n, "perunaz"), QString("0"));
        QCOMPARE(teksti(n, "perunah"), QString("0,4"));
        QCOMPARE(teksti(n, "mansikkah"), QString("1"));
        QCOMPARE(viimeinen(n.tila().kustannukset), QString("Sadon brutto tuotto : -57000"));
        // Neither the calculate button nor the costs button changes the gross-yield row already
        // shown.
        paina(n, "Command3");
        paina(n, "Command4");
        QCOMPARE(viimeinen(n.tila().kustannukset), QString("Sadon brutto tuotto : -57000"));
        // The harvest pays its cost, empties the sown potato hectares and swaps the pictures back.
        paina(n, "Command2");
        QCOMPARE(p_->m().Raha, 4000.0f); // the harvest cost, 16000
        QCOMPARE(p_->m().Kylvetty[KasviLaji::Peruna], 0);
        QCOMPARE(teksti(n, "perunaaz"), QString("0"));
        QCOMPARE(teksti(n, "perunah"), QString("0,4"));
        QCOMPARE(p_->s->pohja().nykyinen(), &pellot());
        QVERIFY(!osa(pellot(), "Image4")->isHidden() && osa(pellot(), "Image5")->isHidden());

        // The sowing window kept its plan; the harvest window's cancel changes nothing.
        klikkaa(pellot(), "Image4");
        QCOMPARE(teksti(kylvö(), "perunaaz"), QString("10"));
        // Command1 clears the plan row and the total cost and returns to the land window.
        paina(kylvö(), "Command1");
        QCOMPARE(teksti(kylvö(), "perunaaz"), QString("0"));
        QCOMPARE(viimeinen(kylvö().tila().kustannukset), QString("Kokonais kustannus : 0"));
        QCOMPARE(p_->s->pohja().nykyinen(), &pellot());
        nosto().näytä();
        // Cancelling the harvest returns to the land window without any charge.
        paina(nosto(), "Command1");
        QCOMPARE(p_->s->pohja().nykyinen(), &pellot());
        QCOMPARE(p_->m().Raha, 4000.0f);
    }

    void optionsAndPlanRowsAndTheRefusal()
    {
        avaaKylvö();
        Kylvö& k = kylvö();
        // One hectare of rapeseed: 500 kg × 0,35 = 175.
        suunnittele("Picture3", 1);
        QCOMPARE(teksti(k, "yhteensä"), QString("175")); // the amount stays while field is left
        QCOMPARE(QString::fromStdString(test::ensimmäinen(k.tila().kustannukset).teksti), QString("Siemeniin : 174"));
        // Ticking fertilising adds its costs to the estimate on top of the 174 for seed.
        klikkaa(k, "Lannoitetaan");
        QVERIFY(osa<QCheckBox>(k, "Lannoitetaan")->isChecked());
        QCOMPARE(k.tila().KustannusArvio, 174 + 100 + 1000 + 200);
        // Clicking a plan row removes that crop from the plan, so all 10 hectares are unsown
        // again.
        klikkaa(k, "rypsiäz");
        QCOMPARE(teksti(k, "rypsiäz"), QString("0"));
        QCOMPARE(teksti(k, "eikylvetä"), QString("10"));
        // Two hectares of strawberry, which cost far more than the 100 in cash set next.
        suunnittele("Picture1", 2);
        p_->m().Raha = 100;
        // Armed before the press, so it runs while the refusal message is open and closes it,
        // which lets the press return.
        QTimer::singleShot(10, [this] {
            Message& w = p_->s->ikkunat().hae<Message>();
            QVERIFY(w.isVisible());
            QVERIFY(kylvö().isEnabled()); // the message leaves the sowing window usable
            QVERIFY(w.Txt[0]->text().startsWith("Kylväminen maksaa liikaa!"));
            w.sulje->click();
        });
        // Refused: the sowing window stays current, and neither the cash nor the sown strawberry
        // hectares change.
        paina(k, "Command2");
        QCOMPARE(p_->s->pohja().nykyinen(), &k);
        QCOMPARE(p_->m().Raha, 100.0f);
        QCOMPARE(p_->m().Kylvetty[KasviLaji::Mansikka], 0);
    }
};

QTEST_MAIN(KylvoNostoTest)
#include "kylvo_nosto_test.moc"
