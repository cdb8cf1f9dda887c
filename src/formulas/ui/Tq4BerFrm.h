// The auxiliary calculation sheet "Hilfsberechnung": up to 50 expression
// lines whose values add up to the result, opened through
// FreieFormel::BerechnungZeigen. The lines, their packing and the sum are
// Tq4BerLogik; the window shows them and passes keys on.
//
// Properties: FrmCap (caption placeholder), pOk (-1 taken over, 0 not), pErg
// (the sum as shown); invokable Let_SS and Get_SS.
#pragma once

#include <QByteArrayList>
#include <QDialog>

#include "formulas/core/Tq4BerLogik.h"

class QLabel;
class QPushButton;

namespace FreieFormel {
class Rechenraster;
}

class Tq4BerFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString FrmCap MEMBER frmCap_)
    Q_PROPERTY(QVariant pOk READ pOk)
    Q_PROPERTY(QVariant pErg READ pErg)
public:
    explicit Tq4BerFrm(QWidget* parent = nullptr);
    ~Tq4BerFrm() override;

    Q_INVOKABLE void Let_SS(const QByteArrayList& zeilen, int anzahl);
    Q_INVOKABLE QByteArrayList Get_SS() const { return logik_.Get_SS(); }
    QVariant pOk() const { return QVariant(static_cast<qint16>(ok_ ? -1 : 0)); }
    QVariant pErg() const;

    Tq4BerLogik& logik() { return logik_; }
    FreieFormel::Rechenraster& raster() { return *raster_; }
    QLabel& L() { return *label_; }
    QPushButton& Cmd(int i) { return *cmd_[i]; }

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void laden();
    void summeZeigen();

    Tq4BerLogik logik_;
    FreieFormel::Rechenraster* raster_ = nullptr;
    QLabel* label_ = nullptr;
    QPushButton* cmd_[2] = {};
    QString frmCap_;
    bool geladen_ = false;
    bool ok_ = false;
};
