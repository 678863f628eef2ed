// The index orders of the record's arrays. Each is a namespace holding an unscoped enum, so
// `Varasto[TuoteLaji::Maito]` indexes directly while names stay apart from the record's fields.
#pragma once

namespace vorna {

namespace TuoteLaji {
enum Arvo : int {
    Maito, Liha, Villa, Kananmuna, Turkki, Rehu, Puu, Lauta, Vihannes, Juusto,
    Jauho, Vilja, Lannoite, Leipä, Vaate, Makkara, Leivos, Marja, Viini, Hunaja,
    Lukumäärä
};
}

namespace TyöntekijäLaji {
enum Arvo : int {
    Nahkuri, Puutarhuri, Leipuri, Teurastaja, Metsuri, Kirvesmies, Ompelija, Meijerityöntekijä,
    Vahtikoira, Siivooja, Mylläri, Kirjanpitäjä, Tallimestari, Siementäjä, Viinimestari,
    Mehiläishoitaja, Varastotyöntekijä,
    Lukumäärä
};
}

// The normal-wage table's own order.
namespace NormaaliPalkkaLaji {
enum Arvo : int {
    Nahkuri, Tallimestari, Metsuri, Puutarhuri, Teurastaja, Meijerityöntekijä, Ompelija, Leipuri,
    Kirvesmies, Mylläri, Siivooja, Kirjanpitäjä, Siementäjä, Vahtikoira, Viinimestari,
    Mehiläishoitaja, Varastotyöntekijä,
    Lukumäärä
};
}

namespace EläinLaji {
enum Arvo : int { Nauta, Sika, Lammas, Kana, Kettu, Hevonen, Lukumäärä };
}

// Head-count groups of a species: adult females, young, newborn, adult males.
namespace EläinRyhmä {
enum Arvo : int { Naaraat, Nuoret, Vastasyntyneet, Urokset, Lukumäärä };
}

// Meat yields: the adult female and male of the first four species.
namespace LihaLaji {
enum Arvo : int { Lehmä, Sonni, Emakko, Karju, Lammas, Pässi, Kana, Kukko, Lukumäärä };
}

namespace RakennusLaji {
enum Arvo : int {
    Saha, Kasvihuone, Meijeri, Mylly, Ompelimo, Leipomo, Teurastamo, Rehuntuotanto,
    Hevostalli, Marjatarha, Viinitehdas, Mehiläistarha, Pakkaamo,
    Lukumäärä
};
}

// Construction slots: barn, silo and store extensions, then slot 3 + b for building b.
namespace RakennusTyöKohde {
enum Arvo : int { Navetta, Siilo, Varasto, EnsimmäinenRakennus, Lukumäärä = 16 };
inline constexpr int rakennukselle(int b) { return EnsimmäinenRakennus + b; }
}

// Columns of a construction slot.
namespace RakennusTyöSarake {
enum Arvo : int { PäiviäJäljellä, Lisäys, Lukumäärä };
}

// The buildings whose output can be turned down.
namespace TuotantoTasoLaji {
enum Arvo : int {
    Saha, Meijeri, Mylly, Teurastamo, Rehuntuotanto, Viinitehdas, Ompelimo, Leipomo,
    Lukumäärä
};
}

namespace Tarvike {
enum Arvo : int {
    Palohälyttimet, SähköPaimenpoika, Varashälyttimet, Energiansäästövalot,
    SuuriLämminvesivaraaja, Kaivo, UVValot, Hautomo, Kerimäkone, Kutomakone, Teollisuusrukki,
    Lypsykone, Separointikone, Pastörointikammio, Kirnu, Lantasäiliö, Teollisuusuuni,
    Kastelujärjestelmä, AutomaattinenSyöttölinjasto, Kylmiö, Käymissäiliö, Turkiskuivaamo,
    Kaavintakone, PakkaamonLiukuhihna, Traktori, Puimuri, Metsäkone, LannoitusKärry, Ojittaja,
    MyrkkyKärry,
    Lukumäärä
};
}

namespace MaaLaji {
enum Arvo : int { Metsä, Pelto, Joutomaa, Laidunmaa, Lukumäärä };
}

// Crops; indexes 3..7 name no crop but exist in the tables.
namespace KasviLaji {
enum Arvo : int { Mansikka, Peruna, Rypsi, Lukumäärä = 8 };
}

// The insurance boxes, in the order the save stores them.
namespace VakuutusLaji {
enum Arvo : int { Eläin, Palo, Työ, Varkaus, Tarvike, Lukumäärä };
}

// Weather pictures, the order of the main window's weather images.
namespace SääKuva {
enum Arvo : int {
    Aurinkoinen, Aurinkopuolipilvinen, Aurinkopilvinen, Pilvinen, Sadekuuro, Sateinen,
    Lumisateinen, Lumipyry, Ukkonen, Raekuuro,
    Lukumäärä
};
}

namespace Vaikeusaste {
enum Arvo : int { Helppo, Normaali, Vaikea, Lukumäärä };
}

namespace Pelimoodi {
enum Arvo : int { Vapaa, Miljoona, KymmenenVuotta, Lukumäärä };
}

} // namespace vorna
