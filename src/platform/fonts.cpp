// The game's fonts.
#include "platform/fonts.h"

#include <QApplication>

#include <array>

namespace vorna::platform {

namespace {
struct Korvike {
    const char* windows;
    const char* liberation;
};
constexpr std::array<Korvike, 7> korvikkeet = {{
    {"Times New Roman", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"Tahoma", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Verdana", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
}};

// The match ignores case; an unknown name is returned unchanged and passed to Qt as it is.
QString liberation(const QString& nimi)
{
    for (const Korvike& k : korvikkeet)
        if (nimi.compare(k.windows, Qt::CaseInsensitive) == 0)
            return k.liberation;
    return nimi;
}
} // namespace

// Substitution covers widgets that name a Windows family directly; the default font is set after
// it.
void asennaFontit()
{
    for (const Korvike& k : korvikkeet)
        QFont::insertSubstitution(k.windows, k.liberation);
    QApplication::setFont(peliFontti("MS Sans Serif", 8));
}

QFont peliFontti(const QString& nimi, qreal pisteet, bool lihava)
{
    // This asks for the Liberation family itself rather than relying on the substitution table.
    QFont f(liberation(nimi));
    f.setPointSizeF(pisteet);
    f.setBold(lihava);
    return f;
}

} // namespace vorna::platform
