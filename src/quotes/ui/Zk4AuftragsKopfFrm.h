// The order header window "Auftragskopfdaten": one order header of the
// project's order file edited under the user's lock, on three tabs: the
// header fields, the head text and the notes.
//
// The window shows and takes back what AuftragsKopfLogik (quotes/core)
// reads and writes; its rules without widgets are AuftragsKopfRegeln's, and
// the parts it shares with the quote header window are KopfFensterTeile's.
// It is a child window of the main window, sees every key of its controls
// first (its event filter), and shows pBackForm again when it closes, then
// raises OnFormUnload, when StatusChanged can still be read.
//
// The record is read and locked at the first activation and again only when
// the window comes back from the position editor (F9): a switch to another
// window, the address editor included, keeps what the user typed. Inside the
// main window's area the window hears of its turn from its child-window
// frame (zk::FensterAktivierung). Both texts stay in their controls until the save step writes the
// changed ones with the header; "&Abbrechen" writes only the lock field.
//
// Members by topic: Zk4AuftragsKopfFrm.cpp (the controls and their layout),
// Zk4AuftragsKopfFrmAblauf.cpp (loading, activation, tabs, saving, closing),
// Zk4AuftragsKopfFrmBefehle.cpp (commands, searches, keys).
#pragma once

#include <array>
#include <memory>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "documents/ui/KopfFensterKlassen.h"
#include "documents/ui/LueckenKopfRahmen.h"
#include "quotes/core/AuftragsKopfLogik.h"

class Zk4AuftragsKopfFrm : public LueckenKopfRahmen {
    Q_OBJECT
    Q_PROPERTY(bool StatusChanged READ StatusChanged)
public:
    explicit Zk4AuftragsKopfFrm(QWidget* parent = nullptr);
    ~Zk4AuftragsKopfFrm() override;

    // Opens the order and continuation files and builds what does not depend
    // on the record; false (nothing left open) when a file cannot be opened.
    bool Form_Load();
    // The user chose another status than the last load read (also after "&Abbrechen").
    bool StatusChanged() const;
    AuftragsKopfLogik& logik() { return *logik_; }

    // The commands (menu and toolbar end here).
    void Cmd_Click(int index);  // "&Ok" (0), "&Abbrechen" (1)
    int aktuellerTab() const;
    void AdresseUebernehmen(qint32 satzNr);
    void CSCmd_Click(int index);
    // The VAT-number check (a click on "Uid.Nr.").
    void LL2_Click();
    void BefehleFreigeben();

    // Controls (the given names; arrays by their index).
    QMenu* menBearbeiten = nullptr;
    zk::grid::ToolbarUI* ToBa = nullptr;
    QTabWidget* SSTab = nullptr;
    std::array<QWidget*, 3> Seite{};
    std::array<QGroupBox*, 3> frm{};  // "Auftrag", "Auftragadresse", "Zuschläge + Optionen"
    std::array<zk::MaskedLineEdit*, AuftragsKopfWerte::kEingaben> Im{};
    std::array<QLabel*, 23> L{};  // the value labels 1, 4, 15, 22 and the captions
    QLabel* LL2 = nullptr;
    std::array<QComboBox*, 4> Cmb1{};  // 0, 2, 3
    std::array<QCheckBox*, 2> Chk{};
    std::array<QToolButton*, 2> CSCmd{};
    std::array<zk::richtext::RichTextControl*, 2> Txt1{};
    std::array<zk::richtext::RichTextRuler*, 2> TXRuler1{};
    std::array<zk::richtext::RichTextStatusBar*, 2> TXStatBar1{};
    zk::richtext::RichTextButtonBar* TxtBut1 = nullptr;

protected:
    void entladen() override;

private:
    // Building (Zk4AuftragsKopfFrm.cpp).
    void aufbauen();
    QWidget* kopfdatenSeite();
    void tabReihenfolge();

    // The course (Zk4AuftragsKopfFrmAblauf.cpp).
    // The activation: the record is read and locked the first time and after the position editor.
    bool kopfLesen() override;
    AuftragsKopfLogik::Gespeichert KopfSpeichern(AuftragsKopfLogik::Anlass anlass);
    void maskeZeigen();
    void maskeLesen();
    void nurLesenZeigen();
    void SSTab_Click(int tab);

    // Commands and keys (Zk4AuftragsKopfFrmBefehle.cpp).
    void leisteSetzen(const QString& zustand);
    void adresseSuchen(KopfSuchen::Taste taste, bool bauvorhaben);
    void textbausteinEinfuegen();
    KopfSpeicherGang::Gespeichert zwischenSpeichern(Zweck) override;
    // The searches of F2 and F3 and what leaving a box does (the parts' rows).
    void suchenAnlegen();
    void fokusAnlegen();

    std::unique_ptr<AuftragsKopfLogik> logik_;
    AuftragsKopfWerte werte_;
    bool SpeichernJN_ = true;
};
