// The conversion of a previous-generation project: the position lines block
// by block, the backup of both generations, the renames, and the ways out
// that leave every file as it was.
#include <QDir>

#include <gtest/gtest.h>

#include "base/archive/Archive.h"
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/storage/RecordFileStore.h"
#include "projects/core/ConvertToV2007.h"
#include "projects/core/tests/ProjectTestSupport.h"
#include "testsupport/Fixture.h"

namespace ConvertToV2007TestDetail {

using zk::test::ReadFile;
using zk::test::WriteFile;

constexpr int kBlock = 160;
constexpr int kArtNr = 21;  // the position line starts after the owner key
constexpr int kZTyp = 21 + 131;

// A chain block of `letter` owned by document "0001": a pattern in every
// byte, then the article number (15 characters) and two unused row-type bytes.
QByteArray Block(char letter, const QByteArray& artNr) {
    QByteArray b(kBlock, '\0');
    for (int i = 0; i < kBlock; ++i) b[i] = char(33 + i % 90);
    b.replace(0, 10, zk::MKL(1) + zk::MKL(0) + zk::MKI(1));
    b[10] = letter;
    b.replace(11, 10, "0001      ");
    b.replace(kArtNr, 15, artNr.leftJustified(15, ' '));
    b.replace(kZTyp, 2, "  ");
    return b;
}

// `block` with the article number and the row type of the current generation.
QByteArray Umgestellt(QByteArray block, const QByteArray& artNr, const QByteArray& zTyp) {
    block.replace(kArtNr, 15, artNr.leftJustified(15, ' '));
    block.replace(kZTyp, 2, zTyp);
    return block;
}

TEST(PositionsBlock, TheMarkMovesIntoTheRowTypeOnlyForMarksAndSumRows) {
    const struct {
        char letter;
        const char* artNr;
        const char* neuArtNr;  // nullptr: the block stays byte for byte
        const char* zTyp;
    } cases[] = {
        {'A', "*12", "12", "* "},
        {'R', "T", "", "T "},
        {'G', "Z4711", "4711", "Z "},
        {'L', "U", "", "U "},
        {'B', "*ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN", "* "},
        {'A', "SZ", "", "SZ"},
        {'R', "SG", "", "SG"},
        {'A', "S100", nullptr, nullptr},
        {'A', "S", nullptr, nullptr},
        {'A', "4711", nullptr, nullptr},
        {'G', "X12", nullptr, nullptr},
        {'A', "", nullptr, nullptr},
        {'t', "*12", nullptr, nullptr},
        {'m', "SZ", nullptr, nullptr},
        {'P', "T", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.letter) + " " + c.artNr);
        const QByteArray vorher = Block(c.letter, c.artNr);
        QByteArray block = vorher;
        EXPECT_EQ(modZk4_01::PositionsBlockUmstellen(block), c.neuArtNr != nullptr);
        EXPECT_EQ(block, c.neuArtNr ? Umgestellt(vorher, c.neuArtNr, c.zTyp) : vorher);
    }
}

class ConvertToV2007 : public zk::test::Fixture {
protected:
    void SetUp() override { zk::currentProject().gProjekt = path(QStringLiteral("Bau")); }
    static QString datei(const char* endung) { return zk::currentProject().gProjekt + QLatin1String(endung); }

    // A current-generation record file as the storage layer makes it, with
    // `bytes` after its header and reserved records.
    void aktuelleDatei(const char* endung, const QByteArray& bytes = {}) {
        QString d = datei(endung);
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(d, 100, kanal, letzter, offen));
        BIBModul01::DB_Close(kanal, offen);
        WriteFile(d, ReadFile(d) + bytes);
    }
    // A previous-generation continuation file holding `bloecke` from block 2.
    QByteArray alteFolgedatei(const QList<QByteArray>& bloecke) {
        QString vorlage = path(QStringLiteral("vorlage.Z5F"));
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        EXPECT_TRUE(BIBModul01::DB_Open(vorlage, 100, kanal, letzter, offen));
        BIBModul01::DB_Close(kanal, offen);
        QByteArray bytes = ReadFile(vorlage).left(kBlock);
        QFile::remove(vorlage);
        bytes.replace(0, 4, zk::MKL(qint32(bloecke.size()) + 1));
        for (const QByteArray& b : bloecke) bytes += b;
        WriteFile(datei(".Z3F"), bytes);
        return bytes;
    }
    // Every file of the project's folder with its bytes.
    QMap<QString, QByteArray> ordner() const {
        QMap<QString, QByteArray> inhalt;
        for (const QString& name : ProjectTest::NamesIn(folder())) inhalt[name] = ReadFile(path(name));
        return inhalt;
    }
    static QStringList eintraege(const QString& zip) {
        QList<zk::archive::EntryInfo> entries;
        EXPECT_TRUE(zk::archive::ListArchive(zip, entries));
        QStringList names;
        for (const auto& e : entries) names << e.name;
        return names;
    }
    void jaZurKonvertierung() {
        ui().expectMessage(QStringLiteral("Konvertierung beginnen?"), zk::MsgAnswer::vbYes);
    }
};

