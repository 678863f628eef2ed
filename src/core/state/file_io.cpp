// Reading and writing the data folder's files whole.
#include "core/state/file_io.h"

#include "core/state/numerics.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vorna {

namespace fs = std::filesystem;

namespace {

// The run-time error of a failed file operation, by its cause.
int virheSyystä(int syy)
{
    switch (syy) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Virhe::LevyTäynnä;
    case EACCES:
    case EPERM:
    case EROFS: return Virhe::LupaEvätty;
    case ENOENT:
    case ENOTDIR: return Virhe::EiPolkua;
    default: return Virhe::LaiteVirhe;
    }
}

[[noreturn]] void heitäSyy(int syy) { throw AjoVirhe(virheSyystä(syy)); }

// The error of an operation on `path` that failed with `syy`: a folder standing in the file's
// place is named, any other cause goes by its number.
[[noreturn]] void heitäSyy(int syy, const fs::path& path)
{
    struct stat tiedot {};
    if (::lstat(path.c_str(), &tiedot) == 0 && S_ISDIR(tiedot.st_mode))
        throw eiTiedosto(path, Tiedostolaji::Kansio);
    heitäSyy(syy);
}

Tiedostolaji lajiTiedoista(const struct stat& tiedot)
{
    if (S_ISREG(tiedot.st_mode))
        return Tiedostolaji::Tiedosto;
    if (S_ISDIR(tiedot.st_mode))
        return Tiedostolaji::Kansio;
    if (S_ISFIFO(tiedot.st_mode))
        return Tiedostolaji::Putki;
    if (S_ISCHR(tiedot.st_mode) || S_ISBLK(tiedot.st_mode))
        return Tiedostolaji::Laite;
    return Tiedostolaji::Muu;
}

// Closes a descriptor at the end of a scope.
struct Kahva {
    int fd;
    ~Kahva()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Reads a descriptor chunk by chunk into `ota` until it has enough (returns false), the file ends
// or `enintään` bytes are read; 70 or 57 when the reading fails.
void lueLohkoittain(int fd, size_t koko, const std::function<bool(std::string_view)>& ota,
                    size_t enintään = SIZE_MAX)
{
    std::vector<char> buf(koko);
    for (size_t luettu = 0; luettu < enintään;) {
        const ssize_t n = ::read(fd, buf.data(), std::min(buf.size(), enintään - luettu));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            heitäSyy(errno);
        if (n == 0 || !ota(std::string_view(buf.data(), static_cast<size_t>(n))))
            return;
        luettu += static_cast<size_t>(n);
    }
}

// The whole of a regular file; nothing when it is missing, no regular file or over `largest`.
// A pipe opens without waiting for a writer and is turned down unread.
std::optional<std::string> lueSäännöllinen(const fs::path& path, size_t largest)
{
    Kahva f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (f.fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR || errno == ENXIO)
            return std::nullopt;
        heitäSyy(errno);
    }
    struct stat tiedot {};
    if (::fstat(f.fd, &tiedot) != 0)
        heitäSyy(errno);
    if (!S_ISREG(tiedot.st_mode) || static_cast<unsigned long long>(tiedot.st_size) > largest)
        return std::nullopt;
    std::string bytes;
    lueLohkoittain(f.fd, 65536, [&](std::string_view lohko) {
        bytes.append(lohko);
        return bytes.size() <= largest;
    });
    if (bytes.size() > largest)
        return std::nullopt;
    return bytes;
}

// Takes the bytes of a file chunk by chunk into lines until `count` lines have ended.
class Rivittäjä {
public:
    Rivittäjä(size_t count, size_t longest) : count_(count), longest_(longest) {}
    bool valmis() const { return rivit_.size() >= count_; }
    void lisää(std::string_view tavut)
    {
        for (size_t i = 0; i < tavut.size() && !valmis();) {
            const size_t loppu = tavut.find('\n', i);
            const size_t pää = loppu == std::string_view::npos ? tavut.size() : loppu;
            // One byte more than the longest is kept, for the CR of the line's end.
            if (kesken_.size() <= longest_)
                kesken_.append(tavut.substr(i, std::min(pää - i, longest_ + 1 - kesken_.size())));
            auki_ = true;
            if (loppu == std::string_view::npos)
                break;
            päätäRivi();
            i = loppu + 1;
        }
    }
    std::vector<std::string> loppuun()
    {
        if (auki_ && !valmis())
            päätäRivi();
        return std::move(rivit_);
    }

private:
    void päätäRivi()
    {
        if (!kesken_.empty() && kesken_.back() == '\r')
            kesken_.pop_back();
        if (kesken_.size() > longest_)
            kesken_.resize(longest_);
        rivit_.push_back(std::move(kesken_));
        kesken_.clear();
        auki_ = false;
    }

    size_t count_, longest_;
    std::vector<std::string> rivit_;
    std::string kesken_;
    bool auki_ = false; // a line has begun and not ended
};

void folderMustExist(const fs::path& path)
{
    std::error_code ec;
    if (!fs::is_directory(path.parent_path(), ec))
        throw AjoVirhe(Virhe::EiPolkua);
}

} // namespace

std::string readBytes(const fs::path& path)
{
    folderMustExist(path);
    std::optional<std::string> bytes = lueSäännöllinen(path, static_cast<size_t>(1) << 30);
    if (!bytes)
        throw AjoVirhe(Virhe::EiTiedostoa);
    return *bytes;
}

