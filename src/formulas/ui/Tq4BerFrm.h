// The auxiliary calculation sheet "Hilfsberechnung": up to 50 expression
// lines whose values add up to the result, opened through
// FreieFormel::BerechnungZeigen. The lines, their packing and the sum are
// Tq4BerLogik; the window shows them and passes keys on.
//
// Properties: FrmCap (caption placeholder), pOk (-1 taken over, 0 not), pErg
// (the sum as shown); invokable Let_SS and Get_SS.
#pragma once

#include <QByteArrayList>

#include "formulas/core/Tq4BerLogik.h"
#include "formulas/ui/Rechenfenster.h"

class QLabel;
class QPushButton;

class Tq4BerFrm : public FreieFormel::Rechenfenster {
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
    QLabel& L() { return *label_; }

    void done(int r) override;

protected:
    void vorDemZeigen() override;

private:
    void laden();
    void summeZeigen();

    Tq4BerLogik logik_;
    QLabel* label_ = nullptr;
    QString frmCap_;
    bool geladen_ = false;
    bool ok_ = false;
};
