// The header tables of the exchange kinds 4 to 7: preparing, loading,
// finding and saving a line, and writing the lines back.
#include "office/core/ExImZeilentabellen.h"

#include <cmath>
#include <optional>

#include <QList>
#include <QStringList>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/BillTableRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/ExImZahlen.h"

namespace zk::office {

namespace ExImZeilentabellenDetail {

// Keeps one table of the project in memory while an exchange works on it. On disk the lines form a
// chain in the ".PK7", whose head stands in a record of the ".PLV". ZeilentabelleVorbereiten reads
// the chain into s.Zeilentabelle, ZeileLaden takes an entry out as AktuelleZeile, and ZeileSuchen
// and ZeileSpeichern find and replace entries by line number, with AktSatzNr carrying the hit from
// one to the other. The files change only in ZeilentabelleAbschliessen, which writes the whole
// chain and then its head.
const QString kModul = QStringLiteral("ExImContrFrm");

// Each row holds the kind, the letter of its chain, the head's field in the ".PLV" record and the
// highest line number. KopfLesen picks the same head by a switch of its own, whose default is kind
// 7, so a new kind needs a row here and a case there.
const Zeilentabelle kTabellen[] = {
    {4, "B", GLTyp::FindField(GLTyp::LVProjektSatz::kFields, "PtrTabelleB"), 10000},
    {5, "H", GLTyp::FindField(GLTyp::LVProjektSatz::kFields, "PtrTabelleH"), 10},
    {6, "g", GLTyp::FindField(GLTyp::LVProjektSatz::kFields, "PtrTabelleG"), 1000},
    {7, "k", GLTyp::FindField(GLTyp::LVProjektSatz::kFields, "PtrTabelleK"), 10000},
};

// The number of a line; 0 for an entry that holds no line.
qint16 ZeilenNr(const QString& zeile) {
    if (zeile.isEmpty()) return 0;
    // A short line is filled with blanks and a long one cut, so the number is read from a line of
    // full width.
    return GLTyp::LVKopfTabellenZeile::fromBytes(
               ToAnsi(zeile.leftJustified(kZeilenBreite, QLatin1Char(' '), true)))
        .Nr;
}

QString Pfad(const char* endung) { return currentProject().gProjekt + QString::fromLatin1(endung); }

// The head of the table's chain in record 4 of the open ".PLV"; 0 when unread.
qint32 KopfLesen(qint16 plv, const Zeilentabelle& t) {
    QByteArray satz(kPlvSatzLaenge, '\0');
    // 0 stands for a table without a chain as well as for a record that was not read;
    // ZeilentabelleVorbereiten then leaves the table empty.
    if (plv < 1 || !storage::GetRecord(plv, kPlvKopfSatz, satz).ok()) return 0;
    const auto r = GLTyp::LVProjektSatz::fromBytes(satz);
    switch (t.art) {
        case 4: return r.PtrTabelleB;
        case 5: return r.PtrTabelleH;
        case 6: return r.PtrTabelleG;
        default: return r.PtrTabelleK;
    }
}

}  // namespace ExImZeilentabellenDetail

// The pointer leads into a constant table and stays valid while the program runs; a kind other
// than 4 to 7 gives null.
const Zeilentabelle* ZeilentabelleVon(int art) {
    for (const Zeilentabelle& t : ExImZeilentabellenDetail::kTabellen)
        if (t.art == art) return &t;
    return nullptr;
}

// Kinds 4 to 7 of PrepareExchange.
void ZeilentabelleVorbereiten(ExImContrLogik& s, const Zeilentabelle& t) {
    namespace D = ExImZeilentabellenDetail;
    // One entry more than the capacity, so that a line number can serve as the index: kind 5 gets
    // the entries 0 to 10.
    s.Zeilentabelle.assign(static_cast<size_t>(t.kapazitaet) + 1, QString());
    s.ZeilenAusserhalb.clear();
    QString plvPfad = D::Pfad(".PLV");
    qint16 plv = 0;
    qint32 letzter = 0;
    bool plvOffen = false;
    BIBModul01::DB_Open(plvPfad, 100, plv, letzter, plvOffen);
    const qint32 kopf = D::KopfLesen(plv, t);
    BIBModul01::DB_Close(plv, plvOffen);
    qint16 anzahl = 0;
    if (kopf != 0) {
        QStringList zeilen(t.kapazitaet + 1);
        QList<qint32> bloecke(t.kapazitaet + 2, 0);
        // Element 1 hands the chain's head to the reading call; the lines come back from index 1
        // as well, so index 0 stays unused.
        bloecke[1] = kopf;
        const QString pk7 = D::Pfad(".PK7");
        (void)BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, pk7, kZeilenBreite, {}, {},
                                        s.Pk7Kanal, s.Pk7Hoechster, zeilen, bloecke, anzahl);
        if (!zk::ShowMessages(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, pk7,
                                                        kZeilenBreite, QString::fromLatin1(t.buchstabe), {},
                                                        s.Pk7Kanal, s.Pk7Hoechster, zeilen, bloecke, anzahl)))
            BIBModul01::Trace1(D::kModul, QStringLiteral("table chain not read: {1}"), t.art, 2);
        for (int i = 1; i <= anzahl; ++i) {
            const QString& zeile = zeilen.at(i);
            // An export keeps the order of the chain, other directions file by number: lines
            // numbered 3 and 7 stand at 1 and 2 for an export, at 3 and 7 for an import. Of two
            // lines with the same number, the later one stays in the import's table.
            if (s.Richtung == 1) {
                s.Zeilentabelle[static_cast<size_t>(i)] = zeile;
                continue;
            }
            const int nr = D::ZeilenNr(zeile);
            if (nr >= 0 && nr <= t.kapazitaet)
                s.Zeilentabelle[static_cast<size_t>(nr)] = zeile;
            else
                s.ZeilenAusserhalb << zeile;  // kept: written after the others
        }
        // Kind 4 alone keeps the ".PK7" open until ZeilentabelleAbschliessen.
        if (t.art != 4) BIBModul01::DB_Close(s.Pk7Kanal, false);
    }
    // Without a chain the range is 1 to 0, which is empty.
    s.VonSatz = 1;
    s.BisSatz = anzahl;
}

