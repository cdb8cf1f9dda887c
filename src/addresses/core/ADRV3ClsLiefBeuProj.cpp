// The project-side supplier assessments: up to 50 assessments kept as three
// lines each of the project's chain "l" (`GLTyp::ADBProjektZeile1` to 3, head
// in record 6 of the .PLV), their texts chains " " of the .PLT.
//
// A chain whose line count is no multiple of three holds as many
// assessments as it has whole groups of three lines; lines beyond the 150th
// do not fit the table and are written back unchanged after its lines.
#include <cmath>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/AddressRecords.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"

namespace ADRV3ClsLiefBeuProjDetail {

// The size of the first line serves for all three lines and for the text lines, so the three line
// types have to be equally long.
constexpr qint16 kBreite = GLTyp::ADBProjektZeile1::kSize;
constexpr qint16 kPlvSatzLaenge = GLTyp::kLVSatzLaenge;
constexpr qint32 kKopfSatz = GLTyp::LVBeurteilungsSatz::kSatzNr;
constexpr const GLTyp::FieldInfo& kKopf = GLTyp::Field<GLTyp::LVBeurteilungsSatz>("PtrBeurteilungen");
constexpr int kTextBloecke = 1001;    // entries 0 to 1000: texts of up to 999 lines
// Also has to stay within 32767, the most the 16-bit line counter can hold.
constexpr int kKettenZeilen = 20000;  // what one read of chain "l" takes at most
const QString kArt = QStringLiteral("l");
const QString kTextArt = QStringLiteral(" ");

QString Breite(const QString& text, int n) { return text.left(n).leftJustified(n, u' '); }

// An assessment from its three lines.
GLTyp::ADBSatz AusZeilen(const QByteArray& b1, const QByteArray& b2, const QByteArray& b3, qint32& textKopf) {
    const auto z1 = GLTyp::ADBProjektZeile1::fromBytes(b1);
    const auto z2 = GLTyp::ADBProjektZeile2::fromBytes(b2);
    const auto z3 = GLTyp::ADBProjektZeile3::fromBytes(b3);
    GLTyp::ADBSatz s;
    s.AdrMatch = z1.AdrMatch;
    s.Baust = z1.Baust;
    s.Gew = z1.Gew;
    s.SubBL = z1.SubBL;
    s.SubPol = z2.SubPol;
    s.EigBL = z2.EigBL;
    s.EigOBL = z2.EigOBL;
    s.eUser = z2.eUser;
    s.Edat = z2.Edat;
    s.uUser = z2.uUser;
    s.uDat = z2.uDat;
    s.Note = z3.Note;
    s.GesNote = z3.GesNote;
    // The head of the text chain does not go into the assessment; it is handed back separately so
    // that the caller can load the text.
    textKopf = z3.zText;
    s.LstEdtUser = z3.LstEdtUser;
    s.LstEdtDat = z3.LstEdtDat;
    return s;
}

// The three lines of an assessment, the rest of each in its blank form.
std::array<QByteArray, 3> Zeilen(const GLTyp::ADBSatz& s, qint32 textKopf) {
    GLTyp::ADBProjektZeile1 z1;
    z1.AdrMatch = s.AdrMatch;
    z1.Baust = s.Baust;
    z1.Gew = s.Gew;
    z1.SubBL = s.SubBL;
    GLTyp::ADBProjektZeile2 z2;
    z2.SubPol = s.SubPol;
    z2.EigBL = s.EigBL;
    z2.EigOBL = s.EigOBL;
    z2.eUser = s.eUser;
    z2.Edat = s.Edat;
    z2.uUser = s.uUser;
    z2.uDat = s.uDat;
    GLTyp::ADBProjektZeile3 z3;
    z3.Note = s.Note;
    z3.GesNote = s.GesNote;
    z3.zText = textKopf;
    z3.LstEdtUser = s.LstEdtUser;
    z3.LstEdtDat = s.LstEdtDat;
    // The order matters: reading takes the lines of an assessment by their place within its group
    // of three.
    return {z1.toBytes(), z2.toBytes(), z3.toBytes()};
}

qint16 Hundertfach(float wert) {
    // Grades are stored as hundredths. Rounding is needed because 2.3 as a float times 100 is
    // 229.999995, which a plain cast would turn into 229 instead of 230. The 16-bit field reaches
    // up to 327.67.
    return static_cast<qint16>(std::nearbyint(static_cast<double>(wert) * 100.0));
}

}  // namespace ADRV3ClsLiefBeuProjDetail

