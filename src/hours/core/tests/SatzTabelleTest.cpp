// Finding a column of a kind's table by its caption through the control's
// table of caption positions: the same column as comparing the caption with
// every column, for the kind's own field table, a field table in which a
// caption repeats or stands at another column's position, one shorter than
// the table, captions it lacks, and the columns the import never compares;
// and a control set up for another kind between two cells.
#include <gtest/gtest.h>

#include "hours/core/ElementSatzTabellen.h"
#include "hours/core/ExImSatzRoutinen.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/ExImElemente.h"
#include "testsupport/Fixture.h"

namespace SatzTabelleTestDetail {

using zk::hours::SatzSpalte;
using zk::office::ExImContrLogik;

class SatzTabelleTest : public zk::test::Fixture {};

template <class Satz>
void WieOhnePositionen(std::span<const SatzSpalte<Satz>> tabelle, const QStringList& namen) {
    zk::office::FeldPositionen positionen;
    QStringList gefragt = namen;
    for (const QString& n : namen) gefragt << QString(n.constData(), n.size());  // texts of their own
    gefragt << QStringLiteral("Nicht da") << QString();
    for (const bool einlesen : {false, true}) {
        for (const QString& f : gefragt) {
            SCOPED_TRACE(f.toStdString() + (einlesen ? " import" : " export"));
            EXPECT_EQ(zk::hours::SpalteSuchen(tabelle, {namen, positionen}, f, einlesen),
                      zk::hours::SpalteSuchen(tabelle, namen, f, einlesen));
        }
    }
}

TEST_F(SatzTabelleTest, TheColumnOfACaptionIsTheOneTheComparisonFinds) {
    ExImContrLogik s;
    s.Aufsetzen(2, 0);
    const QStringList eigene = s.FeldNamen;
    ASSERT_GT(eigene.size(), 30);
    // The caption of column 5 at column 9 too, the caption of column 3 at
    // column 29 (which the import never compares) and nowhere else, one
    // caption at columns 28 (never compared either) and 30.
    QStringList doppelt = eigene;
    doppelt[9] = eigene.at(5);
    doppelt[3] = QStringLiteral("Frei");
    doppelt[29] = eigene.at(3);
    doppelt[28] = doppelt[30] = QStringLiteral("Zweimal");
    const QStringList kuerzer = eigene.mid(0, 12);
    QStringList vertauscht = eigene;
    vertauscht.swapItemsAt(1, 20);
    for (const QStringList& namen : {eigene, doppelt, kuerzer, vertauscht, QStringList()}) {
        SCOPED_TRACE(namen.size());
        WieOhnePositionen(zk::hours::MaterialTabelle(), namen);
        WieOhnePositionen(zk::hours::GeraeteTabelle(), namen);
    }
}

// One control set up for kind 2, then for kind 3 (another field table), and
// its field table then changed in place: each cell goes out as a control
// set up for that table alone gives it.
TEST_F(SatzTabelleTest, AControlSetUpAnewFindsTheColumnsOfItsNewTable) {
    zk::hours::ExImSatzRoutinen routinen;
    const auto ausgeben = [&routinen](ExImContrLogik& s) {
        QStringList zellen;
        for (const QString& f : s.FeldNamen)
            zellen << routinen.ExportRecord(s, QString(f.constData(), f.size())).toString();
        return zellen;
    };
    const auto frisch = [&](int art, const QStringList* namen) {
        ExImContrLogik s;
        s.Aufsetzen(static_cast<qint16>(art), 1);
        zk::office::ElementLeeren(s);
        s.GeraeteSatz.Feld131 = 7.5;
        if (namen) s.FeldNamen = *namen;
        return ausgeben(s);
    };
    ExImContrLogik s;
    s.Aufsetzen(2, 1);
    zk::office::ElementLeeren(s);
    EXPECT_EQ(ausgeben(s), frisch(2, nullptr));
    s.Aufsetzen(3, 1);
    zk::office::ElementLeeren(s);
    s.GeraeteSatz.Feld131 = 7.5;
    EXPECT_EQ(ausgeben(s), frisch(3, nullptr));
    std::swap(s.FeldNamen[4], s.FeldNamen[1]);
    const QStringList getauscht = s.FeldNamen;
    EXPECT_EQ(ausgeben(s), frisch(3, &getauscht));
}

}  // namespace SatzTabelleTestDetail
