// The cases the list commands (DokumentListenBefehle) run alike for every kind whose
// list they serve besides quotes: creating one with the kind's words at its
// sorted place, deleting one or the marked documents with
// the kind's questions (a document held by another user or write-protected
// is shown and kept, the user's own lock is no hindrance), the count only
// read again after a delete, and the write protection of the marked rows.
//
// A kind's test binary instantiates them with its description `Art`:
//   kArt: its DokumentArt; Uebernahme(): its row of UebernahmeTest::Arten();
//   kNummernFrage, kAnlegen: the create command's prompt and title;
//   kAnlegeTag: the day of the create command; AnlegeFaelle(): its cases
//   of the kind's own besides those every kind runs (GemeinsameAnlegeFaelle);
//   kNummerWort: the word the refusal of an existing number starts with;
//   kVorschlagDanach: the number proposed after the last of kNummern;
//   NeuPruefen(kopf): what else the kind's new header holds;
//   kNummern: three numbers in their sorted order;
//   FrageEinzeln(nr), kFrageMehrere: the delete questions;
//   Umgebung(u): the commands' environment as the kind's list sets it;
//   Schutz(grid, dateien, gesperrt): what the kind checks before the write
//   protection (nothing for most).
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentListenBefehle.h"
#include "documents/core/tests/ListenBefehleTestSupport.h"
#include "grid/core/GridModel.h"

namespace ListenBefehleFaelle {

// One case of the create command: the numbers in the file before, the
// number proposed, the answer to the number question (nullopt: Cancel), the
// message shown (nullptr: none) and the numbers afterwards.
struct AnlegeFall {
    const char* name;
    QStringList vorher;
    QString vorschlag;
    std::optional<QString> antwort;
    QString meldung;
    QStringList danach;
};

// The create cases every kind runs, in its three numbers: the first number
// of an empty file, a number at its sorted place, Cancel, a blank answer
// and an existing number refused with the kind's word.
template <class Art>
std::vector<AnlegeFall> GemeinsameAnlegeFaelle() {
    const auto nr = [](int i) { return QString::fromLatin1(Art::kNummern[i]); };
    const QString danach = QString::fromLatin1(Art::kVorschlagDanach);
    return {
        {"empty file", {}, QStringLiteral("0001"), QStringLiteral("0001"), {}, {QStringLiteral("0001")}},
        {"sorted place", {nr(0), nr(2)}, danach, nr(1), {}, {nr(0), nr(1), nr(2)}},
        {"cancel", {nr(1)}, nr(2), std::nullopt, {}, {nr(1)}},
        {"blank answer", {nr(1)}, nr(2), QStringLiteral("   "), {}, {nr(1)}},
        {"existing",
         {nr(1)},
         nr(2),
         nr(1),
         QString::fromUtf8(Art::kNummerWort) + QStringLiteral(" ´") + nr(1) +
             QStringLiteral("´ bereits vorhanden.\nDer Anlegevorgang wird abgebrochen !"),
         {nr(1)}},
    };
}

template <class Art>
class ListenBefehle : public ListenBefehleTest::Fixture {
protected:
    void SetUp() override {
        ListenBefehleTest::Fixture::SetUp();
        dateiAnlegen(Art::Uebernahme());
    }
    static QString nr(int i) { return QString::fromLatin1(Art::kNummern[i]); }
    void neu() {
        QFile::remove(projekt + QString::fromLatin1(Art::Uebernahme().endung));
        dateiAnlegen(Art::Uebernahme());
    }
    void dokument(const QString& nummer, const QByteArray& lock = "") {
        ListenBefehleTest::Fixture::dokument(Art::Uebernahme(), nummer, lock, 1);
    }
    QStringList alle() { return nummernVon<typename Art::Kopf>(Art::Uebernahme()); }
    zk::ListenZeile zeile(const QString& nummer) { return zeileVon(Art::Uebernahme(), nummer); }
    QString sperre(const QString& nummer) {
        return kopfVon<typename Art::Kopf>(Art::Uebernahme(), nummer).Lock.trimmed();
    }
    QByteArray kopfDatei() { return dateiVon(Art::Uebernahme()); }
    zk::BefehlsUmgebung artUmgebung() { return Art::Umgebung(umgebung()); }
};

TYPED_TEST_SUITE_P(ListenBefehle);

// The create command asks with the kind's words, proposes the next number,
// refuses an existing one with the kind's message and inserts the new
// header with the defaults at its sorted place (no print options of its own
// from 31.03.2002 on).
TYPED_TEST_P(ListenBefehle, CreatingAsksWithTheKindsWordsAndInsertsTheHeaderInItsPlace) {
    this->clock().set(QDateTime(TypeParam::kAnlegeTag, QTime(9, 0)));
    std::vector<AnlegeFall> faelle = GemeinsameAnlegeFaelle<TypeParam>();
    for (const AnlegeFall& f : TypeParam::AnlegeFaelle()) faelle.push_back(f);
    for (const AnlegeFall& f : faelle) {
        SCOPED_TRACE(f.name);
        this->neu();
        for (const QString& n : f.vorher) this->dokument(n);
        const QByteArray vorher = this->kopfDatei();
        ListenBefehleTest::Liste liste(this->projekt, TypeParam::kArt);
        zk::DokumentListenBefehle befehle(liste.d, this->artUmgebung());
        EXPECT_EQ(befehle.NummerVorschlag(), f.vorschlag);
        this->ui().expectInput(QString::fromUtf8(TypeParam::kNummernFrage), f.antwort);
        if (!f.meldung.isEmpty()) this->ui().expectMessage(f.meldung);
        const zk::AnlegenErgebnis e = befehle.Anlegen(QString::fromUtf8(TypeParam::kAnlegen));
        this->ui().verifyAllUsed();
        EXPECT_EQ(this->ui().askedInputs().back().title, QString::fromUtf8(TypeParam::kAnlegen));
        EXPECT_EQ(this->ui().askedInputs().back().defaultText, f.vorschlag);
        if (!f.meldung.isEmpty()) {
            EXPECT_EQ(this->ui().shownMessages().back().title, QStringLiteral("Hinweis"));
            EXPECT_EQ(zk::MsgStyle::IconOf(this->ui().shownMessages().back().style),
                      zk::MsgStyle::vbExclamation);
        }
        EXPECT_EQ(this->alle(), f.danach);
        EXPECT_EQ(liste.d.letzter, 5 + f.danach.size());
        if (f.danach.size() == f.vorher.size()) {
            EXPECT_FALSE(e.angelegt());
            EXPECT_EQ(this->kopfDatei(), vorher) << "nothing written";
            continue;
        }
        ASSERT_TRUE(e.angelegt());
        const auto k = this->template kopfVon<typename TypeParam::Kopf>(TypeParam::Uebernahme(), e.nummer);
        EXPECT_EQ(e.satzNr, this->zeile(e.nummer).satzNr);
        EXPECT_EQ(k.Dat, zk::Date2Num(TypeParam::kAnlegeTag));
        EXPECT_EQ(k.Zei.trimmed(), QStringLiteral("Ing. ICH"));
        EXPECT_EQ(k.PtrDrOpt, 0) << "no print options of its own from 31.03.2002 on";
        TypeParam::NeuPruefen(k);
    }
}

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
        ListenBefehleTest::Liste liste(this->projekt, TypeParam::kArt);
        zk::DokumentListenBefehle befehle(liste.d, this->artUmgebung());
        this->ui().expectMessage(f.frage, f.antwort);
        if (f.meldung) this->ui().expectMessage(QString::fromUtf8(f.meldung));
        std::vector<zk::ListenZeile> markiert;
        for (const int m : f.markiert) markiert.push_back(this->zeile(L::nr(m)));
        const zk::LoeschErgebnis e = befehle.Loeschen(this->zeile(L::nr(f.aktiv)), markiert);
        this->ui().verifyAllUsed();
        QStringList danach;
        for (const int d : f.danach) danach << L::nr(d);
        EXPECT_EQ(this->alle(), danach);
        EXPECT_EQ(liste.d.letzter, 5 + danach.size());
        if (danach.size() == 3) {
            EXPECT_EQ(this->kopfDatei(), vorher) << "a document that stays is not written";
        }
        EXPECT_EQ(int(e.geloescht.size()), 3 - danach.size());
    }
}

