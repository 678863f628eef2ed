// The start's checks before any window: a data folder the game cannot use and a lock that cannot
// be taken are explained, naming the folder and the cause; a running copy is not.
#ifndef Q_MOC_RUN // moc cannot read the game's Finnish names
#include "platform/single_instance.h"
#endif

#include <QtTest>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace vorna;

class SingleInstanceTest : public QObject {
    Q_OBJECT

private:
    fs::path juuri_;

private slots:
    void init()
    {
        juuri_ = fs::temp_directory_path() / ("vorna_single_instance_" + std::to_string(::getpid()));
        fs::remove_all(juuri_);
        fs::create_directories(juuri_ / "ohjelma");
    }
    void cleanup() { fs::remove_all(juuri_); }

    void dataFolderBlockedByAFileIsExplained()
    {
        std::ofstream(juuri_ / "vorna") << "not a folder";
        const Kansiot k{juuri_ / "ohjelma", juuri_ / "vorna" / "Data"};
        const std::optional<std::string> vika = valmisteleDatakansio(k);
        QVERIFY(vika.has_value());
        QVERIFY(vika->starts_with("Vorna ei voi käyttää tallennuskansiotaan\n" + k.data.string() + "\n"));
        QVERIFY(vika->find("Syy: polulla on tiedosto kansion paikalla.") != std::string::npos);
    }

    void readyFolderTakesTheLockOnce()
    {
        const Kansiot k{juuri_ / "ohjelma", juuri_ / "Data"};
        QVERIFY(!valmisteleDatakansio(k).has_value());
        platform::YksiKopio ensimmäinen(k);
        QVERIFY(ensimmäinen.ainoa());
        platform::YksiKopio toinen(k); // the game is running: it ends without a word
        QVERIFY(!toinen.ainoa());
        QVERIFY(toinen.vika().empty());
        ensimmäinen.vapauta();
        platform::YksiKopio kolmas(k);
        QVERIFY(kolmas.ainoa());
    }

    void lockThatCannotBeTakenIsExplained()
    {
        const Kansiot k{juuri_ / "ohjelma", juuri_ / "Data"};
        fs::create_directories(k.data / "vorna.lock" / "sisältö"); // a folder where the lock goes
        platform::YksiKopio kopio(k);
        QVERIFY(!kopio.ainoa());
        QVERIFY(kopio.vika().starts_with("Vorna ei voi käyttää tallennuskansiotaan\n" + k.data.string()));
        QVERIFY(kopio.vika().find("vorna.lock") != std::string::npos);
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
