// Writing the XML and the PDF as one step over what stands in the export
// folder: after a success both new files and nothing else, after a failed
// rename every name as it was (an earlier e-invoice's files, a link, nothing).
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <gtest/gtest.h>

#include "einvoice/core/DateienSchreiben.h"
#include "testsupport/Fixture.h"

namespace DateienSchreibenTest {

using zk::test::ReadFile;
using zk::test::WriteFile;

class DateienSchreibenTest : public zk::test::Fixture {
public:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("exp"))));
        WriteFile(path(QStringLiteral("fremd.txt")), "fremd");
    }
    QString fremd() const { return path(QStringLiteral("fremd.txt")); }
    QString ziel(const char* name) const { return path(QStringLiteral("exp/") + QLatin1String(name)); }
    // Every name in the export folder, hidden ones too, with what it is: a
    // file's bytes, a link's target, "<Ordner>".
    QStringList stand() const {
        QStringList zeilen;
        const QDir exp(path(QStringLiteral("exp")));
        for (const QFileInfo& i : exp.entryInfoList(
                 QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
            QString was;
            if (i.isSymLink())
                was = QStringLiteral("-> ") + QFileInfo(i.symLinkTarget()).fileName();
            else if (i.isDir())
                was = QStringLiteral("<Ordner>");
            else
                was = QString::fromUtf8(ReadFile(i.filePath()));
            zeilen << i.fileName() + QStringLiteral(": ") + was;
        }
        return zeilen;
    }
};

struct Fall {
    const char* name;
    std::function<void(DateienSchreibenTest&)> vorher;
    bool ok;
    QStringList nachher;  // the export folder afterwards
};

const Fall kFaelle[] = {
    {"NothingStandsBothWritten", {}, true, {"R1.pdf: neues pdf", "R1.xml: neues xml"}},
    {"AnEarlierInvoiceAndALinkAreReplaced",
     [](DateienSchreibenTest& t) {
         WriteFile(t.ziel("R1.xml"), "altes xml");
         ASSERT_TRUE(QFile::link(t.fremd(), t.ziel("R1.pdf")));
     },
     true,
     {"R1.pdf: neues pdf", "R1.xml: neues xml"}},
    {"AFolderAtThePdfsNameKeepsTheEarlierXml",
     [](DateienSchreibenTest& t) {
         WriteFile(t.ziel("R1.xml"), "altes xml");
         ASSERT_TRUE(QDir().mkpath(t.ziel("R1.pdf")));
     },
     false,
     {"R1.pdf: <Ordner>", "R1.xml: altes xml"}},
    {"AFolderAtThePdfsNameKeepsALinkAtTheXmlsName",
     [](DateienSchreibenTest& t) {
         ASSERT_TRUE(QFile::link(t.fremd(), t.ziel("R1.xml")));
         ASSERT_TRUE(QDir().mkpath(t.ziel("R1.pdf/drin")));
     },
     false,
     {"R1.pdf: <Ordner>", "R1.xml: -> fremd.txt"}},
    {"AFolderAtThePdfsNameLeavesNoXmlWhereNoneStood",
     [](DateienSchreibenTest& t) { ASSERT_TRUE(QDir().mkpath(t.ziel("R1.pdf"))); },
     false,
     {"R1.pdf: <Ordner>"}},
};

TEST_F(DateienSchreibenTest, EveryNameHoldsTheNewFileOrWhatStoodThereBefore) {
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(QDir(path(QStringLiteral("exp"))).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("exp"))));
        if (f.vorher) f.vorher(*this);
        const zk::einvoice::SchreibFehler r =
            zk::einvoice::DateienSchreiben({{ziel("R1.xml"), "neues xml"}, {ziel("R1.pdf"), "neues pdf"}});
        EXPECT_EQ(r.ok(), f.ok) << r.ursache.toStdString();
        if (!f.ok) {
            EXPECT_EQ(r.pfad, ziel("R1.pdf"));
        }
        EXPECT_EQ(stand(), f.nachher);
        EXPECT_EQ(ReadFile(path(QStringLiteral("fremd.txt"))), "fremd");
    }
}

}  // namespace DateienSchreibenTest
