// Fixtures of the bill-of-quantities tests: a blank position with its
// number, and the current project's ".PLV" holding a list of positions.
#pragma once

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/ChannelIo.h"
#include "hours/core/tests/OffeneDatei.h"

namespace LVTest {

// A blank position with number `nr` and code `kenn`.
inline GLTyp::LVPosSatz Position(const QString& nr, const QString& kenn = {}) {
    GLTyp::LVPosSatz p;
    GLTyp::LVPositionLeeren(p);
    p.PosNr = nr.leftJustified(14);
    p.Kenn = kenn.leftJustified(2);
    return p;
}

// The current project's ".PLV" with `liste` from record 41 (an empty list
// writes a blank record 40, so that the head records stand).
inline void PositionenSchreiben(const QList<GLTyp::LVPosSatz>& liste) {
    HoursTest::OffeneDatei plv(zk::currentProject().gProjekt + QStringLiteral(".PLV"), 100);
    ASSERT_TRUE(plv.offen);
    qint32 n = 41;
    for (const GLTyp::LVPosSatz& p : liste)
        ASSERT_TRUE(zk::storage::PutRecord(plv.kanal, n++, p.toBytes()).ok());
    if (liste.isEmpty()) {
        ASSERT_TRUE(zk::storage::PutRecord(plv.kanal, 40, QByteArray(384, ' ')).ok());
    }
    ASSERT_TRUE(BIBModul01::DB_PutIndex(n - 1, plv.kanal));
}

}  // namespace LVTest
