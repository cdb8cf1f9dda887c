// What every header window is to its opener (KopfFensterBasis): the
// properties the opener sets, pCurrSaNr (the record) and pBackForm (the
// window shown again when it closes).
//
// The frame every header window shares as a window: the opener's properties
// (pCurrSaNr, pBackForm), the states of loading, of a record lost meanwhile
// and of closing, the activation that reaches the window only while it is
// loaded and open, the control that had the focus last (the toolbar gives it
// back), the smallest size, the address editor it opened, and the course of
// its event filter: a box's focus in and out (the box tidies its text before
// the window looks at it), Enter and Esc in the pick list, the window's own
// keys before its controls', then the keys of its text controls and the
// arrow keys of its lists; the toolbar's keys, the start of its load and of
// an activation, the read's outcome, and the course of its close.
//
// A window derives from it, builds its controls (the menu bar, toolbar and
// tabs through the frame), lists its parts (the field table felder_, the
// texts texte_, the pick list of its address block, the lock-and-save
// course gang_ where it has an edit lock, the focus rules fokus_, the
// searches suchen_, the tab switch's steps tabs_), installs the frame as
// the event filter of each control, and answers the few hooks below that
// differ by kind (README "Header window hooks"); the rest the parts answer.
// Its commands are the rows of its command table (befehle_, KopfBefehle.h):
// the window's keys, its "&Bearbeiten" items and its toolbar keys run them.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "documents/ui/KopfAuswahlListe.h"
#include "documents/ui/KopfBefehle.h"
#include "documents/ui/KopfFelder.h"
#include "documents/ui/KopfFensterKlassen.h"
#include "documents/ui/KopfFokus.h"
#include "documents/ui/KopfReiter.h"
#include "documents/ui/KopfSpeicherGang.h"
#include "documents/ui/KopfSuchen.h"
#include "documents/ui/KopfTexte.h"
#include "ui/core/BefehlsTabelle.h"
#include "ui/widgets/BefehlsMenue.h"
#include "ui/widgets/WindowActivation.h"

class QGridLayout;

class KopfFensterBasis : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int pCurrSaNr READ currSaNr WRITE setCurrSaNr)
    Q_PROPERTY(QString pNummer MEMBER pNummer)
    Q_PROPERTY(QWidget* pBackForm READ backForm WRITE setBackForm)
public:
    explicit KopfFensterBasis(QWidget* parent = nullptr) : QWidget(parent) {}

    int currSaNr() const { return pCurrSaNr; }
    void setCurrSaNr(int satzNr) { pCurrSaNr = satzNr; }
    QWidget* backForm() const { return pBackForm; }
    void setBackForm(QWidget* form) { pBackForm = form; }
    qint32 pCurrSaNr = 0;
    // The document's number as the opener found it at pCurrSaNr: the first
    // load finds it by this number, wherever other desks moved it meanwhile.
    QString pNummer;
    QPointer<QWidget> pBackForm;

protected:
    // Hands the window's document (record and number) to its logic before the first load.
    template <class Logik>
    void DokumentGeben(Logik& logik) const {
        logik.pCurrSaNr = pCurrSaNr;
        logik.NummerVorgeben(pNummer);
    }
};

class KopfFensterRahmen : public KopfFensterBasis {
    Q_OBJECT
public:
    explicit KopfFensterRahmen(QWidget* parent = nullptr);
    ~KopfFensterRahmen() override;

    // The window's turn (only while it is loaded and not closing).
    virtual void Form_Activate() = 0;
    bool offen() const { return FormGeladen_ && !geschlossen_; }
    // True once the record was read.
    bool geladen() const { return geladen_; }

    // The "&Bearbeiten" item at place `index` runs its command (0 F2, 1 F3,
    // 3 F9) whatever its state. F9 opens the window's positions; F2 and F3
    // (where sucheFrei() lets them) search what suits the focused control,
    // else the one focused last.
    void menBA_Click(int index);
    // A toolbar button by its key runs its row of the command table: F2, F3
    // and F9 as the menu items, "ID_ADR" the address editor, "ID_STR" the
    // control characters of every text, "ID_RPR" the spell check, "ID_Help"
    // the window's help, a key of the kind's own rows its command.
    void werkzeug(const QString& key);
    // The window's commands (its keys, "&Bearbeiten" items and toolbar keys run them).
    const zk::BefehlsTabelle& befehlsTabelle() const { return befehle_; }
    // Selects tab `tab` (1-based) of the texts' tabs; a window whose tab
    // switch has steps of its own (tabs_) runs them.
    void TabWaehlen(int tab);

