// The start window `Alku`.
#include "ui/start/alku.h"

#include "ui/shell/sovellus.h"

namespace vorna {

Alku::Alku(Sovellus& s) : Lomake(s, Nimi) {}

void Alku::lataa() {}

void Alku::aktivoitu() {}

void näytäAlku(Sovellus& s)
{
    if (Lomake* alku = s.ikkunat().hae(Alku::Nimi))
        alku->näytä();
}

} // namespace vorna
