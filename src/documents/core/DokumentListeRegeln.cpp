/*
 * Works out what the document lists show and allow from plain values, a grid and reader functions
 * handed in, and keeps no state between calls. The cell texts and the toolbar table are built
 * directly. SchutzDerZeilen does the larger work: it goes from the marked rows to their headers,
 * by record number where it can and by a key search otherwise, and gathers two flags.
 */
#include "documents/core/DokumentListeRegeln.h"

#include <cmath>

#include "base/core/DateUtil.h"
#include "base/core/NumberSettings.h"
#include "base/core/QuickPak.h"
#include "base/storage/KeyedFile.h"
#include "documents/core/DokumentArten.h"
#include "grid/core/GridModel.h"

bool DokumentListeRegeln::PositionenFrei(bool editorDa, const QString& preisliste) {
    return editorDa && !preisliste.trimmed().isEmpty();
}

// The record number is checked first, so a row without a document never triggers the currency
// message; a missing `waehrungPasst` counts as no.
bool DokumentListeRegeln::PositionenErlaubt(qint32 satzNr, const std::function<bool()>& waehrungPasst) {
    return satzNr >= modZk4_01::kErsterDokumentSatz && waehrungPasst && waehrungPasst();
}

DokumentListeRegeln::SymbolFolge::SymbolFolge(const char* anlegen, const char* kopieren,
                                              const char* loeschen) {
    knopf("ID_NEW", 30, anlegen).knopf("ID_COPY", 5, kopieren).knopf("ID_DEL", 25, loeschen).trenner();
    knopf("ID_HOME", 9, "zum Beginn").knopf("ID_PGUP", 10, "Eine Seite zurück");
    knopf("ID_PGDN", 11, "Eine Seite nach vor").knopf("ID_END", 12, "zum Ende").trenner();
}

DokumentListeRegeln::SymbolFolge& DokumentListeRegeln::SymbolFolge::knopf(const char* key, int bild,
                                                                          const char* tip) {
    // Separators take a number too, so the first entry added after the constructor's nine gets 10.
    // The key and the tip are kept as pointers and must outlive the table.
    t_.push_back({int(t_.size()) + 1, key, bild, tip});
    return *this;
}

DokumentListeRegeln::SymbolFolge& DokumentListeRegeln::SymbolFolge::trenner() { return knopf("", 0, ""); }

DokumentListeRegeln::SymbolFolge& DokumentListeRegeln::SymbolFolge::crm() {
    return knopf("ID_CRMUpload", 78, "CRM-Upload").knopf("ID_CRMInfo", 110, "CRM Opportunity-Info anzeigen");
}

QString DokumentListeRegeln::DatumText(qint32 tag) {
    if (tag == 0) return {};
    return BIBModul01::NumToDate(tag).trimmed();  // a day the program does not keep: empty
}

QString DokumentListeRegeln::BetragText(double betrag) {
    const double m = std::abs(betrag);
    // Written as a negation so that NaN, which fails every comparison, gives an empty cell as
    // well.
    if (!(m >= 1e-9) || m > 1e20) return {};
    // QString::number writes a point whatever the locale and no grouping: 1234.5 becomes
    // "1234.50", then "1234,50" where the separator is a comma.
    return QString::number(betrag, 'f', 2).replace(QLatin1Char('.'), zk::numberSettings().gDezimalTrenner);
}

QString DokumentListeRegeln::StatusAusTexten(qint16 status, std::span<const char* const> texte) {
    if (status < 0) status = 0;
    // With three texts, status 2 gives the third and status 3 gives "3".
    if (size_t(status) < texte.size()) return QString::fromUtf8(texte[size_t(status)]);
    return QString::number(status);
}

bool DokumentListeRegeln::Gesperrt(const QString& lock) { return !zk::QPRTrim(lock).trimmed().isEmpty(); }

DokumentListeRegeln::Schutz DokumentListeRegeln::SchutzDerZeilen(const zk::grid::GridModel& grid,
                                                                 qint16 kanal, qint32 letzter,
                                                                 qint16 schluesselArt,
                                                                 const GesperrtLesen& gesperrt) {
    // Column 0 stands for no record number column. `gelesen` stays false, so every row is searched
    // by its number, and after that search only `gesperrt` is looked at.
    return SchutzDerZeilen(grid, kanal, letzter, schluesselArt, 0, [&gesperrt](qint16 k, qint32 satz) {
        KopfZustand z;
        z.gesperrt = gesperrt(k, satz);
        return z;
    });
}

DokumentListeRegeln::Schutz DokumentListeRegeln::SchutzDerZeilen(const zk::grid::GridModel& grid,
                                                                 qint16 kanal, qint32 letzter,
                                                                 qint16 schluesselArt, int satzSpalte,
                                                                 const KopfZustandLesen& lesen,
                                                                 const OffeneZeile& offen) {
    Schutz s;
    if (kanal < 1) return s;
    for (int row : grid.markedRows()) {
        if (grid.rowHidden(row)) continue;
        // A row not filled yet has no number to compare, so its record is taken as `offen` names
        // it, and skipped when it is out of range or unreadable.
        if (const qint32 satz = offen ? offen(row) : 0; satz > 0) {
            if (satz < modZk4_01::kErsterDokumentSatz || satz > letzter) continue;
            const KopfZustand z = lesen(kanal, satz);
            if (!z.gelesen) continue;
            s.ein = true;
            if (z.gesperrt) s.aus = true;
            // `ein` is set by now as well, so further rows could change nothing.
            if (s.aus) break;
            continue;
        }
        QString nummer = grid.text(kSpalteNr, row);
        qint32 satz = satzSpalte > 0 ? grid.text(satzSpalte, row).trimmed().toInt() : 0;
        KopfZustand z;
        if (satz >= modZk4_01::kErsterDokumentSatz && satz <= letzter) z = lesen(kanal, satz);
        // The record number in the row can be out of date: if the row shows document 1004 but its
        // record now holds 1005, the header is searched by 1004 instead.
        if (!z.gelesen || z.nummer.trimmed() != nummer.trimmed()) {
            bool gefunden = false;
            // The search puts the record it found into `satz`; a row whose number is not found
            // counts for neither flag.
            if (!BIBModul01::DB_Seek(nummer, letzter, schluesselArt, kanal, satz, gefunden) || !gefunden)
                continue;
            z = lesen(kanal, satz);
        }
        s.ein = true;
        if (z.gesperrt) s.aus = true;
        if (s.aus) break;
    }
    return s;
}

// The caption is built even without a font, so callers go by `langtextSchrift` before showing it.
DokumentListeRegeln::LangtextRegel DokumentListeRegeln::LangtextRegelVon(const QString& langtextSchrift) {
    LangtextRegel r;
    r.langtextSchrift = !langtextSchrift.isEmpty();
    r.langtextCaption =
        QStringLiteral("Schriftart der Langtexte auf ´") + langtextSchrift + QStringLiteral("´ &ändern");
    return r;
}