TEST_F(ConvertToV2007, AYesPacksBothGenerationsAndPutsTheOldFilesInPlace) {
    aktuelleDatei(".Z5A");                        // 2560 bytes: no quote yet
    aktuelleDatei(".Z5G", QByteArray(512, 'g'));  // an order of an interrupted run, without an old partner
    QByteArray alteAnbote(6 * 512, '\0');
    alteAnbote.replace(5 * 512, 4, "0001");
    WriteFile(datei(".Z3A"), alteAnbote);
    WriteFile(datei(".Z3R"), QByteArray(6 * 896, 'r'));
    const QList<QByteArray> bloecke = {Block('A', "*12"),  Block('R', "SZ"), Block('A', "4711"),
                                       Block('A', "S100"), Block('t', "T"),  Block('L', "Uabc")};
    QByteArray folge = alteFolgedatei(bloecke);
    const QMap<QString, QByteArray> vorher = ordner();

    jaZurKonvertierung();
    ui().expectMessage(QStringLiteral("wurde erfolgreich durchgeführt !"));
    ASSERT_TRUE(modZk4_01::ConvertToV2007());
    const zk::MessageRequest& frage = ui().shownMessages().front();
    EXPECT_EQ(frage.text,
              QStringLiteral("Für die aktuelle Programmversion ist eine Konvertierung notwendig!\nNach der "
                             "Konvertierung kann dieses Projekt nicht mehr mit einer älteren Version von "
                             "Velmar Ferrox bearbeitet werden.\n\nKonvertierung beginnen?"));
    EXPECT_EQ(frage.title, QStringLiteral("Konvertieren"));
    EXPECT_EQ(frage.style, zk::MsgStyle::vbYesNo | zk::MsgStyle::vbQuestion);

    const QString zip = datei(".Zk4PRJ");
    EXPECT_EQ(eintraege(zip), QStringList({"Bau.Z3A", "Bau.Z3R", "Bau.Z3F", "Bau.Z5A", "Bau.Z5G"}))
        << "the old files and the current ones they replace";
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("aus"))));
    ASSERT_TRUE(zk::archive::ExtractArchive(zip, path(QStringLiteral("aus"))));
    for (const char* name : {"Bau.Z3A", "Bau.Z3R", "Bau.Z3F", "Bau.Z5A", "Bau.Z5G"})
        EXPECT_EQ(ReadFile(path(QStringLiteral("aus/")) + QLatin1String(name)), vorher.value(name)) << name;

    EXPECT_EQ(ProjectTest::NamesIn(folder()),
              QStringList({"Bau.Z5A", "Bau.Z5F", "Bau.Z5R", "Bau.Zk4PRJ", "aus"}));
    EXPECT_EQ(ReadFile(datei(".Z5A")), alteAnbote);
    EXPECT_EQ(ReadFile(datei(".Z5R")), vorher.value("Bau.Z3R"));
    folge.replace(1 * kBlock, kBlock, Umgestellt(bloecke[0], "12", "* "));
    folge.replace(2 * kBlock, kBlock, Umgestellt(bloecke[1], "", "SZ"));
    folge.replace(6 * kBlock, kBlock, Umgestellt(bloecke[5], "abc", "U "));
    EXPECT_EQ(ReadFile(datei(".Z5F")), folge) << "article 4711, S100 and the text block byte for byte";

    // Converted: the question does not come again.
    EXPECT_TRUE(modZk4_01::ConvertToV2007());
    EXPECT_EQ(ui().shownMessages().size(), 2u);
}

TEST_F(ConvertToV2007, WhereNothingIsToBeDoneOrTheUserStopsEveryFileStays) {
    const struct {
        const char* fall;
        qint64 anboteSaetze;  // records of the current quote file, 0 for none
        bool alteAnbote;
        bool sicherungDa;  // a backup of that name exists (and is not overwritten)
        int antwort;       // to the conversion question, 0 when none comes
        bool ergebnis;
    } cases[] = {
        {"no old quote file", 5, false, false, 0, true},
        {"a quote in the current file", 6, true, false, 0, true},
        {"declined", 5, true, false, zk::MsgAnswer::vbNo, false},
        {"no current quote file, declined", 0, true, false, zk::MsgAnswer::vbNo, false},
        {"backup not overwritten", 5, true, true, zk::MsgAnswer::vbYes, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fall);
        for (const QString& name : ProjectTest::NamesIn(folder())) QFile::remove(path(name));
        if (c.anboteSaetze > 0) WriteFile(datei(".Z5A"), QByteArray(c.anboteSaetze * 512, 'a'));
        if (c.alteAnbote) WriteFile(datei(".Z3A"), QByteArray(6 * 512, 'o'));
        alteFolgedatei({Block('A', "*12")});
        if (c.sicherungDa) WriteFile(datei(".Zk4PRJ"), "alt");
        const QMap<QString, QByteArray> vorher = ordner();
        if (c.antwort) ui().expectMessage(QStringLiteral("Konvertierung beginnen?"), c.antwort);
        if (c.sicherungDa) ui().expectMessage(QStringLiteral("existiert bereits"), zk::MsgAnswer::vbNo);
        EXPECT_EQ(modZk4_01::ConvertToV2007(), c.ergebnis);
        EXPECT_EQ(ordner(), vorher);
        ui().verifyAllUsed();
    }
}

