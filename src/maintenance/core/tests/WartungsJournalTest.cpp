// The marks of an invoice as the run's journal keeps them: the bytes a run
// wrote before the program died are read by the next run, so their form
// stays as it is (hex of the match and module numbers, decimal numbers, one
// line per module line) and reads back to the same marks.
#include <gtest/gtest.h>

#include "maintenance/core/WartungsJournal.h"

namespace WartungsJournalTestDetail {

Wartung::WartungsMarken Marken(const QString& match, const QList<Wartung::WartungsMarke>& zeilen) {
    Wartung::WartungsMarken m;
    m.match = match;
    m.zeilen = zeilen;
    return m;
}

}  // namespace WartungsJournalTestDetail

TEST(WartungsJournal, MarksKeepTheirFormAndReadBack) {
    namespace D = WartungsJournalTestDetail;
    const struct {
        Wartung::WartungsMarken marken;
        QByteArray bytes;
    } cases[] = {
        {D::Marken(QStringLiteral("AUER"), {}), "41554552"},
        {D::Marken(QStringLiteral("K1"), {{1, QStringLiteral("WS"), 45291, 45657}}),
         "4b31\n1 5753 45291 45657"},
        {D::Marken(QStringLiteral("MÜLLER"),
                   {{250, QStringLiteral("Ä-1 "), -1, 0}, {7, QString(), 2147483647, -2147483647 - 1}}),
         "4ddc4c4c4552\n250 c42d3120 -1 0\n7  2147483647 -2147483648"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        EXPECT_EQ(Wartung::MarkenBytes(c.marken), c.bytes);
        const Wartung::WartungsMarken back = Wartung::MarkenAusBytes(c.bytes);
        EXPECT_EQ(back.match, c.marken.match);
        ASSERT_EQ(back.zeilen.size(), c.marken.zeilen.size());
        for (qsizetype i = 0; i < back.zeilen.size(); ++i) {
            EXPECT_EQ(back.zeilen[i].zeile, c.marken.zeilen[i].zeile);
            EXPECT_EQ(back.zeilen[i].modulNr, c.marken.zeilen[i].modulNr);
            EXPECT_EQ(back.zeilen[i].vorher, c.marken.zeilen[i].vorher);
            EXPECT_EQ(back.zeilen[i].nachher, c.marken.zeilen[i].nachher);
        }
    }
}
