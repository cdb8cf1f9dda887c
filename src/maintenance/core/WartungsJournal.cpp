#include "maintenance/core/WartungsJournal.h"

#include <charconv>

#include <QFileInfo>

#include "base/core/AnsiCodec.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/storage/OffenerKanal.h"
#include "documents/core/VerrechnungsJournal.h"
#include "internal/core/Liz2004Cls.h"

namespace WartungsJournalDetail {

// Writes the marks of `m` into the loaded customer's lines that still show
// the date before; false when the customer could not be written.
bool Schreiben(Liz2004Cls& liz, const Wartung::WartungsMarken& m) {
    const QString usr = zk::QPTrim(zk::programIdentity().glUsr);
    const bool eigene = !usr.isEmpty() && zk::QPTrim(liz.TableLock()) == usr;
    if (!eigene && !liz.TableLock(usr)) return false;  // another user holds the customer
    for (const Wartung::WartungsMarke& z : m.zeilen) {
        if (zk::QPTrim(liz.ModulNr(z.zeile)) != zk::QPTrim(z.modulNr)) continue;
        if (liz.WVerBis(z.zeile) == z.vorher) liz.WVerBis(z.zeile, z.nachher);
    }
    qint32 satz = liz.CurSaNr();
    if (eigene ? liz.PutLizenz(satz) : liz.PutLizenzFreigeben(satz)) return true;
    if (!eigene) (void)liz.TableLock(QString());
    return false;
}

// Bytes of one line of the marks as a rule: its numbers and a module number in hex.
constexpr qsizetype kZeileGeschaetzt = 56;

// `zahl` in decimal, as QByteArray::number writes it.
void ZahlAnhaengen(QByteArray& b, qint32 zahl) {
    char ziffern[16];
    const std::to_chars_result r = std::to_chars(ziffern, ziffern + sizeof ziffern, zahl);
    b.append(ziffern, r.ptr - ziffern);
}

// `bytes` in lower-case hex, as QByteArray::toHex writes them.
void HexAnhaengen(QByteArray& b, const QByteArray& bytes) {
    static constexpr char kZiffern[] = "0123456789abcdef";
    const qsizetype bisher = b.size();
    b.resize(bisher + 2 * bytes.size());
    char* aus = b.data() + bisher;
    for (const char c : bytes) {
        const auto u = static_cast<uchar>(c);
        *aus++ = kZiffern[u >> 4];
        *aus++ = kZiffern[u & 0xF];
    }
}

}  // namespace WartungsJournalDetail

namespace Wartung {

QByteArray MarkenBytes(const WartungsMarken& m) {
    namespace D = WartungsJournalDetail;
    // Appended in place: a run notes one entry for every invoice it makes.
    QByteArray b = zk::ToAnsi(m.match).toHex();
    b.reserve(b.size() + m.zeilen.size() * D::kZeileGeschaetzt);
    for (const WartungsMarke& z : m.zeilen) {
        b += '\n';
        D::ZahlAnhaengen(b, z.zeile);
        b += ' ';
        D::HexAnhaengen(b, zk::ToAnsi(z.modulNr));
        b += ' ';
        D::ZahlAnhaengen(b, z.vorher);
        b += ' ';
        D::ZahlAnhaengen(b, z.nachher);
    }
    return b;
}

WartungsMarken MarkenAusBytes(const QByteArray& bytes) {
    WartungsMarken m;
    const QList<QByteArray> zeilen = bytes.split('\n');
    m.match = zk::FromAnsi(QByteArray::fromHex(zeilen.value(0)));
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        const QList<QByteArray> f = zeilen[i].split(' ');
        if (f.size() != 4) continue;
        WartungsMarke z;
        bool a = false, b = false, c = false;
        z.zeile = f[0].toInt(&a);
        z.modulNr = zk::FromAnsi(QByteArray::fromHex(f[1]));
        z.vorher = f[2].toInt(&b);
        z.nachher = f[3].toInt(&c);
        if (a && b && c) m.zeilen << z;
    }
    return m;
}

QString WartungsJournalStamm() { return zk::folderSettings().glAdrPf + QStringLiteral("STAMM___.LIV"); }

modZk4_01::JournalNachtrag WartungsMarkenNachtragen(Liz2004Cls& liz, int& nachgetragen) {
    using modZk4_01::Nachtrag;
    nachgetragen = 0;
    return modZk4_01::JournaleNachtragen(WartungsJournalStamm(), [&](const modZk4_01::JournalEintrag& e) {
        // A project renamed or moved: its invoice may stand there, and its customer be billed.
        if (!QFileInfo::exists(e.rechnungsDatei)) return Nachtrag::ZielFehlt;
        zk::OffenerKanal z5r;
        if (!z5r.oeffnen(e.rechnungsDatei, 102)) return Nachtrag::Offen;
        switch (modZk4_01::JournalRechnungSuchen(z5r.nr, e)) {
            case modZk4_01::JournalRechnung::Fehlt: return Nachtrag::Erledigt;
            case modZk4_01::JournalRechnung::Fehler: return Nachtrag::Offen;
            case modZk4_01::JournalRechnung::Steht: break;
        }
        const WartungsMarken m = MarkenAusBytes(e.marken);
        qint32 satz = liz.LizSatzNrvonMatch(m.match);
        if (satz <= 0) {
            BIBModul01::Trace1(QStringLiteral("WartungsJournal"), QStringLiteral("{1}: Kunde fehlt"), m.match,
                               2);
            return Nachtrag::Erledigt;
        }
        if (!liz.GetLizenz(satz) || !WartungsJournalDetail::Schreiben(liz, m)) return Nachtrag::Offen;
        ++nachgetragen;
        return Nachtrag::Erledigt;
    });
}

}  // namespace Wartung
