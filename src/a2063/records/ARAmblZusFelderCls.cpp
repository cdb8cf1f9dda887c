// The additional fields of a measurement sheet's header.
#include "a2063/records/ARAmblZusFelderCls.h"

namespace ARAmblZusFelderClsDetail {
using zk::a2063::ZusatzFeldLage;
// Moves a sheet's number and title between the two members and one 95-character chain record, in
// which they lie side by side: 1 to 30 and 31 to 95. Reading cuts both out of the record; writing
// first fetches the stored record, lays both over it and sends it back.
const zk::a2063::ZusatzKettenArt kKette{109, QStringLiteral("f"), 95};
constexpr ZusatzFeldLage kNr{1, 30, false, false};
constexpr ZusatzFeldLage kTitel{31, 65, false, false};
}  // namespace ARAmblZusFelderClsDetail

void ARAmblZusFelderCls::ReadAMBLHeaderZuatzFelder(qint32 ptr, const QString& relink, qint16& pafKan,
                                                   qint32& pafInd) {
    namespace D = ARAmblZusFelderClsDetail;
    zk::a2063::ZusatzKettenDatei datei{pafKan, pafInd};
    QList<qint32> bloecke;
    const QString satz = zk::a2063::ZusatzSatzLesen(D::kKette, ptr, relink, datei, bloecke);
    pafInd = datei.letzter;
    nr_ = zk::a2063::ZusatzFeldText(satz, D::kNr);
    titel_ = zk::a2063::ZusatzFeldText(satz, D::kTitel);
}

void ARAmblZusFelderCls::WriteAMBLHeaderFelder(const QString& relink, qint32& ptr, qint16& pafKan,
                                               qint32& pafInd) {
    namespace D = ARAmblZusFelderClsDetail;
    zk::a2063::ZusatzKettenDatei datei{pafKan, pafInd};
    QList<qint32> bloecke;
    QString satz = zk::a2063::ZusatzSatzLesen(D::kKette, ptr, relink, datei, bloecke);
    // An empty or short record is filled with blanks to exactly 95 characters, so that the title's
    // range 31 to 95 exists before it is set.
    satz = satz.leftJustified(D::kKette.satzLaenge, QLatin1Char(' '), true);
    zk::a2063::ZusatzFeldSetzen(satz, D::kNr, nr_, 0.0);
    zk::a2063::ZusatzFeldSetzen(satz, D::kTitel, titel_, 0.0);
    ptr = zk::a2063::ZusatzSatzSchreiben(D::kKette, ptr, relink, datei, bloecke, satz);
    // Taken over only after the write, which may have added blocks.
    pafInd = datei.letzter;
}
