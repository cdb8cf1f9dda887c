/*
 * Replaces the goods group and cost type of one article in a project's position lines, and reads
 * the two group tables as pick lists. Pruefen turns the typed texts into an Auftrag, Frage puts it
 * into words, Ersetzen runs over the .Z5F block by block and Bericht words the outcome. A number
 * of 0 or less in an Auftrag leaves that field alone. Lines of locked documents are skipped and
 * counted; a failed block access ends the run, and blocks already changed stay changed.
 */
#include "pricelist/core/Zk4WGR_KOA_ChangeLogik.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <map>

#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/core/ValueUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/DataLocks.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/Sperren.h"
#include "pricelist/core/PreislisteDatei.h"

namespace Zk4WGR_KOA_ChangeLogikDetail {

using L = Zk4WGR_KOA_ChangeLogik;

// The offsets count from 0, the byte numbers in the message from 1.
static_assert(L::kArtNrOffset == 21 && L::kWGrOffset == 116 && L::kKoAOffset == 138,
              "article number at byte 22, goods group at 117 and cost type at 139 of the block");
static_assert(L::kZeileOffset + GLTyp::PosSatz::kSize + 6 == L::kBlockLaenge,
              "a position line and its six reserve bytes fill the block");

constexpr qint16 kMitSchreiben = 101;
constexpr qint16 kNurLesen = 102;

// The letters of the chains whose blocks are changed: quotes, invoices,
// purchase orders; compared exactly.
bool ArtPasst(char art) { return art == 'A' || art == 'R' || art == 'B'; }

// Whether block `b` is a line of the chosen article in one of those chains.
bool BlockPasst(const QByteArray& b, const QString& artNr) {
    // The size is tested first, so the accesses after it stay inside the block. The stored number
    // is trimmed before the comparison, so artNr has to come trimmed as well, as Pruefen delivers
    // it.
    return b.size() == L::kBlockLaenge && ArtPasst(b.at(L::kArtOffset)) &&
           zk::QPTrim(zk::FromAnsi(b.mid(L::kArtNrOffset, L::kArtNrLaenge))) == artNr;
}

// Puts the new numbers into the block; false when it holds them already.
bool NummernSetzen(QByteArray& b, const L::Auftrag& a) {
    // The copy shows whether anything changed: with wgr 12 and koa 0, a block already holding
    // group 12 stays equal and gives false, so it is neither written nor counted.
    const QByteArray alt = b;
    if (a.wgr > 0) b.replace(L::kWGrOffset, 2, zk::MKI(a.wgr));
    if (a.koa > 0) b.replace(L::kKoAOffset, 2, zk::MKI(a.koa));
    return b != alt;
}

// The headers of the project's documents, looked up by a block's owner key to
// tell whether the document may be changed. Each header file is opened
// read-only once and each document looked up once per run.
class Koepfe {
public:
    explicit Koepfe(const QString& projekt) : projekt_(projekt) {}
    ~Koepfe() {
        for (auto& [art, d] : dateien_) BIBModul01::DB_Close(d.kanal, d.warOffen);
    }
    Koepfe(const Koepfe&) = delete;
    Koepfe& operator=(const Koepfe&) = delete;

    // Whether the document of kind `art` owning the block with key `schluessel`
    // is write-protected or held by another user. A document whose header is
    // not found does not hold the block; a header that cannot be read holds it.
    bool gesperrt(const modZk4_01::DokumentArtInfo& art, const QString& schluessel) {
        // The chain letter is part of the cache key because documents of different kinds may have
        // the same owner key.
        const QString id = QString::fromLatin1(art.kette) + schluessel;
        // The first answer holds for the whole run, so all lines of one document are treated
        // alike.
        if (auto it = gesehen_.find(id); it != gesehen_.end()) return it->second;
        const bool g = pruefen(art, schluessel);
        gesehen_.emplace(id, g);
        return g;
    }

private:
    // fehlt and a channel below 1 are kept apart: a header file that does not exist holds nothing
    // back, one that exists but did not open does.
    struct Datei {
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool warOffen = false;
        bool fehlt = false;
    };
    Datei& datei(const modZk4_01::DokumentArtInfo& art) {
        // The entry is made on the first request even if the opening fails, so it is not tried
        // again for each block. A std::map keeps its elements in place, so the returned reference
        // stays valid when further kinds are added.
        auto [it, neu] = dateien_.try_emplace(art.art);
        if (neu) {
            QString pfad = projekt_ + QString::fromLatin1(art.endung);
            it->second.fehlt = !QFileInfo::exists(pfad);
            if (!it->second.fehlt)
                BIBModul01::DB_Open(pfad, kNurLesen, it->second.kanal, it->second.letzter,
                                    it->second.warOffen);
        }
        return it->second;
    }
    bool pruefen(const modZk4_01::DokumentArtInfo& art, const QString& schluessel) {
        Datei& d = datei(art);
        if (d.fehlt) return false;
        if (d.kanal < 1) return true;
        QString key = schluessel;
        qint32 satzNr = 0;
        bool gefunden = false;
        // A failed search counts as held, since it says nothing about the document; only a search
        // that worked and found no header lets the block go.
        if (!BIBModul01::DB_Seek(key, d.letzter, art.schluesselArt, d.kanal, satzNr, gefunden)) return true;
        if (!gefunden) return false;
        QByteArray satz(art.satzLaenge, '\0');
        if (!zk::storage::GetRecord(d.kanal, satzNr, satz)) return true;
        const modZk4_01::DokumentKopf kopf(art, satz);
        return modZk4_01::SatzGesperrt(kopf.text(modZk4_01::KopfRolle::Sperre));
    }

