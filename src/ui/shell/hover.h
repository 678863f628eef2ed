// The windows' pointer-hover effects: the button under the pointer grows to 12 points and the
// others go back to 10, a picture or label under it gets a frame, texts change. Each writes only
// when the control differs from its target, so a resting pointer redraws nothing.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace vorna {

inline constexpr int pieniNappi = 10;
inline constexpr int suuriNappi = 12;

// suuriNappi only grows a smaller font; pieniNappi only shrinks a larger one.
void napinKoko(QWidget* w, int koko);
// Any size, only growing (`kasvaa`) or only shrinking; true when the font was written.
bool napinKoko(QWidget* w, double koko, bool kasvaa);
void kehys(QLabel* l, bool päällä);
void asetaTeksti(QLabel* l, const QString& teksti);

} // namespace vorna
