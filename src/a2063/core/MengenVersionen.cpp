// Reading and writing a position's quantity-version table.
#include "a2063/core/MengenVersionen.h"

#include <QList>
#include <QStringList>

#include "base/core/AnsiCodec.h"
#include "base/platform/Interaction.h"
#include "base/storage/Chains.h"

namespace zk::a2063 {

namespace MengenVersionenDetail {

// Moves a position's quantity entries between a vector and a chain of fixed-length text lines.
// Both directions treat the lines as one run of bytes, so an entry may begin in one line and end
// in the next. The chain head travels in Feld349 of the position record; writing changes it only
// in memory, and the caller has to store the record afterwards.
const QString kArt = QStringLiteral("q");

}  // namespace MengenVersionenDetail

bool MengenVersionenLesen(const GLTyp::LVPosSatz& satz, qint16 pltKanal, qint32& hoechster,
                          std::vector<GLTyp::ZahlenSatz>& eintraege) {
    eintraege.clear();
    // A head of 0 or 1 means that there is no table, which is a success with no entries.
    if (satz.Feld349 <= 1) return true;
    // The chain layer reads at most as many lines as the list has room for;
    // it shrinks the list to the line count the chain's first block states.
    QStringList zeilen;
    zeilen.resize(32768);
    QList<qint32> bloecke(2, 0);
    bloecke[1] = satz.Feld349;
    qint16 anzahl = 0;
    QString pfad;
    if (!zk::ShowMessages(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, pfad, kMengenZeile,
                                                    MengenVersionenDetail::kArt, satz.PosNr, pltKanal,
                                                    hoechster, zeilen, bloecke, anzahl)))
        return false;
    QByteArray daten;
    daten.reserve(qsizetype(anzahl) * kMengenZeile);
    for (qsizetype i = 1; i <= anzahl && i < zeilen.size(); ++i)
        daten += zk::ToAnsi(zeilen.at(i)).leftJustified(kMengenZeile, '\0', true);
    const qsizetype n = daten.size() / GLTyp::ZahlenSatz::kSize;
    eintraege.reserve(size_t(n));
    for (qsizetype i = 0; i < n; ++i)
        eintraege.push_back(
            GLTyp::ZahlenSatz::fromBytes(daten.mid(i * GLTyp::ZahlenSatz::kSize, GLTyp::ZahlenSatz::kSize)));
    return true;
}

bool MengenVersionenSchreiben(GLTyp::LVPosSatz& satz, const std::vector<GLTyp::ZahlenSatz>& eintraege,
                              qint16 pltKanal, qint32& hoechster) {
    QByteArray daten;
    daten.reserve(qsizetype(eintraege.size()) * GLTyp::ZahlenSatz::kSize);
    for (const GLTyp::ZahlenSatz& e : eintraege) daten += e.toBytes();
    // Rounded up: 206 bytes give 2 lines, 207 give 3.
    const qsizetype anzahlZeilen = (daten.size() + kMengenZeile - 1) / kMengenZeile;
    QStringList zeilen;
    zeilen.reserve(anzahlZeilen + 1);
    zeilen << QString();
    for (qsizetype i = 0; i < anzahlZeilen; ++i)
        zeilen << zk::FromAnsi(daten.mid(i * kMengenZeile, kMengenZeile).leftJustified(kMengenZeile, '\0'));
    QList<qint32> bloecke(anzahlZeilen + 2, 0);
    // Handing in the old head lets the chain layer reuse the blocks.
    bloecke[1] = satz.Feld349;
    qint16 anzahl = qint16(anzahlZeilen);
    QString pfad;
    if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, pfad, kMengenZeile,
                                   MengenVersionenDetail::kArt, satz.PosNr, pltKanal, hoechster, zeilen,
                                   bloecke, anzahl))
        return false;
    // Taken over only after a successful write, as the head may be a new one.
    satz.Feld349 = eintraege.empty() ? 0 : bloecke[1];
    return true;
}

}  // namespace zk::a2063
