// The main window `Vorna`: its controls, its load set-up, its activation and its keys and mouse.
#include "ui/mainwindow/vorna.h"

#include "core/contracts/contract_offers.h"
#include "core/daycycle/day_step.h"
#include "core/daycycle/weather.h"
#include "core/mainwindow/main_window_tables.h"
#include "core/mainwindow/music.h"
#include "core/mainwindow/quit.h"
#include "core/mainwindow/readouts.h"
#include "core/state/error_reporter.h"
#include "core/state/numerics.h"
#include "core/state/window_creation_tables.h"
#include "platform/fonts.h"
#include "platform/midi_synth.h"
#include "ui/mainwindow/built_in_pictures.h"
#include "ui/mainwindow/player.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"
#include "ui/status/tilanne.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace vorna {

namespace {

// Takes the length from the view, so table entries need no terminating null.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

const QString vaalea = "color: #f4ecd2;";

// The gauge boxes: silo, store, barn and condition, with their bar colours.
constexpr std::array<int, 4> mittarinVasen = {10200, 10680, 11160, 11640};
// Same order as mittarinVasen; box i sits 480 twips right of box i-1 and gets this colour for its
// bar.
const std::array<QColor, 4> mittarinVäri = {QColor(192, 192, 0), QColor(128, 64, 0), QColor(0, 128, 0),
                                           QColor(255, 0, 0)};

// The label is a child of isä, which owns and deletes it.
QLabel* uusiNimiö(QWidget* isä, const char* nimi, QRect paikka, const QString& teksti = {})
{
    auto* l = new QLabel(teksti, isä);
    l->setObjectName(nimi);
    l->setGeometry(paikka);
    return l;
}

} // namespace

// Builds the controls, connects them, then makes the day cycle and points its neighbour callbacks
// at this window.
Vorna::Vorna(Sovellus& s) : Lomake(s, Nimi)
{
    asetaOtsikko("Vorna");
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    rakenna();
    kytke();
    päivänkulku_ = std::make_unique<Päivänkulku>(naapuritPelille(s.kansiot()));
    päivänkulku_->naapurit().Päivitälukemat = [this](Peli&) { Päivitälukemat(); };
    // The million's end shows the status window with the story, and the day goes on.
    päivänkulku_->naapurit().LoppuJuttu = [this](Peli&) {
        Tilanne& tilanne = sovellus().ikkunat().hae<Tilanne>();
        tilanne.näytä();
        tilanne.LoppuJuttu();
    };
}

Vorna::~Vorna() = default;

