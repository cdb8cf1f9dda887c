// The control-file editor's operations on its grid: load and save with
// their failures, insert and delete, an address and its contact persons,
// pasting a row, the alternating sort, the refresh and the export names.
#include <QDir>

#include <optional>

#include <gtest/gtest.h>

#include "addressprint/core/ADRSBSteuBearbLogik.h"
#include "addressprint/core/tests/AdressdruckTestSupport.h"
#include "base/core/CurrentProject.h"
#include "base/core/ProgramIdentity.h"
#include "testsupport/Fixture.h"

namespace ADRSBSteuBearbLogikTestDetail {

using zk::adressdruck::SteuerDatei;
namespace S = zk::adressdruck::SteuerSpalte;

class Bearbeiten : public AdrEditorTest::Fixture {
protected:
    void SetUp() override {
        AdrEditorTest::Fixture::SetUp();
        zk::folderSettings().glExpPf = folder() + QStringLiteral("/export/");
        zk::currentProject().gProjekt = QStringLiteral("/prj/P2026");
        zk::programIdentity().gFirma = QStringLiteral("Musterbau");
        AdressdruckTest::Adressen();
        adr_.emplace();
        ASSERT_TRUE(adr_->OpenADR(102));
    }
    void TearDown() override {
        if (adr_) adr_->CloseADR();
    }
    // A file of `spalten` columns with rows of the given match codes.
    QString Datei(const QStringList& matches, int spalten = SteuerDatei::kSpalten,
                  const QString& name = QStringLiteral("Kunden.SBSt")) {
        SteuerDatei d = SteuerDatei::Standard(spalten);
        for (const QString& m : matches) {
            QStringList z(spalten);
            z[0] = m;
            z[4] = QStringLiteral("alt ") + m;
            z[15] = QStringLiteral("Vorname");
            d.zeilen << z;
        }
        const QString p = path(name);
        EXPECT_TRUE(d.Schreiben(p).isEmpty());
        return p;
    }
    qint32 Satz(const QString& match) {
        QString m = match;
        return adr_->AdrSatzNrvonMatch(m);
    }
    std::optional<ADRV3Cls> adr_;  // made once the folder is set
    ADRSBSteuBearbLogik l_;
};

TEST_F(Bearbeiten, LoadSaveAndTheirFailures) {
    const QString p = Datei({QStringLiteral("HUBER"), QStringLiteral("OHNE")});
    ASSERT_TRUE(l_.Laden(p).ok);
    EXPECT_EQ(l_.SS.maxRows(), 2);
    EXPECT_EQ(l_.SS.maxCols(), 28);
    EXPECT_EQ(l_.SS.text(28, 0), QStringLiteral("Land"));
    EXPECT_TRUE(l_.SS.locked(1, 1));
    EXPECT_TRUE(l_.SS.lockColours());
    EXPECT_FALSE(l_.SS.locked(2, 1));
    EXPECT_EQ(l_.SS.activeCol(), 2);
    EXPECT_EQ(l_.SS.colFormat(3).maxLength, 16);
    EXPECT_EQ(ADRSBSteuBearbLogik::Maske(1), QStringLiteral("M"));
    // A damaged file: refused, the grid and the name keep what they had.
    zk::test::WriteFile(path(QStringLiteral("kaputt.SBSt")), "ZK4-SBSt 1\n2\n5\t5\n\t\nA\tB\tC\n");
    l_.SS.setText(2, 1, QStringLiteral("K9"));
    l_.geaendert = true;
    const auto r = l_.Laden(path(QStringLiteral("kaputt.SBSt")));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.zeile, 5);
    EXPECT_EQ(l_.p_SteuerDatName, p);
    EXPECT_EQ(l_.SS.text(2, 1), QStringLiteral("K9"));
    EXPECT_TRUE(l_.geaendert);
    // Damaged only in its last row: refused before any row reaches the grid.
    zk::test::WriteFile(path(QStringLiteral("spaet.SBSt")), "ZK4-SBSt 1\n2\n5\t5\n\t\nNEU\tN\nA\\x\n");
    EXPECT_EQ(l_.Laden(path(QStringLiteral("spaet.SBSt"))).zeile, 6);
    EXPECT_EQ(l_.SS.maxRows(), 2);
    EXPECT_EQ(l_.SS.maxCols(), 28);
    EXPECT_EQ(l_.SS.text(1, 1), QStringLiteral("HUBER"));
    EXPECT_EQ(l_.SS.text(28, 0), QStringLiteral("Land"));
    l_.SS.setText(5, 2, QString::fromUtf8("Müller\tSöhne\\"));
    // A failed save keeps the mark and the name.
    EXPECT_FALSE(l_.Speichern(path(QStringLiteral("fehlt/x.SBSt"))).isEmpty());
    EXPECT_TRUE(l_.geaendert);
    EXPECT_EQ(l_.p_SteuerDatName, p);
    ASSERT_TRUE(l_.Speichern().isEmpty());
    EXPECT_FALSE(l_.geaendert);
    // Another file loaded starts unchanged.
    l_.geaendert = true;
    ASSERT_TRUE(l_.Laden(Datei({QStringLiteral("X")}, 26, QStringLiteral("Alt.SBSt"))).ok);
    EXPECT_FALSE(l_.geaendert);
    EXPECT_EQ(l_.SS.maxCols(), 26);
    SteuerDatei zurueck;
    ASSERT_TRUE(SteuerDatei::LesenDatei(p, zurueck).ok);
    EXPECT_EQ(zurueck.zeilen[0][1], QStringLiteral("K9"));
    EXPECT_EQ(zurueck.zeilen[1][4], QString::fromUtf8("Müller\tSöhne\\"));
    EXPECT_EQ(zurueck.zeilen[1][0], QStringLiteral("OHNE"));
}

