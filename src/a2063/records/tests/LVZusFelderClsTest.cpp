// The additional fields of a position of a bill of quantities: the record's
// bytes in its three chain lines, reading back, blocks reused, reserved
// places kept, empty records not written, and the helpers of the order
// references, the extended LB number and the two switches.
#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include "a2063/records/LVZusFelderCls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "base/storage/Chains.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/Fixture.h"

namespace LVZusFelderClsTestDetail {

const QString kBesitzer = QStringLiteral("01.02.0030A").leftJustified(14);

class LVZusFelderClsTest : public zk::test::Fixture {
protected:
    void SetUp() override {
        pfad_ = path(QStringLiteral("BAU.PLT"));
        ASSERT_TRUE(BIBModul01::DB_Open(pfad_, 200, kanal_, hoechster_, offen_));
    }
    void TearDown() override { BIBModul01::DB_Close(kanal_, offen_); }

    // The chain at `anfang` as stored, its lines joined.
    QByteArray roh(qint32 anfang, qint16* zeilenAnzahl = nullptr) {
        QStringList zeilen(101);
        QList<qint32> bloecke(102, 0);
        bloecke[1] = anfang;
        qint16 anzahl = 0;
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(1, QString(), 103, QStringLiteral("F"), kBesitzer, kanal_,
                                              hoechster_, zeilen, bloecke, anzahl));
        if (zeilenAnzahl) *zeilenAnzahl = anzahl;
        QByteArray b;
        for (int i = 1; i <= anzahl; ++i) b += zk::ToAnsi(zeilen.at(i));
        return b;
    }
    // Writes `bytes` as the record's chain (the first 282 of 309 in 3 lines).
    qint32 rohSchreiben(const QByteArray& bytes) {
        const QByteArray voll = bytes.leftJustified(309, '\0', true);
        QStringList zeilen{QString()};
        for (int i = 0; i < 3; ++i) zeilen << zk::FromAnsi(voll.mid(i * 103, 103));
        QList<qint32> bloecke(5, 0);
        qint16 anzahl = 3;
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(2, QString(), 103, QStringLiteral("F"), kBesitzer, kanal_,
                                              hoechster_, zeilen, bloecke, anzahl));
        return bloecke[1];
    }

    QString pfad_;
    qint16 kanal_ = 0;
    qint32 hoechster_ = 0;
    bool offen_ = false;
};

