// Invoice sorting and search, the dunning dialog's set-up and the copy of marked rows.
#include <map>

#include <QObject>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/platform/Interaction.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/ListenHelfer.h"
#include "documents/core/MahnDialog.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"

namespace ListenHelferTestDetail {

// Pads both keys to ten characters, so " 0003" becomes a blank, four digits and five trailing
// blanks. The leading blank survives, which the sorting case below depends on; the remaining
// fields keep their defaults.
GLTyp::RechnungKopf Kopf(const char* kdNr, const char* nr) {
    GLTyp::RechnungKopf k;
    k.KdNr = QString::fromLatin1(kdNr).leftJustified(10);
    k.Nr = QString::fromLatin1(nr).leftJustified(10);
    return k;
}

// Starts at index 1 because element 0 is a placeholder that does not take part in the sorting. The
// parts are trimmed, so a number stored as " 0003" is listed as "A1/0003". A list with no element
// after the placeholder gives an empty result.
QStringList Folge(const QList<GLTyp::RechnungKopf>& kopfe) {
    QStringList out;
    for (int i = 1; i < kopfe.size(); ++i) out << (kopfe[i].KdNr.trimmed() + u'/' + kopfe[i].Nr.trimmed());
    return out;
}

class ListenHelfer : public zk::test::Fixture {};

TEST_F(ListenHelfer, InvoicesSortByCustomerThenNumberAsStored) {
    // The placeholder carries customer "ZZ" and number "9999", the highest keys in the list. A
    // sort that included element 0 would move it to the end, and both checks after the call would
    // notice.
    GLTyp::RechnungKopf null = Kopf("ZZ", "9999");
    QList<GLTyp::RechnungKopf> kopfe{null,
                                     Kopf("B1", "0001"),
                                     Kopf("A1", "0010"),
                                     Kopf("A1", "0002"),
                                     Kopf("A1", " 0003"),
                                     Kopf("B1", "0000"),
                                     Kopf("A1", "0002")};
    kopfe[6].Tit = QStringLiteral("zweite 0002");
    modZk4_01::RechnungenSortieren(kopfe);
    // The customer decides first, so every A1 row precedes the B1 rows. Within A1 the numbers
    // compare as stored text: a blank is lower than "0", so " 0003" comes before "0002". Comparing
    // trimmed numbers would put it after both "0002" rows.
    EXPECT_EQ(Folge(kopfe), (QStringList{"A1/0003", "A1/0002", "A1/0002", "A1/0010", "B1/0000", "B1/0001"}))
        << "a number with a leading blank sorts before digits";
    EXPECT_EQ(kopfe[0].toBytes(), null.toBytes()) << "element 0 is not touched";

    // The two smallest inputs: one invoice behind the placeholder, and a list that lacks even
    // element 0. The second has no expectation of its own; the call just has to return without
    // reaching for an element.
    QList<GLTyp::RechnungKopf> eins{null, Kopf("B1", "1")};
    modZk4_01::RechnungenSortieren(eins);
    EXPECT_EQ(Folge(eins), QStringList{"B1/1"});
    QList<GLTyp::RechnungKopf> leer;
    modZk4_01::RechnungenSortieren(leer);
}

TEST_F(ListenHelfer, TheInvoiceSearchPresetsTheNumberAndReturnsTheChoice) {
    // The search is handed only a number and a callback, so it has to find the invoice file
    // through the current project. The file created here therefore bears the project's path plus
    // ".Z5R".
    zk::currentProject().gProjekt = path(QStringLiteral("Bau"));
    QString datei = path(QStringLiteral("Bau.Z5R"));
    qint16 k = 0;
    qint32 last = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(datei, 100, k, last, offen));
    for (const char* nr : {"R1", "R2", "R3"}) {
        QString key = QString::fromLatin1(nr);
        qint32 s = 0;
        bool done = false;
        ASSERT_TRUE(BIBModul01::DB_InsertKey(datei, key, 101, k, last, s, done));
    }
    // The test's own channel must be closed here, since the last check of this test expects no
    // channel at all to be open.
    BIBModul01::DB_Close(k, offen);

