// Exchange text files: files written byte for byte and read back, the
// separators and quotes, encodings and the limits of files from outside.
#include <QStringList>

#include <gtest/gtest.h>

#include "base/core/TextCatalogue.h"
#include "office/core/ExImTextDatei.h"
#include "testsupport/Fixture.h"

namespace ExImTextDateiTestDetail {

using zk::office::TextLeser;

// Runs the reader on real files, so that line ends, encoding and limits are tested on bytes as
// they lie on disk.
class ExImTextDateiTest : public zk::test::Fixture {
protected:
    // Every line of `bytes` as the reader gives it, and the error it stops at.
    QStringList lesen(const QByteArray& bytes, QString* fehler = nullptr) {
        const QString datei = path(QStringLiteral("d.txt"));
        zk::test::WriteFile(datei, bytes);
        TextLeser leser;
        EXPECT_TRUE(leser.oeffnen(datei));
        QStringList zeilen;
        QString zeile, f;
        TextLeser::Ergebnis e;
        while ((e = leser.naechste(zeile, f)) == TextLeser::Ergebnis::Zeile) zeilen << zeile;
        // Emptied when the reader reached the end normally, so a test can use one variable for
        // several files without seeing an older error.
        if (fehler) *fehler = e == TextLeser::Ergebnis::Fehler ? f : QString();
        return zeilen;
    }
};

TEST_F(ExImTextDateiTest, EncodingsAndLineEnds) {
    // Without a byte order mark, a single byte stands for each umlaut. With the UTF-8 mark the
    // rest is decoded as UTF-8 and the mark is not part of the first line. A last line without a
    // line end still counts.
    EXPECT_EQ(lesen("Ma\xdf\r\nM\xfcller\r\n"),
              (QStringList{QStringLiteral("Maß"), QStringLiteral("Müller")}));
    EXPECT_EQ(lesen("\xEF\xBB\xBFMa\xc3\x9f\nM\xc3\xbcller"),
              (QStringList{QStringLiteral("Maß"), QStringLiteral("Müller")}));
    // An empty line comes back as an empty string and is not skipped, which keeps the line numbers
    // in error messages right.
    EXPECT_EQ(lesen("a\r\n\r\nb"), (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
}

TEST_F(ExImTextDateiTest, LinesFromOutsideBeyondTheLimitsStopWithTheirNumber) {
    QString fehler;
    EXPECT_EQ(lesen(QByteArray("Kopf\r\neins\r\nzw\0ei\r\ndrei\r\n", 25), &fehler).size(), 2);
    EXPECT_TRUE(fehler.contains(QStringLiteral("3"))) << fehler.toStdString();
    EXPECT_TRUE(fehler.contains(QStringLiteral("NUL")));
    const QByteArray lang = "Kopf\r\n" + QByteArray(zk::office::kMaxZeilenBytes + 1, 'x') + "\r\nnach\r\n";
    EXPECT_EQ(lesen(lang, &fehler).size(), 1);
    EXPECT_TRUE(fehler.contains(QStringLiteral("2")));
    // Exactly the limit is still accepted, and the line end does not count towards it.
    const QByteArray grenze = QByteArray(zk::office::kMaxZeilenBytes, 'x') + "\r\n";
    EXPECT_EQ(lesen(grenze, &fehler).size(), 1);
    EXPECT_TRUE(fehler.isEmpty());
}

TEST_F(ExImTextDateiTest, SeparatorsAndQuotes) {
    // A Tab wins over a semicolon even when the semicolon comes first, and it is also the answer
    // when neither occurs.
    EXPECT_EQ(zk::office::TrennerVon(QStringLiteral("a;b\tc")), QLatin1Char('\t'));
    EXPECT_EQ(zk::office::TrennerVon(QStringLiteral("a;b;c")), QLatin1Char(';'));
    EXPECT_EQ(zk::office::TrennerVon(QStringLiteral("abc")), QLatin1Char('\t'));
    struct Fall {
        const char* zeile;
        QStringList felder;
    };
    // A quote counts only at the start of a field and only if it is closed: 5" keeps its quote,
    // and an unclosed one stays as text while the separators after it still split. A separator at
    // the end adds an empty field, and an empty line is one empty field.
    const Fall faelle[] = {
        {"5\";\"abc;x", {QStringLiteral("5\""), QStringLiteral("\"abc"), QStringLiteral("x")}},
        {"\"a;b\";\"sagt \"\"ja\"\"\";", {QStringLiteral("a;b"), QStringLiteral("sagt \"ja\""), QString()}},
        {"\"offen;bis zum Ende", {QStringLiteral("\"offen"), QStringLiteral("bis zum Ende")}},
        {";;", {QString(), QString(), QString()}},
        {"", {QString()}},
    };
    for (const Fall& f : faelle) {
        const QString zeile = QString::fromUtf8(f.zeile);
        EXPECT_EQ(zk::office::FelderTeilen(zeile, QLatin1Char(';')), f.felder) << f.zeile;
        // Separators inside quotes are not counted: the second case has three semicolons but two
        // separators, which fits its three fields.
        EXPECT_EQ(zk::office::TrennerZaehlen(zeile, QLatin1Char(';')), f.felder.size() - 1) << f.zeile;
    }
    // A Tab file reads its quotes alike.
    EXPECT_EQ(zk::office::FelderTeilen(QStringLiteral("\"a\"\t5\"\t\"b\tc\""), QLatin1Char('\t')),
              (QStringList{QStringLiteral("a"), QStringLiteral("5\""), QStringLiteral("b\tc")}));
}

TEST_F(ExImTextDateiTest, HeaderNamesAndExportedLines) {
    QString fehler;
    EXPECT_TRUE(zk::office::KopfPruefen(QStringList(1000, QStringLiteral("S")).join(u'\t'), u'\t', fehler));
    EXPECT_FALSE(zk::office::KopfPruefen(QStringList(1001, QStringLiteral("S")).join(u';'), u';', fehler));
    EXPECT_EQ(fehler, zk::Txt(6146));
    EXPECT_EQ(zk::office::KopfName(QStringLiteral("  Name 1 ")), QStringLiteral("Name 1"));
    EXPECT_EQ(zk::office::KopfName(QString(60, QLatin1Char('x'))), QString(50, QLatin1Char('x')));
    // A Tab inside a value becomes a space, each kind of line break becomes CRLF, and a value with
    // breaks is put in quotes. A Tab follows the last field as well.
    EXPECT_EQ(zk::office::ExportZeile(
                  {QStringLiteral("Maß"), QStringLiteral("a\tb"), QStringLiteral("x\r\ny\nz\r")}),
              QByteArray("Ma\xdf\ta b\t\"x\r\ny\r\nz\r\n\"\t\r\n"));
    EXPECT_EQ(zk::office::ExportWert(QStringLiteral("\"Zum Adler\" am Platz")),
              QStringLiteral("\"\"\"Zum Adler\"\" am Platz\""));
    // What is written reads back to the same fields.
    const QString datei = path(QStringLiteral("e.txt"));
    zk::test::WriteFile(datei,
                        zk::office::ExportZeile({QStringLiteral("Kopf"), QStringLiteral("Zwei")}) +
                            zk::office::ExportZeile({QStringLiteral("Notiz\tmit Tab"), QStringLiteral("ü")}));
    TextLeser leser;
    ASSERT_TRUE(leser.oeffnen(datei));
    QString kopf, zeile;
    ASSERT_EQ(leser.naechste(kopf, fehler), TextLeser::Ergebnis::Zeile);
    ASSERT_EQ(leser.naechste(zeile, fehler), TextLeser::Ergebnis::Zeile);
    const QChar t = zk::office::TrennerVon(kopf);
    // Both lines have two separators, one after each field. Had the Tab inside "Notiz mit Tab"
    // been written as it was, the second line would have three.
    EXPECT_EQ(zk::office::TrennerZaehlen(zeile, t), zk::office::TrennerZaehlen(kopf, t));
    EXPECT_EQ(zk::office::FelderTeilen(zeile, t).first(), QStringLiteral("Notiz mit Tab"));
}

}  // namespace ExImTextDateiTestDetail