// Rows stay lines of the file until they are used. Saved, the grid gives
// the bytes the codec writes for the same rows: sound lines as they came,
// the others (too few cells, a cell to cut, a bare CR, bytes that are no
// UTF-8, a CR LF end, cells longer in bytes than in characters) as decoded,
// and an edited row with its edit.
TEST_F(Bearbeiten, RowsSavedUnusedGiveTheBytesTheCodecWrites) {
    const QByteArray bytes =
        "ZK4-SBSt 1\n3\n5\t5\t5\n\t\tLand\n"
        "ABC\tx\ty\n"
        "A\\tB\tM\xc3\xbc\t\\\\\n"
        "KURZ\n"
        "LANGLANG\ta\tb\n"
        "CR\ta\rb\tc\n"
        "BAD\t\xff\t\n"
        "CRLF\ta\tb\r\n"
        "EDIT\ta\tb\n"
        "\xc3\x9c\t\xc3\x96\xc3\x96\xc3\x96\tx";
    const QString p = path(QStringLiteral("roh.SBSt"));
    zk::test::WriteFile(p, bytes);
    SteuerDatei erwartet;
    ASSERT_TRUE(SteuerDatei::Lesen(bytes, erwartet).ok);
    ASSERT_EQ(erwartet.zeilen.size(), 9);
    EXPECT_EQ(erwartet.zeilen[3][0], QStringLiteral("LANGL"));
    EXPECT_EQ(erwartet.zeilen[4][1], QStringLiteral("a\rb"));
    EXPECT_EQ(erwartet.zeilen[6][2], QStringLiteral("b"));

    ASSERT_TRUE(l_.Laden(p).ok);
    EXPECT_EQ(l_.SS.undecodedEntry(1), 0);
    EXPECT_EQ(l_.SS.undecodedEntry(9), 8);
    const QString unveraendert = path(QStringLiteral("unveraendert.SBSt"));
    ASSERT_TRUE(l_.Speichern(unveraendert).isEmpty());
    EXPECT_EQ(l_.SS.undecodedEntry(1), 0) << "saving decodes no row";
    EXPECT_EQ(zk::test::ReadFile(unveraendert), erwartet.Bytes());
    EXPECT_TRUE(zk::test::ReadFile(unveraendert).contains("\nABC\tx\ty\nA\\tB\tM\xc3\xbc\t\\\\\n"));

    l_.SS.setText(2, 8, QStringLiteral("neu"));
    erwartet.zeilen[7][1] = QStringLiteral("neu");
    EXPECT_EQ(l_.SS.text(3, 8), QStringLiteral("b"));
    ASSERT_TRUE(l_.Speichern(p).isEmpty());
    EXPECT_EQ(zk::test::ReadFile(p), erwartet.Bytes());
    // The standard layout: a cell too long for each of its short columns
    // (sex 1 between two tabs of one word, country 2 at the end, postcode
    // 7), and a sound row.
    const auto tabs = [](int n) { return QByteArray(n, '\t'); };
    QByteArray standard = SteuerDatei::Standard().Bytes();
    for (const QByteArray& zeile :
         {"A" + tabs(17) + "mw" + tabs(10), "B" + tabs(27) + "ATX", "C" + tabs(7) + "12345678" + tabs(20),
          "D" + tabs(7) + "1234567" + tabs(10) + "m" + tabs(10) + "AT"})
        standard += zeile + '\n';
    zk::test::WriteFile(p, standard);
    SteuerDatei lang;
    ASSERT_TRUE(SteuerDatei::Lesen(standard, lang).ok);
    EXPECT_EQ(lang.zeilen[0][17], QStringLiteral("m"));
    EXPECT_EQ(lang.zeilen[1][27], QStringLiteral("AT"));
    EXPECT_EQ(lang.zeilen[2][7], QStringLiteral("1234567"));
    ASSERT_TRUE(l_.Laden(p).ok);
    ASSERT_TRUE(l_.Speichern(unveraendert).isEmpty());
    EXPECT_EQ(zk::test::ReadFile(unveraendert), lang.Bytes());

    ASSERT_TRUE(l_.Laden(p).ok);
    l_.Sortieren(1);  // decodes every row and moves them
    EXPECT_EQ(l_.SS.undecodedEntry(1), -1);
    ASSERT_TRUE(l_.Speichern().isEmpty());
    EXPECT_EQ(zk::test::ReadFile(p), l_.Datei().Bytes());
}

