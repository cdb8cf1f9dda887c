// The first document of a kind and the lookups of the document lists.
#include <QFile>

#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"
#include "addresses/core/tests/AdrTestSupport.h"
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/ErstesDokument.h"
#include "documents/core/KopfDefaults.h"
#include "documents/core/ListenSuche.h"
#include "documents/core/Rechnungslegungsgesetz.h"
#include "grid/core/GridModel.h"
#include "testsupport/Fixture.h"
#include "testsupport/ScriptedInteraction.h"

namespace DokumentListenTestDetail {

using modZk4_01::DokumentArtInfo;

// The conversion step of a project with nothing to convert.
bool Konvertiert() { return true; }

// Each test starts with the current project set but none of its files made, so a test decides
// itself whether a header file exists.
class ErstesDokument : public zk::test::Fixture {
protected:
    void SetUp() override { zk::currentProject().gProjekt = path(QStringLiteral("Bau")); }
    QString datei(const DokumentArtInfo& a) const {
        return zk::currentProject().gProjekt + QString::fromLatin1(a.endung);
    }
    // A header file of `saetze` records: the file header, then records of `fill`.
    void anlegen(const DokumentArtInfo& a, int saetze, char fill) {
        // Every byte gets `fill`, the file header included. Such a file is right in its size
        // alone, which is what these tests need.
        zk::test::WriteFile(datei(a), QByteArray(qint64(saetze) * a.satzLaenge, fill));
    }
    // Answers the number prompt with `antwort` and notes the prompt.
    modZk4_01::NummerAbfrage antwort(std::optional<QString> antwort) {
        // `antwort` is captured by value because the returned function outlives this call. nullopt
        // stands for a prompt left without a number and gives an empty string.
        return [this, antwort](const QString& prompt) {
            prompts.append(prompt);
            return antwort.value_or(QString());
        };
    }
    // Shared by all calls of one test, so loops clear it before each call.
    QStringList prompts;
};

TEST_F(ErstesDokument, AsksPerKindAndWritesTheNewHeaderAsRecordSix) {
    const struct {
        qint16 art;
        const char* frage;
        const char* prompt;
    } cases[] = {
        {1, "Zu diesem Projekt gibt es noch kein Angebot,\nwollen Sie nun das erste Angebot anlegen ?",
         "Anbotnummer eingeben"},
        {2, "Zu diesem Projekt gibt es noch keine Rechnung,\nwollen Sie nun die erste Rechnung anlegen ?",
         "Rechnungsnummer eingeben"},
        {3, "Zu diesem Projekt gibt es noch keine Bestellung,\nwollen Sie nun die erste Bestellung anlegen ?",
         "Bestellungsnummer eingeben"},
        {4,
         "Zu diesem Projekt gibt es noch keinen Lieferschein,\nwollen Sie nun den ersten Lieferschein "
         "anlegen ?",
         "Lieferscheinnummer eingeben"},
        {5, "Zu diesem Projekt gibt es noch keinen Termin,\nwollen Sie nun einen Termin anlegen ?",
         "Terminnummer eingeben"},
        {6, "Zu diesem Projekt gibt es noch keinen Auftrag,\nwollen Sie nun den ersten Auftrag anlegen ?",
         "Auftragnummer eingeben"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.art);
        const DokumentArtInfo& a = *modZk4_01::DokumentArtVon(c.art);
        // Records 2 to 5 hold the project header or the invoicing-law switch.
        QByteArray reserviert;
        // Four records full of a pattern, enough to show a single changed byte in the reserved
        // part.
        for (int i = 0; i < 4 * a.satzLaenge; ++i) reserviert.append(char(i % 251));
        // Kind 5 is left without a file, so the loop also covers the case where the file has to be
        // made first.
        if (c.art != 5) {
            QString d = datei(a);
            qint16 k = 0;
            qint32 last = 0;
            bool offen = false;
            // Opening the missing file makes it with its reserved records; it is closed again
            // before the bytes are changed from outside.
            ASSERT_TRUE(BIBModul01::DB_Open(d, 100, k, last, offen));
            BIBModul01::DB_Close(k, offen);
            QByteArray bytes = zk::test::ReadFile(datei(a));
            // Replaces as many bytes as it inserts, so the file stays at five records and the
            // question is still asked.
            bytes.replace(a.satzLaenge, reserviert.size(), reserviert);
            zk::test::WriteFile(datei(a), bytes);
        }
        ui().expectMessage(QString::fromUtf8(c.frage), zk::MsgAnswer::vbOK);
        prompts.clear();
        // -1 means that there is a document and the list may open, 0 that it may not.
        EXPECT_EQ(modZk4_01::ErstesDokumentAnlegen(c.art, Konvertiert, antwort(QStringLiteral("0001"))), -1);
        ASSERT_EQ(prompts, QStringList{QString::fromUtf8(c.prompt)});
        EXPECT_EQ(ui().shownMessages().back().title, QStringLiteral("Achtung"));
        EXPECT_EQ(ui().shownMessages().back().style, zk::MsgStyle::vbOKCancel | zk::MsgStyle::vbExclamation);

        const QByteArray bytes = zk::test::ReadFile(datei(a));
        // Five reserved records and the new one; for a quote 6 * 512 = 3072 bytes.
        ASSERT_EQ(bytes.size(), 6 * a.satzLaenge);
        if (c.art != 5) {
            EXPECT_EQ(bytes.mid(a.satzLaenge, 4 * a.satzLaenge), reserviert) << "records 2 to 5 kept";
        }
        GLTyp::AnbotKopf an;
        GLTyp::RechnungKopf re;
        GLTyp::BestellungKopf be;
        GLTyp::LieferscheinKopf li;
        GLTyp::TerminKopf te;
        GLTyp::AuftragKopf au;
        // Takes the headers of all six kinds; the one belonging to c.art is compared below.
        modZk4_01::KopfDefaultsSetzen(c.art, an, re, be, li, te, au, QStringLiteral("0001"));
        // In the order of the kinds, so kind 1 is at index 0.
        const QByteArray erwartet[] = {an.toBytes(), re.toBytes(), be.toBytes(),
                                       li.toBytes(), te.toBytes(), au.toBytes()};
        // Record 6 starts behind five full records, for a quote at byte 2560.
        EXPECT_EQ(bytes.mid(5 * a.satzLaenge), erwartet[c.art - 1]);
        qint32 letzter = 0;
        QString d = datei(a);
        qint16 k = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(d, 102, k, letzter, offen));
        BIBModul01::DB_Close(k, offen);
        // The new document is counted in the file as well, not merely appended to it.
        EXPECT_EQ(letzter, 6);

        // Now the file holds a document: no question, nothing written.
        EXPECT_EQ(modZk4_01::ErstesDokumentAnlegen(c.art, Konvertiert, antwort(QStringLiteral("0002"))), -1);
        // No message and no prompt is queued for this second call.
        EXPECT_EQ(zk::test::ReadFile(datei(a)), bytes);
    }
}

