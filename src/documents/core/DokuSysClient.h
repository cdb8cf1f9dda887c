// The customer documents as a folder store: one folder per customer match
// code under the project's target folder, each filed document a file in it.
//
// The store keeps the structure definition it is given (the project's
// structure file) but does not interpret it: every document goes straight
// into its customer's folder. A match code may hold characters no folder
// name should ("/", ".", "*"): they become "_", and a match code of dots
// only or nothing is refused, so a folder never lies outside the target
// folder. A filed document never replaces a file: a second one of the same
// name gets "_2", then "_3", ... before its extension.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace zk {

// What filing a document came to.
struct DokuSysAblage {
    bool ok = false;
    QString pfad;   // the file as filed
    QString grund;  // why not, when not ok (for the trace and the caller's message)
};

class DokuSysClient {
public:
    // `oeffner` shows a folder to the user (the desktop's file manager when not given).
    explicit DokuSysClient(std::function<bool(const QUrl&)> oeffner = {});

    void setZielordner(const QString& ordner) { zielordner_ = ordner; }
    const QString& zielordner() const { return zielordner_; }
    void setStrukturDefinition(const QString& datei) { struktur_ = datei; }
    const QString& strukturDefinition() const { return struktur_; }

    // The folder of customer `match` under the target folder; nothing when
    // the match code gives no folder name or no target folder is set.
    std::optional<QString> KundenOrdner(const QString& match) const;

    // Copies `datei` into the folder of customer `match`, creating the folder.
    // `modul` (the filing module's code) and `art` are what the callers pass
    // for the structure definition; the folder store files by match code alone.
    DokuSysAblage DokumentAblegen(const QString& match, const QString& modul, const QString& datei, int art);

    // Shows the folder of customer `match` (creating it). False when there is
    // no such folder or it could not be shown.
    bool OrdnerOeffnen(const QString& match) const;

    // Whether the folder of customer `match` is there; nothing when the
    // question cannot be answered (no folder name, no target folder).
    std::optional<bool> OrdnerVorhanden(const QString& match) const;
    // Creates the folder of customer `match` inside the target folder; true
    // when it is there afterwards.
    bool OrdnerAnlegen(const QString& match) const;

private:
    std::function<bool(const QUrl&)> oeffner_;
    QString zielordner_;
    QString struktur_;
};

}  // namespace zk
