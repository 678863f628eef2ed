// The one game-state record `Muuttujat`: every field of a running game, the start-up settings,
// and the settings the windows show in their controls (kept here, shown and edited by the windows).
#pragma once

#include "core/state/indexes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vorna {

// One delivery-contract slot; free while `Tuote` is empty.
struct SopimusTiedot {
    std::string Tuote;
    int32_t Määrä = 0;
    int32_t Hinta = 0;
    int32_t Sakko = 0;
    int32_t Kesto = 0;
    bool operator==(const SopimusTiedot&) const = default;
};

// The bookkeeper's automatic trade (products window), indexed by product.
struct TuotteetAsetukset {
    std::array<bool, TuoteLaji::Lukumäärä> Myy{};                  // MyyMuna, MyyMaito, ... OstaRehu
    std::array<std::string, TuoteLaji::Lukumäärä> Tyyli = kaikki(); // "Kaikki" or "Puolet"
    int16_t rulla = 1;                                               // 0 monthly, 1 weekly

    static std::array<std::string, TuoteLaji::Lukumäärä> kaikki()
    {
        std::array<std::string, TuoteLaji::Lukumäärä> a;
        a.fill("Kaikki");
        return a;
    }
    bool operator==(const TuotteetAsetukset&) const = default;
};

// Automatic slaughter (animals window).
namespace TeurasLaatikko {
enum Arvo : int { Lehmä, Lammas, Sika, Kana, Kettu, Lukumäärä };
}
namespace TeurasRaja {
enum Arvo : int { Lehmä, Sonni, Lammas, Pässi, Sika, Karju, Kana, Kukko, Kettu, KettuUros, Lukumäärä };
}
struct EläimetAsetukset {
    std::array<bool, TeurasLaatikko::Lukumäärä> Teuras{};           // TeurasLehmä, TeurasLammas, ...
    std::array<std::string, TeurasRaja::Lukumäärä> Raja;             // TeurasLehmäRaja, ... (text boxes)
    bool operator==(const EläimetAsetukset&) const = default;
};

struct PankkiAsetukset {
    std::array<bool, VakuutusLaji::Lukumäärä> Vakuutus{};           // VakuutusEläin, VakuutusPalo, ...
    // The premium labels VakuElä, VakuPalo, VakuTyö, VakuVarka, VakuTarvike: each kind's monthly
    // premium as text, as last computed by PäivitäVakuutus.
    std::array<std::string, VakuutusLaji::Lukumäärä> VakuMaksu{"0", "0", "0", "0", "0"};
    bool operator==(const PankkiAsetukset&) const = default;
};

// The contracts window: the call requests waiting (not saved; a load leaves them), the list's
// selection, the offer under negotiation and the contract chosen for cancelling.
struct SopimuksetIkkuna {
    std::vector<std::string> Sopimuksia; // request names, oldest first
    int Valittu = -1;                    // the selected entry, -1 none
    std::string infoa;                   // the offer or help text (infoa(0), repeated by infoa(1))
    int32_t TarjousMäärä = 0;
    int32_t TarjousHinta = 0;
    int32_t TarjousSakko = 0;
    int32_t TarjousKesto = 0;
    uint8_t TarjousRivi = 0;
    bool TarjousAuki = false;
    std::string Peruttava;               // the product of the contract chosen for cancelling
    uint8_t PeruttavaPaikka = 0;
    int32_t PeruttavaSakko = 0;
    bool operator==(const SopimuksetIkkuna&) const = default;
};

struct PellotAsetukset {
    bool Metsitä = false; // the forester replants waste land at the month end
    bool operator==(const PellotAsetukset&) const = default;
};

struct HevostalliAsetukset {
    int16_t rulla = 2;                  // riding-lesson price bar, positions 0..4
    std::vector<std::string> Ratsastus; // the lesson ledger, one line a day; emptied at the month end, not saved
    bool operator==(const HevostalliAsetukset&) const = default;
};

// The six monthly chart histories, one text item per month, oldest first.
struct KäyrätListat {
    std::vector<std::string> LV, Netto, Rahatila, YHTPalkat, Eläimiä, Rakennuksia;
    bool operator==(const KäyrätListat&) const = default;
};

// The equipment window's name lists: owned items, and the items of each group not yet owned.
struct TarvikkeetListat {
    std::vector<std::string> Tavarat, Tarvikkeita, Lisälaitteet, Työkoneet;
    bool operator==(const TarvikkeetListat&) const = default;
};

struct TilanneAsetukset {
    std::string Kohde; // the save-name box
    // The end-of-game story box `Tarina`: its lines as printed (a later story goes below), and
    // whether it shows. A showing story is the mark that the game has ended.
    std::vector<std::string> Tarina;
    bool TarinaNäkyy = false;
    bool operator==(const TilanneAsetukset&) const = default;
};

struct Muuttujat {
    // Versions, player and goal
    float OhjelmanVersio = 0;
    float TilanteenVersio = 0;
    bool Ohjeet = false;
    float Pisteet = 0;
    std::string Pelaaja;
    float Raha = 0;
    std::string Tavoite;
    uint8_t Vaikeustaso = 0;
    int32_t Verovähennykset = 0;

    // Settings and the message protocol
    int16_t Odotusaika = 0;
    bool Animaatiot = false;
    bool Resoluutio800 = false;
    std::string ViestiVastaus;
    std::string ViestiTeksti;
    uint8_t ViestiTyyppi = 0;
    bool Autotallennus = false;
    bool OmaKursori = false; // the start window's own-cursor setting (not saved)

    // Error report, window bookkeeping and loading
    int32_t VirheLaskuri = 0;
    std::string VirhePaikka;
    bool VirheJatka = false;
    std::string IkkunanAvaaja;
    bool Ladataan = false;