// The conversion runs first, whatever the file holds; when it answers false
// nothing else happens. Otherwise the size alone decides: a missing file and
// one record short of six ask, six records pass.
TEST_F(ErstesDokument, TheConversionComesFirstAndAFalseOpensNoList) {
    for (const DokumentArtInfo& a : modZk4_01::DokumentArten()) {
        // -1 stands for no file at all, 5 for the reserved records alone, 6 for one document.
        for (const int saetze : {-1, 5, 6}) {
            for (const bool konvertiert : {false, true}) {
                SCOPED_TRACE(QStringLiteral("%1, %2 records, converted %3")
                                 .arg(QString::fromUtf8(a.wort))
                                 .arg(saetze)
                                 .arg(konvertiert)
                                 .toStdString());
                // Removes what the round before left behind, so that each combination starts from
                // its own state.
                QFile::remove(datei(a));
                if (saetze >= 0) anlegen(a, saetze, 'x');
                const QByteArray vorher = zk::test::ReadFile(datei(a));
                int laeufe = 0;
                const auto konvertierung = [&] {
                    ++laeufe;
                    // Checked inside the callback, because afterwards it could no longer be seen
                    // whether the file was touched before or after the conversion.
                    EXPECT_EQ(zk::test::ReadFile(datei(a)), vorher) << "before anything else";
                    return konvertiert;
                };
                const bool frage = konvertiert && saetze < 6;
                // The answer is Cancel, so the number prompt must stay unused in all combinations.
                if (frage) ui().expectMessage(QString::fromUtf8(a.keinWort), zk::MsgAnswer::vbCancel);
                prompts.clear();
                EXPECT_EQ(
                    modZk4_01::ErstesDokumentAnlegen(a.art, konvertierung, antwort(QStringLiteral("1"))),
                    konvertiert && saetze == 6 ? -1 : 0);
                EXPECT_EQ(laeufe, 1);
                EXPECT_TRUE(prompts.isEmpty());
                // With -1 the file must still be missing: neither the size check nor the cancelled
                // question may create it.
                EXPECT_EQ(zk::Exist(datei(a)), saetze > 0);
                EXPECT_EQ(zk::test::ReadFile(datei(a)), vorher);
                // Checked in every round; a question that was not shown would otherwise be left
                // queued for the next combination.
                ui().verifyAllUsed();
            }
        }
    }
}

