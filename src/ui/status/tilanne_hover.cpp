// `Tilanne`: the pointer-hover rule of the buttons with their help texts, and the Esc rule.
#include "ui/status/tilanne.h"

#include "ui/shell/hover.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace vorna {

namespace {

// Pairs a button's object name with the help text that its hover writes.
struct Hover {
    const char* nappi;
    const char* ohje; // null: none
};
// The buttons that answer the pointer, with their help texts.
constexpr std::array<Hover, 9> hoverNapit = {{
    {"Command1", "Tilanteen avaus ja tallennus valikosta voit ladata vanhan tilanteesi tai tallentaa nykyisen "
                 "tilanteesi, jotta voit jatkaa sitä ensikerralla."},
    {"Command2", "Valikko sulkee tilanteen avauksen ja tallentamis valikon."},
    {"Command3", "Sulje tilanne valikko ja palaa takaisin Vornan pää valikkoon."},
    {"Command4", "Tämä valikko on vaihe jota sinun ei tässä vaiheessa kannata miettiä. Eläkkeelle jäänti laskee "
                 "vuosien tuotannot ja pisteyttää menestyksesti. Lopuksi verrataan pääsetkö parhaiden farmareiden "
                 "joukkoon listoille."},
    {"Command5", "Valikko tallentaa nykyisen tilanteesi. Muista kirjoittaa tilanteelle nimi tai valita listasta "
                 "korvattava tilanne."},
    {"Command6", "Tilanteen avauksella voit jatkaa tallennettuja tilanteitasi. Muista että menetät nykyisen "
                 "tilanteesi jos avaat nyt eri tilanteen."},
    {"Command7", nullptr},
    {"Command8", "Ennätys listoista näet eläkkeelle jääneiden farmareiden listan. Parhaat farmarit pääsevät "
                 "parhaiden joukkoon."},
    {"Command10", nullptr},
}};

// A hovered button's neighbours go back to the small size.
constexpr std::array<const char*, 7> hoverRyhmä = {"Command1", "Command2", "Command3", "Command4",
                                                   "Command5", "Command6", "Command7"};
// The pointer over the window's background.
constexpr std::array<const char*, 9> taustanNapit = {"Command1", "Command2", "Command3", "Command4", "Command5",
                                                     "Command6", "Command7", "Command8", "Command10"};

// Where Esc closes the panel or the window. Esc on the new-game button does nothing.
constexpr std::array<const char*, 13> escKohteet = {"akkuna",   "Command1", "Command2", "Command3", "Command4",
                                                    "Command5", "Command6", "Command7", "Command8", "Command9",
                                                    "File",     "Kohde",    "Tarina"};

// Tells whether `nimi` equals any name in the array, comparing each C string as Latin-1 text.
template <size_t N>
bool joukossa(const std::array<const char*, N>& nimet, const QString& nimi)
{
    return std::any_of(nimet.begin(), nimet.end(), [&](const char* n) { return nimi == QLatin1String(n); });
}

} // namespace

bool Tilanne::eventFilter(QObject* kohde, QEvent* e)
{
    // Esc on any watched object is settled by `escSääntö` alone, whose answer decides whether the
    // key is used up.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
        return escSääntö(kohde);
    // A pointer move over a push button sets the sizes and help text, and the event still goes on
    // to `Lomake::eventFilter`.
    if (e->type() == QEvent::MouseMove)
        if (auto* b = qobject_cast<QPushButton*>(kohde))
            nappiHover(b);
    return Lomake::eventFilter(kohde, e);
}

bool Tilanne::escSääntö(QObject* kohde)
{
    const QString nimi = kohde->objectName();
    // On the new-game button, Esc is consumed and nothing happens.
    if (nimi == "Command10")
        return true;
    // A name outside `escKohteet` returns false, so the key goes on as usual.
    if (!joukossa(escKohteet, nimi))
        return false;
    // Each press closes one layer: an open panel goes first, and only with the panel hidden does
    // Esc leave the window.
    if (akkuna_->isVisible())
        Command2_Click();
    else
        Command3_Click();
    return true;
}

// `Form_KeyDown`: the same Esc rule.
void Tilanne::keyPressEvent(QKeyEvent* e)
{
    if (e->key() != Qt::Key_Escape) {
        Lomake::keyPressEvent(e);
        return;
    }
    // Esc that reaches the window itself is always accepted, with no check on where it came from.
    e->accept();
    if (akkuna_->isVisible())
        Command2_Click();
    else
        Command3_Click();
}

// A pointer over the bare window puts all nine buttons back to the small size.
void Tilanne::mouseMoveEvent(QMouseEvent*) { taustaHover(); }

void Tilanne::nappiHover(QPushButton* hiiri)
{
    // A button missing from `hoverNapit`, such as "Command9", gets no size change and no help
    // text.
    const auto rivi = std::find_if(hoverNapit.begin(), hoverNapit.end(),
                                   [&](const Hover& h) { return hiiri->objectName() == QLatin1String(h.nappi); });
    if (rivi == hoverNapit.end())
        return;
    napinKoko(hiiri, suuriNappi);
    // Only the seven in `hoverRyhmä` shrink: hovering "Command8" grows it and shrinks "Command1"
    // to "Command7", while "Command10" keeps its size until the background is hovered.
    for (const char* muu : hoverRyhmä)
        if (QPushButton* b = nappi(muu); b != hiiri)
            napinKoko(b, pieniNappi);
    // "Command7" and "Command10" have no text, so the last help text stays.
    if (rivi->ohje)
        kirjoitaOhje(rivi->ohje);
}

void Tilanne::taustaHover()
{
    for (const char* nimi : taustanNapit)
        napinKoko(nappi(nimi), pieniNappi);
}

void Tilanne::kirjoitaOhje(const char* teksti)
{
    // With help texts off nothing is written; otherwise the label is set only when the text
    // changes.
    if (!m().Ohjeet)
        return;
    const QString t = QString::fromUtf8(teksti);
    if (Ohje_->text() != t)
        Ohje_->setText(t);
}

} // namespace vorna