TEST_F(ConvertToV2007, AFileAnotherDeskHoldsStopsBeforeAnyFileIsDeletedOrRenamed) {
    aktuelleDatei(".Z5A");
    aktuelleDatei(".Z5R");
    WriteFile(datei(".Z3A"), QByteArray(6 * 512, 'o'));
    alteFolgedatei({Block('A', "*12")});
    const ProjectTest::OtherDesk anderer(datei(".Z5R"));
    ASSERT_TRUE(anderer.ready());
    QMap<QString, QByteArray> vorher = ordner();

    jaZurKonvertierung();
    ui().expectMessage(QStringLiteral("wurde erfolgreich durchgeführt !"));
    ui().expectMessage(QStringLiteral("wird gerade verwendet (Datei '") + datei(".Z5R"));
    EXPECT_FALSE(modZk4_01::ConvertToV2007());
    vorher.insert(QStringLiteral("Bau.Zk4PRJ"), ReadFile(datei(".Zk4PRJ")));
    EXPECT_EQ(ordner(), vorher) << "only the backup is new";
    EXPECT_EQ(eintraege(datei(".Zk4PRJ")), QStringList({"Bau.Z3A", "Bau.Z3F", "Bau.Z5A", "Bau.Z5R"}));
}

// The answerer that runs `danach` once the backup has been reported.
class NachDerSicherung : public zk::test::ScriptedInteraction {
public:
    int messageBox(const zk::MessageRequest& request) override {
        const int antwort = ScriptedInteraction::messageBox(request);
        if (request.text.contains(QStringLiteral("erfolgreich durchgeführt")) && danach) danach();
        return antwort;
    }
    std::function<void()> danach;
};

TEST_F(ConvertToV2007, AFileThatCannotBeDeletedStopsBeforeAnyRename) {
    {
        const ProjectTest::Immutable probe(folder());
        if (!probe.ok()) GTEST_SKIP() << "the file system cannot mark folders immutable";
    }
    aktuelleDatei(".Z5A");
    aktuelleDatei(".Z5G");
    WriteFile(datei(".Z3A"), QByteArray(6 * 512, 'o'));
    alteFolgedatei({Block('A', "*12")});
    const QMap<QString, QByteArray> vorher = ordner();

    zk::InteractionSlot::Scope<NachDerSicherung> antworten;
    std::optional<ProjectTest::Immutable> fest;
    antworten->danach = [&] { fest.emplace(folder()); };
    antworten->expectMessage(QStringLiteral("Konvertierung beginnen?"), zk::MsgAnswer::vbYes);
    antworten->expectMessage(QStringLiteral("wurde erfolgreich durchgeführt !"));
    antworten->expectMessage(QStringLiteral("die Datei '") + datei(".Z5A") +
                             QStringLiteral("' ließ sich nicht löschen. Die Sicherung '") + datei(".Zk4PRJ"));
    const bool ergebnis = modZk4_01::ConvertToV2007();
    ASSERT_TRUE(fest && fest->ok());
    fest.reset();
    EXPECT_FALSE(ergebnis);
    QMap<QString, QByteArray> nachher = ordner();
    nachher.remove(QStringLiteral("Bau.Zk4PRJ"));
    EXPECT_EQ(nachher, vorher) << "nothing deleted, nothing renamed";
}

TEST_F(ConvertToV2007, AProjectAnotherDeskConvertedMeanwhileIsLeftAsItIs) {
    aktuelleDatei(".Z5A");
    WriteFile(datei(".Z3A"), QByteArray(6 * 512, 'o'));
    alteFolgedatei({Block('A', "*12")});
    QMap<QString, QByteArray> danach;

    zk::InteractionSlot::Scope<NachDerSicherung> antworten;
    antworten->danach = [&] {
        // The other desk's conversion, finished while this one made its backup.
        ASSERT_TRUE(QFile::remove(datei(".Z5A")) && QFile::rename(datei(".Z3A"), datei(".Z5A")));
        ASSERT_TRUE(QFile::rename(datei(".Z3F"), datei(".Z5F")));
        danach = ordner();
    };
    antworten->expectMessage(QStringLiteral("Konvertierung beginnen?"), zk::MsgAnswer::vbYes);
    antworten->expectMessage(QStringLiteral("wurde erfolgreich durchgeführt !"));
    EXPECT_TRUE(modZk4_01::ConvertToV2007());
    EXPECT_EQ(ordner(), danach) << "its files are neither deleted nor converted twice";
}

}  // namespace ConvertToV2007TestDetail