    qint32 gesehen = -1;
    zk::grid::WerteFeld tabelle;
    // Builds the callback that plays the user's choice. The row parameter works both ways: on
    // entry it holds the preset row, which is recorded before the choice overwrites it. The choice
    // and the result are captured by value because the parameters of this lambda are gone by the
    // time the callback runs.
    const auto waehle = [&](qint32 wahl, bool ok) {
        return [&, wahl, ok](const zk::grid::WerteFeld& t, qint32& zeile) {
            tabelle = t;
            gesehen = zeile;
            zeile = wahl;
            return ok;
        };
    };
    // The blanks around the number must not prevent the match: " R2 " still presets row 2.
    // Choosing row 3 then replaces the number with that row's, padded to ten characters.
    QString nr = QStringLiteral(" R2 ");
    modZk4_01::RechnungSuchen(nr, waehle(3, true));
    EXPECT_EQ(gesehen, 2);
    EXPECT_EQ(nr, QStringLiteral("R3        ")) << "the number as stored";
    // The table runs from row 0, which stays blank, to row 3. The invoices thus begin at row 1,
    // and a preset of 0 can stand for no match.
    EXPECT_EQ(tabelle.untergrenze, 0);
    EXPECT_EQ(tabelle.obergrenze1(), 3);
    EXPECT_EQ(tabelle.obergrenze2(), 3);
    EXPECT_EQ(tabelle.text(1, 1), QStringLiteral("R1        "));
    EXPECT_EQ(tabelle.text(0, 1), QString());

    // The callback sets row 1 but returns false. The row must then be ignored: the number comes
    // back empty, neither "R1" nor the "R9" passed in.
    nr = QStringLiteral("R9");
    modZk4_01::RechnungSuchen(nr, waehle(1, false));
    EXPECT_EQ(gesehen, 0) << "no invoice with the number: row 0";
    EXPECT_EQ(nr, QString()) << "cancelled";
    EXPECT_TRUE(channels().openChannels().isEmpty());
}

TEST_F(ListenHelfer, MarkedRowsAreCopiedWithTheirGridRow) {
    zk::grid::GridModel grid;
    grid.setMaxCols(3);
    grid.setMaxRows(6);
    // Each cell names its own row and column, for example "2.3" for row 2, column 3, so a copied
    // value shows where it came from.
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 3; ++c) grid.setText(c, r, QStringLiteral("%1.%2").arg(r).arg(c));
    zk::grid::WerteFeld tabelle;
    // A single old row makes it visible whether a call without marked rows clears or resizes the
    // table.
    tabelle.zeilen = {{QStringLiteral("alt")}};
    modZk4_01::MarkierteZeilenKopieren(grid, tabelle);
    EXPECT_EQ(tabelle.zeilen.size(), 1u) << "nothing marked: untouched";

    grid.setMarked(2, true);
    grid.setMarked(5, true);
    // The active row is set to 4, which is not marked. It must neither be copied along nor be
    // moved by the walk over the marked rows.
    grid.setActiveCell(2, 4);
    modZk4_01::MarkierteZeilenKopieren(grid, tabelle);
    EXPECT_EQ(grid.activeRow(), 4);
    // Grid rows 2 and 5 become table rows 1 and 2, with column 0 holding the grid row they came
    // from and the cells following from column 1. This is an ASSERT because the checks below read
    // those rows.
    ASSERT_EQ(tabelle.obergrenze1(), 2);
    EXPECT_EQ(tabelle.obergrenze2(), 3);
    EXPECT_EQ(tabelle.wert(1, 0).toInt(), 2);
    EXPECT_EQ(tabelle.text(1, 3), QStringLiteral("2.3"));
    EXPECT_EQ(tabelle.wert(2, 0).toInt(), 5);
    EXPECT_EQ(tabelle.text(2, 1), QStringLiteral("5.1"));
}

// A stand-in of the dunning print dialog: keeps what it is told, closes with
// a chosen button, and answers with what the test's "user" set.
class MahnDruckAttrappe : public QObject, public zk::MahnDruckDialog {
public:
    QString caption, chkCaption;
    int hoehe = 0;
    // The visibility flags start as true, so a false one proves that the caller hid the element.
    // The maps below start empty, so a missing index means that its setter was never called.
    bool chk = false, check1Sichtbar = true, check1 = false, frame1Sichtbar = true;
    std::map<int, QString> l1;
    std::map<int, bool> l1Sichtbar, seSichtbar, cmdSichtbar, cmdAn;
    std::map<int, QString> se;
    // With -1 no option button counts as chosen, since option1Value compares this value with the
    // index asked for.
    int option = -1;
    qint16 knopf = 0;
    double seWert = 0;

