// The article price change dialog "Artikelpreise ändern": one article line
// with its current price and a field for the new one.
//
// The caller sets ArtNr, ArtBez and AktPreis, calls Form_Open (modal through
// the window runner), reads Ok and, when it is true, the text of Im, then
// destroys the dialog. Nothing is computed, checked or stored here.
#pragma once

#include <array>

#include <QDialog>

class QLabel;
class QPushButton;

namespace zk {
class MaskedLineEdit;
}

class Zk4PrAenderFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString ArtNr MEMBER ArtNr)
    Q_PROPERTY(QString ArtBez MEMBER ArtBez)
    Q_PROPERTY(double AktPreis MEMBER AktPreis)
    Q_PROPERTY(bool Ok MEMBER Ok)
public:
    explicit Zk4PrAenderFrm(QWidget* parent = nullptr);

    QString ArtNr;
    QString ArtBez;
    double AktPreis = 0.0;
    bool Ok = false;

    // Shows the values set and runs the dialog.
    void Form_Open();
    // Shows the values set without running the dialog.
    void Form_Load();

    std::array<QLabel*, 5> L{};
    zk::MaskedLineEdit* Im = nullptr;
    std::array<QPushButton*, 2> Cmd{};

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
