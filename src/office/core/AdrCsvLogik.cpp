// The field-mapping dialog: loading, the header of the source file, the
// profiles, the results and the remembered mapping.
#include "office/core/AdrCsvLogik.h"

#include <memory>

#include <utility>

#include <QFileInfo>

#include "base/core/AnsiCodec.h"
#include "base/core/IniFile.h"
#include "base/core/ModalParameters.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Registry.h"
#include "base/workbook/Workbook.h"
#include "office/core/AdrCsvText.h"
#include "office/core/ExImFeldTabelle.h"
#include "office/core/ExImTextDatei.h"
#include "office/core/ExcelMappe.h"
#include "ui/core/MessageBoxParams.h"

namespace zk::office {

namespace AdrCsvLogikDetail {

// Carries the state of a mapping dialog from its parameters to its results. Laden takes the
// parameters over, Aufsetzen resets the state from them, and KopfLesen fetches the captions of the
// chosen file. From then on the two lists in List1 are the mapping itself: profiles, Ergebnis and
// ZuordnungWert are all derived from them, and on import a left line counts as paired when its
// text contains kPaar. Richtung and ExImArt must be set first, because they select the branch
// taken and the names of the settings. Schliessen hands everything back through gParameter.
const QString kAbschnitt = QStringLiteral("Feldzuordnung");
const QString kTyp = QStringLiteral("Typ");
// Saving and opening a profile both build their keys from this text plus a number, as in
// "Feldzuordnungen Nr 0"; a changed text would leave the pairs of profiles already saved unfound.
const QString kZeile = QStringLiteral("Feldzuordnungen Nr ");
constexpr int kKopfSpalten = 256;

// Keeps order and count, so an entry stays at the place of its field.
QVariantList Liste(const std::vector<QVariant>& werte) { return {werte.begin(), werte.end()}; }

}  // namespace AdrCsvLogikDetail

void AdrCsvLogik::Laden() {
    const auto& p = modalParameters().gParameter;
    const auto richtung = static_cast<qint16>(p[1].toInt());
    const QStringList namen = p[3].toStringList();
    const QStringList typen = p[4].toStringList();
    const auto art = static_cast<qint16>(p[5].toInt());
    // Only after the copies above: p refers to gParameter itself, so emptying it earlier would
    // leave nothing to read.
    BIBModul01::MsgBoxParamLoeschen();
    Aufsetzen(richtung, namen, typen, art);
    LetzteZuordnung = BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, programIdentity().gProgramKey,
                                               EinstellungName(ExImArt, Richtung), QString())
                          .toString();
    LetzteSpalten.clear();
    if (Richtung == 0) {
        const QString spalten =
            BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, programIdentity().gProgramKey,
                                     SpaltenEinstellungName(ExImArt), QString())
                .toString();
        // Splitting an empty text would give a list of one empty name, which would no longer count
        // as "no columns known".
        if (!spalten.isEmpty()) LetzteSpalten = spalten.split(QLatin1Char('\t'));
    }
}

// Gives each field one empty place in the three value lists. The file name, its header, the e-mail
// box and the remembered mapping are not reset here.
void AdrCsvLogik::Aufsetzen(qint16 richtung, const QStringList& feldNamen, const QStringList& feldTypen,
                            qint16 art) {
    Richtung = richtung;
    FeldNamen = feldNamen;
    FeldTypen = feldTypen;
    ExImArt = art;
    const auto n = static_cast<size_t>(FeldNamen.size());
    VonWerte.assign(n, QVariant());
    BisWerte.assign(n, QVariant());
    ZusatzWerte.assign(n, QVariant());
    SortFeld.clear();
    OkGedrueckt = false;
    ErstAktivierung = true;
    FokusLinks = true;
    MaxFeldLaenge = 0;
    List1[kLinks].clear();
    List1[kRechts].clear();
}

QString AdrCsvLogik::Titel() const { return FensterTitel(ExImArt, Richtung); }

QString AdrCsvLogik::EinstellungName(int art, int richtung) {
    return QString::number(art) + (richtung == 0 ? QStringLiteral("ImField") : QStringLiteral("ExField"));
}

QString AdrCsvLogik::SpaltenEinstellungName(int art) {
    return EinstellungName(art, 0) + QStringLiteral("Spalten");
}

