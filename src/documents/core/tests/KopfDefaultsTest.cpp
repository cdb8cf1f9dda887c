// New document headers: the number, the title word, today and the defaults.
#include <gtest/gtest.h>

#include "base/core/FieldPacking.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/platform/Registry.h"
#include "documents/core/KopfDefaults.h"
#include "testsupport/Fixture.h"

namespace KopfDefaultsTestDetail {

// Runs the setter for new headers over six record types at once and compares the results with
// expected bytes or fields. The records start full of junk, a kind number picks the one to be set
// up, and the stored images show both what was written and what was left alone. Defaults come from
// registry values, so a test writes its settings before it calls the setter. The settings are read
// back through the setter's effect on the records, never directly.
struct Koepfe {
    GLTyp::AnbotKopf anbot;
    GLTyp::RechnungKopf rechnung;
    GLTyp::BestellungKopf bestellung;
    GLTyp::LieferscheinKopf lieferschein;
    GLTyp::TerminKopf termin;
    GLTyp::AuftragKopf auftrag;

    // Every record filled with bytes of `b`, as a buffer used before.
    explicit Koepfe(char b = 'x') {
        // The fill shows whether the setter clears a record first: a byte it skipped would still
        // be 'x' and differ from the blank image expected. The lambda is generic because the six
        // records are unrelated types, and decay_t strips the reference so that fromBytes can be
        // named on the type.
        const auto voll = [b](auto& k) { k = std::decay_t<decltype(k)>::fromBytes(QByteArray(4096, b)); };
        voll(anbot), voll(rechnung), voll(bestellung), voll(lieferschein), voll(termin), voll(auftrag);
    }
    void setzen(qint16 art, const QString& nr) {
        modZk4_01::KopfDefaultsSetzen(art, anbot, rechnung, bestellung, lieferschein, termin, auftrag, nr);
    }
    // The order is that of the kind numbers: kind n stands at index n - 1, so an invoice, kind 2,
    // is at 1. The tables below rely on it.
    QList<QByteArray> bytes() const {
        return {anbot.toBytes(),        rechnung.toBytes(), bestellung.toBytes(),
                lieferschein.toBytes(), termin.toBytes(),   auftrag.toBytes()};
    }
};

// `bytes` with `value` put in at `offset`.
QByteArray Put(QByteArray bytes, int offset, const QByteArray& value) {
    // Replaces as many bytes as `value` has, so the length and all later offsets stay the same
    // while the value lies within the record. The copy taken by value lets calls be nested.
    bytes.replace(offset, value.size(), value);
    return bytes;
}

class KopfDefaults : public zk::test::Fixture {
protected:
    void setting(const char* name, const QString& value) {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                 QString::fromLatin1(name), value);
    }
    const QByteArray heute = zk::MKL(zk::Date2Num());
};

