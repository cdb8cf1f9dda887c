// The shared course of the header windows: keys, focus, closing.
#include "documents/ui/KopfFensterRahmen.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "documents/ui/KopfFensterBefehle.h"
#include "documents/ui/KopfFensterTeile.h"
#include "grid/ui/ToolbarBuilder.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/DialogRoutines.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/widgets/ComboArrowKeys.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

KopfFensterRahmen::KopfFensterRahmen(QWidget* parent) : KopfFensterBasis(parent) {}

KopfFensterRahmen::~KopfFensterRahmen() { QObject::disconnect(reiterVerbindung_); }

void KopfFensterRahmen::reiterSchritte(QTabWidget& reiter, KopfReiter::Regeln regeln) {
    tabs_.anlegen(reiter, std::move(regeln));
    QObject::disconnect(reiterVerbindung_);
    reiterVerbindung_ = connect(&reiter, &QTabWidget::currentChanged, this,
                                [this](int index) { tabs_.gewechselt(index, FormGeladen_, zeigt_); });
}

void KopfFensterRahmen::TabWaehlen(int tab) {
    if (tabs_.da())
        tabs_.waehlen(tab);
    else
        texte_.reiterZeigen(tab);
}

bool KopfFensterRahmen::escReiter() {
    if (!texte_.escZurueck()) return false;
    TabWaehlen(1);
    return true;
}

void KopfFensterRahmen::positionen() {
    if (!gang_.da()) return;
    const KopfSpeicherGang::Gespeichert g = zwischenSpeichern(Zweck::Positionen);
    (void)gang_.positionen(*this, g, texte_, pCurrSaNr);
}

void KopfFensterRahmen::adressverwaltung() {
    if (!gang_.da() || !KopfFensterBefehle::AdressenDa()) return;
    const KopfSpeicherGang::Gespeichert g = zwischenSpeichern(Zweck::Adressen);
    (void)gang_.adressen(adressverwaltung_, g, felder_, texte_);
}

bool KopfFensterRahmen::textTaste(int k, QKeyEvent& taste) {
    return (textTastenImmer_ || texte_.regeln().tasten) &&
           KopfFensterTeile::TextTaste(*texte()[size_t(k)], taste);
}

void KopfFensterRahmen::rechtschreibungWerkzeug() {
    (void)texte_.pruefen(texte_.werkzeugText(LetzterFokus_));
}

QWidget* KopfFensterRahmen::eigenerFokus() const {
    QWidget* fokus = QApplication::focusWidget();
    return fokus && fokus->window() == window() ? fokus : nullptr;
}

QWidget* KopfFensterRahmen::befehlsFokus() const {
    QWidget* fokus = QApplication::focusWidget();
    if (!fokus || fokus->window() != window()) fokus = LetzterFokus_;
    return fokus;
}

void KopfFensterRahmen::menBA_Click(int index) {
    if (index < 0 || size_t(index) >= bearbeiten_.plaetze.size()) return;
    (void)befehle_.ausfuehren(bearbeiten_.plaetze[size_t(index)].id);
}

void KopfFensterRahmen::suchen(KopfSuchen::Taste taste) {
    if (!sucheFrei(taste)) return;
    QWidget* fokus = befehlsFokus();
    (void)suchen_.suchen(taste, feldIndex(fokus), textIndex(fokus));
}

bool KopfFensterRahmen::sucheFrei(KopfSuchen::Taste taste) const {
    if (!suchen_.frei()) return false;
    return sucheImmerFrei_ || befehle_.frei(taste == KopfSuchen::Taste::F2 ? KopfBefehle::kNummerSuchen
                                                                           : KopfBefehle::kTextSuchen);
}

void KopfFensterRahmen::werkzeug(const QString& key) { (void)befehle_.knopf(key); }

void KopfFensterRahmen::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (FormGeladen_ && !isMinimized()) BIBModul01::L_FormMindestGroesse(*this, 3000, 5000);
}

bool KopfFensterRahmen::fensterTaste(QKeyEvent& k) {
    return befehle_.taste(k.keyCombination()) != zk::BefehlsTabelle::Ergebnis::Frei;
}

