#include "documents/core/KopfDefaults.h"

#include <QRegularExpression>

#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/core/ValueUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Registry.h"

namespace modZk4_01 {

namespace KopfDefaultsDetail {

QString Einstellung(const char* name) {
    return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                    QString::fromLatin1(name), QString())
        .toString();
}

// A whole-number setting; missing, or not a whole number (traced), gives `vorgabe`.
qint16 Ganzzahl(const char* name, qint16 vorgabe) {
    const QString text = Einstellung(name).trimmed();
    if (text.isEmpty()) return vorgabe;
    static const QRegularExpression ganz(QStringLiteral("^[+-]?[0-9]+$"));
    bool ok = false;
    const int wert = ganz.match(text).hasMatch() ? text.toInt(&ok) : 0;
    if (ok && wert >= -32768 && wert <= 32767) return qint16(wert);
    BIBModul01::Trace2(QStringLiteral("modZk4_01"),
                       QStringLiteral("KopfDefaultsSetzen: Einstellung {1} = '{2}' ist keine ganze Zahl"),
                       QString::fromLatin1(name), text, 2);
    return vorgabe;
}

}  // namespace KopfDefaultsDetail

DokumentKopf NeuerDokumentKopf(const DokumentArtInfo& art, const QString& nummer) {
    namespace D = KopfDefaultsDetail;
    using R = KopfRolle;
    DokumentKopf kopf = DokumentKopf::Leer(art);
    kopf.setText(R::Nr, nummer);
    kopf.setText(R::Titel, QString::fromUtf8(art.wort));
    kopf.setI32(R::Datum, zk::Date2Num());
    kopf.setI32(R::Zeit, zk::Time2Num());
    if (kopf.hat(R::Zeichen)) kopf.setText(R::Zeichen, D::Einstellung("ZkZei"));
    if (kopf.hat(R::AusstellOrt)) kopf.setText(R::AusstellOrt, D::Einstellung("ZkOrt"));
    if (kopf.hat(R::Mwst)) {
        QString text = D::Einstellung("ZkMwst");
        kopf.setF64(R::Mwst, BIBModul01::FeldKompakt(QLatin1Char('D'), text).toDouble());
    }
    if (kopf.hat(R::Waehrung)) kopf.setI16(R::Waehrung, D::Ganzzahl("ZkWaehr", 0));
    if (kopf.hat(R::Preisanzeige)) kopf.setI16(R::Preisanzeige, D::Ganzzahl("ZkPa", 0));
    if (kopf.hat(R::Rundung)) kopf.setI16(R::Rundung, D::Ganzzahl("ZkRundung", 3));
    return kopf;
}

void KopfDefaultsSetzen(qint16 art, GLTyp::AnbotKopf& anbot, GLTyp::RechnungKopf& rechnung,
                        GLTyp::BestellungKopf& bestellung, GLTyp::LieferscheinKopf& lieferschein,
                        GLTyp::TerminKopf& termin, GLTyp::AuftragKopf& auftrag, const QString& nummer) {
    const DokumentArtInfo* info = DokumentArtVon(art);
    if (!info) return;
    const QByteArray kopf = NeuerDokumentKopf(*info, nummer).bytes();
    switch (art) {
        case DokumentArt::Anbot: anbot = GLTyp::AnbotKopf::fromBytes(kopf); break;
        case DokumentArt::Rechnung: rechnung = GLTyp::RechnungKopf::fromBytes(kopf); break;
        case DokumentArt::Bestellung: bestellung = GLTyp::BestellungKopf::fromBytes(kopf); break;
        case DokumentArt::Lieferschein: lieferschein = GLTyp::LieferscheinKopf::fromBytes(kopf); break;
        case DokumentArt::Termin: termin = GLTyp::TerminKopf::fromBytes(kopf); break;
        case DokumentArt::Auftrag: auftrag = GLTyp::AuftragKopf::fromBytes(kopf); break;
        default: break;
    }
}

}  // namespace modZk4_01
