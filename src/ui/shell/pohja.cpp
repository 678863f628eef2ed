// `Pohja`, the one game window.
#include "ui/shell/pohja.h"

#include "ui/shell/lomake.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QEventLoop>
#include <QGraphicsProxyWidget>
#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace vorna {

namespace {

// The surface in the scene. It keeps the mouse from a press to its release even when the control
// under the mouse (a picture) lets the press pass, so that the release, a click on a picture,
// still reaches that control. A press that the control may not take now goes nowhere, so it
// moves neither the keyboard nor any window.
class Sijainen : public QGraphicsProxyWidget {
public:
    explicit Sijainen(Pohja& pohja) : pohja_(pohja) {}

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override
    {
        if (!ottaa(e))
            return;
        pohja_.hiiriPainettu(e->pos().toPoint());
        QGraphicsProxyWidget::mousePressEvent(e);
        e->accept();
    }
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* e) override
    {
        if (ottaa(e))
            QGraphicsProxyWidget::mouseDoubleClickEvent(e);
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override
    {
        if (std::exchange(estetty_, false))
            e->accept();
        else
            QGraphicsProxyWidget::mouseReleaseEvent(e);
    }

private:
    bool ottaa(QGraphicsSceneMouseEvent* e)
    {
        const QWidget* kohde = pohja_.pinta()->childAt(e->pos().toPoint());
        estetty_ = kohde && !pohja_.ottaaSyötteen(kohde);
        if (estetty_)
            e->accept(); // taken here, so the release comes here too
        return !estetty_;
    }

    Pohja& pohja_;
    bool estetty_ = false;
};

// Bottom to top, the kinds of overlay.
constexpr std::array<Kerros, 3> peitteidenJärjestys = {Kerros::Kyltti, Kerros::Ponnahdus, Kerros::Peite};

} // namespace

// Stands before every control of the surface: a click, a key or a mouse move that the control
// may not take now never reaches it, nor the window's own handlers of its pictures and labels.
class Pohja::Syöttövahti : public QObject {
public:
    explicit Syöttövahti(Pohja& pohja) : pohja_(pohja) { qApp->installEventFilter(this); }
    ~Syöttövahti() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* kohde, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::MouseMove:
            break;
        default:
            return false;
        }
        auto* w = qobject_cast<QWidget*>(kohde);
        if (!w || !pohja_.pinta_->isAncestorOf(w))
            return false;
        if (e->type() == QEvent::MouseMove) {
            // No hover on a window that is disabled (under a message or the report).
            const Lomake* ikkuna = pohja_.ikkunaJossa(w);
            return ikkuna && !ikkuna->isEnabled();
        }
        const bool ottaa = pohja_.ottaaSyötteen(w);
        // A release acts only after a press that reached its control.
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
            painallusEstetty_ = !ottaa;
        else if (e->type() == QEvent::MouseButtonRelease && std::exchange(painallusEstetty_, false))
            return true;
        return !ottaa;
    }

private:
    Pohja& pohja_;
    bool painallusEstetty_ = false;
};

Pohja::Pohja()
{
    setObjectName("Pohja");
    setWindowTitle("Vorna");
    näkymä_ = new QGraphicsScene(this);
    pinta_ = new QWidget;
    pinta_->setObjectName("pinta");
    pinta_->setFixedSize(Leveys, Korkeus);
    pinta_->setAutoFillBackground(true);
    logo_ = new QLabel(pinta_);
    logo_->setObjectName("Logo");
    tekniikka_ = new QLabel(pinta_);
    tekniikka_->setObjectName("tekniikka");
    for (QLabel* l : {logo_, tekniikka_}) {
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->hide();
    }
    sijainen_ = new Sijainen(*this);
    sijainen_->setWidget(pinta_);
    näkymä_->addItem(sijainen_);
    näkymä_->setSceneRect(0, 0, Leveys, Korkeus);
    setScene(näkymä_);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setFixedSize(Leveys, Korkeus);
    asetaTaustaväri(Qt::black);
    vahti_ = std::make_unique<Syöttövahti>(*this);
}

