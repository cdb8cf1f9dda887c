// Libraries of a few text modules built by the tests: modules inserted
// through the storage layer, with their names, dates, flags and texts set.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/core/FolderSettings.h"
#include "base/records/TextModuleRecords.h"
#include "texts/core/TextbausteinDateien.h"

namespace TextbausteinTest {

struct Modul {
    Modul(QString n, QString b, QString f = QStringLiteral("XXXXXXX"), QString t = QString(), qint32 d = 0)
        : nr(std::move(n)), bez(std::move(b)), flags(std::move(f)), text(std::move(t)), datum(d) {}
    QString nr;
    QString bez;
    QString flags;  // "X" at i: flag i is -1
    QString text;   // empty: no chain
    qint32 datum;
};

// Inserts the modules into the library of gTextbausteinPf, sets their fields
// and writes their texts.
inline void Anlegen(const std::vector<Modul>& module) {
    zk::texts::TextbausteinDateien d(zk::texts::TextbausteinDateien::Zugriff::Teilen);
    for (const Modul& m : module) {
        const qint32 recNo = d.anlegen(m.nr);
        if (recNo < 2) continue;
        QList<qint32> bloecke(zk::texts::TextbausteinDateien::kBlockListe, 0);
        qint32 txPtr = 0;
        if (!m.text.isEmpty()) d.textSchreiben(m.nr, m.text, bloecke, txPtr);
        qint32 nummer = recNo;
        (void)d.aendern(nummer, m.nr, [&](GLTyp::TBVSatz& s) {
            s.Bez = m.bez.leftJustified(30, QLatin1Char(' '), true);
            s.Datum = m.datum;
            for (int i = 0; i < 7; ++i) s.Verwendung[i] = m.flags.mid(i, 1) == QLatin1String("X") ? -1 : 0;
            s.TxPtr = txPtr;
            return true;
        });
    }
}

// The 128-byte record `recNo` (from 1) of the directory file.
inline QByteArray Satz(const QByteArray& datei, int recNo) { return datei.mid((recNo - 1) * 128, 128); }

}  // namespace TextbausteinTest
