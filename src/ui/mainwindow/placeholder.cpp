// A feature window whose own rules are not built yet.
#include "ui/mainwindow/placeholder.h"

#include "platform/fonts.h"
#include "ui/mainwindow/menu.h"
#include "ui/shell/ikkunat.h"

#include <QLabel>
#include <QPushButton>

#include <array>

namespace vorna {

namespace {

// Pairs a menu window's registered name with the caption its placeholder shows.
struct Piirre {
    const char* nimi;
    const char* otsikko;
};
// The feature windows of the menu with the captions they show.
constexpr std::array<Piirre, 11> piirreikkunat = {{
    {"Eläimet", "Eläimet"},     {"Rakennukset", "Rakennukset"}, {"Tuotteet", "Tuotteet"},
    {"Pellot", "Maa-alueet"},   {"Pankki", "Pankki"},           {"Tilanne", "Tilanne"},
    {"Työvoima", "Työvoima"},   {"Hevostalli", "Hevostalli"},   {"Käyrät", "Statistiikka"},
    {"Tarvikkeet", "Tarvikkeet"}, {"Sopimukset", "Sopimukset"},
}};

} // namespace

// The caption appears twice: as the window title and as a large centred label across the panel.
// Takaisin returns to the menu. Its false result while the game is busy is dropped, so such a
// click does nothing.
Paikkaikkuna::Paikkaikkuna(Sovellus& s, const char* nimi, const char* otsikko) : Lomake(s, QString::fromUtf8(nimi))
{
    asetaOtsikko(QString::fromUtf8(otsikko));
    asetaTaustaväri(Qt::black);
    auto* nimiö = new QLabel(QString::fromUtf8(otsikko), this);
    nimiö->setObjectName("otsikko");
    nimiö->setGeometry(twipit(0, 3600, 12000, 900));
    nimiö->setAlignment(Qt::AlignCenter);
    nimiö->setFont(platform::peliFontti("Times New Roman", 24, true));
    nimiö->setStyleSheet("color: #f4ecd2;");
    Takaisin = new QPushButton("Takaisin", this);
    Takaisin->setObjectName("Takaisin");
    Takaisin->setGeometry(twipit(4920, 7680, 2160, 495));
    Takaisin->setFont(platform::peliFontti("Times New Roman", 12, true));
    Takaisin->setAutoDefault(true);
    connect(Takaisin, &QPushButton::clicked, this, [this] { palaaValikkoon(*this); });
}

void rekisteröiPaikkaikkunat(Ikkunat& ikkunat)
{
    for (const Piirre& p : piirreikkunat)
        ikkunat.rekisteröi(QString::fromUtf8(p.nimi),
                           [p](Sovellus& s) -> Lomake* { return new Paikkaikkuna(s, p.nimi, p.otsikko); });
}

} // namespace vorna