QString AdrCsvLogik::KopfLesen() {
    // Cleared before anything can fail, so that no caption or workbook of a previously chosen file
    // outlives an unsuccessful read.
    KopfZeile.clear();
    Preisblatt = false;
    Vorgelesen = {};
    // The part after the last dot decides, in any case: "Preise.2.xlsx" is read as a workbook.
    const QString ext = QFileInfo(DateiName).suffix().toUpper();
    if (ext == QStringLiteral("XLS") || ext == QStringLiteral("XLSX")) {
        // Taken before the read and compared with a second one after it: if the file changed in
        // between, Vorgelesen stays empty.
        const modExpImp::DateiStand vorher = modExpImp::DateiStand::Von(DateiName);
        // Shared ownership, because Vorgelesen may keep the workbook beyond this call.
        auto gelesen = std::make_shared<modExpImp::ExcelMappe>();
        modExpImp::ExcelMappe& mappe = *gelesen;
        const workbook::WorkbookResult r =
            workbook::ReadWorkbook(DateiName, mappe.buch, workbook::DateCells::AsDates);
        if (!r) return Txt(98012) + QStringLiteral("\n\n") + r.message;
        mappe.datei = DateiName;
        // Read as the run reads it: the run takes it while the file stands so.
        if (modExpImp::DateiStand::Von(DateiName) == vorher) Vorgelesen = {gelesen, vorher};
        Preisblatt = ExImArt == 200 && BIBModul01::ExcelPreisblattPruefen(mappe);
        const workbook::Sheet* blatt = std::as_const(mappe).aktiv();
        if (!blatt) return {};
        for (int c = 0; c < AdrCsvLogikDetail::kKopfSpalten; ++c) {
            const QString wert = modExpImp::ZellText(blatt->cell(0, c));
            if (wert.isEmpty()) break;
            // Each caption is followed by a Tab, the last one too. Even a single column therefore
            // contains a Tab, and a ";" inside a caption does not split it.
            KopfZeile += wert + QLatin1Char('\t');
        }
        return {};
    }
    // A text file that cannot be read gives no columns. Its header is read
    // as the run reads it: the byte-order mark skipped, in the file's encoding.
    TextLeser leser;
    if (!leser.oeffnen(DateiName)) return {};
    QString kopf, fehler;
    if (leser.naechste(kopf, fehler) == TextLeser::Ergebnis::Zeile) KopfZeile = kopf;
    return {};
}

bool AdrCsvLogik::ProfilSpeichern(const QString& pfad) const {
    namespace D = AdrCsvLogikDetail;
    std::optional<IniFile> ini = IniFile::fromFile(pfad);
    if (!ini) return false;
    // The section anew: no key of an earlier, longer profile stays behind.
    ini->removeSection(D::kAbschnitt);
    // After the first failed write the remaining ones are skipped and the file is not saved.
    bool ok = ini->setValue(D::kAbschnitt, D::kTyp, QString::number(ExImArt));
    if (Richtung == 1) {
        const ListenZeilen& r = List1[kRechts];
        for (size_t i = 0; i < r.size(); ++i)
            ok = ok && ini->setValue(D::kAbschnitt, D::kZeile + QString::number(i),
                                     r[i].text + QLatin1Char(' ') + kPaar + QLatin1Char(' ') + r[i].text);
    } else {
        const ListenZeilen& l = List1[kLinks];
        for (size_t i = 0; i < l.size(); ++i)
            if (l[i].text.contains(kPaar))
                ok = ok && ini->setValue(D::kAbschnitt, D::kZeile + QString::number(i), l[i].text);
    }
    return ok && ini->save(pfad);
}

