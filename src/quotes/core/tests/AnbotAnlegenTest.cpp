// Creating a quote from the list: the number proposal, the answers to the
// number prompt, the sorted place, the defaults and the print options of the
// quotes made before 31.03.2002.
#include <gtest/gtest.h>

#include "base/core/QuickPak.h"
#include "documents/core/DruckOptionen.h"
#include "quotes/core/tests/AnbotsTestSupport.h"

namespace AnbotAnlegenTestDetail {

using zk::quotes::AnbotsBefehle;

class AnbotAnlegen : public AnbotsTest::Fixture {};

// The proposal depends on the last number in the file alone: beside R-2026-099, the earlier 0100
// plays no part. A carry moves on to the character on the left, even from a digit to a letter, so
// A9 gives B0.
TEST_F(AnbotAnlegen, ProposesTheIncrementOfTheLastNumber) {
    struct Fall {
        QStringList vorhanden;
        QString vorschlag;
    };
    const Fall faelle[] = {
        {{}, QStringLiteral("0001")},  // no quote yet
        {{QStringLiteral("0001"), QStringLiteral("0002")}, QStringLiteral("0003")},
        {{QStringLiteral("A9")}, QStringLiteral("B0")},
        {{QStringLiteral("0100"), QStringLiteral("R-2026-099")}, QStringLiteral("R-2026-100")},
        {{QStringLiteral("9999999999")}, QString()},  // the increment needs 11 characters
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.vorhanden.join(u',').toStdString());
        // anbote adds to the quotes already in the file, so without the removal the numbers of the
        // case before would still be there and could decide the proposal.
        QFile::remove(projekt + QStringLiteral(".Z5A"));
        anbote(f.vorhanden);
        AnbotsTest::Liste liste(projekt);
        AnbotsBefehle befehle(liste.d, umgebung());
        EXPECT_EQ(befehle.NummerVorschlag(), f.vorschlag);
        // The prompt offers it; cancelling creates nothing and says nothing.
        const QByteArray vorher = z5a();
        // The record of prompts grows over all cases, so the count is taken before the call. The
        // assertion below then proves that the last entry belongs to this case before its text is
        // examined.
        const std::size_t gefragt = ui().askedInputs().size();
        ui().expectInput(QStringLiteral("Neue Anbotnummer eingeben"), std::nullopt);
        const zk::quotes::AnlegenErgebnis e = befehle.AnbotNeu();
        ASSERT_EQ(ui().askedInputs().size(), gefragt + 1);
        EXPECT_EQ(ui().askedInputs().back().defaultText, f.vorschlag);
        EXPECT_EQ(ui().askedInputs().back().title, QStringLiteral("Anbot anlegen"));
        EXPECT_EQ(ui().askedInputs().back().maxLength, 10);
        EXPECT_FALSE(e.angelegt());
        EXPECT_TRUE(e.nummer.isEmpty());
        EXPECT_EQ(z5a(), vorher);
        ui().verifyAllUsed();
        EXPECT_TRUE(ui().shownMessages().empty());
    }
}

