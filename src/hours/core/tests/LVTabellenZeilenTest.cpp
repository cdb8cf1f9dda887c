// The header-table lines of kinds 4 to 7: every column in and out, the key
// that is no whole number, the take-over rule, the long text of a "B" line
// with its first block reused, and lines exported and imported again.
#include <QList>
#include <QtEndian>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/RecordFileStore.h"
#include "hours/core/LVTabellenZeilen.h"
#include "office/core/ExImContrLogik.h"
#include "testsupport/Fixture.h"

namespace LVTabellenZeilenTestDetail {

using zk::hours::Umwandlung;
using zk::office::ExImContrLogik;
using zk::office::UebernahmeOptionen;

// A line of 117 bytes with fields put at their offsets from 0.
struct Zeile {
    // Offsets count from 0 and the last byte is 116. The setters below don't check them, so a
    // field must end inside the 117 bytes: a double may start at 109 at the latest.
    QByteArray b = QByteArray(117, '\0');
    Zeile& nr(qint16 v) {
        qToLittleEndian<qint16>(v, b.data());
        return *this;
    }
    // Overwrites exactly as many bytes as `t` has, so the line keeps its length, and no end mark
    // or padding is added. `text(46, "7 ")` sets bytes 46 and 47 and leaves 48 alone.
    Zeile& text(int at, const QByteArray& t) {
        b.replace(at, t.size(), t);
        return *this;
    }
    Zeile& f64(int at, double v) {
        qToLittleEndian<double>(v, b.data() + at);
        return *this;
    }
    Zeile& i32(int at, qint32 v) {
        qToLittleEndian<qint32>(v, b.data() + at);
        return *this;
    }
    // The routines under test take the line as a QString. The tests turn it back with `zk::ToAnsi`
    // before they look at offsets, so offsets always mean bytes of the ANSI form.
    QString s() const { return zk::FromAnsi(b); }
};

// The default options of `ein`: with this flag alone every imported column is taken over, without
// being selected by `setFeld`.
UebernahmeOptionen Neu() {
    UebernahmeOptionen o;
    o.set(UebernahmeOptionen::kNeueImportieren, true);
    return o;
}

class LVTabellenZeilenTest : public zk::test::Fixture {
protected:
    void SetUp() override { zk::currentProject().gProjekt = path(QStringLiteral("BAU")); }
    // Runs after each test body, also after a failed ASSERT, and closes the long-text channel of
    // every run handed out. The runs themselves are still alive here, since `laeufe_` is only
    // destroyed with the fixture.
    void TearDown() override {
        for (ExImContrLogik* s : offen_) BIBModul01::DB_Close(s->Pk7Kanal, false);
    }
    // Makes a run for one kind; direction 0 imports and 1 exports. The reference stays good when
    // later calls grow the vector, because the vector holds pointers and the run itself doesn't
    // move. `FeldNamen` can be used once `Aufsetzen` is through.
    ExImContrLogik& lauf(qint16 art, qint16 richtung = 0) {
        auto& s = *laeufe_.emplace_back(std::make_unique<ExImContrLogik>());
        s.Aufsetzen(art, richtung);
        offen_.push_back(&s);
        return s;
    }
    // Imports one cell. The column is given by its index and passed on as its caption, which is
    // how the routines know it. They get a copy of the cell, so the caller's value stays as it
    // was.
    static Umwandlung ein(ExImContrLogik& s, QString& zeile, int spalte, const QString& wert,
                          const UebernahmeOptionen& o = Neu()) {
        QString w = wert;
        const QString feld = s.FeldNamen.at(spalte);
        return s.ExImArt == 4 ? zk::hours::ImportKind4Record(s, zeile, feld, o, w)
                              : zk::hours::ImportKind5to7Record(s, zeile, feld, o, w);
    }
    // The way back for one column. Kinds 5 to 7 share a routine that takes the kind as an argument
    // of its own, apart from the run's.
    static QVariant aus(ExImContrLogik& s, const QString& zeile, int spalte) {
        const QString feld = s.FeldNamen.at(spalte);
        return s.ExImArt == 4 ? zk::hours::ExportKind4Record(s, zeile, feld)
                              : zk::hours::ExportKind5to7Record(s, zeile, feld, s.ExImArt);
    }

