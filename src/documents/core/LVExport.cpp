/*
 * Exports the document in the grid's active row as a new bill of quantities. DokumentAlsLV reads
 * the header, asks for a project name, checks folder, name and templates, and only then copies the
 * three templates and fills the copies. KopfSchreiben sets the header records, ZeilenLesen fetches
 * the document's rows, LVPosten turns each into an item, and LangtextUebertragen moves its long
 * text. Two block counters run side by side, `hoechster` for the source chains and pltHoechster
 * for the bill's, and must not be mixed up. LVDateien holds the open channels and the last record
 * number, which rises with each item.
 */
#include "documents/core/LVExport.h"

#include <QFile>

#include <algorithm>
#include <array>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/InputSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/files/Folders.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/StepWithRetry.h"
#include "documents/core/DokumentFuellen.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/LVDateien.h"
#include "documents/core/ListenSuche.h"
#include "documents/core/Positionen.h"
#include "grid/core/GridModel.h"
#include "richtext/core/RtfPlainText.h"
#include "ui/core/Zoom.h"

namespace LVExportDetail {

using R = modZk4_01::KopfRolle;

constexpr qint16 kSatzLaenge = GLTyp::LVKopfSatz::kSize;
constexpr qint32 kKopfSatz = 2;
constexpr qint32 kProjektSatz = 4;
constexpr qint16 kMitSchreibsperre = 103;
constexpr qint16 kBytesGeteilt = 201;
constexpr qint16 kLVTextBreite = 103;
constexpr int kLVTextBloecke = 1002;
// Bit of the item's flag field that marks an alternative position.
constexpr int kAlternativBit = 12;

// The templates of a new bill and the least size each must have.
struct Vorlage {
    const char* endung;
    qint64 mindestens;
};
// The order matters: when a copy fails, the entries in front of the failed one are those to remove
// again. The `.PLV` minimum covers the complete header block, in which KopfSchreiben changes
// single fields.
constexpr std::array<Vorlage, 3> kVorlagen{
    {{".PLV", qint64(GLTyp::kLVKopfSaetze) * GLTyp::kLVSatzLaenge}, {".PLT", 128}, {".PK7", 128}}};

// Schreiben uses one record length for header and project record alike, so both must have the same
// size.
static_assert(GLTyp::LVProjektSatz::kSize == kSatzLaenge);

// A template missing or too small: what the master project is and where it comes from.
QString StammprojektFehlt(const QString& vorlage, qint64 mindestens) {
    return QStringLiteral(
               "Die Vorlage ´%1´ des Stammprojekts fehlt oder ist unvollständig (sie muss "
               "mindestens %2 Bytes haben).\nDas Stammprojekt sind die drei Vorlagen "
               "Stamm___.PLV, Stamm___.PLT und Stamm___.PK7 im Stammdatenordner, aus denen jedes "
               "neue Leistungsverzeichnis angelegt wird. Es kommt mit dem Ausschreibungsprogramm "
               "Velmar Tavolin in diesen Ordner; dieses Programm legt es nicht an.\nProjekt "
               "kann nicht angelegt werden !")
        .arg(vorlage)
        .arg(mindestens);
}

void Achtung(const QString& text) {
    zk::Interaction::current().messageBox({text, QStringLiteral("Achtung"), zk::MsgStyle::vbCritical});
}

// DB_WriteByte of one field of an `.PLV` header record, by the record's field table.
bool Schreiben(qint16 kanal, qint32 satz, std::span<const GLTyp::FieldInfo> felder, const char* feld,
               const QVariant& wert) {
    // `feld` has to be a name from `felder`, since the entry found is used directly.
    const GLTyp::FieldInfo* f = GLTyp::FindField(felder, feld);
    // Field tables count offsets from 0, DB_WriteByte counts from 1: a field at offset 0 is
    // written at byte 1.
    return BIBModul01::DB_WriteByte(kanal, satz, kSatzLaenge, qint16(f->offset + 1), qint16(f->width), wert);
}

using LVDateien = modZk4_01::LVDateien;

// Any kind other than the first two gets the third wording.
QString Wort(qint16 art, const char* anbot, const char* rechnung, const char* auftrag) {
    return QString::fromUtf8(art == modZk4_01::DokumentArt::Anbot      ? anbot
                             : art == modZk4_01::DokumentArt::Rechnung ? rechnung
                                                                       : auftrag);
}

// The header values of the bill, in the order of its table.
bool KopfSchreiben(qint16 plv, const modZk4_01::DokumentKopf& kopf, const QString& name) {
    const auto k = std::span<const GLTyp::FieldInfo>(GLTyp::LVKopfSatz::kFields);
    const qint16 pa = kopf.i16(R::Preisanzeige);
    const qint16 art = kopf.art().art;
    const QString zweite = Wort(art, "Konvertiertes Anbot von Zk4", "Konvertierte Rechnung von Zk4",
                                "Konvertierter Auftrag von Zk4");
    // The two titles must agree with the amounts LVPosten writes for the same `pa`: 0 has one
    // total column, 1 has wages and other costs, and any other value leaves both titles blank and
    // both amounts 0.
    const QString titel1 = pa == 0   ? QStringLiteral("Gesamt    ")
                           : pa == 1 ? QStringLiteral("Lohn      ")
                                     : QString(10, u' ');
    const QString titel2 = pa == 1 ? QStringLiteral("Sonstiges ") : QString(10, u' ');
    // The currency code: the project's house currency.
    const QString waehrung = BIBModul01::PadRight(zk::currentProject().gProjWaehrung, 6);
    // The chain stops at the first write that fails and reports false; fields written before it
    // keep their new values.
    return Schreiben(plv, kKopfSatz, k, "Bez1", BIBModul01::PadRight(kopf.text(R::Titel), 43)) &&
           Schreiben(plv, kKopfSatz, k, "Bez2", BIBModul01::PadRight(zweite, 43)) &&
           Schreiben(plv, kKopfSatz, k, "Mwst", kopf.f64(R::Mwst)) &&
           Schreiben(plv, kKopfSatz, k, "Waehrung", waehrung) &&
           Schreiben(plv, kKopfSatz, k, "Anteil1Titel", titel1) &&
           Schreiben(plv, kKopfSatz, k, "Anteil2Titel", titel2) &&
           Schreiben(plv, kKopfSatz, k, "Feld169", QStringLiteral("1")) &&
           Schreiben(plv, kKopfSatz, k, "Sortiert", QVariant::fromValue<qint16>(0)) &&
           Schreiben(plv, kProjektSatz, GLTyp::LVProjektSatz::kFields, "Projektname", name);
}

// Reads the document's rows; false when the chain could not be read whole.
bool ZeilenLesen(const modZk4_01::DokumentKopf& kopf, const QString& nummer, qint16& folgeKanal,
                 qint32& hoechster, QList<GLTyp::PosSatz>& zeilen, qint16& n) {
    const QString art = QString::fromLatin1(kopf.art().kette);
    // Rows are counted from 1 and entry 0 stays unused, so this first try has room for 999 rows.
    zeilen = QList<GLTyp::PosSatz>(1000);
    // Entry 1 is the chain's first block; entry 0 is unused here too.
    QList<qint32> bloecke{0, kopf.i32(R::Positionen)};
    modZk4_01::PositionenErgebnis e =
        modZk4_01::PositionenLesenSchreiben(1, art, nummer, folgeKanal, hoechster, zeilen, bloecke, n);
    // The first pass also reports how many rows the chain has. With 1500 of them the list is made
    // anew with 1501 entries and read once more. The limit keeps the row count within the 16 bits
    // of `n`.
    if (e.ok && e.unvollstaendig(n) && e.inKette < 32767) {
        zeilen = QList<GLTyp::PosSatz>(e.inKette + 1);
        // Set up again so that the second pass starts at the head of the chain.
        bloecke = {0, kopf.i32(R::Positionen)};
        e = modZk4_01::PositionenLesenSchreiben(1, art, nummer, folgeKanal, hoechster, zeilen, bloecke, n);
    }
    // A partly read chain counts as a failure, so a bill is not reported as exported with rows
    // missing.
    return e.ok && !e.unvollstaendig(n);
}

// Moves the long text of a row from the project's `.Z5F` into the bill's
// `.PLT` as plain text; `block` receives the chain's first block.
bool LangtextUebertragen(qint32 ptrTx, const QString& posNr, qint16& folgeKanal, qint32& hoechster,
                         LVDateien& lv, qint32& block) {
    // The list holds the text's block numbers from entry 1 on, where the chain's first block goes
    // in for the read.
    QList<qint32> bloecke(kLVTextBloecke, 0);
    bloecke[1] = ptrTx;
    QString rtf;
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(1, 135, QStringLiteral("t"), QString(14, u' '), folgeKanal,
                                                   hoechster, bloecke, rtf, 32)))
        return false;
    // The bill's text file takes no formatting, so the rich text is reduced to its plain
    // characters before it is written.
    QString text = zk::rtf::ToPlainText(zk::ToAnsi(rtf));
    // A second list, so that the new chain's block numbers do not mix with those of the source;
    // its entry 1 is read back below.
    QList<qint32> neu(kLVTextBloecke, 0);
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, kLVTextBreite, QStringLiteral("L"), posNr, lv.plt,
                                                   lv.pltHoechster, neu, text, 32)))
        return false;
    // A negative first block is stored as 0, the value an item without long text has to show.
    block = std::max<qint32>(neu.at(1), 0);
    return true;
}

}  // namespace LVExportDetail

