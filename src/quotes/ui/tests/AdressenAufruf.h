// Stands in for the address editor's opener in the dialog registry, as the
// quote and order lists reach it: it keeps the match code it was given,
// counts its openings and says when the editor closes.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

#include "ui/core/DialogRegistry.h"

namespace ListenTest {

class AdressenAufruf : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString StartMatch MEMBER startMatch)
public:
    Q_INVOKABLE void Form_Open() { ++geoeffnet; }
    QString startMatch;
    int geoeffnet = 0;
signals:
    void OnFormUnload();
};

// Registers the stand-in under `klasse`; `aufruf` gets it once a list made it.
inline void AdressenAufrufAnmelden(zk::DialogRegistry& dialoge, const QString& klasse,
                                   AdressenAufruf*& aufruf) {
    dialoge.add(klasse, [&aufruf] {
        auto a = std::make_unique<AdressenAufruf>();
        aufruf = a.get();
        return a;
    });
}

}  // namespace ListenTest
