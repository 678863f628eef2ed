// The quit question.
#include "core/mainwindow/quit.h"

#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using test::TestPeli;

TEST(Lopetus, OnlyKylläQuits)
{
    for (const char* vastaus : {"Kyllä", "Ei"}) {
        TestPeli t;
        t.m.Äänitehosteet = true;
        t.ui.vastaukset = {vastaus};
        LopetusKysymys(t.p);
        ASSERT_EQ(t.ui.viestit.size(), 1u);
        EXPECT_EQ(t.ui.viestit[0], "Oletko varma että lopetat pelin suoraan ilman eläkkeelle siirtymistä?");
        EXPECT_EQ(t.m.ViestiTyyppi, 1);
        // The quit button's click; the question creates the message window, its answer clicks and
        // the window draws its next background.
        EXPECT_EQ(t.ui.äänet.size(), 2u);
        EXPECT_EQ(t.rnd.nostoja(), 4u);
        EXPECT_EQ(t.ui.lopetuksia, std::string(vastaus) == "Kyllä" ? 1 : 0) << vastaus;
    }
}