    // The controls every header window has (the given names): the menu bar,
    // the "&Bearbeiten" items (0 F2, 1 F3, 3 F9; the appointment window has F2
    // and F3 only and no "&Fenster" menu), the help item, "&Ok" and
    // "&Abbrechen", and the pick list shown under a box (contact persons).
    QMenuBar* menu = nullptr;
    std::array<QAction*, 4> menBA{};
    QMenu* menWin = nullptr;
    QAction* menHelp = nullptr;
    std::array<QPushButton*, 2> Cmd{};
    QListWidget* List = nullptr;

signals:
    void OnFormUnload();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // The course of a close: once only; a window that stays open says so in
    // schliessenAufhalten(), a loaded one unloads in entladen(); then its
    // child window frame goes too.
    void closeEvent(QCloseEvent* e) override;
    // Whether the close is refused (the window stays open); asked before it counts as closed.
    virtual bool schliessenAufhalten() { return false; }
    // A loaded window's end: its save, its files, the address editor, abmelden().
    virtual void entladen() = 0;

    // The index of box `o` in the field table, -1 for another control.
    int feldIndex(const QObject* o) const { return felder_.index(o); }
    // Enter (`nehmen`) or Esc in the pick list: its entry into its box.
    void listeWaehlen(bool nehmen) { auswahl_.waehlen(nehmen); }
    // The window's keys: true when taken. By default the keys of the
    // command table's rows: Esc (without a modifier) goes back a tab where
    // escReiter() takes it, else unloads the window (not from the pick
    // list); F1 the help; F2, F3 and F9 the "&Bearbeiten" items' (a disabled
    // F9 swallows its key, a disabled F2 or F3 leaves it to the focused box
    // unless the kind says otherwise); Ctrl+R in a text its spell check.
    virtual bool fensterTaste(QKeyEvent& k);
    // Esc's step back to the first tab, where the texts' rules take it there: true when taken so.
    bool escReiter();
    // The window's text controls, by their index.
    std::span<zk::richtext::RichTextControl* const> texte() const { return texte_.controls(); }
    // The index of the text control `o` (or its viewport) among texte(), -1
    // for another control.
    int textIndex(const QObject* o) const { return texte_.index(o); }
    // Why a save in between runs: the position editor (F9) or the address editor ("ID_ADR") opens next.
    enum class Zweck { Positionen, Adressen };
    // The kind's save in between for `zweck` (what it keeps of the tab
    // shown, its save step, the tab it shows then); what it came to.
    // Asked only of a window with the lock-and-save course.
    virtual KopfSpeicherGang::Gespeichert zwischenSpeichern(Zweck zweck) {
        (void)zweck;
        return KopfSpeicherGang::Gespeichert::Fehler;
    }
    // The address editor ("ID_ADR"): by default (with the lock-and-save
    // course) at the customer's match code after the save in between.
    virtual void adressverwaltung();
    // F9: the window's positions or lines: by default (with the lock-and-save
    // course) the position editor after the save in between, else nothing.
    virtual void positionen();
    // F2 or F3: the search of what suits the focused control, else the one
    // focused last, where sucheFrei() lets it.
    void suchen(KopfSuchen::Taste taste);
    // Whether F2 or F3 may search now: where the searches let the window
    // search at all, while its row (its menu item) is enabled, or always
    // where sucheImmerFrei_ says so.
    bool sucheFrei(KopfSuchen::Taste taste) const;
    // The spell check the toolbar starts ("ID_RPR"): the text the texts' rules name.
    virtual void rechtschreibungWerkzeug();
    // The focused control of this window, null when another window's has the focus.
    QWidget* eigenerFokus() const;
    // The focused control of this window, else the one focused last: what F2 and F3 search for.
    QWidget* befehlsFokus() const;
    // A key of text control `k` the window's keys left: true when taken. The
    // keys every header window's texts may take (KopfFensterTeile::TextTaste)
    // where the texts' rules let them, or always (textTastenImmer_).
    virtual bool textTaste(int k, QKeyEvent& taste);
    // The text control the key being handled went to, by its index among
    // texte(); -1 for another control or outside a key.
    int tastenText() const { return textIndex(tastenZiel_); }
    // The box the key being handled went to, by its index in the field table; -1 for another control.
    int tastenFeld() const { return feldIndex(tastenZiel_); }
    // Whether the window is the screen's active window (or the active child window).
    bool aktiv() const { return aktivierung_.aktiv(); }