bool ZeileLaden(ExImContrLogik& s, qint32 n) {
    if (n < 0 || static_cast<size_t>(n) >= s.Zeilentabelle.size()) return false;
    // An empty entry within the table is loaded as well, with the number "0", an empty text and
    // the result true.
    s.AktuelleZeile = s.Zeilentabelle[static_cast<size_t>(n)];
    const QString nr = QString::number(ExImZeilentabellenDetail::ZeilenNr(s.AktuelleZeile));
    s.AktSchluessel = nr;
    s.Label1[0] = nr;
    s.Label1[1] = s.AktuelleZeile.mid(6, 40);
    return true;
}

bool ZeileSuchen(ExImContrLogik& s, const QString& key) {
    // Set first, so that every failed search leaves -1, which ZeileSpeichern takes as a new line.
    s.AktSatzNr = -1;
    const std::optional<double> zahl = ZahlAusText(key.trimmed());
    // Line numbers have 16 bits; the test also keeps the conversion to an integer within its
    // range.
    if (!zahl || std::abs(*zahl) > 32767.0) return false;
    const auto n = static_cast<qint32>(std::nearbyint(*zahl));
    if (n < 0 || static_cast<size_t>(n) >= s.Zeilentabelle.size()) return false;
    if (s.Zeilentabelle[static_cast<size_t>(n)].trimmed().isEmpty()) return false;
    s.AktSatzNr = n;
    return true;
}

