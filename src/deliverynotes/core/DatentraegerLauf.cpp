/*
 * Runs a whole export or import and leaves what differs between delivery notes and quotes to the
 * callbacks in `TraegerAusgabe` and `TraegerEingabe`. The export collects the documents in memory,
 * saves them in one go and then marks the stored records. The import goes through loading,
 * version, project files and the full check, and starts writing after the last of these has
 * passed. An error while writing a document ends the loop, but the documents finished before it
 * stay in the result. `KopfAblegen` is the last step for one imported document and turns the
 * storage layer's answer into a `Geschrieben` value.
 */
#include "deliverynotes/core/DatentraegerLauf.h"

#include <QFileInfo>

#include <vector>

#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedRecordInsert.h"
#include "base/storage/RecordCheck.h"
#include "base/xml/XmlLaden.h"
#include "deliverynotes/core/DatentraegerFormat.h"
#include "documents/core/ListenSuche.h"
#include "grid/core/GridModel.h"

namespace zk::deliverynotes {

TraegerExport TraegerAusgeben(zk::grid::GridModel& grid, const QString& datei, zk::Interaction& fragen,
                              const TraegerAusgabe& a) {
    TraegerExport e;
    pugi::xml_document doc;
    if (!VorlageLaden(doc, a.vorlage, a.wurzel)) return e;
    TraegerDateien d(a.endung);
    if (!d.ok()) return e;
    pugi::xml_node root = doc.document_element();
    zk::Progress& fortschritt = zk::Progress::current();
    const int zeilen = grid.maxRows();
    fortschritt.StatusBar_Handler(zk::StatusAction::StartProgress, 1, zeilen,
                                  QStringLiteral("Datenträger wird erstellt"));
    // Record and number of each finished document, kept for the marking, which has to wait for the
    // save.
    std::vector<std::pair<qint32, QString>> exportiert;
    for (int r = 1; r <= zeilen && !e.fehler; ++r) {
        // The progress display moves at each tenth row, not at each one.
        if (r % 10 == 0) fortschritt.StatusBar_Handler(zk::StatusAction::Step, r, 0, QString());
        if (!grid.marked(r) || grid.rowHidden(r)) continue;
        grid.fillRow(r);
        // By the row's number, wherever another desk moved it; a gone one is named and left out.
        qint32 satzNr = 0;
        KopfNachNummer::Ergebnis gelesen = KopfNachNummer::Ergebnis::Fehler;
        const std::optional<modZk4_01::DokumentKopf> kopf =
            modZk4_01::KopfVonZeile(grid, r, a.schluessel, d.kopf.nr, satzNr, &gelesen);
        // A missing record is no error and the run goes on; no header for another reason ends it
        // below.
        if (gelesen == KopfNachNummer::Ergebnis::Fehlt) continue;
        if (!kopf) {
            e.fehler = true;
            break;
        }
        const QByteArray& b = kopf->bytes();
        // The template may bring children of its own, so the place to cut back to is remembered,
        // not assumed empty.
        const pugi::xml_node vorher = root.last_child();
        QString nr;
        if (!a.schreiben(root, b, d, nr)) {
            // The document's element is left out; those before it are saved.
            while (root.last_child() != vorher) root.remove_child(root.last_child());
            e.fehler = true;
            break;
        }
        exportiert.emplace_back(satzNr, nr);
    }
    // Reached after an error as well, so the progress display is closed and the documents
    // collected so far are still saved.
    fortschritt.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    QString grund;
    e.gespeichert = DatentraegerSpeichern(doc, datei, &grund);
    if (!e.gespeichert) {
        fragen.messageBox(
            {zk::Txt(99030).replace(QStringLiteral("{1}"), datei).replace(QStringLiteral("{2}"), grund),
             QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
        return e;
    }
    // Marked only now that a saved file holds them, the bit field alone.
    for (auto [satzNr, nr] : exportiert) {
        // Listed as exported even if marking is refused below; such a number then stands in both
        // lists.
        e.dokumente << zk::QPRTrim(nr);
        bool markiert = true;
        const zk::storage::HeldKey held{zk::ToAnsi(nr), 0, 10};
        (void)zk::storage::ChangeCheckedRecord(d.kopf.nr, satzNr, held, [&](QByteArray& s) {
            markiert = a.markieren(s);
            return markiert;
        });
        if (!markiert) e.nichtMarkiert << zk::QPRTrim(nr);
    }
    return e;
}

TraegerImport TraegerEinlesen(const QString& datei, bool ueberschreiben, zk::Interaction& fragen,
                              const TraegerEingabe& e) {
    TraegerImport ergebnis;
    pugi::xml_document doc;
    // An unreadable file returns here, before a project file is opened.
    if (!BIBModul01::XMLLaden(doc, datei)) return ergebnis;
    const std::optional<pugi::xml_node> root = VersionPruefen(doc, e.art);
    if (!root) {
        fragen.messageBox({QStringLiteral("Die zu importierende Datei ´") + QFileInfo(datei).fileName() +
                               QStringLiteral("´ hat eine falsche Version.\nDer "
                                              "Importiervorgang wird abgebrochen!"),
                           QStringLiteral("Versionsfehler"), zk::MsgStyle::vbInformation});
        return ergebnis;
    }
    TraegerDateien d(e.endung);
    if (!d.ok()) {
        ergebnis.fehler = true;
        return ergebnis;
    }
    // The check sees the whole carrier before the first `einlesen`, so a fault in the last
    // document still keeps the first from being written.
    if (const std::optional<TraegerFehler> f = e.pruefen(*root, d)) {
        fragen.messageBox(
            {FehlerText(*f, e.art, datei), QStringLiteral("Achtung"), zk::MsgStyle::vbExclamation});
        return ergebnis;
    }
    ergebnis.geprueft = true;
    // Gathered beforehand, so that comments and other non-element nodes are left out and the
    // number of documents is known to the progress display.
    std::vector<pugi::xml_node> dokumente;
    for (pugi::xml_node c = root->first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) dokumente.push_back(c);
    zk::Progress& fortschritt = zk::Progress::current();
    // The end value is the last index, not the count: 25 documents run from 0 to 24.
    fortschritt.StatusBar_Handler(zk::StatusAction::StartProgress, 1, int(dokumente.size()) - 1,
                                  QStringLiteral("Datenträger wird eingelesen"));
    for (size_t k = 0; k < dokumente.size(); ++k) {
        if (k % 10 == 0) fortschritt.StatusBar_Handler(zk::StatusAction::Step, int(k), 0, QString());
        QString nummer;
        const Geschrieben g = e.einlesen(dokumente[k], ueberschreiben, d, nummer);
        // Ends the import without undoing anything; the numbers already in `eingelesen` stay
        // there. Skipped and locked documents, in contrast, are noted and the loop goes on.
        if (g == Geschrieben::Fehler) {
            ergebnis.fehler = true;
            break;
        }
        if (g == Geschrieben::Ja) ergebnis.eingelesen << nummer;
        if (g == Geschrieben::Uebersprungen) ergebnis.uebersprungen << nummer;
        if (g == Geschrieben::Gesperrt) ergebnis.gesperrt << nummer;
    }
    fortschritt.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    return ergebnis;
}

Geschrieben KopfAblegen(TraegerDateien& d, qint16 schluessel, const QString& key, bool vorhanden,
                        qint32 satzNr, const QByteArray& satz,
                        const std::function<bool(const QByteArray&)>& gesperrt) {
    if (!vorhanden) {
        // A copy, because the key comes in as const and the insertion is handed a variable.
        QString k = key;
        const zk::storage::KeyedInsertion r = zk::storage::InsertKeyedRecord(d.kopf.nr, schluessel, k, satz);
        if (r.message) zk::MsgBox(*r.message);
        // The caller found no such record, yet the key exists by now: the stored one is left alone
        // and the document counts as skipped.
        if (r.outcome == zk::storage::KeyedInsert::KeyExists) return Geschrieben::Uebersprungen;
        return r.outcome == zk::storage::KeyedInsert::Inserted ? Geschrieben::Ja : Geschrieben::Fehler;
    }
    bool genommen = false;
    const zk::storage::HeldKey held{zk::ToAnsi(key), 0, 10};
    const zk::storage::CheckedChange c =
        zk::storage::ChangeCheckedRecord(d.kopf.nr, satzNr, held, [&](QByteArray& s) {
            // Asked with the bytes handed to this callback, not with what the caller read earlier,
            // so a lock set in between is noticed.
            if (gesperrt && gesperrt(s)) {
                genommen = true;
                return false;
            }
            s = satz;
            return true;
        });
    // Comes before the look at `c`, since a refusal by `gesperrt` is to be reported as locked, not
    // as an error.
    if (genommen) return Geschrieben::Gesperrt;
    // The record to overwrite has disappeared; like an existing key above, this skips the document
    // and lets the import go on.
    if (c == zk::storage::CheckedChange::Gone) return Geschrieben::Uebersprungen;
    return c == zk::storage::CheckedChange::Written ? Geschrieben::Ja : Geschrieben::Fehler;
}

}  // namespace zk::deliverynotes
