// The CRM opportunity a document header refers to: its id, kept as a
// one-line chain of the project's continuation file (no letter, no owner
// key, line width 149) whose first block the header holds.
#pragma once

#include <QString>

namespace modZk4_01 {

// Mode 1 reads the id from the chain that starts at `kopf` into `id` (empty
// for a head 0). Mode 2 writes `id` as that chain, reusing its blocks when
// `kopf` is not 0, and gives back the chain's head in `kopf` (0 for an empty
// id). `schluessel` is the owner key (empty for this chain); `kanal` the
// continuation file opened by byte position, `hoechster` its highest block.
// Other modes do nothing. False after a failed read or write (the storage
// layer reported it); `kopf` and `id` then stay as they were.
bool CRMOpportunityLesenSchreiben(qint16 modus, qint32& kopf, const QString& schluessel, qint16& kanal,
                                  qint32& hoechster, QString& id);

}  // namespace modZk4_01
