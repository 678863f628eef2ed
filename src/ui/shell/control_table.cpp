// The one builder of the windows' control tables.
#include "ui/shell/control_table.h"

#include "platform/fonts.h"
#include "ui/shell/lomake.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace vorna {

namespace {

// A row's own font name replaces all three of the kind's values. The row's koko and lihava count
// only when fontti is set.
QFont kirjain(const Ohjain& o, const OhjainKirjain& k)
{
    if (o.fontti)
        return platform::peliFontti(o.fontti, o.koko, o.lihava);
    return platform::peliFontti(k.fontti, k.koko, k.lihava);
}

QString väri(const QColor& c) { return QString("color: %1;").arg(c.name()); }

} // namespace

// Each kind makes its widget. All kinds then share naming, placing from twips, an optional tool
// tip and mouse tracking.
QWidget* teeOhjain(const Ohjain& o, QWidget* isä, const OhjainTyyli& tyyli)
{
    using Laji = OhjainLaji;
    QWidget* w = nullptr;
    switch (o.laji) {
    case Laji::Nimiö:
    case Laji::Varjo: {
        auto* l = new QLabel(QString::fromUtf8(o.teksti), isä);
        l->setFont(kirjain(o, tyyli.nimiö));
        // Varjo differs from Nimiö only in its colour.
        l->setStyleSheet(väri(o.laji == Laji::Varjo ? tyyli.varjonVäri : tyyli.nimiönVäri));
        w = l;
        break;
    }
    case Laji::Kenttä: {
        auto* e = new QLineEdit(isä);
        e->setFont(kirjain(o, tyyli.kenttä));
        w = e;
        break;
    }
    case Laji::Nappi: {
        auto* b = new QPushButton(QString::fromUtf8(o.teksti), isä);
        b->setFont(kirjain(o, tyyli.nappi));
        b->setAutoDefault(tyyli.napitOletukseksi);
        w = b;
        break;
    }
    case Laji::Lista: {
        auto* l = new QListWidget(isä);
        l->setFont(kirjain(o, tyyli.lista));
        w = l;
        break;
    }
    case Laji::Valinta: {
        auto* c = new QCheckBox(QString::fromUtf8(o.teksti), isä);
        c->setFont(kirjain(o, tyyli.valinta));
        QPalette p = c->palette(); // the words in the window's colour beside a white box with a dark tick
        p.setColor(QPalette::WindowText, tyyli.valinnanVäri);
        p.setColor(QPalette::Text, Qt::black);
        p.setColor(QPalette::Base, Qt::white);
        c->setPalette(p);
        w = c;
        break;
    }
    case Laji::Kuva:
    case Laji::Laatikko: {
        auto* l = new QLabel(isä);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Kuva stretches its picture to the box; Laatikko keeps the picture's own size at the top
        // left.
        l->setScaledContents(o.laji == Laji::Kuva);
        w = l;
        break;
    }
    case Laji::Rulla:
        w = new QScrollBar(Qt::Horizontal, isä);
        break;
    }
    // Each of the enum's nine kinds sets w in the switch above.
    w->setObjectName(QString::fromUtf8(o.nimi));
    w->setGeometry(Lomake::twipit(o.vasen, o.ylä, o.leveys, o.korkeus));
    // An empty vihje gives no tool tip, so vihje must point to a string, even an empty one.
    if (*o.vihje)
        w->setToolTip(QString::fromUtf8(o.vihje));
    // Moves arrive without a pressed button, which the windows' hover rules need.
    w->setMouseTracking(true);
    return w;
}

void rakennaOhjaimet(QWidget& ikkuna, std::span<const Ohjain> ohjaimet, const OhjainTyyli& tyyli)
{
    for (const Ohjain& o : ohjaimet) {
        // The parent is found by object name anywhere under the window. A name that is not found
        // falls back to the window itself.
        QWidget* isä = *o.isä ? ikkuna.findChild<QWidget*>(QString::fromUtf8(o.isä)) : &ikkuna;
        teeOhjain(o, isä ? isä : &ikkuna, tyyli);
    }
}

} // namespace vorna
