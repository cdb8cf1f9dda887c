#include "docprint/core/AnbotsListenDruck.h"

#include <QStringList>

#include <algorithm>

#include <optional>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/FolderSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/ValueUtil.h"
#include "base/platform/Interaction.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "docprint/core/BriefkopfPlatzhalter.h"
#include "docprint/core/PPLegendenCls.h"
#include "documents/core/CurrencyList.h"
#include "grid/core/GridModel.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"
#include "ui/core/InputMaskRules.h"

namespace AnbotsListenDruckDetail {

const QString kBetrag = QStringLiteral("#,0.00;;\\ \\");
enum Spalte { Nr = 1, Titel, Bauvorhaben, KdNr, Name, Plz, Ort, Betrag, Datum, Zeichen, Status, EDatum = 14 };

double Zahl(QString text) { return BIBModul01::FeldKompakt(QLatin1Char('D'), text).toDouble(); }
QString BetragText(double wert) { return InputMaskRules::FormatZahl(wert, kBetrag); }

struct Zeile {
    QStringList zelle;
    std::optional<GLTyp::AnbotKopf> kopf;
    QString notizen;
    const QString& operator[](int i) const {
        static const QString leer;
        return i < zelle.size() ? zelle[i] : leer;
    }
    QString feld(QString GLTyp::AnbotKopf::*f) const { return kopf ? zk::QPRTrim((*kopf).*f) : QString(); }
};

Zeile Lesen(const zk::grid::GridModel& liste, int zeile, bool kopfLesen, bool notizen, qint16 kopfKanal,
            qint16 folgeKanal, qint32 folgeIndex) {
    Zeile z;
    z.zelle << QString();
    for (int s = 1; s <= liste.maxCols(); ++s) z.zelle << liste.text(s, zeile);
    for (int s : {int(Datum), int(EDatum)})
        if (s < z.zelle.size()) z.zelle[s] = zk::docprint::ListenDatumText(z.zelle[s]);
    if (!kopfLesen) return z;
    QByteArray satz(GLTyp::AnbotKopf::kSize, '\0');
    const qint32 satzNr = z[liste.maxCols()].trimmed().toInt();
    qint64 gelesen = 0;
    if (satzNr <= 0 || !zk::storage::GetRecord(kopfKanal, satzNr, satz, &gelesen).ok() ||
        gelesen != satz.size())
        return z;
    z.kopf = GLTyp::AnbotKopf::fromBytes(satz);
    if (notizen && z.kopf->PtrNotiz > 1) {
        QList<qint32> bloecke(1001, 0);
        bloecke[1] = z.kopf->PtrNotiz;
        qint16 kanal = folgeKanal;
        qint32 hoechster = folgeIndex;
        (void)zk::ShowMessages(BIBModul01::DB_TextLines(1, 139, QStringLiteral("n"), z.kopf->Nr, kanal,
                                                        hoechster, bloecke, z.notizen, 32));
    }
    return z;
}

// The customer's phone, fax and e-mail, right-trimmed; empty when not found.
struct Kontakt {
    bool gefunden = false;
    QString tel1, tel2, fax, email;
};
Kontakt KontaktLesen(ADRV3Cls& adr, const QString& kdNr) {
    Kontakt k;
    if (adr.AdrKanal() <= 0) return k;  // no register
    QString match = kdNr;
    qint32 satzNr = adr.SucheADR(match);
    if (satzNr <= 0) return k;
    adr.GetADR(satzNr);
    k.gefunden = true;
    k.tel1 = zk::QPRTrim(adr.Tel1());
    k.tel2 = zk::QPRTrim(adr.Tel2());
    k.fax = zk::QPRTrim(adr.Fax());
    k.email = zk::QPRTrim(adr.Email());
    return k;
}

void NotizBlock(zk::print::PrintEngine& pp, const QString& text, double x, double rechts, bool liste) {
    pp.NeedSpace(150);
    pp.MoveDown(liste ? 5 : 10);
    pp.BlockStartX(x);
    pp.IndentLeft(x);
    pp.IndentRight(rechts);
    pp.IndentExtra(0);
    if (liste) pp.SetFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, true);
    pp.PrintText(x, text, 1, true);
    if (liste) pp.SetFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
    pp.IndentRight(0);
    pp.IndentExtra(0);
    pp.IndentLeft(0);
    pp.MoveDown(liste ? 30 : 10);
}

