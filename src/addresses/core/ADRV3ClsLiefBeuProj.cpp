// The project-side supplier assessments: up to 50 assessments kept as three
// lines each of the project's chain "l" (head in record 6 of the .PLV, at
// positions 123 to 126), their texts chains " " of the .PLT.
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
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"

namespace ADRV3ClsLiefBeuProjDetail {

constexpr qint16 kBreite = 117;
constexpr qint16 kPlvSatzLaenge = GLTyp::kLVSatzLaenge;
constexpr qint32 kKopfSatz = 6;
constexpr qint16 kKopfStelle = 123;   // from 1
constexpr int kTextBloecke = 1001;    // entries 0 to 1000: texts of up to 999 lines
constexpr int kKettenZeilen = 20000;  // what one read of chain "l" takes at most
const QString kArt = QStringLiteral("l");
const QString kTextArt = QStringLiteral(" ");

QString Breite(const QString& text, int n) { return text.left(n).leftJustified(n, u' '); }
QByteArray Bytes(const QString& text, int n) { return zk::ToAnsi(Breite(text, n)); }
qint32 Long(const QByteArray& zeile, int stelle) { return zk::CVL(zeile.mid(stelle - 1, 4)); }
qint16 Int(const QByteArray& zeile, int stelle) { return zk::CVI(zeile.mid(stelle - 1, 2)); }
void Setzen(QByteArray& zeile, int stelle, const QByteArray& wert) {
    zeile.replace(stelle - 1, wert.size(), wert);
}
QString Text(const QByteArray& zeile, int stelle, int n) { return zk::FromAnsi(zeile.mid(stelle - 1, n)); }

// An assessment from its three lines.
GLTyp::ADBSatz AusZeilen(const QByteArray& z1, const QByteArray& z2, const QByteArray& z3, qint32& textKopf) {
    GLTyp::ADBSatz s;
    s.AdrMatch = Text(z1, 1, 10);
    s.Baust = Text(z1, 11, 43);
    s.Gew = Text(z1, 54, 15);
    s.SubBL = Text(z1, 69, 30);
    s.SubPol = Text(z2, 1, 30);
    s.EigBL = Text(z2, 31, 30);
    s.EigOBL = Text(z2, 61, 30);
    s.eUser = Text(z2, 91, 6);
    s.Edat = Long(z2, 97);
    s.uUser = Text(z2, 101, 6);
    s.uDat = Long(z2, 107);
    for (int n = 1; n <= 10; ++n) s.Note[static_cast<size_t>(n - 1)] = Int(z3, 9 + 2 * n);
    s.GesNote = Int(z3, 31);
    textKopf = Long(z3, 33);
    s.LstEdtUser = Text(z3, 101, 6);
    s.LstEdtDat = Long(z3, 107);
    return s;
}

// The three lines of an assessment, fillers as the format has them.
std::array<QByteArray, 3> Zeilen(const GLTyp::ADBSatz& s, qint32 textKopf) {
    QByteArray z1 = QByteArray(98, ' ') + QByteArray(19, '\0');
    QByteArray z2 = QByteArray(96, ' ') + QByteArray(4, '\0') + QByteArray(6, ' ') + QByteArray(11, '\0');
    QByteArray z3 = QByteArray(6, ' ') + QByteArray(111, '\0');
    Setzen(z1, 1, Bytes(s.AdrMatch, 10));
    Setzen(z1, 11, Bytes(s.Baust, 43));
    Setzen(z1, 54, Bytes(s.Gew, 15));
    Setzen(z1, 69, Bytes(s.SubBL, 30));
    Setzen(z2, 1, Bytes(s.SubPol, 30));
    Setzen(z2, 31, Bytes(s.EigBL, 30));
    Setzen(z2, 61, Bytes(s.EigOBL, 30));
    Setzen(z2, 91, Bytes(s.eUser, 6));
    Setzen(z2, 97, zk::MKL(s.Edat));
    Setzen(z2, 101, Bytes(s.uUser, 6));
    Setzen(z2, 107, zk::MKL(s.uDat));
    for (int n = 1; n <= 10; ++n) Setzen(z3, 9 + 2 * n, zk::MKI(s.Note[static_cast<size_t>(n - 1)]));
    Setzen(z3, 31, zk::MKI(s.GesNote));
    Setzen(z3, 33, zk::MKL(textKopf));
    Setzen(z3, 101, Bytes(s.LstEdtUser, 6));
    Setzen(z3, 107, zk::MKL(s.LstEdtDat));
    return {z1, z2, z3};
}

qint16 Hundertfach(float wert) {
    return static_cast<qint16>(std::nearbyint(static_cast<double>(wert) * 100.0));
}

}  // namespace ADRV3ClsLiefBeuProjDetail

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
    k.plvKanal = 0;
    k.pltKanal = 0;
}