// An invoice file without invoices whose invoicing law is on takes only the
// number due ("0001"); another number creates nothing and opens no list.
TEST_F(ErstesDokument, UnderTheInvoicingLawTheFirstInvoiceTakesOnlyTheDueNumber) {
    const DokumentArtInfo& a = *modZk4_01::DokumentArtVon(2);
    {  // a new invoice file, its law switched on
        QString d = datei(a);
        qint16 k = 0;
        qint32 letzter = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(d, 100, k, letzter, offen));
        // Set through the open channel and closed before the file is read below, so the snapshot
        // already contains the switch.
        ASSERT_TRUE(modZk4_01::RechnungslegungsgesetzSetzen(k, true));
        BIBModul01::DB_Close(k, offen);
    }
    const QByteArray vorher = zk::test::ReadFile(datei(a));
    ui().expectMessage(QString::fromUtf8(a.keinWort), zk::MsgAnswer::vbOK);
    // Second message of the same call: the refusal names the number that is due.
    ui().expectMessage(QStringLiteral("´0001´"));
    EXPECT_EQ(modZk4_01::ErstesDokumentAnlegen(2, Konvertiert, antwort(QStringLiteral("0005"))), 0);
    EXPECT_EQ(zk::test::ReadFile(datei(a)), vorher) << "nothing written";
    // The refused number left the file at five records, so the same question comes again.
    ui().expectMessage(QString::fromUtf8(a.keinWort), zk::MsgAnswer::vbOK);
    EXPECT_EQ(modZk4_01::ErstesDokumentAnlegen(2, Konvertiert, antwort(QStringLiteral("0001"))), -1);
    EXPECT_EQ(zk::test::ReadFile(datei(a)).size(), 6 * a.satzLaenge);
}

TEST_F(ErstesDokument, CancelAndAnEmptyNumberOpenNoList) {
    const DokumentArtInfo& termin = *modZk4_01::DokumentArtVon(5);
    ui().expectMessage(QStringLiteral("keinen Termin,"), zk::MsgAnswer::vbCancel);
    EXPECT_EQ(modZk4_01::ErstesDokumentAnlegen(5, Konvertiert, antwort(QStringLiteral("0001"))), 0);
    EXPECT_TRUE(prompts.isEmpty());
    // The file is made after OK, not while the question is on the screen.
    EXPECT_FALSE(zk::Exist(datei(termin))) << "nothing made before the answer";

    ui().expectMessage(QStringLiteral("keinen Termin,"), zk::MsgAnswer::vbOK);
    // OK to the question but no number: the prompt appears once and no document is written.
    EXPECT_EQ(modZk4_01::ErstesDokumentAnlegen(5, Konvertiert, antwort(std::nullopt)), 0);
    EXPECT_EQ(prompts.size(), 1);
    // 3840 bytes, one record short of holding a document, so the next call would ask again.
    EXPECT_EQ(zk::FileSize(datei(termin)), 5 * 768) << "the file stays with its reserved records only";

    // Kinds outside 1 to 6 give 0 without a question; none is queued here.
    EXPECT_EQ(modZk4_01::ErstesDokumentAnlegen(0, Konvertiert, antwort(QStringLiteral("1"))), 0);
    EXPECT_EQ(modZk4_01::ErstesDokumentAnlegen(7, Konvertiert, antwort(QStringLiteral("1"))), 0);
}

