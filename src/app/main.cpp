// Vorna: starts the game.
#include "platform/folders.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vorna");
    vorna::platform::pelinKansiot();

    QWidget ikkuna;
    ikkuna.setWindowTitle("Vorna");
    ikkuna.setFixedSize(800, 600);
    ikkuna.show();
    return app.exec();
}
