// The progress record of a replacement of a price list's file pair
// (DateipaarErsetzen.h): ".<list's name>.ersetzen" beside the list's files.
//
// A replacement renames up to four files, and a kill between two of them
// would leave the list without its .ZMP, or mixed. So before its first rename
// the replacement writes into the record which way the list goes (forward:
// the new pair is whole and goes in; back: a failed rename is being taken
// back), where the new files wait and which old files there were; the record
// is emptied once the pair is whole again and goes when its holder is done.
// Whoever comes next finishes a record a killed copy left that way: forward,
// the new files still waiting are renamed into place; back, the old files set
// aside come back; either way no ".alt" file is left. That is the next copy
// or import into the list (Nehmen) and the next open of the list
// (ErsetzenNachholen). The record is one write of one page at its start,
// which a kill never cuts, and carries a check of its lines.
//
// Its holder holds a write lock on the record's first byte for as long as it
// works on the list, so a second copy into the same list is refused meanwhile,
// and an open finishes only a record that nobody holds. An empty record (a
// copy killed before its first rename) says that nothing was renamed.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QString>

namespace zk::pricelist {

// Renames a file; true when it succeeded. Tests put in one that fails.
using Umbenenner = std::function<bool(const QString& von, const QString& nach)>;
bool SystemUmbenennen(const QString& von, const QString& nach);
// The reason of a failed rename.
QString NichtUmbenannt(const QString& von, const QString& nach);

// The endings of a list's two files, and of a file set aside meanwhile.
inline const std::array<QString, 2> kPaarEndungen{QStringLiteral(".ZMP"), QStringLiteral(".ZMF")};
inline const QString kBeiseite = QStringLiteral(".alt");

// The path of the record of the list `ziel` (its base path, without extension).
QString ProtokollPfad(const QString& ziel);

class ErsetzenProtokoll {
public:
    ErsetzenProtokoll(ErsetzenProtokoll&& other) noexcept;
    ErsetzenProtokoll& operator=(ErsetzenProtokoll&&) = delete;
    ErsetzenProtokoll(const ErsetzenProtokoll&) = delete;
    ~ErsetzenProtokoll();  // removes an empty record, releases the lock

    // Takes the record of the list `ziel` for a replacement, the list's files
    // claimed by the caller (FileClaim), and finishes what a killed copy left:
    // a record forward or back as said above; without one, an old file set
    // aside (".alt") comes back where its file is missing and goes where it
    // stands. Nothing when another copy holds the record (`belegt`) or the
    // finish failed (`grund` says why; the record stays for the next try).
    static std::optional<ErsetzenProtokoll> Nehmen(const QString& ziel, const Umbenenner& umbenennen,
                                                   QString& grund, bool& belegt);

    const QString& ziel() const { return ziel_; }
    // The new pair `neu` (.ZMP, .ZMF) goes in; `alteDa` says which old files
    // stand. False when the record could not be written.
    bool vorwaerts(const std::array<bool, 2>& alteDa, const std::array<QString, 2>& neu);
    // The files renamed so far are being taken back.
    bool zurueck();
    // The pair is whole again.
    bool leeren();

private:
    ErsetzenProtokoll(QString ziel, int fd) : ziel_(std::move(ziel)), fd_(fd) {}

    QString ziel_;
    int fd_ = -1;
    bool leer_ = true;  // the record says nothing (the pair is whole)
    std::array<bool, 2> alteDa_{};
    std::array<QString, 2> neu_;
};

// For the open of the list `ziel`: finishes a record that a killed copy left
// (the list's files claimed for it), and brings back an old file set aside
// (".alt") that stands alone, where no copy of the program claims it. While
// another copy holds the record (it replaces the pair, or finishes what a
// killed one left) the open waits for it, as the storage layer waits for a
// lock, and asks its error handler when that takes long: retry waits again.
// True when the pair may be opened now; false (traced; a wait the user gave
// up was answered by the storage layer's message, a record that could not
// be finished is told with `meldung`) while a replacement still moves the
// pair: the open must not make a missing half of it anew then.
// `umbenennen` renames the files (tests put in one that pauses).
[[nodiscard]] bool ErsetzenNachholen(const QString& ziel, const Umbenenner& umbenennen = SystemUmbenennen);

// True when a replacement of the list `ziel` stands: its record is held by
// another copy, says which way the pair goes, or cannot be read. Takes no
// lock (PaarDateiOeffnen.h asks it with a channel of the list open).
bool ErsetzenSteht(const QString& ziel);

}  // namespace zk::pricelist