Pohja::~Pohja()
{
    vahti_.reset();
    purettu_ = true;
    for (Odotus& o : odotukset_)
        o.silmukka->quit();
    std::vector<Lomake*> kaikki = paneelit_;
    kaikki.insert(kaikki.end(), peitteet_.begin(), peitteet_.end());
    for (Lomake* l : kaikki)
        delete l;
    delete näkymä_;
}

void Pohja::lisää(Lomake* lomake)
{
    lomake->setParent(pinta_);
    lomake->hide();
    // A new window waits hidden under what is shown, so creating it moves nothing on screen;
    // showing it puts it in its place.
    if (lomake->kerros() == Kerros::Paneeli) {
        paneelit_.push_back(lomake);
        lomake->lower();
    } else {
        peitteet_.push_back(lomake);
        lomake->installEventFilter(this);
        lomake->lower();
    }
}

void Pohja::poista(Lomake* lomake)
{
    std::erase(paneelit_, lomake);
    std::erase(peitteet_, lomake);
    std::erase(alla_, lomake);
}

void Pohja::näytä(Lomake* lomake)
{
    if (lomake->kerros() != Kerros::Paneeli) {
        std::erase(peitteet_, lomake);
        std::erase(alla_, lomake);
        peitteet_.push_back(lomake);
        lomake->show();
        pinoa(lomake->kerros());
        lomake->aktivoitu();
        return;
    }
    for (Lomake* muu : paneelit_)
        if (muu != lomake)
            muu->hide();
    lomake->show();
    lomake->raise();
    alla_.clear();
    pinoa(Kerros::Kyltti);
    nykyinen_ = lomake;
    annaFokus(lomake);
    lomake->aktivoitu();
}

