// The new text search against the full word test: over texts holding every
// one-byte code at every place a search word's first letter can stand (at
// the start and end of the text, on both sides of each 16 bytes), the search
// finds exactly the records whose text in capitals holds all words.
#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "pricelist/core/ArtikelTextSuche.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"

namespace ArtikelTextSucheTest {

namespace P = zk::pricelist;
namespace S = zk::pricelist::ArtikelTextSuche;

constexpr int kBreite = P::kArtBezFeld.width;

// The texts: a code at a place, the rest of a word after it (cut at the end
// of the text), dashes around.
QList<QByteArray> Texte() {
    const QByteArray reste[] = {"upfer", "rmel", "koda", "a", "", "x2", "ohr", QByteArray(kBreite - 1, 'q')};
    const int stellen[] = {0, 1, 14, 15, 16, 17, 23, 24, 25, 30, 31, 32, 33, 38, 39};
    QList<QByteArray> texte;
    for (const QByteArray& rest : reste) {
        for (const int stelle : stellen) {
            for (int code = 1; code < 256; ++code) {
                QByteArray t(kBreite, '-');
                t[stelle] = static_cast<char>(code);
                for (int i = 0; i < rest.size() && stelle + 1 + i < kBreite; ++i) t[stelle + 1 + i] = rest[i];
                texte << t;
            }
        }
    }
    texte << QByteArray("kupferrohr 1/2 zoll").leftJustified(kBreite, ' ')
          << QByteArray("ROHR KUPFER").leftJustified(kBreite, ' ') << QByteArray(kBreite, 'q');
    return texte;
}

class ArtikelTextSuche : public zk::test::Fixture {};

TEST_F(ArtikelTextSuche, ANewSearchFindsExactlyTheTextsTheWordTestAccepts) {
    const QList<QByteArray> texte = Texte();
    QList<GLTyp::PLSatz> artikel;
    for (int i = 0; i < texte.size(); ++i)
        artikel << PlTest::Artikel(QStringLiteral("A%1").arg(i, 6, 10, QLatin1Char('0')),
                                   zk::FromAnsi(texte[i]));
    const QString zmp = path(QStringLiteral("Liste.ZMP"));
    zk::test::WriteFile(zmp, PlTest::ZmpBytes(artikel));

    // First letters given by two codes (K k, Ä ä, Š š, Ÿ ÿ) or one (ß, 1),
    // "?" inside and in front, words of one letter, of the text's width and
    // one longer.
    const QString suchen[] = {
        QStringLiteral("kupfer"),
        QStringLiteral("KUPFER rohr"),
        QStringLiteral("ärmel"),
        QStringLiteral("ÄRMEL"),
        QStringLiteral("škoda"),
        QStringLiteral("ÿa"),
        QStringLiteral("ß"),
        QStringLiteral("1x2"),
        QStringLiteral("1?2"),
        QStringLiteral("?ohr"),
        QStringLiteral("r?hr"),
        QStringLiteral("z"),
        QStringLiteral("Q"),
        QStringLiteral("-"),
        QStringLiteral("zoll kupfer"),
        QString(kBreite, u'q'),
        QStringLiteral("Q") + QString(kBreite - 1, u'q'),
        QString(kBreite + 1, u'q'),
    };
    for (const QString& such : suchen) {
        SCOPED_TRACE(such.toStdString());
        const QList<QByteArray> worte = S::Worte(such);
        QList<qint32> erwartet;
        for (int i = 0; i < texte.size(); ++i) {
            QByteArray gross = texte[i];
            S::Gross(gross);
            if (S::AlleWorte(gross, worte)) erwartet << i + 2;  // the articles from record 2 on
        }
        QList<qint32> gefunden;
        for (const P::ArtikelZeile& z : S::NeueSuche(zmp, such, {{0, 0.0}})) gefunden << z.satzNr;
        EXPECT_EQ(gefunden, erwartet);
        EXPECT_FALSE(erwartet.isEmpty() && such.size() <= kBreite);  // each search finds something
    }
}

}  // namespace ArtikelTextSucheTest
