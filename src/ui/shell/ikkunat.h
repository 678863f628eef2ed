// The windows of the game by name: each is created on its first touch, which runs its load
// set-up, and lives until it is unloaded; the next touch then creates it afresh. Creating and
// unloading are told to core, which makes the load's draws (core/state/window_creation.h).
#pragma once

#include "ui/shell/lomake.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>

namespace vorna {

class Lomake;
class Sovellus;

class Ikkunat {
public:
    using Tehdas = std::function<Lomake*(Sovellus&)>;

    explicit Ikkunat(Sovellus& sovellus) : sovellus_(sovellus) {}

    // Makes a window known by its name (window_list.cpp does this for every window).
    void rekisteröi(const QString& nimi, Tehdas tehdas);
    template <class T>
    void rekisteröi()
    {
        rekisteröi(T::Nimi, [](Sovellus& s) -> Lomake* { return new T(s); });
    }
    bool tunnettu(const QString& nimi) const { return tehtaat_.contains(nimi); }

    // The window, created (and its load set-up run) if it does not exist; null for a window the
    // game does not have yet.
    Lomake* hae(const QString& nimi);
    template <class T>
    T& hae()
    {
        return static_cast<T&>(*hae(QString::fromUtf8(T::Nimi)));
    }
    // The window if it exists, without creating it.
    Lomake* olemassa(const QString& nimi) const;

    // Unloads the window: it is hidden at once and destroyed when the event loop next runs.
    void pura(const QString& nimi);

private:
    Sovellus& sovellus_;
    QHash<QString, Tehdas> tehtaat_;
    QHash<QString, QPointer<Lomake>> ikkunat_;
};

// Registers every window of the game (window_list.cpp).
void rekisteröiIkkunat(Ikkunat& ikkunat);

} // namespace vorna
