// The game's data files: Windows-1252 text, one value per line, CR LF (bare LF read too).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vorna {

// Conversions between the game's UTF-8 texts and the files' 8-bit code page. A character the
// code page cannot hold becomes '?' and clears *ok.
std::string utf8ToCp1252(std::string_view utf8, bool* ok = nullptr);
std::string cp1252ToUtf8(std::string_view bytes);

// Splits 8-bit file contents into lines (CR LF or LF); a last line without its end counts.
std::vector<std::string> splitLines(std::string_view bytes);
// Joins lines, each ended by CR LF.
std::string joinLines(const std::vector<std::string>& lines);

// Reads a whole file as bytes; error 53 when it does not exist, 76 when its folder does not.
std::string readBytes(const std::filesystem::path& path);
// Writes a file so that it is either the old or the new one, never half: a temporary file in
// the same folder, flushed to disk, then renamed over the old one. Error 76 when the folder is
// missing, 52 when the file cannot be written.
void writeBytesAtomically(const std::filesystem::path& path, std::string_view bytes);
// Writes several files as one: each to a temporary file beside it, flushed to disk, and only when
// every one is written are they renamed over the old ones. A failure before the renames leaves
// every old file as it was. Errors as writeBytesAtomically.
struct FileContents {
    std::filesystem::path path;
    std::string bytes;
};
void writeFilesAtomically(const std::vector<FileContents>& files);

// A text file of the game as UTF-8 lines.
std::vector<std::string> readTextLines(const std::filesystem::path& path);
void writeTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

} // namespace vorna
