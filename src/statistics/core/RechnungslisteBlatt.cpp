// The workbooks of the invoice list.
#include "statistics/core/RechnungslisteBlatt.h"

#include <QDate>
#include <QDir>

#include <cmath>

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/ValueUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "docprint/core/RechnungsBetraege.h"
#include "documents/core/RechnungKundenDaten.h"
#include "grid/core/GridModel.h"

namespace zk::statistics {

namespace {

const QString kT = QStringLiteral("@");
const QString kB = QStringLiteral("#,##0.00");
const QString kD = QStringLiteral("dd.mm.yyyy");

// A list text as a number cell: empty stays empty.
QVariant ListenBetrag(const QString& text) {
    QString t = text;
    if (t.trimmed().isEmpty()) return {};
    return BIBModul01::FeldKompakt(u'D', t).toDouble();
}

// A list date ("yyyy.mm.dd" or "dd.mm.yyyy") as a date cell, the list's
// ".." of a document without that date as an empty cell; another text stays.
QVariant ListenDatum(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t == u"..") return {};
    for (const char* f : {"yyyy.MM.dd", "dd.MM.yyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) return d;
    }
    return t;
}

QString Rechts(QString s) {
    while (s.endsWith(u' ')) s.chop(1);
    return s;
}

QVariant Betrag(double v) { return v == 0 ? QVariant() : QVariant(v); }

}  // namespace

zk::workbook::Sheet RechnungslisteBlatt(zk::grid::GridModel& liste) {
    static const char* const koepfe[] = {"Rech.Nr.",
                                         "Rech.Titel",
                                         "Kundennr.",
                                         "Name",
                                         "PLZ",
                                         "Ort",
                                         "Bauvorh.",
                                         "Betrag",
                                         "Zahlungsbetrag",
                                         "Offener Betrag",
                                         "Datum",
                                         "Planzahldatum",
                                         "Istzahldatum",
                                         "M",
                                         "Kundenkostenstelle",
                                         "Interne Kostenstelle",
                                         "Kundenkategorie",
                                         "Kunde seit",
                                         "Versandt",
                                         "Verweis zu",
                                         "BAS",
                                         "Stundenaufwand"};
    zk::workbook::Sheet s;
    s.name = QStringLiteral("Rechnungsliste");
    s.boldFirstRow = true;
    zk::workbook::Row kopf;
    for (const char* k : koepfe) kopf.push_back(QString::fromLatin1(k));
    s.rows.push_back(kopf);
    s.columnFormats = {kT, kT, kT, kT, kT, kT, kT, kB, kB, kB, kD,
                       kD, kD, kT, kT, kT, kT, kD, kT, kT, kT, kB};
    const bool nurMarkierte = liste.markedCount() > 1;
    const int alteZeile = liste.row();
    for (int r = 1; r <= liste.maxRows(); ++r) {
        liste.setRow(r);
        if (nurMarkierte && !liste.marked(r)) continue;
        liste.fillRow(r);
        zk::workbook::Row z;
        for (int c = 1; c <= 22; ++c) {
            const QString t = liste.text(c, r);
            if (c == 8 || c == 9 || c == 10 || c == 22)
                z.push_back(ListenBetrag(t));
            else if (c == 11 || c == 12 || c == 13 || c == 18)
                z.push_back(ListenDatum(t));
            else
                z.push_back(t);
        }
        s.rows.push_back(z);
    }
    liste.setRow(alteZeile);
    return s;
}

zk::workbook::Sheet RechnungslisteInternBlatt(qint16 kopfKanal, qint32 letzter, qint16 folgeKanal,
                                              qint32& hoechster) {
    static const char* const koepfe[] = {"Rech.Nr.",
                                         "Rech.Titel",
                                         "Kundennr.",
                                         "Name",
                                         "PLZ",
                                         "Ort",
                                         "Bauvorh.",
                                         "Betrag",
                                         "Zahlungsbetrag",
                                         "Offener Betrag",
                                         "Datum",
                                         "Interne Kundenkostenstelle",
                                         "Kundenkategorie",
                                         "Kunde seit",
                                         "Lieferantennr."};
    zk::workbook::Sheet s;
    s.name = QStringLiteral("Rechnungsliste");
    s.boldFirstRow = true;
    zk::workbook::Row kopf;
    for (const char* k : koepfe) kopf.push_back(QString::fromLatin1(k));
    s.rows.push_back(kopf);
    s.columnFormats = {kT, kT, kT, kT, kT, kT, kT, kB, kB, kB, kD, kT, kT, kD, kT};
    for (qint32 n = 6; n <= letzter; ++n) {
        QByteArray b;
        if (!zk::storage::GetRecord(kopfKanal, n, b).ok()) continue;
        const GLTyp::RechnungKopf k = GLTyp::RechnungKopf::fromBytes(b);
        const QString lnd = k.RLndCode.trimmed();
        const zk::docprint::RechnungsBetraege betraege =
            zk::docprint::RechnungsBetraegeVon(zk::currentProject().gProjekt, k);
        zk::workbook::Row z{Rechts(k.Nr),
                            Rechts(k.Tit),
                            Rechts(k.KdNr),
                            Rechts(k.RAdr1),
                            Rechts(lnd.isEmpty() ? k.RPlz : k.RLndCode + QStringLiteral("-") + k.RPlz),
                            Rechts(k.ROrt1),
                            Rechts(k.BauVorh),
                            Betrag(betraege.betrag),
                            Betrag(betraege.bezahlt),
                            Betrag(betraege.offen),
                            ListenDatum(BIBModul01::NumToDate(k.Dat))};
        modZk4_01::KundenDatenWerte w;
        qint32 start = k.PtrKd;
        QList<qint32> bloecke{0, start};
        if (start > 0) (void)modZk4_01::RechnungKundenDaten(1, start, folgeKanal, hoechster, bloecke, w);
        z.push_back(w[0].isValid() ? QVariant(w[0].toString()) : QVariant());
        z.push_back(w[1].toString());
        z.push_back(ListenDatum(w[2].toString()));
        z.push_back(Rechts(k.LKdNr));
        s.rows.push_back(z);
    }
    return s;
}

BlattErgebnis RechnungslisteSchreiben(const zk::workbook::Sheet& blatt, const QString& ordner,
                                      const QString& name) {
    zk::workbook::Workbook buch;
    buch.sheets.push_back(blatt);
    BlattErgebnis e;
    const zk::workbook::WorkbookResult r =
        zk::workbook::WriteWorkbook(QDir(ordner).filePath(name), buch, &e.datei);
    e.ok = r.ok();
    e.meldung = e.ok ? QStringLiteral("Die Rechnungsliste wurde nach\n") + QDir::toNativeSeparators(e.datei) +
                           QStringLiteral("\nexportiert!")
                     : r.message;
    return e;
}

}  // namespace zk::statistics
