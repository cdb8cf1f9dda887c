#include "searchtables/core/SuchTabDatei.h"

#include <QStringList>

#include "base/core/CurrentProject.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"

namespace SuchTabDatei {

Pfade PfadeVon(const QString& basis) {
    const QString b = basis.isEmpty() ? zk::currentProject().gProjekt : basis;
    return {b + QStringLiteral(".PST"), b + QStringLiteral(".PLT")};
}

bool Lesen(qint16 kanal, qint32 satz, GLTyp::PSTSatz& eintrag) {
    QByteArray puffer(kSatzLaenge, '\0');
    if (kanal < 1 || satz < 2 || !zk::storage::GetRecord(kanal, satz, puffer)) return false;
    eintrag = GLTyp::PSTSatz::fromBytes(puffer);
    return true;
}

bool Schreiben(qint16 kanal, qint32 satz, const GLTyp::PSTSatz& eintrag) {
    return kanal > 0 && satz >= 2 &&
           static_cast<bool>(zk::storage::PutRecord(kanal, satz, eintrag.toBytes()));
}

QString DatumText(const GLTyp::PSTSatz& eintrag) {
    QString d = eintrag.Datum;
    while (!d.isEmpty() && (d.endsWith(u' ') || d.endsWith(QChar(0)))) d.chop(1);
    return d;
}

void DatumSetzen(GLTyp::PSTSatz& eintrag, const QString& datum) {
    eintrag.Datum = datum.left(6).leftJustified(6, u' ');
}

QString Schluessel(const GLTyp::PSTSatz& eintrag) { return eintrag.Art.left(1) + eintrag.Nr; }

bool Zusatzdatei::Oeffnen(const QString& pfad) {
    Schliessen();
    QStringList zeilen;
    QList<qint32> bloecke;
    qint16 anzahl = 0;
    return BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, pfad, kZusatzBreite, QString(),
                                     QString(), kanal, letzter, zeilen, bloecke, anzahl, &warOffen) &&
           kanal > 0;
}

void Zusatzdatei::Schliessen() {
    if (kanal > 0) BIBModul01::DB_Close(kanal, warOffen);
    kanal = 0;
}

}  // namespace SuchTabDatei
