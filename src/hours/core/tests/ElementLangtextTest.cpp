// Long texts and notes of imported price elements: written as new chains
// under the element's owner key, an empty text as no chain, the limit of
// 1000 lines, and a refused text that keeps the element's former chain.
#include <QList>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/ChainTexts.h"
#include "hours/core/ElementListen.h"
#include "hours/core/ExImSatzRoutinen.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/ExImElemente.h"
#include "testsupport/Fixture.h"

namespace ElementLangtextTestDetail {

using zk::hours::ExImSatzRoutinen;
using zk::office::ExImContrLogik;
using zk::office::UebernahmeOptionen;

class ElementLangtextTest : public zk::test::Fixture {
protected:
    void SetUp() override {
        listen_ = std::make_unique<zk::hours::ElementListen>(path(QStringLiteral("Preise")));
        ASSERT_TRUE(listen_->offen());
        o_.set(UebernahmeOptionen::kNeueImportieren, true);
    }
    void TearDown() override { listen_.reset(); }
    void aufsetzen(ExImContrLogik& s, int art) {
        s.Aufsetzen(static_cast<qint16>(art), 0);
        s.Elemente = listen_.get();
        zk::office::ElementLeeren(s);
    }
    void ein(ExImContrLogik& s, int spalte, const QString& zelle) {
        QString w = zelle;
        ASSERT_TRUE(r_.Einlesen(s, s.FeldNamen.at(spalte), o_, w).ok);
    }
    QString lesen(qint32 anfang, const QString& art, const QString& besitzer) {
        zk::office::ElementDatei* d = listen_->Bestandteile();
        QList<qint32> bloecke(1002, 0);
        bloecke[1] = anfang;
        QString t;
        EXPECT_TRUE(BIBModul01::DB_TextLines(1, 102, art, besitzer, d->kanal, d->letzter, bloecke, t, 32));
        return t;
    }
    // The owner key written in block `block` of the chain file.
    QByteArray besitzerIm(qint32 block) {
        const QByteArray datei = zk::test::ReadFile(path(QStringLiteral("Preise.BMF")));
        return datei.mid(static_cast<qsizetype>(block - 1) * 128 + 11, 15);
    }
    std::unique_ptr<zk::hours::ElementListen> listen_;
    ExImSatzRoutinen r_;
    UebernahmeOptionen o_;
};

TEST_F(ElementLangtextTest, LongTextsAndNotesBecomeChainsOfTheElement) {
    struct Fall {
        int art, schluessel, langtext, notiz;
        QChar kennung;
    };
    const Fall faelle[] = {
        {1, 0, 2, 17, u'L'}, {2, 0, 2, 27, u'M'}, {3, 0, 2, 22, u'G'}, {41, 0, 2, -1, u'A'}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        ExImContrLogik s;
        aufsetzen(s, f.art);
        ein(s, f.schluessel, QStringLiteral("E-1"));
        ein(s, f.langtext, QStringLiteral("Erste Zeile\r\nZweite Zeile"));
        if (f.notiz >= 0) ein(s, f.notiz, QStringLiteral("Notiz"));
        const QByteArray satz = zk::office::ElementBytes(s);
        const qint32 tx = zk::CVL(satz.mid(89, 4));
        ASSERT_GT(tx, 0);
        const QString besitzer = f.kennung + QStringLiteral("E-1").leftJustified(14);
        EXPECT_EQ(lesen(tx, QStringLiteral("T"), besitzer), QStringLiteral("Erste Zeile\r\nZweite Zeile"));
        EXPECT_EQ(besitzerIm(tx), zk::ToAnsi(besitzer));
        if (f.notiz >= 0) {
            const qint32 anm = zk::CVL(satz.mid(93, 4));
            ASSERT_GT(anm, tx);
            EXPECT_EQ(lesen(anm, QStringLiteral("A"), besitzer), QStringLiteral("Notiz"));
        }
        // An empty text is no chain; the old one stays unreferenced in the file.
        ein(s, f.langtext, QString());
        EXPECT_EQ(zk::CVL(zk::office::ElementBytes(s).mid(89, 4)), 0);
    }
}

// On a new element a long-text column before the key column is written
// under the blank record's key.
TEST_F(ElementLangtextTest, ALongTextBeforeTheKeyColumnHasTheBlankOwnerKey) {
    ExImContrLogik s;
    aufsetzen(s, 2);
    ein(s, 2, QStringLiteral("Text vor dem Schlüssel"));
    ein(s, 0, QStringLiteral("M-9"));
    const qint32 tx = s.MaterialSatz.PtrTx;
    ASSERT_GT(tx, 0);
    EXPECT_EQ(besitzerIm(tx), QByteArray("M") + QByteArray(14, ' '));
    EXPECT_EQ(s.MaterialSatz.ArtNr, QStringLiteral("M-9").leftJustified(14));

    // Two columns of the same entry: each writes a chain, the last one stays.
    ein(s, 2, QStringLiteral("eins"));
    const qint32 erste = s.MaterialSatz.PtrTx;
    ein(s, 2, QStringLiteral("zwei"));
    EXPECT_GT(s.MaterialSatz.PtrTx, erste);
    EXPECT_EQ(lesen(s.MaterialSatz.PtrTx, QStringLiteral("T"), QStringLiteral("M") + s.MaterialSatz.ArtNr),
              QStringLiteral("zwei"));
}

// 1000 lines of 102 characters are written; one character more is refused
// with the storage layer's message, and the element keeps its former chain
// (the chain start is not set to -1).
TEST_F(ElementLangtextTest, ATextTooLongKeepsTheFormerChain) {
    ExImContrLogik s;
    aufsetzen(s, 1);
    ein(s, 0, QStringLiteral("L-1"));
    ein(s, 2, QStringLiteral("alt"));
    const qint32 alt = s.ArtikelSatz.PtrTx;
    ASSERT_GT(alt, 0);

    const QString tausend(102 * 1000, QLatin1Char('x'));
    ein(s, 17, tausend);
    EXPECT_GT(s.ArtikelSatz.PtrAnm, 0);
    EXPECT_EQ(
        lesen(s.ArtikelSatz.PtrAnm, QStringLiteral("A"), QStringLiteral("L") + s.ArtikelSatz.ArtNr).size(),
        tausend.size());

    ui().expectMessage(QStringLiteral("L-1"));
    ein(s, 2, tausend + QLatin1Char('y'));
    EXPECT_EQ(s.ArtikelSatz.PtrTx, alt);
    EXPECT_EQ(lesen(alt, QStringLiteral("T"), QStringLiteral("L") + s.ArtikelSatz.ArtNr),
              QStringLiteral("alt"));
}

}  // namespace ElementLangtextTestDetail
