// Reading one chain of the report file or of the project's BAS list as the
// hour-report members of SECls read them: with room for a given number of
// lines, and after a refused chain the lines read until then.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zk::hours {

// Reads the chain of `art` and owner `schluessel` from block `kopf` on the
// open file `kanal`, with room for `kapazitaet` lines of `breite` bytes:
// `zeilen` from 1, `anzahl` of them, and their blocks in `bloecke`. False
// when the chain was refused or the file failed (the storage layer has said
// so); `zeilen` and `anzahl` then hold the lines read until then.
[[nodiscard]] bool StundenKetteLesen(const QString& art, const QString& schluessel, qint16 kanal,
                                     qint32& hoechster, qint32 kopf, qint16 breite, int kapazitaet,
                                     QStringList& zeilen, QList<qint32>& bloecke, qint16& anzahl);

}  // namespace zk::hours
