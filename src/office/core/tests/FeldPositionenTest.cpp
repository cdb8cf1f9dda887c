// The positions of a field list's captions: the first position as indexOf
// gives it, a caption that repeats told as such, captions asked for in
// column order and out of it, and a list changed or replaced between two
// searches.
#include <gtest/gtest.h>

#include "office/core/FeldPositionen.h"

namespace FeldPositionenTestDetail {

using zk::office::FeldPositionen;

// Every caption of `namen` and one it lacks, asked for as texts of their
// own (no data shared with the list): the first position and the repeat as
// the list itself gives them.
void WieDieListe(FeldPositionen& p, const QStringList& namen) {
    QStringList gefragt;
    for (const QString& n : namen) gefragt << QString(n.constData(), n.size());
    gefragt << QStringLiteral("Nicht da");
    for (const QString& f : gefragt) {
        SCOPED_TRACE(f.toStdString());
        const FeldPositionen::Stelle s = p.Suchen(namen, f);
        EXPECT_EQ(s.erste, namen.indexOf(f));
        EXPECT_EQ(s.mehrfach, namen.count(f) > 1);
    }
}

TEST(FeldPositionenTest, FindsTheFirstPositionAndTellsARepeatedCaption) {
    const QStringList faelle[] = {
        {},
        {QStringLiteral("Nr")},
        {QStringLiteral("Nr"), QStringLiteral("Text"), QStringLiteral("Preis 1"), QStringLiteral("Preis 2")},
        {QStringLiteral("Nr"), QStringLiteral("Text"), QStringLiteral("Nr"), QStringLiteral("Menge"),
         QStringLiteral("Text"), QStringLiteral("Nr")},
        {QString(), QStringLiteral("Text"), QString()},
    };
    for (const QStringList& namen : faelle) {
        SCOPED_TRACE(namen.join(QLatin1Char('|')).toStdString());
        FeldPositionen p;
        WieDieListe(p, namen);
    }
}

// The captions handed out of the list itself (an export asks in column
// order), in order, backwards and skipping: the same positions.
TEST(FeldPositionenTest, CaptionsOfTheListItselfInAnyOrder) {
    const QStringList namen = {QStringLiteral("Nr"), QStringLiteral("Text"), QStringLiteral("Nr"),
                               QStringLiteral("Menge"), QStringLiteral("Preis")};
    const QList<QList<int>> folgen = {{0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {0, 2, 4, 1, 3}, {2, 3, 2, 3}};
    for (const QList<int>& folge : folgen) {
        FeldPositionen p;
        for (const int i : folge) {
            SCOPED_TRACE(i);
            const FeldPositionen::Stelle s = p.Suchen(namen, namen.at(i));
            EXPECT_EQ(s.erste, namen.indexOf(namen.at(i)));
            EXPECT_EQ(s.mehrfach, i == 0 || i == 2);
        }
    }
}

// A list changed in place, grown, or replaced by another after a search:
// the next search reads the list as it stands.
TEST(FeldPositionenTest, AListChangedAfterASearchIsReadAnew) {
    QStringList namen = {QStringLiteral("Nr"), QStringLiteral("Text"), QStringLiteral("Menge")};
    FeldPositionen p;
    WieDieListe(p, namen);
    namen[1] = QStringLiteral("Menge");
    WieDieListe(p, namen);
    namen[1] = QStringLiteral("Preis");
    WieDieListe(p, namen);
    namen << QStringLiteral("Nr");
    WieDieListe(p, namen);
    namen.removeFirst();
    WieDieListe(p, namen);
    namen = QStringList{QStringLiteral("Menge"), QStringLiteral("Nr")};
    WieDieListe(p, namen);
    const QStringList andere = {QStringLiteral("Text"), QStringLiteral("Menge")};
    WieDieListe(p, andere);
    EXPECT_EQ(p.Suchen(namen, namen.at(1)).erste, 1);
}

}  // namespace FeldPositionenTestDetail