std::optional<std::string> readSmallFile(const fs::path& path, size_t largest)
{
    return lueSäännöllinen(path, largest);
}

Alkurivit readFirstLines(const fs::path& path, size_t count, size_t longest)
{
    Alkurivit alku;
    struct stat tiedot {};
    if (::stat(path.c_str(), &tiedot) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return alku;
        heitäSyy(errno);
    }
    alku.laji = lajiTiedoista(tiedot);
    if (alku.laji != Tiedostolaji::Tiedosto)
        return alku;
    Kahva f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (f.fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        heitäSyy(errno);
    }
    if (::fstat(f.fd, &tiedot) != 0)
        heitäSyy(errno);
    alku.laji = lajiTiedoista(tiedot); // what was opened, should the name have changed hands
    if (alku.laji != Tiedostolaji::Tiedosto)
        return alku;
    Rivittäjä rivittäjä(count, longest);
    lueLohkoittain(
        f.fd, 4096,
        [&](std::string_view lohko) {
            rivittäjä.lisää(lohko);
            return !rivittäjä.valmis();
        },
        count * (longest + 2));
    alku.rivit = rivittäjä.loppuun();
    return alku;
}

AjoVirhe eiTiedosto(const fs::path& path, Tiedostolaji laji)
{
    const char* mikä = laji == Tiedostolaji::Kansio ? "kansio"
        : laji == Tiedostolaji::Putki               ? "nimetty putki"
        : laji == Tiedostolaji::Laite               ? "laite"
                                                    : "jokin muu kuin tiedosto";
    return AjoVirhe(Virhe::PolkuVirhe, "Tiedoston " + path.string() + " paikalla on " + mikä);
}

void Levy::kirjoita(const fs::path& path, std::string_view bytes)
{
    // Made new: a stale file or a link in its place goes first, and the open never follows one.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        heitäSyy(errno, path);
    Kahva f{::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)};
    if (f.fd < 0)
        heitäSyy(errno);
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(f.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            heitäSyy(n < 0 ? errno : ENOSPC);
        done += static_cast<size_t>(n);
    }
    if (::fsync(f.fd) != 0)
        heitäSyy(errno);
    const int fd = f.fd;
    f.fd = -1;
    if (::close(fd) != 0)
        heitäSyy(errno);
}

void Levy::nimeä(const fs::path& from, const fs::path& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        heitäSyy(errno, to);
}

void Levy::poista(const fs::path& path)
{
    ::unlink(path.c_str()); // a file only: a folder in its place stays
}

void Levy::tahdista(const fs::path& folder)
{
    Kahva f{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (f.fd >= 0)
        ::fsync(f.fd);
}

Levy& oletusLevy()
{
    static Levy levy;
    return levy;
}

fs::path temporaryOf(const fs::path& path)
{
    fs::path tmp = path;
    tmp += ".tmp";
    return tmp;
}

fs::path backupOf(const fs::path& path)
{
    fs::path bak = path;
    bak += ".bak";
    return bak;
}

void writeBytesAtomically(const fs::path& path, std::string_view bytes, Levy& levy)
{
    folderMustExist(path);
    try {
        levy.kirjoita(temporaryOf(path), bytes);
        levy.nimeä(temporaryOf(path), path);
    } catch (const AjoVirhe&) {
        levy.poista(temporaryOf(path));
        throw;
    }
    levy.tahdista(path.parent_path());
}

namespace {

// Puts the old files back after a failed replacement: each backup over the new file, a file that
// had no old one removed, the temporaries removed. Faults here are left to the next start.
void palautaVanhat(const std::vector<FileContents>& files, const std::vector<bool>& vanha, size_t siirretty,
                   Levy& levy)
{
    for (size_t i = 0; i < files.size(); ++i) {
        try {
            if (i < siirretty && vanha[i])
                levy.nimeä(backupOf(files[i].path), files[i].path);
            else if (i < siirretty)
                levy.poista(files[i].path);
        } catch (const AjoVirhe&) {
        }
        levy.poista(temporaryOf(files[i].path));
    }
}

} // namespace

void writeFilesAtomically(const std::vector<FileContents>& files, Levy& levy)
{
    for (const FileContents& f : files)
        folderMustExist(f.path);
    try {
        for (const FileContents& f : files)
            levy.kirjoita(temporaryOf(f.path), f.bytes);
    } catch (const AjoVirhe&) {
        for (const FileContents& f : files)
            levy.poista(temporaryOf(f.path));
        throw;
    }
    for (const FileContents& f : files)
        levy.tahdista(f.path.parent_path());

    // From here the new files are whole on the disk: the old ones step aside, the new ones come in.
    std::vector<bool> vanha(files.size());
    size_t siirretty = 0; // files whose old one was moved aside (or had none)
    try {
        for (; siirretty < files.size(); ++siirretty) {
            std::error_code ec;
            vanha[siirretty] = fs::exists(files[siirretty].path, ec);
            if (vanha[siirretty])
                levy.nimeä(files[siirretty].path, backupOf(files[siirretty].path));
        }
        for (const FileContents& f : files)
            levy.nimeä(temporaryOf(f.path), f.path);
    } catch (const AjoVirhe&) {
        palautaVanhat(files, vanha, siirretty, levy);
        throw;
    }
    for (const FileContents& f : files)
        levy.tahdista(f.path.parent_path());
    for (const FileContents& f : files)
        levy.poista(backupOf(f.path));
}

} // namespace vorna
