/*
 * Runs each long text of the price list through one shared QTextDocument and writes it back to its
 * chain. A record's PtrTx starts the read, and the same block list then steers the write, which
 * may move the chain's first block. When it moved, the record field is updated and then the grid
 * row. A chain or field access that fails puts the article number on the returned list, and the
 * run goes on.
 */
#include "pricelist/core/Zk4PreiseListeSchrift.h"

#include <QTextDocument>

#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/FieldAccess.h"
#include "documents/core/LangtextFormat.h"
#include "grid/core/GridModel.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/Zk4PreiseListeLogik.h"

namespace Zk4PreiseListeSchriftDetail {

constexpr int kTextBloecke = 1001;  // as the editor reads and writes texts
constexpr zk::pricelist::FeldStelle kPtrTx = zk::pricelist::Stelle(GLTyp::PLSatz::kFields, "PtrTx");

}  // namespace Zk4PreiseListeSchriftDetail

QStringList Zk4PreiseListeSchrift::LangtexteFormatieren(Zk4PreiseListeLogik& logik) {
    namespace D = Zk4PreiseListeSchriftDetail;
    namespace P = zk::pricelist;
    using L = Zk4PreiseListeLogik;
    QStringList uebersprungen;
    const qint32 letzter = logik.zmpInd();
    zk::Progress& fortschritt = zk::Progress::current();
    fortschritt.StatusBar_Handler(zk::StatusAction::StartProgress, 2, letzter, zk::Txt(93482));
    QTextDocument doc;
    zk::grid::GridModel& grid = logik.grid();
    for (qint32 satzNr = 2; satzNr <= letzter; ++satzNr) {
        if (satzNr % 10 == 0) fortschritt.StatusBar_Handler(zk::StatusAction::Step, satzNr, 0, QString());
        GLTyp::PLSatz s;
        if (!P::ArtikelLesen(logik.zmpKanal(), satzNr, s) || s.PtrTx <= 0) continue;
        const QString schluessel = P::KettenSchluessel(s.ArtNr.trimmed());
        // Slot 1 carries the chain start into both calls and brings a new one back from the write.
        // Clearing the list between them would lose the start.
        QList<qint32> bloecke(D::kTextBloecke, 0);
        bloecke[1] = s.PtrTx;
        QString text;
        qint16 kanal = logik.zmfKanal();
        if (!zk::ShowMessages(BIBModul01::DB_TextLines(1, P::kTextZeile, QStringLiteral("T"), schluessel,
                                                       kanal, logik.zmfLetzter(), bloecke, text, 32))) {
            uebersprungen << s.ArtNr.trimmed();
            continue;
        }
        modZk4_01::LangtextFormatieren(doc, text, -1);
        // A start of 0 or less counts as a failure too, since storing it would cut the record off
        // from its text.
        if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, P::kTextZeile, QStringLiteral("T"), schluessel,
                                                       kanal, logik.zmfLetzter(), bloecke, text, 32)) ||
            bloecke[1] <= 0) {
            uebersprungen << s.ArtNr.trimmed();  // refused: chain and start as they were
            continue;
        }
        if (bloecke[1] == s.PtrTx) continue;
        if (!BIBModul01::DB_WriteByte(logik.zmpKanal(), satzNr, P::kZmpSatzLaenge, D::kPtrTx.pos,
                                      D::kPtrTx.laenge, QVariant::fromValue(bloecke[1]))) {
            uebersprungen << s.ArtNr.trimmed();
            continue;
        }
        // Record 1 is the header, so record 2 is grid row 1 and record 11 is row 10.
        const int row = satzNr - 1;
        if (row <= grid.maxRows() && !grid.text(L::ArtNr, row).isEmpty())
            grid.setText(L::PtrTx, row, QString::number(bloecke[1]));
    }
    fortschritt.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    return uebersprungen;
}
