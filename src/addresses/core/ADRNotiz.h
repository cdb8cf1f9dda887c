// The warning embedded in an address's note: a part written "{...}",
// optionally starting with a caption "[...]", e.g.
// "Stammkunde {[Achtung] Nur gegen Vorkasse}" carries the caption "Achtung"
// and the warning "Nur gegen Vorkasse".
#pragma once

#include <QString>

namespace ADRNotiz {

// Caption and warning text of `note`, both trimmed; empty when the note holds
// no "{" with a "}" after it. CR LF, CR and LF all end a line; with `crLFWeg`
// line ends become blanks.
void WarnungAusNotiz(const QString& note, QString& capt, QString& msg, bool crLFWeg);

}  // namespace ADRNotiz
