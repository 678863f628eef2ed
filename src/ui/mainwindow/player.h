// The music player panel `Vorna.Player` of the main window: the song list, its four buttons
// and the slides in and out.
#pragma once

#include "core/mainwindow/music.h"

#include <QLabel>

class QListWidget;
class QPushButton;

namespace vorna {

// A picture box: the game start gives it its picture (shown scaled to the panel).
class Player : public QLabel {
public:
    // A child of the main window, hidden until the player logo opens it.
    Player(Peli& peli, QWidget* vorna);

    // The song list and the synthesizer it plays through (`Vorna.MidiFile`, the module `Midi`).
    Midi& midi() { return midi_; }

    // The player logo of the main window: slides the panel in (or shows it) and gives it the focus.
    void PlayerLogo_Click();
    // "Arvo", ">>", "Stop" and "Piilota soitin" (also Esc on the panel).
    void cmdPlayer1_Click();
    void cmdPlayer2_Click();
    void stoppi_Click();
    void cmdPlayer3_Click();
    // A song has played to its end: the next one starts.
    void BiisiLoppui();
    // The first song of a game: the number of songs, and selecting and playing one of them.
    int biisejä() const { return static_cast<int>(midi_.MidiFile.size()); }
    void soitaBiisi(int indeksi);
    // Shows the song list and its selection as `midi()` holds them.
    void näytäLista();

    QLabel* SoivaBiisi;
    QListWidget* MidiFile;
    QPushButton* cmdPlayer1;
    QPushButton* stoppi;
    QPushButton* cmdPlayer2;
    QPushButton* cmdPlayer3;

protected:
    bool eventFilter(QObject* kohde, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void liu(int kohti);

    Peli& peli_;
    Midi midi_;
    bool näytetään_ = false; // the list is being filled from `midi_`
};

} // namespace vorna
