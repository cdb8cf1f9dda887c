// A B 2063 bill of quantities converted to the A 2063 form: the standing
// remarks out of record 41, "--" records, units and kinds, the gap tags and
// the escaped comment in the stored texts, a second conversion refused,
// files in use refused, and a failure at any write leaving the originals
// byte for byte as they were.
#include <cerrno>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/B2063Tabellen.h"
#include "a2063/core/LueckenTexte.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/library/XmlExchangeLibrary.h"
#include "a2063/records/LVZusFelderCls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/BoqLookup.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FileIo.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/Fixture.h"

namespace B2063UmstellungTest {

using namespace zk::a2063;

TEST(B2063Tabellen, UnitsAndKinds) {
    // Letter case and blanks around the old unit do not count: " lit " and "LT" both give "l". The
    // percent sign gives an empty unit; "Stck" and "m²" both end as "VE". fromUtf8 is needed for
    // "m²", whose last character is two bytes.
    const std::pair<const char*, const char*> einheiten[] = {
        {"cm", "cm"}, {" lit ", "l"}, {"LT", "l"},  {" stk ", "Stk"}, {"St", "Stk"},
        {"Tag", "d"}, {"tg", "d"},    {"%", ""},    {"Stck", "VE"},   {"m²", "VE"},
        {"VE", "VE"}, {"PSCH", "PA"}, {"hr", "h"},  {"mo", "Mo"},     {"wo", "Wo"},
        {"to", "t"},  {"kg", "kg"},   {"km", "km"}, {"m3", "m3"}};
    for (const auto& [b, a] : einheiten)
        EXPECT_EQ(A2063Einheit(QString::fromUtf8(b)), QString::fromUtf8(a)) << b;
    // The markers have two characters and may be in small letters: "og" is 1. UG, U1 and U2 fall
    // together as 3. Two blanks are a kind of their own, 5, not a missing marker.
    const std::pair<const char*, int> arten[] = {{"HG", 0}, {"og", 1}, {"LG", 2}, {"UG", 3}, {"U1", 3},
                                                 {"U2", 3}, {"GP", 4}, {"  ", 5}, {"--", 6}};
    for (const auto& [k, art] : arten) EXPECT_EQ(A2063Art(QString::fromLatin1(k)), art) << k;
    EXPECT_FALSE(A2063Art(QStringLiteral("XY")));
    // CR LF becomes one break. The "<" and "&" of the text are escaped, the tags put around and
    // into it are not.
    EXPECT_EQ(B2063HtmlAbsatz(QStringLiteral("a<b\r\nc&d")), u"<p>a&lt;b<br />c&amp;d</p>");
}

// Fails the k-th write of the storage layer (ENOSPC).
class VolleSchreibe : public zk::storage::FileIo {
public:
    // Writes are counted from 1. A k beyond the last write lets all of them through and leaves
    // their number in schreiben.
    explicit VolleSchreibe(int k) : k_(k) {}
    ssize_t pwrite(int fd, const void* b, size_t n, off_t o) override {
        // Just the k-th call fails. Later ones reach the disk again, so whatever the run writes
        // after the failure can succeed.
        if (++schreiben == k_) {
            errno = ENOSPC;
            return -1;
        }
        return FileIo::pwrite(fd, b, n, o);
    }
    // No mapping is handed out, as stores through one would go past pwrite() and escape the count.
    char* mapForWriting(int, size_t) override {
        errno = ENODEV;
        return nullptr;
    }
    int schreiben = 0;

private:
    int k_;
};

// Each test starts from a small closed bill "Bau" in the old form, whose bytes are kept in
// plvVorher and pltVorher. The helpers read the files from disk, and those that open a channel
// close it again.
class B2063Umstellung : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::test::Fixture::SetUp();
        // The engine finds the project here: a path without extension, and mode 1 for the old
        // form, which a conversion turns into 2.
        zk::currentProject().gProjekt = path(QStringLiteral("Bau"));
        zk::currentProject().gLVModus = 1;
        QString plv = path(QStringLiteral("Bau.PLV"));
        QString plt = path(QStringLiteral("Bau.PLT"));
        qint16 k = 0, t = 0;
        qint32 l = 0, h = 0;
        bool o = false, ot = false;
        ASSERT_TRUE(BIBModul01::DB_Open(plv, 999, k, l, o));
        ASSERT_TRUE(BIBModul01::DB_Open(plv, 101, k, l, o));
        ASSERT_TRUE(BIBModul01::DB_Open(plt, 200, t, h, ot));
        // Stores one text chain and returns the number of its head, left in b[1]. h is shared by
        // all chains, so that a new one goes behind those before it.
        const auto kette = [&](const QString& art, const QString& nr, const QString& text) {
            QList<qint32> b(10002, 0);
            QString s = text;
            EXPECT_TRUE(BIBModul01::DB_TextLines(2, 103, art, BIBModul01::PadRight(nr, 14), t, h, b, s, 32));
            return b.value(1);
        };
        const auto satz = [&](qint32 nr, const char* kenn, const char* pos, const char* kurz,
                              const char* einheit) {
            // Emptied first, so that the fields no case sets have a defined content.
            GLTyp::LVPosSatz s;
            GLTyp::LVPositionLeeren(s);
            s.Kenn = QString::fromLatin1(kenn);
            s.SatzNr = nr;
            s.PosNr = BIBModul01::PadRight(QString::fromLatin1(pos), 14);
            s.Kurztext = QString::fromUtf8(kurz);
            s.Einheit = QString::fromLatin1(einheit);
            return s;
        };
        std::vector<GLTyp::LVPosSatz> saetze;
        // Records 41 to 46. The first holds the standing remarks and is the one that leaves the
        // bill. 45 is a "--" record, which gets no entry in the exchange file.
        saetze.push_back(satz(41, "LG", "--", "", ""));
        saetze.back().Feld225 = kette(QStringLiteral("L"), QStringLiteral("--"), QStringLiteral("Ständig"));
        saetze.back().Feld233 =
            kette(QStringLiteral(" "), QStringLiteral("--"), QStringLiteral("Erste Fassung"));
        saetze.push_back(satz(42, "LG", "01", "Fliesen", ""));
        saetze.push_back(satz(43, "GP", "0101", "Platten & Sockel", "m2"));
        saetze.back().Feld225 =
            kette(QStringLiteral("L"), QStringLiteral("0101"), QStringLiteral("Platten aus &01243 verlegen"));
        {
            // The table holds the value for the gap that the long text above names as "&01243".
            // The highest block comes back in d.hoechster and has to go into h, or the next chain
            // could be written over the table.
            BIBModul01::LueckenDatei d{t, h};
            BIBModul01::LueckenTabelle tab{{QStringLiteral("KTL01"), QStringLiteral("grob")},
                                           {QStringLiteral("01243"), QStringLiteral("Keramik")}};
            QList<qint32> b(1002, 0);
            EXPECT_TRUE(
                BIBModul01::LueckenSchreiben(BIBModul01::PadRight(QStringLiteral("0101"), 14), d, tab, b, 2));
            h = d.hoechster;
            saetze.back().Feld253 = b.value(1);
        }
        saetze.push_back(satz(44, "  ", "010101A", "Verfugen", "lit"));
        saetze.back().Feld221 =
            kette(QStringLiteral(" "), QStringLiteral("010101A"), QStringLiteral("a<b\r\nc&d"));
        saetze.push_back(satz(45, "--", "--", "", ""));
        saetze.push_back(satz(46, "  ", "010102B", "Reinigen", "Stck"));
        for (const auto& s : saetze) ASSERT_TRUE(zk::storage::PutRecord(k, s.SatzNr, s.toBytes()).ok());
        // The records were put straight at their numbers, so the last one, 46, is entered on its
        // own.
        ASSERT_TRUE(BIBModul01::DB_PutIndex(46, k));
        BIBModul01::DB_Close(t, ot);
        BIBModul01::DB_Close(k, o);
        // Read after both channels are closed, so that the kept bytes are those of the finished
        // files.
        plvVorher = zk::test::ReadFile(path(QStringLiteral("Bau.PLV")));
        pltVorher = zk::test::ReadFile(path(QStringLiteral("Bau.PLT")));
    }
    GLTyp::LVPosSatz Satz(qint32 nr) {
        const QByteArray roh = zk::test::ReadFile(path(QStringLiteral("Bau.PLV")));
        // Records count from 1: record 41 starts at 40 times the record length.
        return GLTyp::LVPosSatz::fromBytes(roh.mid((nr - 1) * kLVSatzLaenge, kLVSatzLaenge));
    }
    // The XHTML of the RTF chain at `kopf`.
    QString Text(qint32 kopf, const QString& posNr) {
        QString plt = path(QStringLiteral("Bau.PLT"));
        qint16 t = 0;
        qint32 h = 0;
        bool o = false;
        EXPECT_TRUE(BIBModul01::DB_Open(plt, 200, t, h, o));
        QList<qint32> b(10002, 0);
        // Reading, mode 1, takes the head from b[1], the same place where writing leaves it.
        b[1] = kopf;
        QString rtf;
        EXPECT_TRUE(BIBModul01::DB_TextLines(1, 103, QStringLiteral(" "), posNr, t, h, b, rtf, 32));
        BIBModul01::DB_Close(t, o);
        XhtmlConverter c;
        c.SetRtfText(zk::ToAnsi(rtf));
        return c.HtmlText();
    }
    LVZusFelderCls Zusatz(const GLTyp::LVPosSatz& s) {
        QString plt = path(QStringLiteral("Bau.PLT"));
        qint16 t = 0;
        qint32 h = 0;
        bool o = false;
        EXPECT_TRUE(BIBModul01::DB_Open(plt, 200, t, h, o));
        LVZusFelderCls z;
        z.ReadLVZuatzFelder(s.Feld360, s.PosNr, t, h);
        BIBModul01::DB_Close(t, o);
        return z;
    }
    bool KopienDa() const {
        // Working copies carry this mark in their names; one found after a run was left behind by
        // it.
        for (const QString& name : QDir(folder()).entryList(QDir::Files))
            if (name.contains(u"~A2063")) return true;
        return false;
    }
    QByteArray plvVorher, pltVorher;
};

