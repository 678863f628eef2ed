// Name boxes that take only the characters a save can store.
#include "ui/shell/name_box.h"

#include "core/state/text_file.h"

#include <QLineEdit>
#include <QValidator>

namespace vorna {

namespace {

// Leaves out what the data files' code page cannot hold and the control characters; the cursor
// keeps its place among the characters that stay.
class TallennettavaTeksti : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& teksti, int& kohta) const override
    {
        const QString ennen = QString::fromStdString(storableText(teksti.left(kohta).toStdString()));
        const QString kaikki = QString::fromStdString(storableText(teksti.toStdString()));
        if (kaikki != teksti) {
            teksti = kaikki;
            kohta = static_cast<int>(ennen.size());
        }
        return Acceptable;
    }
};

} // namespace

void vainTallennettavatMerkit(QLineEdit* laatikko) { laatikko->setValidator(new TallennettavaTeksti(laatikko)); }

} // namespace vorna
