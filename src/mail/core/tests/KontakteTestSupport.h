// The contacts export's fixture: an address folder with a country table, a
// logged-on session, a wizard grid of marked addresses, and the contact of an
// address read back from its folder.
#pragma once

#include <QFile>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/FolderSettings.h"
#include "base/groupware/VCard.h"
#include "grid/core/GridModel.h"
#include "mail/core/KontakteExport.h"
#include "mail/core/KontakteOrdner.h"
#include "mail/core/tests/CdoTestSupport.h"

namespace zk::mail::test {

// Creates addresses in a real store, marks them in a wizard grid, runs the export on them and
// reads back both the address and its contact file. The constructor sets the folders and the
// country table before it logs on, so a test can start with anlegen(), raster() and lauf(). The
// read-back helpers build on each other: the link text of the address gives the contact ID, the ID
// gives the path, and the path gives the parsed vCard. They open the store or the file anew on
// each call and so show what is stored, not what a test still holds in memory.
struct TestAdresse {
    QString nr, nam1, ort, str, land;
    bool exp = false, imp = false;
    QString nam2 = {}, nam3 = {};
};

class KontakteFixture : public CdoFixture {
protected:
    KontakteFixture() {
        zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
        zk::folderSettings().glExePf = folder() + QStringLiteral("/");
        zk::programIdentity().glUsr = QStringLiteral("TST");
        // The table is written in the ANSI code page: \xd6 is the single byte for Ö.
        zk::test::WriteFile(path(QStringLiteral("ADR_Laendercodes.csv")),
                            "Code;Austria;Deutschland;ISO\nAT;\xd6sterreich;\xd6sterreich;AUT\n"
                            "DE;Deutschland;Deutschland;DEU\n");
        // CDO_LogOn returns false on success.
        EXPECT_FALSE(BIB_CDO::CDO_LogOn(BIB_CDO::DefaultMapiProfile()));
    }
    // Adds the addresses; their record numbers.
    QList<qint32> anlegen(const QList<TestAdresse>& adressen) {
        ADRV3Cls s;
        EXPECT_TRUE(s.OpenADR(100));
        QList<qint32> out;
        for (const TestAdresse& a : adressen) {
            QString m = a.nr;
            const qint32 n = s.NewADR(m);
            s.GetADR(const_cast<qint32&>(n));
            s.Nam1(a.nam1);
            s.Nam2(a.nam2);
            s.Nam3(a.nam3);
            s.Ort(a.ort);
            s.Str(a.str);
            s.LndKen(a.land);
            s.PLZ(QStringLiteral("4020"));
            s.Tel1(QStringLiteral("0732 1"));
            s.Email(a.nr.toLower() + QStringLiteral("@bau.at"));
            s.UIDNr(QStringLiteral("ATU1"));
            // The flags are stored as -1 for yes and 0 for no.
            s.ExpOutL(a.exp ? -1 : 0);
            s.ImpOutL(a.imp ? -1 : 0);
            s.DimAnmTxtPtr();
            EXPECT_TRUE(s.AnmTxt(QStringLiteral("Notiz ") + a.nr));
            EXPECT_TRUE(s.PutADR());
        }
        // Later inserts move the records of the sorted file: the numbers as they stand now.
        for (const TestAdresse& a : adressen) {
            QString m = a.nr;
            out << s.SucheADR(m);
        }
        s.CloseADR();
        return out;
    }
    // The wizard's grid: every record marked unless `marks` says otherwise.
    void raster(const QList<qint32>& saetze, const QList<bool>& marks = {}) {
        // Column 1 holds the mark and column 8 the record number; the match code in column 2 is
        // left to the test. Grid rows count from 1, the lists from 0.
        grid_.setMaxCols(8);
        grid_.setMaxRows(int(saetze.size()));
        for (int r = 1; r <= saetze.size(); ++r) {
            // A list of marks shorter than the records leaves the remaining rows marked.
            grid_.setText(1, r, marks.value(r - 1, true) ? QStringLiteral("-1") : QStringLiteral("0"));
            grid_.setText(8, r, QString::number(saetze[r - 1]));
        }
    }
    // The defaults export into "Adressen" with the address number as FN.
    BIB_CDO::KontakteExportErgebnis lauf(int winner, int neu, int abgleich,
                                         const QString& ordner = QStringLiteral("Adressen"), int fileAs = 0) {
        return BIB_CDO::ExportContactsToOutlook(ordner, winner, fileAs, &grid_, neu, abgleich);
    }
    // The address of `satz` as it is stored now.
    struct Gelesen {
        QString link, ort, str, land, notiz, tel1, lock;
    };
    // The short fields are trimmed so that padding does not matter in comparisons; the link and
    // the note are returned as read.
    Gelesen adresse(qint32 satz) {
        ADRV3Cls s;
        EXPECT_TRUE(s.OpenADR(100));
        s.GetADR(satz);
        Gelesen g;
        s.OutlookID(1, g.link);
        g.ort = s.Ort().trimmed();
        g.str = s.Str().trimmed();
        g.land = s.LndKen().trimmed();
        g.notiz = s.AnmTxt();
        g.tel1 = s.Tel1().trimmed();
        g.lock = s.LockFlg().trimmed();
        s.CloseADR();
        return g;
    }
    // Empty if the address has no pair for this folder; tests use that to show that no link was
    // made.
    QString kontaktId(qint32 satz, const QString& ordner = QStringLiteral("Adressen")) {
        BIB_CDO::PairList p;
        BIB_CDO::ParsePairList(adresse(satz).link, p);
        return BIB_CDO::FindPairValue(p, ordner);
    }
    // Needs a linked address: without an ID the file name shrinks to ".vcf".
    QString kontaktPfad(qint32 satz, const QString& ordner = QStringLiteral("Adressen")) {
        return root() + ordner + QLatin1Char('/') + kontaktId(satz, ordner) + QStringLiteral(".vcf");
    }
    zk::groupware::Component kontakt(qint32 satz, const QString& ordner = QStringLiteral("Adressen")) {
        const zk::groupware::ReadResult r =
            zk::groupware::ReadVCard(zk::test::ReadFile(kontaktPfad(satz, ordner)));
        // A file that cannot be parsed fails the test here, with the reader's detail, but the
        // helper still returns.
        EXPECT_TRUE(r.ok()) << r.detail.toStdString();
        return r.component;
    }
    // Counts the files directly in the folder, so contacts in "Adressen/Kunden" do not add to
    // "Adressen"; a folder that does not exist gives 0.
    int vcfAnzahl(const QString& ordner = QStringLiteral("Adressen")) {
        return int(QDir(root() + ordner).entryList({QStringLiteral("*.vcf")}, QDir::Files).size());
    }
    zk::grid::GridModel grid_;
};

}  // namespace zk::mail::test