    std::vector<std::unique_ptr<ExImContrLogik>> laeufe_;
    // Plain pointers to the runs `laeufe_` owns, kept for the closing in `TearDown`.
    std::vector<ExImContrLogik*> offen_;
};

TEST_F(LVTabellenZeilenTest, EveryImportedColumnAtItsPlace) {
    // Letters stand in the fields so that a write that is too long, or that pads, shows.
    // "Mauerwerk1" over the 30 x must leave 20 of them, and "ab" in a column of one byte must
    // leave "RSTU" after the "a".
    const Zeile vorher =
        Zeile().nr(3).text(6, QByteArray(30, 'x')).text(46, "QRSTU").text(104, "ABCDEFGHIJK");
    struct Fall {
        qint16 art;
        int spalte;
        bool bestehend;  // on the line above, else on a new line of 0 bytes
        const char* wert;
        int at;
        QByteArray erwartet;
    };
    // Five characters more than the 40 bytes of the column at 6, so byte 46 behind it must still
    // be 0.
    const QByteArray lang(45, 'y');
    // In number cells the dot groups thousands and the comma is the decimal sign: "1.234,5" is
    // stored as the double 1234.5. A cell that is no number gives 0. The text column at 46 of kind
    // 6 holds at most three bytes, "1234" becoming "123", and an empty cell there is stored as
    // "0".
    const Fall faelle[] = {
        {4, 0, false, "12", 0, QByteArray::fromHex("0c00")},
        {4, 0, false, "2,5", 0, QByteArray::fromHex("0200")},  // halves to the even neighbour
        {4, 1, true, "Mauerwerk1", 6, QByteArray("Mauerwerk1") + QByteArray(20, 'x') + QByteArray(10, '\0')},
        {4, 1, false, "Mauerwerk1", 6, QByteArray("Mauerwerk1") + QByteArray(30, '\0')},
        {4, 1, false, lang.constData(), 6, QByteArray(40, 'y') + QByteArray("\0", 1)},
        {4, 2, true, "ab", 46, "aRSTU"},
        {4, 3, true, "123", 46, "Q123U"},
        {4, 4, false, "1.234,5", 92, QByteArray::fromHex("00000000004a9340")},
        {4, 4, false, "abc", 92, QByteArray(8, '\0')},
        {4, 5, true, "99", 68, QByteArray(8, '\0')},  // not imported
        {5, 1, false, "Regie", 6, QByteArray("Regie") + QByteArray(35, '\0')},
        {5, 2, false, "12,5", 92, QByteArray::fromHex("0000000000002940")},
        {5, 3, false, "7", 68, QByteArray(8, '\0')},
        {6, 2, true, "7", 46, "7RS"},
        {6, 2, false, "1234", 46, "123"},
        {6, 2, false, "", 46, QByteArray("0\0\0", 3)},
        {6, 3, false, "8", 92, QByteArray(8, '\0')},
        {7, 2, true, "Fünfzehn Zeichen", 104, zk::ToAnsi(QStringLiteral("Fünfzehn Ze"))},
        {7, 3, false, "15", 46, QByteArray("15\0", 3)},
        {7, 4, false, "3", 92, QByteArray::fromHex("0000000000000840")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.art) + "/" + std::to_string(f.spalte) + " " + f.wert);
        ExImContrLogik& s = lauf(f.art);
        QString zeile = f.bestehend ? vorher.s() : Zeile().s();
        const QString alt = zeile;
        ASSERT_TRUE(ein(s, zeile, f.spalte, QString::fromUtf8(f.wert)));
        const QByteArray b = zk::ToAnsi(zeile);
        ASSERT_EQ(b.size(), 117);
        EXPECT_EQ(b.mid(f.at, f.erwartet.size()), f.erwartet);
        // Nothing else of the line changes.
        QByteArray rest = b, altRest = zk::ToAnsi(alt);
        // The window already checked is dotted out in both copies, so any difference left is a
        // stray write. For "aRSTU" at 46 these are bytes 46 to 50.
        rest.replace(f.at, f.erwartet.size(), QByteArray(f.erwartet.size(), '.'));
        altRest.replace(f.at, f.erwartet.size(), QByteArray(f.erwartet.size(), '.'));
        EXPECT_EQ(rest, altRest);
    }
}

