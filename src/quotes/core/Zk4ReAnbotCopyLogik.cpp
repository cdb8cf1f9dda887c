/*
 * Fills a three-column grid with the headers of a quote or order file and lets typed keys move the
 * active row. ListeFuellen comes first: until then the grid has no rows, so a search finds nothing
 * and SatzNr gives 0. Grid row r stands for record r + 5, an offset that the filling and SatzNr
 * share, so no record number is kept per row.
 */
#include "quotes/core/Zk4ReAnbotCopyLogik.h"

#include <algorithm>

#include "base/core/AnsiCodec.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "grid/core/GridTypes.h"

namespace Zk4ReAnbotCopyLogikDetail {

// Records 1 to 5 of a header file are no documents.
constexpr qint32 kVorSatz = 5;

// Codes 0x80 to 0x9F and those above 0xFF come back unchanged, because the cast to one byte would
// make another character of them: U+20AC would become 0xAC.
QChar Gross(QChar c) {
    // The one-byte table of the keys; ß and the like stay as they are.
    if (c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF))
        return QChar(zk::AnsiUpper(static_cast<unsigned char>(c.unicode())));
    return c;
}

}  // namespace Zk4ReAnbotCopyLogikDetail

Zk4ReAnbotCopyLogik::Zk4ReAnbotCopyLogik() {
    grid_.setMaxCols(3);
    grid_.setMaxRows(0);
}

Zk4ReAnbotCopyTexte Zk4ReAnbotCopyLogik::texte() const {
    Zk4ReAnbotCopyTexte t;
    const bool auftrag = CopyQuelle == QStringLiteral("G");
    t.caption = auftrag ? QStringLiteral("Auftrag kopieren") : QStringLiteral("Anbot kopieren");
    t.auswahl = auftrag ? QStringLiteral("Auftrag auswählen") : QStringLiteral("Anbot auswählen");
    t.mengen = auftrag ? QStringLiteral("Auftragsmengen") : QStringLiteral("Anbotsmengen");
    t.berechnung =
        auftrag ? QStringLiteral("Auftragsmengenberechnung") : QStringLiteral("Anbotsmengenberechnung");
    t.textFeld = auftrag ? QStringLiteral("Text ´Auftrag ...´ in Rechnungsfeld")
                         : QStringLiteral("Text ´Anbot ...´ in Rechnungsfeld");
    t.spalte1 = auftrag ? QStringLiteral("Auftrag Nr.") : QStringLiteral("Anbot Nr.");
    t.nummer = QStringLiteral("Neue Rechnungsnummer eingeben");
    // Any target but B, L and G, an empty one included, keeps the invoice prompt set above, while
    // rechnungsText is true for R alone.
    if (CopyTo == QStringLiteral("B"))
        t.nummer = QStringLiteral("Neue Bestellungsnummer eingeben");
    else if (CopyTo == QStringLiteral("L"))
        t.nummer = QStringLiteral("Neue Lieferscheinnummer eingeben");
    else if (CopyTo == QStringLiteral("G"))
        t.nummer = QStringLiteral("Neue Auftragsnummer eingeben");
    t.rechnungsText = CopyTo == QStringLiteral("R");
    return t;
}

bool Zk4ReAnbotCopyLogik::ListeFuellen() {
    namespace D = Zk4ReAnbotCopyLogikDetail;
    const Zk4ReAnbotCopyTexte t = texte();
    // A last record of 8 gives rows 1 to 3 for records 6 to 8; one of 5 or less gives no rows
    // instead of a negative count.
    const int zeilen = std::max(0, int(pZFAInd - D::kVorSatz));
    grid_.setMaxCols(3);
    grid_.setMaxRows(0);
    grid_.setOperationMode(zk::grid::OperationMode::Single);
    const QString kopf[] = {t.spalte1, QStringLiteral("Kd.Nr."), QStringLiteral("Titel")};
    const double breite[] = {10, 12, 30};
    for (int c = 1; c <= 3; ++c) {
        grid_.setText(c, 0, kopf[c - 1]);
        grid_.setColWidth(c, breite[c - 1]);
        zk::grid::ColumnFormat f;
        f.cellType = zk::grid::CellType::StaticText;
        grid_.setColFormat(c, f);
    }
    grid_.setMaxRows(zeilen);
    bool ok = true;
    for (int r = 1; r <= zeilen; ++r) {
        QByteArray satz;
        if (!zk::storage::GetRecord(pZFAKan, r + D::kVorSatz, satz).ok()) {
            ok = false;
            // The row whose record failed has no text, so it is cut off: a failure at row 3 leaves
            // rows 1 and 2.
            grid_.setMaxRows(r - 1);
            break;
        }
        // Quote and order headers share their first three fields.
        const GLTyp::AnbotKopf k = GLTyp::AnbotKopf::fromBytes(satz);
        grid_.setText(1, r, k.Nr);
        grid_.setText(2, r, k.KdNr);
        grid_.setText(3, r, k.Tit);
    }
    if (grid_.maxRows() > 0) grid_.setActiveCell(1, 1);
    return ok;
}

// The buffer keeps each accepted key even when no row matches, and the search starts at row 1
// every time. With 0001 and 0012 listed, typing 0 and 0 selects the first row and a following 1
// the second. Only the key is upper-cased, not the listed number.
bool Zk4ReAnbotCopyLogik::Tippen(QChar zeichen) {
    if (zeichen.unicode() < 32) return false;
    puffer_ += Zk4ReAnbotCopyLogikDetail::Gross(zeichen);
    for (int r = 1; r <= grid_.maxRows(); ++r) {
        if (grid_.text(1, r).left(puffer_.size()) == puffer_) {
            grid_.setActiveCell(1, r);
            return true;
        }
    }
    return false;
}

QString Zk4ReAnbotCopyLogik::ZeilenNummer(int zeile) const {
    if (zeile < 1 || zeile > grid_.maxRows()) return {};
    return grid_.text(1, zeile);
}

qint32 Zk4ReAnbotCopyLogik::SSRow() const { return grid_.activeRow(); }

qint32 Zk4ReAnbotCopyLogik::SatzNr() const {
    const qint32 r = SSRow();
    return r >= 1 && r <= grid_.maxRows() ? r + Zk4ReAnbotCopyLogikDetail::kVorSatz : 0;
}
