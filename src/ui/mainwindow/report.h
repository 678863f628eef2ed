// The report window `Raportti`: a page that callers print lines of text on (the monthly report,
// the bank's market price list). Printing goes into a kept page picture, so the text stays
// until the next clear. Its close button returns to the bank while the bank's price list is
// showing (the bank window is disabled then), otherwise to the main window, where closing the
// monthly report starts the new month's turnover at 0.
//
// A caller: disables its own window, then
//   auto& r = ikkunat().hae<RaporttiIkkuna>();
//   r.näytä(); r.asetaOtsikko(...); r.tyhjennä(); r.asetaVäri(...); r.tulosta("Myynnit : +5", 5);
// or, with the core's report data, r.näytäKuukausiRaportti(raportti).
#pragma once

#include "core/state/report.h"
#include "ui/shell/lomake.h"

#include <QColor>
#include <QPixmap>

#include <string>

class QLabel;
class QPushButton;

namespace vorna {

class RaporttiIkkuna : public Lomake {
public:
    static constexpr const char* Nimi = "Raportti";
    explicit RaporttiIkkuna(Sovellus& s);
    void aktivoitu() override; // shown: its close button takes the keyboard

    // The page: cleared (and the print position back at the top left), the text colour and
    // size for the lines that follow, one line printed at a character column (0: the left
    // edge) with the position moved to the next line, and an empty line.
    void tyhjennä();
    void asetaVäri(const QColor& väri);
    QColor väri() const { return väri_; }
    void asetaFonttikoko(double pisteet);
    double fonttikoko() const { return fontti_.pointSizeF(); }
    // The font of the lines that follow by its Windows name ("Times New Roman", the window's own;
    // "Courier New" for lines padded into columns with blanks).
    void asetaFontti(const QString& nimi);
    void tulosta(const std::string& teksti, int sarake = 0);
    void uusiRivi();

    // The month end's report: shown, titled, cleared and printed line by line in black and the
    // lines' own colours (the caller has disabled the main window).
    void näytäKuukausiRaportti(const Raportti& raportti);

    // The printed page (for the charts window's picture of the last monthly report).
    const QPixmap& sivu() const { return sivu_; }
    // A picture of the window as it shows the page: background, title and lines, without its
    // close button.
    QPixmap kuvaSivusta();
    // The lines printed since the last clear, as printed, and the font of each.
    const QStringList& rivit() const { return rivit_; }
    const QList<QFont>& rivienFontit() const { return fontit_; }

    void Command1_Click();

    QPushButton* Command1 = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* kohde, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QPixmap sivu_;
    QFont fontti_;
    QColor väri_ = Qt::black;
    int y_ = 0;
    QStringList rivit_;
    QList<QFont> fontit_;
};

} // namespace vorna