TEST_F(LVTabellenZeilenTest, EveryExportedColumn) {
    const Zeile z = Zeile()
                        .nr(42)
                        .text(6, "  Baustelleneinrichtung  ")
                        .text(46, "7 ")
                        .f64(68, 2.25)
                        .f64(92, 12.5)
                        .text(104, " Kennung 11");
    // The number at 46 is kept as text with a decimal dot, unlike the cells, which use the comma.
    const Zeile halb = Zeile().nr(1).text(46, "1.5");
    struct Fall {
        qint16 art;
        int spalte;
        const Zeile* zeile;
        QVariant erwartet;
    };
    // Column 1 comes out trimmed, but column 2 of kind 7 keeps its leading blank, as all 11 bytes
    // count. Column 3 of kind 4 has nothing stored at 47 and gives an invalid value, while the
    // long text without a first block gives an empty string.
    const Fall faelle[] = {
        {4, 0, &z, QVariant::fromValue<qint16>(42)},
        {4, 1, &z, QStringLiteral("Baustelleneinrichtung")},
        {4, 2, &z, QStringLiteral("7")},
        {4, 3, &z, QVariant()},
        {4, 4, &z, 12.5},
        {4, 5, &z, 2.25},
        {4, 6, &z, QString()},
        {5, 0, &z, QVariant::fromValue<qint16>(42)},
        {5, 2, &z, 12.5},
        {5, 3, &z, 2.25},
        {6, 2, &z, 7.0},
        {6, 2, &halb, 1.5},
        {6, 3, &z, 12.5},
        {6, 4, &z, 2.25},
        {7, 2, &z, QStringLiteral(" Kennung 11")},
        {7, 3, &z, 7.0},
        {7, 4, &z, 12.5},
        {7, 5, &z, 2.25},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.art) + "/" + std::to_string(f.spalte));
        ExImContrLogik& s = lauf(f.art, 1);
        const QVariant v = aus(s, f.zeile->s(), f.spalte);
        // Compared on its own because QVariant treats numbers of different types as equal: an int
        // 42 would pass as the qint16 42.
        EXPECT_EQ(v.typeId(), f.erwartet.typeId());
        EXPECT_EQ(v, f.erwartet);
    }
    // Another kind or a caption no column carries give an empty cell.
    ExImContrLogik& s = lauf(6, 1);
    // The run is set up for kind 6 but 8 is passed, so the argument decides and not the run.
    for (int spalte = 0; spalte < s.FeldNamen.size(); ++spalte)
        EXPECT_FALSE(zk::hours::ExportKind5to7Record(s, z.s(), s.FeldNamen.at(spalte), 8).isValid());
    EXPECT_FALSE(
        zk::hours::ExportKind5to7Record(s, z.s(), s.FeldNamen.at(1) + QLatin1Char(' '), 6).isValid());
}

TEST_F(LVTabellenZeilenTest, KeyThatIsNoWholeNumberIsAFailureAndStoresNothing) {
    for (qint16 art : {4, 5, 6, 7}) {
        // 32768 and -32769 lie one past either end of a qint16. "12x" is refused as a whole and
        // not read up to the x. A fraction is no failure: the table of imported columns takes
        // "2,5" as 2.
        for (const char* wert : {"", "abc", "32768", "-32769", "12x"}) {
            SCOPED_TRACE(std::to_string(art) + " '" + wert + "'");
            ExImContrLogik& s = lauf(art);
            QString zeile = Zeile().nr(9).s();
            const QString alt = zeile;
            const Umwandlung u = ein(s, zeile, 0, QString::fromLatin1(wert));
            EXPECT_FALSE(u);
            // The message has to open with the caption of the key column, so that the user can see
            // which column failed.
            EXPECT_TRUE(u.fehler.startsWith(s.FeldNamen.at(0))) << u.fehler.toStdString();
            EXPECT_EQ(zeile, alt);
        }
    }
}