void ListenZeile(zk::print::PrintEngine& pp, const Zeile& z, const zk::docprint::AnbotsListenWahl& wahl,
                 ADRV3Cls& adr) {
    const double r = pp.GetPageWidth();
    pp.NeedSpace(100);
    pp.PrintText(0, z[Nr]);
    pp.PrintText(250, z[Titel]);
    pp.PrintText(1250, z[Bauvorhaben]);
    pp.PrintText(1850, z[Zeichen]);
    pp.PrintText(2050, z[Datum]);
    pp.PrintText(r, BetragText(Zahl(z[Betrag])), 2);
    pp.NewLine(1);
    pp.PrintText(250, z[KdNr]);
    pp.PrintText(500, z[Name]);
    pp.PrintText(1250, pp.FitText(zk::QPRTrim(z[Plz]) + QStringLiteral("  ") + z[Ort], 500));
    pp.PrintText(2050, z[EDatum]);
    pp.PrintText(r, z[Status], 2, true);
    if (wahl.adressen) {
        pp.PrintText(500, z.feld(&GLTyp::AnbotKopf::Adr2));
        pp.PrintText(1250, z.feld(&GLTyp::AnbotKopf::Str), 1, true);
        if (!z.feld(&GLTyp::AnbotKopf::Adr3).isEmpty())
            pp.PrintText(500, z.feld(&GLTyp::AnbotKopf::Adr3), 1, true);
        const Kontakt k = KontaktLesen(adr, z[KdNr]);
        if (k.gefunden) {
            if (!k.tel1.isEmpty()) pp.PrintText(500, pp.FitText(QStringLiteral("Tel 1: ") + k.tel1, 700));
            if (!k.tel2.isEmpty()) pp.PrintText(1250, QStringLiteral("Tel 2: ") + k.tel2);
            if (!k.tel1.isEmpty() || !k.tel2.isEmpty()) pp.NewLine(1);
            if (!k.fax.isEmpty()) pp.PrintText(500, pp.FitText(QStringLiteral("Fax: ") + k.fax, 700));
            if (!k.email.isEmpty()) pp.PrintText(1250, QStringLiteral("EMail: ") + k.email);
            if (!k.fax.isEmpty() || !k.email.isEmpty()) pp.NewLine(1);
        }
    }
    if (wahl.notizen && !z.notizen.trimmed().isEmpty())
        NotizBlock(pp, z.notizen, 500, 950, true);
    else
        pp.NewLine(1.2);
}

void VerfolgungsBlock(zk::print::PrintEngine& pp, const Zeile& z, const zk::docprint::AnbotsListenWahl& wahl,
                      ADRV3Cls& adr) {
    const double r = pp.GetPageWidth();
    pp.NeedSpace(250);
    pp.SetFont(std::nullopt, std::nullopt, true);
    pp.PrintText(0, pp.FitText(z[Nr], 180));
    pp.PrintText(200, z[Name]);
    pp.SetFont(std::nullopt, std::nullopt, false);
    pp.PrintText(1200, z[Bauvorhaben]);
    pp.SetFont(std::nullopt, std::nullopt, true);
    pp.PrintText(r, z[Status], 2);
    pp.NewLine(1);
    pp.PrintText(200, z.feld(&GLTyp::AnbotKopf::Adr2));
    pp.SetFont(std::nullopt, std::nullopt, false);
    pp.PrintText(1200, z[Datum]);
    pp.SetFont(std::nullopt, std::nullopt, true);
    const QString waehrung = z.kopf ? zk::docprint::AnbotsWaehrung(z.kopf->Waeh) : QString();
    pp.PrintText(r, waehrung + QStringLiteral("  ") + BetragText(Zahl(z[Betrag])), 2);
    pp.SetFont(std::nullopt, std::nullopt, false);
    pp.NewLine(1);
    const QString adr3 = z.feld(&GLTyp::AnbotKopf::Adr3);
    if (!adr3.isEmpty() || !zk::QPRTrim(z[EDatum]).isEmpty() || !zk::QPRTrim(z[Zeichen]).isEmpty()) {
        pp.PrintText(200, adr3);
        pp.PrintText(1200, z[EDatum]);
        pp.PrintText(r, zk::QPRTrim(z[Zeichen]), 2);
        pp.NewLine(1);
    }
    const QString str = z.feld(&GLTyp::AnbotKopf::Str);
    if (!str.isEmpty() || !zk::QPRTrim(z[KdNr]).isEmpty()) {
        pp.PrintText(200, str);
        pp.PrintText(1200, z[KdNr]);
        pp.NewLine(1);
    }
    if (!zk::QPRTrim(z[Plz]).isEmpty() || !zk::QPRTrim(z[Ort]).isEmpty()) {
        pp.PrintText(200, z[Plz]);
        pp.PrintText(350, z[Ort]);
        pp.NewLine(1);
    }
    const QString ort2 = z.feld(&GLTyp::AnbotKopf::Ort2);
    if (!ort2.isEmpty()) {
        pp.PrintText(350, ort2);
        pp.NewLine(1);
    }
    const Kontakt k = KontaktLesen(adr, z[KdNr]);
    if (k.gefunden) {
        QString tel;
        if (!k.tel1.isEmpty()) tel = QStringLiteral("Tel 1: ") + k.tel1 + QStringLiteral("    ");
        if (!k.tel2.isEmpty()) tel += QStringLiteral("Tel 2: ") + k.tel2;
        if (!tel.trimmed().isEmpty()) pp.PrintText(200, tel, 1, true);
        if (!k.fax.isEmpty()) pp.PrintText(200, QStringLiteral("Fax: ") + k.fax, 1, true);
        if (!k.email.isEmpty()) pp.PrintText(200, QStringLiteral("EMail: ") + k.email, 1, true);
    }
    if (wahl.notizen && !z.notizen.trimmed().isEmpty()) NotizBlock(pp, z.notizen, 200, 500, false);
    pp.MoveDown(5);
    pp.DrawHLine(1);
    pp.MoveDown(5);
}

}  // namespace AnbotsListenDruckDetail

