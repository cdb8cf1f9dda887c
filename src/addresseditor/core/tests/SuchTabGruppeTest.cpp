// The entries of one search-table group: only that group's run of records,
// numbers and texts as stored, nothing for a missing group or file.
#include <QFileInfo>

#include <gtest/gtest.h>

#include "addresseditor/core/SuchTabGruppe.h"
#include "addresseditor/core/tests/AdrEditorFixture.h"

namespace SuchTabGruppeTest {

class Gruppe : public AdrEditorTest::Fixture {
protected:
    QString basis() const { return path(QStringLiteral("STAMM___")); }
};

TEST_F(Gruppe, ReadsOnlyTheRunOfItsLetter) {
    for (const auto& [key, bez] : {std::pair{"O0002", "Gewerbe"},
                                   {"N01", "Bank"},
                                   {"O0001", "Privat"},
                                   {"P10", "Partie"},
                                   {"O 9", "Sonstige"}})
        AdrEditorTest::SuchTabEintrag(basis(), QString::fromLatin1(key), QString::fromLatin1(bez));
    const QList<SuchTabGruppe::Eintrag> o = SuchTabGruppe::Lesen(basis(), u'O');
    ASSERT_EQ(o.size(), 3);
    // A number beginning with a blank sorts first; numbers and texts come at full width.
    EXPECT_EQ(o[0].nr, QStringLiteral(" 9        "));
    EXPECT_EQ(o[1].nr, QStringLiteral("0001      "));
    EXPECT_EQ(o[1].bez, QStringLiteral("Privat").leftJustified(40, u' '));
    EXPECT_EQ(o[2].bez.trimmed(), QStringLiteral("Gewerbe"));
    // The last group of the file ends at its last record.
    const QList<SuchTabGruppe::Eintrag> p = SuchTabGruppe::Lesen(basis(), u'P');
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(p[0].nr.trimmed(), QStringLiteral("10"));
    EXPECT_TRUE(SuchTabGruppe::Lesen(basis(), u'A').isEmpty());
    EXPECT_TRUE(SuchTabGruppe::Lesen(basis(), u'Z').isEmpty());
}

TEST_F(Gruppe, AFolderWithoutSearchTablesHasNoEntries) {
    EXPECT_TRUE(SuchTabGruppe::Lesen(basis(), u'O').isEmpty());
    EXPECT_FALSE(QFileInfo::exists(basis() + QStringLiteral(".PST")));
    // A file of its header only.
    QString pfad = basis() + QStringLiteral(".PST");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(pfad, 100, kanal, letzter, offen));
    BIBModul01::DB_Close(kanal, offen);
    ASSERT_EQ(QFileInfo(pfad).size(), 128);
    EXPECT_TRUE(SuchTabGruppe::Lesen(basis(), u'O').isEmpty());
}

}  // namespace SuchTabGruppeTest