bool ZeileSpeichern(ExImContrLogik& s) {
    namespace D = ExImZeilentabellenDetail;
    // A line that was not found goes to the place its own number names.
    if (s.AktSatzNr == -1) s.AktSatzNr = D::ZeilenNr(s.AktuelleZeile);
    // For kind 5 a line numbered 12 falls outside the 11 entries: it is logged and refused, and
    // the table stays as it was.
    if (s.AktSatzNr < 0 || static_cast<size_t>(s.AktSatzNr) >= s.Zeilentabelle.size()) {
        s.Protokoll << Txt(6144).replace(QStringLiteral("%1"), QString::number(s.AktSatzNr));
        BIBModul01::Trace1(D::kModul, QStringLiteral("table line outside: {1}"), s.AktSatzNr, 2);
        return false;
    }
    s.Zeilentabelle[static_cast<size_t>(s.AktSatzNr)] = s.AktuelleZeile;
    return true;
}

// Kinds 4 to 7 of FinishExchange.
void ZeilentabelleAbschliessen(ExImContrLogik& s, const Zeilentabelle& t) {
    namespace D = ExImZeilentabellenDetail;
    const QString pk7 = D::Pfad(".PK7");
    // Only direction 0 writes. The table is emptied at the end, so a second call finds nothing and
    // does not replace the chain with an empty one.
    if (s.Richtung == 0 && !s.Zeilentabelle.empty()) {
        // The empty first element fills index 0, as the chain's lines count from 1.
        QStringList zeilen{QString()};
        if (!s.Zeilentabelle[0].isEmpty()) zeilen << s.Zeilentabelle[0];  // an empty entry 0 is no line
        for (size_t i = 1; i < s.Zeilentabelle.size(); ++i)
            if (D::ZeilenNr(s.Zeilentabelle[i]) > 0) zeilen << s.Zeilentabelle[i];
        zeilen << s.ZeilenAusserhalb;
        QString plvPfad = D::Pfad(".PLV");
        qint16 plv = 0;
        qint32 letzter = 0;
        bool plvOffen = false;
        BIBModul01::DB_Open(plvPfad, 100, plv, letzter, plvOffen);
        QList<qint32> bloecke(static_cast<qsizetype>(zeilen.size()) + 2, 0);
        // Goes in as the present head and is read again after the writing as the head to store.
        bloecke[1] = D::KopfLesen(plv, t);
        auto anzahl = static_cast<qint16>(zeilen.size() - 1);
        // The channel may not be open by now; the lists here only fill the parameters of the
        // opening call.
        if (s.Pk7Kanal < 1) {
            QStringList leer(1);
            QList<qint32> keine(2, 0);
            qint16 null = 0;
            (void)BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, pk7, kZeilenBreite, {}, {},
                                            s.Pk7Kanal, s.Pk7Hoechster, leer, keine, null);
        }
        const bool ok = BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, pk7, kZeilenBreite,
                                                  QString::fromLatin1(t.buchstabe), {}, s.Pk7Kanal,
                                                  s.Pk7Hoechster, zeilen, bloecke, anzahl)
                            .ok;
        // The head is stored only after the chain was written; after a failure the ".PLV" keeps
        // the head it had. The field's offset counts from 0, the position handed over from 1.
        if (ok)
            BIBModul01::DB_WriteByte(
                plv, kPlvKopfSatz, kPlvSatzLaenge, static_cast<qint16>(t.kopf->offset + 1),
                static_cast<qint16>(t.kopf->width), QVariant::fromValue(qint32(bloecke[1])));
        else
            BIBModul01::Trace1(D::kModul, QStringLiteral("table chain not written: {1}"), t.art, 2);
        BIBModul01::DB_Close(plv, plvOffen);
    }
    BIBModul01::DB_Close(s.Pk7Kanal, false);
    s.Zeilentabelle.clear();
    s.ZeilenAusserhalb.clear();
}

}  // namespace zk::office
