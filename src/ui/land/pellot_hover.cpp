// `Pellot`: the pointer over the pictures (frames and the header text), the clicks on the
// pictures, the forester's portrait and panel, and the Esc rule.
#include "ui/land/pellot.h"

#include "core/land/forester.h"
#include "core/land/land_tables.h"
#include "ui/shell/hover.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <array>

namespace vorna {

namespace {

struct Hover {
    const char* kuva;
    const char* teksti;
    std::array<const char*, 5> pois; // the frames taken off; null ends the list
};
constexpr std::array<Hover, 6> hoverit = {{
    {"Image1", "Maa-alue : Metsä", {"Image2", "Image3", "Image6"}},
    {"Image2", "Maa-alue : Pelto", {"Image1", "Image3", "Image6"}},
    {"Image3", "Maa-alue : Joutomaa", {"Image1", "Image2", "Image4", "Image5", "Image6"}},
    {"Image6", "Maa-alue : Laidunmaa", {"Image1", "Image2", "Image3", "Image4", "Image5"}},
    {"Image4", "Kylvää pellot", {"Image1", "Image2", "Image3", "Image5"}},
    {"Image5", "Korjaa sato pelloilta", {"Image1", "Image2", "Image3", "Image4"}},
}};

// The pointer over the background takes every frame off.
constexpr std::array<const char*, 7> kaikkiKuvat = {"Image1", "Image2", "Image3", "Image4",
                                                    "Image5", "Image6", "MetsuriKuva"};

} // namespace

bool Pellot::eventFilter(QObject* kohde, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseMove:
        if (kohde == MetsuriKuva_)
            MetsuriKuva_MouseMove();
        else
            kuvaHover(kohde);
        return false;
    case QEvent::MouseButtonRelease: {
        auto* hiiri = static_cast<QMouseEvent*>(e);
        auto* w = static_cast<QWidget*>(kohde);
        if (hiiri->button() != Qt::LeftButton || !w->rect().contains(hiiri->position().toPoint()))
            return false;
        const QString nimi = kohde->objectName();
        if (kohde == MetsuriKuva_)
            MetsuriKuva_Click();
        else if (nimi == "Image4")
            Image4_Click();
        else if (nimi == "Image5")
            Image5_Click();
        else
            for (int k = 0; k < MaaLaji::Lukumäärä; ++k)
                if (nimi == QString::fromUtf8(maaLajit[k].tiili.data(), static_cast<qsizetype>(maaLajit[k].tiili.size())))
                    tiiliKlikki(static_cast<MaaLaji::Arvo>(k));
        return false;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
            return escSääntö(kohde);
        return false;
    default:
        return false;
    }
}

void Pellot::kuvaHover(QObject* kohde)
{
    for (const Hover& h : hoverit) {
        if (kohde->objectName() != QLatin1String(h.kuva))
            continue;
        asetaTeksti(otsikko_, QString::fromUtf8(h.teksti));
        kehys(kuva(h.kuva), true);
        for (const char* muu : h.pois)
            if (muu)
                kehys(kuva(muu), false);
    }
}

void Pellot::mouseMoveEvent(QMouseEvent*)
{
    for (const char* nimi : kaikkiKuvat)
        kehys(kuva(nimi), false);
    asetaTeksti(otsikko_, QString());
}

void Pellot::MetsuriKuva_MouseMove()
{
    kehys(MetsuriKuva_, true);
    asetaTeksti(otsikko_, "Metsurin toimet");
}

void Pellot::MetsuriKuva_Click()
{
    MetsuriValikko_->setVisible(!MetsuriValikko_->isVisible());
    if (MetsuriValikko_->isVisible())
        MetsuriValikko_->raise();
    findChild<QLabel*>("info2")->setText(QString::fromUtf8(metsurinTehtävät));
}

// Esc on the land panel, the forester's panel or the back button: open panels close, otherwise
// the window closes. The panels' own controls have no Esc rule.
bool Pellot::escSääntö(QObject* kohde)
{
    if (kohde != akkuna_ && kohde != MetsuriValikko_ && kohde != Command1_)
        return kohde->parent() == akkuna_ || kohde->parent() == MetsuriValikko_; // no rule, nor its panel's
    if (akkuna_->isVisible() || MetsuriValikko_->isVisible()) {
        akkuna_->hide();
        MetsuriValikko_->hide();
    } else {
        Command1_Click();
    }
    return true;
}

// The window has no key rule of its own: Esc from the other controls stops here.
void Pellot::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        e->accept();
    else
        Lomake::keyPressEvent(e);
}

} // namespace vorna