std::vector<zk::BefehlsZeile> KopfFensterRahmen::gemeinsameBefehle(const Befehle& b) {
    namespace B = KopfBefehle;
    using zk::WennGesperrt;
    std::vector<zk::BefehlsZeile> z;
    z.push_back({.id = B::kNummerSuchen,
                 .ort = {B::kMenue, B::kSuchen},
                 .text = b.nummerText,
                 .tasten = {{QKeyCombination(Qt::Key_F2), false, b.suchenGesperrt}},
                 .tasteZeigen = true,
                 .knopf = "ID_F2",
                 .tun = [this] { suchen(KopfSuchen::Taste::F2); }});
    z.push_back({.id = B::kTextSuchen,
                 .ort = {B::kMenue, B::kSuchen},
                 .text = b.textText,
                 .tasten = {{QKeyCombination(Qt::Key_F3), false, b.suchenGesperrt}},
                 .tasteZeigen = true,
                 .knopf = "ID_F3",
                 .tun = [this] { suchen(KopfSuchen::Taste::F3); }});
    if (!b.erfassen.isEmpty())
        z.push_back({.id = B::kPositionen,
                     .ort = {B::kMenue, B::kErfassen},
                     .text = b.erfassen,
                     .tasten = {{QKeyCombination(Qt::Key_F9), false, WennGesperrt::Schlucken}},
                     .tasteZeigen = true,
                     .knopf = "ID_F9",
                     .tun = [this] { positionen(); }});
    z.push_back({.id = B::kAdressen, .knopf = "ID_ADR", .tun = [this] { adressverwaltung(); }});
    z.push_back({.id = B::kSteuerzeichen, .knopf = "ID_STR", .tun = [this] {
                     for (auto* t : texte()) t->setControlChars(!t->controlChars());
                 }});
    z.push_back({.id = B::kRechtschreibung, .knopf = "ID_RPR", .tun = [this] { rechtschreibungWerkzeug(); }});
    // Ctrl+R in a text whose rules let it take the keys of texts: its spell check.
    z.push_back({.id = B::kTextPruefen,
                 .tasten = {{QKeyCombination(Qt::ControlModifier, Qt::Key_R)}},
                 .frei = [this] { return tastenText() >= 0 && (textTastenImmer_ || texte_.regeln().tasten); },
                 .tun = [this] { (void)texte_.pruefen(tastenText()); }});
    // Esc goes back a tab where the texts' rules say so, else unloads the
    // window; in the pick list it is the list's.
    z.push_back({.id = B::kEntladen,
                 .tasten = {{QKeyCombination(Qt::Key_Escape)}},
                 .frei = [this] { return !List || QApplication::focusWidget() != List; },
                 .tun =
                     [this] {
                         if (!escReiter()) BIBModul01::EscEntladen(*this);
                     }});
    z.push_back(
        {.id = B::kHilfe, .tasten = {{QKeyCombination(Qt::Key_F1), true}}, .knopf = "ID_Help", .tun = [this] {
             zk::MainWindowService::current().hilfe(objectName());
         }});
    return z;
}

void KopfFensterRahmen::fokusMerken(QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && w != leiste_ && w->parentWidget() != leiste_ && w->window() == window()) LetzterFokus_ = w;
}

void KopfFensterRahmen::nichtsZuBearbeiten() {
    // The user was told why.
    verloren_ = true;
    QTimer::singleShot(0, this, [this] { schliessen(); });
}

void KopfFensterRahmen::ersterReiter(QTabWidget& reiter, QWidget& seite) {
    reiter.setCurrentIndex(0);
    seite.setEnabled(true);
}

void KopfFensterRahmen::closeEvent(QCloseEvent* e) {
    if (geschlossen_) {
        e->accept();
        return;
    }
    if (schliessenAufhalten()) {
        e->ignore();
        return;
    }
    geschlossen_ = true;
    if (FormGeladen_) entladen();
    e->accept();
    KopfFensterTeile::RahmenNachziehen(*this);
}

QMenuBar* KopfFensterRahmen::menueLeisteAnlegen() {
    auto* menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("menu"));
    return menu;
}

QMenu* KopfFensterRahmen::menuesAnlegen(const QString& bearbeitenName, Befehle b) {
    std::vector<zk::BefehlsZeile> zeilen = std::move(b.vorher);
    for (zk::BefehlsZeile& z : rahmenBefehle_) zeilen.push_back(std::move(z));
    for (zk::BefehlsZeile& z : gemeinsameBefehle(b)) zeilen.push_back(std::move(z));
    for (zk::BefehlsZeile& z : b.eigene) zeilen.push_back(std::move(z));
    rahmenBefehle_.clear();
    befehle_.setzen(std::move(zeilen));

    QMenu* bearbeiten = menu->addMenu(QStringLiteral("&Bearbeiten"));
    bearbeiten->setObjectName(bearbeitenName);
    // The keys are the window's own (its event filter); the items show them.
    bearbeiten_ = zk::MenueAufbauen(
        *bearbeiten, *this, befehle_,
        {.menue = KopfBefehle::kMenue, .namensAnfang = QStringLiteral("menBA_"), .kuerzelAktiv = false});
    for (size_t i = 0; i < menBA.size(); ++i) menBA[i] = bearbeiten_.amPlatz(int(i));
    if (b.fensterMenue) {
        menWin = menu->addMenu(QStringLiteral("&Fenster"));
        menWin->setObjectName(QStringLiteral("menWin"));
        KopfFensterTeile::FensterMenue(*menWin);
    }
    menHelp = menu->addAction(QStringLiteral("&?"));
    menHelp->setObjectName(QStringLiteral("menHelp"));
    zk::ConnectCommand(menHelp, &QAction::triggered, this,
                       [this] { (void)befehle_.ausfuehren(KopfBefehle::kHilfe); });
    return bearbeiten;
}

