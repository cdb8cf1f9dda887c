#include "appointments/core/TerminFormular.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <QFile>
#include <QFileInfo>

#include "appointments/core/Zk4TerminListeLogik.h"
#include "base/core/AnsiCodec.h"
#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "richtext/core/RtfPlaceholders.h"

namespace TerminFormularDetail {

// The note as RTF text: each line escaped, the line feeds as " \line ", the
// carriage returns left out (RTF would ignore them, the escaper would not).
QByteArray NotizRtf(const QString& notiz) {
    QByteArray out;
    const QStringList zeilen = QString(notiz).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (i > 0) out += " \\line ";
        out += zk::rtf::EscapeValue(zeilen[i]);
    }
    return out;
}

}  // namespace TerminFormularDetail

namespace TerminFormular {

const std::array<const char*, kPlatzhalter>& Platzhalter() {
    static const std::array<const char*, kPlatzhalter> p{
        "<NR>",     "<BSTATUS>", "<VSTATUS>",  "<ADAT>", "<AZEIT>", "<AZEICHEN>", "<BNUMMER>", "<BNAME1>",
        "<BNAME2>", "<BZHD>",    "<BSTRASSE>", "<BPLZ>", "<BORT>",  "<BLAND>",    "<BTEL>",    "<BFAX>",
        "<TDAT>",   "<TZEIT>",   "<TDAUER>",   "<TERL>", "<TTREF>", "<ANMERKUNG>"};
    return p;
}

QString ZeitText(qint32 zeit) { return zk::Num2Time(zeit).left(5); }

std::array<QString, kPlatzhalter> Werte(const GLTyp::TerminKopf& t, const QString& notiz,
                                        const QString& eigenesLand, const LandName& land) {
    QString landText;
    if (t.LandID != eigenesLand && !zk::QPTrim(t.LandID).isEmpty() && land)
        landText = land(t.LandID).toUpper();
    return {zk::QPTrim(t.Nr),
            Zk4TerminListeLogik::BearbStatusText(t.BStatus),
            Zk4TerminListeLogik::VerrStatusText(t.VStatus),
            BIBModul01::NumToDate(t.ADat),
            ZeitText(t.AZeit),
            t.Zei,
            t.KdNr,
            zk::QPTrim(t.Name1),
            t.Name2,
            t.ZHd,
            t.Str,
            t.Plz,
            t.Ort1,
            landText,
            t.Tel,
            t.Fax,
            BIBModul01::NumToDate(t.TDat),
            ZeitText(t.TZeit),
            t.TLaenge,
            t.TErl,
            t.TTref,
            notiz};
}

bool IstRtf(const QByteArray& vorlage) { return vorlage.startsWith("{\\rtf"); }

QByteArray Fuellen(const QByteArray& vorlage, const std::array<QString, kPlatzhalter>& werte) {
    const bool rtf = IstRtf(vorlage);
    std::array<QByteArray, kPlatzhalter> kodiert;
    for (int i = 0; i < kPlatzhalter; ++i) {
        if (!rtf)
            kodiert[size_t(i)] = zk::ToAnsi(werte[size_t(i)]);
        else if (i == kPlatzhalter - 1)
            kodiert[size_t(i)] = TerminFormularDetail::NotizRtf(werte[size_t(i)]);
        else
            kodiert[size_t(i)] = zk::rtf::EscapeValue(werte[size_t(i)]);
    }
    // Every name runs from "<" to the first ">", so the piece up to the
    // next ">" is the only name that can stand at a "<".
    static const std::array<QByteArrayView, kPlatzhalter> namen = [] {
        std::array<QByteArrayView, kPlatzhalter> n;
        for (int p = 0; p < kPlatzhalter; ++p) n[size_t(p)] = QByteArrayView(Platzhalter()[size_t(p)]);
        return n;
    }();
    static const qsizetype laengster = [] {
        qsizetype l = 0;
        for (const QByteArrayView n : namen) l = std::max(l, n.size());
        return l;
    }();
    const QByteArrayView quelle(vorlage);
    // First the places of the names, then the result written in one go.
    struct Stelle {
        qsizetype pos;
        int name;
    };
    std::vector<Stelle> stellen;
    qsizetype groesse = quelle.size();
    for (qsizetype lt = quelle.indexOf('<'); lt >= 0; lt = quelle.indexOf('<', lt + 1)) {
        const QByteArrayView fenster = quelle.sliced(lt, std::min(laengster, quelle.size() - lt));
        const qsizetype gt = fenster.indexOf('>');
        if (gt <= 0) continue;
        const QByteArrayView kandidat = fenster.first(gt + 1);
        for (int p = 0; p < kPlatzhalter; ++p)
            if (namen[size_t(p)] == kandidat) {
                stellen.push_back({lt, p});
                groesse += kodiert[size_t(p)].size() - kandidat.size();
                lt += kandidat.size() - 1;
                break;
            }
    }
    QByteArray out(groesse, Qt::Uninitialized);
    char* ziel = out.data();
    qsizetype i = 0;
    for (const Stelle& s : stellen) {
        std::memcpy(ziel, quelle.data() + i, size_t(s.pos - i));
        ziel += s.pos - i;
        const QByteArray& wert = kodiert[size_t(s.name)];
        std::memcpy(ziel, wert.constData(), size_t(wert.size()));
        ziel += wert.size();
        i = s.pos + namen[size_t(s.name)].size();
    }
    std::memcpy(ziel, quelle.data() + i, size_t(quelle.size() - i));
    return out;
}

Gelesen Lesen(const QString& pfad) {
    Gelesen g;
    const QFileInfo info(pfad);
    if (!info.exists() || !info.isFile()) {
        g.fehler = QStringLiteral("Das Druckformular ´") + pfad + QStringLiteral("´ wurde nicht gefunden.");
        return g;
    }
    if (info.size() > kGroesstesFormular) {
        g.fehler = QStringLiteral("Das Druckformular ´") + pfad +
                   QStringLiteral("´ ist größer als 16 MB und wird nicht gelesen.");
        return g;
    }
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        g.fehler = QStringLiteral("Das Druckformular ´") + pfad +
                   QStringLiteral("´ kann nicht gelesen werden: ") + f.errorString();
        return g;
    }
    g.text = f.readAll();
    return g;
}

}  // namespace TerminFormular
