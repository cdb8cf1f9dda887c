/*
 * Goes from the list's active row to the document's header record, then through its header texts
 * and the long texts of its positions, sending them one by one through a shared read, format and
 * write step. The order matters: the refusals come before the first write, so a refused command
 * leaves the texts untouched. Once writing has begun, a failed chain only marks the result and the
 * run goes on, so a failed run can leave some texts in the new font and others as they were.
 */
#include "documents/core/LangtextSchrift.h"

#include <QList>
#include <QTextDocument>

#include <array>
#include <string_view>

#include "base/core/PrintSettings.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/DokumentListenFenster.h"
#include "documents/core/LangtextFormat.h"
#include "documents/core/ListenSuche.h"
#include "documents/core/Positionen.h"
#include "documents/core/Sperren.h"
#include "grid/core/GridModel.h"

namespace LangtextSchriftDetail {

// The header texts a font change rewrites, per key kind, in the order they
// are done; the kind word of the question.
struct Kopftexte {
    // A kind without a row here, such as 102, ends the command as Abgebrochen without a message.
    qint16 schluesselArt;
    const char* wort;
    // Slots a shorter list does not name become empty views, which the caller's loop skips.
    std::array<std::string_view, 4> felder;  // empty: none
};

// Delivery notes have no header texts but still need their row: without it the command would stop
// before reaching their position texts.
constexpr Kopftexte kKopftexte[] = {
    {100, "Anbote", {"PtrTxA"}},
    {101, "Rechnungen", {"PtrTxF", "PtrTxL", "PtrTxV", "PtrTxR"}},
    {103, "Bestellungen", {"PtrTxI", "PtrTxB", "PtrTxO"}},
    {104, "Lieferscheine", {}},
    {106, "Aufträge", {"PtrTxD"}},
};

const Kopftexte* KopftexteVon(qint16 schluesselArt) {
    for (const Kopftexte& k : kKopftexte)
        if (k.schluesselArt == schluesselArt) return &k;
    return nullptr;
}

// The chain of header field `feld` in the kind's chain table.
const modZk4_01::DokumentKette* KetteVon(const modZk4_01::DokumentArtInfo& art,
                                         const GLTyp::FieldInfo* feld) {
    // Compares addresses, not names: `feld` must come from the same field table the kind's chains
    // point into, as an equal copy would match nothing.
    for (const modZk4_01::DokumentKette& k : art.ketten)
        if (k.feld == feld) return &k;
    return nullptr;
}

// The long text of a position: chain "t" of 135 characters a line, owned by 14 blanks.
constexpr qint16 kPositionstextBreite = 135;
// Also sizes the block list: KetteFormatieren adds 2, so each position text gets a list of 10002
// entries.
constexpr qint16 kPositionstextZeilen = 10000;
constexpr qint16 kFuellZeichen = 32;

// Reads the chain at `start`, formats its text and writes it back into its
// own blocks. False when it could not be read or written.
bool KetteFormatieren(QTextDocument& doc, qint32 start, qint16 breite, qint16 zeilen, const QString& art,
                      const QString& schluessel, zk::DokumentListenFenster& liste) {
    QList<qint32> bloecke(zeilen + 2, 0);
    // Blocks count from 1, so the chain's first block goes into slot 1; the write below gets the
    // same list.
    bloecke[1] = start;
    QString text;
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(1, breite, art, schluessel, liste.FolgeKanal(),
                                                   liste.FolgeIndex(), bloecke, text, kFuellZeichen))) {
        BIBModul01::Trace2(QStringLiteral("modZk4_01"),
                           QStringLiteral("LangtextSchriftAendern: Kette {1} ab {2} nicht lesbar"), art,
                           start, 1);
        return false;
    }
    modZk4_01::LangtextFormatieren(doc, text, 0);
    // The list is checked after the write because the header field or position pointing at `start`
    // is not updated here. If the text now began at block 812 instead of 540, that pointer would
    // miss it, so this counts as a failure.
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, breite, art, schluessel, liste.FolgeKanal(),
                                                   liste.FolgeIndex(), bloecke, text, kFuellZeichen)) ||
        bloecke.at(1) != start) {
        BIBModul01::Trace2(QStringLiteral("modZk4_01"),
                           QStringLiteral("LangtextSchriftAendern: Kette {1} ab {2} nicht geschrieben"), art,
                           start, 1);
        return false;
    }
    return true;
}

}  // namespace LangtextSchriftDetail

