// The reader of a bill of quantities' header: the values it leaves and
// their other names, the repairs it writes back (currency, numbering mask,
// the material lists' currency and decimals, bad chain heads), the
// surcharge and equipment-factor tables, the conversion factor, and a
// channel below 1 or an unreadable header.
#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QtEndian>

#include <gtest/gtest.h>

#include "a2063/records/LVKopfLesen.h"
#include "a2063/records/LVZuschlagTabelle.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/NumberSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/Fixture.h"

namespace LVKopfLesenTestDetail {

// A header record with fields put at their positions from 1.
struct Kopf {
    // A number field left unset holds blanks, not zero: two of them read as the qint16 8224
    // (0x2020), four as the qint32 538976288. Cases that need a 0 have to put it there.
    QByteArray b = QByteArray(384, ' ');
    Kopf& text(int pos, const QByteArray& t) {
        // Replaces as many bytes as the text has, so the record keeps its 384 bytes and the blanks
        // behind the text stay as its padding. The text must end within the record.
        b.replace(pos - 1, t.size(), t);
        return *this;
    }
    Kopf& i16(int pos, qint16 v) {
        // The byte order is fixed here, so the record is the same on every host.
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
    // Offsets into the array are the positions less 1. Only the first value is set; the rest of
    // the line stays blank.
    QByteArray z(117, ' ');
    z.replace(6, qsizetype(qstrlen(name)), name);
    qToLittleEndian<double>(satz, z.data() + 46);
    z[62] = 'P';
    qToLittleEndian<double>(2.5, z.data() + 63);
    return zk::FromAnsi(z);
}

// Builds a project's header file from a few records, and its chain file where a case needs one,
// and reads single fields back from the file. The cases thus see both what the reader leaves in
// the global settings and what it repairs on disk.
class LVKopfLesenTest : public zk::test::Fixture {
protected:
    // The reader is handed a channel but no path, so the project's name has to be set before it
    // runs.
    void SetUp() override { zk::currentProject().gProjekt = path(QStringLiteral("BAU")); }
    void TearDown() override { BIBModul01::DB_Close(kanal_, offen_); }

    // The project's ".PLV" with records 2, 4, 5, 17 and a first position of
    // level `kenn`; the chain "Z" of `zuschlaege` in its ".PK7".
    void lv(Kopf r2, Kopf r4, Kopf r5 = {}, Kopf r17 = {}, const char* kenn = "OG",
            const QStringList& zuschlaege = {}) {
        // Chain heads the case leaves blank are none.
        for (int start : {125, 129})
            if (r4.b.mid(start - 1, 4) == QByteArray(4, ' ')) r4.i32(start, 0);
        // Replaces any head the case has set at 125, since the real first block is known only once
        // the chain is written. A case that wants a bad head has to write it after this call.
        if (!zuschlaege.isEmpty()) r4.i32(125, zuschlagKette(zuschlaege));
        QString p = path(QStringLiteral("BAU.PLV"));
        // A failed ASSERT in here ends this helper only. The case goes on and fails at its own
        // read.
        ASSERT_TRUE(BIBModul01::DB_Open(p, 100, kanal_, letzter_, offen_));
        // Record 1 is left alone. Records 2 to 41 are all written, those without content as
        // blanks, so that 41 is a stored record carrying the level in its first two characters.
        for (qint32 n = 2; n <= 41; ++n) {
            QByteArray b(384, ' ');
            if (n == 2) b = r2.b;
            if (n == 4) b = r4.b;
            if (n == 5) b = r5.b;
            if (n == 17) b = r17.b;
            if (n == 41) b.replace(0, 2, kenn);
            ASSERT_TRUE(zk::storage::PutRecord(kanal_, n, b).ok());
        }
        ASSERT_TRUE(BIBModul01::DB_PutIndex(41, kanal_));
        // The cases hand the reader its last record themselves, 41 or 0, and do not take it from
        // here.
        letzter_ = 41;
    }
    qint32 zuschlagKette(const QStringList& zeilen) { return kette(QStringLiteral("Z"), zeilen); }
    qint32 kette(const QString& art, const QStringList& zeilen) {
        // The empty first entry shifts the lines to indexes from 1, as the chain layer counts
        // them.
        QStringList z{QString()};
        z << zeilen;
        // One entry more than z for the end mark: three lines give z 4 entries and this list 5,
        // with the blocks at 1 to 3 and the end at 4.
        QList<qint32> bloecke(z.size() + 1, 0);
        qint16 k = 0, anzahl = static_cast<qint16>(zeilen.size());
        qint32 hoechster = 0;
        const QString pk7 = path(QStringLiteral("BAU.PK7"));
        // The call with mode 0 comes first and leaves the channel in k, which the write with mode
        // 2 then uses.
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(0, pk7, 117, {}, {}, k, hoechster, z, bloecke, anzahl));
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(2, pk7, 117, art, {}, k, hoechster, z, bloecke, anzahl));
        // Closed before the case goes on; the reader is given no channel for this file.
        BIBModul01::DB_Close(k, false);
        // The first block is the chain's head, which the case stores in record 4: at 125 for "Z",
        // at 129 for "G".
        return bloecke[1];
    }
    QByteArray gespeichert(qint32 satz, int pos, int laenge) {
        QByteArray b(384, '\0');
        // Goes to the file and not to the global settings, so a repair made only in memory does
        // not pass.
        EXPECT_TRUE(zk::storage::GetRecord(kanal_, satz, b).ok());
        return b.mid(pos - 1, laenge);
    }

