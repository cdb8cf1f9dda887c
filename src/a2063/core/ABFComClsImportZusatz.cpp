// The LV import of an additional offer: each item finds the record of its
// number (a new position is inserted in number order), the offer's
// positions are listed on the import list, and each position keeps its
// quantity and price components per offer in its quantity-version table.
#include "a2063/core/LVImportLauf.h"
#include "a2063/core/ProjektLV.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/NumberSettings.h"
#include "base/core/Paths.h"
#include "base/core/PrintSettings.h"
#include "base/core/Rounding.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/storage/BoqLookup.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "docprint/core/PPLegendenCls.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"
#include "ui/core/InputMaskRules.h"

namespace zk::a2063 {

namespace ABFComClsImportZusatzDetail {

const QString kModul = QStringLiteral("ABFComCls");
// Upper limit for the entries of one position's version table, the base entry included.
constexpr int kEintraege = 1000;

}  // namespace ABFComClsImportZusatzDetail

void LVImportLauf::importListeStarten() {
    const auto& p = currentProject();
    // The factory may return no engine. Then druck_ stays null, the other list methods do nothing,
    // and positionen has no cancel request to check.
    druck_ = listenDruck ? listenDruck() : std::make_unique<zk::print::PrintEngine>();
    if (!druck_) return;
    const QString titel = Txt(10225) + QStringLiteral(" / ") + p.gLVKopf.waehrung;
    druck_->SetTemplateFile(BIBModul01::MitSlash(folderSettings().glExePf) +
                            printSettings().glPPDruckKopfFile + QStringLiteral(".dkf"));
    druck_->SetTemplate(QStringLiteral("Standard_02"));
    druck_->SetPlaceholders({{QStringLiteral("<Titel1>"), titel}, {QStringLiteral("<Bez>"), p.gLVBez1}});
    printSettings().gLegende = QStringLiteral("Leg_ZAExport");
    druck_->LeftMargin(90);
    PPLegendenCls legende;
    legende.SetPPReferenz(*druck_);
    BIBModul01::DruckFussInfo(*druck_, 1);
    BIBModul01::PPDruckEinstellungen(*druck_, -1, QString());
    (void)druck_->StartDoc(3, 1, titel, QStringLiteral("H"), 0);
}

void LVImportLauf::importListeZeile(const AbfComPosition& p) {
    if (!druck_) return;
    // Without a price object all amounts stay 0. Only ep is printed; the other results are needed
    // just for the call.
    double ep = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, gesamt = 0;
    if (p.PositionsPreis)
        BIBModul01::PreisAnteileRechnen(p.Menge, p.PositionsPreis->Anteil1, p.PositionsPreis->Anteil2, 0, 0,
                                        ep, s1, s2, s3, s4, gesamt);
    const auto& zahlen = numberSettings();
    druck_->SetFont(std::nullopt, 10);
    druck_->PrintText(0, p.PosNr.trimmed(), 1, false, -1, 0, QString());
    druck_->PrintText(330, p.TextDaten ? p.TextDaten->Kurztext : QString(), 1, true, -1, 0, QString());
    druck_->PrintText(580, InputMaskRules::FormatZahl(p.Menge, zahlen.gFmtLVZusatzLeer), 2, false, -1, 0,
                      QString());
    druck_->PrintText(600, p.Einheit, 1, false, -1, 0, QString());
    druck_->PrintText(1180, InputMaskRules::FormatZahl(ep, zahlen.gFmtLVPreisLeer), 2, true, -1, 0,
                      QString());
}

// Releasing the engine at the end makes a second call harmless, as each list method returns early
// on a null druck_.
void LVImportLauf::importListeBeenden() {
    if (!druck_) return;
    druck_->EndDoc();
    druck_->ShowViewer(true);
    druck_.reset();
}

// Loads or creates the record for the item in satz_ and returns its number; 0 tells positionen to
// skip the item. For positions it also updates the version table, while the record itself is
// written later by texte().
qint32 LVImportLauf::zusatzPlatzieren(const AbfComPosition& p) {
    using namespace ABFComClsImportZusatzDetail;
    const auto kopf = e_.AbfComPhase_->Header ? e_.AbfComPhase_->Header->Zusatzangebote.GetItem(0) : nullptr;
    const qint32 h = kopf ? kopf->Nummer : 0;
    const qint32 angebot = p.Zusatzangebot;
    // Kinds 5 and 6 must belong to the header's offer: with header offer 3 an item of offer 2 is
    // skipped. Structure levels pass whatever offer they name.
    if (h != angebot && (p.Art == 5 || p.Art == 6)) return 0;
    QString nummer = p.PosNr;
    qint32 letzter = 0;
    qint32 nr = BIBModul01::PLV_PositionSuchen(nummer, currentProject().gProjekt, -1, letzter);
    // A result below the first position record counts as not found and leads to the insertion of a
    // new position.
    if (nr >= kLVErsterPositionsSatz) {
        QByteArray b(kLVSatzLaenge, '\0');
        if (!zk::storage::GetRecord(plv_.kanal, nr, b).ok())
            throw ImportFehler{aktuellePosition_, LVDatei(currentProject().gProjekt, QStringLiteral(".PLV"))};
        // The stored record replaces the cleared one completely, so positionFuellen alters only
        // the fields it sets and the existing quantity and components are kept.
        satz_ = GLTyp::LVPosSatz::fromBytes(b);
    } else {
        satz_.PosNr = BIBModul01::PadRight(p.PosNr.left(14), 14);
        // If the engine offers no step for inserting, the result is 0 and the item is skipped.
        // After an insertion the last record number is read again into plv_.letzterSatz.
        nr = e_.schritte().neuePosition ? e_.schritte().neuePosition(plv_.kanal, satz_.PosNr) : 0;
        neuePosition_ = true;
        if (nr < 1) return 0;
        (void)BIBModul01::DB_GetIndex(plv_.letzterSatz, plv_.kanal);
    }
    if (p.Art != 5) return nr;
    importListeZeile(p);
    // Tests the code of the stored record, not the kind of the item: a record that is a structure
    // level gets no version table, although the item is already on the import list.
    if (!satz_.Kenn.trimmed().isEmpty()) return nr;
    std::vector<GLTyp::ZahlenSatz> tabelle;
    // A position without a table gets its first entry from the record's own quantity and
    // components, so these values are kept beside those of the offer.
    if (satz_.Feld349 < 1) {
        GLTyp::ZahlenSatz erster;
        GLTyp::ZahlenSatzLeeren(erster);
        erster.Angebot = 1;
        erster.Menge = satz_.Menge;
        erster.Anteil1 = satz_.Anteil1;
        erster.Anteil2 = satz_.Anteil2;
        erster.Anteil3 = satz_.Anteil3;
        erster.Anteil4 = satz_.Anteil4;
        tabelle.push_back(erster);
    } else if (!e_.schritte().mengenVersionenLesen(satz_, plt_.kanal, plt_.letzter, tabelle)) {
        throw ImportFehler{aktuellePosition_, Txt(96105)};
    }
    // Entry j (from 1) belongs to offer j - 1; the offer's entry is looked
    // up from the second on, else its own place, else a new one.
    int ziel = -1;
    for (size_t j = 1; j < tabelle.size(); ++j)
        if (tabelle[j].Angebot - 1 == angebot) {
            ziel = int(j);
            break;
        }
    // The offer's own place is index angebot. If offer 3 meets a table with one entry, the next
    // line picks index 3 and the table grows to four. If another offer occupies that place, the
    // new entry is appended at the end.
    if (ziel < 0 && size_t(angebot) < tabelle.size() && tabelle[size_t(angebot)].Angebot == 0) ziel = angebot;
    if (ziel < 0 && size_t(angebot) >= tabelle.size() && angebot < kEintraege) ziel = angebot;
    if (ziel < 0) {
        // A full table cannot take another offer: the user gets a message, the item is skipped and
        // the loop carries on with the next one.
        if (tabelle.size() >= size_t(kEintraege)) {
            zk::MsgBox(AppHelper::FillPlaceholders(Txt(86605), {p.PosNr.trimmed()}), MsgStyle::vbCritical,
                       Txt(1110));
            return 0;
        }
        ziel = int(tabelle.size());
    }
    if (size_t(ziel) >= tabelle.size()) {
        GLTyp::ZahlenSatz frei;
        GLTyp::ZahlenSatzLeeren(frei);
        tabelle.resize(size_t(ziel) + 1, frei);
    }
    // This reference is valid only until the table is resized again, so all writes through it must
    // stay above the second resize.
    GLTyp::ZahlenSatz& e = tabelle[size_t(ziel)];
    GLTyp::ZahlenSatzLeeren(e);
    // Stored one higher than the offer number, matching the search above: offer 2 is stored as 3
    // and found again by 3 - 1.
    e.Angebot = static_cast<qint16>(angebot + 1);
    e.Stand = static_cast<qint16>(p.ZusatzangebotsStand);
    e.Menge = p.Menge;
    const AbfComPositionPreis* pr = p.PositionsPreis.get();
    // A position without price object, or with flag 33, keeps components 0.
    if (!p.Merkmal33 && pr) {
        e.Anteil1 = pr->Anteil1;
        e.Anteil2 = pr->Anteil2;
    }
    // The table covers the base entry and every register row up to registerGrenze_. With a limit
    // of 5 a table of three entries grows to six; with -1 the minimum is one.
    const size_t anzahl = std::max<size_t>(tabelle.size(), size_t(std::max(registerGrenze_ + 1, 1)));
    if (tabelle.size() < anzahl) {
        GLTyp::ZahlenSatz frei;
        GLTyp::ZahlenSatzLeeren(frei);
        tabelle.resize(anzahl, frei);
    }
    if (!e_.schritte().mengenVersionenSchreiben(satz_, tabelle, plt_.kanal, plt_.letzter))
        throw ImportFehler{aktuellePosition_, Txt(96105)};
    return nr;
}

}  // namespace zk::a2063
