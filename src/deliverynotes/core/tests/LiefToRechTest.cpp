// Invoices from delivery notes: the take-over records, the invoice header
// with its number and addresses, and both runs with their protocols.
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/records/TakeOverRecords.h"
#include "base/storage/KeyedFile.h"
#include "deliverynotes/core/LiefToRechKopf.h"
#include "deliverynotes/core/LiefToRechSammeln.h"
#include "deliverynotes/core/Zk4LiefToRechLogik.h"
#include "deliverynotes/core/tests/LiefToRechTestSupport.h"
#include "documents/core/Rechnungslegungsgesetz.h"
#include "pricelist/core/clsZk4PreisGrLa.h"
#include "testsupport/FaultyFileIo.h"

namespace LiefToRechTestDetail {

namespace L = zk::deliverynotes;

class LiefToRechTest : public LiefToRechHilfe::Fixture {
protected:
    // The customers: HUBER plain, MAIER with the separate invoice recipient ZENTRALE.
    void kunden() {
        adresse({QStringLiteral("HUBER"),
                 QStringLiteral("Huber Bau"),
                 {},
                 QStringLiteral("ATU1234567890123"),
                 QStringLiteral("M-77"),
                 14,
                 3});
        adresse({QStringLiteral("MAIER"), QStringLiteral("Maier Haus"), QStringLiteral("ZENTRALE")});
        adresse({QStringLiteral("ZENTRALE"), QStringLiteral("Maier Zentrale"), {}, {}, {}, 10, 2});
    }
    L::LaufErgebnis laufen(const L::UebernahmeOptionen& o, const QString& nummer,
                           const std::function<void(clsZk4PreisGrLa&)>& preise = {}) {
        Zk4LiefToRechLogik logik;
        EXPECT_TRUE(logik.Oeffnen());
        logik.Preise().pAnbotNr = QStringLiteral("PREIS");
        if (preise) preise(logik.Preise());
        return logik.Ausfuehren(grid, o, nummer, ui());
    }
};

TEST_F(LiefToRechTest, CollectionTakesLinesByTypeAndSortsThemByKey) {
    note(QStringLiteral("0002"), QStringLiteral("HUBER"), 15000,
         {zeile(QStringLiteral("*"), {}, 0), zeile({}, QStringLiteral("A1"), 2),
          zeile(QStringLiteral("T"), {}, 0), zeile(QStringLiteral("U"), {}, 0),
          zeile(QStringLiteral("O"), QStringLiteral("A2"), 1),
          zeile(QStringLiteral("Z"), QStringLiteral("Z9"), 4),
          zeile(QStringLiteral("SZ"), QStringLiteral("A3"), 5)});
    note(QStringLiteral("0001"), QStringLiteral("HUBER"), 15001, {zeile({}, QStringLiteral("A1"), 1)});
    note(QStringLiteral("0003"), {}, 15002, {zeile({}, QStringLiteral("A1"), 1)});
    note(QStringLiteral("0004"), QStringLiteral("HUBER"), 15003, {zeile({}, QStringLiteral("A1"), 1)},
         QStringLiteral("R-1"));
    markieren({"0001", "0002", "0003", "0004"});
    grid.setRowHidden(1, true);  // a marked row the filter hides still counts
    LieferscheinTest::Liste liste(projekt);
    L::RechnungsDateien d{0, 0, liste.d.folgeKanal, liste.d.hoechster, liste.d.kopfKanal, liste.d.letzter};

    struct Fall {
        bool detail, textzeilen;
        QStringList erwartet;  // note/line/type of each record, in order
    };
    const Fall faelle[] = {
        {true,
         false,
         {"0003/0001/ ", "0001/0001/ ", "0002/0002/ ", "0002/0005/O", "0002/0006/Z", "0002/0007/ "}},
        {true,
         true,
         {"0003/0001/ ", "0001/0001/ ", "0002/0002/ ", "0002/0003/T", "0002/0005/O", "0002/0006/Z",
          "0002/0007/ "}},
        {false,
         false,
         {"0003/0001/ ", "0001/0001/ ", "0002/0002/ ", "0002/0005/O", "0002/0007/ ", "0002/0006/Z"}},
    };
    for (const Fall& f : faelle) {
        L::UebernahmeOptionen o;
        o.detail = f.detail;
        o.textzeilen = f.textzeilen;
        const std::vector<QByteArray> saetze = L::LieferscheinZeilenSammeln(grid, d, o);
        QStringList ist;
        for (const QByteArray& b : saetze) {
            ASSERT_EQ(b.size(), f.detail ? 127 : 123);
            if (f.detail) {
                const auto s = GLTyp::LiefToRechSatz::fromBytes(b);
                ist << s.LiefNr.trimmed() + u'/' + s.ZeileNr + u'/' + s.ZTyp;
            } else {
                const auto s = GLTyp::LiefToRechSummenSatz::fromBytes(b);
                ist << s.LiefNr.trimmed() + u'/' + s.ZeileNr + u'/' + s.ZTyp;
            }
        }
        EXPECT_EQ(ist, f.erwartet) << "detail " << f.detail << " text lines " << f.textzeilen;
    }
    // One record byte for byte: customer, blank, note, line, article, type, text, flag, quantity, ...
    L::UebernahmeOptionen o;
    const QByteArray b = L::LieferscheinZeilenSammeln(grid, d, o).at(2);
    QByteArray soll = "HUBER     " + QByteArray(10, ' ') + "0002      0002" + "A1             " + " " +
                      QByteArray("Bez A1").leftJustified(43, ' ') + "W" + zk::MKD(2) + "Stk " + zk::MKD(3) +
                      zk::MKL(0) + zk::MKL(0) + "V" + zk::MKL(15000);
    EXPECT_EQ(b, soll);
}

TEST_F(LiefToRechTest, TheTakeOverFileIsPrivateUniqueAndGoesWithItsRun) {
    QString pfad;
    {
        L::UebernahmeDatei a, b;
        ASSERT_TRUE(a.Schreiben({QByteArray(127, 'x'), QByteArray(127, 'y')}));
        ASSERT_TRUE(b.Schreiben({}));
        pfad = a.Pfad();
        EXPECT_NE(a.Pfad(), b.Pfad()) << "two runs never share the file";
        EXPECT_TRUE(pfad.startsWith(zk::folderSettings().glTmpPf));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(pfad).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        EXPECT_EQ(a.Anzahl(), 2);
        EXPECT_EQ(a.Satz(2), QByteArray(127, 'y'));
        EXPECT_TRUE(a.Satz(3).isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(pfad));
}

TEST_F(LiefToRechTest, TheNumberIsTakenAdvancedOnceOrRefused) {
    rechnung(QStringLiteral("0005"));
    rechnung(QStringLiteral("0009"));
    LieferscheinTest::Datei r(projekt + QStringLiteral(".Z5R"), 100);
    L::RechnungsDateien d{r.kanal, r.letzter};
    EXPECT_EQ(L::RechnungsNummerPruefen(QStringLiteral(" 0006 "), d, ui()), QStringLiteral("0006"));
    EXPECT_EQ(L::RechnungsNummerPruefen(QStringLiteral("0005"), d, ui()), QStringLiteral("0010"))
        << "after the highest number, not after the one given";
    EXPECT_EQ(L::RechnungsNummerPruefen(QStringLiteral("   "), d, ui()), QString());
    EXPECT_TRUE(ui().shownMessages().empty());
    rechnung(QStringLiteral("ZZZZZZZZZZ"));
    ui().expectMessage(QStringLiteral("bereits vorhanden.\r\nRechnung kann nicht generiert werden !"));
    EXPECT_EQ(L::RechnungsNummerPruefen(QStringLiteral("0005"), d, ui()), QString())
        << "no number after the highest fits the field";
}

TEST_F(LiefToRechTest, TheAddressesComeFromTheRegisterWithTheInvoiceRecipientOnRequest) {
    kunden();
    ADRV3Cls adr;
    ASSERT_TRUE(adr.OpenADR(102));
    LieferscheinTest::Datei f(projekt + QStringLiteral(".Z5F"), 200);
    L::RechnungsDateien d{0, 0, f.kanal, f.letzter};
    struct Fall {
        const char* kunde;
        std::optional<int> antwort;  // the invoice-recipient question
        const char* kdNr;
        const char* rAdr1;
        const char* lKdNr;
        bool kette;
    };
    const Fall faelle[] = {
        {"HUBER", std::nullopt, "HUBER", "Huber Bau", "", true},
        {"MAIER", zk::MsgAnswer::vbNo, "MAIER", "Maier Haus", "", true},
        {"MAIER", zk::MsgAnswer::vbYes, "ZENTRALE", "Maier Zentrale", "MAIER", true},
        {"NIEMAND", std::nullopt, "NIEMAND", "Adresse nicht gefunden", "", false},
    };
    for (const Fall& c : faelle) {
        if (c.antwort) ui().expectMessage(QStringLiteral("Rechnungsmatch"), *c.antwort);
        GLTyp::RechnungKopf k;
        QString name;
        ASSERT_TRUE(L::RechnungsadresseSetzen(k, QString::fromLatin1(c.kunde), adr, d, ui(), &name));
        ui().verifyAllUsed();
        EXPECT_EQ(k.KdNr.trimmed(), QString::fromLatin1(c.kdNr)) << c.kunde;
        EXPECT_EQ(k.RAdr1.trimmed(), QString::fromUtf8(c.rAdr1)) << c.kunde;
        EXPECT_EQ(k.LKdNr.trimmed(), QString::fromLatin1(c.lKdNr)) << c.kunde;
        EXPECT_EQ(k.PtrDrOpt > 0, c.kette) << c.kunde;
        EXPECT_EQ(name, c.kette ? QString::fromUtf8(c.rAdr1) : QString()) << c.kunde;
    }
    // A 16-character VAT number is split, the member number goes into block L's second town line.
    GLTyp::RechnungKopf k;
    ASSERT_TRUE(L::RechnungsadresseSetzen(k, QStringLiteral("HUBER"), adr, d, ui()));
    EXPECT_EQ(k.UIDNr, QStringLiteral("ATU123456789"));
    EXPECT_EQ(k.UIDNr2, QStringLiteral("0123"));
    EXPECT_TRUE(k.LOrt2.trimmed().isEmpty()) << "block L stays as it was without the recipient question";
    EXPECT_EQ(k.RStr.trimmed(), QStringLiteral("Hauptstraße 1"));
    EXPECT_TRUE(k.RAdr3.trimmed().isEmpty());
    // The print options: line 1 the defaults, line 2 the three payment terms.
    const QStringList z = lesen(k.PtrDrOpt, " ", 149, QString());
    ASSERT_EQ(z.size(), 2);
    QByteArray eins(149, '\0');
    for (int von : {29, 62, 103}) eins.replace(von - 1, 25, QByteArray(25, ' '));
    for (int p : {1, 3, 5, 7, 9, 136, 138}) eins.replace(p - 1, 2, zk::MKI(-1));
    eins.replace(10, 2, zk::MKI(2));
    EXPECT_EQ(L::DruckOptionenZeile1(), eins);
    const QByteArray zwei = L::DruckOptionenZeile2(14, 3, 30, 0, 60, 1.5);
    EXPECT_EQ(zwei.left(10), zk::MKI(14) + zk::MKD(3));
    EXPECT_EQ(zwei.mid(20, 10), zk::MKI(60) + zk::MKD(1.5));
    EXPECT_EQ(zk::ToAnsi(lesenRoh(k.PtrDrOpt)), eins + zwei);
    adr.CloseADR();
}

}  // namespace LiefToRechTestDetail
