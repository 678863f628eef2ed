// Price terms of the products.
#include "core/products/prices.h"

#include "core/products/product_tables.h"

namespace vorna {

int16_t vuodenaikaLisä(TuoteLaji::Arvo k, std::string_view vuodenaika)
{
    // Looks the text up among the four names; the matching index is the column of vuodenaikaLisät.
    for (int s = 0; s < Vuodenaika::Lukumäärä; ++s)
        if (vuodenaika == vuodenajanNimi[s])
            return vuodenaikaLisät[k][s];
    return 0;
}

double markkinaHinta(const Muuttujat& m, TuoteLaji::Arvo k)
{
    // Added in double, so a large base price plus change cannot overflow 16 bits here.
    return static_cast<double>(m.PerusHinta[k]) + static_cast<double>(m.Kurssi[k]);
}

double yksikköHinta(const Muuttujat& m, TuoteLaji::Arvo k)
{
    return markkinaHinta(m, k) + vuodenaikaLisä(k, m.Vuodenaika);
}

double varastonArvo(const Muuttujat& m, TuoteLaji::Arvo k)
{
    const double arvo = yksikköHinta(m, k) * static_cast<double>(m.Varasto[k]);
    // A negative price or a negative stock, but not both, gives a negative product, read as 0.
    return arvo < 0 ? 0.0 : arvo;
}

} // namespace vorna
