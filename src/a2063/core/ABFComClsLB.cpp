// The LB a position names: the free-form LB, the master-data project that
// holds an LB in a given version and state, and the formula check of a
// measurement-sheet line by the exchange library.
//
// Master-data projects are the exchange files "*.XPLV" of the master-data
// folder, read through the file form's reader (its size limit, no DOCTYPE);
// a file it refuses is passed over. Their LB key data are compared by field.
#include <QDir>
#include <QFileInfo>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/library/A2063XmlForm.h"
#include "base/core/FolderSettings.h"
#include "base/core/Paths.h"
#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "formulas/core/FormelAuswertung.h"
#include "formulas/core/FormelCodes.h"

namespace zk::a2063 {

namespace ABFComClsLBDetail {

const QString kModul = QStringLiteral("ABFComCls");
constexpr int kDetail = 4;

// Position from 1 of the marker in header record 2 of a bill of quantities.
constexpr qint16 kKennzeichenPos = 170;

// The exchange file holds `lb`: title, key, state and version date alike.
bool LBPasst(const QString& datei, const AbfComLBKenndaten& lb) {
    AbfComPhase phase;
    AbfComValidationResults befunde;
    if (!PhaseAusDatei(datei, TraegerArt::XPLV, phase, befunde)) {
        BIBModul01::Trace1(kModul, QStringLiteral("GetLBVersionen: {1} nicht lesbar"), datei, kDetail);
        return false;
    }
    const AbfComLBKenndaten* k = phase.Header ? phase.Header->LBKenndaten.get() : nullptr;
    if (!k) return false;
    if (k->Bezeichnung != lb.Bezeichnung || k->LBKennung != lb.LBKennung) return false;
    const qint32 status = static_cast<qint32>(lb.Status);
    if (status >= 0 && status <= 2 && k->Status != lb.Status) return false;
    return k->VersionsDatum == lb.VersionsDatum;
}

// The marker of the bill of quantities `plv`; "" when there is none or it
// cannot be read.
QString LVKennzeichen(const QString& plv) {
    if (!QFileInfo(plv).isFile()) return {};
    QString datei = plv;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    if (!BIBModul01::DB_Open(datei, 102, kanal, letzter, offen)) return {};
    const QString zeichen =
        BIBModul01::DB_ReadField(kanal, kLVKopfSatz, kLVSatzLaenge, kKennzeichenPos, 1).toString();
    BIBModul01::DB_Close(kanal, offen);
    return zeichen;
}

// AmblVariablenText(variablen) split at "|" without empty parts, built
// entry by entry: only a name that holds a "|" is split itself.
QStringList Zuweisungen(const AmblVariablen& variablen) {
    QStringList liste;
    liste.reserve(static_cast<qsizetype>(variablen.size()));
    for (const auto& [name, wert] : variablen) {
        QString eintrag = name + QLatin1Char('=') + FreieFormel::ZahlAlsText(wert);
        if (name.contains(u'|'))
            liste.append(eintrag.split(u'|', Qt::SkipEmptyParts));
        else
            liste.append(std::move(eintrag));
    }
    return liste;
}

}  // namespace ABFComClsLBDetail

bool ABFComCls::IsFreieFormPosition(const AbfComLBKenndaten& lb) {
    return lb.LBKennung == u"FF" && lb.LBVersion.trimmed() == u"999" && lb.Status == AbfComLBStatus::Freigabe;
}

QString ABFComCls::GetLBVersionen(const AbfComLBKenndaten& lb) {
    using namespace ABFComClsLBDetail;
    if (IsFreieFormPosition(lb)) return {};
    if (lb.LBKennung.isEmpty() && lb.LBVersion.trimmed().toInt() == 0) return {};
    const QString stamm = folderSettings().glStmPf;
    if (stamm.trimmed().isEmpty()) return {};
    const QString ordner = BIBModul01::MitSlash(stamm);
    QDir dir(ordner);
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::CaseSensitive);
    dir.setNameFilters({QStringLiteral("*.XPLV")});
    dir.setSorting(QDir::Name);
    for (const QFileInfo& info : dir.entryInfoList()) {
        const QString name = info.fileName();
        if (!name.endsWith(u".XPLV") || name.contains(u'/') || name.contains(u'\\')) continue;
        if (info.size() == 0) continue;
        if (!LBPasst(info.filePath(), lb)) continue;
        const QString basis = name.left(name.size() - 5);
        if (LVKennzeichen(ordner + basis + QStringLiteral(".PLV")) == u"0") return ordner + basis;
    }
    return {};
}

QString ABFComCls::AmblVariablenText(const AmblVariablen& variablen) {
    QString text;
    for (const auto& [name, wert] : variablen)
        text += name + QLatin1Char('=') + FreieFormel::ZahlAlsText(wert) + QLatin1Char('|');
    return text;
}

QString ABFComCls::CheckAmblZeilenFormel(const GLTyp::FolgeZeile& zeile, const AmblVariablen& variablen) {
    const QStringView nummer = QStringView(zeile.Nummer).trimmed();
    if (nummer.isEmpty() || nummer == u"#") return {};
    const bool leerZeichen = zeile.Kennbuchstabe.isEmpty() || zeile.Kennbuchstabe == u" ";
    if (!leerZeichen || zeile.Ganzzahl != 0 || zeile.Lang1 != 0) return {};
    if (zk::QPBlank(zeile.Text)) return {};
    if (!AbfComObj_) return {};
    // The blanks the text field ends with change nothing of what is checked
    // here, nor does the order of removing the blanks and trimming.
    qsizetype ende = zeile.Text.size();
    while (ende > 0 && ende <= FreieFormel::kMaxTextLaenge && zeile.Text.at(ende - 1) == u' ') --ende;
    QString formel = QStringView(zeile.Text).first(ende).toString();
    qint16 code = 0;
    FreieFormel::FormelPruefen(formel, code);
    formel.remove(u' ');
    formel = std::move(formel).trimmed();
    if (formel.isEmpty()) return {};
    return AbfComObj_->CheckONormFormel(ABFComClsLBDetail::Zuweisungen(variablen),
                                        FreieFormel::Gross(formel));
}

}  // namespace zk::a2063