// Opens only what is not open yet, so a repeated call does no harm and retries a file that failed.
// Failure shows only as channel 0, which reading and writing test. Channels already open stay with
// their project, so close them before switching to another.
void ADRV3Cls::OpenLiefBeuProj() {
    auto& k = liefBeurt_;
    QString plv = zk::currentProject().gProjekt + QStringLiteral(".PLV");
    QString plt = zk::currentProject().gProjekt + QStringLiteral(".PLT");
    if (k.plvKanal < 1 && !BIBModul01::DB_Open(plv, 100, k.plvKanal, k.plvInd, k.plvWarOffen)) k.plvKanal = 0;
    if (k.pltKanal < 1 && !BIBModul01::DB_Open(plt, 200, k.pltKanal, k.pltInd, k.pltWarOffen)) k.pltKanal = 0;
}

void ADRV3Cls::CloseLiefBeuProj() {
    auto& k = liefBeurt_;
    if (k.plvKanal > 0) BIBModul01::DB_Close(k.plvKanal, k.plvWarOffen);
    if (k.pltKanal > 0) BIBModul01::DB_Close(k.pltKanal, k.pltWarOffen);
    // With the channels at 0 a second close does nothing. The table in memory is kept.
    k.plvKanal = 0;
    k.pltKanal = 0;
}

void ADRV3Cls::GetLiefBeuProj() {
    namespace D = ADRV3ClsLiefBeuProjDetail;
    auto& t = liefBeuProj_;
    // Emptied before anything can fail, so that an early return does not leave the assessments of
    // an earlier read behind.
    t = zk::adr::LiefBeuProjTabelle{};
    auto& k = liefBeurt_;
    if (k.plvKanal < 1 || k.pltKanal < 1) return;
    QByteArray kopfSatz(D::kPlvSatzLaenge, '\0');
    if (!zk::storage::GetRecord(k.plvKanal, D::kKopfSatz, kopfSatz)) return;
    const qint32 kopf = GLTyp::LVBeurteilungsSatz::fromBytes(kopfSatz).PtrBeurteilungen;
    QStringList zeilen(D::kKettenZeilen + 1);
    // The block numbers stay in the table because PutLiefBeuProj passes them on when it writes the
    // chain again.
    t.bloecke = QList<qint32>(D::kKettenZeilen + 2, 0);
    t.bloecke[1] = kopf;
    qint16 c = 0;
    // A head of 1 or less counts as no chain. After a failed read the message is shown and the
    // table stays without assessments.
    if (kopf > 1 && !zk::ShowMessages(BIBModul01::DB_Folgedaten(1, QString(), D::kBreite, D::kArt, QString(),
                                                                k.pltKanal, k.pltInd, zeilen, t.bloecke, c)))
        c = 0;
    // Whole groups of three lines, at most the table's 50.
    t.anzahl = static_cast<qint16>(std::min<int>(c / 3, zk::adr::kLiefBeuProjMax));
    for (int z = zk::adr::kLiefBeuProjZeilen + 1; z <= c; ++z) t.weitere << zeilen.at(z);
    for (int i = 1; i <= t.anzahl; ++i) {
        zk::adr::LiefBeuProjEintrag& e = t.eintraege[static_cast<size_t>(i)];
        qint32 textKopf = 0;
        e.satz = D::AusZeilen(zk::ToAnsi(zeilen.at(3 * i - 2)), zk::ToAnsi(zeilen.at(3 * i - 1)),
                              zk::ToAnsi(zeilen.at(3 * i)), textKopf);
        e.bloecke = QList<qint32>(D::kTextBloecke, 0);
        e.bloecke[1] = textKopf;
        // A text that cannot be read is left empty; the assessment itself and the others are still
        // loaded.
        if (textKopf > 1 &&
            !zk::ShowMessages(BIBModul01::DB_TextLines(1, D::kBreite, D::kTextArt, QString(), k.pltKanal,
                                                       k.pltInd, e.bloecke, e.text, 32)))
            e.text.clear();
    }
}

