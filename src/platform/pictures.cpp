// The game's pictures.
#include "platform/pictures.h"

#include "platform/message_box.h"

#include <QImageReader>

namespace vorna::platform {

Kuvasto::Kuvasto(Kansiot kansiot) : kansiot_(std::move(kansiot)) {}

bool Kuvasto::löytyy(std::string_view polku) const
{
    std::error_code ec;
    return std::filesystem::is_regular_file(pelinPolku(kansiot_, polku), ec);
}

QPixmap Kuvasto::kuva(std::string_view polku)
{
    // Pictures nobody else holds are dropped before the lookup.
    siivoa();
    const std::filesystem::path tiedosto = pelinPolku(kansiot_, polku);
    // Keyed by the resolved file, so different spellings of one file share an entry; the returned
    // copy shares data with the entry.
    if (auto it = muisti_.find(tiedosto); it != muisti_.end())
        return it->second;
    QImageReader lukija(QString::fromStdString(tiedosto.string()));
    // Applies the orientation stored in the image file.
    lukija.setAutoTransform(true);
    QImage kuva = lukija.read();
    // A failed read is not cached: each call reads the file again, but `puuttuu` reports only
    // once.
    if (kuva.isNull()) {
        puuttuu(polku);
        return {};
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(kuva));
    muisti_.emplace(tiedosto, pixmap);
    return pixmap;
}

QSize Kuvasto::koko(std::string_view polku) const
{
    QImageReader lukija(QString::fromStdString(pelinPolku(kansiot_, polku).string()));
    lukija.setAutoTransform(true);
    return lukija.size();
}

void Kuvasto::siivoa()
{
    // `isDetached` is true when the store's copy is the only reference, meaning no caller holds
    // the picture any longer.
    std::erase_if(muisti_, [](const auto& rivi) { return rivi.second.isDetached(); });
}

QCursor Kuvasto::kursori(std::string_view polku, int kuumaX, int kuumaY)
{
    QPixmap kuva = this->kuva(polku);
    if (kuva.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(kuva, kuumaX, kuumaY);
}

void Kuvasto::puuttuu(std::string_view polku)
{
    // The "kuvat" key makes only the first missing picture of the run reported.
    if (!kerranAjossa("kuvat"))
        return;
    QString teksti = QString("Pelin kuvia puuttuu kansiosta Kuvat (ensimmäinen: %1). Peli toimii, "
                             "mutta puuttuvien kuvien paikat jäävät tyhjiksi.")
                         .arg(QString::fromUtf8(polku.data(), static_cast<int>(polku.size())));
    if (ilmoittaja_)
        ilmoittaja_(teksti);
    else
        ilmoitusLaatikko(nullptr, teksti);
}

} // namespace vorna::platform