    qint16 kanal_ = 0;
    qint32 letzter_ = 0;
    bool offen_ = false;
};

TEST_F(LVKopfLesenTest, HeaderValuesAndTheirRules) {
    struct Fall {
        const char* waehrung;
        const char* waehrungDanach;  // as record 2 holds it afterwards
        qint16 modus, stdNk, projNk, posNk, abrNk, rechenNk, art;
        qint16 erwStdNk, erwProjNk, erwPosNk, erwAbrNk, erwRechenNk, erwArt;
        int namen;
        qint16 erwNamen;
    };
    // In the first case projNk 1 is out of range and becomes 3, that bill's own default decimals;
    // in the last, 9 becomes 2 in the same way after stdNk 5 has itself become 2. rechenNk keeps 6
    // and 8, while 3 and 9 give 4. art keeps 4 and 10, while 0 and 11 give 1. A bill without any
    // named component still counts one.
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
        // Each name has 10 characters: 114, 124, 134 and 144, the last ending at 153 just before
        // the currency.
        for (int i = 0; i < f.namen; ++i) r2.text(114 + 10 * i, namen[i]);
        r2.text(154, f.waehrung).i16(160, f.stdNk).f64(162, 20.0).text(212, "Kopftext").i16(236, f.posNk);
        r2.i16(371, f.projNk);
        // The zeros at 214 and 333 are put in on purpose, since blanks there would read as 8224.
        r4.i16(102, f.rechenNk).i16(214, 0).text(244, "EUR").i16(333, 0).i16(355, f.modus).i16(357, f.art);
        r5.i16(1, f.abrNk);
        Kopf r17;
        r17.i16(217, 2015);
        lv(r2, r4, r5, r17);
        // With 0 as last record no numbering mask is derived, so the third case can use the
        // exchange mode without a fitting level.
        ASSERT_TRUE(BIBModul01::LVKopfLesen(kanal_, 0));
        const zk::CurrentProject& p = zk::currentProject();
        const zk::NumberSettings& n = zk::numberSettings();
        EXPECT_EQ(p.gLVKopf.nummer, QStringLiteral("LV-77"));
        EXPECT_EQ(p.gLVBez1, QStringLiteral("Umbau Schule"));
        EXPECT_EQ(p.gLVBez2, QStringLiteral("Zweiter Teil"));
        EXPECT_EQ(p.gLVGewerk, QStringLiteral("Baumeister"));
        EXPECT_EQ(p.gLVKopf.waehrung.trimmed(), QString::fromLatin1(f.waehrungDanach).trimmed());
        // Compared untrimmed: the repaired currency has to fill its six places, or the end of the
        // old text would remain.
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
        EXPECT_EQ(p.gLVPreisAnteile, f.erwNamen);
        EXPECT_EQ(p.gLVJahr, 2015);
        // The number of zeros follows the decimals: 3 give "#,0.000" before the two semicolons, 2
        // give "#,0.00".
        EXPECT_EQ(n.gFmtLVZusatzLeer, QStringLiteral("#,0.%1;;\\ \\").arg(QString(f.erwPosNk, u'0')));
        // The next round builds the same file again and opens it anew.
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
        // Values the header does not hold, set again in each round, so that any assignment by the
        // reader would show.
        p.gLVKopf.waehrung = QStringLiteral("CHF");
        p.gLVJahr = 1999;
        zk::numberSettings().gLVPosNk = 3;
        // A variable of its own, to see that the reader does not put a channel in it either.
        qint16 kanal = keiner;
        // 41 is a valid last record here, so the channel alone is the ground for the refusal.
        EXPECT_FALSE(BIBModul01::LVKopfLesen(kanal, 41));
        EXPECT_EQ(kanal, keiner);
        EXPECT_EQ(p.gLVKopf.waehrung, QStringLiteral("CHF"));
        EXPECT_EQ(p.gLVJahr, 1999);
        EXPECT_EQ(zk::numberSettings().gLVPosNk, 3);
        // Six blanks. With a valid channel they would have become "ATS", as in the case above.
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
    // The level of the last record gives the depth: LG two, OG three and HG four levels, each two
    // digits wide before "PPI". A blank level, a last record of 0 or mode 1 keeps the stored
    // "1212PPI".
    const Fall faelle[] = {
        {2, 41, "OG", "112233PPI"}, {2, 41, "HG", "11223344PPI"}, {2, 41, "LG", "1122PPI"},
        {2, 41, "  ", "1212PPI"},   {2, 0, "OG", "1212PPI"},  // no last record: nothing derived
        {1, 41, "OG", "1212PPI"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.kenn) + " " + std::to_string(f.modus) + " " + std::to_string(f.letzter));
        Kopf r2, r4;
        r2.text(222, "1212PPI").text(154, "EUR");
        r4.i16(333, 0).i16(355, f.modus);
        lv(r2, r4, {}, {}, f.kenn);
        ASSERT_TRUE(BIBModul01::LVKopfLesen(kanal_, f.letzter));
        EXPECT_EQ(zk::currentProject().gLVGliederung, QString::fromLatin1(f.maske));
        // The derived mask is written back over all 14 places of the field, 222 to 235.
        EXPECT_EQ(gespeichert(2, 222, 14), QByteArray(f.maske).leftJustified(14));
        BIBModul01::DB_Close(kanal_, offen_);
    }
}