void ADRV3Cls::GetLiefBeuProj() {
    namespace D = ADRV3ClsLiefBeuProjDetail;
    auto& t = liefBeuProj_;
    t = zk::adr::LiefBeuProjTabelle{};
    auto& k = liefBeurt_;
    if (k.plvKanal < 1 || k.pltKanal < 1) return;
    QByteArray kopfSatz(D::kPlvSatzLaenge, '\0');
    if (!zk::storage::GetRecord(k.plvKanal, D::kKopfSatz, kopfSatz)) return;
    const qint32 kopf = zk::CVL(kopfSatz.mid(D::kKopfStelle - 1, 4));
    QStringList zeilen(D::kKettenZeilen + 1);
    t.bloecke = QList<qint32>(D::kKettenZeilen + 2, 0);
    t.bloecke[1] = kopf;
    qint16 c = 0;
    if (kopf > 1 && !BIBModul01::DB_Folgedaten(1, QString(), D::kBreite, D::kArt, QString(), k.pltKanal,
                                               k.pltInd, zeilen, t.bloecke, c))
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
        if (textKopf > 1 && !BIBModul01::DB_TextLines(1, D::kBreite, D::kTextArt, QString(), k.pltKanal,
                                                      k.pltInd, e.bloecke, e.text, 32))
            e.text.clear();
    }
}

bool ADRV3Cls::PutLiefBeuProj() {
    namespace D = ADRV3ClsLiefBeuProjDetail;
    auto& t = liefBeuProj_;
    auto& k = liefBeurt_;
    if (k.plvKanal < 1 || k.pltKanal < 1) return false;
    QStringList zeilen(QStringList{QString()});
    for (int i = 1; i <= t.anzahl; ++i) {
        zk::adr::LiefBeuProjEintrag& e = t.eintraege[static_cast<size_t>(i)];
        if (e.bloecke.size() < D::kTextBloecke) e.bloecke = QList<qint32>(D::kTextBloecke, 0);
        qint32 textKopf = 0;
        if (!e.text.isEmpty()) {
            textKopf = BIBModul01::DB_TextLines(2, D::kBreite, D::kTextArt, QString(), k.pltKanal, k.pltInd,
                                                e.bloecke, e.text, 32)
                           ? e.bloecke[1]
                           : -1;
        }
        for (const QByteArray& z : D::Zeilen(e.satz, textKopf)) zeilen << zk::FromAnsi(z);
    }
    zeilen << t.weitere;
    qint16 anzahl = static_cast<qint16>(zeilen.size() - 1);
    if (t.bloecke.size() < anzahl + 2) t.bloecke.resize(anzahl + 2, 0);
    if (!BIBModul01::DB_Folgedaten(2, QString(), D::kBreite, D::kArt, QString(), k.pltKanal, k.pltInd, zeilen,
                                   t.bloecke, anzahl))
        return false;
    return BIBModul01::DB_WriteByte(k.plvKanal, D::kKopfSatz, D::kPlvSatzLaenge, D::kKopfStelle, 4,
                                    QVariant::fromValue<qint32>(anzahl > 0 ? t.bloecke[1] : 0));
}

void ADRV3Cls::AnzLiefBeuProj(qint16 anzahl) {
    liefBeuProj_.anzahl = static_cast<qint16>(std::clamp<int>(anzahl, 0, zk::adr::kLiefBeuProjMax));
}

const zk::adr::LiefBeuProjEintrag* ADRV3Cls::projEintrag(int i, const char* member) const {
    if (indexFails(member, i, 1, zk::adr::kLiefBeuProjMax)) return nullptr;
    return &liefBeuProj_.eintraege[static_cast<size_t>(i)];
}

zk::adr::LiefBeuProjEintrag* ADRV3Cls::projEintrag(int i, const char* member) {
    if (indexFails(member, i, 1, zk::adr::kLiefBeuProjMax)) return nullptr;
    return &liefBeuProj_.eintraege[static_cast<size_t>(i)];
}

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
    if (!e || indexFails("Note", n, 1, zk::adr::kMaxKriterien)) return 0;
    return static_cast<float>(e->satz.Note[static_cast<size_t>(n - 1)] / 100.0);
}

void ADRV3Cls::Note(int i, int n, float wert) {
    auto* e = projEintrag(i, "Note");
    if (!e || indexFails("Note", n, 1, zk::adr::kMaxKriterien)) return;
    e->satz.Note[static_cast<size_t>(n - 1)] = ADRV3ClsLiefBeuProjDetail::Hundertfach(wert);
}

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
    if (auto* e = projEintrag(i, "LiefBeurtText")) e->text = text;
}
