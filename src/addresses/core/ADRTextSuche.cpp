#include "addresses/core/ADRTextSuche.h"

#include <cstring>
#include <optional>
#include <vector>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/WordSearch.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/DataLocks.h"
#include "base/storage/HeaderIo.h"
#include "base/storage/MappedReads.h"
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

// WortIn on plain bytes, for the scan of the mapped records: a word without
// "?" is found by its first byte (memchr) and a compare of the rest, which
// for texts of a few hundred bytes is quicker than memmem.
bool WortInBytes(const char* text, qsizetype laenge, const char* w, qsizetype n, bool joker) {
    if (n == 0) return true;
    if (n > laenge) return false;
    if (!joker) {
        const char* p = text;
        const char* const ende = text + (laenge - n + 1);
        while (p < ende) {
            p = static_cast<const char*>(std::memchr(p, w[0], static_cast<std::size_t>(ende - p)));
            if (p == nullptr) return false;
            if (p[n - 1] == w[n - 1] && std::memcmp(p + 1, w + 1, static_cast<std::size_t>(n - 1)) == 0)
                return true;
            ++p;
        }
        return false;
    }
    for (qsizetype start = 0; start + n <= laenge; ++start) {
        qsizetype i = 0;
        while (i < n && (w[i] == '?' || w[i] == text[start + i])) ++i;
        if (i == n) return true;
    }
    return false;
}

// A search word as the scan uses it.
struct Suchwort {
    const char* bytes = nullptr;
    qsizetype laenge = 0;
    bool joker = false;  // holds "?"
};

std::vector<Suchwort> Suchworte(const QList<QByteArray>& worte) {
    std::vector<Suchwort> s;
    s.reserve(static_cast<std::size_t>(worte.size()));
    for (const QByteArray& w : worte) s.push_back({w.constData(), w.size(), w.contains('?')});
    return s;
}

// The longest text of the boxes 0 to 3: match code, name lines, postcode,
// town and street.
constexpr qsizetype kTextMax = 10 + 120 + 7 + 40 + 40;

// Whether the record `satz` of `laenge` bytes holds every word in the boxes
// 0 to 3: the same text as AppendSatzText, in capitals, in a buffer on the
// stack. Allocates nothing and makes no object with a destructor, so that it
// runs over the mapping in place (MappedFile::run).
bool SatzPasst(const char* satz, qint64 laenge, const Bereiche& in, const std::vector<Suchwort>& worte) {
    char text[kTextMax];
    qsizetype n = 0;
    const auto nimm = [&](qsizetype pos, qsizetype len) {
        zk::AnsiUpperCopy(satz + pos, text + n, len);
        n += len;
    };
    if (laenge >= 896) {
        if (in[0]) nimm(0, 10);
        if (in[1]) nimm(62, 120);
        if (in[2]) nimm(242, 7);
        if (in[3]) {
            nimm(249, 40);
            nimm(182, 40);
        }
    }
    for (const Suchwort& wort : worte)
        if (!WortInBytes(text, n, wort.bytes, wort.laenge, wort.joker)) return false;
    return true;
}

// One pass over records [von, bis] lying wholly in the mapped file: the
// numbers of those that pass go to `nummern`, which has room for all.
struct Durchlauf {
    const char* basis = nullptr;
    qint64 satzLaenge = 0;
    qint32 von = 0;
    qint32 bis = 0;
    const Bereiche* in = nullptr;
    const std::vector<Suchwort>* worte = nullptr;
    qint32* nummern = nullptr;
    qsizetype anzahl = 0;
};

void Durchlaufen(void* context) {
    Durchlauf& d = *static_cast<Durchlauf*>(context);
    // The fields lie in the first 320 bytes of a record; the records ahead
    // are asked for early, since the strides between them keep the hardware's
    // own prefetching from running ahead far enough.
    constexpr qint32 kVoraus = 8;
    for (qint32 nr = d.von; nr <= d.bis; ++nr) {
        const char* satz = d.basis + static_cast<qint64>(nr - 1) * d.satzLaenge;
        if (nr + kVoraus <= d.bis) {
            const char* vor = satz + kVoraus * d.satzLaenge;
            for (int line = 0; line < 320; line += 64) __builtin_prefetch(vor + line);
        }
        if (SatzPasst(satz, d.satzLaenge, *d.in, *d.worte)) d.nummern[d.anzahl++] = nr;
    }
}

