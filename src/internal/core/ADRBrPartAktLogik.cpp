#include "internal/core/ADRBrPartAktLogik.h"

#include "addresses/core/ADRV3Cls.h"
#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"

ADRBrPartAktLogik::ADRBrPartAktLogik() {
    grid_.setMaxCols(4);
    grid_.setMaxRows(0);
    const struct {
        const char* kopf;
        double breite;
    } spalten[] = {// the date column wider than designed, so a date shows whole
                   {"Nr", 6},
                   {"Firma", 20},
                   {"Name", 20},
                   {"Stichtag", 12}};
    for (int c = 1; c <= 4; ++c) {
        grid_.setText(c, 0, QString::fromUtf8(spalten[c - 1].kopf));
        grid_.setColWidth(c, spalten[c - 1].breite);
    }
    zk::grid::ColumnFormat datum;
    datum.cellType = zk::grid::CellType::Date;
    grid_.setColFormat(4, datum);
    grid_.setRowHeightTwips(0, zk::grid::kDefaultRowHeightTwips * 1.1);
    grid_.setLockColours(true);
}

void ADRBrPartAktLogik::Laden() { Laden(adr_ ? adr_->GetAllPartners() : QList<zk::adr::PartnerEintrag>{}); }

void ADRBrPartAktLogik::Laden(const QList<zk::adr::PartnerEintrag>& partner) {
    grid_.setMaxRows(0);
    const QString stichtag = BIBModul01::NumToDate(zk::Date2Num() - 183);
    for (int i = 1; i < partner.size(); ++i) {
        const zk::adr::PartnerEintrag& p = partner.at(i);
        bool da = false;
        for (int r = 1; r <= grid_.maxRows() && !da; ++r) da = grid_.text(2, r) == p.company;
        if (da) continue;
        const int r = grid_.maxRows() + 1;
        grid_.setMaxRows(r);
        grid_.setText(1, r, p.nr);
        grid_.setText(2, r, p.company);
        grid_.setText(3, r, p.name);
        grid_.setText(4, r, stichtag);
    }
    if (grid_.maxRows() > 0) grid_.setLocked({1, 1, 3, grid_.maxRows()}, true);
}

QList<zk::intern::PartnerStichtag> ADRBrPartAktLogik::Tabelle() const {
    QList<zk::intern::PartnerStichtag> t;
    for (int r = 1; r <= grid_.maxRows(); ++r) t.push_back({grid_.text(2, r), grid_.text(4, r)});
    return t;
}

bool ADRBrPartAktLogik::Ausfuehren(const QString& caption, const Fortschritt& fortschritt) {
    entfernt_ = gesperrt_ = 0;
    if (!adr_) return false;
    const QList<zk::intern::PartnerStichtag> tabelle = Tabelle();
    zk::print::PrintEngine pp;
    QString vorlage = QStringLiteral("Standard_01"), firma, kopfText, projBez1, projBez2;
    BIBModul01::DruckKopfVorlage(pp, caption, QString(), vorlage, firma, kopfText, projBez1, projBez2, 0);
    BIBModul01::PPDruckEinstellungen(pp, 0, QString());
    if (!pp.StartDoc(3, 1, QStringLiteral("Protokoll Partnerwartung"), QStringLiteral("H"), 0)) return false;
    // The caller's current address is read again after the run.
    QString aktuell = adr_->Nr();
    adr_->GetIndexADR();
    const qint32 letzter = adr_->Ind();
    if (fortschritt) fortschritt(ADRV3Cls::FirstSatz(), letzter, ADRV3Cls::FirstSatz());
    for (qint32 d = ADRV3Cls::FirstSatz(); d <= letzter; ++d) {
        qint32 n = d;
        adr_->GetADR(n);
        if (fortschritt) fortschritt(ADRV3Cls::FirstSatz(), letzter, d);
        switch (zk::intern::WartePartner_Branchen(*adr_, d, tabelle, pp)) {
            case zk::intern::PartnerWartung::Entfernt: ++entfernt_; break;
            case zk::intern::PartnerWartung::Gesperrt: ++gesperrt_; break;
            default: break;
        }
    }
    if (fortschritt) fortschritt(0, 0, -1);
    if (qint32 n = zk::QPTrim(aktuell).isEmpty() ? 0 : adr_->SucheADR(aktuell); n > 0) adr_->GetADR(n);
    pp.EndDoc();
    pp.ShowViewer(true);
    return true;
}