TEST_F(LVKopfLesenTest, SurchargeTableAndItsSums) {
    Kopf r2, r4;
    r2.text(154, "EUR");
    // The lines fill the table from entry 1 in their order: Wagnis 3.0, Gewinn 5.5 and Regie 10.0.
    lv(r2, r4, {}, {}, "OG", {Zuschlag("Wagnis", 3.0), Zuschlag("Gewinn", 5.5), Zuschlag("Regie", 10.0)});
    zk::currentProject().gLVZuschlaege[7].Satz = 99.0;  // left from before: cleared
    ASSERT_TRUE(BIBModul01::LVKopfLesen(kanal_, 41));
    EXPECT_EQ(zk::a2063::LVZuschlagTabelle(2).Bez.trimmed(), QStringLiteral("Gewinn"));
    EXPECT_DOUBLE_EQ(zk::a2063::LVZuschlagTabelle(3).Satz, 10.0);
    EXPECT_EQ(zk::a2063::LVZuschlagTabelle(1).Art, QStringLiteral("P"));
    EXPECT_DOUBLE_EQ(zk::a2063::LVZuschlagTabelle(1).Wert[0], 2.5);
    // Entry 0 belongs to no line and stays empty.
    EXPECT_DOUBLE_EQ(zk::a2063::LVZuschlagTabelle(0).Satz, 0.0);
    EXPECT_DOUBLE_EQ(zk::a2063::LVZuschlagTabelle(7).Satz, 0.0);
    struct Fall {
        std::initializer_list<qint16> indizes;
        std::optional<double> summe;
    };
    // The indexes count from 0 while the table counts from 1, so 0 is Wagnis. -1 stands for no
    // surcharge. {0, 1, -1} gives 3.0 + 5.5 = 8.5, and {2, 2, 0} gives 10.0 + 10.0 + 3.0 = 23.0, a
    // repeated index counting twice. 199 is the last one allowed and meets an empty entry. One
    // index outside -1 to 199 leaves the whole sum without a value, which differs from a sum of 0.
    const Fall faelle[] = {
        {{-1, -1, -1}, 0.0},         {{0, 1, -1}, 8.5},          {{2, 2, 0}, 23.0},
        {{0, 5, 200}, std::nullopt}, {{-2, 0, 0}, std::nullopt}, {{199, -1, -1}, 0.0},
    };
    for (const Fall& f : faelle) EXPECT_EQ(zk::a2063::LVZuschlagSumme(f.indizes), f.summe);
}

