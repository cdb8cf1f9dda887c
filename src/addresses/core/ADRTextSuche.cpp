#include "addresses/core/ADRTextSuche.h"

#include <cstring>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/WordSearch.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"

namespace ADRTextSuche {

namespace ADRTextSucheDetail {

constexpr int kBlockSaetze = 50;

Treffer TrefferAus(QByteArrayView satz, qint32 satzNr) {
    const auto text = [&](int pos, int len) { return zk::FromAnsi(satz.sliced(pos, len).toByteArray()); };
    Treffer t;
    t.match = text(0, 10);
    t.nam1 = text(62, 40);
    const QString lk = text(777, 2);
    const QString plz = text(242, 7);
    t.plz = lk.trimmed().isEmpty() ? plz : lk + QLatin1Char('-') + plz;
    t.ort = text(249, 40);
    t.satzNr = satzNr;
    return t;
}

void AppendSatzText(QByteArray& text, QByteArrayView satz, const Bereiche& in) {
    if (satz.size() < 896) return;
    if (in[0]) text.append(satz.sliced(0, 10));
    if (in[1]) text.append(satz.sliced(62, 120));
    if (in[2]) text.append(satz.sliced(242, 7));
    if (in[3]) {
        text.append(satz.sliced(249, 40));
        text.append(satz.sliced(182, 40));
    }
}

// The search words in capitals, split as the word search splits them; the
// word list of the word search is set as well.
QList<QByteArray> Worte(const QString& suchText) {
    QString first;
    bool unused = false;
    BIBModul01::WortSuche(1, suchText, first, unused);
    return zk::AnsiSuchWorte(suchText);
}

// Every word (from `from` on) occurs in the upper-cased text.
bool AlleWorte(const QByteArray& upper, const QList<QByteArray>& worte, int from) {
    for (int i = from; i < worte.size(); ++i)
        if (!WortIn(upper, worte.at(i))) return false;
    return true;
}

}  // namespace ADRTextSucheDetail

QByteArray SatzText(const QByteArray& satz, const Bereiche& in) {
    QByteArray text;
    ADRTextSucheDetail::AppendSatzText(text, satz, in);
    return text;
}

bool WortIn(const QByteArray& text, const QByteArray& wort) {
    if (wort.isEmpty()) return true;
    if (!wort.contains('?'))
        return ::memmem(text.constData(), static_cast<std::size_t>(text.size()), wort.constData(),
                        static_cast<std::size_t>(wort.size())) != nullptr;
    const qsizetype n = wort.size();
    for (qsizetype start = 0; start + n <= text.size(); ++start) {
        qsizetype i = 0;
        while (i < n && (wort[i] == '?' || wort[i] == text[start + i])) ++i;
        if (i == n) return true;
    }
    return false;
}

QList<Treffer> NeueSuche(ADRV3Cls& store, const QString& suchText, const Bereiche& in) {
    namespace D = ADRTextSucheDetail;
    QList<Treffer> treffer;
    const QList<QByteArray> worte = D::Worte(suchText);
    const qint64 r = ADRV3Cls::ADRSatzLen();
    QString pfad = store.AdrPfad();
    qint16 kanal = 0;
    qint32 last = 0;
    bool warOffen = false;
    BIBModul01::DB_Open(pfad, 200, kanal, last, warOffen);
    if (kanal < 1) return treffer;
    QByteArray block;
    QByteArray text;
    text.reserve(512);
    for (qint64 start = 2 * r; start < r * last; start += D::kBlockSaetze * r) {
        const qint64 laenge = qMin<qint64>(D::kBlockSaetze * r, r * last - start);
        block.resize(laenge);
        if (!zk::storage::GetBytes(kanal, start, block)) break;
        const qint64 saetze = laenge / r;
        for (qint64 k = 0; k < saetze; ++k) {
            const QByteArrayView satz = QByteArrayView(block).sliced(k * r, r);
            text.resize(0);
            D::AppendSatzText(text, satz, in);
            const qint32 satzNr = static_cast<qint32>(start / r + k + 1);
            if (in[4] || in[5]) {
                QString match = zk::FromAnsi(satz.first(10).toByteArray());
                qint32 n = store.SucheADR(match, false);
                if (n > 0) {
                    store.GetADR(n);
                    QString extra;
                    if (in[4]) extra += store.AnmTxt();
                    if (in[5]) {
                        qint16 anzahl = 0;
                        store.GetAnspPers(anzahl);
                        if (!text.isEmpty() || !extra.isEmpty()) extra += QStringLiteral("\r\n");
                        for (int i = 1; i <= anzahl; ++i)
                            extra += store.apNam1(i).trimmed() + QLatin1Char(' ') + store.apNam2(i) +
                                     QStringLiteral("\r\n");
                    }
                    text += zk::ToAnsi(extra);
                }
            }
            zk::AnsiUpperInPlace(text);
            // The quick test of the first word folds case and knows "?" like the word test.
            if (!worte.isEmpty() && !WortIn(text, worte.first())) continue;
            if (!D::AlleWorte(text, worte, 1)) continue;
            treffer.push_back(D::TrefferAus(satz, satzNr));
        }
    }
    BIBModul01::DB_Close(kanal, warOffen);
    return treffer;
}

int Verfeinern(QList<Treffer>& treffer, const QString& suchText, const Bereiche& in) {
    namespace D = ADRTextSucheDetail;
    const QList<QByteArray> worte = D::Worte(suchText);
    int erster = -1;
    for (int i = 0; i < treffer.size(); ++i) {
        Treffer& t = treffer[i];
        QString text;
        if (in[0]) text += t.match;
        if (in[1]) text += t.nam1;
        if (in[2]) text += t.plz;
        if (in[3]) text += t.ort;
        QByteArray upper = zk::ToAnsi(text);
        zk::AnsiUpperInPlace(upper);
        if (!D::AlleWorte(upper, worte, 0)) {
            t.sichtbar = false;
            continue;
        }
        if (t.sichtbar && erster < 0) erster = i;
    }
    return erster;
}

}  // namespace ADRTextSuche