void Vorna::rakenna()
{
    const QFont lukema = platform::peliFontti("Times New Roman", 12, true);
    // Transparent for mouse events, so moves over the plate count as the bare window and childAt
    // passes it by.
    auto* tiedot = new QWidget(this); // the dark plate under the readouts
    tiedot->setGeometry(twipit(120, 120, 4080, 1620));
    tiedot->setStyleSheet("background: rgba(0, 0, 0, 140); border-radius: 6px;");
    tiedot->setAttribute(Qt::WA_TransparentForMouseEvents);

    struct Teksti {
        QLabel** kohde;
        const char* nimi;
        QRect paikka;
        const char* teksti;
        const char* vihje;
    };
    // The two captions are not kept as members; the table still needs somewhere to write them.
    QLabel* label1 = nullptr;
    QLabel* label2 = nullptr;
    // Captions carry their text and no tooltip, value labels start empty and carry a tooltip; each
    // gets the bold readout font and the light colour.
    const std::array<Teksti, 9> tekstit = {{
        {&label1, "Label1", twipit(240, 240, 960, 330), "Raha:", ""},
        {&Rahaz, "Rahaz", twipit(1200, 240, 2880, 330), "", "Netto Käteinen"},
        {&liikevaihtozz, "liikevaihtozz", twipit(240, 600, 1560, 330), "Liikevaihto :", ""},
        {&liikevaihtoz, "liikevaihtoz", twipit(1800, 600, 2280, 330), "", "Kuukauden tämänhetkinen liikevaihto"},
        {&label2, "Label2", twipit(240, 960, 1560, 330), "Päivämäärä :", ""},
        {&Päiväz, "Päiväz", twipit(1800, 960, 360, 330), "", "Päivä"},
        {&Kuukausiz, "Kuukausiz", twipit(2280, 960, 360, 330), "", "Kuukausi"},
        {&Vuosiz, "Vuosiz", twipit(2760, 960, 720, 330), "", "Vuosi"},
        {&Vuodenaikaz, "Vuodenaikaz", twipit(1800, 1320, 1680, 330), "", "Vuodenaika"},
    }};
    for (const Teksti& t : tekstit) {
        QLabel* l = uusiNimiö(this, t.nimi, t.paikka, QString::fromUtf8(t.teksti));
        l->setFont(lukema);
        l->setStyleSheet(vaalea);
        l->setToolTip(QString::fromUtf8(t.vihje));
        *t.kohde = l;
    }
    for (int x : {2160, 2640}) // the dots between day, month and year
        uusiNimiö(this, "", twipit(x, 960, 120, 330), ".")->setFont(lukema);
    // At this point only the two dots have no object name (the star and weather labels are made
    // later), so only they get the light colour here.
    for (QLabel* l : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (l->objectName().isEmpty())
            l->setStyleSheet(vaalea);
    liikevaihtoz->hide();
    liikevaihtozz->hide();
    Päiväz->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Kuukausiz->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* image2 = uusiNimiö(this, "Image2", twipit(3480, 840, 600, 600));
    image2->setPixmap(kalenterinKuva(image2->size()));

    // All five stars start at the same place; lataa lines them up edge to edge.
    for (int i = 0; i < 5; ++i) {
        TP_Kuva[i] = uusiNimiö(this, "", twipit(4500, 300, 480, 480));
        TP_Kuva[i]->setObjectName(QString("TP_Kuva(%1)").arg(i));
        TP_Kuva[i]->setAlignment(Qt::AlignCenter);
    }
    TP_Keltainen = uusiNimiö(this, "TP_Keltainen", twipit(0, 0, 480, 480));
    TP_Musta = uusiNimiö(this, "TP_Musta", twipit(0, 0, 480, 480));
    TP_Keltainen->hide();
    TP_Musta->hide();

    // The weather pictures get their pixmaps in lataa and stay hidden here.
    for (int i = 0; i < 10; ++i) {
        KeliKuva[i] = uusiNimiö(this, "", twipit(0, 0, 840, 660));
        KeliKuva[i]->setObjectName(QString("KeliKuva(%1)").arg(i));
        KeliKuva[i]->hide();
    }
    // The weather between the star icons and the music player's logo, where it covers nothing.
    Sää = uusiNimiö(this, "Sää", twipit(7560, 150, 1080, 720));
    Sää->setAlignment(Qt::AlignCenter);
    AsteLuku = uusiNimiö(this, "AsteLuku", twipit(7560, 870, 1080, 300));
    AsteLuku->setAlignment(Qt::AlignCenter);
    AsteLuku->setFont(platform::peliFontti("Times New Roman", 11, true));
    AsteLuku->setStyleSheet(vaalea);
    AsteLuku->setToolTip("Tämän päivän lämpötila");

    Lista = new QListWidget(this);
    Lista->setObjectName("Lista");
    Lista->setGeometry(twipit(240, 2040, 3960, 4560));
    Lista->setFont(platform::peliFontti("Tahoma", 9));
    Lista->setToolTip("Ilmoitus lista");
    Lista->setStyleSheet("QListWidget { background: rgba(250, 246, 232, 225); color: black; }");
    Lista->hide(); // shown by the day's first event

    Ohje = uusiNimiö(this, "Ohje", twipit(4440, 5400, 4920, 1680));
    Ohje->setStyleSheet("color: white; background: black; padding: 4px;");
    Ohje->setFont(platform::peliFontti("Tahoma", 9));
    Ohje->setWordWrap(true);
    Ohje->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Ohje->hide();

    auto* image1 = uusiNimiö(this, "Image1", twipit(10200, 5700, 1755, 540));
    image1->setPixmap(mittarienKuva(image1->size()));
    image1->setToolTip("Tilanne mittarit");
    for (int i = 0; i < 4; ++i) {
        auto* laatikko = new QWidget(this);
        laatikko->setObjectName(QString("mit%1").arg(i + 1));
        laatikko->setGeometry(twipit(mittarinVasen[i], 6360, 315, 1260));
        laatikko->setAutoFillBackground(true);
        laatikko->setStyleSheet("background: #202020;");
        laatikko->setFocusPolicy(Qt::ClickFocus);
        auto* palkki = new QWidget(laatikko);
        palkki->setObjectName(QString("Mittari%1").arg(i + 1));
        palkki->setStyleSheet(QString("background: %1;").arg(mittarinVäri[i].name()));
        // Each bar starts with zero height at the bottom edge of its box, so the gauge shows empty
        // until it is set.
        palkki->setGeometry(0, laatikko->height(), laatikko->width(), 0);
        mit[i] = laatikko;
        Mittari[i] = palkki;
    }

    Puhelin = uusiNimiö(this, "Puhelin", twipit(9480, 6960, 600, 600));
    Puhelin->setPixmap(puhelimenKuva(Puhelin->size()));
    Puhelin->setToolTip("Sinulle on jätetty soittopyyntö sopimuksesta");
    // Kept for asetaVenytys, which falls back to it when the label has no pixmap to size itself
    // by.
    Puhelin->setProperty("suunnitteluKoko", Puhelin->size());
    Puhelin->hide();

    PlayerLogo = uusiNimiö(this, "PlayerLogo", twipit(9240, 240, 480, 480));
    PlayerLogo->setPixmap(soittimenKuva(PlayerLogo->size()));
    PlayerLogo->setProperty("suunnitteluKoko", PlayerLogo->size());
    PlayerLogo->setToolTip("Avaa midi soittolista");
    player = new Player(peli(), this);

    const QFont napinKirjain = platform::peliFontti("Times New Roman", 12, true);
    // Every menu button of valikkoNapit gets the same bold font and brown button face; the code
    // below reaches them by object name.
    for (const Valikkonappi& v : valikkoNapit) {
        auto* b = new QPushButton(q(v.teksti), this);
        b->setObjectName(q(v.nimi));
        b->setGeometry(twipit(v.vasen, v.ylä, v.leveys, v.korkeus));
        b->setToolTip(q(v.vihje));
        b->setFont(napinKirjain);
        b->setAutoDefault(true);
        QPalette p = b->palette();
        p.setColor(QPalette::Button, QColor(116, 86, 46));
        b->setPalette(p);
    }
    // Command1 to Command10 come from the table by name; Command11 is made here and stays hidden.
    for (int i = 1; i <= 10; ++i)
        Command[i] = nappi(qPrintable(QString("Command%1").arg(i)));
    Command[11] = new QPushButton("Mainonta", this);
    Command[11]->setObjectName("Command11");
    Command[11]->setGeometry(twipit(6960, 8280, 1575, 495));
    Command[11]->hide();
    // These two use 11.25 points, which napinHiiri allows for when it enlarges Command10.
    for (int i : {10, 11})
        Command[i]->setFont(platform::peliFontti("Times New Roman", 11.25, true));
    Hepotalli = nappi("Hepotalli");
    Stat = nappi("Stat");
    Lopetus = nappi("Lopetus");
    Hepotalli->hide();
    // Command4 is the default button; it also takes the focus in annaFokus and the Enter key in
    // keyPressEvent.
    Command[4]->setDefault(true);

    Versio = uusiNimiö(this, "Versio", twipit(10440, 8790, 1500, 210));
    Versio->setFont(platform::peliFontti("Tahoma", 7));
    Versio->setStyleSheet(vaalea);
    Versio->setAlignment(Qt::AlignRight);
    Versio->setToolTip("Vornan versionumero");
    Tyhjä = uusiNimiö(this, "Tyhjä", twipit(0, 0, 15, 15));
    Tyhjä->hide();

    // The menu buttons lie over everything else of the window, as they did on the form.
    for (const Valikkonappi& v : valikkoNapit)
        findChild<QPushButton*>(q(v.nimi))->raise();
}

void Vorna::kytke()
{
    using Käsittelijä = void (Vorna::*)();
    // Thirteen buttons bound to their handlers; each also gets mouse tracking and this filter so
    // hovering can enlarge it and show its help.
    const std::array<std::pair<QPushButton*, Käsittelijä>, 13> napit = {{
        {Command[1], &Vorna::Command1_Click}, {Command[2], &Vorna::Command2_Click},
        {Command[3], &Vorna::Command3_Click}, {Command[4], &Vorna::Command4_Click},
        {Command[5], &Vorna::Command5_Click}, {Command[6], &Vorna::Command6_Click},
        {Command[7], &Vorna::Command7_Click}, {Command[8], &Vorna::Command8_Click},
        {Command[9], &Vorna::Command9_Click}, {Command[10], &Vorna::Command10_Click},
        {Hepotalli, &Vorna::Hepotalli_Click}, {Stat, &Vorna::Stat_Click}, {Lopetus, &Vorna::Lopetus_Click},
    }};
    for (auto [nappi, käsittelijä] : napit) {
        // The handler pointer is captured by value, one per connection.
        connect(nappi, &QPushButton::clicked, this, [this, k = käsittelijä] { (this->*k)(); });
        nappi->setMouseTracking(true);
        nappi->installEventFilter(this);
    }
    // "Mainonta", never shown, counts one more completed contract.
    connect(Command[11], &QPushButton::clicked, this, [this] { Mainonta(m()); });
    // Readouts, pictures, the help box, the list and the gauge boxes are watched for hover help,
    // clicks and Esc.
    for (QWidget* w : std::initializer_list<QWidget*>{Rahaz, liikevaihtoz, Puhelin, PlayerLogo, Ohje, Lista, mit[0], mit[1],
                                                      mit[2], mit[3], findChild<QLabel*>("Image1"),
                                                      findChild<QLabel*>("Image2")}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    for (QLabel* t : TP_Kuva) {
        t->setMouseTracking(true);
        t->installEventFilter(this);
    }
}

void Vorna::lataa()
{
    Peli& p = peli();
    // Each guarded step runs under vartioitu with this error place; when it returns false lataa
    // ends at once, leaving the later set-up, the start position and the error counter reset
    // undone.
    auto vaihe = [&](const std::function<void()>& f) {
        return vartioitu(p, "Vorna pää formi. Ladatessa alkuasetuksia.", f);
    };
    // Star i moves to star i-1's x plus its own width, so the five sit edge to edge in a row from
    // star 0's place.
    for (int i = 1; i < 5; ++i)
        TP_Kuva[i]->move(TP_Kuva[i - 1]->x() + TP_Kuva[i]->width(), TP_Kuva[i]->y());
    for (int i = 0; i < 5; ++i)
        TP_Kuva[i]->setToolTip(q(tähtienVihjeet[i]));
    // The song list is filled before the synthesizer is set up.
    player->midi().MidiFile = midiTiedostot(sovellus().kansiot());
    Versio->setText("v " + q(toText(m().OhjelmanVersio)));
    alustaMusiikki();
    for (int i = 0; i < SääKuva::Lukumäärä; ++i)
        if (!vaihe([&] { KeliKuva[i]->setPixmap(sovellus().kuvat().kuva(sääKuvanTiedosto(static_cast<int16_t>(i)))); }))
            return;
    // The cash sign goes to the top right corner of the main window's width.
    if (Lomake* kyltti = sovellus().ikkunat().hae("RahaKyltti"))
        kyltti->move(width() - kyltti->width(), 0);
    for (std::string_view nimi : pääikkunanMustat)
        if (Lomake* ikkuna = sovellus().ikkunat().hae(q(nimi)))
            ikkuna->asetaTaustaväri(Qt::black);
    // The chart window's month-change picture takes the main window's size and starts empty.
    if (Lomake* käyrät = sovellus().ikkunat().hae("Käyrät"))
        if (auto* kuva = käyrät->findChild<QLabel*>("KuukaudenvaihdeKuva")) {
            kuva->setGeometry(0, 0, width(), height());
            tyhjennä(kuva);
        }
    // Pixels to twips at 15 per pixel: a height of 600 gives 9000.
    AlkuKorkeus = cint(height() * 15.0);
    AlkuYläreuna = cint(y() * 15.0);
    m().VirheLaskuri = 0;
}

void Vorna::alustaMusiikki()
{
    platform::FluidMidi& soitin = sovellus().musiikki();
    Midi& midi = player->midi();
    // The device and the song-end callback are set only when the synthesizer starts; otherwise the
    // player keeps no device and a message tells the error.
    midi.MiditOK = soitin.AlustaMidit(peli());
    if (midi.MiditOK) {
        midi.laite = &soitin;
        soitin.loppui = [this] { player->BiisiLoppui(); };
        return;
    }
    // VirhePaikka records where the failure came from before the message is shown.
    m().VirhePaikka = "Ladattaessa DirectX 8:aa ja midejä.";
    const platform::FluidMidi::Vika& vika = soitin.viimeVika();
    peli().ui.ilmoitusLaatikko(pääikkunanMidivirheenTeksti(vika.numero, vika.selite, vika.syy));
}

void Vorna::aktivoitu()
{
    // The star lock decides on each activation whether Command5 and Command9 can be used.
    const bool auki = tähtiLukkoAuki(m());
    Command[5]->setEnabled(auki);
    Command[9]->setEnabled(auki);
    EläintenKunto();
    Päivitälukemat();
    // A child named Player, if one is found, is hidden on each activation.
    if (QWidget* soitin = findChild<QWidget*>("Player"))
        soitin->hide();
    // The focus moves to Command4 only while the window is enabled.
    if (isEnabled())
        annaFokus();
    // Without help the box stays hidden, also after a game that had it.
    Ohje->setVisible(m().Ohjeet);
    if (m().Ohjeet)
        Ohje->setText(q(tervetuloOhje));
    // The cash sign stays behind the main window, which shows the cash itself.
    if (Lomake* kyltti = sovellus().ikkunat().olemassa("RahaKyltti"))
        kyltti->stackUnder(this);
}

void Vorna::annaFokus()
{
    Command[4]->setFocus(Qt::OtherFocusReason);
}

bool Vorna::eventFilter(QObject* kohde, QEvent* e)
{
    auto* w = qobject_cast<QWidget*>(kohde);
    const QString nimi = w ? w->objectName() : QString();
    switch (e->type()) {
    case QEvent::MouseMove:
        // A disabled control leaves its moves to the background handling, which shrinks any
        // enlarged button or picture.
        if (w && !w->isEnabled()) // a disabled control leaves the mouse to the window under it
            taustanHiiri();
        else if (nimi.startsWith("TP_Kuva("))
            TP_Kuva_MouseMove(nimi.mid(8, 1).toInt());
        else if (nimi == "Puhelin") {
            // hasScaledContents marks the enlarged state, so the picture grows by a tenth only
            // once until taustanHiiri shrinks it.
            if (!Puhelin->hasScaledContents())
                asetaVenytys(Puhelin, true, Puhelin->size() * 1.1);
            if (m().Ohjeet)
                ohjeeksi(puhelinOhje);
        } else if (nimi == "PlayerLogo") {
            // The logo grows by a fifth: a 32 by 32 logo becomes 38 by 38 after rounding.
            if (!PlayerLogo->hasScaledContents())
                asetaVenytys(PlayerLogo, true, PlayerLogo->size() * 1.2);
            if (m().Ohjeet)
                ohjeeksi(PlayerLogoOhje);
        } else if (qobject_cast<QPushButton*>(w))
            napinHiiri(nimi);
        else
            for (const Vihjeohje& o : lukemienOhjeet)
                if (nimi == q(o.ohjain) && m().Ohjeet)
                    ohjeeksi(o.ohje);
        break;
    case QEvent::MouseButtonRelease:
        // Only a left-button release inside the control counts as a click, so pressing and
        // dragging off it does nothing.
        if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton || !w->rect().contains(static_cast<QMouseEvent*>(e)->pos()))
            break;
        if (nimi.startsWith("TP_Kuva("))
            TP_Kuva_Click(nimi.mid(8, 1).toInt());
        else if (nimi == "Puhelin")
            Puhelin_Click();
        else if (nimi == "PlayerLogo")
            player->PlayerLogo_Click();
        else if (nimi == "Ohje")
            peli().ui.ilmoitusLaatikko(m().Ohjeet ? "True" : "False");
        break;
    case QEvent::KeyPress:
        // Esc on any watched control quits like the Lopetus button and is consumed so the control
        // does not handle it too.
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            Lopetus_Click();
            return true;
        }
        break;
    default:
        break;
    }
    return Lomake::eventFilter(kohde, e);
}

