// vCard files (RFC 6350): one contact per file, written as version 4.0 and
// read in versions 2.1, 3.0 and 4.0 as other programs and sync tools write
// them (folded lines, quoted-printable values, TYPE lists or bare types).
// The reader is bounded (ReadLimits: at most 1 MiB, 64 KiB a line, 2,000
// properties); properties this program does not know stay in the component
// and are written back unchanged.
#pragma once

#include <QByteArray>
#include <QString>

#include "base/groupware/ContentLines.h"

namespace zk::groupware {

// A new contact with its UID (and VERSION:4.0).
Component NewVCard(const QString& uid);
// Reads the first VCARD of the file.
ReadResult ReadVCard(const QByteArray& bytes, const ReadLimits& limits = {});
// The contact as a vCard 4.0 file: VERSION first, every other property in
// its order.
QByteArray WriteVCard(const Component& card);

}  // namespace zk::groupware
