// The game's pictures: "\Kuvat\..." paths of the program folder, letter case ignored. A file is
// decoded once while anything holds its picture: every caller gets the same shared copy, and the
// store lets a picture go as soon as nobody else holds it.
#pragma once

#include "core/state/paths.h"

#include <QCursor>
#include <QPixmap>
#include <QString>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace vorna::platform {

class Kuvasto {
public:
    explicit Kuvasto(Kansiot kansiot);

    // The picture of a game path ("\Kuvat\lumo.jpg"). A missing or unreadable file gives an empty
    // picture and is reported once per run (the first such file is named).
    QPixmap kuva(std::string_view polku);
    // The picture's size read from the file's header, without decoding it; invalid when the file
    // is missing or unreadable (nothing is reported).
    QSize koko(std::string_view polku) const;
    // A mouse cursor from an icon file; the arrow when the file is missing (reported like a picture).
    QCursor kursori(std::string_view polku, int kuumaX = 0, int kuumaY = 0);
    // True when the file exists (no report).
    bool löytyy(std::string_view polku) const;

    // Where the one-time report goes (default: the plain message box).
    void asetaIlmoittaja(std::function<void(const QString&)> ilmoittaja) { ilmoittaja_ = std::move(ilmoittaja); }
    const Kansiot& kansiot() const { return kansiot_; }
    // True the first time a notice of this name is asked for in this run.
    bool kerranAjossa(const std::string& ilmoitus) { return ilmoitetut_.insert(ilmoitus).second; }

    // Lets go of the pictures that only the store holds (whoever lets a large picture go calls it).
    void siivoa();

private:
    void puuttuu(std::string_view polku);

    Kansiot kansiot_;
    std::function<void(const QString&)> ilmoittaja_;
    std::set<std::string> ilmoitetut_;
    std::map<std::filesystem::path, QPixmap> muisti_; // by the file found
};

} // namespace vorna::platform
