// A window of the game: a panel of the one game window (`Pohja`), 800 x 600 like the screen it
// was drawn for, or an overlay above the panels (the message window, the event popup, the cash
// sign).
//
// How a window is built:
//   class Pankki : public Lomake {
//   public:
//       static constexpr const char* Nimi = "Pankki";      // the name the game knows it by
//       explicit Pankki(Sovellus& s) : Lomake(s, Nimi) { ...controls... }
//       void lataa() override;       // its load set-up, run once on its first touch
//       void aktivoitu() override;   // runs each time it becomes the active window
//   };
// and one line in window_list.cpp. Controls carry the game's names as objectName ("Command1",
// "lainaz"); a member of a control array is named with its index: "VTaso(0)", "TP_Kuva(3)".
// Place controls in twips with `twipit(vasen, ylä, leveys, korkeus)` (15 twips a pixel).
#pragma once

#include "core/state/ui.h"

#include <QPixmap>
#include <QWidget>

class QLabel;
class QPushButton;

namespace vorna {

class Sovellus;

// Where a window lives in the game window.
// Bottom to top: the shown panel, the cash sign, the popup and the report, the message and the
// high-score window; of one kind, the one shown last is on top.
enum class Kerros {
    Paneeli,   // a full window: one panel is shown at a time
    Kyltti,    // stays up beside the play (the cash sign); a click on the panel puts it under
    Ponnahdus, // the popup and the report: what the game waits on stays above every panel until
               // its own button closes it; a popup nobody waits on goes under a clicked panel
    Peite,     // above everything (the message); closing it re-activates the panel under it
};

class Lomake : public QWidget {
public:
    Lomake(Sovellus& sovellus, const QString& nimi, Kerros kerros = Kerros::Paneeli);
    ~Lomake() override;

    QString nimi() const { return objectName(); }
    Kerros kerros() const { return kerros_; }
    // The caption (a panel has no title bar; windows that show their caption read it here).
    QString otsikko() const { return windowTitle(); }
    void asetaOtsikko(const QString& otsikko) { setWindowTitle(otsikko); }

    Sovellus& sovellus() const { return sovellus_; }
    Peli& peli() const;
    Muuttujat& m() const;

    // A panel: becomes the one shown panel (the others are hidden) and runs its activation.
    // An overlay: shown above the panels, its activation runs.
    void näytä();
    // Hidden. An overlay of kind Peite re-activates the shown panel.
    void piilota();

    // The window's picture, drawn at its natural size from the top left; an empty one clears it.
    void asetaTaustakuva(const QPixmap& kuva);
    const QPixmap& taustakuva() const { return taustakuva_; }
    void asetaTaustaväri(const QColor& väri);

    // The load set-up: the window registry runs it once, right after creating the window.
    virtual void lataa() {}
    // Activation: when the window becomes current, and (a panel) when an overlay over it closes.
    virtual void aktivoitu() {}
    // An overlay that goes under the shown panel when the player clicks it (the cash sign).
    virtual bool väistyy() const { return kerros_ == Kerros::Kyltti; }

    // The zoom pair (zoom.cpp), only while animations are on. The grow opens the window out from
    // its middle line and the shrink collapses it toward that line, in steps paced by
    // `Odotusaika`; the window is disabled while it moves and ends at its own size and place.
    virtual void KuvanSuurennus();
    virtual void KuvanPienennys();
    // The grow moves the top by the exact half step (the animals window).
    void asetaTarkkaKasvu(bool tarkka) { tarkkaKasvu_ = tarkka; }

    // A rectangle in twips as pixels.
    static QRect twipit(int vasen, int ylä, int leveys, int korkeus);

    // A control of the window by its game name ("Command1", "VTaso(0)"); null when it has none.
    QPushButton* nappi(const char* nimi) const;
    QLabel* nimiö(const char* nimi) const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Sovellus& sovellus_;
    Kerros kerros_;
    QPixmap taustakuva_;
    bool tarkkaKasvu_ = false;
};

} // namespace vorna
