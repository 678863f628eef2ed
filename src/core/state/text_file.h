// The game's data files: Windows-1252 text, one value per line, CR LF (bare LF read too).
#pragma once

#include "core/state/file_io.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vorna {

// Conversions between the game's UTF-8 texts and the files' 8-bit code page. A character the
// code page cannot hold becomes '?' and clears *ok.
std::string utf8ToCp1252(std::string_view utf8, bool* ok = nullptr);
std::string cp1252ToUtf8(std::string_view bytes);
// A control character of the code page: 0 to 31, 127 and the five bytes the code page leaves out.
bool isControlByte(unsigned char b);
// The characters of `utf8` the code page holds, control characters left out: a text every data
// file stores and gives back unchanged (a name as the player types or pastes it).
std::string storableText(std::string_view utf8);

// Splits 8-bit file contents into lines (CR LF or LF); a last line without its end counts.
std::vector<std::string> splitLines(std::string_view bytes);
// Joins lines, each ended by CR LF.
std::string joinLines(const std::vector<std::string>& lines);

// A text file of the game as UTF-8 lines from its bytes, and written whole.
std::vector<std::string> textLines(std::string_view bytes);
void writeTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines, Levy& levy = oletusLevy());

} // namespace vorna
