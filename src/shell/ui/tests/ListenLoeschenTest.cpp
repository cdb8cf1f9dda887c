// The delete command of the six document lists over marked rows that the
// filter or "&Zeilen ein/aus" hides: a hidden row is never deleted, neither
// as one of the marked rows nor as the active row, and it does not count
// towards "several marked rows".
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "appointments/ui/Zk4TerminListeFrm.h"
#include "base/records/DocumentRecords.h"
#include "deliverynotes/ui/Zk4LiefListeFrm.h"
#include "documents/ui/DokumentListeRahmen.h"
#include "documents/ui/tests/ListenFensterFixture.h"
#include "grid/core/GridModel.h"
#include "invoices/ui/Zk4RechListeFrm.h"
#include "purchaseorders/ui/Zk4BestListeFrm.h"
#include "quotes/ui/Zk4AnbotsListeFrm.h"
#include "quotes/ui/Zk4AuftragsListeFrm.h"

namespace ListenLoeschenTestDetail {

// Supplies the table of list kinds that the test loops over. The closures in it call the fixture's
// own helpers through this, so the table must not outlive the test object.
class ListenLoeschenTest : public zk::test::ListenFensterFixture {
protected:
    void SetUp() override { ProjektSetzen(); }

    struct Art {
        const char* name;
        std::function<void(const QString& nummer)> einfuegen;
        std::function<std::unique_ptr<DokumentListeRahmen>()> machen;
    };
    // Kopf is the header record type and Liste the window class, so one template serves all six
    // kinds. The callback passed to KopfEinfuegen changes nothing: a document needs just its
    // number here.
    template <class Kopf, class Liste>
    Art art(const char* name, const char* endung, qint16 schluessel) {
        return {name,
                [this, endung, schluessel](const QString& nummer) {
                    (void)KopfEinfuegen<Kopf>(endung, schluessel, nummer, [](Kopf&) {});
                },
                [] { return std::make_unique<Liste>(); }};
    }
    std::vector<Art> arten() {
        return {art<GLTyp::AnbotKopf, Zk4AnbotsListeFrm>("quotes", ".Z5A", 100),
                art<GLTyp::AuftragKopf, Zk4AuftragsListeFrm>("orders", ".Z5G", 106),
                art<GLTyp::RechnungKopf, Zk4RechListeFrm>("invoices", ".Z5R", 101),
                art<GLTyp::BestellungKopf, Zk4BestListeFrm>("purchase orders", ".Z5B", 103),
                art<GLTyp::LieferscheinKopf, Zk4LiefListeFrm>("delivery notes", ".Z5L", 104),
                art<GLTyp::TerminKopf, Zk4TerminListeFrm>("appointments", ".Z5T", 105)};
    }
    // Rows count from 1, which leaves 0 free to mean "not found". The grid pads its text, hence
    // trimmed().
    static int zeileVon(DokumentListeRahmen& l, const QString& nummer) {
        for (int r = 1; r <= l.SS().maxRows(); ++r)
            if (l.SS().text(1, r).trimmed() == nummer) return r;
        return 0;
    }
    // Takes a copy, so that numbers can be compared without regard to the order in which a list
    // shows them.
    static QStringList sortiert(QStringList l) {
        l.sort();
        return l;
    }
};

// Which rows are marked, which of them is hidden, the active row, the
// question asked (none: nothing asked) and the documents left.
struct Fall {
    const char* name;
    QStringList markiert;
    QString versteckt;
    QString aktiv;
    QString frage;
    QStringList bleiben;
};

TEST_F(ListenLoeschenTest, AHiddenMarkedRowIsNeverDeleted) {
    const std::vector<Fall> faelle{
        {"two marked, one of them hidden: the shown active row alone",
         {"0001", "0002"},
         "0002",
         "0001",
         "0001´ wirklich löschen?",
         {"0002", "0003"}},
        {"three marked, one of them hidden: the two shown ones",
         {"0001", "0002", "0003"},
         "0002",
         "0003",
         "markierten",
         {"0002"}},
        {"the active row alone marked and hidden: nothing",
         {"0002"},
         "0002",
         "0002",
         {},
         {"0001", "0002", "0003"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const Art& a : arten()) {
            SCOPED_TRACE(a.name);
            // A project of its own for each list and case.
            prefix = path(QStringLiteral("%1-%2").arg(QString::fromLatin1(a.name)).arg(&f - faelle.data()));
            // The suffix is the position of the case in faelle, so the second case for quotes
            // works in "quotes-1". It is computed from the address of f, which is why f must stay
            // a reference into the vector.
            zk::currentProject().gProjekt = prefix;
            for (const char* nr : {"0001", "0002", "0003"}) a.einfuegen(QString::fromLatin1(nr));
            std::unique_ptr<DokumentListeRahmen> l = a.machen();
            zk::grid::GridModel& g = l->SS();
            ASSERT_EQ(sortiert(reihen(*l)), (QStringList{"0001", "0002", "0003"}));
            // Activation comes before hiding, so in the third case the active row is one that
            // disappears afterwards.
            l->ZeileAktivieren(zeileVon(*l, f.aktiv));
            // Writes the mark of each row, true or false, so a mark left by the activation cannot
            // distort the case.
            for (int r = 1; r <= g.maxRows(); ++r)
                g.setMarked(r, f.markiert.contains(g.text(1, r).trimmed()));
            g.setRowHidden(zeileVon(*l, f.versteckt), true);
            if (!f.frage.isEmpty()) ui().expectMessage(f.frage, zk::MsgAnswer::vbYes);
            // The key counts as handled even in the third case, where nothing is deleted.
            EXPECT_TRUE(l->TasteAusfuehren(Qt::ALT | Qt::Key_Delete));
            // Checked in each round, so a question that was not asked is reported under this list
            // and this case.
            ui().verifyAllUsed();
            EXPECT_EQ(sortiert(reihen(*l)), f.bleiben);
        }
    }
}

}  // namespace ListenLoeschenTestDetail
