// "Anbot drucken" ... "Aufträge drucken": the print options of the document
// in the active row of its list, the folder of its letterheads, and the run
// to the screen, the printer or, for one invoice, the e-invoice.
//
// A list window (or an editor, or the maintenance invoices) sets pAktion
// (1 quote, 2 invoice, 3 purchase order, 4 delivery note, 6 order) and
// pDruckListe, the list it prints from (modZk4_01::DruckListe: the active row's
// document, the marked rows, and the documents a run prints), and shows the
// dialog modally. The options
// are saved on every button and on closing (also after "&Abbrechen" and
// Escape), never with several documents selected. The logic is
// AnReDruckenLogik.
#pragma once

#include <QDialog>

#include <array>
#include <memory>

#include "docprint/core/AnReDruckenLogik.h"
#include "documents/core/DruckAuswahl.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace zk {
class MaskedLineEdit;
class ElidingLabel;
}  // namespace zk
class Zk4AnReDruckenFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int pAktion MEMBER pAktion)
    Q_PROPERTY(modZk4_01::DruckListe pDruckListe READ druckListe WRITE setDruckListe)
public:
    explicit Zk4AnReDruckenFrm(QWidget* parent = nullptr);
    ~Zk4AnReDruckenFrm() override;

    int pAktion = 0;
    // The list printed from; none: no document is shown or printed.
    modZk4_01::DruckListe pDruckListe;
    const modZk4_01::DruckListe& druckListe() const { return pDruckListe; }
    void setDruckListe(const modZk4_01::DruckListe& liste) { pDruckListe = liste; }

    // Loads the document (once; the first show does it too).
    void Form_Load();
    void Cmd_Click(int index);
    void OptionenSpeichern();

    zk::docprint::AnReDruckenLogik* logik() { return logik_.get(); }

    QTabWidget* TabStrip1 = nullptr;
    std::array<QWidget*, 3> Panel{};
    QGroupBox* FraOptionen = nullptr;
    QGroupBox* FraZuschlaege = nullptr;
    QGroupBox* FraEuro = nullptr;
    QGroupBox* FraSkonto = nullptr;
    QGroupBox* FraAbzug = nullptr;
    std::array<QCheckBox*, 8> Chk{};
    std::array<QRadioButton*, 3> Opt{};
    QComboBox* Cmb = nullptr;
    QComboBox* CmbAbz = nullptr;
    std::array<zk::MaskedLineEdit*, 18> Im{};
    QLabel* lblUst = nullptr;
    std::array<QLabel*, 3> lblWaehrung{};
    std::array<QWidget*, 4> ZeileProzentNachUst{};
    zk::ElidingLabel* lblDruckForm = nullptr;
    QToolButton* cmdDruckForm = nullptr;
    std::array<QPushButton*, 4> Cmd{};
    QCheckBox* ChkPrintBtn = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int r) override;

private:
    void anlegen();
    void tabsSetzen();
    void tabGewaehlt(int index);
    void druckFormWaehlen();
    void bruttoGeaendert();
    void optGeklickt(int index);
    void entladen();

    std::unique_ptr<zk::docprint::AnReDruckenLogik> logik_;
    std::optional<zk::docprint::AnReDruckSicht> sicht_;
    bool geladen_ = false;
    bool entladen_ = false;
    QString ordnerVorher_;
    bool dokuSysVorher_ = false;
    int auswahl_ = 0;
};
