// The delivery-note header window "Lieferscheinkopfdaten": the header of one
// note of the project's `.Z5L` on one tab: site, date, shipping method,
// clerk, the invoice that took the note over, and the recipient (frame
// "Empfänger", block E) and sender (frame "Lieferant", block A) with their
// country codes.
//
// The window shows and takes back what Zk4LiefKopfLogik (deliverynotes/core)
// reads and writes; the parts it shares with the other header windows are
// KopfFensterTeile's. Addresses come from the address store by F2, F3 or a
// typed number; the contact persons of the recipient go into its third name
// line; country codes and the invoice number are picked from lists. F9 saves
// and opens the line editor (zk::DokumentFensterVon<zk::fenster::LieferZeilen>) with
// this window as its return window. The header is read when the window is
// first shown and again when the line editor closes; other activations keep
// what the user typed. Closing saves unless "&Abbrechen", then shows
// pBackForm again and raises OnFormUnload.
//
// Members by topic: Zk4LiefKopfFrm.cpp (controls and layout),
// Zk4LiefKopfFrmAblauf.cpp (loading, activation, saving, commands, keys).
#pragma once

#include <array>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "deliverynotes/core/Zk4LiefKopfLogik.h"
#include "documents/ui/KopfFensterKlassen.h"
#include "documents/ui/KopfFensterMitLogik.h"

class Zk4LiefKopfFrm : public KopfFensterMitLogik<Zk4LiefKopfLogik, LiefKopfWerte> {
    Q_OBJECT
public:
    explicit Zk4LiefKopfFrm(QWidget* parent = nullptr);
    ~Zk4LiefKopfFrm() override;

    // Opens `.Z5L` and `.Z5F` and builds what does not depend on the record;
    // false (nothing left open) when a file cannot be opened.
    bool Form_Load();
    // The window's turn: the header is read the first time and after the line editor.
    void Form_Activate() override;

    // The commands (menu and toolbar end here).
    void Cmd_Click(int index);    // "&Ok" (0), "&Abbrechen" (1)
    void CSCmd_Click(int index);  // 0 contact person, 1 country of E, 2 country of A
    // The address at record `satzNr` of the address store into block `b`.
    void AdresseUebernehmen(qint32 satzNr, Zk4LiefKopfLogik::Block b);
    // Shows block `b`'s address boxes from `basis` on, its country and the two labels under it.
    void AdressblockZeigen(int basis, Zk4LiefKopfLogik::Block b);
    // F2 in the invoice number: the pick list of the project's invoices.
    void RechnungWaehlen();
    // The window's values taken from its boxes.
    void maskeLesen();

    // Controls (the given names; arrays by their index).
    QMenu* menBearbeiten = nullptr;
    zk::grid::ToolbarUI* ToBa1 = nullptr;
    QTabWidget* TabStrip1 = nullptr;
    QWidget* SSPan1 = nullptr;
    std::array<QGroupBox*, 3> frm{};  // "Lieferschein", "Empfänger", "Lieferant"
    std::array<zk::MaskedLineEdit*, LiefKopfWerte::kEingaben> Im{};
    std::array<QLabel*, 19> L{};  // L(1), L(16), L(18) show values, the others are captions
    std::array<QToolButton*, 3> CSCmd{};

protected:
    void entladen() override;

private:
    void aufbauen();
    QWidget* kopfdatenSeite();
    QGroupBox* blockRahmen(const QString& titel, int basis, int land, int landName, int suche, bool kontakt);
    void tabReihenfolge();
    void maskeZeigen();
    Zk4LiefKopfLogik::Gespeichert KopfSpeichern();
    void BefehleFreigeben();
    void adresseSuchen(KopfSuchen::Taste taste);
    void zeilen();
    void positionen() override { zeilen(); }
    void adressverwaltung() override;
    // The searches of F2 and F3 and what gaining and leaving the focus does (the parts' rows).
    void suchenAnlegen();
    void fokusAnlegen();
    // Leaving block number `im`: a changed, known number takes its address over.
    void nummerVerlassen(int im);
    // F2 in the invoice number or a country code: its pick list.
    static constexpr zk::BefehlsId kFeldWahl{"FeldWahl"};
    bool feldWahlFrei() const;
    void feldWahl();
    bool feldTaste(int im, QKeyCombination taste);
};
