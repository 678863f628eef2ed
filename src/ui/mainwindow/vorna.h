// TEMPORARY: the main window `Vorna` until its own developer lands it: an empty black panel with
// its caption, and the operations a game start calls on it.
#pragma once

#include "ui/shell/lomake.h"

class QLabel;

namespace vorna {

class Vorna : public Lomake {
public:
    static constexpr const char* Nimi = "Vorna";
    explicit Vorna(Sovellus& s);

    void lataa() override;
    void aktivoitu() override;

    // The day's weather (Part of the day cycle).
    void Keli();
    // The animals' condition.
    void EläintenKunto();
    // The readouts.
    void Päivitälukemat();
    // The song list `MidiFile`: how many songs, and playing one by its index.
    int biisejä() const;
    void soitaBiisi(int indeksi);

private:
    QLabel* tila_ = nullptr;
};

} // namespace vorna
