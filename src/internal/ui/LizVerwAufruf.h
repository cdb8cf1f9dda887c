// What the address editor opens with F8 in the maker-internal mode: it sets
// the property Nr to the address's match code, calls Form_Open and waits for
// OnFormUnload with the address's record number. The object shows the
// customer module editor among the main window's child windows (or on its
// own without a main window) and passes its end on.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class LizVerwFrm;

class LizVerwAufruf : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Nr MEMBER nr_)
public:
    explicit LizVerwAufruf(QObject* parent = nullptr);
    LizVerwFrm* fenster() const;

public slots:
    void Form_Open();

signals:
    void OnFormUnload(int adrSaNr);

private:
    QString nr_;
    QPointer<LizVerwFrm> frm_;
};