TEST_F(Bearbeiten, InsertAndDeleteRows) {
    ASSERT_TRUE(l_.Laden(Datei({QStringLiteral("HUBER")})).ok);
    l_.SS.setActiveCell(2, 1);
    l_.ZeileEinfuegen();
    EXPECT_EQ(l_.SS.maxRows(), 2);
    EXPECT_TRUE(l_.SS.text(1, 1).isEmpty());
    EXPECT_EQ(l_.SS.text(1, 2), QStringLiteral("HUBER"));
    EXPECT_EQ(l_.SS.text(19, 1), QStringLiteral("/prj/P2026"));
    EXPECT_EQ(l_.SS.text(24, 1), QStringLiteral("Musterbau"));
    EXPECT_EQ(l_.SS.text(26, 1), QStringLiteral("TST"));
    for (int c : {20, 21, 22, 23, 25, 27}) EXPECT_TRUE(l_.SS.text(c, 1).isEmpty()) << c;
    EXPECT_TRUE(l_.geaendert);
    EXPECT_TRUE(l_.ZeileLoeschen());
    EXPECT_EQ(l_.SS.maxRows(), 1);
    EXPECT_EQ(l_.SS.text(1, 1), QStringLiteral("HUBER"));
    // The only row stays.
    l_.geaendert = false;
    EXPECT_FALSE(l_.ZeileLoeschen());
    EXPECT_EQ(l_.SS.maxRows(), 1);
    EXPECT_FALSE(l_.geaendert);
}

TEST_F(Bearbeiten, AnAddressAndItsContactPersons) {
    ASSERT_TRUE(l_.Laden(Datei({QStringLiteral("X"), QString(), QStringLiteral("WEG")})).ok);
    qint32 n = Satz(QStringLiteral("HUBER"));
    adr_->GetADR(n);
    l_.AdresseUebernehmen(1, *adr_);
    EXPECT_EQ(l_.SS.text(S::Match, 1), QStringLiteral("HUBER"));
    EXPECT_EQ(l_.SS.text(S::Nam1, 1), QString::fromUtf8("Huber \\ {Bau} Gmbh"));
    EXPECT_EQ(l_.SS.text(S::Land, 1), QStringLiteral("AT"));
    EXPECT_EQ(l_.SS.text(S::ApNam1, 1), QStringLiteral("Hans"));  // the first contact person
    EXPECT_EQ(l_.SS.text(S::ApSex, 1), QStringLiteral("m"));
    // Without contact persons columns 15 to 18 stay.
    n = Satz(QStringLiteral("OHNE"));
    adr_->GetADR(n);
    l_.AdresseUebernehmen(3, *adr_);
    EXPECT_EQ(l_.SS.text(S::Match, 3), QStringLiteral("OHNE"));
    EXPECT_EQ(l_.SS.text(S::ApNam1, 3), QStringLiteral("Vorname"));
    // The contact persons of a row: exact match code only.
    const auto personen = l_.Ansprechpersonen(1, *adr_);
    ASSERT_EQ(personen.size(), 3);
    EXPECT_EQ(personen[1], (std::array<QString, 4>{QStringLiteral("Frau"), QStringLiteral("Eva"),
                                                   QStringLiteral("Egger"), QStringLiteral("w")}));
    l_.AnsprechpersonSetzen(1, personen[1]);
    EXPECT_EQ(l_.SS.text(S::ApNam2, 1), QStringLiteral("Egger"));
    EXPECT_TRUE(l_.Ansprechpersonen(2, *adr_).isEmpty());  // empty match code
    l_.SS.setText(1, 2, QStringLiteral("HUB"));
    EXPECT_TRUE(l_.Ansprechpersonen(2, *adr_).isEmpty());  // no partial search
    // A 26-column file: the address fills columns 1 to 18 only.
    ASSERT_TRUE(l_.Laden(Datei({QStringLiteral("X")}, 26, QStringLiteral("Alt.SBSt"))).ok);
    n = Satz(QStringLiteral("MUELLER"));
    adr_->GetADR(n);
    l_.AdresseUebernehmen(1, *adr_);
    EXPECT_EQ(l_.SS.text(S::Match, 1), QStringLiteral("MUELLER"));
    EXPECT_EQ(l_.SS.maxCols(), 26);
}

