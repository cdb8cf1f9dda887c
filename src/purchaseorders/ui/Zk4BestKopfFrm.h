// The purchase-order header window "Bestellungskopfdaten": one header of the
// project's purchase-order file edited under the user's lock, on three tabs:
// number, title, dates, delivery state, the ordering address and the
// surcharges; the delivery and invoice addresses; the three header texts
// "Liefertermine", "Bestellgrundlagen" and "Ortsbeschreibung".
//
// The window shows and takes back what Zk4BestKopfLogik (purchaseorders/core)
// reads and writes; its rules without widgets are BestKopfRegeln's, and the
// parts it shares with the quote and order header windows are
// KopfFensterTeile's. It is a child window of the main window, sees every
// key of its controls first (its event filter), and shows pBackForm again
// when it closes, then raises OnFormUnload.
//
// The record is read and locked at the first activation and again only after
// the window saved it for the position editor (F9) or the address editor
// ("ID_ADR"): a switch to another window keeps what the user typed. The
// header texts are read when the text tab opens and written when it is left
// (also before F9 and when the window closes with saving).
//
// Members by topic: Zk4BestKopfFrm.cpp (the controls and their layout),
// Zk4BestKopfFrmAblauf.cpp (loading, activation, tabs, texts, saving,
// closing), Zk4BestKopfFrmBefehle.cpp (commands, searches, keys).
#pragma once

#include <array>
#include <memory>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "documents/ui/KopfFensterKlassen.h"
#include "documents/ui/LueckenKopfRahmen.h"
#include "purchaseorders/core/Zk4BestKopfLogik.h"

class Zk4BestKopfFrm : public LueckenKopfRahmen {
    Q_OBJECT
public:
    explicit Zk4BestKopfFrm(QWidget* parent = nullptr);
    ~Zk4BestKopfFrm() override;

    // Opens the purchase-order and continuation files and builds what does not
    // depend on the record; false (nothing left open) when a file cannot be opened.
    bool Form_Load();
    Zk4BestKopfLogik& logik() { return *logik_; }

    // The commands (menu and toolbar end here).
    void Cmd_Click(int index);  // "&Ok" (0), "&Abbrechen" (1)
    int aktuellerTab() const;
    void AdresseUebernehmen(int block, qint32 satzNr);
    void CSCmd_Click(int index);
    void ToolBarStatusSetzen();
    // The change mark of header text `k`.
    bool textGeaendert(int k) const { return texte_.geaendert(k); }

    // Controls (the given names; arrays by their index).
    QMenu* menBearbeiten = nullptr;
    zk::grid::ToolbarUI* ToBa1 = nullptr;
    QTabWidget* TabStrip1 = nullptr;
    std::array<QWidget*, 3> SSPan{};
    std::array<QGroupBox*, 5>
        frm{};  // "Bestellung", "Bestelladresse", "Zuschläge", "Lieferadresse", "Rechnungsadresse"
    std::array<zk::MaskedLineEdit*, BestKopfWerte::kEingaben> Im{};
    std::array<QLabel*, 38> L{};       // the value labels 1, 32, 34, 36, 37
    std::array<QComboBox*, 4> Cmb1{};  // 1, 2, 3
    QCheckBox* Chk = nullptr;
    QCheckBox* Chk1 = nullptr;
    std::array<QToolButton*, 4> CSCmd{};
    std::array<zk::richtext::RichTextControl*, BestKopfRegeln::kTexte> Txt1{};
    zk::richtext::RichTextRuler* TXRuler1 = nullptr;
    zk::richtext::RichTextStatusBar* TXStatBar1 = nullptr;
    zk::richtext::RichTextButtonBar* TxtBut1 = nullptr;

protected:
    void entladen() override;

private:
    // Building (Zk4BestKopfFrm.cpp).
    void aufbauen();
    QWidget* kopfdatenSeite();
    QWidget* adressenSeite();
    QWidget* textSeite();
    QGroupBox* blockRahmen(int block, const QString& titel, QWidget* seite);
    void tabReihenfolge();

    // The course (Zk4BestKopfFrmAblauf.cpp).
    // The activation: the record is read and locked the first time and after
    // the window's saves for F9 and "ID_ADR"; a fresh read starts on tab 1 in the title.
    bool kopfLesen() override;
    Zk4BestKopfLogik::Gespeichert KopfSpeichern(Zk4BestKopfLogik::Anlass anlass);
    void maskeZeigen();
    void maskeLesen();
    void nurLesenZeigen();
    void vorTabwechsel(int verlassen);
    void nachTabwechsel(int tab);
    void texteLaden();
    void texteSpeichern();
    void textZuruecksetzen(int k);

    // Commands and keys (Zk4BestKopfFrmBefehle.cpp).
    void leisteSetzen(const QString& zustand);
    void adresseSuchen(int block, KopfSuchen::Taste taste);
    void textbausteinEinfuegen(int k);
    KopfSpeicherGang::Gespeichert zwischenSpeichern(Zweck zweck) override;
    // The searches of F2 and F3 and what gaining and leaving the focus does (the parts' rows).
    void suchenAnlegen();
    void fokusAnlegen();
    void laenderSuchen(int block);
    // In a country box of an editable header, F2 picks the country and
    // Ctrl+Y empties it with its name: rows asked before the shared ones.
    static constexpr zk::BefehlsId kLandWahl{"LandWahl"};
    static constexpr zk::BefehlsId kLandLeeren{"LandLeeren"};
    // The address block of the country box the key went to; 0 for another box or a read-only header.
    int landBlock() const;
    void landLeeren(int block);
    void textFokus(int k);
    QLabel* landName(int block) const;

    std::unique_ptr<Zk4BestKopfLogik> logik_;
    BestKopfWerte werte_;
    bool SpeichernBeimSchliessen_ = true;
    std::array<bool, BestKopfRegeln::kTexte> TextImFenster_{};  // the control holds its loaded text
};
