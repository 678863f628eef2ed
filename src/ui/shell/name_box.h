// Name boxes (the player's name, a save's name) take only the characters a save can store:
// typed or pasted, the others are left out.
#pragma once

class QLineEdit;

namespace vorna {

void vainTallennettavatMerkit(QLineEdit* laatikko);

} // namespace vorna