// Writes from the inside out: first the texts, whose heads go into the third lines, then the chain
// of lines, and last the chain's head in the .PLV. Changing this order would store heads before
// they are known. False means a file is not open or one of the last two steps failed.
bool ADRV3Cls::PutLiefBeuProj() {
    namespace D = ADRV3ClsLiefBeuProjDetail;
    auto& t = liefBeuProj_;
    auto& k = liefBeurt_;
    if (k.plvKanal < 1 || k.pltKanal < 1) return false;
    // Starts with an unused entry 0, as the chain functions count lines from 1.
    QStringList zeilen(QStringList{QString()});
    for (int i = 1; i <= t.anzahl; ++i) {
        zk::adr::LiefBeuProjEintrag& e = t.eintraege[static_cast<size_t>(i)];
        // An entry filled without having been read has no block list yet.
        if (e.bloecke.size() < D::kTextBloecke) e.bloecke = QList<qint32>(D::kTextBloecke, 0);
        qint32 textKopf = 0;
        if (!e.text.isEmpty()) {
            // No text gives head 0 and a failed write gives -1 after its message; reading takes
            // both as "no text".
            textKopf = zk::ShowMessages(BIBModul01::DB_TextLines(2, D::kBreite, D::kTextArt, QString(),
                                                                 k.pltKanal, k.pltInd, e.bloecke, e.text, 32))
                           ? e.bloecke[1]
                           : -1;
        }
        for (const QByteArray& z : D::Zeilen(e.satz, textKopf)) zeilen << zk::FromAnsi(z);
    }
    zeilen << t.weitere;
    // Two assessments without further lines make 7 entries, so 6 lines are written and the block
    // list needs at least 8 entries.
    qint16 anzahl = static_cast<qint16>(zeilen.size() - 1);
    // The list only grows, so the block numbers from the last read are kept.
    if (t.bloecke.size() < anzahl + 2) t.bloecke.resize(anzahl + 2, 0);
    if (!BIBModul01::DB_Folgedaten(2, QString(), D::kBreite, D::kArt, QString(), k.pltKanal, k.pltInd, zeilen,
                                   t.bloecke, anzahl))
        return false;
    // Only the head field of the record is written, which leaves its other fields alone. Without
    // any lines the head becomes 0.
    return BIBModul01::DB_WriteByte(k.plvKanal, D::kKopfSatz, D::kPlvSatzLaenge,
                                    GLTyp::FieldPosition(D::kKopf), qint16(D::kKopf.width),
                                    QVariant::fromValue<qint32>(anzahl > 0 ? t.bloecke[1] : 0));
}

void ADRV3Cls::AnzLiefBeuProj(qint16 anzahl) {
    // Values outside the table are brought to its limits: -3 becomes 0 and 60 becomes 50. Entries
    // beyond a lowered count stay in memory but are not written.
    liefBeuProj_.anzahl = static_cast<qint16>(std::clamp<int>(anzahl, 0, zk::adr::kLiefBeuProjMax));
}

const zk::adr::LiefBeuProjEintrag* ADRV3Cls::projEintrag(int i, const char* member) const {
    // Any place of the table is allowed, even beyond the current count, so an entry can be filled
    // before the count is raised. Entry 0 is not used. A null result means the index was wrong and
    // has been traced.
    if (indexFails(member, i, 1, zk::adr::kLiefBeuProjMax)) return nullptr;
    return &liefBeuProj_.eintraege[static_cast<size_t>(i)];
}

zk::adr::LiefBeuProjEintrag* ADRV3Cls::projEintrag(int i, const char* member) {
    if (indexFails(member, i, 1, zk::adr::kLiefBeuProjMax)) return nullptr;
    return &liefBeuProj_.eintraege[static_cast<size_t>(i)];
}

