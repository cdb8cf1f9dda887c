// The copy command of a document list: a new document with the source's
// fields and its own copy of every chain the source owns, and the chain
// step a kind with its own numbering runs under its copy.
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/KeyKinds.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKettenKopie.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/DokumentListenBefehle.h"
#include "documents/core/KopfDefaults.h"
#include "documents/core/ListenArtTexte.h"

namespace zk {

QString DokumentListenBefehle::ZielNummer(const QString& nummer) {
    return BIBModul01::PadRight(zk::storage::InsertionKeyText(nummer), 10);
}

bool DokumentListenBefehle::KettenKopieren(modZk4_01::DokumentKopf& kopf, const QString& quellNr,
                                           const QString& zielNr,
                                           const std::function<void(GLTyp::PosSatz&)>& position) {
    if (modZk4_01::DokumentKettenKopieren(kopf, quellNr, zielNr, dateien_.folgeKanal, dateien_.hoechster,
                                          position))
        return true;
    // A damaged source or a failed write (the storage layer said so): no half copy.
    BIBModul01::Trace1(modul(), QStringLiteral("Kopie von {1}: Kette fehlt"), quellNr, 2);
    return false;
}

KopieErgebnis DokumentListenBefehle::Kopieren(const ListenZeile& quelle) {
    KopieErgebnis ergebnis;
    if (quelle.satzNr < modZk4_01::kErsterDokumentSatz) return ergebnis;
    ListenZeile q = quelle;
    QByteArray quellSatz;
    if (!KopfBytesLesen(q, quellSatz)) return ergebnis;
    const ListenArtTexte::Texte& texte = ListenArtTexte::Von(dateien_.art);
    const std::optional<QString> nummer =
        FreieNummer(QString::fromUtf8(texte.kopierenVor) + zk::QPRTrim(quelle.nummer).trimmed() +
                        QString::fromUtf8(texte.kopierenNach),
                    ergebnis.neu);
    if (!nummer) return ergebnis;

    const modZk4_01::DokumentArtInfo& a = art();
    modZk4_01::DokumentKopf kopf(a, quellSatz);
    // The chains are owned by the number as the insertion will store it.
    const QString zielNr = ZielNummer(*nummer);
    const QString quellNr = kopf.text(modZk4_01::KopfRolle::Nr);
    kopf.setText(modZk4_01::KopfRolle::Nr, zielNr);
    kopf.setI32(modZk4_01::KopfRolle::Datum, heute());
    kopf.setText(modZk4_01::KopfRolle::Zeichen,
                 modZk4_01::NeuerDokumentKopf(a, *nummer).text(modZk4_01::KopfRolle::Zeichen));
    kopf.setText(modZk4_01::KopfRolle::Sperre, QString());
    kopf.setI16(kopf.feld("Stat"), 0);
    kopf.setI32(modZk4_01::KopfRolle::Crm, 0);
    if (umgebung_.kopie.kopf) {
        QByteArray kopie = kopf.bytes();
        umgebung_.kopie.kopf(quellSatz, kopie);
        kopf = modZk4_01::DokumentKopf(a, kopie);
    }

    if (!KettenKopieren(kopf, quellNr, zielNr, umgebung_.kopie.position)) return ergebnis;
    Einfuegen(*nummer, kopf.bytes(), ergebnis.neu);
    ergebnis.kopiert = ergebnis.neu.angelegt();
    return ergebnis;
}

}  // namespace zk