TEST_F(LVZusFelderClsTest, EveryFieldAtItsPlaceAndReadBack) {
    LVZusFelderCls z;
    z.AuftragsNummer(QStringLiteral("A-1"));
    z.BestellNummer(QString(35, QLatin1Char('b')));  // cut to 30
    z.SD_Auftrag(QStringLiteral("SD 7"));
    z.SD_AuftragPos(QStringLiteral("0010"));
    z.SAP_Bestellnr(QStringLiteral("4500012345"));
    z.ZIZO_Gliederung(QStringLiteral("LG"));
    z.ZIZO_PNr(QStringLiteral("010203"));
    z.ZIZO_Variante(QStringLiteral("V"));
    z.ZIZO_ExcelZeile(513);
    z.CO_Auftrag(QStringLiteral("Kostenträger"));
    z.A2063KommentarPtr(12);
    z.A2063LangtextPtr(-1);
    z.A2063AenderungenPtr(70000);
    z.A2063LangtextZwSprPtr(261);
    z.LeistungsmeldungVidivu_PSP(QStringLiteral("P.1.2"));
    z.LeistungsmeldungVidivu_Status(QStringLiteral("OK"));
    z.LeistungsmeldungVidivu_Risk(QStringLiteral("R1"));
    z.LBPosNrErweiterung(QStringLiteral("ABC"));
    qint32 ptr = 0;
    ASSERT_TRUE(z.WriteLVZuatzFelder(kBesitzer, ptr, kanal_, hoechster_));
    ASSERT_GE(ptr, 2);

    qint16 zeilen = 0;
    const QByteArray b = roh(ptr, &zeilen);
    EXPECT_EQ(zeilen, 3);
    ASSERT_EQ(b.size(), 309);
    EXPECT_EQ(b.mid(282), QByteArray(27, '\0')) << "the last line filled with 0 bytes";
    struct Feld {
        int pos;
        QByteArray bytes;
    };
    const Feld felder[] = {
        {1, QByteArray("A-1").leftJustified(30)},
        {31, QByteArray(30, 'b')},
        {151, "LG"},
        {153, QByteArray(8, ' ')},  // reserved, blank in a new record
        {161, QByteArray("010203").leftJustified(14)},
        {181, "V"},
        {191, QByteArray::fromHex("01020000")},
        {195, zk::ToAnsi(QStringLiteral("Kostenträger")).leftJustified(30)},
        {225, QByteArray::fromHex("0c000000ffffffff70110100")},
        {237, QByteArray::fromHex("05010000")},
        {241, QByteArray("P.1.2").leftJustified(15)},
        {256, "OKR1"},
        {260, QByteArray("ABC").leftJustified(23)},
    };
    for (const Feld& f : felder) EXPECT_EQ(b.mid(f.pos - 1, f.bytes.size()), f.bytes) << "position " << f.pos;

    LVZusFelderCls neu;
    qint32 hoechster = 0;
    neu.ReadLVZuatzFelder(ptr, kBesitzer, kanal_, hoechster);
    EXPECT_EQ(hoechster, hoechster_);
    EXPECT_EQ(neu.AuftragsNummer(), QStringLiteral("A-1"));
    EXPECT_EQ(neu.BestellNummer(), QString(30, QLatin1Char('b')));
    EXPECT_EQ(neu.SD_Auftrag(), QStringLiteral("SD 7"));
    EXPECT_EQ(neu.SD_AuftragPos(), QStringLiteral("0010"));
    EXPECT_EQ(neu.SAP_Bestellnr(), QStringLiteral("4500012345"));
    EXPECT_EQ(neu.ZIZO_Gliederung(), QStringLiteral("LG"));
    EXPECT_EQ(neu.ZIZO_PNr(), QStringLiteral("010203"));
    EXPECT_EQ(neu.ZIZO_Variante(), QStringLiteral("V"));
    EXPECT_EQ(neu.ZIZO_ExcelZeile(), 513);
    EXPECT_EQ(neu.CO_Auftrag(), QStringLiteral("Kostenträger"));
    EXPECT_EQ(neu.A2063KommentarPtr(), 12);
    EXPECT_EQ(neu.A2063LangtextPtr(), 0) << "a negative chain start reads 0";
    EXPECT_EQ(neu.A2063AenderungenPtr(), 70000);
    EXPECT_EQ(neu.A2063LangtextZwSprPtr(), 261) << "the 0 bytes before the blanks are not lost";
    EXPECT_EQ(neu.LeistungsmeldungVidivu_PSP(), QStringLiteral("P.1.2"));
    EXPECT_EQ(neu.LeistungsmeldungVidivu_Status(), QStringLiteral("OK"));
    EXPECT_EQ(neu.LeistungsmeldungVidivu_Risk(), QStringLiteral("R1"));
    EXPECT_EQ(neu.LBPosNrErweiterung(), QStringLiteral("ABC"));
}

