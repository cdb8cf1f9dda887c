// The report road: the report folders per kind and their listing (hidden
// files left out), and a report run against a recording back end that
// reads "App_Daten" and "Adressen" row by row; without a back end the
// message and nothing run.
#include <QDir>

#include <optional>

#include <gtest/gtest.h>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresses/core/ADRV3Cls.h"
#include "addressprint/core/ReportAuswahlLogik.h"
#include "addressprint/core/ReportDaten.h"
#include "addressprint/core/ReportingBas.h"
#include "addressprint/core/tests/AuswahlTestSupport.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Registry.h"

namespace ReportTestDetail {

using zk::adressdruck::AuswahlZeile;
using zk::reporting::ReportAppData;

// Stands in for the report back end: it says it is there, keeps what the last run was given and
// counts the runs. The data are copied, so a test can look at them after the call has returned.
// The two output parameters of Run stay untouched.
class Aufzeichnung : public zk::reporting::ReportBackEnd {
public:
    bool Vorhanden() const override { return true; }
    bool Run(const QString& d, const ReportAppData& a, const QString& f, QString&, int&) override {
        datei = d;
        daten = a;
        firma = f;
        ++laeufe;
        return true;
    }
    QString datei, firma;
    ReportAppData daten;
    int laeufe = 0;
};

// Builds a register in which MEIER carries every kind of row a report can get: trades, a contact
// person and further addresses, one of which no longer exists. The inherited TearDown closes the
// register that SetUp leaves open for reading.
class Report : public AuswahlTest::Fixture {
protected:
    void SetUp() override {
        AdrEditorTest::Fixture::SetUp();
        // The path must end with a slash, because the folder of a kind is appended to it directly.
        zk::folderSettings().glBerichtPf = folder() + QStringLiteral("/Berichte/");
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        for (const char* m : {"ANDERE", "WEG", "ZWEITE"}) {
            AdrEditorTest::Neu(s, QString::fromLatin1(m));
            // The postcode is "1" and the length of the match code: "16" for ANDERE and ZWEITE,
            // "13" for WEG.
            s.PLZ(QStringLiteral("1%1").arg(qstrlen(m)));
            s.Ort(QStringLiteral("Ort ") + QString::fromLatin1(m));
            ASSERT_TRUE(s.PutADR());
        }
        AdrEditorTest::Neu(s, QStringLiteral("MEIER"));
        s.Nam1(QStringLiteral("Meier GmbH"));
        s.pf(QStringLiteral("PF 1"));
        s.Email(QStringLiteral("m@x.at"));
        s.Bon(7);
        s.s1p(2.5);
        ASSERT_TRUE(s.AnmTxt(QStringLiteral("Notiz")));
        s.DimAdrBraPtr();
        // Lists count from 1, so the first element is an empty filler; the same holds for the
        // further addresses below.
        ASSERT_TRUE(s.PutAdrBra({QString(), QStringLiteral("12"), QStringLiteral("31")}));
        s.DimAnspPers();
        s.apNam1(1, QStringLiteral("Max"));
        s.apGDat(1, QStringLiteral("01.01.1970"));
        ASSERT_TRUE(s.PutAnspPers());
        QList<zk::adr::WeitereAdresse> wa(ADRV3Cls::pAnzWAdr() + 1);
        wa[1] = {QStringLiteral("ANDERE"), QStringLiteral("Lager")};
        wa[2] = {QStringLiteral("WEG"), QStringLiteral("weg")};
        wa[3] = {QStringLiteral("ZWEITE"), QStringLiteral("Büro")};
        ASSERT_TRUE(s.PutwAdr(wa));
        ASSERT_TRUE(s.PutADR());
        // WEG is deleted only after MEIER has been stored with it, so MEIER's second further
        // address names a record that is gone.
        AuswahlTest::Loeschen(s, QStringLiteral("WEG"));
        s.CloseADR();
        Oeffnen();
    }
    // Sets the installation mark that is asked for in addition to the back end; "1" lets a report
    // run, "0" stops it.
    static void Installiert(const char* wert) {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE,
                                 zk::reporting::ReportingBas::InstallationsSchluessel(),
                                 QStringLiteral("Installed"), QString::fromLatin1(wert));
    }
    static AuswahlZeile Zeile(const char* m, bool markiert = true) { return AuswahlTest::Zeile(m, markiert); }
};