TEST_F(B2063Umstellung, TheBillComesOverWithItsTextsAndASecondRunIsRefused) {
    ABFComCls engine;
    // The message is announced before the call that shows it, by its first 20 characters.
    ui().expectMessage(zk::Txt(48970).left(20));
    ASSERT_TRUE(engine.ConvertB2063ToA2063());
    EXPECT_EQ(zk::currentProject().gLVModus, 2);
    EXPECT_FALSE(KopienDa());
    QString plv = path(QStringLiteral("Bau.PLV"));
    qint16 k = 0;
    qint32 l = 0;
    bool o = false;
    ASSERT_TRUE(BIBModul01::DB_Open(plv, 102, k, l, o));
    // The mode is kept twice, in the running project and in the file, and both have to say 2.
    EXPECT_EQ(BIBModul01::PLV_LiesModus(k, true), 2);
    BIBModul01::DB_Close(k, o);
    // The remarks record is gone and the others moved up by one: 42 is now 41, 43 is 42, and the
    // last is 45 instead of 46.
    EXPECT_EQ(l, 45);
    EXPECT_EQ(Satz(41).PosNr.trimmed(), u"01");
    // The base-text position: its short text without the "&", its gap as
    // markup, its short text before its long text.
    const GLTyp::LVPosSatz gp = Satz(42);
    // Dropping the "&" leaves the blanks on both sides of it, hence two in a row.
    EXPECT_EQ(gp.Kurztext.trimmed(), u"Platten  Sockel");
    const QString lang = Text(Zusatz(gp).A2063LangtextPtr(), gp.PosNr);
    // The gap number is replaced by its value from the table, inside the tag. The next check
    // catches a tag that was escaped together with the text.
    EXPECT_TRUE(lang.contains(u"<bl>Keramik</bl>")) << lang.toStdString();
    EXPECT_FALSE(lang.contains(u"&lt;bl")) << lang.toStdString();
    EXPECT_TRUE(lang.contains(u"Platten")) << lang.toStdString();
    const GLTyp::LVPosSatz p = Satz(43);
    const LVZusFelderCls z = Zusatz(p);
    // This position had nothing but the text in Feld221, which becomes the comment; the other two
    // heads stay 0.
    EXPECT_EQ(z.A2063LangtextPtr(), 0);
    EXPECT_EQ(z.A2063AenderungenPtr(), 0);
    const QString kommentar = Text(z.A2063KommentarPtr(), p.PosNr);
    // Escaped, whichever entity form the converter gives back.
    EXPECT_FALSE(kommentar.contains(u"a<b")) << kommentar.toStdString();
    EXPECT_TRUE(kommentar.contains(u"a&#60;b") || kommentar.contains(u"a&lt;b")) << kommentar.toStdString();
    EXPECT_TRUE(kommentar.contains(u"c&#38;d") || kommentar.contains(u"c&amp;d")) << kommentar.toStdString();
    // The exchange file: the remarks and one entry per record but "--".
    XmlExchangeLibrary x;
    std::shared_ptr<AbfComPhase> ph;
    ASSERT_TRUE(x.XPlvOpen(path(QStringLiteral("Bau.XPLV")), kXPlvLesen, kXPlvGeteilt).ok());
    ASSERT_TRUE(x.XPlvLoad(ph).ok());
    ASSERT_TRUE(x.XPlvClose().ok());
    ASSERT_TRUE(ph && ph->Header && ph->Header->LbStaendigeVorbemerkungen);
    // The remarks of the old record 41 are in the header now, not among the positions.
    EXPECT_EQ(ph->Header->LbStaendigeVorbemerkungen->Langtext, u"<p>Ständig</p>");
    ASSERT_EQ(ph->PositionsListe.Count(), 4);
    QStringList eintraege;
    // Position, kind and unit of each entry. "lit" has become "l" and "Stck" has become "VE". The
    // entry 0101 has no unit, though its record was made with "m2".
    for (int i = 0; i < 4; ++i) {
        const auto e = ph->PositionsListe.GetItem(i);
        eintraege << e->PosNr.trimmed() + u'|' + QString::number(e->Art) + u'|' + e->Einheit;
    }
    EXPECT_EQ(eintraege, (QStringList{QStringLiteral("01|2|"), QStringLiteral("0101|4|"),
                                      QStringLiteral("010101A|5|l"), QStringLiteral("010102B|5|VE")}));
    // The first run left the mode at 2, and that is what the second run is refused for.
    ui().expectMessage(zk::Txt(46935));
    EXPECT_FALSE(engine.ConvertB2063ToA2063());
}