TEST_F(Bearbeiten, PastedRowsAreCleanedAndSortAlternatesForTheWindow) {
    ASSERT_TRUE(l_.Laden(Datei({QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A")})).ok);
    QStringList zellen{QString::fromUtf8("müller\r\n"), QStringLiteral("12345678901234"),
                       QStringLiteral("U\x01I\x7f") + QChar(0x85) + QChar(0xe9)};
    l_.geaendert = false;
    l_.ZeileEinfuegenAus(2, zellen);
    EXPECT_EQ(l_.SS.text(1, 2), QString::fromUtf8("MÜLLER"));
    EXPECT_EQ(l_.SS.text(2, 2), QStringLiteral("1234567890"));
    EXPECT_EQ(l_.SS.text(3, 2), QStringLiteral("UI") + QChar(0xe9));  // controls, also beyond ASCII, left out
    EXPECT_EQ(l_.SS.text(5, 2), QStringLiteral("alt C"));             // cells beyond the clipboard stay
    EXPECT_TRUE(l_.geaendert);

    const auto spalte1 = [this] {
        QStringList s;
        for (int r = 1; r <= l_.SS.maxRows(); ++r) s << l_.SS.text(5, r);
        return s.join(u',');
    };
    l_.Sortieren(5);
    EXPECT_EQ(spalte1(), QStringLiteral("alt A,alt B,alt C"));
    l_.Sortieren(5);
    EXPECT_EQ(spalte1(), QStringLiteral("alt C,alt B,alt A"));
    l_.Sortieren(5);
    EXPECT_EQ(spalte1(), QStringLiteral("alt A,alt B,alt C"));
    // After an ascending sort another column sorts descending.
    l_.Sortieren(1);
    EXPECT_EQ(l_.SS.text(1, 1), QString::fromUtf8("MÜLLER"));
}

TEST_F(Bearbeiten, RefreshTakesTheAddressesAndLeavesTheRest) {
    ASSERT_TRUE(l_.Laden(Datei({QStringLiteral("HUBER"), QStringLiteral("GIBTSNICHT"), QString()})).ok);
    int gemeldet = 0;
    l_.Aktualisieren(*adr_, [&](int r, int rows) {
        EXPECT_EQ(rows, 3);
        gemeldet = r;
    });
    EXPECT_EQ(gemeldet, 3);
    EXPECT_EQ(l_.SS.text(S::Nam1, 1), QString::fromUtf8("Huber \\ {Bau} Gmbh"));
    EXPECT_EQ(l_.SS.text(S::Projekt, 1), QStringLiteral("/prj/P2026"));
    EXPECT_EQ(l_.SS.text(S::ApNam1, 1), QStringLiteral("Vorname"));  // contact columns never touched
    EXPECT_EQ(l_.SS.text(S::Nam1, 2), QStringLiteral("alt GIBTSNICHT"));
    EXPECT_TRUE(l_.SS.text(S::Projekt, 2).isEmpty());
    EXPECT_EQ(l_.SS.text(S::Nam1, 3), QStringLiteral("alt "));
    EXPECT_TRUE(l_.geaendert);
    // A file without rows.
    ASSERT_TRUE(l_.Laden(Datei({}, 28, QStringLiteral("Leer.SBSt"))).ok);
    l_.Aktualisieren(*adr_);
    EXPECT_EQ(l_.SS.maxRows(), 0);
}

TEST_F(Bearbeiten, ExportNamesAndHeaderRow) {
    ASSERT_TRUE(l_.Laden(Datei({QStringLiteral("A")})).ok);
    EXPECT_EQ(l_.ExcelName(), folder() + QStringLiteral("/export/Kunden"));
    EXPECT_EQ(l_.CsvName(), folder() + QStringLiteral("/export/Kunden.TXT"));
    const QStringList kopf = l_.KopfZeile();
    ASSERT_EQ(kopf.size(), 28);
    EXPECT_EQ(kopf[27], QStringLiteral("LAND"));
    EXPECT_EQ(kopf[0], QStringLiteral("1"));
}

}  // namespace ADRSBSteuBearbLogikTestDetail