TEST_F(LVTabellenZeilenTest, TakeOverRuleOfAnExistingLine) {
    ExImContrLogik& s = lauf(5);
    UebernahmeOptionen o;
    o.set(UebernahmeOptionen::kVorhanden, true);
    QString zeile = Zeile().nr(2).text(6, "alt").s();
    // A column that is left out still counts as a success, so the return value doesn't tell
    // whether anything was stored.
    ASSERT_TRUE(ein(s, zeile, 1, QStringLiteral("neu"), o));
    EXPECT_EQ(zk::ToAnsi(zeile).mid(6, 3), QByteArray("alt")) << "the column is not selected";
    ASSERT_TRUE(ein(s, zeile, 0, QStringLiteral("4"), o));
    EXPECT_EQ(zk::ToAnsi(zeile).left(2), QByteArray::fromHex("0400")) << "the key always";
    // The index is that of the column in `FeldNamen`, the same one `ein` takes.
    o.setFeld(1, true);
    ASSERT_TRUE(ein(s, zeile, 1, QStringLiteral("neu"), o));
    EXPECT_EQ(zk::ToAnsi(zeile).mid(6, 3), QByteArray("neu"));
}

TEST_F(LVTabellenZeilenTest, LongTextOfABLineKeepsItsFirstBlock) {
    ExImContrLogik& s = lauf(4);
    QString zeile = Zeile().nr(7).s();
    // One text line holds 113 characters, so these 116 need two lines and two blocks.
    const QString zweiZeilen = QString(113, QLatin1Char('a')) + QStringLiteral("bbb");
    ASSERT_TRUE(ein(s, zeile, 6, zweiZeilen));
    // Bytes 100 to 103 hold the number of the first block, and 0 means that there is no text.
    const qint32 erster = qFromLittleEndian<qint32>(zk::ToAnsi(zeile).constData() + 100);
    ASSERT_GE(erster, 2);
    // Read back under the owner key "0007".
    QList<qint32> bloecke(1002, 0);
    // The list is used from index 1 on, where the reader expects the first block. This read goes
    // past the export routine and so proves the owner key: line number 7 written with four digits.
    bloecke[1] = erster;
    QString text;
    ASSERT_TRUE(BIBModul01::DB_TextLines(1, 113, QStringLiteral("b"), QStringLiteral("0007"), s.Pk7Kanal,
                                         s.Pk7Hoechster, bloecke, text, 32));
    EXPECT_EQ(text, zweiZeilen);
    EXPECT_EQ(aus(s, zeile, 6), QVariant(zweiZeilen));

    // A new text: its first line in the first block again, the others new.
    const qint32 hoechster = s.Pk7Hoechster;
    ASSERT_TRUE(ein(s, zeile, 6, QStringLiteral("eins\r\nzwei")));
    EXPECT_EQ(qFromLittleEndian<qint32>(zk::ToAnsi(zeile).constData() + 100), erster);
    EXPECT_EQ(aus(s, zeile, 6), QVariant(QStringLiteral("eins zwei")));
    ASSERT_TRUE(ein(s, zeile, 6, QString(113 * 2, QLatin1Char('c'))));
    EXPECT_EQ(qFromLittleEndian<qint32>(zk::ToAnsi(zeile).constData() + 100), erster);
    EXPECT_EQ(s.Pk7Hoechster, hoechster + 1) << "the second line in a new block";

    // Too long a text: the message, and the former first block stays.
    ui().expectMessage(QStringLiteral("0007"));
    ASSERT_TRUE(ein(s, zeile, 6, QString(113 * 1001, QLatin1Char('d'))));
    EXPECT_EQ(qFromLittleEndian<qint32>(zk::ToAnsi(zeile).constData() + 100), erster);
    EXPECT_EQ(aus(s, zeile, 6), QVariant(QString(113 * 2, QLatin1Char('c'))));

    // An empty text: no chain; a first block above 500000 is none either.
    ASSERT_TRUE(ein(s, zeile, 6, QString()));
    EXPECT_EQ(qFromLittleEndian<qint32>(zk::ToAnsi(zeile).constData() + 100), 0);
    EXPECT_EQ(aus(s, Zeile().nr(7).i32(100, 500001).s(), 6), QVariant(QString()));
}

