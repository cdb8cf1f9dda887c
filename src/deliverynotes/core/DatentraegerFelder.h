// The text fields of a record read and set by their name in the record's
// field table, as the carrier's elements name them.
#pragma once

#include <QByteArray>
#include <QString>

#include <span>

#include "base/records/RecordLayout.h"

namespace zk::deliverynotes {

// The field's text (Windows-1252 bytes of its width); empty for an unknown name.
QString FeldText(const QByteArray& satz, std::span<const GLTyp::FieldInfo> felder, const char* name);
// Sets the field to `text` cut or filled with blanks; false for an unknown name.
bool FeldSetzen(QByteArray& satz, std::span<const GLTyp::FieldInfo> felder, const char* name,
                const QString& text);

}  // namespace zk::deliverynotes
