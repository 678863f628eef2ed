// A window's fixed texts against the game's own words: each named control's caption and hover tip,
// and the captions that stand on a label of their own.
#pragma once

#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <initializer_list>

namespace vorna::test {

// One control by its name: its caption and its hover tip (nullptr: not compared).
struct OhjainTeksti {
    const char* ohjain;
    const char* teksti;
    const char* vihje = nullptr;
};

inline QString ohjaimenTeksti(const QWidget& w)
{
    for (const char* ominaisuus : {"text", "title", "plainText"})
        if (const QVariant v = w.property(ominaisuus); v.isValid())
            return v.toString();
    return {};
}

// Every difference, one line each: the control's name, what it shows and what it should.
inline QStringList tekstienErot(const QWidget& ikkuna, std::initializer_list<OhjainTeksti> rivit)
{
    QStringList erot;
    for (const OhjainTeksti& r : rivit) {
        const QString nimi = QString::fromUtf8(r.ohjain);
        const QWidget* w = ikkuna.findChild<QWidget*>(nimi);
        if (!w) {
            erot << nimi + ": no such control";
            continue;
        }
        // A caption the window wraps onto lines of its own keeps its words.
        const QString näkyy = ohjaimenTeksti(*w), odotus = QString::fromUtf8(r.teksti ? r.teksti : "");
        const bool rivitetty = näkyy.contains('\n') && !odotus.contains('\n');
        if (r.teksti && (rivitetty ? näkyy.simplified() != odotus.simplified() : näkyy != odotus))
            erot << nimi + ": \"" + ohjaimenTeksti(*w) + "\" not \"" + QString::fromUtf8(r.teksti) + "\"";
        if (r.vihje && w->toolTip() != QString::fromUtf8(r.vihje))
            erot << nimi + " tip: \"" + w->toolTip() + "\" not \"" + QString::fromUtf8(r.vihje) + "\"";
    }
    return erot;
}

// The captions no handler names: each must stand on some label of the window.
inline QStringList puuttuvatOtsikot(const QWidget& ikkuna, std::initializer_list<const char*> otsikot)
{
    QStringList näkyvät;
    for (const QLabel* l : ikkuna.findChildren<QLabel*>())
        näkyvät << l->text();
    QStringList puuttuvat;
    for (const char* o : otsikot)
        if (!näkyvät.contains(QString::fromUtf8(o)))
            puuttuvat << QString::fromUtf8(o);
    return puuttuvat;
}

} // namespace vorna::test

// Fails the test with every difference listed.
#define VERTAA_TEKSTIT(ikkuna, ...)                                                                      \
    do {                                                                                                 \
        const QStringList erot_ = vorna::test::tekstienErot((ikkuna), __VA_ARGS__);                      \
        QVERIFY2(erot_.isEmpty(), qPrintable(erot_.join('\n')));                                         \
    } while (false)
#define VERTAA_OTSIKOT(ikkuna, ...)                                                                      \
    do {                                                                                                 \
        const QStringList puuttuvat_ = vorna::test::puuttuvatOtsikot((ikkuna), __VA_ARGS__);             \
        QVERIFY2(puuttuvat_.isEmpty(), qPrintable("missing: " + puuttuvat_.join(" | ")));              \
    } while (false)