TEST_F(Report, FoldersPerKindAndTheirListing) {
    const QString b = zk::folderSettings().glBerichtPf;
    // The folder's number is the kind plus one in three digits: 0 gives "001/" and 3 gives "004/".
    // A kind without a folder gives an empty path, and listing that path gives an empty list.
    EXPECT_EQ(ReportAuswahlLogik::Ordner(0), b + QStringLiteral("001/"));
    EXPECT_EQ(ReportAuswahlLogik::Ordner(3), b + QStringLiteral("004/"));
    EXPECT_TRUE(ReportAuswahlLogik::Ordner(7).isEmpty());
    EXPECT_TRUE(ReportAuswahlLogik::Berichte(ReportAuswahlLogik::Ordner(7)).isEmpty());
    const QString o = ReportAuswahlLogik::Ordner(3);
    EXPECT_TRUE(ReportAuswahlLogik::Berichte(o).isEmpty());  // the folder is not there
    ASSERT_TRUE(QDir().mkpath(o));
    // The files are written out of order and with the extension in both cases: the listing has to
    // sort them, take ".rpt" as well as ".RPT", and leave out the dot file and the text file.
    for (const char* n : {"b.RPT", "a.rpt", ".versteckt.RPT", "c.txt"})
        zk::test::WriteFile(o + QString::fromLatin1(n), "x");
    const QStringList liste = ReportAuswahlLogik::Berichte(o);
    EXPECT_EQ(liste, (QStringList{QStringLiteral("a.rpt"), QStringLiteral("b.RPT")}));
    EXPECT_EQ(ReportAuswahlLogik::BerichtFile(o, liste, QStringLiteral("b.RPT")),
              o + QStringLiteral("b.RPT"));
    // A path is built only for a name that stands in the list. The hidden file exists in the
    // folder but is not listed, so it gives an empty path, as do a name leading out of the folder
    // and an empty one.
    EXPECT_TRUE(ReportAuswahlLogik::BerichtFile(o, liste, QStringLiteral(".versteckt.RPT")).isEmpty());
    EXPECT_TRUE(ReportAuswahlLogik::BerichtFile(o, liste, QStringLiteral("../x.RPT")).isEmpty());
    EXPECT_TRUE(ReportAuswahlLogik::BerichtFile(o, liste, QString()).isEmpty());
}

