// Stand-ins for the windows the position editor opens through the dialog
// registry: the address window's opener and the print dialog, each telling
// the test what the editor asked of it.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

#include "documents/core/DruckAuswahl.h"

namespace PositionenTest {

// "ADRBearbeitenFrm": remembers the match code it was opened on; an unload
// says so as the address window does.
class AdressFenster : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString StartMatch MEMBER startMatch)
public:
    static inline int geoeffnet = 0;
    static inline int entladen = 0;
    static inline QString letzterMatch;
    static inline AdressFenster* letztes = nullptr;
    AdressFenster() { letztes = this; }
    ~AdressFenster() override {
        if (letztes == this) letztes = nullptr;
    }
    Q_INVOKABLE void Form_Open() {
        ++geoeffnet;
        letzterMatch = startMatch;
    }
    Q_INVOKABLE void Form_Unload() {
        ++entladen;
        emit OnFormUnload();
    }
    QString startMatch;

signals:
    void OnFormUnload();
};

// "Zk4AnReDruckenFrm": keeps the list it was handed and runs `beimZeigen`
// when it is shown.
class DruckDialog : public QObject {
    Q_OBJECT
    Q_PROPERTY(int pAktion MEMBER pAktion)
public:
    static inline std::function<void()> beimZeigen;
    static inline modZk4_01::DruckListe liste;
    Q_INVOKABLE void exec() {
        liste = property("pDruckListe").value<modZk4_01::DruckListe>();
        if (beimZeigen) beimZeigen();
    }
    int pAktion = 0;
};

}  // namespace PositionenTest
