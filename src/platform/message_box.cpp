// The platform's own message boxes.
#include "platform/message_box.h"

#include <QInputDialog>
#include <QPushButton>
#include <QMessageBox>

namespace vorna::platform {

namespace {
// A function-local static: a single replacement for the whole process, built on first use.
LaatikkoKorvaaja& korvaaja()
{
    static LaatikkoKorvaaja k;
    return k;
}
} // namespace

// All hooks are replaced at once; an empty hook leaves that box to Qt.
void korvaaLaatikot(LaatikkoKorvaaja k) { korvaaja() = std::move(k); }

void ilmoitusLaatikko(QWidget* omistaja, const QString& teksti)
{
    // The same notice hook also serves `huomautus`, so tests see both kinds of message through it.
    if (korvaaja().ilmoitus) {
        korvaaja().ilmoitus(teksti);
        return;
    }
    // This box is modal: `exec` blocks until it is dismissed.
    QMessageBox box(QMessageBox::NoIcon, "Vorna", teksti, QMessageBox::Ok, omistaja);
    box.exec();
}

void huomautus(QWidget* omistaja, const QString& teksti)
{
    if (korvaaja().ilmoitus) {
        korvaaja().ilmoitus(teksti);
        return;
    }
    // Non-modal and heap-owned: the box deletes itself on close, and the call returns at once.
    auto* box = new QMessageBox(QMessageBox::Information, "Vorna", teksti, QMessageBox::Ok, omistaja);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
    if (omistaja) {
        QRect alue = omistaja->geometry();
        // The box is centred horizontally on the owner, 20 pixels above its bottom edge.
        box->move(alue.center().x() - box->width() / 2, alue.bottom() - box->height() - 20);
    }
}

bool kysymysLaatikko(QWidget* omistaja, const QString& teksti, const QString& otsikko)
{
    if (korvaaja().kysymys)
        return korvaaja().kysymys(teksti);
    // Custom buttons replace the standard ones so the labels read "Kyllä" and "Ei".
    QMessageBox box(QMessageBox::Critical, otsikko.isEmpty() ? QString("Vorna") : otsikko, teksti,
                    QMessageBox::NoButton, omistaja);
    QAbstractButton* kyllä = box.addButton("Kyllä", QMessageBox::YesRole);
    box.addButton("Ei", QMessageBox::NoRole);
    box.exec();
    // Any way out other than pressing "Kyllä", including closing the window, returns false.
    return box.clickedButton() == kyllä;
}

QString syöttöLaatikko(QWidget* omistaja, const QString& kehote, const QString& otsikko, const QString& oletus)
{
    if (korvaaja().syöttö)
        return korvaaja().syöttö(kehote, oletus);
    QInputDialog box(omistaja);
    box.setWindowTitle(otsikko);
    box.setLabelText(kehote);
    box.setTextValue(oletus);
    box.setOkButtonText("OK");
    box.setCancelButtonText("Peruuta");
    // Cancel returns an empty string, which cannot be told apart from an empty entry.
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

} // namespace vorna::platform
