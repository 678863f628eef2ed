// The music player panel.
#include "ui/mainwindow/player.h"

#include "core/mainwindow/sound.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>

#include <array>
#include <chrono>
#include <thread>

namespace vorna {

namespace {
// Twips per pixel. Every twip position in this file is divided by it, and integer division drops
// the remainder.
constexpr int Twip = 15;

// The panel's controls in twips relative to the panel: left, top, width, height.
struct Paikka {
    const char* nimi;
    int vasen, ylä, leveys, korkeus;
    const char* teksti;
    const char* vihje;
};
// Example: "MidiFile" at 120, 240, 4095, 2430 twips becomes 8, 16, 273, 162 pixels.
constexpr std::array<Paikka, 6> Paikat{{
    {"SoivaBiisi", 0, 0, 4455, 255, "Vorna Midi player", ""},
    {"MidiFile", 120, 240, 4095, 2430, "", "Soittolista"},
    {"cmdPlayer1", 240, 2760, 615, 375, "Arvo", "Arvotaan seuraava kappale"},
    {"stoppi", 960, 2760, 735, 375, "Stop", "Play/Stop"},
    {"cmdPlayer2", 1800, 2760, 495, 375, ">>", "Seuraava kappale"},
    {"cmdPlayer3", 2400, 2760, 1815, 375, "Piilota soitin", "Sulje soitin"},
}};
// The constructor reads entries 0 to 5 by index, so the table must keep this size and order.
static_assert(Paikat.size() == 6);

QRect pikseleinä(const Paikka& p)
{
    return {p.vasen / Twip, p.ylä / Twip, p.leveys / Twip, p.korkeus / Twip};
}

template <class T>
T* luo(QWidget* paneeli, const Paikka& p)
{
    auto* w = new T(paneeli);
    w->setObjectName(p.nimi);
    w->setGeometry(pikseleinä(p));
    // An empty hint leaves the control without a tooltip; the hint must not be null, because it is
    // dereferenced.
    if (*p.vihje)
        w->setToolTip(QString::fromUtf8(p.vihje));
    return w;
}

// One step of a slide: the windows get their turn, then a short pause.
void askel()
{
    // Processing events lets each move repaint and lets clicks arrive during a slide. The 2 ms
    // sleep sets the pace of one pixel per step.
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}
} // namespace

Player::Player(Peli& peli, QWidget* vorna)
    : QLabel(vorna)
    , peli_(peli)
{
    setScaledContents(true);
    setObjectName("Player");
    // The panel sits on the main window at 296, 136 and is 297 x 217 pixels. It starts hidden
    // until the logo is clicked.
    setGeometry(4440 / Twip, 2040 / Twip, 4455 / Twip, 3255 / Twip);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette väri = palette();
    väri.setColor(QPalette::Window, QColor(40, 48, 40));
    väri.setColor(QPalette::WindowText, Qt::white);
    setPalette(väri);

    SoivaBiisi = luo<QLabel>(this, Paikat[0]);
    SoivaBiisi->setText(Paikat[0].teksti);
    SoivaBiisi->setAlignment(Qt::AlignCenter);
    SoivaBiisi->setStyleSheet("color: #2b1d0e; font-weight: bold;"); // dark on the panel's light picture
    MidiFile = luo<QListWidget>(this, Paikat[1]);
    cmdPlayer1 = luo<QPushButton>(this, Paikat[2]);
    stoppi = luo<QPushButton>(this, Paikat[3]);
    cmdPlayer2 = luo<QPushButton>(this, Paikat[4]);
    cmdPlayer3 = luo<QPushButton>(this, Paikat[5]);
    // Buttons follow the table from entry 2 on, so napit[i] takes the text of Paikat[i + 2].
    std::array<QPushButton*, 4> napit{cmdPlayer1, stoppi, cmdPlayer2, cmdPlayer3};
    for (size_t i = 0; i < napit.size(); ++i)
        napit[i]->setText(QString::fromUtf8(Paikat[i + 2].teksti));

    connect(cmdPlayer1, &QPushButton::clicked, this, [this] { cmdPlayer1_Click(); });
    connect(cmdPlayer2, &QPushButton::clicked, this, [this] { cmdPlayer2_Click(); });
    connect(stoppi, &QPushButton::clicked, this, [this] { stoppi_Click(); });
    connect(cmdPlayer3, &QPushButton::clicked, this, [this] { cmdPlayer3_Click(); });
    // Picking a song in the list only selects it; the buttons play.
    connect(MidiFile, &QListWidget::currentRowChanged, this, [this](int rivi) {
        // While näytäLista rebuilds the list or sets its row, this flag keeps those signals from
        // overwriting the chosen song.
        if (!näytetään_)
            midi_.valittu = rivi;
    });
    // Esc pressed on any of these children is caught in eventFilter and hides the panel.
    for (QWidget* w : std::initializer_list<QWidget*>{MidiFile, cmdPlayer1, stoppi, cmdPlayer2, cmdPlayer3})
        w->installEventFilter(this);
    hide();
}

// The list widget is cleared and refilled only when its texts differ from the song list; otherwise
// it is left as it is. The current row then follows midi_.valittu in either case.
void Player::näytäLista()
{
    näytetään_ = true;
    bool sama = MidiFile->count() == static_cast<int>(midi_.MidiFile.size());
    for (int i = 0; sama && i < MidiFile->count(); ++i)
        sama = MidiFile->item(i)->text().toStdString() == midi_.MidiFile[static_cast<size_t>(i)];
    if (!sama) {
        MidiFile->clear();
        for (const std::string& nimi : midi_.MidiFile)
            MidiFile->addItem(QString::fromStdString(nimi));
    }
    MidiFile->setCurrentRow(midi_.valittu);
    näytetään_ = false;
}

void Player::PlayerLogo_Click()
{
    SoitaWav(peli_, "siirto");
    // The target position is a third of the parent's width and height from its top left.
    const int vasen = parentWidget()->width() / 3;
    const int ylä = parentWidget()->height() / 3;
    näytäLista();
    // Without animations the panel appears at its place at once. With animations, only a hidden
    // panel slides down from above the top, and a visible one stays where it is. The slide ends
    // early if the panel is hidden during a step.
    if (!peli_.m.Animaatiot) {
        show();
        raise();
        move(vasen, ylä);
    } else if (isHidden()) {
        // -200 / 15 is -13 in integer division, so the panel starts just above the parent's top
        // edge.
        move(vasen, -200 / Twip);
        show();
        raise();
        while (isVisible() && y() < ylä) {
            move(x(), y() + 1);
            askel();
        }
    }
    setFocus();
}

void Player::cmdPlayer1_Click()
{
    ArvoJaSoita(peli_, midi_);
    näytäLista();
}

void Player::cmdPlayer2_Click()
{
    SeuraavaJaSoita(peli_, midi_);
    näytäLista();
}

void Player::stoppi_Click() { PysäytäSoitto(peli_, midi_); }

void Player::cmdPlayer3_Click()
{
    SoitaWav(peli_, "siirto");
    if (peli_.m.Animaatiot) {
        // Slides up one pixel per step until the top passes -6 (-100 / 15 truncated), stopping at
        // once if the panel is hidden meanwhile.
        while (isVisible() && y() >= -100 / Twip) {
            move(x(), y() - 1);
            askel();
        }
    }
    hide();
}

void Player::BiisiLoppui()
{
    vorna::BiisiLoppui(peli_, midi_);
    näytäLista();
}

// Records `indeksi` as the chosen song and plays it; the list widget's row is not updated here.
void Player::soitaBiisi(int indeksi)
{
    midi_.valittu = indeksi;
    SoitaMidiDX(peli_, midi_);
}

// Esc on a child control is consumed here and hides the panel; every other event continues as
// usual.
bool Player::eventFilter(QObject* kohde, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        cmdPlayer3_Click();
        return true;
    }
    return QLabel::eventFilter(kohde, e);
}

// Handles Esc when the panel itself has the focus, the case the child filter does not see.
void Player::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        cmdPlayer3_Click();
    else
        QLabel::keyPressEvent(e);
}

} // namespace vorna