TEST_F(LVKopfLesenTest, SurchargeChainHeadBeyondTheFileIsClearedWithAWarning) {
    Kopf r2, r4;
    r2.text(154, "EUR");
    r4.i32(125, 0);
    lv(r2, r4, {}, {}, "OG", {Zuschlag("Wagnis", 3.0)});
    // Done after lv(), which has just stored the true head. The chain file holds a single line, so
    // block 5000 lies far beyond its end.
    ASSERT_TRUE(BIBModul01::DB_WriteByte(kanal_, 4, 384, 125, 4, QVariant::fromValue(qint32(5000))));
    // Has to be announced before the read that shows it. Only the first ten characters of the text
    // are compared.
    ui().expectMessage(zk::Txt(19015).left(10));
    ASSERT_TRUE(BIBModul01::LVKopfLesen(kanal_, 41));
    // The head is cleared in the file as well, so the next read finds no chain and has nothing to
    // warn of.
    EXPECT_EQ(gespeichert(4, 125, 4), QByteArray(4, '\0'));
    // The line "Wagnis" still exists in the chain file, but without its head it is not reached.
    EXPECT_DOUBLE_EQ(zk::a2063::LVZuschlagTabelle(1).Satz, 0.0);
}

// A line of the chain "G": name at 7, kind at 47, values from 48.
QString Faktor(const char* art, double wert4) {
    QByteArray z(117, ' ');
    z.replace(6, 5, "Kran ");
    z[46] = art[0];
    // The values 1.0, 2.0 and 3.0 at 48, 56 and 64. The fourth follows at 72 and is the one the
    // reader's rules change.
    for (int w = 0; w < 3; ++w) qToLittleEndian<double>(w + 1.0, z.data() + 47 + 8 * w);
    qToLittleEndian<double>(wert4, z.data() + 71);
    return zk::FromAnsi(z);
}

// A material list whose record 1 holds the currency, decimals and switch.
void BmlSchreiben(const QString& pfad, const QByteArray& waehrung, qint16 nk, qint16 schalter) {
    QString p = pfad;
    qint16 k = 0;
    qint32 letzter = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(p, 100, k, letzter, offen));
    // The three fields follow one another in record 1: currency at 71 to 74, decimals at 75 and
    // 76, the switch at 77 and 78.
    ASSERT_TRUE(BIBModul01::DB_WriteByte(k, 1, 220, 71, 4, QVariant(QString::fromLatin1(waehrung))));
    ASSERT_TRUE(BIBModul01::DB_WriteByte(k, 1, 220, 75, 2, QVariant::fromValue(nk)));
    ASSERT_TRUE(BIBModul01::DB_WriteByte(k, 1, 220, 77, 2, QVariant::fromValue(schalter)));
    BIBModul01::DB_Close(k, offen);
}
QByteArray BmlFeld(const QString& pfad, int pos, int laenge) {
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    // Record 1 starts the file, so a position in the record is also one in the file. Reading past
    // the storage layer shows what has reached the disk.
    return f.readAll().mid(pos - 1, laenge);
}

