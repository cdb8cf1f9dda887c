/*
 * Opens the directory and the text file as a pair and turns calls by module number into keyed
 * reads, writes, insertions and deletions. A channel of 0 means that its file did not open; the
 * two opens are independent, so one file can be usable without the other. A text is read through
 * the TxPtr of its directory record, the block list of that read goes into textSchreiben, and the
 * first block this returns still has to be stored in the record through aendern.
 */
#include "texts/core/TextbausteinDateien.h"

#include <algorithm>

#include "base/core/AnsiCodec.h"
#include "base/core/FolderSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"

namespace TextbausteinDateienDetail {

constexpr qint16 kLesen = 1;
constexpr qint16 kSchreiben = 2;
const QString kArt = QStringLiteral("T");
constexpr qint32 kLauf = 256;  // directory records read in one call

}  // namespace TextbausteinDateienDetail

namespace zk::texts {

namespace DateienD = TextbausteinDateienDetail;

TextbausteinDateien::TextbausteinDateien(Zugriff zugriff, const QString& praefix)
    : praefix_(praefix.isEmpty() ? folderSettings().gTextbausteinPf : praefix) {
    const bool lesen = zugriff == Zugriff::Lesen;
    QString tbv = verzeichnisPfad();
    QString tbf = textPfad();
    if (!BIBModul01::DB_Open(tbv, lesen ? 102 : 101, tbv_, letzter_, tbvWarOffen_)) tbv_ = 0;
    if (!BIBModul01::DB_Open(tbf, lesen ? 202 : 201, tbf_, hoechster_, tbfWarOffen_)) tbf_ = 0;
}

QString TextbausteinDateien::VerzeichnisDatei(const QString& praefix) {
    return (praefix.isEmpty() ? folderSettings().gTextbausteinPf : praefix) + QStringLiteral(".TBV");
}

TextbausteinDateien::~TextbausteinDateien() {
    if (tbv_ > 0) BIBModul01::DB_Close(tbv_, tbvWarOffen_);
    if (tbf_ > 0) BIBModul01::DB_Close(tbf_, tbfWarOffen_);
}

qint32 TextbausteinDateien::letzterSatzNeu() {
    // A header that cannot be read gives 0, so a pass up to this number visits no record.
    if (tbv_ > 0 && !BIBModul01::DB_GetIndex(letzter_, tbv_)) letzter_ = 0;
    return letzter_;
}

std::optional<GLTyp::TBVSatz> TextbausteinDateien::satz(qint32 recNo) const {
    // Modules start at record 2; an empty directory has 1 as its last record number.
    if (tbv_ <= 0 || recNo < 2) return std::nullopt;
    QByteArray bytes(GLTyp::TBVSatz::kSize, '\0');
    qint64 gelesen = 0;
    if (!storage::GetRecord(tbv_, recNo, bytes, &gelesen) || gelesen < GLTyp::TBVSatz::kSize)
        return std::nullopt;
    return GLTyp::TBVSatz::fromBytes(bytes);
}

void TextbausteinDateien::saetze(qint32 von, qint32 bis,
                                 const std::function<bool(qint32, const GLTyp::TBVSatz&)>& jeder) const {
    if (tbv_ <= 0) return;
    von = std::max(von, qint32(2));
    const qint32 laenge = storage::ChannelTable::current().recordLength(tbv_);
    // Each record as satz reads it: false when the pass ends.
    const auto einzeln = [&](qint32 r) {
        // False has two causes, an unreadable record or a refusal by jeder, and both end the whole
        // pass.
        const std::optional<GLTyp::TBVSatz> s = satz(r);
        return s && jeder(r, *s);
    };
    QByteArray lauf;
    for (qint32 erster = von; erster <= bis; erster += DateienD::kLauf) {
        // The last run may be shorter: records 2 to 600 are read as 2 to 257, 258 to 513 and 514
        // to 600, the last with 87 records.
        const qint32 anzahl = std::min(DateienD::kLauf, bis - erster + 1);
        qint64 gelesen = 0;
        if (laenge >= GLTyp::TBVSatz::kSize) {
            // Records lie laenge bytes apart, which may be more than kSize; positions therefore
            // use laenge, while only the first kSize bytes of each record are decoded.
            lauf.resize(qsizetype(anzahl) * laenge);
            if (!storage::GetBytes(tbv_, storage::RecordOffset(erster, laenge), lauf, &gelesen)) gelesen = -1;
        }
        if (gelesen < 0 || laenge < GLTyp::TBVSatz::kSize) {
            // A run that cannot be read in one (records shorter than the
            // directory's, a range another desk holds): record by record, so
            // that each one readable is given as before.
            for (qint32 r = erster; r < erster + anzahl; ++r)
                if (!einzeln(r)) return;
            continue;
        }
        for (qint32 i = 0; i < anzahl; ++i) {
            const qint64 ab = qint64(i) * laenge;
            // A record the file does not hold whole ends the pass, as satz gives nothing for it.
            if (gelesen < ab + GLTyp::TBVSatz::kSize) return;
            // fromRawData copies nothing: bytes points into lauf, which must stay unchanged until
            // the record is decoded.
            const QByteArray bytes = QByteArray::fromRawData(lauf.constData() + ab, GLTyp::TBVSatz::kSize);
            if (!jeder(erster + i, GLTyp::TBVSatz::fromBytes(bytes))) return;
        }
    }
}

QString TextbausteinDateien::Schluessel(const QString& nr) {
    // The cut after padding holds longer input to 10 characters too; "12a" becomes "12A" and seven
    // blanks.
    return BIBModul01::PadRight(UpperTbl(nr), 10).left(10);
}

qint32 TextbausteinDateien::suchen(const QString& nr) {
    if (tbv_ <= 0) return 0;
    QString key = Schluessel(nr);
    qint32 recNo = 0;
    bool gefunden = false;
    if (!BIBModul01::DB_Seek(key, letzter_, kSchluesselart, tbv_, recNo, gefunden)) return 0;
    return gefunden ? recNo : 0;
}

bool TextbausteinDateien::textLesen(const GLTyp::TBVSatz& satz, QString& text, QList<qint32>& bloecke) {
    // The list is zeroed so that no block of an earlier text remains in it; the chain's first
    // block then goes into entry 1.
    bloecke = QList<qint32>(kBlockListe, 0);
    text.clear();
    if (satz.TxPtr < 2) return true;
    if (tbf_ <= 0) return false;
    bloecke[1] = satz.TxPtr;
    return zk::ShowMessages(BIBModul01::DB_TextLines(DateienD::kLesen, kBreite, DateienD::kArt, satz.Nr, tbf_,
                                                     hoechster_, bloecke, text, 32));
}

bool TextbausteinDateien::textLesen(const GLTyp::TBVSatz& satz, QString& text) {
    QList<qint32> bloecke;
    return textLesen(satz, text, bloecke);
}

bool TextbausteinDateien::textSchreiben(const QString& nr, QString text, QList<qint32>& bloecke,
                                        qint32& txPtr) {
    if (tbf_ <= 0) return false;
    // A list filled by textLesen has the full size already; a shorter one, even an empty one, is
    // filled up with 0.
    if (bloecke.size() < kBlockListe) bloecke.resize(kBlockListe, 0);
    if (!zk::ShowMessages(BIBModul01::DB_TextLines(DateienD::kSchreiben, kBreite, DateienD::kArt,
                                                   Schluessel(nr), tbf_, hoechster_, bloecke, text, 32)))
        return false;
    // A negative first block counts as a refusal. txPtr is assigned only after this test, so the
    // caller keeps its old pointer.
    if (bloecke.at(1) < 0) return false;
    txPtr = bloecke.at(1);
    return true;
}

qint32 TextbausteinDateien::anlegen(const QString& nr) {
    if (tbv_ <= 0) return 0;
    QString key = nr;
    qint32 recNo = 0;
    bool eingefuegt = false;
    zk::ShowMessages(
        BIBModul01::DB_InsertKey(verzeichnisPfad(), key, kSchluesselart, tbv_, letzter_, recNo, eingefuegt));
    return eingefuegt ? recNo : 0;
}

bool TextbausteinDateien::loeschen(const QString& nr) {
    qint32 recNo = suchen(nr);
    // The limit of 2 covers the 0 of a search without a hit and also keeps record 1 from being
    // deleted.
    if (recNo < 2) return false;
    const bool geloescht = BIBModul01::DB_Delete(verzeichnisPfad(), recNo);
    // DB_Delete is not given letzter_, so the number is read again from the header, after a failed
    // deletion as well.
    letzterSatzNeu();
    return geloescht;
}

TextbausteinDateien::Aenderung TextbausteinDateien::aendern(
    qint32& recNo, const QString& nr, const std::function<bool(GLTyp::TBVSatz&)>& aendern) {
    if (tbv_ <= 0) return Aenderung::Fehler;
    const QString key = Schluessel(nr);
    // The module number fills the first 10 bytes of a record; they are compared with this key to
    // tell whether recNo still holds the module.
    const storage::HeldKey gehalten{ToAnsi(key), 0, 10};
    const auto neuSuchen = [this, &key] { return suchen(key); };
    const auto aenderung = [&aendern](QByteArray& bytes) {
        GLTyp::TBVSatz satz = GLTyp::TBVSatz::fromBytes(bytes);
        if (!aendern(satz)) return false;
        // Only the first kSize bytes are replaced, so what a longer record holds behind them stays
        // as it was read.
        bytes.replace(0, GLTyp::TBVSatz::kSize, satz.toBytes());
        return true;
    };
    switch (storage::ChangeCheckedRecord(tbv_, recNo, gehalten, aenderung, neuSuchen)) {
        case storage::CheckedChange::Written: return Aenderung::Geschrieben;
        case storage::CheckedChange::Declined: return Aenderung::Unveraendert;
        case storage::CheckedChange::Gone: return Aenderung::Weg;
        case storage::CheckedChange::Failed: break;
    }
    return Aenderung::Fehler;
}

}  // namespace zk::texts