    // A control of this window that got the focus becomes the last focused
    // one (the toolbar and its parts do not); the frame does so before the focus rules run.
    void fokusMerken(QObject* o);
    // What an activation's read gave (the logic's enum with Ja, Unveraendert,
    // Fehlt and Fehler): read (`Ja`): `zeigen` shows the values, the window
    // counts as loaded, the first tab of `reiter` and its page `seite` come
    // up and `fokus` sets the focus; nothing to edit (`Fehlt`, `Fehler`): the
    // window goes without saving once the activation is over. False then.
    template <class Geladen, class Zeigen, class Fokus>
    bool gelesen(Geladen g, QTabWidget& reiter, QWidget& seite, const Zeigen& zeigen, const Fokus& fokus) {
        if (g == Geladen::Unveraendert) return true;
        if (!gelesen(g, zeigen)) return false;
        ersterReiter(reiter, seite);
        fokus();
        return true;
    }
    // The same for a window that keeps its tab and focus: read (`Ja`):
    // `zeigen` shows the values and the window counts as loaded; unchanged:
    // nothing happens; nothing to edit: the window goes without saving once
    // the activation is over, and the answer is false.
    template <class Geladen, class Zeigen>
    bool gelesen(Geladen g, const Zeigen& zeigen) {
        if (g == Geladen::Unveraendert) return true;
        if (g != Geladen::Ja) {
            nichtsZuBearbeiten();
            return false;
        }
        zeigen();
        geladen_ = true;
        return true;
    }
    // The step of a Form_Load after the window's files were opened (`offen`):
    // the window centred and, with `layout`, at its saved layout; false when
    // they could not be opened.
    bool geoeffnet(bool offen, bool layout = true);
    // The start of an activation: false while the window is not loaded or
    // closes; the main window's quick menu goes.
    bool aktivierungBeginnen();
    // Closes the window: its child window frame in the main window's area, else itself.
    void schliessen();
    // Building: the menu bar "menu"; the toolbar `name`, whose buttons give
    // the focus back to the last focused control and run werkzeug(); the tabs
    // `name`, which the texts stand on.
    QMenuBar* menueLeisteAnlegen();
    // What a kind's command table holds besides the rows every header
    // window has: F9 and its item (`erfassen`, its caption; none where
    // empty), the F2 and F3 captions (the address searches' by default),
    // what a key of a disabled F2 or F3 item does, the "&Fenster" menu, and
    // the kind's own rows: `vorher` asked for a key before the shared ones,
    // `eigene` after them (the toolbar keys of its own).
    struct Befehle {
        QString erfassen{};
        QString nummerText = QStringLiteral("Adresse nach &Nummer suchen");
        QString textText = QStringLiteral("Adresse nach &Text suchen");
        zk::WennGesperrt suchenGesperrt = zk::WennGesperrt::Weiter;
        bool fensterMenue = true;
        std::vector<zk::BefehlsZeile> vorher{};
        std::vector<zk::BefehlsZeile> eigene{};
    };
    // The command table of `befehle` and the menus on `menu`: "&Bearbeiten"
    // (object name `bearbeitenName`, its items "menBA_0".. in menBA) built
    // from the table, "&Fenster" (menWin) where asked for, "&?" (menHelp,
    // the help). The "&Bearbeiten" menu.
    QMenu* menuesAnlegen(const QString& bearbeitenName, Befehle befehle);
    zk::grid::ToolbarUI* werkzeugLeisteAnlegen(const QString& name);
    QTabWidget* reiterAnlegen(const QString& name);
    // The tabs "TabStrip1" of a window with one page into `reiter`, and that
    // page, which `bauen` builds once the tabs are there, into `seite`
    // ("SSPan_1", tab "&1 - Kopfdaten").
    template <class Bauen>
    void kopfdatenReiter(QTabWidget*& reiter, QWidget*& seite, const Bauen& bauen) {
        reiter = reiterAnlegen(QStringLiteral("TabStrip1"));
        seite = bauen();
        kopfdatenSeiteEinsetzen(*reiter, *seite);
    }
    // The pick list `List` in `eltern`, hidden, over the cells of `raster` from
    // (`zeile`, `spalte`), `zeilen` by `spalten`; a double click takes an
    // entry into box `ziel`. Its button `knopf` (the window's control that
    // fills it) is off while the list has the focus and on again when the
    // list goes with entries in it, where listenKnopfFrei() lets it.
    void auswahlListeAnlegen(QWidget& eltern, QGridLayout& raster, int zeile, int spalte, int zeilen,
                             int spalten, QToolButton& knopf, zk::MaskedLineEdit& ziel);
    virtual bool listenKnopfFrei() const { return true; }
    // The window sees every key and focus change of its controls (and of its
    // texts' viewports) first.
    void ereignisseAbfangen();