zk::grid::ToolbarUI* KopfFensterRahmen::werkzeugLeisteAnlegen(const QString& name) {
    auto* leiste = new zk::grid::ToolbarUI(this);
    leiste->setObjectName(name);
    leiste_ = leiste;
    // A click gives the focus back to the control that had it before the toolbar took it.
    zk::ConnectCommand(leiste, &zk::grid::ToolbarUI::itemClicked, this, [this](const QString& key) {
        if (LetzterFokus_) LetzterFokus_->setFocus(Qt::OtherFocusReason);
        werkzeug(key);
    });
    return leiste;
}

QTabWidget* KopfFensterRahmen::reiterAnlegen(const QString& name) {
    auto* reiter = new QTabWidget(this);
    reiter->setObjectName(name);
    texte_.reiterSetzen(*reiter);
    return reiter;
}

void KopfFensterRahmen::kopfdatenSeiteEinsetzen(QTabWidget& reiter, QWidget& seite) {
    seite.setObjectName(QStringLiteral("SSPan_1"));
    reiter.addTab(&seite, QStringLiteral("&1 - Kopfdaten"));
}

void KopfFensterRahmen::auswahlListeAnlegen(QWidget& eltern, QGridLayout& raster, int zeile, int spalte,
                                            int zeilen, int spalten, QToolButton& knopf,
                                            zk::MaskedLineEdit& ziel) {
    List = new QListWidget(&eltern);
    auswahl_.anlegen(*List, knopf, ziel);
    List->setObjectName(QStringLiteral("List"));
    List->setVisible(false);
    raster.addWidget(List, zeile, spalte, zeilen, spalten);
    List->raise();
    connect(List, &QListWidget::itemDoubleClicked, this, [this] { listeWaehlen(true); });
}

void KopfFensterRahmen::ereignisseAbfangen() {
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    for (auto* t : texte()) t->viewport()->installEventFilter(this);
}

bool KopfFensterRahmen::geoeffnet(bool offen, bool layout) {
    if (!offen) return false;
    BIBModul01::L_FormZentrieren(*this);
    if (layout) BIBModul01::L_FormLayoutLaden(*this);
    return true;
}

bool KopfFensterRahmen::aktivierungBeginnen() {
    if (!FormGeladen_ || geschlossen_) return false;
    zk::MainWindowService::current().QMggfWeg();
    return true;
}

void KopfFensterRahmen::schliessen() { KopfFensterTeile::Schliessen(*this); }

void KopfFensterRahmen::adressverwaltungSchliessen(bool entladen) {
    if (entladen && adressverwaltung_ && adressverwaltung_->metaObject()->indexOfMethod("Form_Unload()") >= 0)
        QMetaObject::invokeMethod(adressverwaltung_.get(), "Form_Unload", Qt::DirectConnection);
    adressverwaltung_.reset();
}

void KopfFensterRahmen::abmelden() {
    BIBModul01::L_FormLayoutSpeichern(*this);
    KopfFensterTeile::Abgemeldet(pBackForm);
    emit OnFormUnload();
}

bool KopfFensterRahmen::fokusEreignis(QObject* watched, QEvent* e) {
    switch (e->type()) {
        case QEvent::FocusIn:
            if (watched == List && List) auswahl_.fokusErhalten();
            fokusMerken(watched);
            felder_.betreten(watched);
            fokus_.erhalten(watched, feldIndex(watched), textIndex(watched));
            return false;
        case QEvent::FocusOut: {
            // A box handles its focus out itself first: it tidies and checks
            // its text (a wrong date is refused there).
            const bool box = feldIndex(watched) >= 0;
            if (box) watched->event(e);
            fokus_.verloren(watched, feldIndex(watched), geladen_, zeigt_);
            if (watched == List && List) auswahl_.fokusVerloren(listenKnopfFrei());
            return box;
        }
        default: return false;
    }
}

bool KopfFensterRahmen::eventFilter(QObject* watched, QEvent* e) {
    if (fokusEreignis(watched, e)) return true;
    switch (e->type()) {
        case QEvent::KeyPress: {
            auto& k = *static_cast<QKeyEvent*>(e);
            if (auswahl_.taste(watched, k)) return true;
            tastenZiel_ = watched;
            const bool genommen = fensterTaste(k);
            tastenZiel_ = nullptr;
            if (genommen) return true;
            if (const int t = textIndex(watched); t >= 0) return textTaste(t, k);
            for (QComboBox* c : PfeilListen_) {
                if (watched != c) continue;
                if (PfeilOhneUmschaltung_ && KopfFensterTeile::Umschaltung(k) != Qt::NoModifier) break;
                return zk::ComboPfeilTaste(*c, Qt::Key(k.key()));
            }
            break;
        }
        default: break;
    }
    return QWidget::eventFilter(watched, e);
}