TEST_F(LVKopfLesenTest, FurtherHeaderValuesAndTheirOtherNames) {
    Kopf r2, r4, r5, r17;
    r2.text(154, "EUR").text(170, "K").f64(162, 20.0).text(1, "LV-1").text(13, "Titel eins");
    r2.text(114, "Lohn").text(124, "Sonst");
    r4.text(87, "Kopftext zwei").i16(102, 6).text(104, " ").i16(335, 7).i16(361, 1).i16(214, 3);
    // Ten numbers of two bytes, 0 to 9, at 105 to 124, right before the chain head at 125.
    for (int i = 0; i < 10; ++i) r4.i16(105 + 2 * i, static_cast<qint16>(i));
    r5.i16(1, 3).i16(3, -4).text(204, "logo-links.png").text(234, "logo-rechts.png");
    r17.i16(217, 2021);
    lv(r2, r4, r5, r17);
    ASSERT_TRUE(BIBModul01::LVKopfLesen(kanal_, 41));
    zk::CurrentProject& p = zk::currentProject();
    zk::NumberSettings& n = zk::numberSettings();
    EXPECT_EQ(p.gLVKennzeichen, QStringLiteral("K"));
    EXPECT_EQ(p.gLVKopfText2, QStringLiteral("Kopftext zwei"));
    EXPECT_EQ(p.gLVRundung, QStringLiteral("D")) << "a blank rule is the dynamic one";
    EXPECT_EQ(p.gLVKopfInt, 7);
    EXPECT_EQ(p.gLVAbrWert, -4);
    EXPECT_EQ(n.gLVAbrNk, 3);
    EXPECT_EQ(n.gLVRechenNk, 6);
    EXPECT_EQ(n.gLVNkZusatz, 3);
    // The stored numbers 0 to 2 stay, and 3 to 9 are cut to 2, the number of components with a
    // name.
    const std::array<qint16, 10> index = {0, 1, 2, 2, 2, 2, 2, 2, 2, 2};  // two named components
    EXPECT_EQ(p.gLVAnteilIndex, index);

    // One variable each, whatever the name it is reached by.
    EXPECT_EQ(p.gA2063Version(), 2021);
    // The addresses are compared, not the values: the names have to be references to one variable,
    // so that setting one is seen through the others. Copies with equal values would pass a plain
    // comparison.
    EXPECT_EQ(&p.gLVVersion(), &p.gLVJahr);
    EXPECT_EQ(&p.gLVA2063Version(), &p.gLVJahr);
    EXPECT_EQ(&p.gA2063Version(), &p.gLVJahr);
    EXPECT_EQ(p.gLVPreisanteilAnzahl(), 2);
    EXPECT_EQ(&p.gLVAnzPreisanteile(), &p.gLVPreisAnteile);
    EXPECT_EQ(&p.gLVPreisanteilAnzahl(), &p.gLVPreisAnteile);
    EXPECT_EQ(p.gLVPreisanteilBez(2), QStringLiteral("Sonst"));
    // gLVPreisanteilBez counts from 1 and gLVPreisanteilNamen from 0, so 1 to 4 on the one side
    // are 0 to 3 on the other.
    EXPECT_EQ(&p.gLVPreisanteilBez(1), &p.gLVPreisanteilNamen(0));
    EXPECT_EQ(&p.gLVPreisanteilBez(4), &p.gLVPreisanteilNamen(3));
    EXPECT_EQ(n.gLVSymmRunden(), 1);
    EXPECT_EQ(&n.gLVKaufmRunden(), &n.gLVRundungNegativ);
    EXPECT_EQ(&n.gLVSymmRunden(), &n.gLVRundungNegativ);
    EXPECT_EQ(p.gLVArtZeichen(), QStringLiteral("K"));
    EXPECT_EQ(&p.gLVArtZeichen(), &p.gLVKennzeichen);
    EXPECT_DOUBLE_EQ(p.gLVUStSatz(), 20.0);
    EXPECT_EQ(&p.gLVKopfWert(), &p.gLVUStSatz());
    EXPECT_EQ(p.gLVTitel1(), QStringLiteral("Titel eins"));
    EXPECT_EQ(&p.gLVTitel1(), &p.gLVBez1);
    EXPECT_EQ(p.gLVKennung(), QStringLiteral("LV-1"));
    EXPECT_EQ(&n.gLVMengenFormat(), &n.gFmtLVZusatzLeer);
    EXPECT_EQ(&n.gLVPreisFormat(), &n.gFmtLVPreisLeer);
    EXPECT_EQ(&p.gBMLKopfFlag(), &p.gLVMatMitProzent);
    EXPECT_EQ(p.gLVLogoLinks(), QStringLiteral("logo-links.png"));
    EXPECT_EQ(p.gLVLogoRechts(), QStringLiteral("logo-rechts.png"));
    EXPECT_EQ(&p.gLVLogoLinks(), &p.gLVAbrText1);
    EXPECT_EQ(&p.gLVLogoRechts(), &p.gLVAbrText2);
}

