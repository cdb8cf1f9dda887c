// The file writers of several subsystems when the disk cuts a write short:
// each reports the failure and leaves the old file, with no temporary file
// beside it; with room again each writes the file whole.
#include <functional>

#include <QDir>

#include <gtest/gtest.h>

#include "grid/core/TabText.h"
#include "internal/core/LizTextDatei.h"
#include "printengine/core/PrintDocumentFile.h"
#include "printengine/core/PrintReplay.h"
#include "testsupport/FileSizeLimit.h"
#include "testsupport/Fixture.h"

namespace WriteCutShortTest {

using zk::print::PrintDocument;

class WriteCutShort : public zk::test::Fixture {};

// A document of a few pages full of text: well above the limit in either format.
PrintDocument Document() {
    PrintDocument doc;
    doc.title = QStringLiteral("Prüfdokument");
    for (int p = 1; p <= 4; ++p) {
        zk::print::PrintPage page;
        page.number = p;
        for (int i = 0; i < 60; ++i) {
            zk::print::PrintItem item;
            item.text = QStringLiteral("Zeile %1 der Seite %2: Fliesen, Platten und Mörtel").arg(i).arg(p);
            item.box = QRectF(100, 100 + i * 40, 4000, 40);
            item.baseline = item.box.bottom();
            page.items.push_back(item);
        }
        doc.pages.push_back(page);
    }
    return doc;
}

QList<QStringList> Rows() {
    QList<QStringList> rows;
    for (int i = 0; i < 400; ++i)
        rows << QStringList{QString::number(i), QStringLiteral("Bezeichnung Müller"), "12,50"};
    return rows;
}

struct Writer {
    const char* name;
    std::function<bool(const QString&, QString& why)> write;
};

const Writer kWriters[] = {
    {"tab text",
     [](const QString& p, QString& why) {
         const zk::grid::TabTextErgebnis e = zk::grid::TabTextSchreiben(p, Rows());
         why = e.fehler;
         return e.ok;
     }},
    {"text file",
     [](const QString& p, QString& why) { return zk::intern::TextDateiSchreiben(p, Rows(), &why); }},
    {"whole file",
     [](const QString& p, QString& why) {
         return zk::intern::DateiGanzSchreiben(p, QByteArray(12000, 'x'), &why);
     }},
    {"print document",
     [](const QString& p, QString&) { return zk::print::PrintDocumentFile::Write(Document(), p); }},
    {"PDF", [](const QString& p, QString&) { return zk::print::PrintReplay::WritePdf(Document(), p); }},
};

TEST_F(WriteCutShort, TheWriterFailsAndTheOldFileStays) {
    const QByteArray old = "alte Datei\r\n";
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        const QString file = path(QStringLiteral("ausgabe.dat"));
        zk::test::WriteFile(file, old);
        bool written = true;
        QString why;
        {
            const zk::test::FileSizeLimit cap(10000);
            written = writer.write(file, why);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(zk::test::ReadFile(file), old);
        EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("ausgabe.dat")});

        why.clear();
        EXPECT_TRUE(writer.write(file, why)) << why.toStdString();
        EXPECT_GT(zk::test::ReadFile(file).size(), 10000);
    }
}

}  // namespace WriteCutShortTest
