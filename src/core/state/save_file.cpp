// The save text, written and read by the entry table.
#include "core/state/save_file.h"

#include "core/state/save_tables.h"

#include <limits>
#include <tuple>

namespace vorna {

namespace {

// Writing: the fields read through a const record.
void kirjoitaJakso(const TallennusJakso& j, Muuttujat& m, std::vector<std::string>& out)
{
    for (int i = 0; i < j.määrä; ++i) {
        std::visit(Yhdistä{
                       [&](Pääsy<float> f) {
                           Pääsy<float> kirjoitettava = j.kirjoitettava ? j.kirjoitettava : f;
                           out.push_back(printForm(csng(kirjoitettava(m, i))));
                       },
                       [&](Pääsy<bool> f) {
                           bool b = f(m, i);
                           out.push_back(j.muoto == Muoto::Valintaruutu ? printForm(b ? 1 : 0) : printForm(b));
                       },
                       [&](Pääsy<std::string> f) { out.push_back(f(m, i)); },
                       [&](Pääsy<std::vector<std::string>> f) {
                           const std::vector<std::string>& lista = f(m, i);
                           if (j.muoto == Muoto::ListanMäärä)
                               out.push_back(printForm(static_cast<long long>(lista.size())));
                           else
                               out.insert(out.end(), lista.begin(), lista.end());
                       },
                       [&](auto f) { out.push_back(printForm(static_cast<long long>(f(m, i)))); },
                   },
                   j.kenttä);
    }
}

// Throws VirheellinenArvo when v lies outside [pienin, suurin] or is not a whole number of steps
// above pienin. For example, with pienin 10 and askel 5, 25 passes, but 27 fails because (27 - 10)
// % 5 = 2. An entry with no rajat accepts every value.
void tarkistaRajat(const TallennusJakso& j, double v)
{
    if (!j.rajat)
        return;
    const Rajat& r = *j.rajat;
    if (v < static_cast<double>(r.pienin) || v > static_cast<double>(r.suurin)
        || (r.askel != 1 && static_cast<long long>(v - static_cast<double>(r.pienin)) % r.askel != 0))
        throw AjoVirhe(Virhe::VirheellinenArvo);
}

// A text the save could not write again (a line end or a code that scrambles into one) is refused.
const std::string& tekstiksi(const std::string& rivi)
{
    if (rivi.find_first_of("\a\n") != std::string::npos)
        throw AjoVirhe(Virhe::VirheellinenArvo);
    return rivi;
}

// Picks the parser by the field's integer type: uint8_t goes to parseByte, int16_t to parseInt16,
// and every other type to parseInt32.
template <class T>
T luvuksi(std::string_view rivi)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        return parseByte(rivi);
    else if constexpr (std::is_same_v<T, int16_t>)
        return parseInt16(rivi);
    else
        return parseInt32(rivi);
}

// Reading: the lines one after another; a list's count waits for its items.
class Lukija {
public:
    explicit Lukija(const std::vector<std::string>& rivit) : rivit_(rivit) {}

    // The scalar forms parse and check the line before assigning, so a throw leaves such a field
    // unchanged. A list field may already be cleared or partly filled when its read throws.
    void lue(const TallennusJakso& j, Muuttujat& m, int i)
    {
        std::visit(Yhdistä{
                       [&](Pääsy<float> f) {
                           float v = parseFloat(rivi());
                           tarkistaRajat(j, v);
                           f(m, i) = v;
                       },
                       [&](Pääsy<bool> f) {
                           if (j.muoto == Muoto::Valintaruutu) {
                               // A check box is read as a number and range-checked. Any nonzero
                               // value then counts as true.
                               int16_t v = parseInt16(rivi());
                               tarkistaRajat(j, v);
                               f(m, i) = v != 0;
                           } else {
                               f(m, i) = parseBool(rivi());
                           }
                       },
                       [&](Pääsy<std::string> f) { f(m, i) = tekstiksi(rivi()); },
                       [&](Pääsy<std::vector<std::string>> f) { lueLista(j, f(m, i)); },
                       [&](auto f) {
                           using T = std::remove_reference_t<decltype(f(m, i))>;
                           T v = luvuksi<T>(rivi());
                           tarkistaRajat(j, v);
                           f(m, i) = v;
                       },
                   },
                   j.kenttä);
    }

private:
    // Each call consumes exactly one line. Reading past the end throws LuettuYliLopun without
    // advancing.
    const std::string& rivi()
    {
        if (seuraava_ >= rivit_.size())
            throw AjoVirhe(Virhe::LuettuYliLopun);
        return rivit_[seuraava_++];
    }

