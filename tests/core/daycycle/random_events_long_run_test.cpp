// Decades of days on each difficulty: every event number comes up, and no event raises an error
// report or leaves a head count, a worker count or a building size below zero.
#include "core/daycycle/random_events.h"

#include "core/daycycle/day_step.h"
#include "core/daycycle/month_end.h"
#include "core/start/new_game.h"
#include "core/state/tables.h"
#include "support/recording_start_view.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cmath>

using namespace vorna;
using namespace vorna::test;

namespace {

// A new game grown into a farm on which most events find what they need.
void kasvataTila(Muuttujat& m, int vaikeus)
{
    m.NavetanKoko = 400;
    m.SiilonKoko = 2000;
    m.VarastonKoko = 3000;
    m.Raha = 60000;
    for (auto& laji : m.Eläinmäärät)
        laji = {30, 10, 5, 8};
    m.Rakennus.fill(1);
    m.TuotantoTaso.fill(80);
    for (int k = 0; k < TyöntekijäLaji::Lukumäärä; ++k)
        m.Työntekijät[k] = 2;
    // Only the first difficulty beyond zero gets a bookkeeper, so the accounting-error events meet
    // farms both with and without one.
    m.Työntekijät[TyöntekijäLaji::Kirjanpitäjä] = vaikeus == 1 ? 1 : 0;
    m.Metsä = 3;
    m.MetsääJäljellä = 100;
    m.Pelto = 20;
    m.Laidunmaa = 10;
    m.Varasto.fill(50);
    m.Varasto[TuoteLaji::Rehu] = 2000;
    // Each of these supplies is recorded twice, as an owned flag and as a named entry in the
    // supply list.
    for (int i : {Tarvike::Palohälyttimet, Tarvike::Kaivo, Tarvike::Traktori, Tarvike::Lypsykone}) {
        m.OmatTarvikkeet[i] = true;
        m.Tarvikkeet.Tavarat.emplace_back(tarvikkeenNimi[i]);
    }
    for (int v = 0; v < VakuutusLaji::Lukumäärä; ++v)
        m.Pankki.Vakuutus[v] = (v + vaikeus) % 2 == 0;
}

// ASSERT here only returns from this helper, so the day loop checks HasFatalFailure afterwards to
// stop.
void tarkistaRajat(const Muuttujat& m)
{
    for (const auto& laji : m.Eläinmäärät)
        for (int32_t n : laji)
            ASSERT_GE(n, 0);
    for (int32_t n : m.Työntekijät)
        ASSERT_GE(n, 0);
    ASSERT_GE(m.NavetanKoko, 0.0f);
    ASSERT_GE(m.SiilonKoko, 0.0f);
    ASSERT_GE(m.VarastonKoko, 0.0f);
    ASSERT_TRUE(std::isfinite(m.Raha));
    ASSERT_GE(m.Päivä, 1);
    ASSERT_LE(m.Päivä, 30);
}

} // namespace

TEST(RandomEventsLongRun, EveryNumberOnEveryDifficultyWithoutAnErrorReport)
{
    for (int vaikeus = 0; vaikeus < Vaikeusaste::Lukumäärä; ++vaikeus) {
        SCOPED_TRACE(vaikeusasteenNimi[vaikeus]);
        TestPeli t;
        // Questions get "Kyllä" on the first difficulty and "Ei" on the rest, so both answers are
        // exercised.
        t.ui.oletusVastaus = vaikeus == 0 ? "Kyllä" : "Ei";
        RecordingStartView näkymä;
        UudenPelinValinnat v;
        v.nimi = "Sattuma";
        v.vaikeus = vaikeusasteenNimi[vaikeus];
        v.tavoite = tavoitteenListaTeksti[Pelimoodi::Vapaa];
        ASSERT_TRUE(HyväksyUusiPeli(t.p, v) && UusiPeli(t.p, v, näkymä));
        kasvataTila(t.m, vaikeus);

        // Sixty-one bits let each returned number index its own bit; bit 0 is set whenever
        // Sattumat returns 0.
        std::bitset<61> nähty;
        int tapahtumia = 0;
        Naapurit n;
        n.Sattumat = [&](Peli& p, const Naapurit& nn) {
            const size_t ennen = t.ui.tapahtumat.size();
            nähty.set(static_cast<size_t>(Sattumat(p, nn)));
            // The comparison adds 1 only when the call added an event line.
            tapahtumia += t.ui.tapahtumat.size() > ennen;
        };
        Päivänkulku kulku(n);
        int päiviä = 0;
        // Bit 0 is left out of the count, so the loop ends once all 60 numbers are seen or after
        // 360 × 60 days.
        while ((nähty.count() - nähty.test(0)) < 60 && päiviä < 360 * 60) {
            ASSERT_TRUE(kulku.SeuraavaPäivä(t.p));
            ++päiviä;
            if (!t.ui.raportit.empty() && t.m.Päivä == 1)
                SuljeKuukausiRaportti(t.p);
            // The streamed front() is evaluated only on failure, when the queue is not empty.
            ASSERT_TRUE(t.ui.kysymykset.empty()) << t.ui.kysymykset.front();
            tarkistaRajat(t.m);
            if (HasFatalFailure())
                return;
        }
        for (int N = 1; N <= 60; ++N)
            EXPECT_TRUE(nähty.test(static_cast<size_t>(N))) << N;
        EXPECT_GT(tapahtumia, 50) << päiviä << " days";
    }
}
