// The invoice header window "Rechnungskopfdaten": one invoice header of the
// project's invoice file edited under the user's lock, on five tabs: the
// header fields with the invoice and delivery addresses, the customer data,
// the sent and dunning marks and the payments, and the four texts "Für",
// "Leistungszeitraum", "Vertragsgrundlagen" and "Rech.-Unterlagen".
//
// The window shows and takes back what RechnungsKopfLogik (invoices/core)
// reads and writes; its rules without widgets are RechnungsKopfRegeln's, and
// the parts it shares with the quote and order header windows are
// KopfFensterTeile's. It is a child window of the main window, sees every
// key of its controls first, and shows pBackForm again when it closes.
//
// The record is read and locked at the first activation and again only when
// the window comes back from the position editor (F9). The texts stay in
// their controls until the save step writes the changed ones with the
// header. "&Zahlungen" edits the payments on the window's copy
// (Zk4ZahlungenFrm); the save writes them. A sent invoice under the
// invoicing law shows every field and text read-only except the payments and
// "Markierung für Mahnung". After the close, an invoice newly marked as sent
// is told to the CRM link.
//
// Members by topic: Zk4RechKopfFrm.cpp (the controls and their layout),
// Zk4RechKopfFrmAblauf.cpp (loading, activation, tabs, saving, closing),
// Zk4RechKopfFrmBefehle.cpp (commands, searches, keys).
#pragma once

#include <array>
#include <memory>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "documents/ui/KopfFensterKlassen.h"
#include "documents/ui/KopfFensterRahmen.h"
#include "invoices/core/RechnungsKopfLogik.h"
#include "invoices/core/RechnungsKopfRegeln.h"

class Zk4RechKopfFrm : public KopfFensterRahmen {
    Q_OBJECT
public:
    static constexpr int kTexte = RechnungsKopfWerte::kTexte;

    explicit Zk4RechKopfFrm(QWidget* parent = nullptr);
    ~Zk4RechKopfFrm() override;

    // Opens the invoice and continuation files; false (nothing left open) when one cannot be opened.
    bool Form_Load();
    // The window's turn: the record is read and locked the first time and after the position editor.
    void Form_Activate() override;
    bool nurLesen() const;
    RechnungsKopfLogik& logik() { return *logik_; }
    // The window's values as the controls hold them now.
    const RechnungsKopfWerte& werte();

    // The commands (menu and toolbar end here).
    void Cmd_Click(int index);  // "&Ok" (0), "&Abbrechen" (1)
    int aktuellerTab() const;
    void AdresseUebernehmen(qint32 satzNr, bool lieferadresse);
    // "&Zahlungen": the payments window on the window's copy.
    void Zahlungen_Click();
    void BefehleFreigeben();

    // Controls (arrays by their index).
    QMenu* menBearbeiten = nullptr;
    zk::grid::ToolbarUI* ToBa = nullptr;
    QTabWidget* SSTab = nullptr;
    std::array<QWidget*, 5> Seite{};
    std::array<QGroupBox*, 6> frm{};  // "Rechnung", "Rechnungsadresse", "Lieferadresse", "Zuschläge +
                                      // Optionen", "Kundendaten", "Status"
    std::array<zk::MaskedLineEdit*, RechnungsKopfWerte::kEingaben> Im{};
    QLabel* LNr = nullptr;       // the invoice number
    QLabel* LBauVorh = nullptr;  // the construction project's name
    QLabel* LRLand = nullptr;    // the country names
    QLabel* LLLand = nullptr;
    QLabel* LWaehrung = nullptr;  // the project currency
    QLabel* LKategorie = nullptr;
    QLabel* LKundeSeit = nullptr;
    QLabel* LManStuf = nullptr;
    QLabel* LManDat = nullptr;
    QLabel* LL2 = nullptr;            // "Uid.Nr."
    std::array<QComboBox*, 2> Cmb{};  // price split, rounding
    std::array<QCheckBox*, 4>
        Chk{};  // "Rabatt berechnen", "Rabatt darstellen", "Rechnung versandt", "Markierung für Mahnung"
    std::array<QToolButton*, 2> CSCmd{};  // the country lists of the two addresses
    QPushButton* CmdZahlungen = nullptr;
    std::array<zk::richtext::RichTextControl*, kTexte> Txt1{};
    std::array<zk::richtext::RichTextRuler*, kTexte> TXRuler1{};
    std::array<zk::richtext::RichTextStatusBar*, kTexte> TXStatBar1{};
    std::array<zk::richtext::RichTextButtonBar*, kTexte> TxtBut1{};

protected:
    void entladen() override;
    // The invoice header window keeps no smallest size of its own.
    void resizeEvent(QResizeEvent* e) override;

private:
    // Building (Zk4RechKopfFrm.cpp).
    void aufbauen();
    QWidget* kopfdatenSeite();
    void tabReihenfolge();

    // The course (Zk4RechKopfFrmAblauf.cpp).
    RechnungsKopfLogik::Gespeichert KopfSpeichern(RechnungsKopfLogik::Anlass anlass);
    void maskeZeigen();
    void maskeLesen();
    void sperrenZeigen();
    void SSTab_Click(int tab);

    // Commands and keys (Zk4RechKopfFrmBefehle.cpp).
    void leisteSetzen(const QString& zustand);
    void adresseSuchen(KopfSuchen::Taste taste, RechnungsKopfRegeln::Suche ziel);
    void basisanbotSuchen();
    void landWaehlen(bool lieferadresse);
    void verweisSuchen();
    void textbausteinEinfuegen();
    KopfSpeicherGang::Gespeichert zwischenSpeichern(Zweck) override;
    // The searches of F2 and F3 (none into a read-only header) and what
    // leaving a box does (the parts' rows).
    void suchenAnlegen();
    void fokusAnlegen();
    bool felderGesperrt() const;

    std::unique_ptr<RechnungsKopfLogik> logik_;
    RechnungsKopfWerte werte_;
    bool SpeichernJN_ = true;
};
