// `Hevostalli`, the horse stable: the pasture crowding, the lesson price panel, the month's lesson
// ledger and the way to the trotting races.
#pragma once

#include "ui/shell/lomake.h"

class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace vorna {

class Hevostalli : public Lomake {
public:
    static constexpr const char* Nimi = "Hevostalli";
    explicit Hevostalli(Sovellus& sovellus);

    // Activation: the pasture read-outs, the ledger, the price bar and its price.
    void aktivoitu() override;

    void Command1_Click(); // "Sulje"
    void Command2_Click(); // "Osallistu raveihin"
    void Command3_Click(); // "Määritä hinnasto"
    void rulla_Change(int arvo);

protected:
    bool eventFilter(QObject* kohde, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void rakenna();
    void Command2_MouseMove();
    void NollaaFontit();

    QLabel* Hinnasto_ = nullptr;
    QLabel* Ravikustannus_ = nullptr;
    QScrollBar* rulla_ = nullptr;
    QListWidget* Ratsastus_ = nullptr;
};

} // namespace vorna
