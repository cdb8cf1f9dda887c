// The quote header window "Anbotskopfdaten": one quote header of the
// project's quote file edited under the user's lock, on three tabs: the
// header fields, the head text and the notes.
//
// The window shows and takes back what AnbotsKopfLogik (quotes/core) reads
// and writes; the rules without widgets are AnbotsKopfRegeln's. It is a
// child window of the main window, sees every key of its controls first
// (its event filter), and shows pBackForm again when it closes.
//
// The record is read and locked at the first activation, and again only
// after this window saved it for the positions (F9), the address editor or
// the calendar export: a plain switch to another window and back keeps what
// the user typed. The blank walk (Zk4LueckenSerachCls) takes its step for
// quotes at the end of every activation. Both texts stay in the window until the save step writes
// them with the header, so "&Abbrechen" leaves the texts on disk as they were.
//
// Members by topic: Zk4AnbotsKopfFrm.cpp (the controls and their layout),
// Zk4AnbotsKopfFrmAblauf.cpp (loading, activation, tabs, saving, closing),
// Zk4AnbotsKopfFrmBefehle.cpp (commands, searches, keys).
#pragma once

#include <array>
#include <functional>
#include <memory>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "documents/ui/KopfFensterKlassen.h"
#include "documents/ui/LueckenKopfRahmen.h"
#include "quotes/core/AnbotsKopfLogik.h"

class Zk4AnbotsKopfFrm : public LueckenKopfRahmen {
    Q_OBJECT
public:
    explicit Zk4AnbotsKopfFrm(QWidget* parent = nullptr);
    ~Zk4AnbotsKopfFrm() override;

    // The window parameters pCurrSaNr and pBackForm (KopfFensterBasis) are
    // set by the caller before Form_Load.
    // Opens the quote and continuation files and builds what does not depend
    // on the record; false (nothing left open) when a file cannot be opened.
    bool Form_Load();
    AnbotsKopfLogik& logik() { return *logik_; }

    // The commands (menu and toolbar end here).
    // "&Ok" (0) and "&Abbrechen" (1).
    void Cmd_Click(int index);
    int aktuellerTab() const;
    // The address of record `satzNr` of the address register into the customer boxes.
    void AdresseUebernehmen(qint32 satzNr);
    // The contact persons of the customer in the list under the third address line.
    void CSCmd_Click(int index);
    // The enabled states of the menu items and the toolbar by the focused control.
    void BefehleFreigeben();
    // The calendar export ("&Export Outlook").
    void cmdExpOutlook_Click();

    // Controls (the given names; arrays by their index).
    QMenu* menBAMenue = nullptr;
    zk::grid::ToolbarUI* ToBa1 = nullptr;
    QTabWidget* TabStrip1 = nullptr;
    std::array<QWidget*, 4> SSPan{};  // 1..3
    std::array<QGroupBox*, 3> Frm{};  // "Anbot", "Anbotadresse", "Zuschläge + Optionen"
    std::array<zk::MaskedLineEdit*, AnbotsKopfWerte::kEingaben> Im{};
    std::array<QLabel*, 27> L{};
    std::array<QComboBox*, 4> Cmb1{};  // 1..3
    QCheckBox* Chk = nullptr;
    QCheckBox* Chk1 = nullptr;
    std::array<QToolButton*, 2> CSCmd{};
    std::array<zk::richtext::RichTextControl*, 2> Txt1{};
    std::array<zk::richtext::RichTextRuler*, 2> TXRuler1{};
    std::array<zk::richtext::RichTextStatusBar*, 2> TXStatBar1{};
    zk::richtext::RichTextButtonBar* TxtBut1 = nullptr;
    QPushButton* cmdExpOutlook = nullptr;

protected:
    void entladen() override;

private:
    // Building (Zk4AnbotsKopfFrm.cpp).
    void aufbauen();
    QWidget* kopfdatenSeite();
    QWidget* textSeite(int k);
    void tabReihenfolge();
    // Applies a state text to the toolbar; commands whose windows are not there stay off.
    void leisteSetzen(const QString& zustand);

    // The record and the texts (Zk4AnbotsKopfFrmAblauf.cpp).
    // The activation: the record is read and locked the first time and after
    // this window's own saves; then tab 1 is selected and the title gets the focus.
    bool kopfLesen() override;
    void aktiviert() override;
    // The save step: the controls into the header, written by the logic.
    AnbotsKopfLogik::Gespeichert KopfSpeichern(AnbotsKopfLogik::Anlass anlass);
    // The window is the active child window of the main window (or, alone, the active window).
    bool istAktiv() const;
    void maskeZeigen();
    void maskeLesen();
    void nurLesenZeigen();
    void TabStrip1_BeforeClick(int tab);
    void TabStrip1_Click(int tab);
    void textLaden(int k);
    void textMerken(int k);
    void Chk_Click();

    // Commands and keys (Zk4AnbotsKopfFrmBefehle.cpp).
    void adresseSuchen(KopfSuchen::Taste taste, bool bauvorhaben);
    void datumSuchen(zk::MaskedLineEdit& box);
    void textbausteinEinfuegen();
    void laenderSuchen();
    KopfSpeicherGang::Gespeichert zwischenSpeichern(Zweck zweck) override;
    // The searches of F2 and F3 and what leaving a box does (the parts' rows).
    void suchenAnlegen();
    void fokusAnlegen();
    // F2 in the country code or the release date: its pick list.
    static constexpr zk::BefehlsId kFeldWahl{"FeldWahl"};
    bool feldWahlFrei() const;
    void feldWahl();
    bool feldTaste(int im, QKeyCombination taste);

    std::unique_ptr<AnbotsKopfLogik> logik_;
    AnbotsKopfWerte werte_;  // what the controls show, as the logic reads and writes it
    bool SpeichernJN_ = true;
    std::array<bool, 2> textGeladen_{};  // the text control shows its text (not yet kept)
};
