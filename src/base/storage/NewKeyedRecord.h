// The record that a keyed insertion writes for a new key.
//
// It starts from the blank form of the key kind's record type and carries the
// key and, per kind, today's day number, the user code, the time of day, a
// level of the key or a few preset flags.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "base/storage/KeyKinds.h"

namespace zk::storage {

// The new record for `key` (the padded, upper-cased key; for kind 52 the
// composed key), of the kind's record length; nothing for a kind that no
// insertion serves (6, 7).
std::optional<QByteArray> NewKeyedRecord(const KeyKind& kind, const QString& key);

}  // namespace zk::storage