TEST_F(Report, AppDataAndAddressesReachTheBackEnd) {
    zk::reporting::ReportBackEndSlot::Scope<Aufzeichnung> back;
    Installiert("1");
    zk::programIdentity().gFirma = QStringLiteral("  Firma X ");
    // ZWEITE is in the selection but not marked, so it gets no "A" row of its own; it appears only
    // as a further address of MEIER.
    ASSERT_TRUE(zk::adressdruck::ReportDatenUebergeben(*adr_, {Zeile("MEIER"), Zeile("ZWEITE", false)},
                                                       QStringLiteral("/r/a.RPT")));
    EXPECT_EQ(back->laeufe, 1);
    EXPECT_EQ(back->datei, QStringLiteral("/r/a.RPT"));
    // The firm's name does not travel in this argument; it is a trimmed field of "App_Daten".
    EXPECT_TRUE(back->firma.isEmpty());
    const auto& app = back->daten.quellen.at(QStringLiteral("App_Daten"));
    ASSERT_EQ(app.zeilen.size(), 1);
    EXPECT_EQ(app.zeilen[0].Wert(QStringLiteral("Firma")).toString(), QStringLiteral("Firma X"));
    EXPECT_EQ(app.zeilen[0].Wert(QStringLiteral("User")).toString(), QStringLiteral("TST"));
    const auto& a = back->daten.quellen.at(QStringLiteral("Adressen"));
    // Number, position and type of the fields are checked because report files depend on this
    // layout.
    ASSERT_EQ(a.felder.size(), 43);
    EXPECT_EQ(a.felder[9].name, QStringLiteral("pf"));
    EXPECT_EQ(a.felder[20].typ, zk::reporting::kGanzzahl);
    EXPECT_EQ(a.felder[24].typ, zk::reporting::kGleitkomma);
    QStringList arten;
    for (const auto& z : a.zeilen) arten << z.Wert(QStringLiteral("SaA")).toString();
    // One address becomes ten rows: A is the address itself, and B, P and W are trades, contact
    // persons and further addresses. Each of these groups opens with a row marked 1, so the trades
    // 12 and 31 stand at 2 and 3, the contact person at 5 and the further addresses at 7 to 9.
    EXPECT_EQ(arten.join(' '), QStringLiteral("A B1 B B P1 P W1 W W W"));
    const auto& z = a.zeilen;
    EXPECT_EQ(z[0].Wert(QStringLiteral("pf")).toString().trimmed(), QStringLiteral("PF 1"));
    EXPECT_EQ(z[0].Wert(QStringLiteral("email")).toString().trimmed(), QStringLiteral("m@x.at"));
    EXPECT_EQ(z[0].Wert(QStringLiteral("Bon")).toInt(), 7);
    EXPECT_DOUBLE_EQ(z[0].Wert(QStringLiteral("s1p")).toDouble(), 2.5);
    EXPECT_EQ(z[0].Wert(QStringLiteral("Anm")).toString(), QStringLiteral("Notiz"));
    EXPECT_EQ(z[3].Wert(QStringLiteral("Nr")).toString().trimmed(), QStringLiteral("31"));
    // The row kinds share the same columns with different contents: a contact person's date of
    // birth stands in "PLZ", and a further address has its match code in "Nr" and its label in
    // "Anm".
    EXPECT_EQ(z[5].Wert(QStringLiteral("PLZ")).toString().trimmed(), QStringLiteral("01.01.1970"));
    // The further addresses: the gone one takes nothing of the row before it.
    EXPECT_EQ(z[7].Wert(QStringLiteral("Ort")).toString().trimmed(), QStringLiteral("Ort ANDERE"));
    EXPECT_EQ(z[8].Wert(QStringLiteral("Nr")).toString().trimmed(), QStringLiteral("WEG"));
    // Row 7 just before has the town "Ort ANDERE" and the postcode "16"; neither may remain here,
    // while the match code WEG is still shown.
    EXPECT_TRUE(z[8].Wert(QStringLiteral("Ort")).toString().trimmed().isEmpty());
    EXPECT_TRUE(z[8].Wert(QStringLiteral("PLZ")).toString().trimmed().isEmpty());
    EXPECT_EQ(z[9].Wert(QStringLiteral("Anm")).toString().trimmed(), QString::fromUtf8("Büro"));
}

// Back end and installation mark are both needed, so each half takes away one of them and expects
// the same message. The expectation is set before each call, as the message appears during it.
TEST_F(Report, WithoutABackEndTheMessageAndNothingRun) {
    Installiert("1");
    ui().expectMessage(zk::Txt(45205));
    EXPECT_FALSE(zk::adressdruck::ReportDatenUebergeben(*adr_, {Zeile("MEIER")}, QStringLiteral("/r/a.RPT")));
    // Declared only here, so that the first call above really runs without a back end.
    zk::reporting::ReportBackEndSlot::Scope<Aufzeichnung> back;
    Installiert("0");
    ui().expectMessage(zk::Txt(45205));
    EXPECT_FALSE(zk::adressdruck::ReportDatenUebergeben(*adr_, {Zeile("MEIER")}, QStringLiteral("/r/a.RPT")));
    // The recorder reports itself as present, so it is the mark "0" alone that kept Run from being
    // called.
    EXPECT_EQ(back->laeufe, 0);
}

}  // namespace ReportTestDetail
