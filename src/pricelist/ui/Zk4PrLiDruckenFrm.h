// "Preisliste drucken": the layout, the range of article numbers and the ten
// options of a printout of the current price list, to the printer or the
// screen. The window opens the list's two files when it is built and closes
// them when it goes; the rules of its options are Zk4PrLiDruckenLogik's, the
// run is PreislisteDrucken's.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include <QDialog>

#include "pricelist/core/PreislisteDruck.h"
#include "pricelist/core/Zk4PrLiDruckenLogik.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace zk {
class MaskedLineEdit;
}
namespace zk::print {
class PrintEngine;
}

class Zk4PrLiDruckenFrm : public QDialog {
    Q_OBJECT
public:
    explicit Zk4PrLiDruckenFrm(QWidget* parent = nullptr);
    ~Zk4PrLiDruckenFrm() override;

    // The article search of F2/F3 (start tab, list, number; ok and the chosen
    // record back); ArtikelSuchen unless a test puts in another.
    std::function<void(int, const QString&, const QString&, bool&, qint32&)> artikelSuche;

    std::array<QLabel*, 3> L{};
    QComboBox* Cmb = nullptr;
    std::array<zk::MaskedLineEdit*, 2> Im{};
    QGroupBox* Frm = nullptr;
    std::array<QCheckBox*, Zk4PrLiDruckenLogik::kOptionen> Chk{};
    std::array<QPushButton*, 3> Cmd{};

    const zk::pricelist::PreislisteKanaele& dateien() const { return dateien_; }
    bool dateienOffen() const { return dateien_.zmp > 0; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void zeigen();
    void drucken(bool bildschirm);
    void suchen(int feld);
    void schliessen();

    Zk4PrLiDruckenLogik logik_;
    zk::pricelist::PreislisteKanaele dateien_;
    bool zmpWarOffen_ = false, zmfWarOffen_ = false;
    zk::pricelist::PreislisteDruckAuftrag auftrag_;
    std::unique_ptr<zk::print::PrintEngine> PP;
    bool zeigt_ = false;
};
