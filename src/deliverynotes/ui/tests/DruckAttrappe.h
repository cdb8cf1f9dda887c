// A stand-in of the print dialog for the line editor's tests: its exec()
// writes down which rows of the delivery-note list are marked then, whether
// the list is shown, and the notes the list it was handed would print.
#pragma once

#include <QApplication>
#include <QObject>
#include <QStringList>

#include "deliverynotes/ui/Zk4LiefListeFrm.h"
#include "documents/core/DruckAuswahl.h"
#include "grid/core/GridModel.h"

namespace LiefZeilenTest {

struct DruckProtokoll {
    int aufrufe = 0;
    int aktion = 0;
    QStringList markiert;  // column 1 of the list's marked rows
    bool listeSichtbar = true;
    QStringList gereicht;  // the notes of the list handed over ("pDruckListe")
};

class DruckAttrappe : public QObject {
    Q_OBJECT
public:
    explicit DruckAttrappe(DruckProtokoll& p) : protokoll_(p) {}
    Q_INVOKABLE int exec() {
        ++protokoll_.aufrufe;
        protokoll_.aktion = property("pAktion").toInt();
        for (QWidget* w : QApplication::allWidgets())
            if (auto* liste = qobject_cast<Zk4LiefListeFrm*>(w)) {
                protokoll_.listeSichtbar = liste->isVisible();
                for (int r : liste->SS().markedRows())
                    protokoll_.markiert << liste->SS().text(1, r).trimmed();
            }
        const auto gereicht = property("pDruckListe").value<modZk4_01::DruckListe>();
        if (gereicht.dokumente)
            for (const QString& nr : gereicht.dokumente().nummern) protokoll_.gereicht << nr.trimmed();
        return 1;
    }

private:
    DruckProtokoll& protokoll_;
};

}  // namespace LiefZeilenTest