TEST_F(LVZusFelderClsTest, RewriteReusesItsBlocksAndKeepsReservedPlaces) {
    QByteArray satz = LVZusFelderCls::LeererSatz();
    satz.replace(160, 14, QByteArray("12345678901234"));  // ZIZO_PNr of 14 characters
    satz.replace(152, 8, QByteArray("RESERVE1"));         // reserved 153-160
    satz.replace(174, 6, QByteArray("RES2.."));           // reserved 175-180
    satz.replace(181, 9, QByteArray("RESERVE3."));        // reserved 182-190
    satz.replace(190, 4, QByteArray(4, ' '));             // an Excel row of four blanks
    const qint32 ptr = rohSchreiben(satz);
    const qint32 hoechster = hoechster_;

    LVZusFelderCls z;
    qint32 h = 0;
    z.ReadLVZuatzFelder(ptr, kBesitzer, kanal_, h);
    EXPECT_EQ(z.ZIZO_ExcelZeile(), 0) << "four blanks read as 0";
    EXPECT_EQ(z.ZIZO_PNr(), QStringLiteral("12345678901234"));
    z.ZIZO_PNr(QStringLiteral("12"));
    for (int n = 0; n < 2; ++n) {
        qint32 p = ptr;
        ASSERT_TRUE(z.WriteLVZuatzFelder(kBesitzer, p, kanal_, hoechster_));
        EXPECT_EQ(p, ptr) << "the old first block";
        EXPECT_EQ(hoechster_, hoechster) << "no new block";
    }
    const QByteArray b = roh(ptr);
    EXPECT_EQ(b.mid(160, 14), QByteArray("12").leftJustified(14));
    EXPECT_EQ(b.mid(152, 8), QByteArray("RESERVE1"));
    EXPECT_EQ(b.mid(174, 6), QByteArray("RES2.."));
    EXPECT_EQ(b.mid(181, 9), QByteArray("RESERVE3."));
}

TEST_F(LVZusFelderClsTest, EmptyRecordsAreNotWrittenAndReadEmpty) {
    LVZusFelderCls z;
    qint32 ptr = 0;
    const qint32 vorher = hoechster_;
    ASSERT_TRUE(z.WriteLVZuatzFelder(kBesitzer, ptr, kanal_, hoechster_));
    EXPECT_EQ(ptr, 0);
    EXPECT_EQ(hoechster_, vorher) << "nothing written";

    // An object that read a record reads empty fields from no record.
    z.AuftragsNummer(QStringLiteral("X"));
    z.A2063LangtextPtr(40);
    ASSERT_TRUE(z.WriteLVZuatzFelder(kBesitzer, ptr, kanal_, hoechster_));
    qint32 h = 0;
    LVZusFelderCls leser;
    leser.ReadLVZuatzFelder(ptr, kBesitzer, kanal_, h);
    EXPECT_EQ(leser.A2063LangtextPtr(), 40);
    for (qint32 keiner : {0, 1, -3}) {
        leser.ReadLVZuatzFelder(keiner, kBesitzer, kanal_, h);
        EXPECT_EQ(leser.AuftragsNummer(), QString()) << keiner;
        EXPECT_EQ(leser.A2063LangtextPtr(), 0) << keiner;
        EXPECT_EQ(leser.LBPosNrErweiterung(), QString()) << keiner;
    }

    // Blanking every field of a stored record unlinks it.
    z.AuftragsNummer(QString());
    z.A2063LangtextPtr(0);
    qint32 p = ptr;
    ASSERT_TRUE(z.WriteLVZuatzFelder(kBesitzer, p, kanal_, hoechster_));
    EXPECT_EQ(p, 0);
}

TEST_F(LVZusFelderClsTest, ExtendedLBNumberSplitAndJoined) {
    struct Fall {
        QString wert;
        const char* nummer;
        QString erweiterung;
        const char* verbunden;
    };
    const Fall faelle[] = {
        {QStringLiteral("12"), "12     ", QString(23, QLatin1Char(' ')), "12            "},
        {QStringLiteral("1234567"), "1234567", QString(23, QLatin1Char(' ')), "1234567       "},
        {QStringLiteral("123456789"), "1234567", QStringLiteral("89"), "123456789     "},
        {QStringLiteral("123456789A"), "1234567", QStringLiteral("89A"), "123456789A    "},
        {QString(30, QLatin1Char('x')), "xxxxxxx", QString(23, QLatin1Char('x')), "xxxxxxxxxxxxxx"},
        {QString(31, QLatin1Char('x')), "       ", QString(23, QLatin1Char(' ')), "              "},
        {QString(), "       ", QString(23, QLatin1Char(' ')), "              "},
    };
    for (const Fall& f : faelle) {
        LVZusFelderCls z;
        z.LBPosNrErweiterung(QStringLiteral("vorher"));
        QString lbp = QStringLiteral("ALT    ");
        z.SetExtendedLBNummer(f.wert, lbp);
        EXPECT_EQ(lbp, QString::fromLatin1(f.nummer)) << f.wert.toStdString();
        EXPECT_EQ(z.LBPosNrErweiterung(), f.erweiterung) << f.wert.toStdString();
        EXPECT_EQ(z.GetExtendedLBNummer(lbp), QString::fromLatin1(f.verbunden)) << f.wert.toStdString();
    }
}

