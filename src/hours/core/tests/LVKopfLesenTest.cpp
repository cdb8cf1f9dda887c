// The reader of a bill of quantities' header: the values it leaves, the
// repairs it writes back (currency, numbering mask, a bad surcharge chain
// head) and the surcharge table with its sums.
#include <QList>
#include <QStringList>
#include <QtEndian>

#include <gtest/gtest.h>

#include "a2063/records/LVKopfLesen.h"
#include "a2063/records/LVZuschlagTabelle.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/NumberSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "hours/core/ExImSatzRoutinen.h"
#include "hours/core/LVArten.h"
#include "testsupport/Fixture.h"

namespace LVKopfLesenTestDetail {

// A header record with fields put at their positions from 1.
struct Kopf {
    // Fields that are not set stay blank, and that is no zero for numbers: two blanks read as a
    // 16-bit number give 0x2020 = 8224. Tests that need a 0 have to put it.
    QByteArray b = QByteArray(384, ' ');
    // Replaces as many bytes as `t` has, so the record keeps its 384 bytes and a shorter text
    // leaves the blanks behind it. Like the other setters it returns the record itself, so calls
    // can be chained.
    Kopf& text(int pos, const QByteArray& t) {
        b.replace(pos - 1, t.size(), t);
        return *this;
    }
    Kopf& i16(int pos, qint16 v) {
        qToLittleEndian<qint16>(v, b.data() + pos - 1);
        return *this;
    }
    Kopf& i32(int pos, qint32 v) {
        qToLittleEndian<qint32>(v, b.data() + pos - 1);
        return *this;
    }
    Kopf& f64(int pos, double v) {
        qToLittleEndian<double>(v, b.data() + pos - 1);
        return *this;
    }
};

// A line of the chain "Z": name at 7, rate at 47, kind at 63, values at 64.
QString Zuschlag(const char* name, double satz) {
    // Offsets are one less than the positions: the name at position 7 starts at offset 6. The
    // length of 117 has to match the one the chain is written with below.
    QByteArray z(117, ' ');
    z.replace(6, qsizetype(qstrlen(name)), name);
    qToLittleEndian<double>(satz, z.data() + 46);
    z[62] = 'P';
    qToLittleEndian<double>(2.5, z.data() + 63);
    // The chain layer takes its lines as text, so the packed numbers travel as characters of the
    // ANSI code page.
    return zk::FromAnsi(z);
}

class LVKopfLesenTest : public zk::test::Fixture {
protected:
    // The reader gets only the channel of the ".PLV", so the surcharge chain in the ".PK7" has to
    // be found through the project's path. Both files therefore use the same base name.
    void SetUp() override { zk::currentProject().gProjekt = path(QStringLiteral("BAU")); }
    void TearDown() override { BIBModul01::DB_Close(kanal_, offen_); }

    // The project's ".PLV" with records 2, 4, 5, 17 and a first position of
    // level `kenn`; the chain "Z" of `zuschlaege` in its ".PK7".
    void lv(Kopf r2, Kopf r4, Kopf r5 = {}, Kopf r17 = {}, const char* kenn = "OG",
            const QStringList& zuschlaege = {}) {
        // The chain is written first because record 4 has to hold its first block at position 125
        // before it is stored. `r4` is a copy, so the caller's record stays as it was.
        if (!zuschlaege.isEmpty()) r4.i32(125, zuschlagKette(zuschlaege));
        QString p = path(QStringLiteral("BAU.PLV"));
        ASSERT_TRUE(BIBModul01::DB_Open(p, 100, kanal_, letzter_, offen_));
        // Every record from 2 to 41 is written, blank where nothing is given, so a test that calls
        // this in a loop finds nothing left from the case before.
        for (qint32 n = 2; n <= 41; ++n) {
            QByteArray b(384, ' ');
            if (n == 2) b = r2.b;
            if (n == 4) b = r4.b;
            if (n == 5) b = r5.b;
            if (n == 17) b = r17.b;
            if (n == 41) b.replace(0, 2, kenn);
            ASSERT_TRUE(zk::storage::PutRecord(kanal_, n, b).ok());
        }
        // The file has to know its highest record too, not just the fixture's member.
        ASSERT_TRUE(BIBModul01::DB_PutIndex(41, kanal_));
        letzter_ = 41;
    }
    qint32 zuschlagKette(const QStringList& zeilen) {
        // Lines and blocks count from 1, so an empty entry fills index 0. Three surcharges give
        // four entries and a block list of five.
        QStringList z{QString()};
        z << zeilen;
        QList<qint32> bloecke(z.size() + 1, 0);
        qint16 k = 0, anzahl = static_cast<qint16>(zeilen.size());
        qint32 hoechster = 0;
        const QString pk7 = path(QStringLiteral("BAU.PK7"));
        // `k` and `hoechster` pass from this call to the next one, which writes the lines.
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(0, pk7, 117, {}, {}, k, hoechster, z, bloecke, anzahl));
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(2, pk7, 117, QStringLiteral("Z"), {}, k, hoechster, z, bloecke,
                                              anzahl));
        BIBModul01::DB_Close(k, false);
        return bloecke[1];
    }
    // Reads from the file, not from the values in memory, to show what a repair has really
    // written. The channel must still be open.
    QByteArray gespeichert(qint32 satz, int pos, int laenge) {
        QByteArray b(384, '\0');
        EXPECT_TRUE(zk::storage::GetRecord(kanal_, satz, b).ok());
        return b.mid(pos - 1, laenge);
    }

    qint16 kanal_ = 0;
    qint32 letzter_ = 0;
    bool offen_ = false;
};

