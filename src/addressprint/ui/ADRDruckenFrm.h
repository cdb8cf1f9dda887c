// The address print wizard ADRDruckenFrm ("Adressendruckassistent"): the
// layout page with its print options, the criteria page, and the result
// grid whose marked rows go to the output of the mode (address sheets and
// lists, labels, serial-letter recipients, print flags, XML export, the
// Office export's match codes, the contacts export). The caller sets pcADR,
// p_Aktion and what the mode needs, shows it modally and unloads it; every
// output closes it. With StammBlattQuickPrint the sheet of the preset match
// code goes to the viewer at once, the wizard never showing.
#pragma once

#include <QDialog>
#include <QList>

#include <array>
#include <memory>

#include "addresses/core/ADRV3Cls.h"
#include "addressprint/core/ADRDruckenLogik.h"
#include "addressprint/core/AdressAuswahl.h"
#include "addressprint/core/Adressblatt.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace zk {
class MaskedLineEdit;
}
namespace zk::grid {
class GridModel;
class GridWidget;
}  // namespace zk::grid

class ADRDruckenFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(ADRV3Cls* pcADR READ pcADR WRITE setPcADR)
    Q_PROPERTY(int p_Aktion READ pAktion WRITE setPAktion)
    Q_PROPERTY(QString p_SteuerDatName READ pSteuerDatName WRITE setPSteuerDatName)
    Q_PROPERTY(QString MatchVon READ matchVon WRITE setMatchVon)
    Q_PROPERTY(QString MatchBis READ matchBis WRITE setMatchBis)
    Q_PROPERTY(bool StammBlattQuickPrint READ stammBlattQuickPrint WRITE setStammBlattQuickPrint)
public:
    explicit ADRDruckenFrm(QWidget* parent = nullptr);
    ~ADRDruckenFrm() override;

    ADRV3Cls* pcADR() const { return adr_; }
    void setPcADR(ADRV3Cls* adr) { adr_ = adr; }
    int pAktion() const { return aktion_; }
    void setPAktion(int aktion);
    QString pSteuerDatName() const { return steuerDatei_; }
    void setPSteuerDatName(const QString& pfad) { steuerDatei_ = pfad; }
    QString matchVon() const { return matchVon_; }
    void setMatchVon(const QString& m);
    QString matchBis() const { return matchBis_; }
    void setMatchBis(const QString& m);
    bool stammBlattQuickPrint() const { return quickPrint_; }
    void setStammBlattQuickPrint(bool on) { quickPrint_ = on; }

    // The current page (0 layout, 1 criteria, 2 result).
    int Schritt() const { return schritt_; }
    // Loads the window from its properties (once) and shows page `schritt`.
    void ZuSeite(int schritt);
    // Toggles the mark of result row `row` (from 1), as a click on its mark does.
    void MarkeUmschalten(int row);
    // The rows of the result grid as they stand (order, marks).
    QList<zk::adressdruck::AuswahlZeile> Zeilen() const;
    // The criteria as typed.
    zk::adressdruck::AuswahlKriterien Kriterien() const;

    std::array<QGroupBox*, 4> Frm{};
    QComboBox* Cmb0 = nullptr;
    std::array<QLabel*, 3> L0{};
    QPushButton* cmdFreieListen = nullptr;
    std::array<QCheckBox*, ADRDruckenLogik::kBoxen> Chk{};
    std::array<zk::MaskedLineEdit*, 18> Im{};
    QPushButton* CSCmd = nullptr;
    QLabel* LLandName = nullptr;
    std::array<QComboBox*, 2> cmbZuOrdAdr{};
    std::array<QComboBox*, 2> cmbZuOrdPer{};
    QSpinBox* CSSpin1 = nullptr;
    zk::grid::GridWidget* SS = nullptr;
    std::array<QPushButton*, 3> cmdMark{};
    std::array<QPushButton*, 3> CmdPrint{};
    std::array<QPushButton*, 3> Cmd{};

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void aufbauenLayoutSeite();
    void aufbauenKriterienSeite();
    void aufbauenErgebnisSeite();
    void laden();
    void SchrittZeigen();
    void layoutWahl();
    void vorlageWaehlen();
    void zuordnungWahl(QComboBox* erste, QComboBox* zweite, const QString& abschnitt);
    void AdressenSelektieren();
    void zeilenZeigen(const QList<zk::adressdruck::AuswahlZeile>& zeilen);
    void markieren(int art);
    void kopfSortieren(int col);
    void f2(int feld);
    void laenderListe();
    void branchenListe();
    // The outputs (ADRDruckenFrmAusgabe.cpp).
    void CmdPrintClick(int index);
    void ListeDrucken();
    void ausgabeModus();
    zk::adressdruck::DruckOptionen optionen() const;

    ADRV3Cls* adr_ = nullptr;
    int aktion_ = 0;
    QString steuerDatei_;
    QString matchVon_, matchBis_;
    bool quickPrint_ = false;
    bool schnellGestartet_ = false;
    bool geladen_ = false;
    int schritt_ = 0;
    bool vorschau_ = true;
    std::unique_ptr<zk::grid::GridModel> grid_;
    std::array<int, 9> sortFolge_{};  // per column: 0 none, 1 ascending, 2 descending
};