    void setCaption(const QString& t) override { caption = t; }
    void setHeightTwips(int t) override { hoehe = t; }
    void setChkCaption(const QString& t) override { chkCaption = t; }
    bool chkChecked() const override { return chk; }
    void setCheck1Visible(bool v) override { check1Sichtbar = v; }
    void setCheck1Checked(bool c) override { check1 = c; }
    bool check1Checked() const override { return check1; }
    void setL1Caption(int i, const QString& t) override { l1[i] = t; }
    void setL1Visible(int i, bool v) override { l1Sichtbar[i] = v; }
    void setSEVisible(int i, bool v) override { seSichtbar[i] = v; }
    void setSEText(int i, const QString& t) override { se[i] = t; }
    // Keeps the text along with the number, with two decimals and a comma: 8.5 becomes "8,50",
    // which seText then returns like typed input.
    void setSEValue(int i, double w) override {
        seWert = w;
        se[i] = QString::number(w, 'f', 2).replace(u'.', u',');
    }
    QString seText(int i) const override { return se.count(i) ? se.at(i) : QString(); }
    void setFrame1Visible(bool v) override { frame1Sichtbar = v; }
    bool option1Value(int i) const override { return i == option; }
    void setCmdVisible(int i, bool v) override { cmdSichtbar[i] = v; }
    void setCmdEnabled(int i, bool e) override { cmdAn[i] = e; }
    qint16 GetButton() const override { return knopf; }
};

class MahnDialog : public zk::test::Fixture {
protected:
    // Registers the stand-in; `benutzer` plays the user on the shown dialog.
    void anmelden(std::function<void(MahnDruckAttrappe&)> benutzer) {
        // The dialog is created under this name and the window expected below uses the same one,
        // so anmelden has to run before the call under test.
        registry_->add(QStringLiteral("Zk4MahnDruckFrm"),
                       [] { return std::make_unique<MahnDruckAttrappe>(); });
        // Runs when the dialog is shown, after the caller's set-up. The user's part comes first,
        // so the copy in gezeigt also contains what the user changed, such as a title typed into
        // field 5. A window of another type makes the cast throw.
        ui().expectWindow(QStringLiteral("Zk4MahnDruckFrm"), [this, benutzer](QObject& o) {
            auto& d = dynamic_cast<MahnDruckAttrappe&>(o);
            benutzer(d);
            gezeigt = d;  // what the caller set up, for the checks
            return 1;
        });
    }
    zk::DialogRegistryScope registry_;
    struct Gezeigt {
        QString caption, chkCaption, l1, se5, se6;
        int hoehe = 0;
        bool check1Sichtbar = false, check1 = false, frame1Sichtbar = false;
        std::map<int, bool> l1Sichtbar, seSichtbar, cmdSichtbar, cmdAn;
        Gezeigt& operator=(const MahnDruckAttrappe& d) {
            caption = d.caption, chkCaption = d.chkCaption, l1 = d.l1.count(1) ? d.l1.at(1) : QString();
            se5 = d.seText(5), se6 = d.seText(6), hoehe = d.hoehe, check1Sichtbar = d.check1Sichtbar;
            check1 = d.check1, frame1Sichtbar = d.frame1Sichtbar, l1Sichtbar = d.l1Sichtbar;
            seSichtbar = d.seSichtbar, cmdSichtbar = d.cmdSichtbar, cmdAn = d.cmdAn;
            return *this;
        }
    } gezeigt;
};

TEST_F(MahnDialog, OpenItemsOnScreen) {
    anmelden([](MahnDruckAttrappe& d) {
        d.chk = true;
        d.knopf = 2;
    });
    modZk4_01::MahnAuswahl a;
    a.waehrung = 2;
    EXPECT_TRUE(modZk4_01::MahnDialog(1, QStringLiteral("Alle Zeilen"), a));
    EXPECT_EQ(gezeigt.caption, QStringLiteral("Liste der offenen Posten drucken"));
    EXPECT_EQ(gezeigt.chkCaption, QStringLiteral("Automatische &Markierung für Mahnung"));
    EXPECT_EQ(gezeigt.l1, QStringLiteral("Alle Zeilen"));
    EXPECT_EQ(gezeigt.hoehe, 2200);
    // Reading with at() throws when a setter was never called for an index, so this demands that
    // the elements were hidden explicitly, not just left alone.
    for (int i = 2; i <= 6; ++i) EXPECT_FALSE(gezeigt.l1Sichtbar.at(i) || gezeigt.seSichtbar.at(i)) << i;
    EXPECT_FALSE(gezeigt.check1Sichtbar);
    EXPECT_FALSE(gezeigt.frame1Sichtbar);
    EXPECT_FALSE(gezeigt.cmdSichtbar.at(3));
    EXPECT_FALSE(gezeigt.check1) << "no interest rate passed";
    // Button 2 is reported as output -1, and the ticked box as -1 too; an unticked one gives 0, as
    // the dunning letters show.
    EXPECT_EQ(a.ausgabe, -1);
    EXPECT_EQ(a.automatik, -1);
    EXPECT_EQ(a.textbaustein1, QString());
    EXPECT_EQ(a.textbaustein2, QString());
    // Nobody typed this title: field 5 is preset with it, even in this mode where the field is
    // hidden.
    EXPECT_EQ(a.titel, QStringLiteral("Mahnung"));
    EXPECT_EQ(a.waehrung, 2) << "no option chosen: as passed";
    EXPECT_EQ(a.zinssatz, 0.0);
}