// The expected image is a blank record with a few values laid over it. For the quote, "A-1" padded
// to 10 fills bytes 0 to 9 and the title fills 10 to 49; the date and the rounding 3 follow at
// their own offsets.
TEST_F(KopfDefaults, WithoutSettingsEachKindGetsItsNumberTitleAndDateByteForByte) {
    const QByteArray nr = QByteArray("A-1       ");
    struct Case {
        qint16 art;
        int index;
        QByteArray expected;
    };
    using namespace GLTyp;
    QByteArray rund3 = zk::MKI(3);
    const Case cases[] = {
        {1, 0,
         Put(Put(Put(Put(AnbotKopf{}.toBytes(), 0, nr), 10, QByteArray("Angebot").leftJustified(40)), 317,
                 heute),
             364, rund3)},
        {2, 1,
         Put(Put(Put(Put(RechnungKopf::fromBytes(RechnungKopf{}.toBytes()).toBytes(), 0, nr), 10,
                     QByteArray("Rechnung").leftJustified(40)),
                 586, heute),
             637, rund3)},
        {3, 2,
         Put(Put(Put(Put(BestellungKopf{}.toBytes(), 0, nr), 10, QByteArray("Bestellung").leftJustified(40)),
                 855, heute),
             921, rund3)},
        {4, 3, Put(Put(LieferscheinKopf{}.toBytes(), 0, nr), 781, heute)},
        {5, 4, Put(Put(Put(TerminKopf{}.toBytes(), 0, nr), 391, heute), 395, zk::MKL(zk::Time2Num()))},
        {6, 5,
         Put(Put(Put(Put(AuftragKopf{}.toBytes(), 0, nr), 10, QByteArray("Auftrag").leftJustified(40)), 371,
                 heute),
             418, rund3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.art);
        Koepfe k;
        const QList<QByteArray> vorher = k.bytes();
        k.setzen(c.art, QStringLiteral("A-1"));
        const QList<QByteArray> nachher = k.bytes();
        QByteArray expected = c.expected;
        // Only the invoice differs from its blank image here, in the four bytes 731 to 734.
        if (c.art == 2) expected = Put(Put(expected, 731, "0 "), 733, "0 ");
        EXPECT_EQ(nachher.at(c.index).toHex(), expected.toHex());
        for (int i = 0; i < 6; ++i) {
            if (i == c.index) continue;
            EXPECT_EQ(nachher.at(i), vorher.at(i)) << "record " << i << " untouched";
        }
    }
}

TEST_F(KopfDefaults, AnotherKindChangesNothing) {
    // 0 and 7 lie just outside the valid kinds 1 to 6; -1 covers a negative number.
    for (const qint16 art : {qint16(0), qint16(7), qint16(-1)}) {
        Koepfe k;
        const QList<QByteArray> vorher = k.bytes();
        k.setzen(art, QStringLiteral("0001"));
        EXPECT_EQ(k.bytes(), vorher) << art;
    }
}

TEST_F(KopfDefaults, SettingsFillTheDefaultsCutToTheirFields) {
    setting("ZkZei", QStringLiteral("ABCDEFGHIJKLMNO"));  // 15 characters
    setting("ZkOrt", QStringLiteral("Klagenfurt am Wörthersee"));
    // The blank inside the number is skipped: "2 0" gives 20, not 2.
    setting("ZkMwst", QStringLiteral("2 0"));
    setting("ZkWaehr", QStringLiteral("2"));
    setting("ZkPa", QStringLiteral("1"));
    setting("ZkRundung", QStringLiteral("0"));
    Koepfe k;
    // One set of records can serve all six calls because each call changes only the record of its
    // own kind.
    for (qint16 art = 1; art <= 6; ++art) k.setzen(art, QStringLiteral("0001"));
    EXPECT_EQ(k.anbot.Zei, QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(k.rechnung.Zei, QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(k.bestellung.Zei, QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(k.auftrag.Zei, QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(k.termin.Zei, QStringLiteral("ABCDEFGHIJKLMNO     ")) << "kept whole in 20 characters";
    EXPECT_EQ(k.anbot.AOrt, QStringLiteral("Klagenfurt am W"));
    EXPECT_EQ(k.rechnung.Ort, QStringLiteral("Klagenfurt am W"));
    EXPECT_EQ(k.bestellung.AOrt, QStringLiteral("Klagenfurt am W"));
    // The place setting goes to AOrt alone; Ort0 stays blank.
    EXPECT_EQ(k.bestellung.Ort0, QString(15, QLatin1Char(' ')));
    EXPECT_EQ(k.auftrag.AOrt, QStringLiteral("Klagenfurt am W"));
    EXPECT_EQ(k.anbot.Mwst, 20.0);
    EXPECT_EQ(k.rechnung.Mwst, 20.0);
    EXPECT_EQ(k.anbot.Waeh, 2);
    EXPECT_EQ(k.auftrag.pa, 1);
    // A stored 0 counts as a setting and must not be replaced by the default 3.
    EXPECT_EQ(k.bestellung.Rund, 0);
    EXPECT_EQ(k.lieferschein.toBytes(),
              Put(Put(GLTyp::LieferscheinKopf{}.toBytes(), 0, "0001      "), 781, heute))
        << "a delivery note takes no defaults";
}

// Whole numbers may carry a sign or outer blanks. Otherwise the currency and pa fall back to 0 and
// the rounding to 3: "2.5" is not cut to 2, and 99999 does not fit a qint16. The rate is read
// differently, with a decimal comma, so "10,5" gives 10.5, while a word or an empty text gives 0.
TEST_F(KopfDefaults, ASettingThatIsNoWholeNumberCountsAsMissing) {
    const struct {
        const char* waehr;
        const char* pa;
        const char* rundung;
        const char* mwst;
        qint16 w, p, r;
        double m;
    } cases[] = {
        {"abc", "1,5", "2.5", "zwanzig", 0, 0, 3, 0},
        {" 1 ", "+1", "-1", "10,5", 1, 1, -1, 10.5},
        {"99999", "", "3x", "", 0, 0, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rundung);
        setting("ZkWaehr", QString::fromLatin1(c.waehr));
        setting("ZkPa", QString::fromLatin1(c.pa));
        setting("ZkRundung", QString::fromLatin1(c.rundung));
        setting("ZkMwst", QString::fromLatin1(c.mwst));
        Koepfe k;
        // Kinds 4 and 5 are left out, as the four values compared below are read from the other
        // records only.
        for (const qint16 art : {qint16(1), qint16(2), qint16(3), qint16(6)})
            k.setzen(art, QStringLiteral("1"));
        for (const auto& [w, p, r, m] :
             {std::tuple{k.anbot.Waeh, k.anbot.pa, k.anbot.Rund, k.anbot.Mwst},
              std::tuple{k.rechnung.Waeh, k.rechnung.pa, k.rechnung.Rund, k.rechnung.Mwst},
              std::tuple{k.bestellung.Waeh, k.bestellung.pa, k.bestellung.Rund, k.bestellung.Mwst},
              std::tuple{k.auftrag.Waeh, k.auftrag.pa, k.auftrag.Rund, k.auftrag.Mwst}}) {
            EXPECT_EQ(w, c.w);
            EXPECT_EQ(p, c.p);
            EXPECT_EQ(r, c.r);
            EXPECT_EQ(m, c.m);
        }
    }
}

}  // namespace KopfDefaultsTestDetail