TEST_F(B2063Umstellung, FilesInUseAreRefusedAndLeftAlone) {
    QString plv = path(QStringLiteral("Bau.PLV"));
    qint16 k = 0;
    qint32 l = 0;
    bool o = false;
    // This channel stays open during the conversion and is the reason for the refusal. It is
    // closed before the bytes are compared.
    ASSERT_TRUE(BIBModul01::DB_Open(plv, 102, k, l, o));
    ABFComCls engine;
    ui().expectMessage(QStringLiteral("Benutzung"));
    EXPECT_FALSE(engine.ConvertB2063ToA2063());
    BIBModul01::DB_Close(k, o);
    EXPECT_EQ(zk::test::ReadFile(plv), plvVorher);
    EXPECT_EQ(zk::currentProject().gLVModus, 1);
    EXPECT_FALSE(KopienDa());
}

// A write that fails anywhere in the run: either the run stops and the
// originals are as they were, no copies left, the mode unchanged; or the
// write was one the run may do without and the run completes.
TEST_F(B2063Umstellung, AFailedWriteAnywhereLeavesTheOriginalsByteForByte) {
    zk::StorageErrorHandlerSlot::Scope<zk::CancellingErrorHandler> abbrechen;
    // A completed run leaves converted files, an exchange file and mode 2, so each round has to
    // begin from the kept bytes again.
    const auto zuruecksetzen = [&] {
        zk::test::WriteFile(path(QStringLiteral("Bau.PLV")), plvVorher);
        zk::test::WriteFile(path(QStringLiteral("Bau.PLT")), pltVorher);
        QFile::remove(path(QStringLiteral("Bau.XPLV")));
        zk::currentProject().gLVModus = 1;
    };
    const auto lauf = [&](int k, int& schreiben) {
        ABFComCls engine;
        // The failing layer is in place just until the lambda returns, so putting the files back
        // is neither counted nor made to fail. The count has to be read while io still exists.
        zk::ProcessWide<zk::storage::FileIo>::Scope<VolleSchreibe> io(k);
        // The failure names the ".PLV", the closing message the project.
        ui().expectMessage(path(QStringLiteral("Bau")));
        const bool ok = engine.ConvertB2063ToA2063();
        schreiben = io->schreiben;
        return ok;
    };
    int alle = 0;
    // No write reaches this k, so the run completes and gives the number of writes. The loop then
    // fails each of them in turn: 10 writes would mean ten runs.
    ASSERT_TRUE(lauf(1 << 30, alle));
    int abgebrochen = 0;
    for (int k = 1; k <= alle; ++k) {
        SCOPED_TRACE(k);
        zuruecksetzen();
        int schreiben = 0;
        // A run that reports success must have finished: new mode and exchange file, nothing in
        // between.
        if (lauf(k, schreiben)) {
            EXPECT_EQ(zk::currentProject().gLVModus, 2);
            EXPECT_TRUE(QFile::exists(path(QStringLiteral("Bau.XPLV"))));
            continue;
        }
        ++abgebrochen;
        EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("Bau.PLV"))), plvVorher);
        EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("Bau.PLT"))), pltVorher);
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("Bau.XPLV"))));
        EXPECT_FALSE(KopienDa());
        EXPECT_EQ(zk::currentProject().gLVModus, 1);
    }
    // More than half of the failures have to stop the run, at least 6 of 10. Without this the test
    // would also pass if each failure were ignored.
    EXPECT_GT(abgebrochen, alle / 2);
}

}  // namespace B2063UmstellungTest