TEST_F(LVKopfLesenTest, HeaderValuesAndTheirRules) {
    // The fields beginning with `erw` are the expected results of the same settings, and `namen`
    // is how many name fields the case fills.
    struct Fall {
        const char* waehrung;
        const char* waehrungDanach;  // as record 2 holds it afterwards
        qint16 modus, stdNk, projNk, posNk, abrNk, rechenNk, art;
        qint16 erwStdNk, erwProjNk, erwPosNk, erwAbrNk, erwRechenNk, erwArt;
        int namen;
        qint16 erwNamen;
    };
    // In the first row the project's decimals of 1 are raised to the default of 3, while the 4 of
    // the second row stays above its default of 2. A header without any names still counts as one.
    const Fall faelle[] = {
        // a lower-case ÖS after blanks becomes ATS, in the file too
        {"  \xf6s  ", "ATS   ", 1, 3, 1, 3, 3, 6, 4, 3, 3, 3, 3, 6, 4, 2, 2},
        {"      ", "ATS   ", 1, 2, 4, 2, 2, 8, 10, 2, 4, 2, 2, 8, 10, 0, 1},
        // the exchange mode sets both decimals to 2; values outside give their defaults
        {"EUR   ", "EUR   ", 2, 3, 4, 7, 5, 9, 11, 2, 2, 2, 2, 4, 1, 4, 4},
        {"EUR   ", "EUR   ", 1, 5, 9, 1, 0, 3, 0, 2, 2, 2, 2, 4, 1, 1, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.waehrung);
        Kopf r2, r4, r5;
        r2.text(1, "LV-77").text(13, "Umbau Schule").text(56, "Zweiter Teil").text(99, "  Baumeister  ");
        const char* namen[] = {"Lohn", "Sonst", "Geraet", "Fremd"};
        // Each name has ten positions: 114, 124, 134 and 144. The fourth ends at 153, just before
        // the currency.
        for (int i = 0; i < f.namen; ++i) r2.text(114 + 10 * i, namen[i]);
        r2.text(154, f.waehrung).i16(160, f.stdNk).f64(162, 20.0).text(212, "Kopftext").i16(236, f.posNk);
        r2.i16(371, f.projNk);
        r4.i16(102, f.rechenNk).i16(214, 0).text(244, "EUR").i16(333, 0).i16(355, f.modus).i16(357, f.art);
        r5.i16(1, f.abrNk);
        Kopf r17;
        r17.i16(217, 2015);
        lv(r2, r4, r5, r17);
        // A last record of 0 keeps the numbering mask out of this test, even for the row in the
        // exchange mode.
        BIBModul01::LVKopfLesen(kanal_, 0);
        const zk::CurrentProject& p = zk::currentProject();
        const zk::NumberSettings& n = zk::numberSettings();
        EXPECT_EQ(p.gLVKopf.nummer, QStringLiteral("LV-77"));
        EXPECT_EQ(p.gLVKopf.bezeichnung1, QStringLiteral("Umbau Schule"));
        EXPECT_EQ(p.gLVKopf.bezeichnung2, QStringLiteral("Zweiter Teil"));
        EXPECT_EQ(p.gLVGewerk, QStringLiteral("Baumeister"));
        EXPECT_EQ(p.gLVKopf.waehrung.trimmed(), QString::fromLatin1(f.waehrungDanach).trimmed());
        EXPECT_EQ(gespeichert(2, 154, 6), QByteArray(f.waehrungDanach));
        EXPECT_DOUBLE_EQ(p.gLVKopf.betrag, 20.0);
        EXPECT_EQ(p.gLVModus, f.modus);
        EXPECT_EQ(n.gLVStdNk, f.erwStdNk);
        EXPECT_EQ(p.gProjNk, f.erwProjNk);
        EXPECT_EQ(n.gLVPosNk, f.erwPosNk);
        EXPECT_EQ(n.gLVAbrNk, f.erwAbrNk);
        EXPECT_EQ(n.gLVRechenNk, f.erwRechenNk);
        EXPECT_EQ(n.gLVNkZusatz, f.erwStdNk) << "at least the default decimals";
        EXPECT_EQ(p.gLVKopf.art, f.erwArt);
        EXPECT_EQ(p.gLVNamenAnzahl, f.erwNamen);
        EXPECT_EQ(p.gLVJahr, 2015);
        // The number of zeros after the point follows the position decimals: 3 in the first row, 2
        // in the others.
        EXPECT_EQ(n.gFmtLVZusatzLeer, QStringLiteral("#,0.%1;;\\ \\").arg(QString(f.erwPosNk, u'0')));
        // The next row opens the same file again through `lv`, so it is closed at the end of each
        // pass.
        BIBModul01::DB_Close(kanal_, offen_);
    }
}

