// The cases the list commands (AnbotsBefehle) run alike for every kind whose
// list they serve besides quotes: deleting one or the marked documents with
// the kind's questions (a document held by another user or write-protected
// is shown and kept, the user's own lock is no hindrance), the count only
// read again after a delete, and the write protection of the marked rows.
//
// A kind's test binary instantiates them with its description `Art`:
//   kArt: its DokumentArt; Uebernahme(): its row of UebernahmeTest::Arten();
//   kNummern: three numbers in their sorted order;
//   FrageEinzeln(nr), kFrageMehrere: the delete questions;
//   Umgebung(u): the commands' environment as the kind's list sets it;
//   Schutz(grid, dateien, gesperrt): what the kind checks before the write
//   protection (nothing for most).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <vector>

#include <gtest/gtest.h>

#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "base/storage/RecordFileStore.h"
#include "grid/core/GridModel.h"
#include "quotes/core/tests/AnbotsTestSupport.h"

namespace ListenBefehleFaelle {

template <class Art>
class ListenBefehle : public AnbotsTest::Fixture {
protected:
    void SetUp() override {
        AnbotsTest::Fixture::SetUp();
        dateiAnlegen(Art::Uebernahme());
    }
    static QString nr(int i) { return QString::fromLatin1(Art::kNummern[i]); }
    void neu() {
        QFile::remove(projekt + QString::fromLatin1(Art::Uebernahme().endung));
        dateiAnlegen(Art::Uebernahme());
    }
    void dokument(const QString& nummer, const QByteArray& lock = "") {
        AnbotsTest::Fixture::dokument(Art::Uebernahme(), nummer, lock, 1);
    }
    QStringList alle() { return nummernVon<typename Art::Kopf>(Art::Uebernahme()); }
    zk::quotes::ListenZeile zeile(const QString& nummer) { return zeileVon(Art::Uebernahme(), nummer); }
    QString sperre(const QString& nummer) {
        return kopfVon<typename Art::Kopf>(Art::Uebernahme(), nummer).Lock.trimmed();
    }
    QByteArray kopfDatei() { return dateiVon(Art::Uebernahme()); }
    zk::quotes::BefehlsUmgebung artUmgebung() { return Art::Umgebung(umgebung()); }
};

TYPED_TEST_SUITE_P(ListenBefehle);

TYPED_TEST_P(ListenBefehle, DeletingAsksWithTheKindsWordsAndKeepsHeldOnes) {
    using L = ListenBefehle<TypeParam>;
    struct Fall {
        const char* name;
        QByteArray lock2;
        int aktiv;
        std::vector<int> markiert;
        int antwort;
        QString frage;
        const char* meldung;
        std::vector<int> danach;
    };
    const QString mehrere = QString::fromUtf8(TypeParam::kFrageMehrere);
    const Fall faelle[] = {
        {"one", "", 1, {}, zk::MsgAnswer::vbYes, TypeParam::FrageEinzeln(L::nr(1)), nullptr, {0, 2}},
        {"one, no", "", 1, {}, zk::MsgAnswer::vbNo, TypeParam::FrageEinzeln(L::nr(1)), nullptr, {0, 1, 2}},
        {"several", "", 0, {0, 2}, zk::MsgAnswer::vbYes, mehrere, nullptr, {1}},
        {"several, one held by another user",
         "MAX",
         0,
         {0, 1, 2},
         zk::MsgAnswer::vbYes,
         mehrere,
         "Satz wird momentan von ´MAX´ bearbeitet",
         {1}},
        {"several, one write-protected",
         "******",
         0,
         {0, 1, 2},
         zk::MsgAnswer::vbYes,
         mehrere,
         "Satz ist schreibgeschützt!",
         {1}},
        {"one held by another user",
         "MAX",
         1,
         {},
         zk::MsgAnswer::vbYes,
         TypeParam::FrageEinzeln(L::nr(1)),
         "´MAX´",
         {0, 1, 2}},
        {"one write-protected",
         "******",
         1,
         {},
         zk::MsgAnswer::vbYes,
         TypeParam::FrageEinzeln(L::nr(1)),
         "Satz ist schreibgeschützt!",
         {0, 1, 2}},
        {"own lock is deleted",
         "ICH",
         1,
         {},
         zk::MsgAnswer::vbYes,
         TypeParam::FrageEinzeln(L::nr(1)),
         nullptr,
         {0, 2}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        this->neu();
        this->dokument(L::nr(0));
        this->dokument(L::nr(1), f.lock2);
        this->dokument(L::nr(2));
        const QByteArray vorher = this->kopfDatei();
        AnbotsTest::Liste liste(this->projekt, TypeParam::kArt);
        zk::quotes::AnbotsBefehle befehle(liste.d, this->artUmgebung());
        this->ui().expectMessage(f.frage, f.antwort);
        if (f.meldung) this->ui().expectMessage(QString::fromUtf8(f.meldung));
        std::vector<zk::quotes::ListenZeile> markiert;
        for (const int m : f.markiert) markiert.push_back(this->zeile(L::nr(m)));
        const zk::quotes::LoeschErgebnis e = befehle.AnboteLoeschen(this->zeile(L::nr(f.aktiv)), markiert);
        this->ui().verifyAllUsed();
        QStringList danach;
        for (const int d : f.danach) danach << L::nr(d);
        EXPECT_EQ(this->alle(), danach);
        EXPECT_EQ(liste.d.letzter, 5 + danach.size());
        if (danach.size() == 3)
            EXPECT_EQ(this->kopfDatei(), vorher) << "a document that stays is not written";
        EXPECT_EQ(int(e.geloescht.size()), 3 - danach.size());
    }
}

// The count after a delete is the file's (documents another copy appended
// meanwhile included); the list never writes it back, and an empty list
// deletes nothing.
TYPED_TEST_P(ListenBefehle, TheCountAfterADeleteIsOnlyReadAgain) {
    using L = ListenBefehle<TypeParam>;
    {
        AnbotsTest::Liste leer(this->projekt, TypeParam::kArt);
        zk::quotes::AnbotsBefehle befehle(leer.d, this->artUmgebung());
        EXPECT_FALSE(befehle.AnboteLoeschen({}, {}).gefragt);
    }
    this->dokument(L::nr(0));
    this->dokument(L::nr(1));
    AnbotsTest::Liste liste(this->projekt, TypeParam::kArt);
    zk::quotes::AnbotsBefehle befehle(liste.d, this->artUmgebung());
    this->dokument(L::nr(2));  // another copy, after the list read its count
    ASSERT_EQ(liste.d.letzter, 7);
    this->ui().expectMessage(QStringLiteral("´") + L::nr(0) + QStringLiteral("´"), zk::MsgAnswer::vbYes);
    EXPECT_EQ(befehle.AnboteLoeschen(this->zeile(L::nr(0)), {}).geloescht.size(), 1u);
    EXPECT_EQ(this->alle(), (QStringList{L::nr(1), L::nr(2)}));
    EXPECT_EQ(liste.d.letzter, 7);
    qint32 imKopf = 0;
    ASSERT_TRUE(BIBModul01::DB_GetIndex(imKopf, liste.d.kopfKanal));
    EXPECT_EQ(imKopf, 7);
}

// Write protection of the marked rows: the lock field in the kind's file,
// the quote file untouched.
TYPED_TEST_P(ListenBefehle, WriteProtectionOnAndOffForTheMarkedRows) {
    using L = ListenBefehle<TypeParam>;
    const struct {
        const char* name;
        bool ein;
        QByteArray lock;
        const char* meldung;
        QString danach;
    } faelle[] = {
        {"on, free", true, "", nullptr, QStringLiteral("******")},
        {"on, held by another user", true, "MAX", "´MAX´ bearbeitet", QStringLiteral("MAX")},
        {"off, protected", false, "******", nullptr, QString()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        this->neu();
        this->dokument(L::nr(0));
        this->dokument(L::nr(1), f.lock);
        const QByteArray anbote = this->z5a();
        zk::grid::GridModel grid;
        grid.setMaxCols(TypeParam::kSpalten);
        grid.setMaxRows(2);
        for (int r = 1; r <= 2; ++r) grid.setText(1, r, L::nr(r - 1));
        grid.setMarked(2, true);
        AnbotsTest::Liste liste(this->projekt, TypeParam::kArt);
        zk::quotes::AnbotsBefehle befehle(liste.d, this->artUmgebung());
        TypeParam::Schutz(grid, liste.d, !f.lock.isEmpty());
        if (f.meldung) this->ui().expectMessage(QString::fromUtf8(f.meldung));
        f.ein ? befehle.SchreibschutzEin(grid) : befehle.SchreibschutzAus(grid);
        this->ui().verifyAllUsed();
        EXPECT_EQ(this->sperre(L::nr(1)), f.danach);
        EXPECT_EQ(this->sperre(L::nr(0)), QString()) << "a row not marked is left";
        EXPECT_EQ(this->z5a(), anbote) << "the quote file is not touched";
    }
}

REGISTER_TYPED_TEST_SUITE_P(ListenBefehle, DeletingAsksWithTheKindsWordsAndKeepsHeldOnes,
                            TheCountAfterADeleteIsOnlyReadAgain, WriteProtectionOnAndOffForTheMarkedRows);

}  // namespace ListenBefehleFaelle