// An empty or blank answer counts as a cancel: no message and no quote. Other answers are trimmed
// and upper-cased before the comparison, which is why abc meets the existing ABC and " b1 " is
// stored as B1.
TEST_F(AnbotAnlegen, AnswersToTheNumberPrompt) {
    struct Fall {
        const char* name;
        std::optional<QString> antwort;
        const char* meldung;  // part of the message shown, nullptr: none
        bool angelegt;
        QStringList danach;  // the quotes of the file afterwards, in file order
    };
    const QStringList alt{QStringLiteral("0001"), QStringLiteral("0003"), QStringLiteral("ABC")};
    const Fall faelle[] = {
        {"cancel", std::nullopt, nullptr, false, alt},
        {"empty", QStringLiteral(""), nullptr, false, alt},
        {"blanks only", QStringLiteral("   "), nullptr, false, alt},
        {"existing", QStringLiteral("0003"), "Anbotsnummer ´0003´ bereits vorhanden.\nDer Anlegevorgang",
         false, alt},
        {"existing in lower case", QStringLiteral("abc"), "„ABC“ ist bereits vorhanden.", false, alt},
        {"sorted place",
         QStringLiteral("0002"),
         nullptr,
         true,
         {QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003"), QStringLiteral("ABC")}},
        {"lower case stored upper",
         QStringLiteral(" b1 "),
         nullptr,
         true,
         {QStringLiteral("0001"), QStringLiteral("0003"), QStringLiteral("ABC"), QStringLiteral("B1")}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(projekt + QStringLiteral(".Z5A"));
        anbote(alt);
        const QByteArray vorher = z5a();
        {
            // This inner scope ends the list and its commands before the file is read back and
            // compared below.
            AnbotsTest::Liste liste(projekt);
            AnbotsBefehle befehle(liste.d, umgebung());
            ui().expectInput(QStringLiteral("Neue Anbotnummer eingeben"), f.antwort);
            if (f.meldung) ui().expectMessage(QString::fromUtf8(f.meldung));
            const zk::quotes::AnlegenErgebnis e = befehle.AnbotNeu();
            ui().verifyAllUsed();
            EXPECT_EQ(e.angelegt(), f.angelegt);
            // The expected message doubles as the expected flag: the cases with a text are the
            // ones where the number exists already.
            EXPECT_EQ(e.vorhanden, f.meldung != nullptr);
            if (f.angelegt) {
                // Documents start at record 6, so three quotes end at record 8 and the new one
                // makes 9. The place in the expected list gives the record: 0002 at index 1 is
                // record 7, B1 at index 3 is record 9.
                EXPECT_EQ(liste.d.letzter, 9);
                EXPECT_EQ(e.satzNr, 6 + f.danach.indexOf(e.nummer)) << e.nummer.toStdString();
            }
        }
        EXPECT_EQ(nummern(), f.danach);
        if (!f.angelegt) {
            EXPECT_EQ(z5a(), vorher);
        }
    }
    // The first message shown comes from the case "existing", the first one that expects any. The
    // assertion keeps front() from being called on an empty list.
    ASSERT_FALSE(ui().shownMessages().empty());
    const zk::MessageRequest& vorhanden = ui().shownMessages().front();
    EXPECT_EQ(vorhanden.title, QStringLiteral("Hinweis"));
    EXPECT_EQ(zk::MsgStyle::IconOf(vorhanden.style), zk::MsgStyle::vbExclamation);
}

TEST_F(AnbotAnlegen, TheNewHeaderHasTheDefaults) {
    anbote({QStringLiteral("0001")});
    // The clock is set before the quote is made, because the header takes its date from it.
    clock().set(QDateTime(QDate(2026, 5, 4), QTime(9, 0)));
    AnbotsTest::Liste liste(projekt);
    AnbotsBefehle befehle(liste.d, umgebung());
    // A part of the prompt's text is enough here; other tests expect the whole "Neue Anbotnummer
    // eingeben" for the same prompt.
    ui().expectInput(QStringLiteral("Anbotnummer"), QStringLiteral("0002"));
    const zk::quotes::AnlegenErgebnis e = befehle.AnbotNeu();
    ASSERT_TRUE(e.angelegt());
    const GLTyp::AnbotKopf k = kopf(e.satzNr);
    // The number is stored padded to ten characters, here four digits and six blanks, so it is
    // compared without trimming.
    EXPECT_EQ(k.Nr, QStringLiteral("0002      "));
    EXPECT_EQ(k.Tit.trimmed(), QStringLiteral("Angebot"));
    EXPECT_EQ(k.Dat, zk::Date2Num(QDate(2026, 5, 4)));
    EXPECT_EQ(k.Zei.trimmed(), QStringLiteral("Ing. ICH"));
    EXPECT_EQ(k.Lock.trimmed(), QString());
    EXPECT_EQ(k.Stat, 0);
    // A new quote owns no chains. For PtrDrOpt this holds only because of the date set above:
    // before 31.03.2002 the quote would get print options, as the next test shows.
    for (const qint32 kette : {k.PtrTxA, k.PtrPos, k.PtrDrOpt, k.PtrNotiz, k.PtrGlob, k.PtrDrForm, k.PtrCRM})
        EXPECT_EQ(kette, 0);
}

TEST_F(AnbotAnlegen, BeforeTheEndOfMarch2002TheNewQuotePrintsInTheHomeCurrency) {
    struct Fall {
        QDate heute;
        bool optionen;
    };
    // The two middle dates pin the limit to the day: 30 March still gets print options, 31 March
    // does not.
    const Fall faelle[] = {
        {QDate(2001, 12, 31), true},
        {QDate(2002, 3, 30), true},
        {QDate(2002, 3, 31), false},
        {QDate(2026, 1, 15), false},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.heute.toString(Qt::ISODate).toStdString());
        clock().set(QDateTime(f.heute, QTime(8, 0)));
        AnbotsTest::Liste liste(projekt);
        AnbotsBefehle befehle(liste.d, umgebung());
        // The file is kept from case to case, so each one needs a new number, N1 to N4; a repeated
        // one would be refused as existing.
        const QString nr = QStringLiteral("N%1").arg(++n);
        ui().expectInput(QStringLiteral("Anbotnummer"), nr);
        const zk::quotes::AnlegenErgebnis e = befehle.AnbotNeu();
        ASSERT_TRUE(e.angelegt());
        const GLTyp::AnbotKopf k = kopf(e.satzNr);
        EXPECT_EQ(k.Dat, zk::Date2Num(f.heute));
        EXPECT_EQ(k.PtrDrOpt != 0, f.optionen);
        if (f.optionen) {
            // Index 30 is examined below, so the list needs 31 entries.
            QList<QVariant> o(31);
            qint32 start = k.PtrDrOpt;
            ASSERT_TRUE(
                modZk4_01::DruckOptionenLesenSchreiben(1, start, liste.d.folgeKanal, liste.d.hoechster, o));
            EXPECT_EQ(o.at(5).toInt(), 0);
            EXPECT_EQ(o.at(30).toInt(), 0);
        }
    }
}

// Another copy inserted quotes since the list was loaded: they count for the
// test of the number, and the new one still lands at its sorted place.
TEST_F(AnbotAnlegen, QuotesAnotherCopyInsertedMeanwhileCount) {
    // The list is opened on two quotes, records 6 and 7, and the second call to anbote then adds
    // two more behind its back. The file now holds 0001, 0003, 0005 and 0007 in records 6 to 9.
    anbote({QStringLiteral("0001"), QStringLiteral("0005")});
    AnbotsTest::Liste liste(projekt);
    AnbotsBefehle befehle(liste.d, umgebung());
    anbote({QStringLiteral("0003"), QStringLiteral("0007")});
    EXPECT_EQ(liste.d.letzter, 7) << "the list still knows the old count";
    ui().expectInput(QStringLiteral("Anbotnummer"), QStringLiteral("0007"))
        .expectMessage(QStringLiteral("´0007´ bereits vorhanden"));
    // 0007 stands at record 9, past the last record the list knows, so the refusal shows that the
    // test of the number reaches beyond the old count.
    EXPECT_TRUE(befehle.AnbotNeu().vorhanden);
    ui().expectInput(QStringLiteral("Anbotnummer"), QStringLiteral("0004"));
    const zk::quotes::AnlegenErgebnis e = befehle.AnbotNeu();
    ASSERT_TRUE(e.angelegt());
    // 0004 follows 0003 at record 7 and so takes record 8. The last record goes from 7 to 10,
    // which covers the two quotes added by the other copy as well as the new one.
    EXPECT_EQ(e.satzNr, 8);
    EXPECT_EQ(liste.d.letzter, 10);
    EXPECT_EQ(nummern(), (QStringList{QStringLiteral("0001"), QStringLiteral("0003"), QStringLiteral("0004"),
                                      QStringLiteral("0005"), QStringLiteral("0007")}));
}

}  // namespace AnbotAnlegenTestDetail