TEST_F(LVKopfLesenTest, NoChannelReadsAndWritesNothing) {
    // An open header with a blank currency that a read would repair.
    Kopf r2, r4;
    lv(r2, r4, {}, {});
    zk::CurrentProject& p = zk::currentProject();
    for (qint16 keiner : {qint16(0), qint16(-1)}) {
        SCOPED_TRACE(keiner);
        // These values differ from what the reader would take from this header, so any read would
        // be seen.
        p.gLVKopf.waehrung = QStringLiteral("CHF");
        p.gLVJahr = 1999;
        zk::numberSettings().gLVPosNk = 3;
        // A variable of its own, so the check after the call can show that the number was left
        // alone.
        qint16 kanal = keiner;
        BIBModul01::LVKopfLesen(kanal, 41);
        EXPECT_EQ(kanal, keiner);
        EXPECT_EQ(p.gLVKopf.waehrung, QStringLiteral("CHF"));
        EXPECT_EQ(p.gLVJahr, 1999);
        EXPECT_EQ(zk::numberSettings().gLVPosNk, 3);
        EXPECT_EQ(gespeichert(2, 154, 6), r2.b.mid(153, 6)) << "the open file stays unrepaired";
    }
}

TEST_F(LVKopfLesenTest, NumberingMaskDerivedInTheExchangeModeOnly) {
    struct Fall {
        qint16 modus;
        qint32 letzter;
        const char* kenn;
        const char* maske;
    };
    // The level of the first position decides the mask: "LG" gives two pairs of digits, "OG" three
    // and "HG" four. A blank level, a missing last record or the other mode leaves the stored
    // mask.
    const Fall faelle[] = {
        {2, 41, "OG", "112233PPI"}, {2, 41, "HG", "11223344PPI"}, {2, 41, "LG", "1122PPI"},
        {2, 41, "  ", "1212PPI"},   {2, 0, "OG", "1212PPI"},  // no last record: nothing derived
        {1, 41, "OG", "1212PPI"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.kenn) + " " + std::to_string(f.modus) + " " + std::to_string(f.letzter));
        Kopf r2, r4;
        // None of the levels gives the mask "1212PPI", so a kept mask can be told from a derived
        // one.
        r2.text(222, "1212PPI").text(154, "EUR");
        r4.i16(333, 0).i16(355, f.modus);
        lv(r2, r4, {}, {}, f.kenn);
        BIBModul01::LVKopfLesen(kanal_, f.letzter);
        EXPECT_EQ(zk::currentProject().gLVGliederung, QString::fromLatin1(f.maske));
        // The derived mask is written back as well, padded to the 14 positions of its field;
        // "112233PPI" gets five blanks.
        EXPECT_EQ(gespeichert(2, 222, 14), QByteArray(f.maske).leftJustified(14));
        BIBModul01::DB_Close(kanal_, offen_);
    }
}