void Pohja::annaFokus(Lomake* lomake)
{
    // The keyboard goes to the panel shown, as it goes to a window that comes up: to the control
    // that had it there last, else to the first control that takes it.
    auto ottaa = [lomake](QWidget* w) {
        return w && w != lomake && lomake->isAncestorOf(w) && w->isVisible() && w->isEnabled()
            && (w->focusPolicy() & Qt::TabFocus);
    };
    if (lomake->isAncestorOf(pinta_->focusWidget()))
        return;
    if (ottaa(lomake->focusWidget())) {
        lomake->focusWidget()->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    for (QWidget* w = lomake->nextInFocusChain(); w && w != lomake; w = w->nextInFocusChain())
        if (ottaa(w)) {
            w->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
}

void Pohja::piilota(Lomake* lomake)
{
    lomake->hide(); // an overlay's re-activation runs from its hide event
    if (lomake == nykyinen_)
        nykyinen_ = nullptr;
}

void Pohja::aktivoiNykyinen()
{
    if (nykyinen_ && nykyinen_->isVisible())
        nykyinen_->aktivoitu();
}

bool Pohja::eventFilter(QObject* kohde, QEvent* e)
{
    if (e->type() == QEvent::Hide) {
        auto* peite = qobject_cast<QWidget*>(kohde);
        auto it = std::find(peitteet_.begin(), peitteet_.end(), peite);
        if (it != peitteet_.end() && (*it)->kerros() == Kerros::Peite && (*it)->isHidden())
            aktivoiNykyinen();
    }
    return QGraphicsView::eventFilter(kohde, e);
}

void Pohja::hiiriPainettu(const QPoint& kohta)
{
    Lomake* w = ikkunaJossa(pinta_->childAt(kohta));
    if (!w || w != nykyinen_)
        return;
    for (Lomake* p : peitteet_)
        if (p->väistyy() && p->isVisible()) {
            p->stackUnder(nykyinen_);
            if (!alla(p))
                alla_.push_back(p);
        }
}

bool Pohja::alla(const Lomake* peite) const { return std::find(alla_.begin(), alla_.end(), peite) != alla_.end(); }

void Pohja::nosta(Lomake* paneeli)
{
    paneeli->raise();
    pinoa(Kerros::Ponnahdus);
}

void Pohja::pinoa(Kerros alkaen)
{
    const auto alku = std::find(peitteidenJärjestys.begin(), peitteidenJärjestys.end(), alkaen);
    for (auto k = alku; k != peitteidenJärjestys.end(); ++k)
        for (Lomake* p : peitteet_)
            if (p->kerros() == *k && !alla(p))
                p->raise();
}

Lomake* Pohja::ikkunaJossa(const QWidget* w) const
{
    while (w && w->parentWidget() != pinta_)
        w = w->parentWidget();
    for (const std::vector<Lomake*>* lista : {&paneelit_, &peitteet_})
        for (Lomake* l : *lista)
            if (l == w)
                return l;
    return nullptr;
}

bool Pohja::ottaaSyötteen(const QWidget* ohjain) const
{
    if (!ohjain->isEnabled())
        return false;
    if (!kiireinen())
        return true;
    if (odotukset_.empty())
        return false; // a day or an animation runs
    // The topmost open popup or message: what the game waits on.
    for (auto k = peitteidenJärjestys.rbegin(); k != peitteidenJärjestys.rend() && *k != Kerros::Kyltti; ++k)
        for (auto p = peitteet_.rbegin(); p != peitteet_.rend(); ++p)
            if ((*p)->kerros() == *k && (*p)->isVisible())
                return ikkunaJossa(ohjain) == *p;
    return false;
}

void Pohja::asetaTaustaväri(const QColor& väri)
{
    väri_ = väri;
    QPalette p = pinta_->palette();
    p.setColor(QPalette::Window, väri);
    pinta_->setPalette(p);
    setBackgroundBrush(väri);
}

void Pohja::odotaKunnes(const std::function<bool()>& ehto)
{
    if (ehto())
        return;
    QEventLoop silmukka;
    QTimer kello;
    QObject::connect(&kello, &QTimer::timeout, &silmukka, [&] {
        if (ehto())
            silmukka.quit();
    });
    kello.start(15);
    odotukset_.push_back({&silmukka, &ehto});
    while (!purettu_ && !ehto())
        silmukka.exec();
    std::erase_if(odotukset_, [&](const Odotus& o) { return o.silmukka == &silmukka; });
}

void Pohja::herätä()
{
    for (Odotus& o : odotukset_)
        if ((*o.ehto)())
            o.silmukka->quit();
}

void Pohja::kokoNäyttö(bool päällä)
{
    kokoNäyttö_ = päällä;
    if (päällä) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showFullScreen();
    } else {
        showNormal();
        setFixedSize(Leveys, Korkeus);
    }
    sovita();
}

void Pohja::resizeEvent(QResizeEvent* e)
{
    QGraphicsView::resizeEvent(e);
    sovita();
}

void Pohja::sovita()
{
    qreal s = std::min(width() / qreal(Leveys), height() / qreal(Korkeus));
    if (s <= 0)
        return;
    setTransform(QTransform::fromScale(s, s));
    centerOn(sijainen_);
}

void Pohja::focusOutEvent(QFocusEvent* e)
{
    viimeFokus_ = pinta_->focusWidget();
    QGraphicsView::focusOutEvent(e);
}

void Pohja::focusInEvent(QFocusEvent* e)
{
    QGraphicsView::focusInEvent(e);
    if (viimeFokus_ && viimeFokus_->isVisible() && viimeFokus_->isEnabled())
        viimeFokus_->setFocus(e->reason());
}

void Pohja::closeEvent(QCloseEvent* e)
{
    e->ignore();
    lopetaOhjelma();
}

void Pohja::lisääLopetusToimi(std::function<void()> toimi) { lopetusToimet_.push_back(std::move(toimi)); }

void Pohja::lopetaOhjelma()
{
    if (lopettaja_) {
        lopettaja_();
        return;
    }
    for (auto it = lopetusToimet_.rbegin(); it != lopetusToimet_.rend(); ++it)
        (*it)();
    if (kokoNäyttö_)
        kokoNäyttö(false);
    hide();
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace vorna
