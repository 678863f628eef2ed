// The report window `Raportti`.
#include "ui/mainwindow/report.h"

#include "core/daycycle/month_end.h"
#include "platform/fonts.h"
#include "ui/mainwindow/vorna.h"
#include "ui/shell/hover.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace vorna {

namespace {
// The left margin for column 0 and for the centred title, and the top of the first line; the
// title's box runs from 8 to 36, so the first line at 40 starts just under it.
const QPoint marginaali(48, 40); // where the first line starts on the page
}

RaporttiIkkuna::RaporttiIkkuna(Sovellus& s) : Lomake(s, Nimi, Kerros::Ponnahdus)
{
    asetaOtsikko("KuukausiRaportti");
    setGeometry(0, 0, 800, 600);
    setMouseTracking(true);
    fontti_ = platform::peliFontti("Times New Roman", 12);
    Command1 = new QPushButton("Sulje raportti", this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(twipit(4920, 8280, 2160, 495));
    Command1->setToolTip("Sulkee raportin ja palaa takaisin peliin");
    Command1->setAutoDefault(true);
    Command1->setFont(platform::peliFontti("Times New Roman", 10, true));
    Command1->setMouseTracking(true);
    Command1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    tyhjennä();
}

void RaporttiIkkuna::aktivoitu() { Command1->setFocus(Qt::OtherFocusReason); }

void RaporttiIkkuna::tyhjennä()
{
    // The page is made at the window's size at the moment of the clear (800 by 600 when the
    // constructor calls it) and filled transparent, so the window background painted beneath it
    // shows between the letters.
    sivu_ = QPixmap(size());
    sivu_.fill(Qt::transparent);
    y_ = marginaali.y();
    rivit_.clear();
    fontit_.clear();
    update();
}

void RaporttiIkkuna::asetaVäri(const QColor& väri) { väri_ = väri; }

// Only the family changes; the point size of the current font is kept.
void RaporttiIkkuna::asetaFontti(const QString& nimi) { fontti_ = platform::peliFontti(nimi, fontti_.pointSizeF()); }

void RaporttiIkkuna::asetaFonttikoko(double pisteet)
{
    // Zero or negative sizes are ignored and the last size stays.
    if (pisteet > 0)
        fontti_.setPointSizeF(pisteet);
}

void RaporttiIkkuna::tulosta(const std::string& teksti, int sarake)
{
    const QFontMetrics mitat(fontti_);
    const QString rivi = QString::fromStdString(teksti);
    {
        QPainter p(&sivu_);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(fontti_);
        p.setPen(väri_);
        // Columns are measured in the font's average character width: column 5 with a 7-pixel
        // width starts at 48 + 35 = 83; the baseline goes one ascent below y_, so y_ is the top of
        // the line.
        p.drawText(marginaali.x() + sarake * mitat.averageCharWidth(), y_ + mitat.ascent(), rivi);
    }
    // The kept copy carries the column as leading blanks, and fontit_ grows in step so each line's
    // font has the same index as the line.
    rivit_ << QString(sarake, ' ') + rivi;
    fontit_ << fontti_;
    // The next line starts one height of this line's own font lower, so lines of mixed sizes stack
    // without overlapping.
    y_ += mitat.height();
    update();
}

// An empty line still takes the current font's height and adds an empty entry to rivit_.
void RaporttiIkkuna::uusiRivi() { tulosta({}); }

void RaporttiIkkuna::näytäKuukausiRaportti(const Raportti& raportti)
{
    näytä();
    asetaOtsikko(QString::fromStdString(raportti.otsikko));
    tyhjennä();
    // Black stays the colour for later prints when the report has no lines.
    asetaVäri(Qt::black);
    for (const RaportinRivi& rivi : raportti.rivit) {
        asetaVäri(QColor(rivi.väri.r, rivi.väri.g, rivi.väri.b));
        tulosta(rivi.teksti, rivi.sisennys);
    }
}

QPixmap RaporttiIkkuna::kuvaSivusta()
{
    QPixmap kuva(size());
    kuva.fill(Qt::black);
    // Filled black first so transparent parts come out black; only the window background and the
    // window's own painting are drawn, not its children, which leaves the close button out.
    render(&kuva, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return kuva;
}

void RaporttiIkkuna::paintEvent(QPaintEvent* e)
{
    Lomake::paintEvent(e);
    QPainter p(this);
    p.drawPixmap(0, 0, sivu_);
    p.setPen(QColor(40, 25, 10));
    p.setFont(platform::peliFontti("Times New Roman", 13, true));
    p.drawText(QRect(marginaali.x(), 8, width() - 2 * marginaali.x(), 28), Qt::AlignCenter, otsikko());
}

void RaporttiIkkuna::Command1_Click()
{
    Sovellus& s = sovellus();
    Lomake* pankki = s.ikkunat().hae("Pankki");
    // A disabled bank window marks a price list opened from it: the bank is shown and re-enabled,
    // and the monthly close below is skipped.
    if (pankki && !pankki->isEnabled()) {
        pankki->näytä();
        piilota();
        pankki->setEnabled(true);
        return;
    }
    auto& vorna = s.ikkunat().hae<Vorna>();
    // The new month's turnover starts at this close: no day starts inside it.
    Pohja::Kiire kiire(s.pohja());
    vorna.setEnabled(true);
    vorna.Command[4]->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    vorna.näytä();
    piilota();
    SuljeKuukausiRaportti(peli());
}

bool RaporttiIkkuna::eventFilter(QObject* kohde, QEvent* e)
{
    // Moving over the button enlarges it; mouseMoveEvent shrinks it back once the pointer is over
    // the bare window.
    if (kohde == Command1 && e->type() == QEvent::MouseMove)
        napinKoko(Command1, suuriNappi);
    return Lomake::eventFilter(kohde, e);
}

void RaporttiIkkuna::mouseMoveEvent(QMouseEvent* e)
{
    if (!childAt(e->position().toPoint())) // the button's own moves reach here too
        napinKoko(Command1, pieniNappi);
    Lomake::mouseMoveEvent(e);
}

} // namespace vorna
