// The file writers of several subsystems when the disk cuts a write short:
// each reports the failure and leaves the old file, with no temporary file
// beside it; with room again each writes the file whole.
#include <functional>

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
    std::function<bool(const QString&)> write;
};

const Writer kWriters[] = {
    {"tab text", [](const QString& p) { return zk::grid::TabTextSchreiben(p, Rows()).ok; }},
    {"text file", [](const QString& p) { return zk::intern::TextDateiSchreiben(p, Rows()); }},
    {"whole file",
     [](const QString& p) { return zk::intern::DateiGanzSchreiben(p, QByteArray(12000, 'x')); }},
    {"print document", [](const QString& p) { return zk::print::PrintDocumentFile::Write(Document(), p); }},
    {"PDF", [](const QString& p) { return zk::print::PrintReplay::WritePdf(Document(), p); }},
};

TEST_F(WriteCutShort, TheWriterFailsAndTheOldFileStays) {
    const QString file = path(QStringLiteral("ausgabe.dat"));
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.name);
        zk::test::ExpectCutShortKeepsTheOldFile(file, [&] { return writer.write(file); });
    }
}

}  // namespace WriteCutShortTest
