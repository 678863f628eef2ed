// Reading the asset inventory.
#include "inventory.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vorna::assets {

namespace {
// Splits at every separator and keeps empty fields, so "a,,b" gives three items and an empty
// string gives one empty item; this is why a blank tab column still counts toward the five that
// parseRow expects.
std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The text after the last separator is always pushed, so the result has one more item than
    // there are separators.
    out.push_back(cur);
    return out;
}

// Splits on runs of whitespace and drops empty words, so a blank recipe column gives an empty
// vector, which parseRow rejects.
std::vector<std::string> words(const std::string& s)
{
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

Asset parseRow(const std::vector<std::string>& cols, int lineNo)
{
    // Columns in order: file, size, recipe, names, shows; "-" in the size or names column means
    // none.
    if (cols.size() != 5)
        throw std::runtime_error("inventory line " + std::to_string(lineNo) + ": expected 5 columns");
    Asset a;
    a.file = cols[0];
    // The size splits at the first 'x', e.g. "64x48" gives x at index 2, width 64 and height 48.
    if (cols[1] != "-") {
        auto x = cols[1].find('x');
        if (x == std::string::npos)
            throw std::runtime_error("inventory line " + std::to_string(lineNo) + ": size is not WxH");
        a.width = std::stoi(cols[1].substr(0, x));
        a.height = std::stoi(cols[1].substr(x + 1));
    }
    a.recipe = words(cols[2]);
    if (cols[3] != "-")
        a.names = split(cols[3], ',');
    a.shows = cols[4];
    // Checked after every field is set because kind() reads the file name.
    if (a.file.empty() || a.recipe.empty())
        throw std::runtime_error("inventory line " + std::to_string(lineNo) + ": empty file or recipe");
    // Only pictures must have a size; sounds, songs and data may keep 0x0 from a "-".
    if (a.kind() == Kind::Picture && (a.width <= 0 || a.height <= 0))
        throw std::runtime_error("inventory line " + std::to_string(lineNo) + ": picture without a size");
    return a;
}
} // namespace

std::string Asset::extension() const
{
    // The last dot wins, so "a.b.PNG" gives "png"; a name without a dot gives "", which kind()
    // treats as a picture.
    auto dot = file.rfind('.');
    std::string ext = dot == std::string::npos ? "" : file.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

Kind Asset::kind() const
{
    // A prefix test, case-sensitive, checked before the extension, so "Data/x.wav" is Data, not
    // Sound.
    if (file.rfind("Data/", 0) == 0)
        return Kind::Data;
    std::string ext = extension();
    if (ext == "wav")
        return Kind::Sound;
    if (ext == "mid")
        return Kind::Song;
    return Kind::Picture;
}

std::vector<Asset> readInventory(const std::filesystem::path& tsv)
{
    // Binary mode keeps the '\r' of CRLF lines so it can be stripped below.
    std::ifstream in(tsv, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + tsv.string());
    std::vector<Asset> out;
    std::string line;
    int lineNo = 0;
    // The first line that is neither blank nor a '#' comment is the header, even if comments come
    // before it; lineNo still counts every line, so errors name the real line of the file.
    bool header = true;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        if (header) { // the column names
            header = false;
            continue;
        }
        out.push_back(parseRow(split(line, '\t'), lineNo));
    }
    return out;
}

std::vector<Asset> ofKind(const std::vector<Asset>& all, Kind kind)
{
    std::vector<Asset> out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out), [kind](const Asset& a) { return a.kind() == kind; });
    return out;
}

std::filesystem::path onDisk(const std::filesystem::path& programDir, const Asset& a)
{
    // Built from a u8string so the UTF-8 name is read as UTF-8 rather than in the local code page.
    return programDir / std::filesystem::path(std::u8string(a.file.begin(), a.file.end()));
}

const char* option(int argc, char** argv, const char* name, const char* usage)
{
    // i + 1 < argc means a name given as the last argument has no value and counts as missing; the
    // first match wins.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == name)
            return argv[i + 1];
    throw std::runtime_error(std::string("usage: ") + usage);
}

} // namespace vorna::assets