void Vorna::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape:
        Lopetus_Click();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter clicks Command4 visibly, and only while it is enabled.
        if (Command[4]->isEnabled())
            Command[4]->animateClick();
        break;
    default:
        Lomake::keyPressEvent(e);
    }
}

void Vorna::mouseMoveEvent(QMouseEvent* e)
{
    // childAt gives null only over the bare window, so moves over a control reset nothing.
    if (!childAt(e->position().toPoint())) // a control's own moves reach here too
        taustanHiiri();
    Lomake::mouseMoveEvent(e);
}

void Vorna::taustanHiiri()
{
    // Listed buttons go back to 12 points, the normal size napinHiiri enlarges from.
    for (std::string_view nimi : taustanPalautettavat)
        if (auto* b = findChild<QPushButton*>(q(nimi)); b && b->font().pointSizeF() != 12) {
            QFont f = b->font();
            f.setPointSizeF(12);
            b->setFont(f);
        }
    // Enlarged pictures shrink back through asetaVenytys.
    for (QLabel* kuva : {findChild<QLabel*>("PlayerLogo"), Puhelin})
        if (kuva && kuva->hasScaledContents())
            asetaVenytys(kuva, false);
    for (QLabel* t : TP_Kuva)
        if (t->hasScaledContents())
            asetaVenytys(t, false);
}

