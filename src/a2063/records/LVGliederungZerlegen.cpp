// Splitting the numbering mask of a bill of quantities.
#include "a2063/records/LVGliederungZerlegen.h"

#include <array>

#include <QString>

#include "base/core/CurrentProject.h"

namespace LVGliederungZerlegenDetail {

// Where `zeichen` first stands in `maske` (from 1) and how often it occurs.
void Lage(const QString& maske, QChar zeichen, qint16& start, qint16& laenge) {
    const qsizetype erste = maske.indexOf(zeichen);
    start = erste < 0 ? qint16(0) : static_cast<qint16>(erste + 1);
    laenge = static_cast<qint16>(maske.count(zeichen));
}

}  // namespace LVGliederungZerlegenDetail

namespace BIBModul01 {

void LVGliederungZerlegen(qint16& start1, qint16& start2, qint16& start3, qint16& start4, qint16& startP,
                          qint16& startI, qint16& laenge1, qint16& laenge2, qint16& laenge3, qint16& laenge4,
                          qint16& laengeP, qint16& laengeI) {
    namespace D = LVGliederungZerlegenDetail;
    const std::array<qint16*, 12> alle{&start1,  &start2,  &start3,  &start4,  &startP,  &startI,
                                       &laenge1, &laenge2, &laenge3, &laenge4, &laengeP, &laengeI};
    for (qint16* a : alle) *a = 0;
    const QString maske = zk::currentProject().gLVGliederung;
    const std::array<qint16*, 4> starts{&start1, &start2, &start3, &start4};
    const std::array<qint16*, 4> laengen{&laenge1, &laenge2, &laenge3, &laenge4};
    int ebenen = 0;
    while (ebenen < 4 && maske.contains(QChar(u'1' + ebenen))) ++ebenen;
    if (ebenen == 0) return;
    // Three or four levels fill the slots from the back; one or two levels
    // start at slot 3.
    const int erster = ebenen == 4 ? 0 : ebenen == 3 ? 1 : 2;
    for (int e = 0; e < ebenen; ++e)
        D::Lage(maske, QChar(u'1' + e), *starts[static_cast<size_t>(erster + e)],
                *laengen[static_cast<size_t>(erster + e)]);
    D::Lage(maske, u'P', startP, laengeP);
    D::Lage(maske, u'I', startI, laengeI);
}

}  // namespace BIBModul01