TEST(LVZusFelderClsOrders, LabelsFoundExactlyAtTheirFirstPlace) {
    using F = QString (*)(const QString&);
    struct Fall {
        F f;
        const char* zeile;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {&LVZusFelderCls::ParseZiZUBestellnummer, "xx Bestellung 4500012345678 Rest", "45000123456"},
        {&LVZusFelderCls::ParseZiZUBestellnummer, "xx bestellung 4500012345678", ""},
        {&LVZusFelderCls::ParseZiZUBestellnummer, "Bestellung", ""},
        {&LVZusFelderCls::ParseZiZUBestellnummer, "Bestellung:1234", "1234"},
        {&LVZusFelderCls::ParseZiZUAuftragsnummer, "CO-Auftrag: 111 CO-Auftrag: 222", "111 CO-Auftr"},
        {&LVZusFelderCls::ParseOeBBSDAuftrag, "SD-Auftragspos: 0010", ""},
        {&LVZusFelderCls::ParseOeBBSDAuftragpos, "SD-Auftragspos: 0010", "0010"},
        {&LVZusFelderCls::ParseOeBBSDAuftrag, "SD-Auftrag: 4711 SD-Auftragspos: 0010", "4711 SD-Auft"},
        {&LVZusFelderCls::ParseOeBBSDAuftragpos, "SD-Auftrag: 4711 SD-Auftragspos: 0010", "0010"},
        {&LVZusFelderCls::ParseOeBBSAPBerstellnr, "SAP-Bestellnr: 4500000001 und mehr", "4500000001 und m"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.f(QString::fromLatin1(f.zeile)), QString::fromLatin1(f.ergebnis)) << f.zeile;
}

TEST_F(LVZusFelderClsTest, SwitchesReadOnceFromTheMachineHive) {
    struct Fall {
        QVariant wert;
        bool an;
    };
    const Fall faelle[] = {{QVariant(), false},          {QStringLiteral(""), false},
                           {QStringLiteral("0"), false}, {QStringLiteral("1"), true},
                           {QStringLiteral("-1"), true}, {QStringLiteral("ja"), false}};
    const QString key = zk::programIdentity().gProgramKey;
    for (const Fall& f : faelle) {
        if (f.wert.isValid()) {
            BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, key, QStringLiteral("VUVFeatures"),
                                     f.wert);
            BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, key, QStringLiteral("VIDIVUFeatures"),
                                     f.wert);
        }
        const LVZusFelderCls z;
        EXPECT_EQ(z.ZiZUReg(), f.an) << f.wert.toString().toStdString();
        EXPECT_EQ(z.VidivuReg(), f.an) << f.wert.toString().toStdString();
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_LOCAL_MACHINE, key, QStringLiteral("VUVFeatures"),
                                 QStringLiteral("0"));
        EXPECT_EQ(z.ZiZUReg(), f.an) << "kept for the object's life";
    }
}

// The blank form byte for byte: 282 blanks, 0 bytes for the Excel row
// (191-194) and the four chain starts (225-240).
TEST(LVZusFelderClsBlank, BlanksWithZeroBytesForTheLongs) {
    QByteArray erwartet(282, ' ');
    erwartet.replace(190, 4, QByteArray(4, '\0'));
    erwartet.replace(224, 16, QByteArray(16, '\0'));
    EXPECT_EQ(LVZusFelderCls::LeererSatz().toHex(), erwartet.toHex());
}

}  // namespace LVZusFelderClsTestDetail