TEST_F(LVKopfLesenTest, EquipmentFactorsByTheirKind) {
    Kopf r2, r4;
    r2.text(154, "EUR");
    // Since this head is set, lv() leaves it alone and only zeroes the blank one of the surcharges
    // at 125.
    r4.i32(129, kette(QStringLiteral("G"),
                      {Faktor("R", 0.0004), Faktor("V", 2.5), Faktor("X", 9.0), Faktor("L", 55.0)}));
    lv(r2, r4);
    zk::currentProject().gLVGeraetefaktoren[6].Art = QStringLiteral("L");  // left from before
    ASSERT_TRUE(BIBModul01::LVKopfLesen(kanal_, 41));
    const auto& t = zk::currentProject().gLVGeraetefaktoren;
    EXPECT_EQ(t[1].Art, QStringLiteral("R"));
    EXPECT_EQ(t[1].Bez.trimmed(), QStringLiteral("Kran"));
    EXPECT_DOUBLE_EQ(t[1].Wert[0], 1.0);
    EXPECT_DOUBLE_EQ(t[1].Wert[2], 3.0);
    // The stored 0.0004 counts as not given and is replaced. The 55.0 of kind L in the fourth line
    // is above the limit and stays.
    EXPECT_DOUBLE_EQ(t[1].Wert[3], 170.0) << "below 0.001";
    // The 2.5 in the line is ignored for this kind, while its other values are read as usual.
    EXPECT_DOUBLE_EQ(t[2].Wert[3], 1.0) << "kind V";
    EXPECT_DOUBLE_EQ(t[2].Wert[0], 1.0);
    // The line is emptied but keeps its place, so L after it is still entry 4.
    EXPECT_TRUE(t[3].Art.trimmed().isEmpty()) << "any other kind is a blank entry";
    EXPECT_TRUE(t[3].Bez.trimmed().isEmpty());
    EXPECT_DOUBLE_EQ(t[3].Wert[0], 0.0);
    EXPECT_DOUBLE_EQ(t[3].Wert[3], 1.0);
    EXPECT_DOUBLE_EQ(t[4].Wert[3], 55.0);
    // Covers entry 6 with its old "L". An empty entry has 1.0 as its fourth value, not 0.
    for (size_t i = 5; i <= 100; ++i) {
        EXPECT_TRUE(t[i].Art.trimmed().isEmpty()) << i;
        EXPECT_DOUBLE_EQ(t[i].Wert[3], 1.0) << i;
    }
}

TEST_F(LVKopfLesenTest, ChainHeadOfOneIsClearedWithAWarning) {
    Kopf r2, r4;
    r2.text(154, "EUR");
    // The chain file is made so that it exists and has a block. The head is then refused for its
    // value and not for a missing file.
    kette(QStringLiteral("G"), {Faktor("L", 1.0)});
    // 0 means no chain and passes without a message, but 1 is no valid start either, since chains
    // start at 2 or above.
    r4.i32(129, 1);
    lv(r2, r4);
    ui().expectMessage(zk::Txt(19015).left(10));
    ASSERT_TRUE(BIBModul01::LVKopfLesen(kanal_, 41));
    EXPECT_EQ(gespeichert(4, 129, 4), QByteArray(4, '\0'));
    EXPECT_DOUBLE_EQ(zk::currentProject().gLVGeraetefaktoren[1].Wert[3], 1.0);
}

