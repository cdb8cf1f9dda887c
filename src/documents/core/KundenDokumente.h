// The customer documents of the current project: the name under which a
// document is filed, and the project's settings handed to a store.
#pragma once

#include <QString>

namespace zk {
class DokuSysClient;
}

namespace modZk4_01 {

// `text` with every character outside the file-name character set
// (gZeichenDatei) replaced by "_".
QString NurDateiZeichen(const QString& text);

// The file name of a filed document, without extension: the last two digits
// of the current year, the trimmed number, with a dunning level of 0 or more
// "M" and the level, and the document date as yyyymmdd (empty for no date),
// joined by "_" and made of file-name characters only. The kind is not part
// of the name.
QString DokuSysDateiName(qint16 art, const QString& nummer, qint32 datum, qint16 mahnstufe);

// Gives `client` the project's target folder, then its structure definition.
void KundenOrdnerInit(zk::DokuSysClient& client);

}  // namespace modZk4_01
