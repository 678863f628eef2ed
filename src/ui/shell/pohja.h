// `Pohja`, the one game window: a black background that covers the screen, holding the 800 x 600
// surface on which every window of the game lives. Windows (`Lomake`) are panels of the surface,
// one shown at a time; overlays (message window, popup, cash sign) sit above the panels.
//
// Without the display switch the game window is 800 x 600; with it the window goes full screen and
// the surface is scaled to fit. The screen's real display mode is never changed.
#pragma once

#include "ui/shell/lomake.h"

#include <QColor>
#include <QGraphicsView>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QEventLoop;
class QGraphicsProxyWidget;
class QLabel;

namespace vorna {

class Lomake;

class Pohja : public QGraphicsView {
public:
    static constexpr int Leveys = 800;
    static constexpr int Korkeus = 600;

    Pohja();
    ~Pohja() override;

    // The surface: the parent of every window. Its background is the background colour.
    QWidget* pinta() const { return pinta_; }

    // Windows (called by Lomake itself).
    void lisää(Lomake* lomake);
    void poista(Lomake* lomake);
    void näytä(Lomake* lomake);
    void piilota(Lomake* lomake);
    // The panel shown now (none during the intro).
    Lomake* nykyinen() const { return nykyinen_; }
    // Runs the shown panel's activation (an overlay over it closed).
    void aktivoiNykyinen();
    // Raises a panel that is moving (an animation) above the cash sign, never above the popup,
    // the report or a message.
    void nosta(Lomake* paneeli);
    // A mouse press on the surface. A press on the shown panel brings it above the overlays that
    // give way (`Lomake::väistyy`: the cash sign, a popup the game does not wait on), as a window
    // comes to the front when it is clicked. They stay under it until they are shown again (each
    // on its own: showing the cash sign leaves a popup under) or a panel is shown, which puts
    // them all on top. What the game waits on, the report and the messages never go under a
    // clicked window.
    void hiiriPainettu(const QPoint& kohta);
    // Whether an overlay lies under the shown panel, put there by a click on the panel.
    bool alla(const Lomake* peite) const;
    // Whether a click or a key may reach this control of the surface now. Not when it or its
    // window is disabled (a message or the report is open over it); while the game is busy, only
    // the window that the game waits on (the topmost open popup or message) takes them.
    bool ottaaSyötteen(const QWidget* ohjain) const;

    // The background colour (the intro fades it); the whole screen takes it.
    void asetaTaustaväri(const QColor& väri);
    QColor taustaväri() const { return väri_; }
    // The intro's two pictures, centred on the background; an empty picture clears one.
    QLabel* logo() const { return logo_; }
    QLabel* tekniikka() const { return tekniikka_; }

    // Waiting for the player: runs the event loop until `ehto` holds (looked at on every herätä()
    // and every 15 ms); a wait inside it ending never ends this one early. The program's end
    // leaves every wait.
    void odotaKunnes(const std::function<bool()>& ehto);
    // Makes every wait look at its condition now.
    void herätä();

    // Busy: a day, a window animation, the popup's closing wait, the report's close or a wait for
    // the player is running. The menu and the next-day button do nothing while it holds, so no
    // second exchange starts inside one.
    bool kiireinen() const { return kiire_ > 0 || !odotukset_.empty(); }
    class Kiire {
    public:
        explicit Kiire(Pohja& pohja) : pohja_(pohja) { ++pohja_.kiire_; }
        ~Kiire() { --pohja_.kiire_; }
        Kiire(const Kiire&) = delete;
        Kiire& operator=(const Kiire&) = delete;

    private:
        Pohja& pohja_;
    };

    // Full screen with the surface scaled (true), or the 800 x 600 window (false).
    void kokoNäyttö(bool päällä);
    bool onKokoNäyttö() const { return kokoNäyttö_; }

    // Ends the program at once: the cleanups run (last added first), the window comes back to
    // normal, and the process ends. Tests put a recorder in place of the ending.
    void lopetaOhjelma();
    void lisääLopetusToimi(std::function<void()> toimi);
    void asetaLopettaja(std::function<void()> lopettaja) { lopettaja_ = std::move(lopettaja); }

protected:
    void resizeEvent(QResizeEvent* e) override;
    // Closing the game window from outside ends the program like the game's own quit.
    void closeEvent(QCloseEvent* e) override;
    // The game window losing the keyboard to a box of the platform or another program, and
    // getting it back: the control that had it gets it again.
    void focusOutEvent(QFocusEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* kohde, QEvent* e) override;

private:
    class Syöttövahti;
    void sovita();
    // Restacks the overlays from kind `alkaen` up, each above the ones below it; those under the
    // shown panel stay there.
    void pinoa(Kerros alkaen);
    // The window on the surface that holds `w` (a panel or an overlay); null for the surface.
    Lomake* ikkunaJossa(const QWidget* w) const;
    void annaFokus(Lomake* lomake);

    QGraphicsScene* näkymä_ = nullptr;
    QWidget* pinta_ = nullptr;
    QGraphicsProxyWidget* sijainen_ = nullptr;
    QLabel* logo_ = nullptr;
    QLabel* tekniikka_ = nullptr;
    QColor väri_ = Qt::black;
    std::vector<Lomake*> paneelit_;
    std::vector<Lomake*> peitteet_; // in the order shown, the last on top of its kind
    std::vector<Lomake*> alla_;     // the overlays a click put under the shown panel
    QPointer<Lomake> nykyinen_;
    struct Odotus {
        QEventLoop* silmukka;
        const std::function<bool()>* ehto;
    };
    std::vector<Odotus> odotukset_;
    std::unique_ptr<Syöttövahti> vahti_;
    bool kokoNäyttö_ = false;
    bool purettu_ = false;
    int kiire_ = 0;
    QPointer<QWidget> viimeFokus_;
    std::vector<std::function<void()>> lopetusToimet_;
    std::function<void()> lopettaja_;
};

} // namespace vorna
