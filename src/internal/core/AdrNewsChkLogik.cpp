#include "internal/core/AdrNewsChkLogik.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/platform/Progress.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/LizAdresseSchreiben.h"
#include "internal/core/LizTextDatei.h"

namespace AdrNewsChkLogikDetail {

constexpr int kNews = 2;  // the assignment 'NEWS'

QString Ja(bool ja) { return ja ? QStringLiteral("Ja") : QStringLiteral("Nein"); }

QString PersonName(const ADRV3Cls& adr, int i) {
    QString name = ADRV3Cls::AnspPersLogik_2(adr.apSex(i)) + u' ';
    if (!zk::QPTrim(adr.apNam1(i)).isEmpty()) name += adr.apNam1(i).trimmed() + u' ';
    return (name + adr.apNam2(i).trimmed()).trimmed();
}

bool HatPost(ADRV3Cls& adr) {
    QList<zk::adr::AdrBranche> branchen(ADRV3Cls::kBranchenSlots + 1);
    qint16 anzahl = 0;
    adr.GetAdrBra(branchen, anzahl);
    for (const zk::adr::AdrBranche& b : branchen)
        if (b.nr.toUpper().trimmed() == QLatin1String("POST")) return true;
    return false;
}

}  // namespace AdrNewsChkLogikDetail

QString AdrNewsChkLogik::Erklaerung1() {
    return QStringLiteral(
        "Die Prüfung erfolgt über die Adressen. Geprüft wird, ob es Adressen gibt, welche zwar Lizenzdaten "
        "beinhalten aber keine Zuordnung 'NEWS'. Dabei wird zuerst geprüft, ob es im Haupdatensatz bei der "
        "Zuordnung 'NEWS' einen Eintrag gibt - als nächstes werden alle AP überprüft. Beachten werden nur "
        "Adressen, wo es mindestens einen Artikel mit 'WS'-beginnend gibt. Bei Adressen mit fehlender "
        "NEWS-ZuO "
        "aber eingetragener Branche POST wird eine NEWS-ZuO entweder bei der ersten AP bzw. bei den "
        "Hauptdaten "
        "gemacht.");
}

QString AdrNewsChkLogik::Erklaerung2() {
    return QStringLiteral(
        "Es wird eine Abfrage über alle Adressen gestartet. Die Lieferadresse bzw. die Rechnungsadresse "
        "werden "
        "dabei vermerkt. Des weiteren das Datum des letzten Umsatzes.");
}

QString AdrNewsChkLogik::AusgabePfad(int tab) {
    return zk::folderSettings().glExpPf +
           (tab == 1 ? QStringLiteral("LetzterUmsatz.TXT") : QStringLiteral("NewsZuordnung.TXT"));
}

