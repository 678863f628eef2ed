// The sound effects' output.
#include "platform/wav_player.h"

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <filesystem>

namespace fs = std::filesystem;

namespace vorna::platform {

WavSoitin::WavSoitin(const Kansiot& kansiot)
{
    std::error_code ec;
    // A missing or unreadable folder sets `ec` and leaves no sounds; a failing entry is skipped.
    for (const auto& e : fs::directory_iterator(pelinPolku(kansiot, "\\Äänet"), ec)) {
        if (!e.is_regular_file(ec) || foldCase(e.path().extension().string()) != ".wav")
            continue;
        auto ääni = std::make_unique<QSoundEffect>();
        ääni->setSource(QUrl::fromLocalFile(QString::fromStdString(e.path().string())));
        // Keyed by the lower-cased stem, so "Kello.WAV" becomes "kello"; of names differing only
        // in case, the one iterated last stays.
        äänet_[foldCase(e.path().stem().string())] = std::move(ääni);
    }
}

WavSoitin::~WavSoitin() = default;

int WavSoitin::laitteita() { return static_cast<int>(QMediaDevices::audioOutputs().size()); }

bool WavSoitin::onÄäni(const std::string& nimi) const { return äänet_.count(foldCase(nimi)) > 0; }

bool WavSoitin::soi() const { return soiva_ && soiva_->isPlaying(); }

void WavSoitin::soita(const std::string& nimi)
{
    auto it = äänet_.find(foldCase(nimi));
    if (it == äänet_.end()) {
        // Beeps only under a `QApplication`; a plain core application stays silent.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            QApplication::beep();
        return;
    }
    // One sound at a time: the playing one stops first, and the same sound asked again restarts.
    if (soiva_)
        soiva_->stop();
    soiva_ = it->second.get();
    soiva_->play();
}

} // namespace vorna::platform
