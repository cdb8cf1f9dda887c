// Taking search tables over from another project: the tree of kinds and
// its ticks, the choice of the source, the three option settings, the
// fields taken over, the log with a heading per kind written, and a run
// stopped by a failing write.
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/StorageErrorHandler.h"
#include "printengine/core/PrintEngine.h"
#include "searchtables/core/SuchTabImportLogik.h"
#include "searchtables/core/tests/SuchTabFixture.h"
#include "testsupport/FaultyFileIo.h"
#include "testsupport/ScriptedErrorHandler.h"
#include "testsupport/ScriptedInteraction.h"

namespace SuchTabImportLogikTest {

class Import : public SuchTabTest::Fixture {
protected:
    Import() { zk::currentProject().gProjekt = basis(); }
    QString quelle() const { return path(QStringLiteral("VORLAGE.PST")); }

    // The entry of `schluessel` in the `.PST` at `datei`; Art empty when none.
    static GLTyp::PSTSatz lesen(const QString& datei, const QString& schluessel) {
        SuchTabTest::OffeneDatei d(datei, 102);
        QString k = schluessel;
        qint32 letzter = 0, satz = 0;
        bool gefunden = false;
        GLTyp::PSTSatz e;
        if (BIBModul01::DB_Seek(k, letzter, 90, d.kanal, satz, gefunden) && gefunden)
            SuchTabDatei::Lesen(d.kanal, satz, e);
        else
            e.Art.clear();
        return e;
    }
    // Changes the entry of `schluessel` in place.
    static void aendern(const QString& datei, const QString& schluessel,
                        const std::function<void(GLTyp::PSTSatz&)>& wie) {
        SuchTabTest::OffeneDatei d(datei);
        QString k = schluessel;
        qint32 letzter = 0, satz = 0;
        bool gefunden = false;
        ASSERT_TRUE(BIBModul01::DB_Seek(k, letzter, 90, d.kanal, satz, gefunden) && gefunden);
        GLTyp::PSTSatz e;
        ASSERT_TRUE(SuchTabDatei::Lesen(d.kanal, satz, e));
        wie(e);
        ASSERT_TRUE(SuchTabDatei::Schreiben(d.kanal, satz, e));
    }
    // The log's headings and entry lines, right-trimmed, in print order.
    static QStringList protokoll(zk::print::PrintEngine& pp, const SuchTabImportLogik& l) {
        QStringList koepfe;
        for (const auto& k : l.Baum())
            if (k.gruppe >= 0) koepfe << l.Baum().at(k.gruppe).text + QStringLiteral(": ") + k.text;
        QStringList zeilen;
        for (const auto& seite : pp.Document().pages)
            for (QString z : seite.textLines()) {
                while (z.endsWith(u' ')) z.chop(1);
                if (z.contains(QStringLiteral(" wurde ")) || koepfe.contains(z)) zeilen << z;
            }
        return zeilen;
    }
    void haken(SuchTabImportLogik& l, const char* schluessel) {
        const int i = l.Index(QString::fromUtf8(schluessel));
        ASSERT_GE(i, 0) << schluessel;
        l.Anhaken(i, true);
    }
};

TEST_F(Import, TheTreeOfGroupsAndKinds) {
    const SuchTabImportLogik l;
    QStringList gruppen;
    QString arten;
    for (const auto& k : l.Baum()) {
        EXPECT_FALSE(k.angehakt);
        EXPECT_FALSE(k.text.isEmpty()) << k.schluessel.toStdString();
        if (k.gruppe < 0) {
            gruppen << k.schluessel;
            arten += u'|';
        } else {
            arten += k.art;
        }
    }
    EXPECT_EQ(gruppen, (QStringList{"Abrechnung", "Angebotsbuch", "Besprechungsprotokoll",
                                    "Haftbriefverwaltung", "Leistungsverzeichnis", "Objektberechnung"}));
    EXPECT_EQ(arten, QStringLiteral("|ACFLPV|TRKGDSZ|BUH|NE|QW|13524"));
    EXPECT_EQ(l.Baum().at(l.Index(QStringLiteral("Horizontale Achse"))).text, zk::Txt(34481));
}

TEST_F(Import, AGroupTicksItsKindsAndFollowsThem) {
    SuchTabImportLogik l;
    const int gruppe = l.Index(QStringLiteral("Objektberechnung"));
    const auto angehakt = [&] {
        QString s;
        for (const auto& k : l.Baum())
            if (k.gruppe == gruppe || &k == &l.Baum().at(gruppe)) s += k.angehakt ? u'x' : u'-';
        return s;  // the group, then its five kinds
    };
    l.Anhaken(gruppe, true);
    EXPECT_EQ(angehakt(), QStringLiteral("xxxxxx"));
    l.Anhaken(l.Index(QStringLiteral("Raumnummer")), false);
    EXPECT_EQ(angehakt(), QStringLiteral("-xx-xx"));
    l.Anhaken(l.Index(QStringLiteral("Raumnummer")), true);
    EXPECT_EQ(angehakt(), QStringLiteral("xxxxxx"));
    l.Anhaken(gruppe, false);
    EXPECT_EQ(angehakt(), QStringLiteral("------"));
    EXPECT_FALSE(l.Baum().at(l.Index(QStringLiteral("Vorgang"))).angehakt);  // other groups untouched
}

TEST_F(Import, TheSourceChoiceKeepsTheEarlierOneOnCancelAndOnTheOwnFile) {
    eintrag(QStringLiteral("W01"), QStringLiteral("Ziel"));
    zk::test::InteractionScope ui;
    SuchTabImportLogik l;
    EXPECT_EQ(l.QuelleWaehlen(QString()), SuchTabImportLogik::Wahl::Abgebrochen);
    EXPECT_FALSE(l.HatQuelle());
    EXPECT_EQ(l.QuelleWaehlen(quelle()), SuchTabImportLogik::Wahl::Uebernommen);
    EXPECT_EQ(l.QuelleWaehlen(QString()), SuchTabImportLogik::Wahl::Abgebrochen);
    EXPECT_EQ(l.Quelle(), quelle());
    ui->expectMessage(QStringLiteral("kann nicht als Vorlage"));
    EXPECT_EQ(l.QuelleWaehlen(QStringLiteral(" ") + pst().toLower() + QStringLiteral(" ")),
              SuchTabImportLogik::Wahl::EigenesProjekt);
    ui->expectMessage(QStringLiteral("kann nicht als Vorlage"));
    EXPECT_EQ(l.QuelleWaehlen(folder() + QStringLiteral("/./STAMM___.PST")),
              SuchTabImportLogik::Wahl::EigenesProjekt);  // the same file by another path
    EXPECT_EQ(l.Quelle(), quelle());
}

TEST_F(Import, TheOptionsDecideWhatIsWrittenAndLogged) {
    struct Fall {
        bool aktualisieren, einfuegen;
        const char* bez01;  // the missing entry 01 afterwards
        const char* bez02;  // the existing entry 02 afterwards
        QStringList woerter;
    };
    const QList<Fall> faelle{
        {true, false, nullptr, "Zwei der Vorlage", {"02 aktualisiert"}},
        {false, true, "Eins der Vorlage", "Zwei im Ziel", {"01 eingefügt"}},
        {true, true, "Eins der Vorlage", "Zwei der Vorlage", {"01 eingefügt", "02 aktualisiert"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.aktualisieren << f.einfuegen);
        QFile::remove(pst());
        QFile::remove(quelle());
        eintragIn(quelle(), QStringLiteral("L01"), QStringLiteral("Eins der Vorlage"),
                  QStringLiteral("202401"));
        eintragIn(quelle(), QStringLiteral("L02"), QStringLiteral("Zwei der Vorlage"),
                  QStringLiteral("202402"));
        aendern(quelle(), QStringLiteral("L02"), [](GLTyp::PSTSatz& e) {
            e.Reserve59 = QByteArray(34, 'q');
            e.Flags = QByteArray(1, '\x05');
            e.Reserve51 = 9;
        });
        eintrag(QStringLiteral("L02"), QStringLiteral("Zwei im Ziel"), QStringLiteral("199912"));
        eintrag(QStringLiteral("L03"), QStringLiteral("Nur im Ziel"));
        aendern(pst(), QStringLiteral("L02"), [](GLTyp::PSTSatz& e) {
            e.Flags = QByteArray(1, '\x02');
            e.Reserve51 = 4;
        });

        SuchTabImportLogik l;
        ASSERT_EQ(l.QuelleWaehlen(quelle()), SuchTabImportLogik::Wahl::Uebernommen);
        haken(l, "Leistungszeitraum");
        l.Aktualisieren = f.aktualisieren;
        l.Einfuegen = f.einfuegen;
        zk::print::PrintEngine pp;
        EXPECT_EQ(l.Importieren(pp, 3), SuchTabImportLogik::Lauf::Fertig);

        const GLTyp::PSTSatz e1 = lesen(pst(), QStringLiteral("L01"));
        if (f.bez01) {
            EXPECT_EQ(e1.Bez.trimmed(), QString::fromUtf8(f.bez01));
            EXPECT_EQ(SuchTabDatei::DatumText(e1), QStringLiteral("202401"));
        } else {
            EXPECT_TRUE(e1.Art.isEmpty());
        }
        const GLTyp::PSTSatz e2 = lesen(pst(), QStringLiteral("L02"));
        EXPECT_EQ(e2.Bez.trimmed(), QString::fromUtf8(f.bez02));
        const bool neu = f.aktualisieren;
        EXPECT_EQ(SuchTabDatei::DatumText(e2), neu ? QStringLiteral("202402") : QStringLiteral("199912"));
        EXPECT_EQ(e2.Reserve59, neu ? QByteArray(34, 'q') : QByteArray(34, '\0'));
        EXPECT_EQ(e2.Flags, QByteArray(1, '\x02'));  // the target's own
        EXPECT_EQ(e2.Reserve51, 4);
        EXPECT_EQ(lesen(pst(), QStringLiteral("L03")).Bez.trimmed(), QStringLiteral("Nur im Ziel"));

        QStringList erwartet{zk::Txt(1945) + QStringLiteral(": ") + zk::Txt(7764)};
        for (const QString& w : f.woerter) {
            const QString nr = w.section(u' ', 0, 0), wort = w.section(u' ', 1);
            const QString bez = lesen(quelle(), QStringLiteral("L") + nr).Bez;
            erwartet << QStringLiteral("10000 ") + nr.leftJustified(10) + u' ' + bez.leftJustified(40) +
                            QStringLiteral(" wurde ") + wort;
        }
        EXPECT_EQ(protokoll(pp, l), erwartet);
    }
}

// An entry updated with what it already holds is counted as matching, one
// with another description as changed.
TEST_F(Import, AnEntryUpdatedAsItStandsIsNotCountedAsChanged) {
    eintragIn(quelle(), QStringLiteral("L01"), QStringLiteral("Gleich"), QStringLiteral("202401"));
    eintragIn(quelle(), QStringLiteral("L02"), QStringLiteral("Neu"), QStringLiteral("202402"));
    eintrag(QStringLiteral("L01"), QStringLiteral("Gleich"), QStringLiteral("202401"));
    eintrag(QStringLiteral("L02"), QStringLiteral("Alt"), QStringLiteral("202402"));
    SuchTabImportLogik l;
    ASSERT_EQ(l.QuelleWaehlen(quelle()), SuchTabImportLogik::Wahl::Uebernommen);
    haken(l, "Leistungszeitraum");
    l.Aktualisieren = true;
    zk::print::PrintEngine pp;
    EXPECT_EQ(l.Importieren(pp, 3), SuchTabImportLogik::Lauf::Fertig);
    EXPECT_EQ(l.Bilanz().geaendertAnzahl(), 1);
    EXPECT_EQ(l.Bilanz().unveraendertAnzahl(), 1);
    EXPECT_FALSE(l.Bilanz().mitBefunden());
    EXPECT_EQ(lesen(pst(), QStringLiteral("L02")).Bez.trimmed(), QStringLiteral("Neu"));
}

TEST_F(Import, WithoutAnOptionNothingIsOpened) {
    eintragIn(quelle(), QStringLiteral("W01"), QStringLiteral("Vorlage"));
    zk::test::InteractionScope ui;
    SuchTabImportLogik l;
    ASSERT_EQ(l.QuelleWaehlen(quelle()), SuchTabImportLogik::Wahl::Uebernommen);
    haken(l, "Gewerk");
    l.Einfuegen = false;
    ui->expectMessage(QStringLiteral("ob Sie vorhandene Eintr"));
    zk::print::PrintEngine pp;
    EXPECT_EQ(l.Importieren(pp, 3), SuchTabImportLogik::Lauf::KeineOption);
    EXPECT_FALSE(QFile::exists(pst()));
    EXPECT_TRUE(pp.Document().pages.empty());
}

TEST_F(Import, OnlyTickedKindsEachUnderItsHeadingInTreeOrder) {
    eintragIn(quelle(), QStringLiteral("W07"), QStringLiteral("Maurer"));
    eintragIn(quelle(), QStringLiteral("A01"), QStringLiteral("Jänner"));
    eintragIn(quelle(), QStringLiteral("A02"), QStringLiteral("Feber"));
    eintragIn(quelle(), QStringLiteral("V01"), QStringLiteral("Nicht angehakt"));
    eintrag(QStringLiteral("Z01"), QStringLiteral("Ziel"));
    SuchTabImportLogik l;
    ASSERT_EQ(l.QuelleWaehlen(quelle()), SuchTabImportLogik::Wahl::Uebernommen);
    haken(l, "Gewerk");
    haken(l, "Abrechnungszeitraum");
    haken(l, "Bank");  // no entry in the source: no heading
    zk::print::PrintEngine pp;
    ASSERT_EQ(l.Importieren(pp, 3), SuchTabImportLogik::Lauf::Fertig);
    QStringList kurz;
    for (const QString& z : protokoll(pp, l))
        kurz << (z.startsWith(QStringLiteral("10000")) ? z.mid(6, 2) : z);
    EXPECT_EQ(kurz, (QStringList{zk::Txt(1945) + QStringLiteral(": ") + zk::Txt(7765), "01", "02",
                                 zk::Txt(97502) + QStringLiteral(": ") + zk::Txt(1590), "07"}));
    EXPECT_TRUE(lesen(pst(), QStringLiteral("V01")).Art.isEmpty());
    EXPECT_EQ(lesen(pst(), QStringLiteral("A01")).Bez.trimmed(), QStringLiteral("Jänner"));
}

TEST_F(Import, BuildingComponentCodesKeepTheTargetsAdditionalFields) {
    eintragIn(quelle(), QStringLiteral("C0001"), QStringLiteral("Neu"));
    eintragIn(quelle(), QStringLiteral("C0002"), QStringLiteral("Vorhanden"));
    for (const char* k : {"C0001", "C0002"})
        aendern(quelle(), QString::fromUtf8(k), [](GLTyp::PSTSatz& e) { e.ZusFelderBlock = 7; });
    eintrag(QStringLiteral("C0002"), QStringLiteral("Alt"));
    aendern(pst(), QStringLiteral("C0002"), [](GLTyp::PSTSatz& e) { e.ZusFelderBlock = 3; });
    SuchTabImportLogik l;
    ASSERT_EQ(l.QuelleWaehlen(quelle()), SuchTabImportLogik::Wahl::Uebernommen);
    haken(l, "Bauteilcode");
    l.Aktualisieren = true;
    zk::print::PrintEngine pp;
    ASSERT_EQ(l.Importieren(pp, 3), SuchTabImportLogik::Lauf::Fertig);
    EXPECT_EQ(lesen(pst(), QStringLiteral("C0001")).ZusFelderBlock, 0);
    const GLTyp::PSTSatz alt = lesen(pst(), QStringLiteral("C0002"));
    EXPECT_EQ(alt.ZusFelderBlock, 3);
    EXPECT_EQ(alt.Bez.trimmed(), QStringLiteral("Vorhanden"));
}

TEST_F(Import, ASourceThatCannotBeOpenedEndsTheRunWithAnEmptyLog) {
    eintrag(QStringLiteral("W01"), QStringLiteral("Ziel"));
    SuchTabImportLogik l;
    ASSERT_EQ(l.QuelleWaehlen(path(QStringLiteral("fehlt/VORLAGE.PST"))),
              SuchTabImportLogik::Wahl::Uebernommen);
    haken(l, "Gewerk");
    errors().expect(zk::ErrAnswer::Cancel);  // the storage layer reports the missing file
    zk::print::PrintEngine pp;
    EXPECT_EQ(l.Importieren(pp, 3), SuchTabImportLogik::Lauf::Unterbrochen);
    EXPECT_TRUE(protokoll(pp, l).isEmpty());
    EXPECT_FALSE(pp.Document().pages.empty());  // finished all the same
    EXPECT_EQ(lesen(pst(), QStringLiteral("W01")).Bez.trimmed(), QStringLiteral("Ziel"));
}

// A damaged source is refused with one message naming the file and what is
// wrong, before anything is written; an entry whose key or text holds codes
// of no character is skipped and counted, the whole ones are taken.
TEST_F(Import, ADamagedSourceIsRefusedOnceAndBadEntriesAreSkipped) {
    const auto vorlage = [&] {
        QFile::remove(quelle());
        for (const char* k : {"W01", "W02", "W03"})
            eintragIn(quelle(), QString::fromUtf8(k), QStringLiteral("Vorlage"));
        return zk::test::ReadFile(quelle());
    };
    const QByteArray heil = vorlage();
    ASSERT_EQ(heil.size() % 128, 0);
    const auto kopfZaehlt = [&](qint32 n) {
        QByteArray b = heil;
        b.replace(0, 4, zk::MKL(n));
        return b;
    };
    const auto satzLaenge = [&](qint16 n) {
        QByteArray b = heil;
        b.replace(10, 2, zk::MKI(n));
        return b;
    };
    struct Fall {
        const char* name;
        QByteArray datei;
        const char* grund;
    } const faelle[] = {
        {"header counts 0x7FFFFFFF", kopfZaehlt(0x7FFFFFFF), "2147483647"},
        {"record length 7", satzLaenge(7), "Satzlänge 7"},
        {"record length 32767", satzLaenge(32767), "Satzlänge 32767"},
        {"header counts -5", kopfZaehlt(-5), "-5"},
        {"cut inside the last record", heil.left(heil.size() - 50), "mitten im Satz"},
        {"shorter than its header", heil.left(100), "Kopfsatz"},
    };
    eintrag(QStringLiteral("Z01"), QStringLiteral("Ziel"));
    const QByteArray ziel = zk::test::ReadFile(pst());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        zk::test::WriteFile(quelle(), f.datei);
        SuchTabImportLogik l;
        ASSERT_EQ(l.QuelleWaehlen(quelle()), SuchTabImportLogik::Wahl::Uebernommen);
        haken(l, "Gewerk");
        ui().expectMessage(QStringLiteral("VORLAGE.PST"));
        zk::print::PrintEngine pp;
        EXPECT_EQ(l.Importieren(pp, 3), SuchTabImportLogik::Lauf::Beschaedigt);
        ASSERT_FALSE(ui().shownMessages().empty());
        EXPECT_TRUE(ui().shownMessages().back().text.contains(QString::fromUtf8(f.grund)))
            << ui().shownMessages().back().text.toStdString();
        EXPECT_EQ(zk::test::ReadFile(pst()), ziel);
    }

    // Entries with codes of no character in their number or text.
    QByteArray schlecht = vorlage();
    const qsizetype w02 = schlecht.indexOf("W02");
    ASSERT_GT(w02, 0);
    schlecht[w02 + 3] = '\x01';
    const qsizetype w03 = schlecht.indexOf("W03");
    schlecht[w03 + 12] = '\x81';
    zk::test::WriteFile(quelle(), schlecht);
    SuchTabImportLogik l;
    ASSERT_EQ(l.QuelleWaehlen(quelle()), SuchTabImportLogik::Wahl::Uebernommen);
    haken(l, "Gewerk");
    zk::print::PrintEngine pp;
    EXPECT_EQ(l.Importieren(pp, 3), SuchTabImportLogik::Lauf::Fertig);
    EXPECT_EQ(l.Bilanz().neuAnzahl(), 1);
    EXPECT_EQ(l.Bilanz().uebersprungenAnzahl(), 2);
    EXPECT_TRUE(
        l.Bilanz().Text().contains(QStringLiteral("1 Datensatz neu übernommen, 0 geändert, 2 übersprungen.")))
        << l.Bilanz().Text().toStdString();
    EXPECT_EQ(lesen(pst(), QStringLiteral("W01")).Bez.trimmed(), QStringLiteral("Vorlage"));
    EXPECT_TRUE(lesen(pst(), QStringLiteral("W03")).Art.isEmpty());
}

// A write failing at each step of the run in turn: the run stops with the
// storage layer's report, and the log names exactly the entries the target
// holds afterwards (no blank entry is left of a copy that failed).
TEST_F(Import, AFailureAtAnyStepLeavesTheLogAndTheTargetAlike) {
    for (const char* k : {"W01", "W02", "W03"})
        eintragIn(quelle(), QString::fromUtf8(k), QStringLiteral("Vorlage"));
    eintrag(QStringLiteral("Z01"), QStringLiteral("Ziel"));
    const QByteArray ziel = zk::test::ReadFile(pst());
    const auto lauf = [&](int fehler) {
        SuchTabImportLogik l;
        EXPECT_EQ(l.QuelleWaehlen(quelle()), SuchTabImportLogik::Wahl::Uebernommen);
        haken(l, "Gewerk");
        zk::print::PrintEngine pp;
        zk::test::FaultyFileIoScope io;
        if (fehler > 0) io->failAt(zk::test::FaultyFileIo::Op::AnyChange, fehler, EIO);
        const SuchTabImportLogik::Lauf ergebnis = l.Importieren(pp, 3);
        const int aenderungen = io->count(zk::test::FaultyFileIo::Op::AnyChange);
        QStringList geloggt;
        for (const QString& z : protokoll(pp, l))
            if (z.startsWith(QStringLiteral("10000"))) geloggt << z.mid(6, 3).trimmed();
        return std::make_tuple(ergebnis, aenderungen, geloggt);
    };
    const auto [ohne, aenderungen, alle] = lauf(0);
    ASSERT_EQ(ohne, SuchTabImportLogik::Lauf::Fertig);
    ASSERT_EQ(alle, (QStringList{"01", "02", "03"}));
    ASSERT_GE(aenderungen, 3);
    for (int k = 1; k <= aenderungen; ++k) {
        SCOPED_TRACE(testing::Message() << "failure at change " << k);
        zk::test::WriteFile(pst(), ziel);
        errors().expect(zk::ErrAnswer::Cancel);
        const auto [ergebnis, n, geloggt] = lauf(k);
        (void)n;
        errors().verifyAllUsed();
        EXPECT_EQ(ergebnis, SuchTabImportLogik::Lauf::Unterbrochen);
        QStringList imZiel;
        for (const char* nr : {"01", "02", "03"}) {
            const GLTyp::PSTSatz e = lesen(pst(), QStringLiteral("W") + QString::fromUtf8(nr));
            if (e.Art.isEmpty()) continue;
            imZiel << QString::fromUtf8(nr);
            EXPECT_EQ(e.Bez.trimmed(), QStringLiteral("Vorlage"));
        }
        EXPECT_EQ(geloggt, imZiel);
        EXPECT_EQ(lesen(pst(), QStringLiteral("Z01")).Bez.trimmed(), QStringLiteral("Ziel"));
    }
}

}  // namespace SuchTabImportLogikTest
