// The cash sign `RahaKyltti`: a small sign at the main window's top right that shows the cash.
// Hidden until the money display first shows it; everything on it is written from outside.
#pragma once

#include "ui/shell/lomake.h"

#include <string>

class QLabel;

namespace vorna {

class RahaKyltti : public Lomake {
public:
    static constexpr const char* Nimi = "RahaKyltti";
    explicit RahaKyltti(Sovellus& s);

    // The money display: the text on the sign, and the sign shown and repainted at once.
    void näytäRaha(const std::string& teksti);

    QLabel* Label1 = nullptr;
    QLabel* Rahatilaz = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace vorna
