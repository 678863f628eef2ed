// The hover rules the windows share: the button under the pointer grows to 12 points and the
// others go back to 10, and a resting pointer redraws nothing.
#pragma once

class QLabel;
class QString;
class QWidget;

namespace vorna {

inline constexpr int pieniNappi = 10;
inline constexpr int suuriNappi = 12;

// Sets a button to `koko` points: to 12 only when smaller, to 10 only when larger.
void napinKoko(QWidget* nappi, int koko);

// Writes the text only when it differs from the label's.
void asetaTeksti(QLabel* nimiö, const QString& teksti);

} // namespace vorna