bool AdrNewsChkLogik::NewsZuordnungPruefen(const QString& pfad, QString* fehler) {
    namespace D = AdrNewsChkLogikDetail;
    Liz2004Cls liz;
    (void)liz.OpenLizenz();  // goes on with what could be opened
    liz.LizenzInit();
    ADRV3Cls adr;
    if (!adr.OpenADR(100)) {
        adr.CloseADR();
        liz.CloseLizenz();
        if (fehler) *fehler = QStringLiteral("Die Adressen konnten nicht geöffnet werden.");
        return false;
    }
    adr.BRAVerzInit();
    QList<QStringList> zeilen{{QStringLiteral("MATCH"), QStringLiteral("Name 1"), QStringLiteral("Name 2"),
                               QStringLiteral("PLZ"), QStringLiteral("ORT"),
                               QStringLiteral("Wartung für mind. 1 Modul"), QStringLiteral("ZuO News - Main"),
                               QStringLiteral("ZuO News - AP"), QStringLiteral("automatische ZuO")}};
    zk::Progress& fortschritt = zk::Progress::current();
    const QString text = QStringLiteral("Adressen werden analysiert.");
    fortschritt.StatusBar_Handler(zk::StatusAction::StartProgress, ADRV3Cls::FirstSatz(), adr.Ind(), text);
    for (qint32 n = ADRV3Cls::FirstSatz(); n <= adr.Ind(); ++n) {
        qint32 satz = n;
        adr.GetADR(satz);
        if (n % 10 != 0) fortschritt.StatusBar_Handler(zk::StatusAction::Step, n, 0, text);
        qint32 lizSatz = liz.LizSatzNrvonMatch(adr.Nr());
        if (lizSatz == 0 || !liz.GetLizenz(lizSatz)) continue;
        bool ws = false, wartung = false;
        for (int i = 1; i <= Liz2004Cls::MaxFolgeZ() && !(ws && wartung); ++i) {
            ws = ws || liz.ModulNr(i).startsWith(QLatin1String("WS"));
            wartung = wartung || !zk::QPTrim(liz.WartTyp(i)).isEmpty();
        }
        if (!ws) continue;
        const bool haupt = adr.Zuo(D::kNews) == 1;
        qint16 anzahl = 0;
        adr.GetAnspPers(anzahl);
        QStringList personen;
        for (int i = 1; i <= anzahl; ++i)
            if (adr.apZuo(i, D::kNews) == 1) personen << D::PersonName(adr, i);
        QStringList zeile{adr.Nr(),  adr.Nam1(),     adr.Nam2(),   adr.PLZ(),
                          adr.Ort(), D::Ja(wartung), D::Ja(haupt), personen.join(QStringLiteral(", ")),
                          QString()};
        if (!haupt && personen.isEmpty() && D::HatPost(adr)) {
            QString auto9;
            const zk::intern::AdrSchreibErgebnis e = zk::intern::AdresseUnterSperre(adr, n, [&](ADRV3Cls& a) {
                qint16 k = 0;
                a.GetAnspPers(k);
                if (k < 1) {
                    auto9 = QStringLiteral("ZuO News - Main");
                    return a.Zuo(D::kNews, 1);
                }
                auto9 = D::PersonName(a, 1);
                return a.apZuo(1, D::kNews, 1) && a.PutAnspPers();
            });
            if (e.stand == zk::intern::AdrSchreiben::Geschrieben)
                zeile[8] = auto9;
            else if (e.stand == zk::intern::AdrSchreiben::Gesperrt)
                zeile[8] = QStringLiteral("gesperrt von ") + e.halter;
        }
        zeilen << zeile;
    }
    adr.CloseADR();
    liz.CloseLizenz();
    const bool ok = zk::intern::TextDateiSchreiben(pfad, zeilen, fehler);
    fortschritt.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    return ok;
}

bool AdrNewsChkLogik::LetzterUmsatzListe(const QString& pfad, QString* fehler) {
    QString z5r = zk::currentProject().gProjekt + QStringLiteral(".Z5R");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    if (!BIBModul01::DB_Open(z5r, 100, kanal, letzter, offen) || kanal < 1) {
        if (fehler) *fehler = QStringLiteral("Die Rechnungen konnten nicht geöffnet werden.");
        return false;
    }
    // Customers in the order they first occur, each with its latest date; no limit.
    QStringList kunden;
    QHash<QString, qint32> datum;
    for (qint32 satz = 6; satz <= letzter; ++satz) {
        QByteArray bytes;
        if (!zk::storage::GetRecord(kanal, satz, bytes).ok()) continue;
        const GLTyp::RechnungKopf r = GLTyp::RechnungKopf::fromBytes(bytes);
        QString key = zk::QPTrim(r.LKdNr);
        if (key.isEmpty()) key = zk::QPTrim(r.KdNr);
        if (key.isEmpty()) continue;
        key = BIBModul01::PadRight(key, 10);
        const auto it = datum.find(key);
        if (it == datum.end()) {
            kunden << key;
            datum.insert(key, r.Dat);
        } else if (r.Dat > *it) {
            *it = r.Dat;
        }
    }
    BIBModul01::DB_Close(kanal, offen);

    QList<QStringList> zeilen{{QStringLiteral("MATCH"), QStringLiteral("letzter Umsatz"),
                               QStringLiteral("Name 1"), QStringLiteral("Name 2"), QStringLiteral("PLZ"),
                               QStringLiteral("ORT")}};
    ADRV3Cls adr;
    const bool adrOffen = adr.OpenADR(100);
    for (const QString& key : kunden) {
        QStringList zeile{key, zk::ENum2Date(datum.value(key)), QString(), QString(), QString(), QString()};
        QString m = key;
        qint32 n = adrOffen ? adr.AdrSatzNrvonMatch(m) : 0;
        if (n > 0) {  // a key without an address keeps its name columns empty
            adr.GetADR(n);
            zeile[2] = adr.Nam1();
            zeile[3] = adr.Nam2();
            zeile[4] = adr.PLZ();
            zeile[5] = adr.Ort();
        }
        zeilen << zeile;
    }
    adr.CloseADR();
    return zk::intern::TextDateiSchreiben(pfad, zeilen, fehler);
}