namespace modZk4_01 {

// Converts one document row into a bill item without touching a file; an empty result means the
// row has no counterpart in the bill and the caller passes over it.
std::optional<GLTyp::LVPosSatz> LVPosten(const GLTyp::PosSatz& zeile, qint16 pa) {
    namespace D = LVExportDetail;
    const QString typ = zeile.ZTyp.trimmed();
    if (typ == u"T" || typ == u"U" || typ == u"SZ" || typ == u"SG") return std::nullopt;
    GLTyp::LVPosSatz s;
    // Has to come before the assignments, because it resets the whole item.
    GLTyp::LVPositionLeeren(s);
    s.Kenn = typ == u"*" ? QStringLiteral("LG") : QStringLiteral("  ");
    // Cut first, then padded, so the number fills its 14 characters: "01.02" gets nine characters
    // of padding.
    s.PosNr = BIBModul01::PadRight(zeile.ArtNr.left(14), 14);
    s.Kurztext = BIBModul01::PadRight(zeile.ArtBez, 43);
    // Any entry in this column makes the item an alternative, which the bill records twice, as a
    // letter and as a flag bit.
    if (!zeile.Wp.trimmed().isEmpty()) {
        s.Feld63 = QStringLiteral("W");
        zk::SetBit(s.Feld100, D::kAlternativBit, true);
    }
    s.Menge = zeile.Mg;
    s.Einheit = BIBModul01::PadRight(zeile.EH, 4);
    // For a row with EP 30, Lo 20 and So 10, `pa` 0 gives 30 and 0, `pa` 1 gives 20 and 10, and
    // any other value gives 0 and 0.
    s.Anteil1 = pa == 0 ? zeile.EP : pa == 1 ? zeile.Lo : 0.0;
    s.Anteil2 = pa == 1 ? zeile.So : 0.0;
    return s;
}

// The name becomes part of a path and gets an extension appended, so separators and the dot are
// refused even if the configured character set contains them: "A.B" and "A/B" fail with any set.
bool LVProjektnameGueltig(const QString& name) {
    if (name.trimmed().isEmpty()) return false;
    const QString& erlaubt = zk::inputSettings().gZeichenDatei;
    for (const QChar c : name)
        if (!erlaubt.contains(c) || c == u'/' || c == u'\\' || c == u'.') return false;
    return true;
}

// Returns Abgebrochen when the user or a check stops the export before anything is created, and
// Fehler when reading, copying or writing fails. The order of the numbered steps keeps the disk
// unchanged until all checks have passed.
LVExportErgebnis DokumentAlsLV(const QString& art, qint16 kopfKanal, qint16& folgeKanal, qint32& hoechster,
                               const zk::grid::GridModel& SS) {
    namespace D = LVExportDetail;
    const DokumentArtInfo* a = DokumentFuellen::ArtVonBuchstabe(art);
    // A kind without a field for its rows has nothing to export.
    if (!a || !a->rolle(D::R::Positionen)) return LVExportErgebnis::Abgebrochen;

    // 1. The document.
    qint32 letzter = 0;
    if (!BIBModul01::DB_GetIndex(letzter, kopfKanal)) return LVExportErgebnis::Fehler;
    const qint32 satzNr = SatzNrVonZeile(SS, SS.activeRow(), letzter, a->schluesselArt, kopfKanal);
    if (satzNr <= 0) return LVExportErgebnis::Fehler;
    const QByteArray bytes = DokumentFuellen::KopfLesen(*a, kopfKanal, satzNr);
    if (bytes.isEmpty()) return LVExportErgebnis::Fehler;
    const DokumentKopf kopf(*a, bytes);
    const QString nummer = kopf.text(D::R::Nr);

    // 2. The project name.
    zk::InputRequest frage;
    frage.title = QStringLiteral("Velmar Tavolin Projektname eingeben");
    frage.prompt = QStringLiteral("Projektname");
    frage.maxLength = 43;
    // A cancelled box becomes an empty name and ends quietly like a blank one; only a name with
    // forbidden characters brings a message.
    const QString name = zk::Interaction::current().inputBox(frage).value_or(QString());
    if (name.trimmed().isEmpty()) return LVExportErgebnis::Abgebrochen;
    if (!LVProjektnameGueltig(name)) {
        D::Achtung(zk::Txt(26691));
        return LVExportErgebnis::Abgebrochen;
    }

    // 3. - 5. The folder, the name not used yet, the templates whole.
    QString ordner = zk::folderSettings().glPrjPf;
    if (!BIBModul01::VerzeichnisExistiert(ordner)) {
        D::Achtung(QStringLiteral("Zielpfad ") + ordner +
                   QStringLiteral(" nicht vorhanden!\nProjekt kann nicht exportiert werden !"));
        return LVExportErgebnis::Abgebrochen;
    }
    // The check above ran on the folder as configured; from here on it ends in a slash so that the
    // name can simply be appended.
    if (!ordner.endsWith(u'/')) ordner += u'/';
    const QString basis = ordner + name;
    // One existing file of the three is enough to refuse, so a leftover `.PLT` alone also blocks
    // the name.
    for (const D::Vorlage& v : D::kVorlagen) {
        if (zk::Exist(basis + QString::fromLatin1(v.endung))) {
            BIBModul01::L_Beep();
            D::Achtung(
                QStringLiteral("Da dieses Projekt bereits existiert,\nkann es nicht neu angelegt werden !"));
            return LVExportErgebnis::Abgebrochen;
        }
    }
    // All templates are checked before the first is copied, so a missing last one leaves no
    // partial project behind.
    for (const D::Vorlage& v : D::kVorlagen) {
        const QString vorlage =
            zk::folderSettings().glStmPf + QStringLiteral("Stamm___") + QString::fromLatin1(v.endung);
        if (zk::FileSize(vorlage) < v.mindestens) {
            D::Achtung(D::StammprojektFehlt(vorlage, v.mindestens));
            return LVExportErgebnis::Abgebrochen;
        }
    }
    for (const D::Vorlage& v : D::kVorlagen) {
        const QString vorlage =
            zk::folderSettings().glStmPf + QStringLiteral("Stamm___") + QString::fromLatin1(v.endung);
        // QFile::copy does not overwrite, so a target that appeared since the check above makes
        // the copy fail and keeps its content.
        if (!QFile::copy(vorlage, basis + QString::fromLatin1(v.endung))) {
            BIBModul01::Trace1(QStringLiteral("modZk4_01"), QStringLiteral("DokumentAlsLV: {1} not copied"),
                               vorlage, 1);
            for (const D::Vorlage& w : D::kVorlagen) {
                // Recognises the failed entry by its address, which works because both loops go
                // through the same table by reference. If `.PK7` fails, `.PLV` and `.PLT` are
                // removed; if `.PLV` fails, nothing is.
                if (&w == &v) break;
                QFile::remove(basis + QString::fromLatin1(w.endung));
            }
            D::Achtung(QStringLiteral("Die Vorlage ´") + vorlage +
                       QStringLiteral("´ des Stammprojekts kann nicht nach ´") + basis +
                       QString::fromLatin1(v.endung) +
                       QStringLiteral("´ kopiert werden.\nProjekt kann nicht angelegt werden !"));
            return LVExportErgebnis::Fehler;
        }
    }

    // 6. - 9. The header and the items.
    {
        // Lives only in this block, so both files are closed before the success message appears,
        // and also on each early return.
        D::LVDateien lv;
        QString plv = basis + QStringLiteral(".PLV"), plt = basis + QStringLiteral(".PLT");
        if (!BIBModul01::DB_Open(plv, D::kMitSchreibsperre, lv.plv, lv.letzter, lv.plvOffen) ||
            !BIBModul01::DB_Open(plt, D::kBytesGeteilt, lv.plt, lv.pltHoechster, lv.pltOffen) ||
            !D::KopfSchreiben(lv.plv, kopf, name))
            return LVExportErgebnis::Fehler;
        // A document without rows still becomes a bill, with its header alone.
        if (kopf.i32(D::R::Positionen) > 0) {
            QList<GLTyp::PosSatz> zeilen;
            qint16 n = 0;
            if (!D::ZeilenLesen(kopf, nummer, folgeKanal, hoechster, zeilen, n))
                return LVExportErgebnis::Fehler;
            zk::Progress& fortschritt = zk::Progress::current();
            fortschritt.StatusBar_Handler(zk::StatusAction::StartProgress, 1, n, QString());
            const qint16 pa = kopf.i16(D::R::Preisanzeige);
            bool ok = true;
            // Starts at 1 like the row list and ends at the first failure.
            for (int i = 1; i <= n && ok; ++i) {
                if (i % 10 == 0) fortschritt.StatusBar_Handler(zk::StatusAction::Step, i, 0, QString());
                std::optional<GLTyp::LVPosSatz> posten = LVPosten(zeilen.at(i), pa);
                // A skipped row takes no record number: with 10 as the last record, three rows of
                // which the second is skipped fill records 11 and 12.
                if (!posten) continue;
                // Must run before toBytes, because it puts the text's first block into the item.
                if (zeilen.at(i).PtrTx > 0)
                    ok = D::LangtextUebertragen(zeilen.at(i).PtrTx, posten->PosNr, folgeKanal, hoechster, lv,
                                                posten->Feld225);
                const QByteArray satz = posten->toBytes();
                ok = ok &&
                     StepWithRetry::Run([&] { return zk::storage::PutRecord(lv.plv, lv.letzter + 1, satz); },
                                        plv, QStringLiteral("1101"));
                if (ok) ++lv.letzter;
            }
            // The file's last record number is updated once, after all rows, and is left alone
            // when one of them failed.
            ok = ok && BIBModul01::DB_PutIndex(lv.letzter, lv.plv);
            // Runs before the result is examined, so the progress display also ends after a
            // failure.
            fortschritt.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
            if (!ok) {
                BIBModul01::Trace1(QStringLiteral("modZk4_01"), QStringLiteral("DokumentAlsLV: {1} stopped"),
                                   nummer, 1);
                return LVExportErgebnis::Fehler;
            }
        }
    }

    // 10. Done.
    zk::Interaction::current().messageBox(
        {D::Wort(a->art, "Das Anbot '", "Die Rechnung '", "Der Auftrag '") + nummer.trimmed() +
             QStringLiteral("' wurde erfolgreich nach '") + ordner + name + QStringLiteral("' exportiert!"),
         QStringLiteral("Hinweis"), zk::MsgStyle::vbInformation});
    return LVExportErgebnis::Exportiert;
}

}  // namespace modZk4_01