TEST_F(LVTabellenZeilenTest, LinesExportedAndImportedAgainGiveTheSameBytes) {
    struct Fall {
        qint16 art;
        Zeile zeile;
    };
    // The double at 68 stays 0 in these lines, because its column is exported but not imported and
    // would be lost on the way. The text at 104 is filled up to its 11 bytes with blanks, since it
    // goes out untrimmed.
    const Fall faelle[] = {
        {4, Zeile().nr(12).text(6, "Baustelle").text(46, "X").f64(92, 1234.5)},
        {5, Zeile().nr(3).text(6, "Stundensatz Partie").f64(92, 48.75)},
        {6, Zeile().nr(999).text(6, "Gruppe").text(46, "12").f64(92, 0.0)},
        {7, Zeile().nr(10000).text(6, "Kostenstelle").text(46, "7").f64(92, -3.5).text(104, "K-0815     ")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        ExImContrLogik& aussen = lauf(f.art, 1);
        ExImContrLogik& innen = lauf(f.art, 0);
        // Starts with zero bytes and gets one column after another, so a column that fails to
        // arrive leaves zeros and shows in the comparison.
        QString neu = Zeile().s();
        for (int spalte = 0; spalte < aussen.FeldNamen.size(); ++spalte) {
            const QVariant v = aus(aussen, f.zeile.s(), spalte);
            // A number column goes out as the program's number text.
            const QString zelle = v.typeId() == QMetaType::Double
                                      ? QLocale(QLocale::German).toString(v.toDouble(), 'g', 15)
                                      : v.toString();
            ASSERT_TRUE(ein(innen, neu, spalte, zelle));
        }
        // Compared as hex so that a failure prints readable bytes.
        EXPECT_EQ(zk::ToAnsi(neu).toHex(), f.zeile.b.toHex());
    }
}

TEST(LVTabellenZeilenZahl, NumbersReadAsPlainText) {
    struct Fall {
        const char* text;
        double zahl;
    };
    // Reads the longest number at the start, after blanks, with the dot as decimal sign. "1,5"
    // therefore stops at the comma and gives 1, where an import cell would give 1.5.
    const Fall faelle[] = {{"7  ", 7.0}, {"1.5", 1.5}, {"12a", 12.0}, {"", 0.0},
                           {"abc", 0.0}, {" 3", 3.0},  {"-2.", -2.0}, {"1,5", 1.0}};
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(zk::hours::ZahlGelesen(QString::fromLatin1(f.text)), f.zahl) << f.text;
}

}  // namespace LVTabellenZeilenTestDetail

namespace LVTabellenZeilenTestDetail {

TEST_F(LVTabellenZeilenTest, BadCellsAreBoundedByTheirFields) {
    const QString lang(10000, QLatin1Char('z'));
    struct Fall {
        qint16 art;
        int spalte;
        QString wert;
        int at;
        QByteArray erwartet;
    };
    // The zeros after the long texts reach to the end of the line: 6 + 40 + 71 and 104 + 11 + 2
    // are both 117. A line break inside a text is stored as it is, but inside a number it makes
    // the cell no number, and 0 is stored.
    const Fall faelle[] = {
        {5, 1, QStringLiteral("a\r\nb"), 6, QByteArray("a\r\nb") + QByteArray(36, '\0')},
        {5, 1, lang, 6, QByteArray(40, 'z') + QByteArray(71, '\0')},
        {5, 2, QStringLiteral("zwölf"), 92, QByteArray(8, '\0')},
        {6, 2, lang, 46, QByteArray("0\0\0", 3)},
        {7, 2, lang, 104, QByteArray(11, 'z') + QByteArray(2, '\0')},
        {7, 4, QStringLiteral("1\r\n2"), 92, QByteArray(8, '\0')},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.art) + "/" + std::to_string(f.spalte));
        ExImContrLogik& s = lauf(f.art);
        QString zeile = Zeile().nr(1).s();
        ASSERT_TRUE(ein(s, zeile, f.spalte, f.wert));
        const QByteArray b = zk::ToAnsi(zeile);
        ASSERT_EQ(b.size(), 117);
        EXPECT_EQ(b.mid(f.at, f.erwartet.size()), f.erwartet);
    }
}

}  // namespace LVTabellenZeilenTestDetail