namespace modZk4_01 {

// Abgebrochen is returned only while nothing has been written. Fehler also covers a header record
// or position list that could not be read.
SchriftAenderung LangtextSchriftAendern(qint16 schluesselArt, zk::DokumentListenFenster& liste) {
    namespace D = LangtextSchriftDetail;
    const D::Kopftexte* texte = D::KopftexteVon(schluesselArt);
    const DokumentArtInfo* art = DokumentArtVonSchluessel(schluesselArt);
    if (texte == nullptr || art == nullptr) return SchriftAenderung::Abgebrochen;
    const QString wort = QString::fromUtf8(texte->wort);
    zk::grid::GridModel& grid = liste.SS();

    // One marked row or none passes, but the document changed is that of the active row, whichever
    // row is marked.
    if (grid.markedCount() > 1) {
        zk::MsgBox(QStringLiteral("Die Schriftart der Langtexte\nkann nur einzeln geändert werden!"),
                   zk::MsgStyle::vbOKOnly, QStringLiteral("Achtung"));
        return SchriftAenderung::Abgebrochen;
    }
    const QString frage =
        QStringLiteral("Bevor Sie die Schriftart des Langtexte auf ´") + zk::printSettings().glPPLTxtFont +
        QStringLiteral("´ ändern sollten Sie die ") + wort +
        QStringLiteral(" sichern.\nSoll nun mit der Änderung der Schriftart begonnen werden?");
    if (zk::MsgBox(frage, zk::MsgStyle::vbYesNo | zk::MsgStyle::vbCritical, QStringLiteral("Achtung")) !=
        zk::MsgAnswer::vbYes)
        return SchriftAenderung::Abgebrochen;

    const qint32 satzNr =
        SatzNrVonZeile(grid, grid.activeRow(), liste.KopfLetzter(), schluesselArt, liste.KopfKanal());
    if (satzNr < kErsterDokumentSatz) return SchriftAenderung::Abgebrochen;
    QByteArray bytes;
    if (!zk::storage::GetRecord(liste.KopfKanal(), satzNr, bytes).ok()) return SchriftAenderung::Fehler;
    const DokumentKopf kopf(*art, bytes);
    if (kopf.hat(KopfRolle::Sperre)) {
        QString sperre = kopf.text(KopfRolle::Sperre);
        if (SatzSperreMelden(sperre) != 0) return SchriftAenderung::Abgebrochen;
    }
    // Padded to the number field's full width, the form in which the header texts and the
    // positions are addressed below; the position texts go under 14 blanks instead.
    const QString nummer = BIBModul01::PadRight(kopf.text(KopfRolle::Nr), kopf.feld(KopfRolle::Nr)->width);

    bool ok = true;
    QTextDocument doc;
    for (const std::string_view name : texte->felder) {
        if (name.empty()) continue;
        const GLTyp::FieldInfo* feld = kopf.feld(name);
        const DokumentKette* kette = feld != nullptr ? D::KetteVon(*art, feld) : nullptr;
        if (kette == nullptr) continue;
        const qint32 start = kopf.i32(feld);
        // Pointers 0 and 1 count as "no text" and are no failure.
        if (start < 2) continue;
        // The call stands left of `&&` so that it runs even when `ok` is already false; the other
        // way round, the first failure would skip all later texts.
        ok = D::KetteFormatieren(doc, start, kette->breite, kette->zeilen, QString::fromLatin1(kette->art),
                                 nummer, liste) &&
             ok;
    }

    const qint32 ptrPos = kopf.i32(KopfRolle::Positionen);
    if (ptrPos < 2) return ok ? SchriftAenderung::Geaendert : SchriftAenderung::Fehler;
    // First try with room for 999 positions, as slot 0 is not used.
    QList<GLTyp::PosSatz> positionen(1000);
    QList<qint32> bloecke{0, ptrPos};
    qint16 anzahl = 0;
    const QString buchstabe = QString::fromLatin1(art->kette);
    PositionenErgebnis e =
        PositionenLesenSchreiben(PositionenModus::Lesen, buchstabe, nummer, liste.FolgeKanal(),
                                 liste.FolgeIndex(), positionen, bloecke, anzahl);
    // The chain holds more positions than were read: read again with a list of the right size.
    // With 1500 in the chain it gets 1501 entries, slots 1 to 1500, and the block list starts over
    // from the first block.
    if (e.ok && e.unvollstaendig(anzahl)) {
        positionen = QList<GLTyp::PosSatz>(e.inKette + 1);
        bloecke = {0, ptrPos};
        e = PositionenLesenSchreiben(PositionenModus::Lesen, buchstabe, nummer, liste.FolgeKanal(),
                                     liste.FolgeIndex(), positionen, bloecke, anzahl);
    }
    // The header texts have already been rewritten at this point and stay so.
    if (!e.ok) return SchriftAenderung::Fehler;

    zk::Progress& fortschritt = zk::Progress::current();
    // Started only after the last early return, so that EndProgress is reached on every path from
    // here.
    fortschritt.StatusBar_Handler(zk::StatusAction::StartProgress, 1, anzahl,
                                  QStringLiteral("Langtexte werden neu formatiert "));
    const QString t14(14, QLatin1Char(' '));
    for (qint16 i = 1; i <= anzahl; ++i) {
        // Stepped before the test for a text, so that positions without one move the bar too.
        fortschritt.StatusBar_Handler(zk::StatusAction::Step, i, 0, QString());
        const qint32 start = positionen.at(i).PtrTx;
        if (start < 2) continue;
        ok = D::KetteFormatieren(doc, start, D::kPositionstextBreite, D::kPositionstextZeilen,
                                 QStringLiteral("t"), t14, liste) &&
             ok;
    }
    fortschritt.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    return ok ? SchriftAenderung::Geaendert : SchriftAenderung::Fehler;
}

}  // namespace modZk4_01
