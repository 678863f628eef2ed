// The windows' pointer-hover effects: the button under the pointer grows to 12 points and the
// others go back to 10, a picture or label under it gets a frame, texts change. Each writes only
// when the control differs from its target, so a resting pointer redraws nothing.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace vorna {

inline constexpr int hoverPieni = 10;
inline constexpr int hoverSuuri = 12;

// hoverSuuri only grows a smaller font; hoverPieni only shrinks a larger one.
void fonttiKoko(QWidget* w, int koko);
void kehys(QLabel* l, bool päällä);
void asetaTeksti(QLabel* l, const QString& teksti);

} // namespace vorna
