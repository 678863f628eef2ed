// The windows of the game by name.
#include "ui/shell/ikkunat.h"

#include "core/state/window_creation.h"
#include "ui/shell/lomake.h"
#include "ui/shell/sovellus.h"

namespace vorna {

void Ikkunat::rekisteröi(const QString& nimi, Tehdas tehdas) { tehtaat_.insert(nimi, std::move(tehdas)); }

Lomake* Ikkunat::olemassa(const QString& nimi) const
{
    auto it = ikkunat_.find(nimi);
    return it == ikkunat_.end() ? nullptr : it->data();
}

Lomake* Ikkunat::hae(const QString& nimi)
{
    if (Lomake* l = olemassa(nimi))
        return l;
    auto tehdas = tehtaat_.find(nimi);
    if (tehdas == tehtaat_.end())
        return nullptr;
    // Its load's draws are core's: made now unless the game's rules have created it already.
    LuoIkkuna(sovellus_.peli(), nimi.toStdString());
    Lomake* l = (*tehdas)(sovellus_);
    ikkunat_.insert(nimi, l); // a touch from its own load set-up finds it
    l->lataa();
    return l;
}

void Ikkunat::pura(const QString& nimi)
{
    Lomake* l = olemassa(nimi);
    if (!l)
        return;
    ikkunat_.remove(nimi);
    PuraIkkuna(sovellus_.peli(), nimi.toStdString());
    l->piilota();
    l->deleteLater();
}

} // namespace vorna
