// Deleting quotes from the list: the question, one or several rows, quotes
// write-protected or held by another user, and the files changing while the
// question is open.
#include <functional>

#include <gtest/gtest.h>

#include "quotes/core/tests/AnbotsTestSupport.h"

namespace AnboteLoeschenTestDetail {

using zk::quotes::AnbotsBefehle;
using zk::quotes::ListenZeile;

// The answerer of the test, and something another desk does while the
// question is open.
class FrageMitZwischenfall : public zk::Interaction {
public:
    // The inner answerer is kept by reference and has to outlive this object. The interlude is
    // moved in and may be empty, in which case messages simply pass through.
    FrageMitZwischenfall(zk::Interaction& antworten, std::function<void()> zwischenfall)
        : antworten_(antworten), zwischenfall_(std::move(zwischenfall)) {}
    int messageBox(const zk::MessageRequest& r) override {
        // std::exchange empties the member before the function runs, so the interlude happens
        // once, ahead of the first answer. A second message, such as the refusal after the
        // question, goes straight to the answerer.
        if (zwischenfall_) std::exchange(zwischenfall_, {})();
        return antworten_.messageBox(r);
    }
    std::optional<QString> inputBox(const zk::InputRequest& r) override { return antworten_.inputBox(r); }
    std::optional<QString> chooseFile(const zk::FileRequest& r) override { return antworten_.chooseFile(r); }
    int runWindow(QObject& w) override { return antworten_.runWindow(w); }

private:
    zk::Interaction& antworten_;
    std::function<void()> zwischenfall_;
};

class AnboteLoeschen : public AnbotsTest::Fixture {
protected:
    // Writes through a Projekt that lives just for this call, so it can also be used as another
    // desk's access while a list is open. The default lock leaves the quote free.
    void quote(const QString& nr, const QByteArray& lock = "") {
        UebernahmeTest::Projekt p(projekt, AnbotsTest::Anbote());
        p.dokument(nr, 1, lock);
    }
};

TEST_F(AnboteLoeschen, OneOrSeveralRowsLockedOnesStay) {
    struct Fall {
        const char* name;
        QString benutzer;
        QByteArray lock2;  // the lock field of 0002
        QString aktiv;
        QStringList markiert;
        int antwort;
        // Some rows give the whole question and others a fragment of it, so the expected text is
        // matched as a part of the message.
        const char* frage;
        const char* meldung;  // shown for a quote that stays, nullptr: none
        QStringList danach;
    };
    const QString n1 = QStringLiteral("0001"), n2 = QStringLiteral("0002"), n3 = QStringLiteral("0003");
    const QString ich = QStringLiteral("ICH");
    const Fall faelle[] = {
        {"one, yes",
         ich,
         "",
         n2,
         {},
         zk::MsgAnswer::vbYes,
         "Wollen Sie das Anbot ´0002´ wirklich löschen?",
         nullptr,
         {n1, n3}},
        {"one, no", ich, "", n2, {}, zk::MsgAnswer::vbNo, "das Anbot ´0002´", nullptr, {n1, n2, n3}},
        {"one marked row is the active one",
         ich,
         "",
         n3,
         {n1},
         zk::MsgAnswer::vbYes,
         "das Anbot ´0003´",
         nullptr,
         {n1, n2}},
        {"several",
         ich,
         "",
         n1,
         {n1, n3},
         zk::MsgAnswer::vbYes,
         "Wollen Sie die markierten Anbote wirklich löschen?",
         nullptr,
         {n2}},
        {"several, no",
         ich,
         "",
         n1,
         {n1, n3},
         zk::MsgAnswer::vbNo,
         "markierten Anbote",
         nullptr,
         {n1, n2, n3}},
        {"several, one held by another user",
         ich,
         "MAX",
         n1,
         {n1, n2, n3},
         zk::MsgAnswer::vbYes,
         "markierten Anbote",
         "Satz wird momentan von ´MAX´ bearbeitet",
         {n2}},
        {"one write-protected",
         ich,
         "******",
         n2,
         {},
         zk::MsgAnswer::vbYes,
         "´0002´",
         "Satz ist schreibgeschützt!",
         {n1, n2, n3}},
        {"one held by this user", ich, "ICH", n2, {}, zk::MsgAnswer::vbYes, "´0002´", nullptr, {n1, n3}},
        {"another user's lock without a user code",
         QString(),
         "MAX",
         n2,
         {},
         zk::MsgAnswer::vbYes,
         "´0002´",
         "´MAX´ bearbeitet",
         {n1, n2, n3}},
        {"a blank lock without a user code",
         QString(),
         "",
         n2,
         {},
         zk::MsgAnswer::vbYes,
         "´0002´",
         nullptr,
         {n1, n3}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Deletions of the previous row would otherwise carry over. Each row starts again with
        // 0001, 0002 and 0003 in records 6, 7 and 8.
        QFile::remove(projekt + QStringLiteral(".Z5A"));
        quote(n1);
        quote(n2, f.lock2);
        quote(n3);
        // The user code is what the lock of 0002 is compared with: "ICH" against "ICH" may be
        // deleted, "ICH" against "MAX" may not.
        zk::programIdentity().glUsr = f.benutzer;
        const QByteArray vorher = z5a();
        AnbotsTest::Liste liste(projekt);
        AnbotsBefehle befehle(liste.d, umgebung());
        ui().expectMessage(QString::fromUtf8(f.frage), f.antwort);
        // The refusal is expected after the question, because locks are looked at once the user
        // has said yes.
        if (f.meldung) ui().expectMessage(QString::fromUtf8(f.meldung));
        std::vector<ListenZeile> markiert;
        // The rows carry the record numbers from before the deletion. With 0001 and 0003 marked,
        // deleting 0001 moves 0003 from record 8 to 7, so the noted number alone no longer leads
        // to it.
        for (const QString& m : f.markiert) markiert.push_back(zeile(m));
        // The list of shown messages grows over all rows of the table, so its size beforehand is
        // the index of this row's question.
        const std::size_t schon = ui().shownMessages().size();
        const zk::quotes::LoeschErgebnis e = befehle.AnboteLoeschen(zeile(f.aktiv), markiert);
        // Fails when an expected message was not shown, for instance a refusal that was skipped
        // silently.
        ui().verifyAllUsed();
        const zk::MessageRequest& frage = ui().shownMessages().at(schon);
        EXPECT_EQ(frage.title, QStringLiteral("Achtung"));
        EXPECT_EQ(zk::MsgStyle::ButtonsOf(frage.style), zk::MsgStyle::vbYesNo);
        EXPECT_EQ(zk::MsgStyle::IconOf(frage.style), zk::MsgStyle::vbQuestion);
        // The index counts from 0, so 1 is the second button of Yes/No.
        EXPECT_EQ(zk::MsgStyle::DefaultButtonOf(frage.style), 1) << "No is the default";
        EXPECT_TRUE(e.gefragt);
        // The confirmation reports the user's answer, not success: for the write-protected quote
        // it is true although nothing gets deleted.
        EXPECT_EQ(e.bestaetigt, f.antwort == zk::MsgAnswer::vbYes);
        EXPECT_EQ(nummern(), f.danach);
        // Five records precede the first quote. After "several" just 0002 is left, so the last
        // record is 5 + 1 = 6.
        EXPECT_EQ(liste.d.letzter, 5 + f.danach.size());
        // Three remaining quotes mean a No or a refusal. Comparing all bytes also catches a lock
        // field that was touched on the way.
        if (f.danach.size() == 3) {
            EXPECT_EQ(z5a(), vorher) << "a quote that stays is not written";
        }
        EXPECT_EQ(int(e.geloescht.size()), 3 - f.danach.size());
    }
}

TEST_F(AnboteLoeschen, AFileWithoutQuotesAsksNothing) {
    AnbotsTest::Liste liste(projekt);
    AnbotsBefehle befehle(liste.d, umgebung());
    // A default row and no marks: there is nothing to ask about, and no message is expected
    // beforehand.
    const zk::quotes::LoeschErgebnis e = befehle.AnboteLoeschen({}, {});
    EXPECT_FALSE(e.gefragt);
    EXPECT_TRUE(ui().shownMessages().empty());
}

// While the question is open another copy inserts a quote in front of the
// one asked about (so the row's record number points at its neighbour) and
// appends one. The quote asked about is deleted, both others stay, and the
// list's count is the file's: it is read afresh, never written back.
TEST_F(AnboteLoeschen, QuotesAnotherCopyInsertsDuringTheQuestionStayAndCount) {
    for (const char* n : {"0002", "0004", "0006"}) quote(QString::fromLatin1(n));
    AnbotsTest::Liste liste(projekt);
    // The interlude writes to the same files through its own access while the list keeps its
    // channels open, as a second copy of the program would.
    FrageMitZwischenfall fragen(ui(), [this] {
        quote(QStringLiteral("0001"));
        quote(QStringLiteral("0009"));
    });
    AnbotsBefehle befehle(liste.d, {&fragen, &clock(), {}});
    const ListenZeile z = zeile(QStringLiteral("0004"));
    // Secures the premise: 0004 is the second quote, 5 + 2 = 7. After 0001 is inserted, record 7
    // holds 0002 and 0004 is in record 8, so deleting by the old number would hit the neighbour.
    ASSERT_EQ(z.satzNr, 7);
    ui().expectMessage(QStringLiteral("´0004´ wirklich löschen"), zk::MsgAnswer::vbYes);
    const zk::quotes::LoeschErgebnis e = befehle.AnboteLoeschen(z, {});
    EXPECT_EQ(e.geloescht, std::vector<QString>{QStringLiteral("0004")});
    EXPECT_EQ(nummern(), (QStringList{QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0006"),
                                      QStringLiteral("0009")}));
    qint32 imKopf = 0;
    ASSERT_TRUE(BIBModul01::DB_GetIndex(imKopf, liste.d.kopfKanal));
    // Three quotes, two inserted and one deleted leave four, and 5 + 4 = 9. Counting down from the
    // 8 known at opening would give 7 and lose the last records.
    EXPECT_EQ(imKopf, 9);
    EXPECT_EQ(liste.d.letzter, 9);
}

// A quote another user deleted (or locked) while the question was open.
TEST_F(AnboteLoeschen, WhatAnotherUserDidDuringTheQuestionHolds) {
    struct Fall {
        const char* name;
        // The path is passed in, so the table's functions need no capture. An ASSERT inside them
        // leaves just that function, and the test carries on with its own checks.
        std::function<void(const QString& projekt)> zwischenfall;
        const char* meldung;
        QStringList danach;
    };
    const Fall faelle[] = {
        {"deleted",
         [](const QString& projekt) {
             UebernahmeTest::Projekt p(projekt, AnbotsTest::Anbote());
             qint32 satz = p.suchen(QStringLiteral("0002"));
             ASSERT_TRUE(BIBModul01::DB_Delete(projekt + QStringLiteral(".Z5A"), satz));
         },
         nullptr,
         {QStringLiteral("0001"), QStringLiteral("0003")}},
        {"locked",
         [](const QString& projekt) {
             UebernahmeTest::Projekt p(projekt, AnbotsTest::Anbote());
             const qint32 satz = p.suchen(QStringLiteral("0002"));
             QByteArray b = p.satz(satz);
             // The lock field is six bytes at offset 418. The name is padded to six so that the
             // bytes behind it keep their place.
             b.replace(418, 6, "MAX   ");
             ASSERT_TRUE(zk::storage::PutRecord(p.kopf, satz, b).ok());
         },
         "´MAX´ bearbeitet",
         {QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003")}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(projekt + QStringLiteral(".Z5A"));
        for (const char* n : {"0001", "0002", "0003"}) quote(QString::fromLatin1(n));
        AnbotsTest::Liste liste(projekt);
        FrageMitZwischenfall fragen(ui(), [&] { f.zwischenfall(projekt); });
        AnbotsBefehle befehle(liste.d, {&fragen, &clock(), {}});
        ui().expectMessage(QStringLiteral("´0002´ wirklich löschen"), zk::MsgAnswer::vbYes);
        // A quote that has vanished is passed over without a message, whereas a fresh lock is
        // reported with its holder.
        if (f.meldung) ui().expectMessage(QString::fromUtf8(f.meldung));
        const zk::quotes::LoeschErgebnis e = befehle.AnboteLoeschen(zeile(QStringLiteral("0002")), {});
        ui().verifyAllUsed();
        EXPECT_TRUE(e.geloescht.empty());
        // The kept list names what this command did not delete, so it includes the quote that the
        // other user has already removed.
        EXPECT_EQ(e.behalten, std::vector<QString>{QStringLiteral("0002")});
        EXPECT_EQ(nummern(), f.danach);
        // In the "deleted" row the count falls from 8 to 7 although this command deleted nothing,
        // so it has to come from the file.
        EXPECT_EQ(liste.d.letzter, 5 + f.danach.size());
    }
}

}  // namespace AnboteLoeschenTestDetail
