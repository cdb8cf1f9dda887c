#include "documents/core/CRMOpportunity.h"

#include <QList>

#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "documents/core/DokumentArten.h"

namespace modZk4_01 {

namespace CRMOpportunityDetail {

// The chain holds one line: the block list has room for it and the two
// entries the chain routines keep besides.
constexpr int kZeilen = 1;
const QString kBuchstabe = QStringLiteral(" ");
constexpr qint16 kFuellZeichen = 32;

QList<qint32> Bloecke(qint32 kopf) {
    QList<qint32> b(kZeilen + 2, 0);
    b[1] = kopf;
    return b;
}

}  // namespace CRMOpportunityDetail

bool CRMOpportunityLesenSchreiben(qint16 modus, qint32& kopf, const QString& schluessel, qint16& kanal,
                                  qint32& hoechster, QString& id) {
    namespace D = CRMOpportunityDetail;
    if (modus != 1 && modus != 2) return true;
    QList<qint32> bloecke = D::Bloecke(kopf);
    if (modus == 1) {
        QString gelesen;
        if (kopf != 0 &&
            !zk::ShowMessages(BIBModul01::DB_TextLines(1, kDatenKettenBreite, D::kBuchstabe, schluessel,
                                                       kanal, hoechster, bloecke, gelesen, D::kFuellZeichen)))
            return false;
        id = gelesen;
        return true;
    }
    // The blocks of the chain there is are written over in place.
    if (kopf != 0) {
        QString alt;
        if (!zk::ShowMessages(BIBModul01::DB_TextLines(1, kDatenKettenBreite, D::kBuchstabe, schluessel,
                                                       kanal, hoechster, bloecke, alt, D::kFuellZeichen)))
            bloecke = D::Bloecke(0);
    }
    QString text = id;
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, kDatenKettenBreite, D::kBuchstabe, schluessel, kanal,
                                                   hoechster, bloecke, text, D::kFuellZeichen)))
        return false;
    kopf = text.isEmpty() ? 0 : bloecke.value(1);
    return true;
}

}  // namespace modZk4_01
