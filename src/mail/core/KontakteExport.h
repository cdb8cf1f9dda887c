// The contacts export: the addresses marked in the address print wizard's
// grid become or update contacts of one contacts folder, and each address
// keeps, per folder, the ID of its contact in its link text
// ("<V1.0><F>folder</F><M>contact</M>...</V1.0>"). With the contacts winning,
// linked addresses are updated from their contacts, each under its edit
// lock. Every address handled gets a protocol line, printed and shown when
// the run ends; an address that could not be handled is left as it was and
// listed under "nicht bearbeitet".
#pragma once

#include <optional>

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace zk::grid {
class GridModel;
}

namespace BIB_CDO {

using PairList = QList<QPair<QString, QString>>;

// The pairs of a link text; an empty list for an empty or malformed text.
void ParsePairList(const QString& text, PairList& pairs);
// The link text of the pairs whose key and value are not blank.
QString BuildPairList(const PairList& pairs);
// The value of the first pair of `folderId`, or empty text.
QString FindPairValue(const PairList& pairs, const QString& folderId);
// Sets the value of the folder's pair, or appends one.
void StorePairValue(PairList& pairs, const QString& folderId, const QString& contactId);

// The protocol codes of the run.
inline constexpr const char* kNeu = "10000";
inline constexpr const char* kUeberschrieben = "20000";
inline constexpr const char* kAktualisiert = "30000";
inline constexpr const char* kNichtBearbeitet = "40000";

// What one run did: every protocol line as "code|text", in the run's order.
struct KontakteExportErgebnis {
    QStringList zeilen;
    bool adressenOffen = false;
    int count(const char* code) const;
};

// Exports the marked rows of `grid` (column 1 "-1" marked, column 8 the
// record number) into the session's folder `folderId` (none: no target).
// `winner` 0 the addresses win, 1 the contacts; `fileAs` 0 match code, 1
// name line 1, 2 name lines 1 and 2; the filters 0 all, 1 only flagged, 2
// none. Needs the logged-on session.
KontakteExportErgebnis ExportContactsToOutlook(const std::optional<QString>& folderId, int winner, int fileAs,
                                               const zk::grid::GridModel* grid, int newFilter,
                                               int linkedFilter);

}  // namespace BIB_CDO
