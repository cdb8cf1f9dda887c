// Writing several files as one step: all of them are in place afterwards, or
// none of them is.
//
// Each file is written under a temporary name in its own folder (created
// new, so nothing planted there is followed) and renamed over its name only
// when every file has been written; a link or file standing under the name
// is replaced, never written through. The files standing under the names are
// moved aside and kept until every new file stands: on a failure the
// temporary files go and every name holds again what it held before (or
// nothing, where nothing stood).
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace zk::einvoice {

struct DateiInhalt {
    QString pfad;
    QByteArray daten;
};

struct SchreibFehler {
    QString pfad;     // the file that failed, empty on success
    QString ursache;  // the system's reason
    bool ok() const { return pfad.isEmpty(); }
};

SchreibFehler DateienSchreiben(const std::vector<DateiInhalt>& dateien);

}  // namespace zk::einvoice