bool AdrCsvLogik::ProfilOeffnen(const QString& pfad) {
    namespace D = AdrCsvLogikDetail;
    using AdrCsvText::Gross;
    const std::optional<IniFile> ini = IniFile::fromFile(pfad);
    if (!ini) return false;
    const auto lesen = [&](const QString& key) {
        // A missing key reads as empty text. It then holds no pair mark and is skipped, and a
        // missing kind counts as another kind.
        return ini->value(D::kAbschnitt, key).value_or(QString()).left(kProfilWertLaenge).trimmed();
    };
    if (lesen(D::kTyp) != QString::number(ExImArt)) return true;
    ListenZeilen& links = List1[kLinks];
    ListenZeilen& rechts = List1[kRechts];
    const auto gleich = [](const ListenZeile& z, const QString& teil) {
        // Only the list's side is folded here; the text compared with it must already be trimmed
        // and upper-cased.
        return Gross(z.text.trimmed()) == teil;
    };
    for (int n = 0; n <= kProfilSchluessel; ++n) {
        const QString zeile = Gross(lesen(D::kZeile + QString::number(n)));
        const qsizetype at = zeile.indexOf(kPaar);
        if (at < 0) continue;
        const QString feld = zeile.left(at).trimmed();
        if (Richtung == 1) {
            for (size_t i = 0; i < links.size();) {
                if (!gleich(links[i], feld)) {
                    ++i;
                    continue;
                }
                // Copied before the erase removes the source line. The index then stays, since the
                // next line has moved into this place. Chosen fields are appended in key order,
                // which becomes the output order.
                rechts.push_back({links[i].text, links[i].daten, false});
                links.erase(links.begin() + static_cast<qsizetype>(i));
            }
            continue;
        }
        // "NAME <==> KUNDE" has the mark at 5: the five characters before it trim to "NAME", and
        // the text from 9 on trims to "KUNDE".
        const QString spalte = zeile.mid(at + kPaar.size()).trimmed();
        const auto l =
            std::find_if(links.begin(), links.end(), [&](const ListenZeile& z) { return gleich(z, feld); });
        const auto r = std::find_if(rechts.begin(), rechts.end(),
                                    [&](const ListenZeile& z) { return gleich(z, spalte); });
        // A field already paired is not found, as its line holds more than its name, so existing
        // pairs stay. A pair whose field or column is absent is passed over.
        if (l != links.end() && r != rechts.end())
            ZuordnungBearbeiten(static_cast<int>(l - links.begin()), static_cast<int>(r - rechts.begin()), 2);
    }
    SchalterSetzen();
    return true;
}

// With nothing mapped the result is one empty element, not an empty list. Import lines keep their
// blanks, export lines are trimmed.
QStringList AdrCsvLogik::Ergebnis() const {
    QStringList ergebnis;
    if (Richtung == 1) {
        for (const ListenZeile& z : List1[kRechts]) ergebnis << z.text.trimmed();
    } else {
        for (const ListenZeile& z : List1[kLinks])
            if (z.text.contains(kPaar)) ergebnis << z.text;
    }
    ergebnis << QString();
    return ergebnis;
}

QString AdrCsvLogik::ZuordnungWert() const {
    const QChar tab = QLatin1Char('\t');
    QString wert;
    if (Richtung == 1) {
        for (const ListenZeile& z : List1[kRechts]) {
            // Compared exactly, unlike in a profile. With the fields Nr, Name, Ort and the chosen
            // lines Ort, Nr the value is "2", Tab, "0", Tab; a text not among the fields is left
            // out.
            const qsizetype at = FeldNamen.indexOf(z.text);
            if (at >= 0) wert += QString::number(at) + tab;
        }
    } else {
        const ListenZeilen& l = List1[kLinks];
        for (size_t i = 0; i < l.size(); ++i)
            if (l[i].text.contains(kPaar))
                wert += QString::number(i) + tab + QString::number(l[i].daten) + tab;
    }
    return wert;
}

void AdrCsvLogik::Schliessen() {
    auto& p = modalParameters().gParameter;
    // Without confirmation the registry is not written, so the mapping remembered earlier remains.
    if (!OkGedrueckt) {
        p[1] = false;
        return;
    }
    // An empty value deletes the setting.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, programIdentity().gProgramKey,
                             EinstellungName(ExImArt, Richtung), ZuordnungWert());
    // Beside an import's mapping the columns it was made for, so that the
    // next file is paired by column name.
    if (Richtung == 0)
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, programIdentity().gProgramKey,
                                 SpaltenEinstellungName(ExImArt), DateiSpalten.join(QLatin1Char('\t')));
    p[1] = true;
    p[2] = Ergebnis();
    p[3] = DateiName;
    p[4] = AdrCsvLogikDetail::Liste(VonWerte);
    p[5] = AdrCsvLogikDetail::Liste(BisWerte);
    p[6] = FeldTypen;
    p[7] = AdrCsvLogikDetail::Liste(ZusatzWerte);
    p[8] = SortFeld;
    p[9] = Email;
}

}  // namespace zk::office