    QString projekt_;
    std::map<qint16, Datei> dateien_;
    std::map<QString, bool> gesehen_;
};

// Reports a failed step of the run through the storage layer, unless the
// user was asked already.
void Melden(const zk::storage::IoStatus& status, const QString& pfad) {
    if (!status.reported) zk::storage::ReportFailure(status, pfad);
    // The trace is written in either case, also when the user has already been told.
    BIBModul01::Trace2(QStringLiteral("Zk4WGR_KOA_ChangeLogik"), QStringLiteral("Ersetzen: {1} {2}"), pfad,
                       QString::number(status.err), 2);
}

}  // namespace Zk4WGR_KOA_ChangeLogikDetail

bool Zk4WGR_KOA_ChangeLogik::Pruefen(const Eingabe& eingabe, Auftrag& auftrag, QString& fehler) {
    // Cleared first, so a failed check leaves no numbers of an earlier order behind.
    auftrag = {};
    auftrag.artNr = zk::QPTrim(eingabe.artNr);
    if (auftrag.artNr.isEmpty()) {
        fehler = zk::Txt(93545);
        return false;
    }
    const auto zahl = [&fehler](const QString& text, qint16& wert) {
        // The conversion gets a copy, so the message can quote the text as it was typed.
        QString t = text;
        bool ok = true;
        const QVariant v = BIBModul01::FeldKompakt(u'I', t, &ok);
        if (!ok) {
            fehler = zk::AppHelper::FillPlaceholders(zk::Txt(93546), {zk::QPTrim(text)});
            return false;
        }
        wert = static_cast<qint16>(v.toInt());
        return true;
    };
    // Stops at the first text that is no number, so fehler names the goods group when both are
    // wrong.
    return zahl(eingabe.wgr, auftrag.wgr) && zahl(eingabe.koa, auftrag.koa);
}

QString Zk4WGR_KOA_ChangeLogik::Frage(const Auftrag& auftrag) {
    const auto nummer = [](qint16 n) { return n > 0 ? QString::number(n) : zk::Txt(93548); };
    return zk::AppHelper::FillPlaceholders(zk::Txt(93547),
                                           {auftrag.artNr, nummer(auftrag.wgr), nummer(auftrag.koa)});
}

QString Zk4WGR_KOA_ChangeLogik::Bericht(const Ergebnis& ergebnis) {
    QString text = zk::AppHelper::FillPlaceholders(zk::Txt(93549), {ergebnis.geaendert});
    // The count is of lines, the list of documents: three skipped lines of one invoice give 3 and
    // a single name.
    if (ergebnis.uebersprungen > 0)
        text += QStringLiteral("\n\n") +
                zk::AppHelper::FillPlaceholders(
                    zk::Txt(93550), {ergebnis.uebersprungen, ergebnis.dokumente.join(QStringLiteral("\n"))});
    // Added after the counts, so a broken-off run still tells how many lines it had changed.
    if (!ergebnis.ok) text += QStringLiteral("\n\n") + zk::Txt(93551);
    return text;
}