TEST_F(LVKopfLesenTest, SurchargeTableAndItsSums) {
    Kopf r2, r4;
    r2.text(154, "EUR");
    lv(r2, r4, {}, {}, "OG", {Zuschlag("Wagnis", 3.0), Zuschlag("Gewinn", 5.5), Zuschlag("Regie", 10.0)});
    zk::currentProject().gLVZuschlaege[7].Satz = 99.0;  // left from before: cleared
    BIBModul01::LVKopfLesen(kanal_, 41);
    // The table counts from 1, so the second line of the chain is entry 2. Entry 0 stays empty.
    EXPECT_EQ(zk::a2063::LVZuschlagTabelle(2).Bez.trimmed(), QStringLiteral("Gewinn"));
    EXPECT_DOUBLE_EQ(zk::a2063::LVZuschlagTabelle(3).Satz, 10.0);
    EXPECT_EQ(zk::a2063::LVZuschlagTabelle(1).Art, QStringLiteral("P"));
    EXPECT_DOUBLE_EQ(zk::a2063::LVZuschlagTabelle(1).Wert[0], 2.5);
    EXPECT_DOUBLE_EQ(zk::a2063::LVZuschlagTabelle(0).Satz, 0.0);
    EXPECT_DOUBLE_EQ(zk::a2063::LVZuschlagTabelle(7).Satz, 0.0);
    struct Fall {
        std::initializer_list<qint16> indizes;
        std::optional<double> summe;
    };
    // The indices of the sum count from 0 and -1 means no surcharge: {0, 1, -1} is 3.0 + 5.5 =
    // 8.5. An index given twice counts twice, so {2, 2, 0} is 10.0 + 10.0 + 3.0 = 23.0. The range
    // ends at 199; 200 or -2 gives no sum at all, even beside valid indices.
    const Fall faelle[] = {
        {{-1, -1, -1}, 0.0},         {{0, 1, -1}, 8.5},          {{2, 2, 0}, 23.0},
        {{0, 5, 200}, std::nullopt}, {{-2, 0, 0}, std::nullopt}, {{199, -1, -1}, 0.0},
    };
    for (const Fall& f : faelle) EXPECT_EQ(zk::a2063::LVZuschlagSumme(f.indizes), f.summe);

    // The rates the element kinds' surcharge sums take.
    zk::hours::ExImSatzRoutinen routinen;
    zk::hours::LVArtenEinrichten(routinen);
    ASSERT_TRUE(routinen.Zuschlaege);
    // This function counts from 1 like the table, unlike the sums above: 2 is "Gewinn" with 5.5,
    // and 0 gives no rate.
    EXPECT_DOUBLE_EQ(routinen.Zuschlaege(2), 5.5);
    EXPECT_DOUBLE_EQ(routinen.Zuschlaege(0), 0.0);
}

TEST_F(LVKopfLesenTest, SurchargeChainHeadBeyondTheFileIsClearedWithAWarning) {
    Kopf r2, r4;
    r2.text(154, "EUR");
    r4.i32(125, 0);
    lv(r2, r4, {}, {}, "OG", {Zuschlag("Wagnis", 3.0)});
    // `lv` has just stored a valid start, so the bad one is written over it afterwards. The chain
    // file holds a single line, far fewer than 5000 blocks. The value must be a 32-bit number to
    // fill the field's four bytes.
    ASSERT_TRUE(BIBModul01::DB_WriteByte(kanal_, 4, 384, 125, 4, QVariant::fromValue(qint32(5000))));
    // Only the first ten characters of the warning are expected, so the rest of its text does not
    // matter here.
    ui().expectMessage(zk::Txt(19015).left(10));
    BIBModul01::LVKopfLesen(kanal_, 41);
    EXPECT_EQ(gespeichert(4, 125, 4), QByteArray(4, '\0'));
    // The line "Wagnis" is still in the chain file, but without a valid start the table stays
    // empty.
    EXPECT_DOUBLE_EQ(zk::a2063::LVZuschlagTabelle(1).Satz, 0.0);
}

}  // namespace LVKopfLesenTestDetail