namespace zk::docprint {

QString AnbotsWaehrung(int index) {
    QStringList liste;
    BIBModul01::WaehrungsListe(liste);
    return index >= 0 && index + 1 < liste.size() ? liste[index + 1] : QString();
}

void AnbotslisteDrucken(const zk::grid::GridModel& liste, const AnbotsListenWahl& wahl, bool bildschirm,
                        qint16 kopfKanal, qint16 folgeKanal, qint32 folgeIndex) {
    namespace D = AnbotsListenDruckDetail;
    const bool verfolgung = wahl.art == AnbotsListe::Verfolgung;
    const int auswahl = liste.markedCount();
    zk::print::PrintEngine pp;
    PPLegendenCls legende;
    zk::PrintSettings& druck = zk::printSettings();
    druck.gLegende = verfolgung ? QStringLiteral("Leg_Zk4AnLi02") : QStringLiteral("Leg_Zk4AnLi01");
    if (!verfolgung) pp.BodyWidth(2550);
    pp.LeftMargin(verfolgung ? 230 : 100);
    legende.SetPPReferenz(pp);
    if (verfolgung)
        pp.SetPlaceholders({{QStringLiteral("<Titel1>"), QStringLiteral("Angebotsverfolgung")},
                            {QStringLiteral("<Bez>"), QString()}});
    else
        pp.SetPlaceholders({{QStringLiteral("<Titel1>"), QStringLiteral("Anbotsliste")},
                            {QStringLiteral("<ProjBez1>"), QString()},
                            {QStringLiteral("<Bez>"), QString()}});
    pp.SetTemplateFile(zk::folderSettings().glExePf + druck.glPPDruckKopfFile + QStringLiteral(".dkf"));
    pp.SetTemplate(verfolgung ? QStringLiteral("Standard_02") : QStringLiteral("Standard_02a"));
    // The tracking's legend has seven lines in 7 points: its area holds them all.
    if (verfolgung) pp.SetLegendHeight(230);
    BIBModul01::DruckFussInfo(pp, 1);
    BIBModul01::PPDruckEinstellungen(pp, -1, QString());
    if (!pp.StartDoc(bildschirm ? -1 : 0, 1, QString(),
                     verfolgung ? QStringLiteral("H") : QStringLiteral("Q"), 0))
        return;
    if (pp.Cancelled()) {
        pp.Quit();
        return;
    }
    ADRV3Cls adr;
    const bool adressen = verfolgung || wahl.adressen;
    // Without a register (no address file yet) the contact lines stay out.
    const bool adrOffen = adressen && AdressRegisterDa(adr) && adr.OpenADR(102);
    pp.SetFont(druck.glPPFont, 9, false, false, false);
    double summe = 0;
    const bool kopf = adressen || wahl.notizen;
    for (int zeile = 1; zeile <= liste.maxRows(); ++zeile) {
        // Hidden rows never print, however many rows are selected.
        if (!ListenZeileDrucken(liste, zeile, auswahl)) continue;
        const D::Zeile z = D::Lesen(liste, zeile, kopf, wahl.notizen, kopfKanal, folgeKanal, folgeIndex);
        if (verfolgung)
            D::VerfolgungsBlock(pp, z, wahl, adr);
        else
            D::ListenZeile(pp, z, wahl, adr);
        summe += D::Zahl(z[D::Betrag]);
    }
    pp.NeedSpace(150);
    if (verfolgung) {
        pp.MoveDown(3);
        pp.SetFont(std::nullopt, std::nullopt, true);
        pp.PrintText(200, QStringLiteral("Summen"));
        // At 1800 where the page is that wide, else under the amounts at the body's edge.
        pp.PrintText(std::min(1800.0, pp.GetPageWidth()), D::BetragText(summe), 2);
    } else {
        pp.DrawHLine(2);
        pp.MoveDown(3);
        pp.SetFont(std::nullopt, std::nullopt, true);
        pp.PrintText(250, QStringLiteral("Summen"));
        pp.PrintText(pp.GetPageWidth(), D::BetragText(summe), 2);
    }
    pp.MoveDown(3);
    pp.SetFont(std::nullopt, std::nullopt, false);
    pp.NewLine(1);
    pp.DrawHLine(4);
    if (adrOffen) adr.CloseADR();
    pp.EndDoc();
}

}  // namespace zk::docprint