    // Bank and the month's money
    float Laina = 0;
    float Talletus = 0;
    float LainanKorko = 0;
    uint8_t LyhennysVapaa = 0;
    float Vakuutusmaksut = 0;
    float Myynnit = 0;
    float Palkat = 0;
    float Ylityökorvaukset = 0;

    // Date, weather and bills
    uint8_t Päivä = 0;
    uint8_t Kuukausi = 0;
    int16_t Vuosi = 0;
    std::string Vuodenaika;
    bool Viikonloppu = false;
    int16_t Lämpötila = 0;
    int16_t SääTyyppi = 0;
    int16_t SäänKuva = 0; // the day's weather picture (SääKuva index); not saved
    float Aurinkoa = 0;
    float Vettä = 0;
    int16_t Kunto = 0;
    float Sähkölasku = 0;
    float Vesilasku = 0;

    // Packing plant
    float PakattuKk = 0;
    float PakkaamoMaxTuotanto = 0;
    float PakkaamoLaatu = 0;
    float PakkaamonTuotto = 0;

    // Animals
    std::array<std::array<int32_t, EläinRyhmä::Lukumäärä>, EläinLaji::Lukumäärä> Eläinmäärät{};
    std::array<int16_t, LihaLaji::Lukumäärä> Lihamäärät{};
    std::array<int32_t, EläinLaji::Lukumäärä> Syönnit{};
    std::array<float, EläinLaji::Lukumäärä> SyöntiKulut{};

    // Stocks, monthly production and sales
    std::array<float, TuoteLaji::Lukumäärä> Varasto{};
    bool KäytäLannoitetta = false;
    int32_t RehuaTuotettu = 0;
    int32_t ViljaaKäytetty = 0;
    int32_t PeltoKkTuotto = 0;
    int32_t MetsäKkTuotto = 0;
    std::array<float, TuoteLaji::Lukumäärä> KuukausiMyynnit{};
    std::array<float, TuoteLaji::Lukumäärä> EdellisetMyynnit{};
    long long SopimusTulot = 0; // wide: a month's payments and penalties never overflow
    std::array<int16_t, TuoteLaji::Lukumäärä> Kurssi{};

    // Workforce
    std::array<int32_t, TyöntekijäLaji::Lukumäärä> Työntekijät{};
    std::array<bool, TyöntekijäLaji::Lukumäärä> Korotettu{};
    std::array<int16_t, TyöntekijäLaji::Lukumäärä> Palkka{};
    std::array<bool, TyöntekijäLaji::Lukumäärä> Ylityö{};

    // Barn, silo, store and buildings
    float NavetanKoko = 0;
    float SiilonKoko = 0;
    float VarastonKoko = 0;
    std::array<uint8_t, RakennusLaji::Lukumäärä> Rakennus{};
    std::array<uint8_t, TuotantoTasoLaji::Lukumäärä> TuotantoTaso{};
    std::array<std::array<int16_t, RakennusTyöSarake::Lukumäärä>, RakennusTyöKohde::Lukumäärä> Rakennustyö{};
    bool KäytäLautoja = false;

    // Land
    float Pelto = 0;
    float Metsä = 0;
    float Joutomaa = 0;
    float Laidunmaa = 0;
    int32_t MetsääJäljellä = 0;
    std::array<int32_t, MaaLaji::Lukumäärä> MaaPerusHinta{};
    std::array<int32_t, MaaLaji::Lukumäärä> MaaKurssi{};

    // Price and wage tables
    std::array<int16_t, TuoteLaji::Lukumäärä> PerusHinta{};
    std::array<int16_t, NormaaliPalkkaLaji::Lukumäärä> NormaaliPalkka{};
    std::array<int16_t, TyöntekijäLaji::Lukumäärä> Motivaatio{};

    // Sowing and harvest
    std::array<int32_t, KasviLaji::Lukumäärä> Sato{};
    std::array<int32_t, KasviLaji::Lukumäärä> Kylvetty{};
    std::array<float, KasviLaji::Lukumäärä> SiemenHinta{};
    std::array<int16_t, KasviLaji::Lukumäärä> KasviKurssi{};
    int32_t KylvettyYhteensä = 0;
    int32_t KylvönKulut = 0;
    uint8_t Hoitotaso = 0;  // 2 fertilised + 1 pest control + 1 drainage
    uint8_t KasvuVaihe = 0;

    // Horses, equipment, contracts and stars
    int32_t RatsastusTulot = 0;
    int16_t RatsastustunninHinta = 0;
    std::array<bool, Tarvike::Lukumäärä> OmatTarvikkeet{};
    std::array<SopimusTiedot, 4> Sopimus{}; // slots 1..3; index 0 unused
    int16_t OnnistuneetSopimukset = 0;
    int16_t EpäonnistuneetSopimukset = 0;
    uint8_t Tähdet = 0;
    bool TähtiJärjestelmä = false;

    // Display and sound settings (the display record of the platform's mode switch is the
    // window layer's own; only the flag lives here)
    bool NäyttöVaihdettu = false;
    bool SatunnainenBiisi = false;
    bool Musiikki = false;
    bool Äänitehosteet = false;
    bool SäästäProsessoria = false;

    // Settings kept in the windows' controls
    TuotteetAsetukset Tuotteet;
    EläimetAsetukset Eläimet;
    PankkiAsetukset Pankki;
    SopimuksetIkkuna Sopimukset;
    PellotAsetukset Pellot;
    HevostalliAsetukset Hevostalli;
    KäyrätListat Käyrät;
    TarvikkeetListat Tarvikkeet;
    TilanneAsetukset Tilanne;

    bool operator==(const Muuttujat&) const = default;
};

} // namespace vorna
