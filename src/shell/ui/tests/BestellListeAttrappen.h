// Stand-ins the purchase-order list's test puts into the dialog registry:
// the address editor's opener (it keeps the match code it was given and says
// when the editor closes) and a window that notes the properties it was given.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

namespace BestellListeTest {

class AdressenAttrappe : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString StartMatch MEMBER startMatch)
public:
    Q_INVOKABLE void Form_Open() { ++geoeffnet; }
    QString startMatch;
    int geoeffnet = 0;
signals:
    void OnFormUnload();
};

}  // namespace BestellListeTest