TEST_F(LVKopfLesenTest, MaterialListsReadAndRepaired) {
    // Keeps its slash at the end, because the list's name is appended to it directly.
    zk::folderSettings().glStmPf = path(QStringLiteral("stamm/"));
    ASSERT_TRUE(QDir().mkpath(zk::folderSettings().glStmPf));
    const QString bml1 = path(QStringLiteral("Mat1.BML"));
    const QString bml2 = zk::folderSettings().glStmPf + QStringLiteral("Mat2.BML");
    // Both fields break the rules here, the currency and the decimals, while the second list below
    // keeps to them. This shows that only what is wrong gets changed.
    BmlSchreiben(bml1, " \xd6s ", 7, 1);
    BmlSchreiben(bml2, "CHF ", 3, 5);
    Kopf r2, r4;
    r2.text(154, "EUR");
    // The first list is found in the project's folder, the second in the folder set above. The
    // blanks around "Mat2" have to go before the name can make a path.
    r4.text(1, "Mat1").text(44, "  Mat2  ");
    lv(r2, r4);
    ASSERT_TRUE(BIBModul01::LVKopfLesen(kanal_, 41));
    zk::CurrentProject& p = zk::currentProject();
    EXPECT_EQ(p.gPreisliste, path(QStringLiteral("Mat1")));
    EXPECT_EQ(p.gLVMatWaehrung, QStringLiteral("EUR")) << "ÖS becomes the bill's currency";
    EXPECT_EQ(BmlFeld(bml1, 71, 4), QByteArray("EUR "));
    EXPECT_EQ(p.gPrLiNk, 2);
    // The length is given because the second byte is NUL and would end the text early. The bytes
    // are the qint16 2, low byte first.
    EXPECT_EQ(BmlFeld(bml1, 75, 2), QByteArray("\x02\x00", 2));
    EXPECT_TRUE(p.gLVMatMitProzent);
    EXPECT_EQ(p.gLVMatListe2, QStringLiteral("Mat2"));
    EXPECT_EQ(p.gLVMat2Waehrung, QStringLiteral("CHF"));
    EXPECT_EQ(p.gLVMat2Nk, 3);
    EXPECT_EQ(p.gLVMat2Flag, 5);
    // Already valid, so the bill's EUR does not replace it.
    EXPECT_EQ(BmlFeld(bml2, 71, 4), QByteArray("CHF "));
    EXPECT_EQ(zk::currentProject().gFmtPreis, QStringLiteral("#,0.00"));
    BIBModul01::DB_Close(kanal_, offen_);

    // A missing list is neither read nor made: the values from before stay,
    // under the rules.
    QFile::remove(bml2);
    p.gLVMat2Waehrung = QStringLiteral("ÖS");
    // 4 is within the allowed range and stays, while the currency set beside it is replaced by the
    // bill's. So the rules also run over values that no file has supplied.
    p.gLVMat2Nk = 4;
    lv(r2, r4);
    ASSERT_TRUE(BIBModul01::LVKopfLesen(kanal_, 41));
    EXPECT_EQ(p.gLVMat2Waehrung, QStringLiteral("EUR"));
    EXPECT_EQ(p.gLVMat2Nk, 4);
    // DB_Open makes a file that does not exist, as the helpers here rely on, so the reader must
    // not simply open the list to look for it.
    EXPECT_FALSE(QFile::exists(bml2));
}

TEST_F(LVKopfLesenTest, ConversionFactorOfTheSecondCurrency) {
    struct Fall {
        double faktor;
        const char* waehrung;
        double erwartet;
    };
    // A factor of 0 would wipe out every converted amount and becomes 1. With EUR, which is also
    // the bill's own currency, the stored 13.7603 gives 1 too. Only the 1.08 for CHF is taken as
    // it stands.
    const Fall faelle[] = {{0.0, "CHF", 1.0}, {1.08, "CHF", 1.08}, {13.7603, "EUR", 1.0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.faktor);
        Kopf r2, r4;
        r2.text(154, "EUR");
        // The factor's 8 bytes end at 243, directly before the currency.
        r4.f64(236, f.faktor).text(244, f.waehrung);
        lv(r2, r4);
        ASSERT_TRUE(BIBModul01::LVKopfLesen(kanal_, 41));
        EXPECT_DOUBLE_EQ(zk::currentProject().gLVUmrFaktor, f.erwartet);
        // The currency stays as stored even where the factor is replaced.
        EXPECT_EQ(zk::currentProject().gLVUmrWaehrung(), QString::fromLatin1(f.waehrung));
        BIBModul01::DB_Close(kanal_, offen_);
    }
}

}  // namespace LVKopfLesenTestDetail
