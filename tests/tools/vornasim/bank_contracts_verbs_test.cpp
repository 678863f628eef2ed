// The bank's and the contracts window's verbs on the scripted player: loans and deposits with the
// month ends' interest, the insurance boxes, and five years of accepting every offer that shows.
#include "pelaaja.h"

#include "core/contracts/contracts.h"
#include "core/daycycle/day_step.h"
#include "core/daycycle/month_end.h"
#include "core/state/save_game.h"

#include "support/last_entry.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vorna;
using test::Pelaaja;

namespace {

// A normal farm of a new game: barn 6, silo and store 100 (a loan of at most 6180).
void uusiTila(Muuttujat& m)
{
    m.Vaikeustaso = 1;
    m.NavetanKoko = 6;
    m.VarastonKoko = 100;
    m.Raha = 10000;
    m.Tavoite = "Vapaa";
    m.Pelaaja = "Testi";
}

// Days of the game with the player closing each month's report.
void päivät(Pelaaja& p, Päivänkulku& kulku, int n, const std::function<void()>& joka = {})
{
    // The report record is cleared as each report is closed, so the check sees each month's report
    // only once. The callback runs after every day, including days with a month end.
    for (int d = 0; d < n; ++d) {
        kulku.SeuraavaPäivä(p.t.p);
        if (!p.t.ui.raportit.empty()) {
            p.t.ui.raportit.clear();
            SuljeKuukausiRaportti(p.t.p);
        }
        if (joka)
            joka();
    }
}

} // namespace

TEST(BankVerbs, ALoanPaysInterestEachMonthAndTheSaveHoldsIt)
{
    Pelaaja p;
    uusiTila(p.t.m);
    // The second argument is the number of repayment-free months.
    p.tee("loan:5000:12");
    EXPECT_NE(p.rivit().find("info: Pankki lainasi sinulle juuri 5000 rahaa.\n"), std::string::npos) << p.rivit();
    EXPECT_EQ(p.t.m.Laina, 5000.0f);
    EXPECT_EQ(p.t.m.LyhennysVapaa, 12);
    EXPECT_EQ(p.t.m.LainanKorko, 5.0f);
    Päivänkulku kulku;
    päivät(p, kulku, 30);
    EXPECT_EQ(p.t.m.Laina, 5025.0f); // 0.5 % a month
    EXPECT_EQ(p.t.m.LyhennysVapaa, 11);
    // 30 + 330 days make 360, that is twelve month ends.
    päivät(p, kulku, 330);
    EXPECT_EQ(p.t.m.LyhennysVapaa, 0); // the twelfth month end took the first repayment
    EXPECT_LT(p.t.m.Laina, 4000.0f);
    // A new loan is refused while repayments on the old one are due.
    p.tee("loan:100:6");
    EXPECT_EQ(test::viimeinen(p.t.ui.viestit), "Sinulla on rästissä edellisiä velkoja, huolehdi ne ensin pois.");

    p.tee("save:Laina");
    const float laina = p.t.m.Laina;
    // Both fields are changed before opening the save, so equality shows the values came back from
    // the save and not from memory.
    p.t.m.Laina = 0;
    p.t.m.LyhennysVapaa = 6;
    p.tee("open:Laina");
    EXPECT_EQ(p.t.m.Laina, laina);
    EXPECT_EQ(p.t.m.LyhennysVapaa, 0);
    p.tee("repay");
    EXPECT_EQ(p.t.m.Laina, 0.0f);
}

TEST(BankVerbs, DepositsInsuranceAndThePriceList)
{
    Pelaaja p;
    uusiTila(p.t.m);
    // The amount is typed with a decimal comma. The info line repeats it as typed, while the
    // balance holds 600.
    p.tee("deposit:600,5");
    EXPECT_EQ(p.t.m.Talletus, 600.0f);
    EXPECT_NE(p.rivit().find("info: Talletit tilillesi juuri 600,5 rahaa.\n"), std::string::npos);
    // Text that is not a number gives the notice box and also the message window's small-sum
    // reply.
    p.tee("deposit:abc");
    EXPECT_EQ(test::viimeinen(p.t.ui.ilmoitukset), "Kirjoita haluamasi summa, älä kirjaimia tai muita merkkejä");
    EXPECT_EQ(test::viimeinen(p.t.ui.viestit), "Pankki ei ota vastaan pikku summia");
    // Withdrawing takes the whole deposit back, so cash returns to the starting 10000.
    p.tee("withdraw");
    EXPECT_EQ(p.t.m.Raha, 10000.0f);
    // The insurance total adds and removes each box's price: 33, then 33 + 100 = 133, then back to
    // 33.
    p.tee("insure:Palo:on");
    p.tee("insure:Työ:on");
    p.tee("insure:Työ:off");
    EXPECT_NE(p.rivit().find("insurance: Palo 33 / total 33\n"), std::string::npos) << p.rivit();
    EXPECT_NE(p.rivit().find("insurance: Työ 100 / total 133\n"), std::string::npos);
    EXPECT_NE(p.rivit().find("insurance: Työ 100 / total 33\n"), std::string::npos);
    p.tee("price-list");
    EXPECT_NE(p.rivit().find("prices:          Yleinen talousnäkymä : Lama!\n"), std::string::npos);
}