TEST_F(MahnDialog, DunningLettersReturnTheChoices) {
    anmelden([](MahnDruckAttrappe& d) {
        d.se[2] = QStringLiteral("MAHN1");
        d.se[3] = QStringLiteral("GRUSS");
        d.se[5] = QStringLiteral("Zahlungserinnerung");
        d.option = 1;
        d.knopf = 3;
    });
    modZk4_01::MahnAuswahl a;
    a.zinssatz = 8.5;
    EXPECT_TRUE(modZk4_01::MahnDialog(2, QStringLiteral("Selektierte Zeile(n)"), a));
    EXPECT_EQ(gezeigt.caption, QStringLiteral("Mahnungen drucken"));
    EXPECT_EQ(gezeigt.chkCaption, QStringLiteral("Automatische &Erhöhung der Mahnstufe"));
    EXPECT_EQ(gezeigt.hoehe, 6200);
    // Field 4 is the one gap in the range 2 to 6; its label is hidden with it.
    for (int i = 2; i <= 6; ++i) EXPECT_EQ(gezeigt.seSichtbar.at(i), i != 4) << i;
    EXPECT_FALSE(gezeigt.l1Sichtbar.at(4));
    EXPECT_TRUE(gezeigt.check1Sichtbar);
    EXPECT_TRUE(gezeigt.check1) << "a rate above 0 ticks the interest";
    EXPECT_EQ(gezeigt.se6, QStringLiteral("8,50"));
    EXPECT_EQ(a.ausgabe, 3);
    EXPECT_EQ(a.automatik, 0);
    EXPECT_EQ(a.textbaustein1, QStringLiteral("MAHN1"));
    EXPECT_EQ(a.textbaustein2, QStringLiteral("GRUSS"));
    EXPECT_EQ(a.titel, QStringLiteral("Zahlungserinnerung"));
    EXPECT_EQ(a.mahnstufe, 0);
    EXPECT_EQ(a.waehrung, 1);
    EXPECT_EQ(a.zinssatz, 8.5);
}

TEST_F(MahnDialog, SerialDunningGoesToThePrinterOnly) {
    anmelden([](MahnDruckAttrappe& d) { d.knopf = 1; });
    modZk4_01::MahnAuswahl a;
    // Starts from a value other than the expected 0, so the check at the end proves that button 1
    // wrote the output kind.
    a.ausgabe = 7;
    EXPECT_TRUE(modZk4_01::MahnDialog(3, QStringLiteral("Alle Zeilen"), a));
    EXPECT_EQ(gezeigt.caption, QStringLiteral("Seriendruck der Mahnungen"));
    EXPECT_FALSE(gezeigt.cmdSichtbar.at(3));
    EXPECT_TRUE(gezeigt.cmdAn.at(0));
    EXPECT_FALSE(gezeigt.cmdAn.at(1));
    EXPECT_EQ(a.ausgabe, 0);
}

TEST_F(MahnDialog, CancelChangesNothingButTheOutputKind) {
    // The user ticks the box and fills field 2 before cancelling, so that anything taken over
    // despite button 0 would show in the checks below.
    anmelden([](MahnDruckAttrappe& d) {
        d.chk = true;
        d.se[2] = QStringLiteral("X");
        d.knopf = 0;
    });
    modZk4_01::MahnAuswahl a;
    a.ausgabe = -1;
    a.textbaustein1 = QStringLiteral("vorher");
    a.zinssatz = 4;
    EXPECT_FALSE(modZk4_01::MahnDialog(2, QStringLiteral("Alle Zeilen"), a));
    EXPECT_EQ(a.ausgabe, 0);
    EXPECT_EQ(a.automatik, 0);
    EXPECT_EQ(a.textbaustein1, QStringLiteral("vorher"));
    EXPECT_EQ(a.zinssatz, 4.0);
}

TEST_F(MahnDialog, AnotherModeGetsOnlyTheCommonSettings) {
    anmelden([](MahnDruckAttrappe& d) { d.knopf = 2; });
    modZk4_01::MahnAuswahl a;
    EXPECT_TRUE(modZk4_01::MahnDialog(0, QStringLiteral("Alle Zeilen"), a));
    // An empty caption, height 0 and an empty visibility map show that no mode-specific setter
    // ran, while the preset title in field 5 shows that the common part did.
    EXPECT_EQ(gezeigt.caption, QString());
    EXPECT_EQ(gezeigt.hoehe, 0);
    EXPECT_TRUE(gezeigt.seSichtbar.empty());
    EXPECT_EQ(gezeigt.se5, QStringLiteral("Mahnung"));
}

}  // namespace ListenHelferTestDetail