void Vorna::napinHiiri(const QString& nappi)
{
    // Only the first entry for the hovered button is used.
    for (const Korostus& k : valikonKorostukset) {
        if (q(k.nappi) != nappi)
            continue;
        auto* b = findChild<QPushButton*>(nappi);
        QFont f = b->font();
        // A button grows to 14 points only from the normal 12, and Command10 from anything below
        // 14 since it starts at 11.25; a button already at 14 is left alone.
        if ((nappi == "Command10" && f.pointSizeF() < 14) || f.pointSizeF() == 12) {
            f.setPointSizeF(14);
            b->setFont(f);
        }
        for (std::string_view muu : k.palautettavat)
            if (auto* m = muu.empty() ? nullptr : findChild<QPushButton*>(q(muu)); m && m->font().pointSizeF() != 12) {
                QFont g = m->font();
                g.setPointSizeF(12);
                m->setFont(g);
            }
        if (m().Ohjeet)
            ohjeeksi(k.ohje.empty() ? std::string_view(LopetusOhje) : k.ohje);
        return;
    }
}

void Vorna::ohjeeksi(std::string_view teksti) { Ohje->setText(q(teksti)); }

void Vorna::asetaVenytys(QLabel* kuva, bool venytä, QSize koko)
{
    // With venytä the picture fills the given size; without it the label returns to its pixmap's
    // size, else its kept design size, else stays as it is.
    kuva->setScaledContents(venytä);
    if (venytä) {
        kuva->resize(koko);
        return;
    }
    const QPixmap p = kuva->pixmap();
    QVariant suunniteltu = kuva->property("suunnitteluKoko");
    kuva->resize(!p.isNull() ? p.size() : suunniteltu.isValid() ? suunniteltu.toSize() : kuva->size());
}

void Vorna::tyhjennä(QLabel* kuva)
{
    // A null label is passed over.
    if (kuva)
        kuva->setPixmap(QPixmap());
}

// A null label counts as empty, as does one without a pixmap.
bool Vorna::onTyhjä(const QLabel* kuva) { return !kuva || kuva->pixmap().isNull(); }

} // namespace vorna