TEST_F(ErstesDokument, OnlyTheFileSizeSaysWhetherADocumentExists) {
    const DokumentArtInfo& rechnung = *modZk4_01::DokumentArtVon(2);
    // 6 * 896 = 5376 bytes of zeros. No valid document is in there, yet the list may open because
    // the size is reached.
    anlegen(rechnung, 6, '\0');
    EXPECT_EQ(modZk4_01::ErstesDokumentAnlegen(2, Konvertiert, antwort(QStringLiteral("1"))), -1)
        << "5376 bytes hold one";
    // One byte less leaves the sixth record incomplete, and that counts as no document.
    zk::test::WriteFile(datei(rechnung), QByteArray(5375, '\0'));
    ui().expectMessage(QStringLiteral("keine Rechnung,"), zk::MsgAnswer::vbCancel);
    EXPECT_EQ(modZk4_01::ErstesDokumentAnlegen(2, Konvertiert, antwort(QStringLiteral("1"))), 0)
        << "5375 bytes hold none";
}

TEST_F(ErstesDokument, AnotherCopysFirstDocumentMadeWhileTheNumberIsAskedForStays) {
    const DokumentArtInfo& anbot = *modZk4_01::DokumentArtVon(1);
    // The other copy takes "0001"; this one a number after it, or the same.
    for (const char* nummer : {"0002", "0001"}) {
        SCOPED_TRACE(nummer);
        // The second round needs a project without quotes again.
        QFile::remove(datei(anbot));
        ui().expectMessage(QStringLiteral("kein Angebot,"), zk::MsgAnswer::vbOK);
        // With the same number this copy finds the other's quote in its way and reports it; with
        // "0002" there is nothing to report.
        if (QByteArray(nummer) == "0001") ui().expectMessage(QStringLiteral("0001"));  // shown as existing
        // Keeps this value if the prompt is never reached, which the ASSERT below then catches.
        int anderer = -1;
        // The prompt is the moment between the question and the write. Running the other copy
        // inside it makes the overlap happen in every run instead of by chance.
        const auto frage = [&](const QString&) {
            anderer = StoreTest::InChild([] {
                // The child needs its own scripted answers, so that its question does not use up
                // one queued for this copy.
                zk::test::InteractionScope ui;
                ui->expectMessage(QStringLiteral("kein Angebot,"), zk::MsgAnswer::vbOK);
                // Turns the -1 for success into the 0 that the check on `anderer` expects.
                return modZk4_01::ErstesDokumentAnlegen(
                           1, Konvertiert, [](const QString&) { return QStringLiteral("0001"); }) == -1
                           ? 0
                           : 1;
            });
            return QString::fromLatin1(nummer);
        };
        // The same result in both rounds, since a quote exists afterwards either way.
        EXPECT_EQ(modZk4_01::ErstesDokumentAnlegen(1, Konvertiert, frage), -1);
        ASSERT_EQ(anderer, 0) << "the other copy made its first quote";

        const QByteArray bytes = zk::test::ReadFile(datei(anbot));
        const bool zwei = QByteArray(nummer) != "0001";
        // With "0002" there are five reserved records and two quotes, 7 * 512 = 3584 bytes; with
        // "0001" twice there is one quote and 3072 bytes.
        ASSERT_EQ(bytes.size(), (zwei ? 7 : 6) * anbot.satzLaenge);
        EXPECT_EQ(zk::CVL(bytes.left(4)), zwei ? 7 : 6) << "the header counts every document";
        EXPECT_EQ(bytes.mid(5 * anbot.satzLaenge, 10), QByteArray("0001      "))
            << "the other copy's quote stays";
        if (zwei) {
            // Record 7 holds this copy's quote, complete and behind the other one.
            EXPECT_EQ(bytes.mid(6 * anbot.satzLaenge),
                      modZk4_01::NeuerDokumentKopf(anbot, QStringLiteral("0002")).bytes());
        }
    }
}

// Built on the address fixture because the last test looks up customers; the first two do not use
// the register.
class ListenSuche : public AdrTest::AdrFixture {};

