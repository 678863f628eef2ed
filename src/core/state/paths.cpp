// Where the game's files live, matched without regard to letter case.
#include "core/state/paths.h"

#include "core/state/numerics.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace vorna {

std::string foldCase(std::string_view s)
{
    std::string out(s);
    for (size_t i = 0; i < out.size(); ++i) {
        auto c = static_cast<unsigned char>(out[i]);
        // ASCII capitals get 32 added to become small letters.
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            auto n = static_cast<unsigned char>(out[i + 1]);
            // In UTF-8, a 0xC3 lead byte followed by 0x80..0x9E, excluding 0x97, is a capital
            // Latin-1 letter. Adding 0x20 to the second byte gives the small letter, so Ä (C3 84)
            // becomes ä (C3 A4). The second byte is skipped whether or not it changed.
            if (n >= 0x80 && n <= 0x9E && n != 0x97)
                out[i + 1] = static_cast<char>(n + 0x20);
            ++i;
        }
    }
    return out;
}

bool nimiEnnen(std::string_view a, std::string_view b)
{
    const std::string fa = foldCase(a), fb = foldCase(b);
    // Folded names decide the order first; equal folds fall back to the raw bytes so the order
    // stays total. For example, "Apu" sorts before "apu" because 'A' is below 'a'.
    return fa != fb ? fa < fb : a < b;
}

namespace {
std::vector<std::string> osat(std::string_view polku)
{
    std::vector<std::string> parts;
    std::string cur;
    for (char c : polku) {
        // Both separators split the path, and empty pieces are dropped, so "\Data\\x.dat" gives
        // the parts Data and x.dat.
        if (c == '\\' || c == '/') {
            if (!cur.empty())
                parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty())
        parts.push_back(cur);
    return parts;
}

fs::path ratkaise(fs::path base, const std::vector<std::string>& parts, size_t from)
{
    bool exists = true;
    for (size_t i = from; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        fs::path exact = base / part;
        std::error_code ec;
        // An existing exact spelling is taken as it stands; otherwise the folder is scanned for an
        // entry whose folded name matches, and the first one found wins.
        if (!exists || fs::exists(exact, ec)) {
            base = exact;
            continue;
        }
        std::string want = foldCase(part);
        bool found = false;
        for (const auto& e : fs::directory_iterator(base, ec)) {
            if (foldCase(e.path().filename().string()) == want) {
                base = e.path();
                found = true;
                break;
            }
        }
        // When nothing matches, the given spelling is kept and `exists` turns false. Later parts
        // are then appended without scanning a folder that is not there.
        if (!found) {
            base = exact;
            exists = false;
        }
    }
    return base;
}
} // namespace

fs::path pelinPolku(const Kansiot& kansiot, std::string_view polku)
{
    std::vector<std::string> parts = osat(polku);
    // A first part "data", in any letter case, selects the data folder and is consumed:
    // "\DATA\savetus.dat" resolves savetus.dat inside kansiot.data.
    if (!parts.empty() && foldCase(parts[0]) == "data")
        return ratkaise(kansiot.data, parts, 1);
    return ratkaise(kansiot.ohjelma, parts, 0);
}

fs::path dataTiedosto(const Kansiot& kansiot, std::string_view nimi)
{
    // The name is passed as one part and is not split at separators.
    return ratkaise(kansiot.data, {std::string(nimi)}, 0);
}

std::optional<std::string> alustaDatakansio(const Kansiot& kansiot, Levy& levy)
{
    std::error_code ec;
    // A failed creation is not checked here; valmisteleDatakansio checks the folder itself before
    // it calls this.
    fs::create_directories(kansiot.data, ec);
    // The source folder is matched in the exact spelling "Data". If it cannot be read, the loop
    // runs zero times and the result is success.
    for (const auto& e : fs::directory_iterator(kansiot.ohjelma / "Data", ec)) {
        if (!e.is_regular_file())
            continue;
        const fs::path target = kansiot.data / e.path().filename();
        std::error_code tec;
        const fs::file_status tila = fs::symlink_status(target, tec);
        // symlink_status does not follow links, so a link at the target counts as the player's
        // file. Only a missing target or an empty regular file gets written.
        if (fs::exists(tila) && !(fs::is_regular_file(tila) && fs::file_size(target, tec) == 0))
            continue;
        try {
            writeBytesAtomically(target, readBytes(e.path()), levy);
        } catch (const AjoVirhe& v) {
            const std::string syy = v.numero() == Virhe::LevyTäynnä ? syyTekstinä(ENOSPC)
                : v.numero() == Virhe::LupaEvätty                 ? syyTekstinä(EACCES)
                                                                  : "levyn käsittely epäonnistui (" + v.selite() + ")";
            return datakansioEiKäy(kansiot.data, "pelin tiedostoa " + e.path().filename().string()
                                                     + " ei voitu kopioida sinne, " + syy);
        }
    }
    return std::nullopt;
}

std::optional<std::string> valmisteleDatakansio(const Kansiot& kansiot)
{
    std::error_code ec;
    fs::create_directories(kansiot.data, ec);
    if (ec)
        return datakansioEiKäy(kansiot.data, syyTekstinä(ec.value()));
    // This is checked after creating, so a file standing at that path ends here with the
    // not-a-directory cause.
    if (!fs::is_directory(kansiot.data, ec))
        return datakansioEiKäy(kansiot.data, syyTekstinä(ENOTDIR));
    // Both write and search permission are needed to create files inside the folder.
    if (::access(kansiot.data.c_str(), W_OK | X_OK) != 0)
        return datakansioEiKäy(kansiot.data, syyTekstinä(errno));
    return alustaDatakansio(kansiot);
}

std::string datakansioEiKäy(const fs::path& kansio, std::string_view syy)
{
    return "Vorna ei voi käyttää tallennuskansiotaan\n" + kansio.string() + "\n\nSyy: " + std::string(syy)
        + ".\n\nPeli pitää tässä kansiossa asetukset, tallennetut tilanteet ja ennätykset, eikä se voi "
          "käynnistyä ilman sitä. Korjaa kansio ja käynnistä peli uudestaan.";
}

std::string syyTekstinä(int errnum)
{
    switch (errnum) {
    case EACCES:
    case EPERM: return "sinulla ei ole oikeutta kirjoittaa kansioon";
    case EROFS: return "levy on vain luettavissa";
    case ENOSPC:
    case EDQUOT: return "levy on täynnä";
    case ENOTDIR:
    // EEXIST shares the file-in-the-folder's-place text with ENOTDIR.
    case EEXIST: return "polulla on tiedosto kansion paikalla";
    case ENOENT: return "polun kansiota ei ole";
    // Unknown numbers show the number together with the system's own description.
    default: return "järjestelmän virhe " + std::to_string(errnum) + " (" + std::strerror(errnum) + ")";
    }
}

} // namespace vorna