// The count after a delete is the file's (documents another copy appended
// meanwhile included); the list never writes it back, and an empty list
// deletes nothing.
TYPED_TEST_P(ListenBefehle, TheCountAfterADeleteIsOnlyReadAgain) {
    using L = ListenBefehle<TypeParam>;
    {
        ListenBefehleTest::Liste leer(this->projekt, TypeParam::kArt);
        zk::DokumentListenBefehle befehle(leer.d, this->artUmgebung());
        EXPECT_FALSE(befehle.Loeschen({}, {}).gefragt);
    }
    this->dokument(L::nr(0));
    this->dokument(L::nr(1));
    ListenBefehleTest::Liste liste(this->projekt, TypeParam::kArt);
    zk::DokumentListenBefehle befehle(liste.d, this->artUmgebung());
    this->dokument(L::nr(2));  // another copy, after the list read its count
    ASSERT_EQ(liste.d.letzter, 7);
    this->ui().expectMessage(QStringLiteral("´") + L::nr(0) + QStringLiteral("´"), zk::MsgAnswer::vbYes);
    EXPECT_EQ(befehle.Loeschen(this->zeile(L::nr(0)), {}).geloescht.size(), 1u);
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
        ListenBefehleTest::Liste liste(this->projekt, TypeParam::kArt);
        zk::DokumentListenBefehle befehle(liste.d, this->artUmgebung());
        TypeParam::Schutz(grid, liste.d, !f.lock.isEmpty());
        if (f.meldung) this->ui().expectMessage(QString::fromUtf8(f.meldung));
        f.ein ? befehle.SchreibschutzEin(grid) : befehle.SchreibschutzAus(grid);
        this->ui().verifyAllUsed();
        EXPECT_EQ(this->sperre(L::nr(1)), f.danach);
        EXPECT_EQ(this->sperre(L::nr(0)), QString()) << "a row not marked is left";
        EXPECT_EQ(this->z5a(), anbote) << "the quote file is not touched";
    }
}

REGISTER_TYPED_TEST_SUITE_P(ListenBefehle, CreatingAsksWithTheKindsWordsAndInsertsTheHeaderInItsPlace,
                            DeletingAsksWithTheKindsWordsAndKeepsHeldOnes,
                            TheCountAfterADeleteIsOnlyReadAgain, WriteProtectionOnAndOffForTheMarkedRows);

}  // namespace ListenBefehleFaelle
