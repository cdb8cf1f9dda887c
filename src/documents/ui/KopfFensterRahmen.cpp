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

KopfFensterRahmen::~KopfFensterRahmen() = default;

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
    (void)gang_.adressen(adressverwaltung_, g, texte_);
}

bool KopfFensterRahmen::textTaste(int k, QKeyEvent& taste) {
    return texte_.regeln().tasten && textGrundTaste(k, taste);
}

bool KopfFensterRahmen::textGrundTaste(int k, QKeyEvent& taste) {
    if (KopfFensterTeile::TextTaste(*texte()[size_t(k)], taste)) return true;
    if (taste.key() != Qt::Key_R || KopfFensterTeile::Umschaltung(taste) != Qt::ControlModifier) return false;
    (void)texte_.pruefen(k);
    return true;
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
    if (index == 3) {
        positionen();
        return;
    }
    if ((index != 0 && index != 1) || !sucheFrei(index)) return;
    QWidget* fokus = befehlsFokus();
    (void)suchen_.suchen(index == 0 ? KopfSuchen::Taste::F2 : KopfSuchen::Taste::F3, feldIndex(fokus),
                         textIndex(fokus));
}

bool KopfFensterRahmen::sucheFrei(int index) const {
    if (!suchen_.frei()) return false;
    if (sucheImmerFrei_) return true;
    const QAction* eintrag = menBA[size_t(index)];
    return eintrag && eintrag->isEnabled();
}

void KopfFensterRahmen::werkzeug(const QString& key) {
    if (const auto eigenes = werkzeuge_.find(key); eigenes != werkzeuge_.end()) {
        if (eigenes->second) eigenes->second();
    } else if (key == u"ID_F2") {
        menBA_Click(0);
    } else if (key == u"ID_F3") {
        menBA_Click(1);
    } else if (key == u"ID_F9") {
        menBA_Click(3);
    } else if (key == u"ID_ADR") {
        adressverwaltung();
    } else if (key == u"ID_STR") {
        for (auto* t : texte()) t->setControlChars(!t->controlChars());
    } else if (key == u"ID_RPR") {
        rechtschreibungWerkzeug();
    } else if (key == u"ID_Help") {
        zk::MainWindowService::current().hilfe(objectName());
    }
}

void KopfFensterRahmen::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (FormGeladen_ && !isMinimized()) BIBModul01::L_FormMindestGroesse(*this, 3000, 5000);
}

std::optional<bool> KopfFensterRahmen::grundTaste(QKeyEvent& k) {
    const Qt::KeyboardModifiers mod = KopfFensterTeile::Umschaltung(k);
    switch (k.key()) {
        case Qt::Key_Escape:
            if (mod != Qt::NoModifier || QApplication::focusWidget() == List) return false;
            BIBModul01::EscEntladen(*this);
            return true;
        case Qt::Key_F1: zk::MainWindowService::current().hilfe(objectName()); return true;
        default: return std::nullopt;
    }
}

bool KopfFensterRahmen::fensterTaste(QKeyEvent& k) {
    if (k.key() != Qt::Key_Escape)
        return KopfFensterTeile::MenueTaste(*this, k, *menBA[0], *menBA[1], *menBA[3]);
    if (KopfFensterTeile::Umschaltung(k) != Qt::NoModifier) return false;
    if (!escReiter()) BIBModul01::EscEntladen(*this);
    return true;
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

QMenu* KopfFensterRahmen::menuesAnlegen(const QString& bearbeitenName, const QString& erfassen) {
    const KopfFensterTeile::Menues m =
        KopfFensterTeile::MenueAufbauen(*menu, *this, bearbeitenName, erfassen);
    for (int i = 0; i < 4; ++i)
        if (QAction* a = m.eintraege[size_t(i)]; a && !a->isSeparator())
            zk::ConnectCommand(a, &QAction::triggered, this, [this, i] { menBA_Click(i); });
    menBA = m.eintraege;
    menWin = m.fenster;
    menHelp = m.hilfe;
    return m.bearbeiten;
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
    return reiter;
}

void KopfFensterRahmen::kopfdatenSeiteEinsetzen(QTabWidget& reiter, QWidget& seite) {
    seite.setObjectName(QStringLiteral("SSPan_1"));
    reiter.addTab(&seite, QStringLiteral("&1 - Kopfdaten"));
}

void KopfFensterRahmen::auswahlListeAnlegen(QWidget& eltern, QGridLayout& raster, int zeile, int spalte,
                                            int zeilen, int spalten, QToolButton* const& knopf,
                                            zk::MaskedLineEdit* const& ziel) {
    List = new QListWidget(&eltern);
    auswahl_.anlegen(List, &knopf, &ziel);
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
            fokus_.verloren(watched, feldIndex(watched), geladen_);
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
            if (vorTaste(watched, k)) return true;
            if (fensterTaste(k)) return true;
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