    void lueLista(const TallennusJakso& j, std::vector<std::string>& lista)
    {
        // The count entry clears the list and zeroes odottavat_ before parsing. A count that fails
        // to parse or is negative therefore leaves the following items entry reading zero lines.
        if (j.muoto == Muoto::ListanMäärä) {
            lista.clear();
            odottavat_ = 0;
            int32_t n = parseInt32(rivi());
            if (n < 0)
                throw AjoVirhe(Virhe::VirheellinenArvo);
            odottavat_ = static_cast<size_t>(n);
            return;
        }
        // A count beyond the file's end takes the lines there are and then reports the end.
        size_t n = odottavat_;
        odottavat_ = 0;
        // With a count of 5 and 3 lines left, the loop reads the 3 lines and then throws
        // LuettuYliLopun.
        size_t saatavilla = std::min(n, rivit_.size() - seuraava_);
        for (size_t k = 0; k < saatavilla; ++k) {
            const std::string& r = rivit_[seuraava_++];
            if (r.find_first_of("\a\n") != std::string::npos) {
                // Skips the remaining counted items that are present, so the next entry starts
                // after the list. For example, with saatavilla 4 and a bad item at k = 1,
                // seuraava_ is already past that item, and 4 - 1 - 1 = 2 more lines are skipped,
                // which puts it past all four.
                seuraava_ += saatavilla - k - 1;
                throw AjoVirhe(Virhe::VirheellinenArvo);
            }
            lista.push_back(r);
        }
        if (saatavilla < n)
            throw AjoVirhe(Virhe::LuettuYliLopun);
    }

    // Only a reference is kept, so the lines passed in must outlive the Lukija.
    const std::vector<std::string>& rivit_;
    size_t seuraava_ = 0;
    size_t odottavat_ = 0;
};

} // namespace

// Walks tallennusJaksot in table order. That is the same order lueTilanneRivit reads, so a count
// line always precedes the items it counts.
std::vector<std::string> tilanneRivit(const Muuttujat& m)
{
    // The table's fields are reached through non-const references; writing only reads them.
    Muuttujat& luettava = const_cast<Muuttujat&>(m);
    std::vector<std::string> out;
    out.reserve(400);
    for (const TallennusJakso& j : tallennusJaksot)
        kirjoitaJakso(j, luettava, out);
    return out;
}

void tuoRajoihin(Muuttujat& m)
{
    const auto rajoissa = [](const Rajat& r, double v) -> double {
        // The negated comparison also catches NaN, which becomes pienin.
        if (!(v >= static_cast<double>(r.pienin))) // below, or no number
            return static_cast<double>(r.pienin);
        if (v > static_cast<double>(r.suurin))
            v = static_cast<double>(r.suurin);
        // For example, with pienin 10, askel 5 and v 27, 17 % 5 = 2, so v becomes 25.
        if (r.askel != 1) // down to a step, which stays within the range
            v -= static_cast<double>(static_cast<long long>(v - static_cast<double>(r.pienin)) % r.askel);
        return v;
    };
    for (const TallennusJakso& j : tallennusJaksot) {
        // Entries without rajat are left as they are, whatever their value.
        if (!j.rajat)
            continue;
        for (int i = 0; i < j.määrä; ++i) {
            std::visit(Yhdistä{
                           [&](Pääsy<float> f) { f(m, i) = static_cast<float>(rajoissa(*j.rajat, f(m, i))); },
                           [&](Pääsy<bool>) {}, // a check box is 0 or 1 already
                           [&](Pääsy<std::string>) {},
                           [&](Pääsy<std::vector<std::string>>) {},
                           [&](auto f) {
                               using T = std::remove_reference_t<decltype(f(m, i))>;
                               // Integer fields go through double for the clamp and are cast back
                               // to their own type.
                               f(m, i) = static_cast<T>(rajoissa(*j.rajat, f(m, i)));
                           },
                       },
                       j.kenttä);
        }
    }
}

void tuoPelinAikaan(Muuttujat& m)
{
    // The tuples compare year first, then month, then day. So 31.5.1980 and the blank 0.0.0 both
    // become 1.6.1980, while 2.6.1980 stays.
    if (std::tuple(m.Vuosi, m.Kuukausi, m.Päivä) < std::tuple(int16_t{1980}, uint8_t{6}, uint8_t{1})) {
        m.Päivä = 1;
        m.Kuukausi = 6;
        m.Vuosi = 1980;
    }
}

bool lueTilanneRivit(const std::vector<std::string>& rivit, Muuttujat& m,
                     const std::function<bool(const AjoVirhe&)>& raportoi)
{
    // A single Lukija serves the whole table. Lines are consumed in entry order, and a count
    // entry's odottavat_ carries over to the list entry after it.
    Lukija lukija(rivit);
    for (const TallennusJakso& j : tallennusJaksot) {
        for (int i = 0; i < j.määrä; ++i) {
            try {
                lukija.lue(j, m, i);
            } catch (const AjoVirhe& e) {
                // When raportoi allows going on, the next field reads from wherever the reader
                // stopped. When it refuses, the fields read so far stay in m.
                if (!raportoi(e))
                    return false;
            }
        }
    }
    return true;
}

} // namespace vorna
