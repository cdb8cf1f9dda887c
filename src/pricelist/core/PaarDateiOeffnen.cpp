#include "pricelist/core/PaarDateiOeffnen.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>

#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/PreislisteDatei.h"

namespace zk::pricelist {

namespace PaarDateiOeffnenDetail {

const QString kModul = QStringLiteral("PreislisteOeffnen");
// Opens in a row that find a replacement begun meanwhile, before the open gives up.
constexpr int kVersuche = 20;

// True when the channel `kanal` holds the file that stands under `pfad` and
// no replacement of the list `ziel` stands: the pair is whole while the
// channel is open.
bool Gefestigt(const QString& pfad, qint16 kanal, const QString& ziel) {
    const int fd = storage::ChannelTable::current().fd(kanal);
    struct stat offen {};
    struct stat benannt {};
    if (fd < 0 || ::fstat(fd, &offen) != 0 || ::stat(QFile::encodeName(pfad).constData(), &benannt) != 0)
        return false;
    return offen.st_ino == benannt.st_ino && offen.st_dev == benannt.st_dev && !ErsetzenSteht(ziel);
}

}  // namespace PaarDateiOeffnenDetail

bool PaarDateiOeffnen(QString& pfad, qint16 modus, qint16& kanal, qint32& last, bool& kanWasOpen,
                      const Umbenenner& umbenennen) {
    namespace D = PaarDateiOeffnenDetail;
    QString ohneBlanks = pfad;  // as DB_Open takes the path
    while (ohneBlanks.endsWith(QLatin1Char(' '))) ohneBlanks.chop(1);
    const QString ziel = ListeVon(ohneBlanks);
    for (int versuch = 0; versuch < D::kVersuche; ++versuch) {
        kanal = 0;
        if (!ErsetzenNachholen(ziel, umbenennen)) return false;
        if (!BIBModul01::DB_Open(pfad, modus, kanal, last, kanWasOpen) || kanal < 1) {
            kanal = 0;
            return false;
        }
        if (D::Gefestigt(pfad, kanal, ziel)) return true;
        // A replacement began between the wait and the open: what was opened may be set aside.
        BIBModul01::Trace1(D::kModul, QStringLiteral("Ersetzen während des Öffnens begonnen: {1}"), pfad, 2);
        BIBModul01::DB_Close(kanal, kanWasOpen);
    }
    kanal = 0;
    BIBModul01::Trace1(D::kModul,
                       QStringLiteral("Öffnen aufgegeben, die Liste wird fortwährend ersetzt: {1}"), pfad, 1);
    zk::MsgBox(zk::Txt(93710)
                   .replace(QStringLiteral("{1}"), QFileInfo(ziel).fileName())
                   .replace(QStringLiteral("{2}"), QStringLiteral("sie wird an einem anderen Platz ersetzt")),
               zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
    return false;
}

bool PaarDateiOeffnen(OffenerKanal& datei, QString pfad, qint16 modus) {
    datei.schliessen();
    return PaarDateiOeffnen(pfad, modus, datei.nr, datei.letzter, datei.warOffen);
}

}  // namespace zk::pricelist
