// The save file's 322 entries in file order.
#include "core/state/save_tables.h"

#include "core/state/limits.h"
#include "core/state/tables.h"

namespace vorna {

namespace {

// A field of the record, a field of one of its parts, an item of an array (from `alku` on).
template <auto M>
constexpr auto yksi = +[](Muuttujat& m, int) -> auto& { return m.*M; };
// Each accessor is a captureless lambda turned into a plain function pointer by unary plus, so it
// fits Pääsy and the Kenttä variant; single-field accessors ignore the index.
template <auto O, auto M>
constexpr auto osan = +[](Muuttujat& m, int) -> auto& { return (m.*O).*M; };
// alku shifts the array index: the run at entry 86 uses alku 4, so its items 0..8 reach
// Rakennus[4..12], continuing after Rakennus[0..3] at entries 81..84 with VarastonKoko at entry 85
// between them.
template <auto M, int alku = 0>
constexpr auto alkio = +[](Muuttujat& m, int i) -> auto& { return (m.*M)[alku + i]; };
template <auto O, auto M>
constexpr auto osanAlkio = +[](Muuttujat& m, int i) -> auto& { return ((m.*O).*M)[i]; };

// Head counts species by species, the group varying fastest.
constexpr Pääsy<int32_t> eläinmäärä = [](Muuttujat& m, int i) -> int32_t& {
    // The row index changes only after every group of that row has been taken, so the 24 entries
    // fill the table row by row.
    return m.Eläinmäärät[i / EläinRyhmä::Lukumäärä][i % EläinRyhmä::Lukumäärä];
};
// Land price changes in the file's own order: field, forest, waste land, pasture.
constexpr Pääsy<int32_t> maaKurssi = [](Muuttujat& m, int i) -> int32_t& {
    // Maps the file position to the MaaLaji index, so item 2 (entry 77) is Joutomaa whatever
    // MaaLaji's own order is.
    constexpr std::array<MaaLaji::Arvo, MaaLaji::Lukumäärä> järjestys = {
        MaaLaji::Pelto, MaaLaji::Metsä, MaaLaji::Joutomaa, MaaLaji::Laidunmaa};
    return m.MaaKurssi[järjestys[i]];
};
// Construction slots slot by slot: days left, then the amount added.
constexpr Pääsy<int16_t> rakennustyö = [](Muuttujat& m, int i) -> int16_t& {
    // Row i / RakennusTyöSarake::Lukumäärä, column i % that count: all columns of one slot come
    // before the next slot.
    return m.Rakennustyö[i / RakennusTyöSarake::Lukumäärä][i % RakennusTyöSarake::Lukumäärä];
};
// The bookkeeper's lines in the panel's order.
constexpr Pääsy<bool> myy = [](Muuttujat& m, int i) -> bool& {
    // kirjanpitoRivit turns the panel line into a product: entry 133 (i 0) is the Kananmuna flag,
    // entry 134 the Maito flag.
    return m.Tuotteet.Myy[kirjanpitoRivit[i].tuote];
};
constexpr Pääsy<std::string> tyyli = [](Muuttujat& m, int i) -> std::string& {
    return m.Tuotteet.Tyyli[kirjanpitoRivit[i].tuote];
};
// A contract slot: its product, then amount, payment, penalty and months left.
template <int n>
constexpr auto sopimuksenTuote = +[](Muuttujat& m, int) -> std::string& { return m.Sopimus[n].Tuote; };
template <int n>
constexpr auto sopimuksenLuku = +[](Muuttujat& m, int i) -> int32_t& {
    // i 0..3 picks the member through pointers to members: entry 261 is item 2 of the run at 259,
    // contract 1's Sakko.
    constexpr std::array<int32_t SopimusTiedot::*, 4> luvut = {
        &SopimusTiedot::Määrä, &SopimusTiedot::Hinta, &SopimusTiedot::Sakko, &SopimusTiedot::Kesto};
    return m.Sopimus[n].*luvut[i];
};

using M = Muuttujat;
using enum Muoto;

// Load limits shared by many rows; an omitted top stays at the largest long long, so
// eiNegatiivinen only forbids values below 0.
constexpr Rajat totuusarvo{0, 1};
constexpr Rajat eiNegatiivinen{0};
constexpr Rajat päät{0, enintäänPäitä};
constexpr Rajat työntekijät{0, enintäänTyöntekijöitä};
constexpr Rajat hehtaarit{0, enintäänHehtaareja};
constexpr Rajat tasot{0, enintäänTasoja};
// A top only: a storm may take a small building below 0.
constexpr Rajat enintään(long long suurin) { return {std::numeric_limits<long long>::min(), suurin}; }

} // namespace

// Sixty-nine runs, each written as first entry, count, form, accessor, optional limits and
// optional write accessor. Entry 1 is read into TilanteenVersio but written from OhjelmanVersio.
// Entry 119 allows 20 to 100 in steps of 20, the five values of ratsastustunninHinnat. Each chart
// list takes two rows, its count then its lines, through the same accessor.
constexpr std::array<TallennusJakso, 69> jaksot = {{
    {1, 1, Liuku, yksi<&M::TilanteenVersio>, {}, yksi<&M::OhjelmanVersio>},
    {2, 1, Teksti, yksi<&M::Pelaaja>},
    {3, 1, Liuku, yksi<&M::Raha>},
    {4, 1, Liuku, yksi<&M::Laina>},
    {5, 1, Liuku, yksi<&M::Talletus>, enintään(enintäänTalletusta)},
    {6, 1, Luku, yksi<&M::LyhennysVapaa>},
    // Day 31 is the month end's own; a save holding it (the month closed) loads as day 1 of the
    // next month.
    {7, 1, Luku, yksi<&M::Päivä>, Rajat{1, 31}},
    {8, 1, Luku, yksi<&M::Kuukausi>, Rajat{1, 12}},
    {9, 1, Luku, yksi<&M::Vuosi>, Rajat{1980}},
    {10, 1, Luku, yksi<&M::Vaikeustaso>, Rajat{0, Vaikeusaste::Lukumäärä - 1}},
    {11, 24, Luku, eläinmäärä, päät},
    {35, 20, Liuku, alkio<&M::Varasto>, eiNegatiivinen},
    {55, 20, Luku, alkio<&M::Kurssi>},
    {75, 4, Luku, maaKurssi},
    {79, 1, Liuku, yksi<&M::NavetanKoko>, enintään(enintäänKokoa)},
    {80, 1, Liuku, yksi<&M::SiilonKoko>, enintään(enintäänKokoa)},
    {81, 4, Luku, alkio<&M::Rakennus>, tasot},
    {85, 1, Liuku, yksi<&M::VarastonKoko>, enintään(enintäänKokoa)},
    {86, 9, Luku, alkio<&M::Rakennus, 4>, tasot},
    {95, 1, Liuku, yksi<&M::Pelto>, hehtaarit},
    {96, 1, Liuku, yksi<&M::Metsä>, hehtaarit},
    {97, 1, Liuku, yksi<&M::Joutomaa>, hehtaarit},
    {98, 1, Luku, yksi<&M::MetsääJäljellä>},
    {99, 1, Liuku, yksi<&M::Laidunmaa>, hehtaarit},
    {100, 17, Luku, alkio<&M::Työntekijät>, työntekijät},
    {117, 1, Luku, yksi<&M::RatsastusTulot>},
    {118, 1, Liuku, yksi<&M::Myynnit>},
    {119, 1, Luku, yksi<&M::RatsastustunninHinta>, Rajat{20, 100, 20}},
    {120, 1, Vierityspalkki, osan<&M::Hevostalli, &HevostalliAsetukset::rulla>, Rajat{0, 4}},
    {121, 1, ListanMäärä, osan<&M::Käyrät, &KäyrätListat::LV>},
    {122, 1, ListanRivit, osan<&M::Käyrät, &KäyrätListat::LV>},
    {123, 1, ListanMäärä, osan<&M::Käyrät, &KäyrätListat::Netto>},
    {124, 1, ListanRivit, osan<&M::Käyrät, &KäyrätListat::Netto>},
    {125, 1, ListanMäärä, osan<&M::Käyrät, &KäyrätListat::Rahatila>},
    {126, 1, ListanRivit, osan<&M::Käyrät, &KäyrätListat::Rahatila>},
    {127, 1, ListanMäärä, osan<&M::Käyrät, &KäyrätListat::YHTPalkat>},
    {128, 1, ListanRivit, osan<&M::Käyrät, &KäyrätListat::YHTPalkat>},
    {129, 1, ListanMäärä, osan<&M::Käyrät, &KäyrätListat::Eläimiä>},
    {130, 1, ListanRivit, osan<&M::Käyrät, &KäyrätListat::Eläimiä>},
    {131, 1, ListanMäärä, osan<&M::Käyrät, &KäyrätListat::Rakennuksia>},
    {132, 1, ListanRivit, osan<&M::Käyrät, &KäyrätListat::Rakennuksia>},
    {133, 20, Valintaruutu, myy, totuusarvo},
    {153, 20, Teksti, tyyli},
    {173, 1, Vierityspalkki, osan<&M::Tuotteet, &TuotteetAsetukset::rulla>, Rajat{0, 1}},
    {174, 1, Teksti, yksi<&M::Tavoite>},
    {175, 16, Totuus, alkio<&M::Ylityö>},
    {191, 17, Luku, alkio<&M::Palkka>},
    {208, 5, Valintaruutu, osanAlkio<&M::Eläimet, &EläimetAsetukset::Teuras>, totuusarvo},
    {213, 10, Teksti, osanAlkio<&M::Eläimet, &EläimetAsetukset::Raja>},
    {223, 5, Valintaruutu, osanAlkio<&M::Pankki, &PankkiAsetukset::Vakuutus>, totuusarvo},
    {228, 30, Totuus, alkio<&M::OmatTarvikkeet>},
    {258, 1, Teksti, sopimuksenTuote<1>},
    {259, 4, Luku, sopimuksenLuku<1>},
    {263, 1, Teksti, sopimuksenTuote<2>},
    {264, 4, Luku, sopimuksenLuku<2>},
    {268, 1, Teksti, sopimuksenTuote<3>},
    {269, 4, Luku, sopimuksenLuku<3>},
    {273, 1, Luku, yksi<&M::OnnistuneetSopimukset>},
    {274, 1, Luku, yksi<&M::EpäonnistuneetSopimukset>},
    {275, 1, Valintaruutu, osan<&M::Pellot, &PellotAsetukset::Metsitä>, totuusarvo},
    {276, 1, Totuus, yksi<&M::KäytäLannoitetta>},
    {277, 32, Luku, rakennustyö},
    {309, 1, Totuus, yksi<&M::KäytäLautoja>},
    {310, 1, Luku, yksi<&M::Tähdet>, Rajat{0, 5}},
    {311, 1, Totuus, yksi<&M::TähtiJärjestelmä>},
    {312, 1, Liuku, yksi<&M::Aurinkoa>},
    {313, 1, Liuku, yksi<&M::Vettä>},
    {314, 1, Luku, yksi<&M::Lämpötila>},
    {315, 8, Luku, alkio<&M::TuotantoTaso>, Rajat{0, 100}},
}};

namespace {

// The runs follow each other without gaps from entry 1 to 322.
constexpr bool yhtenäinen()
{
    // Walks the runs expecting each to start where the last ended: {11, 24} moves seuraava from 11
    // to 35, where the next run begins.
    int seuraava = 1;
    for (const TallennusJakso& j : jaksot) {
        if (j.ensimmäinen != seuraava || j.määrä < 1)
            return false;
        seuraava += j.määrä;
    }
    // After the last run {315, 8} seuraava is 323, one past entry 322.
    return seuraava == tallennusMerkintöjä + 1;
}
// Checked at compile time, so an edited table with a gap, an overlap or an empty run does not
// build.
static_assert(yhtenäinen(), "the save's entries run from 1 to 322 without gaps");

// Each form has a field of its kind; a list's count stands right before its items.
constexpr bool muodotSopivat()
{
    for (size_t k = 0; k < jaksot.size(); ++k) {
        const TallennusJakso& j = jaksot[k];
        const Kenttä& f = j.kenttä;
        bool ok = false;
        switch (j.muoto) {
        case Luku:
            // A number may be stored in any of the three integer widths.
            ok = std::holds_alternative<Pääsy<uint8_t>>(f) || std::holds_alternative<Pääsy<int16_t>>(f)
                || std::holds_alternative<Pääsy<int32_t>>(f);
            break;
        case Liuku: ok = std::holds_alternative<Pääsy<float>>(f); break;
        case Totuus:
        case Valintaruutu: ok = std::holds_alternative<Pääsy<bool>>(f); break;
        case Teksti: ok = std::holds_alternative<Pääsy<std::string>>(f); break;
        // A scroll bar position is accepted only as a 16-bit field.
        case Vierityspalkki: ok = std::holds_alternative<Pääsy<int16_t>>(f); break;
        case ListanMäärä:
            // A count row must be a single entry followed directly by its lines row.
            ok = j.määrä == 1 && k + 1 < jaksot.size() && jaksot[k + 1].muoto == ListanRivit
                && std::holds_alternative<Pääsy<std::vector<std::string>>>(f);
            break;
        case ListanRivit:
            // The lines row must use the very same accessor as the count before it, so both rows
            // address one list.
            ok = j.määrä == 1 && k > 0 && jaksot[k - 1].muoto == ListanMäärä
                && std::holds_alternative<Pääsy<std::vector<std::string>>>(f)
                && std::get<Pääsy<std::vector<std::string>>>(f)
                    == std::get<Pääsy<std::vector<std::string>>>(jaksot[k - 1].kenttä);
            break;
        }
        // A write accessor is allowed only on a float field, as entry 1 uses it.
        if (!ok || (j.kirjoitettava && !std::holds_alternative<Pääsy<float>>(f)))
            return false;
    }
    return true;
}
// Also at compile time: a form paired with the wrong field type or a split list pair stops the
// build.
static_assert(muodotSopivat(), "every entry's form fits its field");

} // namespace

// The constexpr table copied into the exported object that other files read through the header.
const std::array<TallennusJakso, 69> tallennusJaksot = jaksot;

} // namespace vorna