TEST(ContractVerbs, OffersAcceptedRejectedAndCancelled)
{
    Pelaaja p;
    uusiTila(p.t.m);
    // Without a call request there is no offer to accept.
    p.tee("accept-offer");
    EXPECT_NE(p.rivit().find("unavailable: accept-offer: no call request"), std::string::npos);
    p.t.m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Naaraat] = 2;
    p.t.m.Sopimukset.Sopimuksia = {"Maito", "Maito", "Maito"};
    // The first offer goes into slot 1, and the info line names the contract.
    p.tee("accept-offer");
    EXPECT_NE(p.rivit().find("offer: "), std::string::npos);
    EXPECT_NE(p.rivit().find("-sopimuksen. "), std::string::npos);
    EXPECT_EQ(test::viimeinen(p.t.ui.viestit), "Teit juuri Maito sopimuksen.");
    EXPECT_EQ(p.t.m.Sopimus[1].Tuote, "Maito");
    // Accepting took one of the three offers and rejecting takes another, leaving 1. The rejected
    // one fills no slot.
    p.tee("reject-offer");
    EXPECT_EQ(p.t.m.Sopimukset.Sopimuksia.size(), 1u);
    EXPECT_TRUE(p.t.m.Sopimus[2].Tuote.empty());
    const int32_t sakko = p.t.m.Sopimus[1].Sakko;
    // With all three slots filled, the verb is refused before any offer opens, so TarjousAuki
    // stays false.
    p.t.m.Sopimus[2] = p.t.m.Sopimus[3] = p.t.m.Sopimus[1];
    p.tee("accept-offer"); // three contracts: the offer is not even heard
    EXPECT_NE(p.rivit().find("unavailable: accept-offer: three contracts"), std::string::npos);
    EXPECT_FALSE(p.t.m.Sopimukset.TarjousAuki);
    p.t.m.Sopimus[2] = p.t.m.Sopimus[3] = {};
    // The scripted "Kyllä" confirms the cancellation. The fine is taken from the untouched 10000,
    // and the cancellation counts as a failed contract.
    p.t.ui.vastaukset = {"Kyllä"};
    p.tee("cancel-contract:1");
    EXPECT_TRUE(p.t.m.Sopimus[1].Tuote.empty());
    EXPECT_EQ(p.t.m.Raha, 10000.0f - static_cast<float>(sakko));
    EXPECT_EQ(p.t.m.EpäonnistuneetSopimukset, 1);
}

TEST(ContractVerbs, FiveYearsOfAcceptingEveryOfferSettleWithoutAnErrorReport)
{
    Pelaaja p;
    uusiTila(p.t.m);
    Muuttujat& m = p.t.m;
    m.Vuodenaika = "Kesä";
    m.NavetanKoko = 40;
    m.VarastonKoko = 1'000'000;
    m.SiilonKoko = 1'000'000;
    m.Varasto[TuoteLaji::Rehu] = 1'000'000;
    m.Eläinmäärät[EläinLaji::Nauta] = {20, 0, 0, 2};
    m.Eläinmäärät[EläinLaji::Kana] = {20, 0, 0, 2};
    m.Pelto = 10;
    // Every question in the message window is answered yes, so each offer that shows is taken.
    p.t.ui.oletusVastaus = "Kyllä";
    Päivänkulku kulku(naapuritPelille(p.kansio.kansiot));
    int hyväksytty = 0;
    päivät(p, kulku, 5 * 360, [&] {
        if (m.Sopimukset.Sopimuksia.empty())
            return;
        // Free slots are counted before accepting, so only an offer that found a free slot counts
        // as accepted.
        const int vapaita = vapaaPaikka(m);
        p.tee("accept-offer");
        hyväksytty += vapaita > 0;
    });
    // Error reports come as Yes/No boxes, so none may have been asked. On failure the first one is
    // printed.
    EXPECT_TRUE(p.t.ui.kysymykset.empty()) << p.t.ui.kysymykset.front();
    // 5 × 360 days from 1980 end in 1985.
    EXPECT_EQ(m.Vuosi, 1985);
    int käynnissä = 0;
    for (int n = 1; n <= 3; ++n)
        käynnissä += !m.Sopimus[n].Tuote.empty();
    // Every accepted contract was settled to its end or still runs.
    EXPECT_EQ(m.OnnistuneetSopimukset + m.EpäonnistuneetSopimukset + käynnissä, hyväksytty);
    // At least one contract has to succeed, and a popup has to announce a bonus.
    EXPECT_GE(m.OnnistuneetSopimukset, 1);
    EXPECT_TRUE(std::any_of(p.t.ui.ponnahdukset.begin(), p.t.ui.ponnahdukset.end(),
                            [](const std::string& t) { return t.find(" bonuksen") != std::string::npos; }));
}
