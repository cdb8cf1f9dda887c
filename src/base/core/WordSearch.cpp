/*
 * Splits search texts into words and tests whether a text contains all of them. WortSuche keeps
 * the words in the process-wide list between calls, so mode 1 has to run before the mode 2 tests
 * that rely on it. AnsiSuchWorte uses the same splitter with a list of its own and leaves the
 * shared one untouched.
 */
#include "base/core/WordSearch.h"

#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"

namespace BIBModul01 {

void WorteZerlegen(const QString& text, QStringList& worte, int& anzahl) {
    worte = QStringList{QString()};
    bool vorherTrenner = false;
    for (const QChar c : text) {
        const bool trenner = c == u' ' || c == u'.';
        if (!trenner) {
            worte.last() += c;
        } else if (!vorherTrenner) {
            // Checked before the append: in "a b c d e f g h i j k" the blank after "j" finds ten
            // words, so "k" is dropped.
            if (worte.size() == WortSucheListe::kMaxWorte) break;
            worte.append(QString());
        }
        vorherTrenner = trenner;
    }
    anzahl = static_cast<int>(worte.size());
}

void WortSuche(int modus, const QString& suchText, QString& text, bool& gefunden) {
    QStringList& worte = WortSucheListe::current().worte;
    switch (modus) {
        case 1: {
            int anzahl = 0;
            WorteZerlegen(suchText, worte, anzahl);
            text = worte.value(0);
            break;
        }
        case 2:
            gefunden = true;
            // With an empty list the loop does not run and every text counts as a match.
            for (const QString& wort : worte)
                if (!wort.isEmpty() && zk::QInstr2(1, text, wort) == 0) {
                    gefunden = false;
                    break;
                }
            break;
        case 3: worte.clear(); break;
        default: break;
    }
}

}  // namespace BIBModul01

namespace zk {

QList<QByteArray> AnsiSuchWorte(const QString& suchText) {
    QStringList worte;
    int anzahl = 0;
    BIBModul01::WorteZerlegen(suchText, worte, anzahl);
    QList<QByteArray> out;
    out.reserve(worte.size());
    for (const QString& w : worte) {
        QByteArray b = ToAnsi(w);
        AnsiUpperInPlace(b);
        out.push_back(b);
    }
    return out;
}

}  // namespace zk
