// The address store object: contact persons (chain "A", notes "a") and
// contacts (chain "K", notes "k") of the current address.
#include <algorithm>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"

namespace ADRV3ClsPersonsDetail {

QString RTrim(const QString& v) { return zk::QPRTrim(v); }
QString Fit(const QString& v, int width) { return BIBModul01::PadRight(v, width); }

template <typename Satz>
Satz FromLine(const QString& line) {
    return Satz::fromBytes(zk::ToAnsi(line));
}

template <typename Satz>
QString ToLine(const Satz& satz) {
    return zk::FromAnsi(satz.toBytes());
}

}  // namespace ADRV3ClsPersonsDetail

void ADRV3Cls::anspDekodieren(int i) const {
    const auto n = static_cast<std::size_t>(i);
    if (!anspRohOffen_.test(n)) return;
    ansp_[n] = GLTyp::AnspPersSatz::fromBytes(QByteArray::fromRawData(
        anspRoh_.constData() + qsizetype(i - 1) * GLTyp::kADFZeilenBreite, GLTyp::kADFZeilenBreite));
    anspRohOffen_.reset(n);
}

const char* ADRV3Cls::anspRohFeld(int i, const GLTyp::FieldInfo& feld) const {
    if (i < 1 || i > kAnzAnspPers || !anspRohOffen_.test(static_cast<std::size_t>(i))) return nullptr;
    return anspRoh_.constData() + qsizetype(i - 1) * GLTyp::kADFZeilenBreite + feld.offset;
}

const GLTyp::AnspPersSatz* ADRV3Cls::ap(int i, const char* member) const {
    if (indexFails(member, i, 1, kAnzAnspPers)) return nullptr;
    anspDekodieren(i);
    return &ansp_[static_cast<std::size_t>(i)];
}
GLTyp::AnspPersSatz* ADRV3Cls::ap(int i, const char* member) {
    if (indexFails(member, i, 1, kAnzAnspPers)) return nullptr;
    anspDekodieren(i);
    anspBenutzt_ = std::max(anspBenutzt_, i);
    return &ansp_[static_cast<std::size_t>(i)];
}
const GLTyp::KontaktSatz* ADRV3Cls::ko(int i, const char* member) const {
    return indexFails(member, i, 1, kAnzKont) ? nullptr : &kont_[static_cast<std::size_t>(i)];
}
GLTyp::KontaktSatz* ADRV3Cls::ko(int i, const char* member) {
    return indexFails(member, i, 1, kAnzKont) ? nullptr : &kont_[static_cast<std::size_t>(i)];
}

// ---- Contact persons -----------------------------------------------------

void ADRV3Cls::anspLeeren() { anspLeerenAusser(0); }

void ADRV3Cls::anspLeerenAusser(int gelesen) {
    // Entry 0 is never handed out; it is cleared with the others all the same.
    // An entry cleared is no line of anspRoh_ any more.
    const GLTyp::AnspPersSatz leer{};
    ansp_[0] = leer;
    for (int i = gelesen + 1; i <= anspBenutzt_ && i <= kAnzAnspPers; ++i) {
        ansp_[static_cast<std::size_t>(i)] = leer;
        anspRohOffen_.reset(static_cast<std::size_t>(i));
    }
    anspBenutzt_ = gelesen;
}

void ADRV3Cls::DimAnspPers() {
    anspLeeren();
    anspBloecke_ = emptyList(kAnzAnspPers + 1);
}

void ADRV3Cls::GetAnspPers(qint16& anzAnsP) {
    QStringList zeilen;
    readItems(QStringLiteral("A"), satz_.zAnsp, kAnzAnspPers, anspBloecke_, zeilen, anzAnsP);
    anspAusZeilen(zeilen, anzAnsP);
}

void ADRV3Cls::anspAusZeilen(const QStringList& zeilen, qint16 anzAnsP) {
    anspLeeren();
    const int n = std::clamp<int>(anzAnsP, 0, std::min<int>(kAnzAnspPers, int(zeilen.size()) - 1));
    for (int i = 1; i <= n; ++i)
        ansp_[static_cast<std::size_t>(i)] =
            ADRV3ClsPersonsDetail::FromLine<GLTyp::AnspPersSatz>(zeilen.at(i));
    anspBenutzt_ = n;
}

