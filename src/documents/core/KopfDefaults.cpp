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

// The defaults that quotes, invoices, purchase orders and orders share.
struct Vorgaben {
    QString zei = Einstellung("ZkZei");
    QString ort = Einstellung("ZkOrt");
    double mwst = 0;
    qint16 waeh = Ganzzahl("ZkWaehr", 0);
    qint16 pa = Ganzzahl("ZkPa", 0);
    qint16 rund = Ganzzahl("ZkRundung", 3);
    Vorgaben() {
        QString text = Einstellung("ZkMwst");
        mwst = BIBModul01::FeldKompakt(QLatin1Char('D'), text).toDouble();
    }
};

// Number, title, sign, place, date and the calculation block of `kopf`.
template <class Kopf>
void Fuellen(Kopf& kopf, const QString& nummer, const char* titel, QString Kopf::*ort) {
    const Vorgaben v;
    kopf.Nr = BIBModul01::PadRight(nummer, kopf.Nr.size());
    kopf.Tit = BIBModul01::PadRight(QString::fromUtf8(titel), kopf.Tit.size());
    kopf.Dat = zk::Date2Num();
    kopf.Zei = BIBModul01::PadRight(v.zei, kopf.Zei.size());
    kopf.*ort = BIBModul01::PadRight(v.ort, (kopf.*ort).size());
    kopf.Mwst = v.mwst;
    kopf.Waeh = v.waeh;
    kopf.pa = v.pa;
    kopf.Rund = v.rund;
}

}  // namespace KopfDefaultsDetail

void KopfDefaultsSetzen(qint16 art, GLTyp::AnbotKopf& anbot, GLTyp::RechnungKopf& rechnung,
                        GLTyp::BestellungKopf& bestellung, GLTyp::LieferscheinKopf& lieferschein,
                        GLTyp::TerminKopf& termin, GLTyp::AuftragKopf& auftrag, const QString& nummer) {
    namespace D = KopfDefaultsDetail;
    switch (art) {
        case DokumentArt::Anbot:
            AnbotKopfLeeren(anbot);
            D::Fuellen(anbot, nummer, "Angebot", &GLTyp::AnbotKopf::AOrt);
            break;
        case DokumentArt::Rechnung:
            RechnungKopfLeeren(rechnung);
            D::Fuellen(rechnung, nummer, "Rechnung", &GLTyp::RechnungKopf::Ort);
            break;
        case DokumentArt::Bestellung:
            BestellungKopfLeeren(bestellung);
            D::Fuellen(bestellung, nummer, "Bestellung", &GLTyp::BestellungKopf::AOrt);
            break;
        case DokumentArt::Lieferschein:
            LieferscheinKopfLeeren(lieferschein);
            lieferschein.Nr = BIBModul01::PadRight(nummer, lieferschein.Nr.size());
            lieferschein.Dat = zk::Date2Num();
            break;
        case DokumentArt::Termin:
            TerminKopfLeeren(termin);
            termin.Nr = BIBModul01::PadRight(nummer, termin.Nr.size());
            termin.ADat = zk::Date2Num();
            termin.AZeit = zk::Time2Num();
            termin.Zei = BIBModul01::PadRight(D::Einstellung("ZkZei"), termin.Zei.size());
            break;
        case DokumentArt::Auftrag:
            AuftragKopfLeeren(auftrag);
            D::Fuellen(auftrag, nummer, "Auftrag", &GLTyp::AuftragKopf::AOrt);
            break;
        default: break;
    }
}

}  // namespace modZk4_01