// `Feld` names both the property and the field of the assessment. `Laenge` has to be the field's
// width, to which setters cut or fill. With a wrong index, reading gives an empty text and writing
// does nothing.
#define ZK_LIEFBEUPROJ_TEXT(Feld, Laenge)                                                                    \
    QString ADRV3Cls::Feld(int i) const {                                                                    \
        const auto* e = projEintrag(i, #Feld);                                                               \
        return e ? zk::QPRTrim(e->satz.Feld) : QString();                                                    \
    }                                                                                                        \
    void ADRV3Cls::Feld(int i, const QString& wert) {                                                        \
        if (auto* e = projEintrag(i, #Feld)) e->satz.Feld = ADRV3ClsLiefBeuProjDetail::Breite(wert, Laenge); \
    }
ZK_LIEFBEUPROJ_TEXT(AdrMatch, 10)
ZK_LIEFBEUPROJ_TEXT(Baust, 43)
ZK_LIEFBEUPROJ_TEXT(Gew, 15)
ZK_LIEFBEUPROJ_TEXT(SubBL, 30)
ZK_LIEFBEUPROJ_TEXT(SubPol, 30)
ZK_LIEFBEUPROJ_TEXT(EigBL, 30)
ZK_LIEFBEUPROJ_TEXT(EigOBL, 30)
ZK_LIEFBEUPROJ_TEXT(eUser, 6)
ZK_LIEFBEUPROJ_TEXT(uUser, 6)
ZK_LIEFBEUPROJ_TEXT(LstEdtUser, 6)
#undef ZK_LIEFBEUPROJ_TEXT

#define ZK_LIEFBEUPROJ_DATUM(Feld)                                                        \
    QString ADRV3Cls::Feld(int i) const {                                                 \
        const auto* e = projEintrag(i, #Feld);                                            \
        return e ? BIBModul01::NumToDate(e->satz.Feld) : QString();                       \
    }                                                                                     \
    void ADRV3Cls::Feld(int i, const QString& datum) {                                    \
        if (auto* e = projEintrag(i, #Feld)) e->satz.Feld = BIBModul01::DateToNum(datum); \
    }
ZK_LIEFBEUPROJ_DATUM(Edat)
ZK_LIEFBEUPROJ_DATUM(uDat)
ZK_LIEFBEUPROJ_DATUM(LstEdtDat)
#undef ZK_LIEFBEUPROJ_DATUM

float ADRV3Cls::Note(int i, int n) const {
    const auto* e = projEintrag(i, "Note");
    // `i` selects the assessment and `n` the criterion, both counted from 1. A wrong index gives
    // 0, just like a stored 0.
    if (!e || indexFails("Note", n, 1, zk::adr::kMaxKriterien)) return 0;
    return static_cast<float>(e->satz.Note[static_cast<size_t>(n - 1)] / 100.0);
}

void ADRV3Cls::Note(int i, int n, float wert) {
    auto* e = projEintrag(i, "Note");
    if (!e || indexFails("Note", n, 1, zk::adr::kMaxKriterien)) return;
    // 1.25 is stored as 125 and read back as 1.25.
    e->satz.Note[static_cast<size_t>(n - 1)] = ADRV3ClsLiefBeuProjDetail::Hundertfach(wert);
}

// The overall grade is a value of its own; setting single grades does not change it.
float ADRV3Cls::GesNote(int i) const {
    const auto* e = projEintrag(i, "GesNote");
    return e ? static_cast<float>(e->satz.GesNote / 100.0) : 0;
}

void ADRV3Cls::GesNote(int i, float wert) {
    if (auto* e = projEintrag(i, "GesNote")) e->satz.GesNote = ADRV3ClsLiefBeuProjDetail::Hundertfach(wert);
}

QString ADRV3Cls::LiefBeurtText(int i) const {
    const auto* e = projEintrag(i, "LiefBeurtText");
    return e ? zk::QPRTrim(e->text) : QString();
}

void ADRV3Cls::LiefBeurtText(int i, const QString& text) {
    // The text is kept at its full length, without filling or cutting. It reaches the file with
    // PutLiefBeuProj, where an empty text ends up as head 0.
    if (auto* e = projEintrag(i, "LiefBeurtText")) e->text = text;
}
