// What the line editor's core tests share: a project in the test's folder
// with delivery notes and their lines chains written as the program writes
// them, a price list with and without long texts, a text-module library, and
// the editor's logic opened over a grid and an input box in memory.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <gtest/gtest.h>
#include <memory>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/PosZwischenablage.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "deliverynotes/core/LiefSpalten.h"
#include "deliverynotes/core/Zk4LiefErfLogik.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/Positionen.h"
#include "grid/core/MemoryCellEditor.h"
#include "positions/core/tests/KettenLesen.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "testsupport/Fixture.h"
#include "texts/core/tests/TextbausteinTestSupport.h"

namespace LiefZeilenTest {

namespace S = LiefSpalten;

// Builds a small project on disk and puts the line editor over it without a window. SetUp() writes
// the price list and the text modules and points the global project and folder settings at them;
// notiz() then adds notes, and oeffnen() creates the editor in logik_ over the grid and input box
// kept here. The reading helpers fetch the files anew on each call, so they show what is stored
// and not what the editor holds. A test that leaves logik_ set gets a further schliessen() in
// TearDown().
inline const QString kArtikelText = QStringLiteral("{\\rtf1 Kupferrohr hart, in Stangen zu 5 m.}");
inline const QString kBausteinText = QStringLiteral("{\\rtf1 Geliefert wie bestellt.}");

// A line of type `typ` with number, text and quantity.
inline GLTyp::PosSatz Zeile(const QString& typ, const QString& nr, const QString& bez = QString(),
                            double menge = 0) {
    GLTyp::PosSatz p;
    // Clearing comes first, since it would otherwise wipe the four fields set below; the remaining
    // ones keep the program's own blank values.
    modZk4_01::PositionLeeren(p);
    p.ZTyp = typ;
    p.ArtNr = nr;
    p.ArtBez = bez;
    p.Mg = menge;
    return p;
}

class Projekt : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::programIdentity().glUsr = QStringLiteral("TST");
        zk::currentProject().gProjekt = prefix();
        // The project state is global, so positions copied by an earlier test could otherwise
        // still be there to paste.
        zk::currentProject().gPosZwischenablage.clear();
        const QString liste = path(QStringLiteral("Liste"));
        qint32 langtext = 0;
        {
            // The long text has to be stored first, because its chain start goes into the
            // article's PtrTx below. The second article is given no such start.
            PlTest::Zmf zmf(liste);
            langtext = zmf.Text(QStringLiteral("T"), QStringLiteral("1000"), kArtikelText);
        }
        GLTyp::PLSatz a = PlTest::Artikel(QStringLiteral("1000"), QStringLiteral("KUPFERROHR"), 10, 5, 0,
                                          QStringLiteral("M"));
        a.PtrTx = langtext;
        a.WGr = 7;
        a.KoA = 3;
        GLTyp::PLSatz b = PlTest::Artikel(QStringLiteral("2000"), QStringLiteral("STAHLROHR"), 100, 0, 0);
        b.WGr = 2;
        zk::test::WriteFile(liste + QStringLiteral(".ZMP"), PlTest::ZmpBytes({a, b}));
        zk::currentProject().gPreisliste = liste;
        zk::folderSettings().gTextbausteinPf = path(QStringLiteral("Textbausteine"));
        TextbausteinTest::Anlegen(
            {{QStringLiteral("DANK"), QStringLiteral("Geliefert"), QStringLiteral("XXXXXXX"), kBausteinText},
             {QStringLiteral("LEER"), QStringLiteral("Ohne Text")}});
    }
    void TearDown() override {
        // Closing saves, so a message this causes must be expected by the test beforehand. A test
        // that has already dropped the editor leaves nothing to close.
        if (logik_) logik_->schliessen();
        logik_.reset();
    }

    QString prefix() const { return path(QStringLiteral("Bau")); }
    QString kopfDatei() const { return prefix() + QStringLiteral(".Z5L"); }
    QString kettenDatei() const { return prefix() + QStringLiteral(".Z5F"); }
    static const modZk4_01::DokumentArtInfo& art() {
        return *modZk4_01::DokumentArtVon(modZk4_01::DokumentArt::Lieferschein);
    }

    // Inserts note `nr` with its lines; its record number.
    qint32 notiz(const QString& nr, const QList<GLTyp::PosSatz>& zeilen = {}) {
        QString pfad = kopfDatei(), ketten = kettenDatei();
        qint16 kanal = 0, kk = 0;
        qint32 letzter = 0, hoechster = 0, satz = 0;
        bool offen = false, kOffen = false, done = false;
        EXPECT_TRUE(BIBModul01::DB_Open(pfad, 100, kanal, letzter, offen));
        EXPECT_TRUE(BIBModul01::DB_Open(ketten, 201, kk, hoechster, kOffen));
        QString key = nr;
        EXPECT_TRUE(BIBModul01::DB_InsertKey(pfad, key, art().schluesselArt, kanal, letzter, satz, done));
        // Entry 0 is a placeholder, since the lines are counted from 1. Two lines give a list of 3
        // entries and 4 block numbers, and bloecke[1] is the start of the chain.
        QList<GLTyp::PosSatz> liste(1);
        liste += zeilen;
        QList<qint32> bloecke(liste.size() + 1, 0);
        qint16 anzahl = qint16(zeilen.size());
        // Without lines no chain is written, bloecke[1] stays 0, and the header below gets 0 as
        // its chain start.
        if (anzahl > 0) {
            EXPECT_TRUE(modZk4_01::PositionenLesenSchreiben(modZk4_01::PositionenModus::Schreiben,
                                                            QStringLiteral("L"), nr, kk, hoechster, liste,
                                                            bloecke, anzahl)
                            .ok);
        }
        modZk4_01::DokumentKopf k = modZk4_01::DokumentKopf::Leer(art());
        k.setText(modZk4_01::KopfRolle::Nr, nr);
        k.setText(k.feld("Vers"), QStringLiteral("Spedition"));
        k.setI32(modZk4_01::KopfRolle::Positionen, bloecke.value(1));
        // The whole header goes over the record that DB_InsertKey made, whose number is known only
        // after the insertion. The channels must stay open until this is done.
        EXPECT_TRUE(zk::storage::PutRecord(kanal, satz, k.bytes()).ok());
        BIBModul01::DB_Close(kk, kOffen);
        BIBModul01::DB_Close(kanal, offen);
        return satz;
    }
    QByteArray kopfBytes(qint32 satz) const {
        // Record 1 starts at byte 0. A number beyond the end of the file gives an empty array
        // instead of an error.
        return zk::test::ReadFile(kopfDatei()).mid(qsizetype(satz - 1) * 1024, 1024);
    }
    qint32 ptrPos(qint32 satz) const {
        return modZk4_01::DokumentKopf(art(), kopfBytes(satz)).i32(modZk4_01::KopfRolle::Positionen);
    }
    // The raw lines (Windows-1252 bytes) of the chain of letter `art` from `kopf`.
    QList<QByteArray> kette(const QString& letter, const QString& nr, qint32 start, qint16 breite) const {
        return KettenLesen::Kette(kettenDatei(), letter, nr, start, breite);
    }
    QString langtext(qint32 start) const { return KettenLesen::Langtext(kettenDatei(), start); }

    // Opens the editor on record `satz`.
    Zk4LiefErfLogik& oeffnen(qint32 satz) {
        // A previous editor is destroyed here, so references returned by earlier calls are no
        // longer valid.
        logik_ = std::make_unique<Zk4LiefErfLogik>(grid, editor);
        logik_->pCurrSaNr = satz;
        EXPECT_TRUE(logik_->oeffnen());
        logik_->editorSchalten(1);  // as the window's activation does
        return *logik_;
    }
    // Types `text` into (col, row) through the input box, as a user does, and leaves the cell.
    void tippen(int col, int row, const QString& text) {
        logik_->gehe(col, row);
        editor.setText(text);
        logik_->setGetippt(true);
        // The text and the typed mark are set beforehand, so that the change is handled as input
        // by the user.
        logik_->textGeaendert();
        logik_->zelleMerken(-1);
        // Leaving needs a different column in the same row: from ArtNr the cursor goes to ArtBez,
        // from any other column to ArtNr.
        logik_->gehe(col == S::ArtNr ? S::ArtBez : S::ArtNr, row);
        logik_->zelleMerken(0);
    }
    QString t(int col, int row) const { return grid.text(col, row); }

    zk::grid::GridModel grid;
    zk::grid::MemoryCellEditor editor{QStringLiteral("Zk4LiefErfFrm")};
    // Declared after grid and editor, it is destroyed before the two objects it was built over.
    std::unique_ptr<Zk4LiefErfLogik> logik_;
};

}  // namespace LiefZeilenTest
