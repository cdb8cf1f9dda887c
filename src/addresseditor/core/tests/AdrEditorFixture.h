// The address folder of the address editor's tests: a country table, a
// branch directory and addresses with all their related data, built by the
// test in its own folder.
#pragma once

#include <QString>

#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/FolderSettings.h"
#include "base/core/Paths.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Progress.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/Fixture.h"

namespace AdrEditorTest {

// The small country table of the address folder `ordner`.
inline void Laendertabelle(const QString& ordner) {
    zk::test::WriteFile(BIBModul01::MitSlash(ordner) + QStringLiteral("ADR_Laendercodes.csv"),
                        "Code;Austria;ISO 3166 ALPHA-3\nAT;\xd6sterreich;AUT\nDE;Deutschland;DEU\n");
}

// The status-bar calls of the code under test.
class StatusBar : public zk::Progress {
public:
    void StatusBar_Handler(int aktion, int, int, const QString& kommentar) override {
        if (aktion == zk::StatusAction::Comment) kommentar_ = kommentar;
        if (aktion == zk::StatusAction::ClearComment) kommentar_.clear();
    }
    QString kommentar_;
};

class Fixture : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::folderSettings().glAdrPf = folder() + QStringLiteral("/");
        zk::folderSettings().glExePf = folder() + QStringLiteral("/");
        zk::programIdentity().glUsr = QStringLiteral("TST");
        Laendertabelle(folder());
    }
    zk::ProcessWide<zk::Progress>::Scope<StatusBar> status_;
    QString kommentar() { return status_->kommentar_; }

    QByteArray adr() const { return zk::test::ReadFile(path(QStringLiteral("STAMM___.ADR"))); }
    QByteArray adf() const { return zk::test::ReadFile(path(QStringLiteral("STAMM___.ADF"))); }
};

// Creates `match` in the open store (current record afterwards); its number.
inline qint32 Neu(ADRV3Cls& s, const QString& match) {
    QString m = match;
    qint32 n = s.NewADR(m);
    EXPECT_GT(n, 0);
    s.GetADR(n);
    return n;
}

// Loads `match` into the current record.
inline bool Laden(ADRV3Cls& s, const QString& match) {
    QString m = match;
    qint32 n = s.SucheADR(m);
    if (n == 0) return false;
    s.GetADR(n);
    return true;
}

// The lock field of `match` as the file holds it.
inline QString SperreAufDisk(const QString& match) {
    ADRV3Cls s;
    if (!s.OpenADR(102)) return QStringLiteral("?");
    QString m = match;
    GLTyp::ADRSatz satz;
    const qint32 n = s.SucheADR(m);
    const bool ok = n > 0 && s.ReadRecord(n, satz);
    s.CloseADR();
    return ok ? satz.LockFlg.trimmed() : QStringLiteral("?");
}

// Sets the lock field of `match` in the file to `code`, as another user's program does.
inline void FremdSperren(const QString& match, const QString& code) {
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(100));
    QString m = match;
    qint32 n = s.SucheADR(m);
    s.GetADR(n);
    QString c = code;
    EXPECT_TRUE(s.LockADR(n, c));
    s.CloseADR();
}

// Adds the entry `schluessel` (group letter and number) with the text `bez`
// to the search tables `<basis>.PST`.
inline void SuchTabEintrag(const QString& basis, const QString& schluessel, const QString& bez) {
    QString pfad = basis + QStringLiteral(".PST");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(pfad, 100, kanal, letzter, offen));
    QString key = schluessel;
    qint32 satz = 0;
    bool neu = false;
    ASSERT_TRUE(BIBModul01::DB_InsertKey(pfad, key, 90, kanal, letzter, satz, neu));
    ASSERT_TRUE(BIBModul01::DB_WriteByte(kanal, satz, 128, 12, 40, bez.leftJustified(40, u' ')));
    BIBModul01::DB_Close(kanal, offen);
}

// The address folder of the window's tests, in glAdrPf: a branch directory,
// the country table, the assignment file and three addresses. "ERSTE" with
// one contact person; "MUE", held by the user "MUE"; "ZWEITE", whose note
// carries a warning, with a branch, a further address ("ERSTE") and a contact.
inline void Adressordner() {
    const QString ordner = zk::folderSettings().glAdrPf;
    Laendertabelle(ordner);
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(100));
    QList<zk::adr::BranchenEintrag> verz = {{}, {QStringLiteral("000010"), QStringLiteral("Maurer"), {}}};
    ASSERT_TRUE(s.PutBRA(verz));
    Neu(s, QStringLiteral("ERSTE"));
    s.Nam1(QStringLiteral("Erste Bau"));
    s.DimAnspPers();
    s.apNam2(1, QStringLiteral("Maier"));
    ASSERT_TRUE(s.PutAnspPers());
    ASSERT_TRUE(s.PutADR());
    Neu(s, QStringLiteral("MUE"));
    s.Nam1(QStringLiteral("Gehalten"));
    ASSERT_TRUE(s.PutADR());
    Neu(s, QStringLiteral("ZWEITE"));
    s.Nam1(QStringLiteral("Zweite Bau"));
    ASSERT_TRUE(s.AnmTxt(QStringLiteral("{[Achtung]Vorkasse}")));
    s.DimAdrBraPtr();
    ASSERT_TRUE(s.PutAdrBra({QString(), QStringLiteral("000010")}));
    QList<zk::adr::WeitereAdresse> wadr(ADRV3Cls::pAnzWAdr() + 1);
    wadr[1] = {QStringLiteral("ERSTE"), QStringLiteral("Zentrale")};
    ASSERT_TRUE(s.PutwAdr(wadr));
    s.koDat(1, QStringLiteral("03.04.2020"));
    s.koThem(1, QStringLiteral("Angebot"));
    ASSERT_TRUE(s.PutKont());
    ASSERT_TRUE(s.PutADR());
    s.CloseADR();
    FremdSperren(QStringLiteral("MUE"), QStringLiteral("MUE"));
    zk::test::WriteFile(BIBModul01::MitSlash(ordner) + QStringLiteral("ADRZuOd.INI"),
                        "[ANSPRECHPERSONEN]\r\nAnzahlzeilen=1\r\nZ01=Rolle|Technik|Einkauf\r\n");
}

}  // namespace AdrEditorTest