Zk4WGR_KOA_ChangeLogik::Ergebnis Zk4WGR_KOA_ChangeLogik::Ersetzen(const QString& projekt,
                                                                  const Auftrag& auftrag,
                                                                  const Fortschritt& fortschritt) {
    namespace D = Zk4WGR_KOA_ChangeLogikDetail;
    Ergebnis e;
    // An empty article number must not get through: it would match the lines whose article field
    // is blank.
    if (auftrag.artNr.isEmpty() || projekt.trimmed().isEmpty()) {
        e.ok = false;
        return e;
    }
    QString pfad = projekt + QStringLiteral(".Z5F");
    if (!QFileInfo::exists(pfad))
        return e;  // a project without positions: nothing to change, nothing created
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
    if (!BIBModul01::DB_Open(pfad, D::kMitSchreiben, kanal, letzter, warOffen) || kanal < 1) {
        e.ok = false;
        return e;
    }
    // Closes the file on every way out from here. koepfe is declared after it and so is destroyed
    // first, which closes the header files before the .Z5F.
    const auto schliessen = qScopeGuard([&] { BIBModul01::DB_Close(kanal, warOffen); });
    D::Koepfe koepfe(projekt);
    // letzter is the count from the opening, so blocks added during the run are not visited.
    for (qint32 n = ChainFormat::kFirstChainBlock; n <= letzter; ++n) {
        if (fortschritt) fortschritt(n, letzter);
        QByteArray block(kBlockLaenge, '\0');
        if (const zk::storage::IoStatus s = zk::storage::GetRecord(kanal, n, block); !s) {
            D::Melden(s, pfad);
            e.ok = false;
            break;
        }
        // A first test without a lock, so that only blocks of the article are locked. With neither
        // number given, every block is passed over and the run ends with 0 changes.
        if (!D::BlockPasst(block, auftrag.artNr) || (auftrag.wgr <= 0 && auftrag.koa <= 0)) continue;
        const modZk4_01::DokumentArtInfo* art =
            modZk4_01::DokumentArtVonSperre(QString(QLatin1Char(block.at(kArtOffset))));
        const QString schluessel = zk::FromAnsi(block.mid(kSchluesselOffset, kSchluesselLaenge));
        if (art && koepfe.gesperrt(*art, schluessel)) {
            // Counted before the numbers are compared, so a line that already holds the new ones
            // is included.
            ++e.uebersprungen;
            const QString dokument = QString::fromUtf8(art->wort) + u' ' + zk::QPTrim(schluessel);
            if (!e.dokumente.contains(dokument)) e.dokumente << dokument;
            continue;
        }
        // Under the block's lock: what the file holds now is tested and changed.
        const zk::storage::RecordLock lock(kanal, n, kBlockLaenge);
        if (!lock.ok()) {
            D::Melden(lock.status(), pfad);
            e.ok = false;
            break;
        }
        // Read again because another user may have changed the block between the first read and
        // the lock. The whole block is written back below, so old bytes would undo that change.
        if (const zk::storage::IoStatus s = zk::storage::GetRecord(kanal, n, block); !s) {
            D::Melden(s, pfad);
            e.ok = false;
            break;
        }
        // A block that is no longer the article's, or already has the numbers, is left without a
        // write. The lock lives until the end of this pass and so covers the write too.
        if (!D::BlockPasst(block, auftrag.artNr) || !D::NummernSetzen(block, auftrag)) continue;
        if (const zk::storage::IoStatus s = zk::storage::PutRecord(kanal, n, block); !s) {
            D::Melden(s, pfad);
            e.ok = false;
            break;
        }
        ++e.geaendert;
    }
    return e;
}

QString Zk4WGR_KOA_ChangeLogik::Gruppen::nummer(qint32 elemNr) const {
    // With untergrenze 1, element 1 gives nummern[0]; element 0 gives -1 and so an empty text.
    const qint32 i = elemNr - werte.untergrenze;
    return i >= 0 && i < nummern.size() ? nummern.at(i) : QString();
}

Zk4WGR_KOA_ChangeLogik::Gruppen Zk4WGR_KOA_ChangeLogik::GruppenLesen(qint16 zmpKanal, qint16 zmfKanal,
                                                                     qint32& zmfLetzter, bool kostenarten) {
    namespace P = zk::pricelist;
    Gruppen g;
    g.caption = kostenarten ? QStringLiteral("Kostenarten") : QStringLiteral("Warengruppen");
    GLTyp::PLKopf kopf;
    // Every early return from here on hands back the caption with an empty list.
    if (zmpKanal < 1 || zmfKanal < 1 || !P::KopfLesen(zmpKanal, kopf)) return g;
    const qint32 start = kostenarten ? kopf.PtrKoA : kopf.PtrWGr;
    if (start < ChainFormat::kFirstChainBlock) return g;
    const int hoechstens = kostenarten ? 999 : 99;
    // Counted from 1 like the chain lines: 99 goods groups need 100 line slots and 101 block
    // slots, the start standing in slot 1.
    QStringList zeilen(hoechstens + 1);
    QList<qint32> bloecke(hoechstens + 2, 0);
    bloecke[1] = start;
    qint16 anzahl = 0;
    if (!zk::ShowMessages(
            BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(), P::kGruppenZeile,
                                      kostenarten ? QStringLiteral("k") : QStringLiteral("w"), QString(),
                                      zmfKanal, zmfLetzter, zeilen, bloecke, anzahl)))
        return g;
    for (int i = 1; i <= anzahl; ++i) {
        const GLTyp::PLGruppe gruppe = GLTyp::PLGruppe::fromBytes(zk::ToAnsi(zeilen.at(i)));
        const qint16 nr = gruppe.Nr;
        // The viewer gets the number padded, the cell text stays bare: group 7 goes into nummern
        // as "7". Both lists grow together, which nummer relies on.
        g.werte.zeilen.push_back({BIBModul01::PadRight(QString::number(nr), 12), gruppe.Bez});
        g.nummern << QString::number(nr);
    }
    return g;
}
