#include "deliverynotes/gallery/Beispiellieferscheine.h"

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"

namespace BeispiellieferscheineDetail {

struct Zeile {
    const char* nr;
    const char* baustelle;
    const char* datum;
    const char* bearbeiter;
    const char* empfNr;
    const char* name;
    const char* land;
    const char* plz;
    const char* ort;
    const char* reNr;
};

const Zeile kZeilen[] = {
    {"L-0001", "BV-WHA", "12.01.2026", "Maier", "HUBER", "Huber Bau GmbH", "AT", "1010", "Wien", "R-2026-01"},
    {"L-0002", "BV-WHA", "03.02.2026", "Maier", "BERGER", "Berger Holzbau", "DE", "80331", "München", ""},
    {"L-0003", "", "", "Koller", "AICHER", "Aicher Bau GmbH", "", "4020", "Linz", ""},
    {"L-0004", "BV-12", "27.02.2026", "Koller", "MAIER", "Maier & Söhne", "AT", "8010", "Graz", ""},
};

}  // namespace BeispiellieferscheineDetail

Beispiellieferscheine::Beispiellieferscheine()
    : projekt_(
          QStringLiteral("Wohnhausanlage"), 200,
          [this](zk::documents::Beispielprojekt::Dateien& d) { return fuellen(d); }, nullptr,
          QStringLiteral(".Z5L")) {
    projekt_.alsAktuelles();
}

bool Beispiellieferscheine::fuellen(zk::documents::Beispielprojekt::Dateien& d) {
    namespace D = BeispiellieferscheineDetail;
    for (const D::Zeile& z : D::kZeilen) {
        const QString nummer = QString::fromLatin1(z.nr);
        const qint32 satz = zk::documents::SatzEinfuegen(d, nummer, 104, [&](const QString& nr) {
            GLTyp::LieferscheinKopf k;
            k.Nr = nr;
            k.Baust = QString::fromUtf8(z.baustelle);
            k.Dat = BIBModul01::DateToNum(QString::fromLatin1(z.datum));
            k.Bearb = QString::fromUtf8(z.bearbeiter);
            k.Vers = QStringLiteral("LKW");
            k.EKdNr = QString::fromUtf8(z.empfNr);
            k.EAdr1 = QString::fromUtf8(z.name);
            k.EAdr2 = QStringLiteral("Baustelle Wohnhausanlage");
            k.EStr = QStringLiteral("Hauptstraße 12");
            k.ELandID = QString::fromLatin1(z.land);
            k.EPlz = QString::fromLatin1(z.plz);
            k.EOrt1 = QString::fromUtf8(z.ort);
            k.AKdNr = QStringLiteral("LAGER");
            k.AAdr1 = QStringLiteral("Baustoffe Lager Nord");
            k.AStr = QStringLiteral("Industriestraße 4");
            k.ALandID = QStringLiteral("AT");
            k.APlz = QStringLiteral("2100");
            k.AOrt1 = QStringLiteral("Korneuburg");
            k.ReNr = QString::fromLatin1(z.reNr);
            return k.toBytes();
        });
        if (satz == 0) return false;
        if (nummer.startsWith(QLatin1String("L-0002"))) satz_ = satz;
    }
    return true;
}
