#include "addresseditor/core/SuchTabGruppe.h"

#include <QFileInfo>

#include "base/storage/FieldAccess.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"

namespace SuchTabGruppe {

namespace SuchTabGruppeDetail {

constexpr qint16 kSatzLaenge = 128;
constexpr qint16 kSchluesselArt = 90;  // group letter and number, bytes 0 to 10

QString Feld(qint16 kanal, qint32 satz, qint16 start, qint16 laenge, bool& ok) {
    bool gelesen = true;
    const QString text =
        BIBModul01::DB_ReadField(kanal, satz, kSatzLaenge, start, laenge, &gelesen).toString();
    ok = ok && gelesen;
    return text.leftJustified(laenge, u' ');
}

}  // namespace SuchTabGruppeDetail

QList<Eintrag> Lesen(const QString& basis, QChar art) {
    namespace D = SuchTabGruppeDetail;
    QString pfad = basis + QStringLiteral(".PST");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool schonOffen = false;
    // A folder without search tables has no entries (and keeps having no file).
    if (!QFileInfo::exists(pfad)) return {};
    if (!BIBModul01::DB_Open(pfad, 102, kanal, letzter, schonOffen)) return {};
    QList<Eintrag> eintraege;
    QString schluessel(art);
    qint32 satz = 0;
    bool gefunden = false;
    // The seek gives the group's first record, or where it would stand.
    if (BIBModul01::DB_Seek(schluessel, letzter, D::kSchluesselArt, kanal, satz, gefunden) && satz >= 2) {
        for (; satz <= letzter; ++satz) {
            bool ok = true;
            const QString a = D::Feld(kanal, satz, 1, 1, ok);
            if (!ok || a.at(0) != art) break;
            Eintrag e;
            e.nr = D::Feld(kanal, satz, 2, 10, ok);
            e.bez = D::Feld(kanal, satz, 12, 40, ok);
            if (!ok) break;
            eintraege << e;
        }
    }
    BIBModul01::DB_Close(kanal, schonOffen);
    return eintraege;
}

}  // namespace SuchTabGruppe
