// The cash sign `RahaKyltti`.
#include "ui/mainwindow/cash_sign.h"

#include "platform/fonts.h"

#include <QLabel>
#include <QPainter>

namespace vorna {

namespace {
constexpr int otsikonKorkeus = 14;
}

// The sign is low, one line of text under its title, so that it leaves the controls at the top
// right of the feature windows free.
RahaKyltti::RahaKyltti(Sovellus& s) : Lomake(s, Nimi, Kerros::Kyltti)
{
    asetaOtsikko("Rahatilanteesi");
    resize(twipit(0, 0, 3300, 390).size() + QSize(0, otsikonKorkeus));
    asetaTaustaväri(QColor(70, 50, 30));
    // The texts stand on the sign's light plate, in the middle of its height.
    const int ylä = otsikonKorkeus + (height() - otsikonKorkeus - 18) / 2;
    Label1 = new QLabel("Käteinen :", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(12, ylä, 76, 18);
    Rahatilaz = new QLabel(this);
    Rahatilaz->setObjectName("Rahatilaz");
    Rahatilaz->setGeometry(88, ylä, width() - 100, 18);
    for (QLabel* l : {Label1, Rahatilaz}) {
        l->setFont(platform::peliFontti("Tahoma", 9, true));
        l->setStyleSheet("color: #3a2612;");
    }
    Rahatilaz->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void RahaKyltti::näytäRaha(const std::string& teksti)
{
    Rahatilaz->setText(QString::fromStdString(teksti));
    näytä();
    Rahatilaz->repaint();
}

void RahaKyltti::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    QPainter p(this);
    p.drawPixmap(0, otsikonKorkeus, taustakuva()); // the sign's picture lies under its title
    p.fillRect(0, 0, width(), otsikonKorkeus, QColor(20, 40, 110));
    p.setPen(Qt::white);
    p.setFont(platform::peliFontti("Tahoma", 7.5, true));
    p.drawText(QRect(4, 0, width() - 8, otsikonKorkeus), Qt::AlignVCenter | Qt::AlignLeft, otsikko());
    p.setPen(QColor(30, 20, 10));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace vorna
