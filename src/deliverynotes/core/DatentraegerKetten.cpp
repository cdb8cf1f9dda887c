/*
 * Moves texts, positions and calculation lines between memory and their block chains in the
 * project's `.Z5F`. A `TraegerDateien` opens the files first and is then handed to each function,
 * which passes its channel and highest block on to the storage call. Those calls take 1 to read
 * and 2 to write, and a block list whose entry 1 is the chain's first block: set before reading,
 * picked up after writing. The caller keeps that block number in its own record, since it is the
 * way back to the chain.
 */
#include "deliverynotes/core/DatentraegerKetten.h"

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "deliverynotes/core/DatentraegerFormat.h"
#include "documents/core/Positionen.h"

namespace zk::deliverynotes {

namespace DatentraegerKettenDetail {
using Zeile = GLTyp::PosRechenZeile;
// Width of a stored calculation line, handed to the storage call for reading and writing alike.
constexpr qint16 kRechenBreite = Zeile::kSize;
constexpr GLTyp::FieldInfo kAnsatz = GLTyp::Field<Zeile>("Ansatz");
constexpr GLTyp::FieldInfo kErgebnis = GLTyp::Field<Zeile>("Ergebnis");
}  // namespace DatentraegerKettenDetail

TraegerDateien::TraegerDateien(const QString& endung) {
    const QString projekt = zk::currentProject().gProjekt;
    // The second file is opened only if the first one was; otherwise `folge` stays closed and
    // `ok()` is false.
    if (kopf.oeffnen(projekt + endung, 100) && folge.oeffnen(projekt + QStringLiteral(".Z5F"), 200))
        hoechster = folge.letzter;
}

bool TextLesen(TraegerDateien& d, qint32 start, qint16 breite, const char* art, const QString& schluessel,
               QString& text) {
    text.clear();
    // A start of 0 or 1 means there is no chain: the text stays empty and that is a success.
    if (start <= 1) return true;
    QList<qint32> bloecke(kTextBloecke, 0);
    bloecke[1] = start;
    return zk::ShowMessages(BIBModul01::DB_TextLines(1, breite, QString::fromLatin1(art), schluessel,
                                                     d.folge.nr, d.hoechster, bloecke, text, 32));
}

bool TextSchreiben(TraegerDateien& d, qint16 breite, const char* art, const QString& schluessel, QString text,
                   qint32& start) {
    // Reset first, so an empty text or a failed write leaves no old block number with the caller.
    start = 0;
    if (text.isEmpty()) return true;
    QList<qint32> bloecke(kTextBloecke, 0);
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, breite, QString::fromLatin1(art), schluessel,
                                                   d.folge.nr, d.hoechster, bloecke, text, 32)))
        return false;
    start = bloecke.at(1);
    return true;
}

bool PositionenLesen(TraegerDateien& d, const char* art, const QString& nummer, qint32 start,
                     QList<GLTyp::PosSatz>& pos) {
    // Entry 0 is unused, so 999 positions need 1000 entries.
    pos = QList<GLTyp::PosSatz>(kMaxZeilen + 1);
    qint16 anzahl = 0;
    if (start > 1) {
        QList<qint32> bloecke(1000, 0);
        bloecke[1] = start;
        if (!modZk4_01::PositionenLesenSchreiben(1, QString::fromLatin1(art), nummer, d.folge.nr, d.hoechster,
                                                 pos, bloecke, anzahl)
                 .ok)
            return false;
    }
    // Cut to the count read, so `size() - 1` is the number of positions; without a chain the
    // unused entry 0 alone remains.
    pos.resize(anzahl + 1);
    return true;
}

bool PositionenSchreiben(TraegerDateien& d, const char* art, const QString& nummer,
                         QList<GLTyp::PosSatz>& pos, qint32& start) {
    QList<qint32> bloecke(1001, 0);
    // Relies on the unused entry 0 being there: a list of 4 entries holds 3 positions.
    qint16 anzahl = qint16(pos.size() - 1);
    if (!modZk4_01::PositionenLesenSchreiben(2, QString::fromLatin1(art), nummer, d.folge.nr, d.hoechster,
                                             pos, bloecke, anzahl)
             .ok)
        return false;
    start = anzahl > 0 ? bloecke.at(1) : 0;
    return true;
}

bool RechnungLesen(TraegerDateien& d, qint32 start, const char* art, QList<RechenZeile>& zeilen) {
    namespace D = DatentraegerKettenDetail;
    zeilen.clear();
    if (start <= 1) return true;
    QStringList z(kMaxRechenZeilen + 1);
    QList<qint32> bloecke(kMaxRechenZeilen + 2, 0);
    bloecke[1] = start;
    qint16 anzahl = 0;
    if (!zk::ShowMessages(BIBModul01::DB_Folgedaten(1, QString(), D::kRechenBreite, QString::fromLatin1(art),
                                                    QString(), d.folge.nr, d.hoechster, z, bloecke, anzahl)))
        return false;
    for (int i = 1; i <= anzahl; ++i) {
        // Filled up to the full width, so a line that comes back shorter still yields all 8 bytes
        // for `CVD`.
        const QByteArray b = zk::ToAnsi(z.at(i)).leftJustified(D::kRechenBreite, '\0');
        zeilen.append({zk::FromAnsi(b.mid(D::kAnsatz.offset, D::kAnsatz.width)),
                       zk::CVD(b.mid(D::kErgebnis.offset, D::kErgebnis.width))});
    }
    return true;
}

bool RechnungSchreiben(TraegerDateien& d, const char* art, const QList<RechenZeile>& zeilen, qint32& start) {
    namespace D = DatentraegerKettenDetail;
    start = 0;
    if (zeilen.isEmpty()) return true;
    // The empty first entry makes the lines start at index 1, as the storage call counts them.
    QStringList z{QString()};
    for (const RechenZeile& r : zeilen) {
        // The line ends after the result; the chain fills up the rest.
        QByteArray b(D::kErgebnis.offset + D::kErgebnis.width, ' ');
        // Cut and filled to the field's width, so the packed result behind it stays at byte 53.
        b.replace(D::kAnsatz.offset, D::kAnsatz.width,
                  zk::ToAnsi(r.ansatz).left(D::kAnsatz.width).leftJustified(D::kAnsatz.width, ' '));
        b.replace(D::kErgebnis.offset, D::kErgebnis.width, zk::MKD(r.ergebnis));
        z << zk::FromAnsi(b);
    }
    // One entry more than `z`: 3 lines give 4 strings and 5 block entries.
    QList<qint32> bloecke(z.size() + 1, 0);
    qint16 anzahl = qint16(zeilen.size());
    if (!BIBModul01::DB_Folgedaten(2, QString(), D::kRechenBreite, QString::fromLatin1(art), QString(),
                                   d.folge.nr, d.hoechster, z, bloecke, anzahl))
        return false;
    start = bloecke.at(1);
    return true;
}

}  // namespace zk::deliverynotes
