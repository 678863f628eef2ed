// Reading and writing the data folder's files whole: regular files only, atomic replacement of
// one file or of files that belong together, and the causes of a failed write.
#pragma once

#include "core/state/numerics.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorna {

// Reads a whole regular file as bytes; error 53 when it does not exist or is no regular file (a
// pipe, a device, a folder), 76 when its folder does not exist, 70 or 57 when it cannot be read.
std::string readBytes(const std::filesystem::path& path);
// A small file the game reads whole (a save, the race horses' names): nothing when it is missing,
// no regular file or larger than `largest` bytes; 70 or 57 when it cannot be read.
std::optional<std::string> readSmallFile(const std::filesystem::path& path, size_t largest);

// What stands at a file's name.
enum class Tiedostolaji { Puuttuu, Tiedosto, Kansio, Putki, Laite, Muu };

// The first lines of a file, as bytes without their line ends (CR LF or LF; a last line without
// its end counts), and what stands at its name.
struct Alkurivit {
    Tiedostolaji laji = Tiedostolaji::Puuttuu;
    std::vector<std::string> rivit; // of a regular file only
};
// Reads the first `count` lines of a regular file of any size, reading no further than the chunk
// that holds the end of the last of them and never more than `count` x (`longest` + 2) bytes, the
// lines at their longest with their CR LF (the nine settings lines of 64 KB: 589,842 bytes). A line
// longer than `longest` bytes keeps its first `longest`; a line with no end within the bound ends
// there, and nothing after the bound is read. Anything but a regular file (a link is followed) is
// not opened, so a pipe is never waited on: only its kind is told. 70 or 57 when the file cannot be
// opened or read.
Alkurivit readFirstLines(const std::filesystem::path& path, size_t count, size_t longest);

// Error 75 for something other than a file at the file's name, naming what stands there
// ("Tiedoston ... paikalla on kansio").
AjoVirhe eiTiedosto(const std::filesystem::path& path, Tiedostolaji laji);

// The file operations of the writes below, one by one. The game uses `oletusLevy()`; a test puts
// in a disk that fails or stops at a chosen operation. A failed write or rename is error 61 (the
// disk is full), 70 (no permission) or 57 (any other fault of the device); a folder standing at the
// file's name is error 75, its description naming the file.
class Levy {
public:
    virtual ~Levy() = default;
    // Creates the file new (whatever stands in its place removed first, a link never followed),
    // writes it whole and flushes it to the disk.
    virtual void kirjoita(const std::filesystem::path& path, std::string_view bytes);
    // Renames `from` to `to`, replacing `to`.
    virtual void nimeä(const std::filesystem::path& from, const std::filesystem::path& to);
    // Removes a file; a missing one is no fault, a fault is ignored and a folder is never removed.
    virtual void poista(const std::filesystem::path& path);
    // Makes the folder's renames durable; a fault is ignored.
    virtual void tahdista(const std::filesystem::path& folder);
};
Levy& oletusLevy();

// The temporary file of a write and the old file kept while a group is replaced, both beside the
// file itself.
std::filesystem::path temporaryOf(const std::filesystem::path& path);
std::filesystem::path backupOf(const std::filesystem::path& path);

// Writes a file so that it is either the old or the new one, never half: a temporary file in the
// same folder, flushed to disk, then renamed over the old one. Error 76 when the folder is
// missing; a failed write leaves the old file as it was.
void writeBytesAtomically(const std::filesystem::path& path, std::string_view bytes, Levy& levy = oletusLevy());
// Replaces files that belong together. Each is written whole to its temporary file first; only
// then are the old ones moved aside to their backups and the new ones renamed into place, and the
// backups removed last. A failure puts the old files back; a crash at any point leaves either the
// old or the new group whole among the files, the temporaries and the backups.
struct FileContents {
    std::filesystem::path path;
    std::string bytes;
};
void writeFilesAtomically(const std::vector<FileContents>& files, Levy& levy = oletusLevy());

} // namespace vorna