bool ADRV3Cls::PutAnspPers() {
    namespace D = ADRV3ClsPersonsDetail;
    for (int i = 1; i <= kAnzAnspPers; ++i) anspDekodieren(i);
    int n = 0;
    for (int i = kAnzAnspPers; i >= 1; --i) {
        GLTyp::AnspPersSatz& p = ansp_[static_cast<std::size_t>(i)];
        p.apAnr = D::Fit(zk::QPTrim(p.apAnr), GLTyp::FindField(GLTyp::AnspPersSatz::kFields, "apAnr")->width);
        p.apNam1 =
            D::Fit(zk::QPTrim(p.apNam1), GLTyp::FindField(GLTyp::AnspPersSatz::kFields, "apNam1")->width);
        p.apNam2 =
            D::Fit(zk::QPTrim(p.apNam2), GLTyp::FindField(GLTyp::AnspPersSatz::kFields, "apNam2")->width);
        if (!p.apAnr.trimmed().isEmpty() || !p.apNam1.trimmed().isEmpty() || !p.apNam2.trimmed().isEmpty()) {
            n = i;
            break;
        }
    }
    QStringList zeilen(n + 1);
    for (int i = 1; i <= n; ++i) {
        GLTyp::AnspPersSatz& p = ansp_[static_cast<std::size_t>(i)];
        for (QString* f : {&p.apAnr, &p.apNam1, &p.apNam2, &p.apFkt, &p.apAbt, &p.apTel1, &p.apTel2,
                           &p.ApEmail, &p.apFax, &p.apSex, &p.apHob, &p.apKenn})
            *f = D::Fit(zk::QPTrim(*f), static_cast<int>(f->size()));
        p.Reserve = QByteArray(48, '\0');
        zeilen[i] = D::ToLine(p);
    }
    return writeItems(QStringLiteral("A"), zeilen, static_cast<qint16>(n), anspBloecke_, satz_.zAnsp);
}

QString ADRV3Cls::AnspPersLogik(const QString& sex) {
    if (sex == QLatin1String("m")) return zk::Txt(40515);
    if (sex == QLatin1String("w")) return zk::Txt(40520);
    return {};
}

QString ADRV3Cls::AnspPersLogik_2(const QString& sex) {
    if (sex == QLatin1String("m")) return zk::Txt(40525);
    if (sex == QLatin1String("w")) return zk::Txt(40530);
    return {};
}

bool ADRV3Cls::apAnmTxt(int aktion, qint32& apzAnm, QString& text) {
    if (aktion == 1) return readText(QStringLiteral("a"), apzAnm, apAnmBloecke_, text);
    if (aktion == 2) return writeText(QStringLiteral("a"), apAnmBloecke_, text, apzAnm);
    return false;
}

