// The appointment window "Terminkopfdaten": one appointment of the
// project's `.Z5T` on one tab: the order (states, date, time, sign), the
// orderer (frame "Besteller", taken over from the address store by F2, F3
// or a typed match code, the contact person from a list, the country from
// the country table), the appointment itself (frame "Termin") and the note
// (frame "Anmerkung") with text modules and the spelling check.
//
// The window shows and takes back what Zk4TerminKopfLogik (appointments/core)
// reads and writes: the appointment is read at the first activation and
// after the save for the address editor ("ID_ADR"), other activations keep
// what the user typed. "ID_COPY2ADR" copies the appointment into the
// orderer's contacts (TerminKontakte). Closing saves unless "&Abbrechen",
// then shows pBackForm again and raises OnFormUnload.
//
// Members by topic: Zk4TerminKopfFrm.cpp (controls and layout),
// Zk4TerminKopfFrmAblauf.cpp (loading, activation, saving, commands, keys).
#pragma once

#include <array>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "appointments/core/Zk4TerminKopfLogik.h"
#include "documents/ui/KopfFensterKlassen.h"
#include "documents/ui/KopfFensterMitLogik.h"

class Zk4TerminKopfFrm : public KopfFensterMitLogik<Zk4TerminKopfLogik, TerminKopfWerte> {
    Q_OBJECT
public:
    explicit Zk4TerminKopfFrm(QWidget* parent = nullptr);
    ~Zk4TerminKopfFrm() override;

    // Opens `.Z5T` and `.Z5F`; false (nothing left open) when one cannot be opened.
    bool Form_Load();
    // The window's turn: the appointment is read the first time and after "ID_ADR".
    void Form_Activate() override;

    void Cmd_Click(int index);    // "&Ok" (0), "&Abbrechen" (1)
    void CSCmd_Click(int index);  // 0 contact person, 1 country
    void AdresseUebernehmen(qint32 satzNr);
    void TerminInKontakte();
    void maskeLesen();
    // The focus states of menu and toolbar for the control `fokus`.
    void ToolbarStatus(QWidget* fokus);

    QMenu* menBearbeiten = nullptr;
    zk::grid::ToolbarUI* ToBa1 = nullptr;
    QTabWidget* TabStrip1 = nullptr;
    QWidget* SSPan1 = nullptr;
    std::array<QGroupBox*, 4> frm{};
    std::array<QComboBox*, 2> Cmb1{};
    std::array<zk::MaskedLineEdit*, TerminKopfWerte::kEingaben> Im{};
    QLabel* L18 = nullptr;
    std::array<QToolButton*, 2> CSCmd{};
    zk::richtext::RichTextControl* Txt = nullptr;

protected:
    bool schliessenAufhalten() override;
    void entladen() override;

private:
    void aufbauen();
    QWidget* kopfdatenSeite();
    void maskeZeigen();
    void feldZeigen(int im);
    Zk4TerminKopfLogik::Gespeichert Speichern();
    void adresseSuchen(KopfSuchen::Taste taste);
    void adressverwaltung() override;
    // The searches of F2 and F3 and what gaining and leaving the focus does (the parts' rows).
    void suchenAnlegen();
    void fokusAnlegen();
    // Leaving the number: a changed, known number takes its address over.
    void nummerVerlassen();
    // F2 in the contact person or the country: its pick list.
    static constexpr zk::BefehlsId kFeldWahl{"FeldWahl"};
    bool feldWahlFrei() const;
    void feldWahl();
    // "ID_COPY2ADR": the appointment into the orderer's contacts.
    static constexpr zk::BefehlsId kInKontakte{"InKontakte"};
    bool feldTaste(int im, QKeyCombination taste);
};
