// A window of the game.
#include "ui/shell/lomake.h"

#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace vorna {

Lomake::Lomake(Sovellus& sovellus, const QString& nimi, Kerros kerros)
    : QWidget(nullptr), sovellus_(sovellus), kerros_(kerros)
{
    setObjectName(nimi);
    setAttribute(Qt::WA_StyledBackground, false);
    // Only a panel covers the whole 800 x 600 surface; an overlay keeps the geometry its subclass
    // gives it.
    if (kerros_ == Kerros::Paneeli)
        setGeometry(0, 0, Pohja::Leveys, Pohja::Korkeus);
    setAutoFillBackground(true);
    // Hidden before Pohja::lisää reparents it onto the surface, so creating a window changes
    // nothing on screen.
    hide();
    sovellus_.pohja().lisää(this);
}

// Leaves Pohja's window lists, so no pointer to a destroyed window remains there.
Lomake::~Lomake() { sovellus_.pohja().poista(this); }

Peli& Lomake::peli() const { return sovellus_.peli(); }
Muuttujat& Lomake::m() const { return sovellus_.m; }

void Lomake::näytä() { sovellus_.pohja().näytä(this); }
void Lomake::piilota() { sovellus_.pohja().piilota(this); }

void Lomake::asetaTaustakuva(const QPixmap& kuva)
{
    taustakuva_ = kuva;
    update();
}

void Lomake::asetaTaustaväri(const QColor& väri)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, väri);
    setPalette(p);
}

QPushButton* Lomake::nappi(const char* nimi) const { return findChild<QPushButton*>(QString::fromUtf8(nimi)); }
QLabel* Lomake::nimiö(const char* nimi) const { return findChild<QLabel*>(QString::fromUtf8(nimi)); }

QRect Lomake::twipit(int vasen, int ylä, int leveys, int korkeus)
{
    // Integer division at 15 twips a pixel truncates: 1000 twips give 66 pixels.
    return QRect(vasen / 15, ylä / 15, leveys / 15, korkeus / 15);
}

void Lomake::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    if (taustakuva_.isNull())
        return;
    QPainter p(this);
    // The auto-filled window colour lies under the picture and shows wherever the picture does not
    // reach.
    p.drawPixmap(0, 0, taustakuva_);
}

} // namespace vorna