TEST_F(ListenSuche, TheRecordOfARowIsFoundByItsNumberOrReportedPerKind) {
    const QString projekt = path(QStringLiteral("Bau"));
    for (qint16 art = 1; art <= 6; ++art) {
        const DokumentArtInfo& a = *modZk4_01::DokumentArtVon(art);
        SCOPED_TRACE(a.wort);
        QString d = projekt + QString::fromLatin1(a.endung);
        qint16 k = 0;
        qint32 last = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(d, 100, k, last, offen));
        // Inserted out of order on purpose. The file is kept sorted by number: "0003" is record 7
        // at first and moves to 8 when "0002" is put in before it.
        for (const char* nr : {"0001", "0003", "0002"}) {
            QString key = QString::fromLatin1(nr);
            qint32 satz = 0;
            bool done = false;
            ASSERT_TRUE(BIBModul01::DB_InsertKey(d, key, a.schluesselArt, k, last, satz, done));
        }
        zk::grid::GridModel grid;
        grid.setMaxCols(3);
        grid.setMaxRows(2);
        grid.setText(1, 1, QStringLiteral("0003      "));
        grid.setText(1, 2, QStringLiteral("0007  "));
        // The row number 1 does not lead to the record; the number in column 1 does, and its
        // padding plays no part.
        EXPECT_EQ(modZk4_01::SatzNrVonZeile(grid, 1, last, a.schluesselArt, k), 8);
        ui().expectMessage(QString::fromUtf8(a.wort) + QStringLiteral(" ´0007´ nicht gefunden !"));
        EXPECT_EQ(modZk4_01::SatzNrVonZeile(grid, 2, last, a.schluesselArt, k), 0);
        // Compares the complete text, with the number trimmed although the cell holds "0007" and
        // two blanks.
        EXPECT_EQ(ui().shownMessages().back().text,
                  QString::fromUtf8(a.wort) + QStringLiteral(" ´0007´ nicht gefunden !"));
        EXPECT_EQ(ui().shownMessages().back().style, zk::MsgStyle::vbCritical);
        EXPECT_EQ(ui().shownMessages().back().title, QStringLiteral("Achtung"));
        BIBModul01::DB_Close(k, offen);
    }
}

TEST_F(ListenSuche, ARowOfANumberIsFoundFromTheBottomUp) {
    zk::grid::GridModel grid;
    grid.setMaxCols(2);
    grid.setMaxRows(5);
    // Rows 2 and 4 hold the same number with different padding. Going up from row 5, the search
    // passes "r-10" and stops at row 4.
    grid.setText(1, 2, QStringLiteral("R-10  "));
    grid.setText(1, 4, QStringLiteral("R-10"));
    grid.setText(1, 5, QStringLiteral("r-10"));
    // Below the expected hit, so a search ignoring case would stop here first.
    grid.setActiveCell(2, 1);
    modZk4_01::ZeileSuchen(grid, QStringLiteral("R-10    "));
    EXPECT_EQ(grid.activeRow(), 4) << "the lower of the two rows, case-sensitive";
    EXPECT_EQ(grid.activeCol(), 1);
    // Back to column 2, row 1, so that a changed cell would be noticed after the search without a
    // match.
    grid.setActiveCell(2, 1);
    modZk4_01::ZeileSuchen(grid, QStringLiteral("R-11"));
    EXPECT_EQ(grid.activeRow(), 1);
    EXPECT_EQ(grid.activeCol(), 2) << "no match changes nothing";
}

TEST_F(ListenSuche, AddressLookupsByMatchCode) {
    {
        ADRV3Cls store;
        // Closes the register at the end of the block, before the lookups open it themselves.
        AdrTest::Opened offen(store);
        ASSERT_TRUE(offen.ok);
        AdrTest::Add(store, QStringLiteral("HUBER"), QStringLiteral("Huber Bau GmbH"));
        AdrTest::Add(store, QStringLiteral("MAIER"), QStringLiteral("Maier & Söhne"));
    }
    EXPECT_GT(modZk4_01::AdresseVorhanden(QStringLiteral("MAIER")), 0);
    EXPECT_EQ(modZk4_01::AdresseVorhanden(QStringLiteral("MAI")), 0) << "no partial search";
    EXPECT_EQ(modZk4_01::KundenName(QStringLiteral("MAIER")).trimmed(), QStringLiteral("Maier & Söhne"));
    // An unknown match code gives an empty name and no message.
    EXPECT_EQ(modZk4_01::KundenName(QStringLiteral("NIEMAND")), QString());
    // Each lookup has closed the register again, also the two that found nothing.
    EXPECT_TRUE(channels().openChannels().isEmpty());
}

}  // namespace DokumentListenTestDetail
