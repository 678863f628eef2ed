// Test games for the save.
#include "support/saved_game.h"

#include "core/state/save_signature.h"
#include "core/state/save_tables.h"
#include "core/state/scramble.h"
#include "core/state/text_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

namespace vorna::test {

namespace {
// A value for entry n of a run, inside the run's range.
long long arvoRajoissa(const TallennusJakso& j, int n, long long oletus)
{
    // A run with no limits keeps the default as it is, whatever its size.
    if (!j.rajat)
        return oletus;
    const Rajat& r = *j.rajat;
    // A default already inside the range and on a step is kept: with pienin 0, suurin 100 and
    // askel 5, a default of 10 stays 10.
    if (oletus >= r.pienin && oletus <= r.suurin && (oletus - r.pienin) % r.askel == 0)
        return oletus;
    // Unsigned: an open upper end does not overflow the count of steps.
    auto askelia = static_cast<unsigned long long>(r.suurin - r.pienin) / static_cast<unsigned long long>(r.askel) + 1;
    // Otherwise entry n wraps through the range's steps: with pienin 1, suurin 3 and askel 1 there
    // are (3 - 1) / 1 + 1 = 3 steps, so n = 7 gives 1 + 7 % 3 = 2.
    return r.pienin + static_cast<long long>(static_cast<unsigned long long>(n) % askelia) * r.askel;
}

} // namespace

Muuttujat täysiPeli()
{
    Muuttujat m;
    // Each entry's value comes from its index n across the whole save (the run's first index plus
    // i), so entries in different runs get different inputs.
    for (const TallennusJakso& j : tallennusJaksot) {
        for (int i = 0; i < j.määrä; ++i) {
            int n = j.ensimmäinen + i;
            // The access type picks the value. Floats get 1.25n + 0.5 (n = 4 gives 5.5), bytes n %
            // 256, int16 -7n and int32 1000n + 7, each integer moved into the run's range by
            // arvoRajoissa. Bools are true on every third index.
            std::visit(Yhdistä{
                           [&](Pääsy<float> f) { f(m, i) = static_cast<float>(n) * 1.25f + 0.5f; },
                           [&](Pääsy<uint8_t> f) { f(m, i) = static_cast<uint8_t>(arvoRajoissa(j, n, n % 256)); },
                           [&](Pääsy<int16_t> f) { f(m, i) = static_cast<int16_t>(arvoRajoissa(j, n, -7 * n)); },
                           [&](Pääsy<int32_t> f) { f(m, i) = static_cast<int32_t>(arvoRajoissa(j, n, 1000LL * n + 7)); },
                           [&](Pääsy<bool> f) { f(m, i) = n % 3 == 0; },
                           [&](Pääsy<std::string> f) { f(m, i) = "Teksti " + std::to_string(n); },
                           [&](Pääsy<std::vector<std::string>> f) {
                               // For n = 2 the list is "2,5", "-2" and "0".
                               f(m, i) = {std::to_string(n) + ",5", "-" + std::to_string(n), "0"};
                           },
                       },
                       j.kenttä);
        }
    }
    // These fixed values must come after the loop, or the loop would overwrite them with its own.
    m.OhjelmanVersio = 1.5f;
    m.Pelaaja = "Äijä ÿþý";
    m.Raha = 12345678.0f;
    // With its product empty, slot 2 reads as free.
    m.Sopimus[2].Tuote.clear(); // a free contract slot
    m.Käyrät.Rakennuksia.clear();
    m.Käyrät.Netto = {"Pässi", "", "1E+07"};
    m.Eläimet.Raja = {"5", "2", "0", "1", "8", "1", "20", "2", "3", "1"}; // as the boxes leave them
    m.Hevostalli.rulla = 3;
    m.RatsastustunninHinta = 80;
    return m;
}

TilapäinenKansio::TilapäinenKansio()
{
    // The folder name holds the process id, the suite and the test, so parallel processes and
    // separate tests each get their own folder. remove_all clears what an earlier run of the same
    // name left behind.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path juuri = std::filesystem::temp_directory_path()
        / ("vorna_save_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(juuri);
    // Both folders sit under one root, and the destructor removes that root as the data folder's
    // parent.
    kansiot = {juuri / "ohjelma", juuri / "Data"};
    std::filesystem::create_directories(kansiot.ohjelma);
    std::filesystem::create_directories(kansiot.data);
}

TilapäinenKansio::~TilapäinenKansio()
{
    std::error_code ec;
    // Write permission goes back on the data folder before the removal, so a test that took it
    // away still gets its folder deleted. The error_code overloads keep the destructor from
    // throwing.
    std::filesystem::permissions(kansiot.data, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(kansiot.data.parent_path(), ec);
}

std::vector<std::string> TilapäinenKansio::tiedostot() const
{
    std::vector<std::string> nimet;
    // directory_iterator gives no set order, hence the sort.
    for (const auto& e : std::filesystem::directory_iterator(kansiot.data))
        nimet.push_back(e.path().filename().string());
    std::sort(nimet.begin(), nimet.end());
    return nimet;
}

void kirjoitaTilanne(const Kansiot& kansiot, const std::string& nimi, const std::vector<std::string>& rivit)
{
    // The signature is computed from the scrambled bytes, not from the plain lines, and written
    // beside the .sav under the same name.
    std::string sav = SekoitaTiedosto(rivit);
    writeBytesAtomically(kansiot.data / (nimi + ".sav"), sav);
    writeBytesAtomically(kansiot.data / (nimi + ".fxf"), tarkisteTiedosto(sav));
}

} // namespace vorna::test