    // The address editor this window opened goes (told to unload first when `entladen`).
    void adressverwaltungSchliessen(bool entladen);
    // The end of a close: the layout kept, the opener's window shown again, OnFormUnload.
    void abmelden();

    // The window's parts: its field table (the header page's boxes), its
    // texts with their tabs, the pick list of its address block, the
    // lock-and-save course of a window with an edit lock, what gaining and
    // losing the focus does, the searches of F2 and F3, and the steps of a
    // tab switch where the window has them.
    KopfFelder felder_;
    KopfTexte texte_;
    KopfAuswahlListe auswahl_;
    KopfSpeicherGang gang_;
    KopfFokus fokus_;
    KopfSuchen suchen_;
    KopfReiter tabs_;
    // The steps `regeln` on the tabs `reiter` (tabs_): the window hands each
    // switch of the strip on with whether it is loaded and fills its controls.
    void reiterSchritte(QTabWidget& reiter, KopfReiter::Regeln regeln);
    // The window fills its controls itself (a load, a take-over): no change
    // marks, and where the parts' rules say so no leave rules of the boxes
    // and no tab steps. A fill sets it and puts back what it found.
    bool zeigt_ = false;
    // The window's commands, and its "&Bearbeiten" menu built from them.
    zk::BefehlsTabelle befehle_;
    zk::BefehlsMenue bearbeiten_;
    // Rows a frame between this one and the kind adds (the blank walk's Ctrl+L).
    std::vector<zk::BefehlsZeile> rahmenBefehle_;
    // The texts take the keys every header window's texts may take whatever their rules say.
    bool textTastenImmer_ = false;
    // The control the key being handled by the window's keys went to.
    const QObject* tastenZiel_ = nullptr;
    // The lists whose arrow keys step through their entries (without opening them).
    std::vector<QComboBox*> PfeilListen_;
    // Their arrow keys only without a modifier (with one the list takes the key).
    bool PfeilOhneUmschaltung_ = false;

    std::unique_ptr<QObject> adressverwaltung_;
    bool FormGeladen_ = false;
    bool geladen_ = false;
    bool verloren_ = false;  // the record could not be read: closing writes nothing
    bool geschlossen_ = false;
    QPointer<QWidget> LetzterFokus_;
    const QWidget* leiste_ = nullptr;  // the toolbar (werkzeugLeisteAnlegen())
    bool sucheImmerFrei_ = false;

private:
    // The rows every header window has (KopfBefehle.h), by `b`.
    std::vector<zk::BefehlsZeile> gemeinsameBefehle(const Befehle& b);
    // The focus part of the event filter: true when the event is taken (a box's focus out).
    bool fokusEreignis(QObject* watched, QEvent* e);
    // A read with nothing to edit: the window goes without saving once the activation is over.
    void nichtsZuBearbeiten();
    // The first tab of `reiter` and its page `seite` come up.
    static void ersterReiter(QTabWidget& reiter, QWidget& seite);
    void kopfdatenSeiteEinsetzen(QTabWidget& reiter, QWidget& seite);

    QMetaObject::Connection reiterVerbindung_;  // the strip's switches to tabs_ (goes before the tabs)

    // Last: it may call back as soon as it is made.
    zk::FensterAktivierung aktivierung_{*this, [this] {
                                            if (!FormGeladen_ || geschlossen_) return false;
                                            Form_Activate();
                                            return true;
                                        }};
};
