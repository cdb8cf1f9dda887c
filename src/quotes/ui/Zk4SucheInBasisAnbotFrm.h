// "Basisanbot Nr.: ...": the search in an invoice's base quote. The position
// editor opens it (Shift+F2) with the base quote's number and its open
// continuation file; the user picks one of the quote's positions, whose
// article data and prices the editor takes into its row.
//
// Enter, a double click or "&Ok" take the active row and hide the window;
// Esc, "&Abbrechen" and the close box hide it with Ok false. With an empty
// list taking does nothing. The list and the row taken are
// Zk4SucheInBasisAnbotLogik.
#pragma once

#include <array>

#include <QDialog>

#include "quotes/core/Zk4SucheInBasisAnbotLogik.h"

class QPushButton;

namespace zk::grid {
class GridWidget;
}

class Zk4SucheInBasisAnbotFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString VorLaAnbotNr READ VorLaAnbotNr WRITE setVorLaAnbotNr)
    Q_PROPERTY(qint16 ZFFKan READ ZFFKan WRITE setZFFKan)
    Q_PROPERTY(qint32 ZFFInd READ ZFFInd WRITE setZFFInd)
    Q_PROPERTY(bool Ok READ Ok)
    Q_PROPERTY(QString p_ZType READ p_ZType)
    Q_PROPERTY(QString p_ArtNr READ p_ArtNr)
    Q_PROPERTY(QString p_ArtBez READ p_ArtBez)
    Q_PROPERTY(QString p_Eh READ p_Eh)
    Q_PROPERTY(double p_Lo READ p_Lo)
    Q_PROPERTY(double p_So READ p_So)
    Q_PROPERTY(double p_Pr READ p_Pr)
    Q_PROPERTY(double p_Rab READ p_Rab)
    Q_PROPERTY(qint16 p_WGr READ p_WGr)
    Q_PROPERTY(qint16 p_KoA READ p_KoA)
    Q_PROPERTY(double p_EKP READ p_EKP)
public:
    explicit Zk4SucheInBasisAnbotFrm(QWidget* parent = nullptr);

    QString VorLaAnbotNr() const { return logik_.VorLaAnbotNr; }
    void setVorLaAnbotNr(const QString& nr) { logik_.VorLaAnbotNr = nr; }
    qint16 ZFFKan() const { return logik_.ZFFKan; }
    void setZFFKan(qint16 kanal) { logik_.ZFFKan = kanal; }
    qint32 ZFFInd() const { return logik_.ZFFInd; }
    void setZFFInd(qint32 hoechster) { logik_.ZFFInd = hoechster; }

    bool Ok() const { return ok_; }
    QString p_ZType() const { return genommen_.p_ZType; }
    QString p_ArtNr() const { return genommen_.p_ArtNr; }
    QString p_ArtBez() const { return genommen_.p_ArtBez; }
    QString p_Eh() const { return genommen_.p_Eh; }
    double p_Lo() const { return genommen_.p_Lo; }
    double p_So() const { return genommen_.p_So; }
    double p_Pr() const { return genommen_.p_Pr; }
    double p_Rab() const { return genommen_.p_Rab; }
    qint16 p_WGr() const { return genommen_.p_WGr; }
    qint16 p_KoA() const { return genommen_.p_KoA; }
    double p_EKP() const { return genommen_.p_EKP; }

    Zk4SucheInBasisAnbotLogik& logik() { return logik_; }

    void Form_Load();
    // Takes the active row and hides the window; nothing with an empty list.
    void ZeileUebernehmen();

    zk::grid::GridWidget* SS = nullptr;
    std::array<QPushButton*, 2> Cmd{};

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Zk4SucheInBasisAnbotLogik logik_;
    Zk4BasisPosition genommen_;
    bool ok_ = false;
    bool geladen_ = false;  // loaded for the coming or current showing
};
