// Vorna: starts the game.
#include "core/state/save_files.h"
#include "platform/folders.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/single_instance.h"
#include "ui/shell/game_style.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"
#include "ui/start/alku.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vorna");
    vorna::Kansiot kansiot = vorna::platform::pelinKansiot();
    // A data folder that cannot be prepared is reported in a box with no parent window, and the
    // program exits with code 1 before any other setup.
    if (auto vika = vorna::valmisteleDatakansio(kansiot)) {
        vorna::platform::ilmoitusLaatikko(nullptr, QString::fromStdString(*vika));
        return 1;
    }
    vorna::platform::YksiKopio kopio(kansiot);
    // If another copy is running and the check found no error, this copy exits quietly with 0. If
    // the check returned an error text, the text is shown and the program exits with 1.
    if (!kopio.ainoa()) {
        if (kopio.vika().empty())
            return 0; // the game is already running
        vorna::platform::ilmoitusLaatikko(nullptr, QString::fromStdString(kopio.vika()));
        return 1;
    }
    // This runs only after this copy is known to be the only one running, so the clean-up does not
    // remove files another running game is still writing.
    vorna::siivoaKeskeneräiset(kansiot); // what an interrupted save left

    vorna::platform::asennaFontit();
    vorna::asennaPeliTyyli();
    vorna::Sovellus sovellus(kansiot);
    // The shell's stop action releases the single-instance hold. `kopio` is captured by reference,
    // which works because it lives in `main` until `app.exec` returns.
    sovellus.pohja().lisääLopetusToimi([&kopio] { kopio.vapauta(); });
    vorna::näytäAlku(sovellus);
    return app.exec();
}
