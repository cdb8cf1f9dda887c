// The bill-of-quantities commands as a list window runs them: the letter of
// the list's kind, and the take-over mark set around the list's own
// new-document command while the bill's rows are built.
#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "documents/core/tests/LVTestSupport.h"
#include "documents/core/tests/ListenFensterAttrappe.h"
#include "documents/ui/LVBefehle.h"
#include "testsupport/Fixture.h"

namespace LVBefehleTestDetail {

class LVBefehleListe : public zk::test::Fixture {
protected:
    void SetUp() override {
        // Neither path has an extension; the take-over test appends ".PLV" to `lv` for the file it
        // expects to be asked for.
        projekt = path(QStringLiteral("Bau"));
        lv = path(QStringLiteral("Halle"));
        zk::folderSettings().glPrjPf = folder() + u'/';
        zk::programIdentity().glUsr = QStringLiteral("ICH");
    }
    QString projekt, lv;
};

// A group row such as "HG" leaves `menge` at 0, while an item row passes two blanks as `kenn` and
// its own quantity.
LVTest::Posten Posten(const char* kenn, const char* nr, const char* text, double menge = 0) {
    LVTest::Posten p;
    p.kenn = QString::fromLatin1(kenn);
    p.nr = QString::fromLatin1(nr);
    p.text = QString::fromUtf8(text);
    p.menge = menge;
    p.alternativ = QStringLiteral(" ");
    return p;
}

TEST_F(LVBefehleListe, TheTakeOverRunsTheListsNewDocumentCommandUnderTheTakeOverMark) {
    LVTest::LVSchreiben(lv, {}, {Posten("HG", "01", "Hauptgruppe"), Posten("  ", "01.01", "Aushub", 3)});
    LVTest::Liste dateien(projekt, QStringLiteral("A"));
    zk::test::ListenFensterAttrappe fenster(modZk4_01::DokumentArt::Anbot, dateien.kopf, dateien.letzter,
                                            dateien.folge, dateien.hoechster);
    fenster.zeilen({});
    QList<bool> marken;
    fenster.neu = [&](const zk::KopfFuellen& fuellen) {
        // Read here because the mark is already cleared when LVInDokument returns.
        marken << fenster.UebernahmeMarke();
        // The window has to show the new number 0007 before the fill runs on that same document.
        fenster.zeilen({QStringLiteral("0007")});
        return dateien.befehl(QStringLiteral("0007"))(fuellen);
    };
    // The answer to the file prompt must be in place before the command starts.
    ui().expectFile(lv + QStringLiteral(".PLV"));
    EXPECT_TRUE(LVBefehle::LVInDokument(fenster));
    // A list of exactly one `true` also proves that the new-document command ran just once.
    EXPECT_EQ(marken, QList<bool>{true}) << "the new document's header window stays closed";
    EXPECT_FALSE(fenster.UebernahmeMarke()) << "the mark is cleared again";
    EXPECT_FALSE(dateien.positionen(QStringLiteral("0007")).isEmpty()) << "the quote holds the bill's rows";
}

TEST_F(LVBefehleListe, AKindWithoutPositionsRunsNothing) {
    LVTest::Liste dateien(projekt, QStringLiteral("A"));
    zk::test::ListenFensterAttrappe termine(modZk4_01::DokumentArt::Termin, dateien.kopf, dateien.letzter,
                                            dateien.folge, dateien.hoechster);
    bool gefragt = false;
    // Assigns and returns true, so a call would both leave a trace and look like a success.
    termine.neu = [&](const zk::KopfFuellen&) { return gefragt = true; };
    EXPECT_FALSE(LVBefehle::LVInDokument(termine));
    EXPECT_FALSE(LVBefehle::B2063Einlesen(termine));
    EXPECT_FALSE(LVBefehle::DokumentAlsLV(termine));
    EXPECT_FALSE(gefragt);
}

}  // namespace LVBefehleTestDetail
