// The message window `Message`.
#include "ui/mainwindow/message.h"

#include "core/state/window_creation.h"
#include "core/state/window_creation_tables.h"
#include "platform/fonts.h"
#include "ui/shell/dressing.h"
#include "ui/shell/hover.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"
#include "ui/shell/text_fit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace vorna {

namespace {

constexpr int leveys = 7230, korkeus = 4455; // twips
constexpr double tekstinKoko = 12, pieninKoko = 7;

// The frame drawn around the text.
QRect kehys() { return Lomake::twipit(120, 120, 6975, 3615); }

} // namespace

Message::Message(Sovellus& s) : Lomake(s, Nimi, Kerros::Peite)
{
    const QSize koko = twipit(0, 0, leveys, korkeus).size();
    setGeometry((800 - koko.width()) / 2, (600 - koko.height()) / 2, koko.width(), koko.height());
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus); // a click on the background leaves the keyboard on the button
    const QFont teksti = platform::peliFontti("Tahoma", tekstinKoko, true);
    Txt[0] = new QLabel("viestiruutu", this);
    Txt[0]->setObjectName("Txt(0)");
    Txt[0]->setGeometry(twipit(480, 360, 6255, 3015));
    Txt[0]->setStyleSheet("color: black;");
    Txt[1] = new QLabel("viestiruutu", this);
    Txt[1]->setObjectName("Txt(1)");
    Txt[1]->setGeometry(twipit(450, 330, 6255, 3000));
    Txt[1]->setStyleSheet("color: white;");
    for (QLabel* l : Txt) {
        l->setFont(teksti);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    struct Nappi {
        QPushButton** kohde;
        const char* nimi;
        const char* teksti;
        QRect paikka;
        void (Message::*käsittelijä)();
    };
    const std::array<Nappi, 3> napit = {{
        {&kyllä, "kyllä", "Kyllä", twipit(720, 3840, 1935, 495), &Message::kyllä_Click},
        {&sulje, "sulje", "Sulje", twipit(2880, 3840, 1695, 495), &Message::sulje_Click},
        {&ei, "ei", "Ei", twipit(4800, 3840, 1695, 495), &Message::ei_Click},
    }};
    for (const Nappi& n : napit) {
        auto* b = new QPushButton(QString::fromUtf8(n.teksti), this);
        b->setObjectName(QString::fromUtf8(n.nimi));
        b->setGeometry(n.paikka);
        b->setFont(platform::peliFontti("Tahoma", 9.75, true));
        b->setAutoDefault(true);
        b->setMouseTracking(true);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, k = n.käsittelijä] { (this->*k)(); });
        *n.kohde = b;
    }
}

void Message::lataa()
{
    const QPixmap nappi = sovellus().kuvat().kuva("\\kuvat\\nappi2.jpg");
    for (QPushButton* b : {kyllä, ei, sulje})
        asetaKuva(b, nappi);
}

void Message::aktivoitu()
{
    const Muuttujat& t = m();
    asetaKuvatiedosto(sovellus().kuvat(), this, luontiKuva(peli(), Nimi)); // drawn at creation and after each close
    update();
    for (QLabel* l : Txt)
        l->setText(QString::fromStdString(t.ViestiTeksti));
    // The text starts at 40 % of the height, 0.3 twips higher for each character; a text too
    // long to stand whole above the buttons from there starts higher in the frame, and only one
    // too long for the whole frame gets a smaller size.
    const auto n = static_cast<int16_t>(QString::fromStdString(t.ViestiTeksti).size());
    const float ylä0 = static_cast<float>(korkeus / 10.0 * 4 - n * 0.3);
    const double koko =
        sovitaTeksti(Txt[0], {static_cast<int>(std::lround(ylä0 / 15.0)), kehys().top() + 4, kehys().bottom() - 2},
                     tekstinKoko, pieninKoko);
    QFont f = Txt[1]->font();
    f.setPointSizeF(koko);
    Txt[1]->setFont(f);
    // Txt(1) is 2 twips above Txt(0): the same row of pixels.
    Txt[1]->setGeometry(Txt[1]->x(), Txt[0]->y(), Txt[1]->width(), Txt[0]->height());
    if (t.ViestiTyyppi == 0) {
        kyllä->hide();
        ei->hide();
        sulje->show();
    } else if (t.ViestiTyyppi == 1) {
        kyllä->show();
        ei->show();
        sulje->hide();
    }
    if (!auki_) {
        auki_ = true;
        estetyt_.clear();
        for (std::string_view nimi : viestinEstämät)
            if (Lomake* w = sovellus().ikkunat().hae(QString::fromUtf8(nimi.data(), static_cast<int>(nimi.size())))) {
                estetyt_.emplace_back(w, w->isEnabled());
                w->setEnabled(false);
            }
    }
    // A question starts on "Ei", so a held Enter never answers "Kyllä".
    (sulje->isVisibleTo(this) ? sulje : ei)->setFocus(Qt::OtherFocusReason);
}

// The click and the next background follow in the message protocol of core.
void Message::vastaa(const char* vastaus)
{
    m().ViestiVastaus = vastaus;
    if (!avoimet_.empty())
        avoimet_.back().vastattu = true;
    SuljeViesti();
    sovellus().pohja().herätä();
}

void Message::kyllä_Click() { vastaa("Kyllä"); }
void Message::ei_Click() { vastaa("Ei"); }
void Message::sulje_Click() { vastaa("vastattu"); }

void Message::SuljeViesti()
{
    if (auki_) {
        for (auto& [w, päällä] : estetyt_)
            if (w)
                w->setEnabled(päällä);
        estetyt_.clear();
        auki_ = false;
    }
    piilota();
}

void Message::paintEvent(QPaintEvent* e)
{
    Lomake::paintEvent(e);
    QPainter p(this);
    p.setPen(QColor(20, 20, 20));
    p.drawRect(kehys());
    p.setPen(QColor(60, 45, 25));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Message::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_K)
        kyllä_Click();
    else if (e->key() == Qt::Key_E)
        ei_Click();
    else
        Lomake::keyPressEvent(e);
}

void Message::korosta(QPushButton* nappi)
{
    for (QPushButton* b : {kyllä, ei, sulje})
        napinKoko(b, b == nappi ? suuriNappi : pieniNappi);
}

void Message::mouseMoveEvent(QMouseEvent* e)
{
    if (!childAt(e->position().toPoint())) // a button's own moves reach here too
        korosta(nullptr);
    Lomake::mouseMoveEvent(e);
}

bool Message::eventFilter(QObject* kohde, QEvent* e)
{
    if (e->type() == QEvent::MouseMove)
        korosta(qobject_cast<QPushButton*>(kohde));
    return Lomake::eventFilter(kohde, e);
}

void näytäViestiJaOdota(Sovellus& s)
{
    Muuttujat& m = s.m;
    Message& viesti = s.ikkunat().hae<Message>();
    viesti.avoimet_.push_back({m.ViestiTeksti, m.ViestiTyyppi});
    const std::size_t oma = viesti.avoimet_.size() - 1;
    viesti.näytä();
    s.pohja().odotaKunnes([&viesti, oma] { return viesti.avoimet_[oma].vastattu; });
    viesti.avoimet_.pop_back();
    if (viesti.avoimet_.empty())
        return;
    // The message under this one comes back, still waiting; this one's answer stays in the reply
    // for its caller.
    m.ViestiTeksti = viesti.avoimet_.back().teksti;
    m.ViestiTyyppi = viesti.avoimet_.back().tyyppi;
    viesti.näytä();
}

} // namespace vorna