#define ZK_AP_TEXT_PROPERTY(Name, Width)                                                         \
    static_assert(Width == GLTyp::FindField(GLTyp::AnspPersSatz::kFields, #Name)->width, #Name); \
    QString ADRV3Cls::Name(int i) const {                                                        \
        static constexpr const GLTyp::FieldInfo& feld =                                          \
            *GLTyp::FindField(GLTyp::AnspPersSatz::kFields, #Name);                              \
        if (const char* roh = anspRohFeld(i, feld))                                              \
            return ADRV3ClsPersonsDetail::RTrim(zk::FromAnsi(roh, feld.width));                  \
        const GLTyp::AnspPersSatz* p = ap(i, #Name);                                             \
        return p != nullptr ? ADRV3ClsPersonsDetail::RTrim(p->Name) : QString();                 \
    }                                                                                            \
    bool ADRV3Cls::Name(int i, const QString& v) {                                               \
        GLTyp::AnspPersSatz* p = ap(i, #Name);                                                   \
        if (p == nullptr) return false;                                                          \
        p->Name = ADRV3ClsPersonsDetail::Fit(v, Width);                                          \
        return true;                                                                             \
    }

ZK_AP_TEXT_PROPERTY(apAnr, 20)
ZK_AP_TEXT_PROPERTY(apNam1, 30)
ZK_AP_TEXT_PROPERTY(apNam2, 30)
ZK_AP_TEXT_PROPERTY(apFkt, 20)
ZK_AP_TEXT_PROPERTY(apAbt, 10)
ZK_AP_TEXT_PROPERTY(apTel1, 30)
ZK_AP_TEXT_PROPERTY(apTel2, 30)
ZK_AP_TEXT_PROPERTY(ApEmail, 50)
ZK_AP_TEXT_PROPERTY(apFax, 30)
ZK_AP_TEXT_PROPERTY(apSex, 1)
ZK_AP_TEXT_PROPERTY(apHob, 30)
ZK_AP_TEXT_PROPERTY(apKenn, 6)

#undef ZK_AP_TEXT_PROPERTY

QString ADRV3Cls::apGDat(int i) const {
    const GLTyp::AnspPersSatz* p = ap(i, "apGDat");
    return p != nullptr ? BIBModul01::NumToDate(p->apGDat) : QString();
}
bool ADRV3Cls::apGDat(int i, const QString& v) {
    GLTyp::AnspPersSatz* p = ap(i, "apGDat");
    if (p == nullptr) return false;
    p->apGDat = BIBModul01::DateToNum(v);
    return true;
}

qint16 ADRV3Cls::apZuo(int i, int z) const {
    const GLTyp::AnspPersSatz* p = ap(i, "apZuo");
    if (p == nullptr || z <= 0) return 0;
    if (indexFails("apZuo", z, 1, 10)) return 0;
    return p->apZuo[static_cast<std::size_t>(z - 1)];
}

bool ADRV3Cls::apZuo(int i, int z, qint16 v) {
    GLTyp::AnspPersSatz* p = ap(i, "apZuo");
    if (p == nullptr || indexFails("apZuo", z, 1, 10)) return false;
    p->apZuo[static_cast<std::size_t>(z - 1)] = v;
    return true;
}

qint32 ADRV3Cls::apzAnm(int i) const {
    const GLTyp::AnspPersSatz* p = ap(i, "apzAnm");
    return p != nullptr ? p->apzAnm : 0;
}
bool ADRV3Cls::apzAnm(int i, qint32 v) {
    GLTyp::AnspPersSatz* p = ap(i, "apzAnm");
    if (p == nullptr) return false;
    p->apzAnm = v;
    return true;
}

// ---- Contacts ------------------------------------------------------------

void ADRV3Cls::GetKont(qint16& anzKont) {
    kont_.fill(GLTyp::KontaktSatz{});
    QStringList zeilen;
    readItems(QStringLiteral("K"), satz_.zKont, kAnzKont, kontBloecke_, zeilen, anzKont);
    for (int i = 1; i <= anzKont && i <= kAnzKont; ++i)
        kont_[static_cast<std::size_t>(i)] =
            ADRV3ClsPersonsDetail::FromLine<GLTyp::KontaktSatz>(zeilen.at(i));
}

bool ADRV3Cls::PutKont() {
    namespace D = ADRV3ClsPersonsDetail;
    int n = 0;
    for (int i = kAnzKont; i >= 1; --i) {
        GLTyp::KontaktSatz& k = kont_[static_cast<std::size_t>(i)];
        k.koThem =
            D::Fit(zk::QPTrim(k.koThem), GLTyp::FindField(GLTyp::KontaktSatz::kFields, "koThem")->width);
        if (!k.koThem.trimmed().isEmpty() || k.koDat > 0 || k.koZeit > 0 || k.konxtD > 0 || k.konxtZ > 0) {
            n = i;
            break;
        }
    }
    QStringList zeilen(n + 1);
    for (int i = 1; i <= n; ++i) {
        GLTyp::KontaktSatz& k = kont_[static_cast<std::size_t>(i)];
        k.Reserve = QByteArray(197, '\0');
        zeilen[i] = D::ToLine(k);
    }
    return writeItems(QStringLiteral("K"), zeilen, static_cast<qint16>(n), kontBloecke_, satz_.zKont);
}

QString ADRV3Cls::KontaktArten(int i) const {
    if (indexFails("KontaktArten", i, 0, 9)) return {};
    return kontaktArten_[static_cast<std::size_t>(i)];
}

QString ADRV3Cls::KontaktStatus(int i) const {
    if (indexFails("KontaktStatus", i, 0, 5)) return {};
    return kontaktStatus_[static_cast<std::size_t>(i)];
}

bool ADRV3Cls::KoAnmTxt(int aktion, qint32& kozAnm, QString& text) {
    if (aktion == 1) return readText(QStringLiteral("k"), kozAnm, koAnmBloecke_, text);
    if (aktion == 2) return writeText(QStringLiteral("k"), koAnmBloecke_, text, kozAnm);
    return false;
}

// One read and one write of contact field `Name`: the read gives `read` of the
// field (the empty value for an index out of range), the write stores `write` of `v`.
#define ZK_KO_PROPERTY(Type, Name, ArgType, read, write, empty) \
    Type ADRV3Cls::Name(int i) const {                          \
        const GLTyp::KontaktSatz* k = ko(i, #Name);             \
        if (k == nullptr) return empty;                         \
        const auto& f = k->Name;                                \
        return read;                                            \
    }                                                           \
    bool ADRV3Cls::Name(int i, ArgType v) {                     \
        GLTyp::KontaktSatz* k = ko(i, #Name);                   \
        if (k == nullptr) return false;                         \
        k->Name = write;                                        \
        return true;                                            \
    }
#define ZK_KO_TEXT_PROPERTY(Name, Width)                                                        \
    static_assert(Width == GLTyp::FindField(GLTyp::KontaktSatz::kFields, #Name)->width, #Name); \
    ZK_KO_PROPERTY(QString, Name, const QString&, ADRV3ClsPersonsDetail::RTrim(f),              \
                   ADRV3ClsPersonsDetail::Fit(v, Width), QString())
#define ZK_KO_DATE_PROPERTY(Name)                                                                     \
    ZK_KO_PROPERTY(QString, Name, const QString&, BIBModul01::NumToDate(f), BIBModul01::DateToNum(v), \
                   QString())
// Time 0 (no time) reads as an empty text; a text that is no time of day stores 0.
#define ZK_KO_TIME_PROPERTY(Name)                                                       \
    ZK_KO_PROPERTY(QString, Name, const QString&, f == 0 ? QString() : zk::Num2Time(f), \
                   qMax(0, zk::Time2Num(v)), QString())
#define ZK_KO_INT_PROPERTY(Name) ZK_KO_PROPERTY(qint16, Name, qint16, f, v, qint16(0))

ZK_KO_TEXT_PROPERTY(koThem, 50)
ZK_KO_TEXT_PROPERTY(koAnsp, 30)
ZK_KO_TEXT_PROPERTY(koWer, 30)
ZK_KO_TEXT_PROPERTY(konxtAnsp, 30)
ZK_KO_DATE_PROPERTY(koDat)
ZK_KO_DATE_PROPERTY(konxtD)
ZK_KO_TIME_PROPERTY(koZeit)
ZK_KO_TIME_PROPERTY(konxtZ)
ZK_KO_INT_PROPERTY(koArt)
ZK_KO_INT_PROPERTY(konxtArt)
ZK_KO_INT_PROPERTY(koStat)

#undef ZK_KO_TEXT_PROPERTY
#undef ZK_KO_DATE_PROPERTY
#undef ZK_KO_TIME_PROPERTY
#undef ZK_KO_INT_PROPERTY
#undef ZK_KO_PROPERTY

qint32 ADRV3Cls::KozAnm(int i) const {
    const GLTyp::KontaktSatz* k = ko(i, "KozAnm");
    return k != nullptr ? k->KozAnm : 0;
}
bool ADRV3Cls::KozAnm(int i, qint32 v) {
    GLTyp::KontaktSatz* k = ko(i, "KozAnm");
    if (k == nullptr) return false;
    k->KozAnm = v;
    return true;
}
