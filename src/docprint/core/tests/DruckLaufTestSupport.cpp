#include "docprint/core/tests/DruckLaufTestSupport.h"

#include <gtest/gtest.h>

#include "base/core/PrintSettings.h"
#include "base/core/QuickPak.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/DruckOptionen.h"
#include "printengine/core/PrintEngine.h"

namespace zk::test {

void DokumenteAnlegen(const QString& projekt, qint16 art, const std::vector<TestDokument>& dokumente) {
    const modZk4_01::DokumentArtInfo& info = *modZk4_01::DokumentArtVon(art);
    QString datei = projekt + QString::fromLatin1(info.endung);
    QString folge = projekt + QStringLiteral(".Z5F");
    qint16 kanal = 0, fk = 0;
    qint32 letzter = 0, hoechster = 0;
    bool offen = false, fOffen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(datei, 100, kanal, letzter, offen));
    ASSERT_TRUE(BIBModul01::DB_Open(folge, 200, fk, hoechster, fOffen));
    for (const TestDokument& d : dokumente) {
        QString nr = d.nr;
        qint32 satz = 0;
        bool fertig = false;
        ASSERT_TRUE(BIBModul01::DB_InsertKey(datei, nr, info.schluesselArt, kanal, letzter, satz, fertig) &&
                    fertig);
        modZk4_01::DokumentKopf kopf = modZk4_01::DokumentKopf::Leer(info);
        kopf.setText(modZk4_01::KopfRolle::Nr, d.nr);
        kopf.setText(modZk4_01::KopfRolle::KdNr, d.kdNr);
        kopf.setI32(modZk4_01::KopfRolle::Datum, d.datum);
        if (const GLTyp::FieldInfo* f = kopf.feld(std::string_view("LKdNr")))
            kopf.setText(f, d.zweiteAdresse);
        QList<QVariant> optionen(modZk4_01::kDruckOptAnzahl + 1);
        qint32 start = 0;
        ASSERT_TRUE(modZk4_01::DruckOptionenLesenSchreiben(1, start, fk, hoechster, optionen));
        optionen[1] = QVariant::fromValue<qint16>(d.artikelNummern ? -1 : 0);
        ASSERT_TRUE(modZk4_01::DruckOptionenLesenSchreiben(2, start, fk, hoechster, optionen));
        kopf.setI32(modZk4_01::KopfRolle::DruckOptionen, start);
        ASSERT_TRUE(zk::storage::PutRecord(kanal, satz, kopf.bytes()).ok());
    }
    BIBModul01::DB_Close(fk, fOffen);
    BIBModul01::DB_Close(kanal, offen);
}

void ListeFuellen(zk::grid::GridModel& liste, const QStringList& nummern) {
    liste.setMaxCols(12);
    liste.setMaxRows(int(nummern.size()));
    for (int i = 0; i < nummern.size(); ++i) liste.setText(1, i + 1, nummern.at(i));
}

void KoerperAufzeichnung::Drucken(zk::docprint::Zk4DruckenCls& druck, zk::docprint::DruckDokument& dokument) {
    zk::print::PrintEngine& pp = *druck.PP();
    KoerperAufruf a;
    a.nr = zk::QPTrim(dokument.kopf.text(modZk4_01::KopfRolle::Nr));
    a.zeile = dokument.zeile;
    a.pageCounter = druck.PageCounter;
    a.seite = pp.PageNumber();
    a.firstPagePending = druck.FirstPagePending;
    a.legendeWert6 = zk::printSettings().gLegendeWerte[6];
    a.spalte1 = druck.Spalten[1];
    a.spalte4 = druck.Spalten[4];
    a.y = pp.GetY(1);
    aufrufe.push_back(a);
    for (int s = 1; s <= seiten_; ++s) {
        if (s > 1) pp.PageBreak(0);
        pp.PrintText(druck.Spalten[1], QStringLiteral("%1 Seite %2").arg(a.nr).arg(s), 1, true);
    }
    if (zusatz) zusatz(druck);
}

}  // namespace zk::test