// The search of the boxes 0 to 3 over the file's mapping, under one read
// lock for the whole pass: the header and the size as they stand under that
// lock, every record scanned where it lies. Nothing when the file cannot be
// read that way (no lock, no mapping: a network file, a move a killed copy
// left pending); the caller then reads block by block.
std::optional<QList<Treffer>> SucheGemappt(qint16 kanal, const QList<QByteArray>& suchworte,
                                           const Bereiche& in) {
    const std::vector<Suchwort> worte = Suchworte(suchworte);
    const zk::storage::ReadLock lock(kanal);
    if (!lock.ok()) return std::nullopt;
    qint32 last = 0;
    if (!zk::storage::ReadLastRecord(kanal, last)) return std::nullopt;
    const auto file = zk::storage::MapForReading(kanal);
    if (!file) return std::nullopt;
    const qint64 r = ADRV3Cls::ADRSatzLen();
    QList<Treffer> treffer;
    const qint32 erster = ADRV3Cls::FirstSatz();
    if (last < erster) return treffer;
    (void)zk::AnsiUpperTable();  // made before the guarded pass
    // Records that reach beyond the end of the file read as 0 bytes, as a
    // read there does: they are tested from a copy after the pass.
    const qint32 ganz = static_cast<qint32>(qMin<qint64>(last, file->size() / r));
    std::vector<qint32> nummern(static_cast<std::size_t>(qMax(ganz - erster + 1, 0)));
    Durchlauf d;
    d.basis = file->data();
    d.satzLaenge = r;
    d.von = erster;
    d.bis = ganz;
    d.in = &in;
    d.worte = &worte;
    d.nummern = nummern.data();
    if (ganz >= erster && !file->run(&Durchlaufen, &d)) return std::nullopt;
    QByteArray satz(r, '\0');
    treffer.reserve(d.anzahl);
    for (qsizetype i = 0; i < d.anzahl; ++i) {
        const qint32 nr = nummern[static_cast<std::size_t>(i)];
        qint64 got = 0;
        if (!file->read(static_cast<qint64>(nr - 1) * r, satz.data(), r, got)) return std::nullopt;
        treffer.push_back(TrefferAus(satz, nr));
    }
    for (qint32 nr = qMax(ganz + 1, erster); nr <= last; ++nr) {
        qint64 got = 0;
        if (!file->read(static_cast<qint64>(nr - 1) * r, satz.data(), r, got)) return std::nullopt;
        if (SatzPasst(satz.constData(), r, in, worte)) treffer.push_back(TrefferAus(satz, nr));
    }
    return treffer;
}

// The search block by block (50 records a read) through GetBytes, with the
// note and the contact persons read through the store where asked for.
QList<Treffer> SucheBlockweise(ADRV3Cls& store, qint16 kanal, const QList<QByteArray>& worte,
                               const Bereiche& in) {
    QList<Treffer> treffer;
    const qint64 r = ADRV3Cls::ADRSatzLen();
    qint32 last = 0;
    if (!zk::storage::ReadLastRecord(kanal, last)) return treffer;
    QByteArray block;
    QByteArray text;
    text.reserve(512);
    for (qint64 start = 2 * r; start < r * last; start += kBlockSaetze * r) {
        const qint64 laenge = qMin<qint64>(kBlockSaetze * r, r * last - start);
        block.resize(laenge);
        if (!zk::storage::GetBytes(kanal, start, block)) break;
        const qint64 saetze = laenge / r;
        for (qint64 k = 0; k < saetze; ++k) {
            const QByteArrayView satz = QByteArrayView(block).sliced(k * r, r);
            text.resize(0);
            AppendSatzText(text, satz, in);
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
            if (!AlleWorte(text, worte, 1)) continue;
            treffer.push_back(TrefferAus(satz, satzNr));
        }
    }
    return treffer;
}

}  // namespace ADRTextSucheDetail

QByteArray SatzText(const QByteArray& satz, const Bereiche& in) {
    QByteArray text;
    ADRTextSucheDetail::AppendSatzText(text, satz, in);
    return text;
}

bool WortIn(const QByteArray& text, const QByteArray& wort) {
    return ADRTextSucheDetail::WortInBytes(text.constData(), text.size(), wort.constData(), wort.size(),
                                           wort.contains('?'));
}

QList<Treffer> NeueSuche(ADRV3Cls& store, const QString& suchText, const Bereiche& in) {
    namespace D = ADRTextSucheDetail;
    const QList<QByteArray> worte = D::Worte(suchText);
    // The store's own channel serves the search, so that its mapping lives
    // from one search to the next; a store without one gets a channel for
    // this search alone.
    qint16 kanal = store.AdrKanal();
    bool eigenerKanal = false;
    bool warOffen = false;
    if (kanal < 1) {
        QString pfad = store.AdrPfad();
        qint32 unused = 0;
        BIBModul01::DB_Open(pfad, 200, kanal, unused, warOffen);
        if (kanal < 1) return {};
        eigenerKanal = true;
    }
    std::optional<QList<Treffer>> treffer;
    // The note and the contact persons come through the store, which takes
    // locks of its own: those searches read block by block without one.
    if (!in[4] && !in[5]) treffer = D::SucheGemappt(kanal, worte, in);
    if (!treffer) treffer = D::SucheBlockweise(store, kanal, worte, in);
    if (eigenerKanal) BIBModul01::DB_Close(kanal, warOffen);
    return std::move(*treffer);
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
