/*
 * Registers four calculation windows with the window gallery, each under its class name with a
 * factory that builds a new window on each call. The builders fill the windows through the same
 * setters a caller would use and hand them over as owned widgets. The sheet, quantity and
 * definition samples begin their lists with an empty element because lines count from 1. The
 * quantity and definition windows share one set of global definitions, while the variables dialog
 * gets a small grid as its template.
 */
#include "formulas/gallery/FormelnGalerie.h"

#include "base/core/FieldPacking.h"
#include "formulas/ui/FormelShowFrm.h"
#include "formulas/ui/GlobVarsDefFrm.h"
#include "formulas/ui/Tq4BerFrm.h"
#include "formulas/ui/Tq4BermGlVarsFrm.h"
#include "grid/core/GridModel.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace FormelnGalerieDetail {

std::unique_ptr<QWidget> BeispielBlatt() {
    auto w = std::make_unique<Tq4BerFrm>();
    w->setProperty("FrmCap", QStringLiteral("Lohn"));
    QByteArrayList zeilen{QByteArray()};
    // The values are handed over as stored results: 2.5*3.2 = 8 and 6*1.5 = 9. L*B carries 0, as
    // this sample defines neither L nor B.
    const std::pair<const char*, double> beispiele[] = {{"2,5*3,20 ;Wand", 8}, {"(4+2)*1,5", 9}, {"L*B", 0}};
    for (const auto& [f, wert] : beispiele)
        zeilen.append(QByteArray(f).leftJustified(52, ' ') + zk::MKD(wert));
    w->Let_SS(zeilen, 3);
    return w;
}

// Each entry pairs a definition with its value. B=L*2 has to stand below L, as definitions are
// worked out from top to bottom: 4.25*2 = 8.5.
QVariantList BeispielGlobale() {
    return {QVariant(), QVariant(QVariantList{QStringLiteral("L=4,25"), 4.25}),
            QVariant(QVariantList{QStringLiteral("B=L*2"), 8.5}),
            QVariant(QVariantList{QStringLiteral("H=2,8"), 2.8})};
}

std::unique_ptr<QWidget> BeispielMenge() {
    auto w = std::make_unique<Tq4BermGlVarsFrm>();
    w->SSCol1Width = 52;
    w->SSAnzZeilen = 50;
    w->ShowMgRuRow = true;
    w->setMgRes(10);
    w->setRundung(3);
    w->setGlobVarsTab(BeispielGlobale());
    // Both lines use the definitions set just before, L*H and 2*B, and come with the value 0.
    w->setHlfBerTab({QVariant(), QVariant(QVariantList{QStringLiteral("L*H"), QString(), 0}),
                     QVariant(QVariantList{QStringLiteral("2*B ;Fenster"), QString(), 0})});
    return w;
}

std::unique_ptr<QWidget> BeispielDefinition() {
    auto w = std::make_unique<GlobVarsDefFrm>();
    w->SSCol1Width = 40;
    w->AnzZeilen = 30;
    w->setGlobVarsTab(BeispielGlobale());
    return w;
}

std::unique_ptr<QWidget> BeispielVariablen() {
    auto w = std::make_unique<FormelShowFrm>();
    // The window is the parent of the model, so the template lives as long as the dialog that
    // reads it.
    auto* vorlage = new zk::grid::GridModel(w.get());
    vorlage->setMaxCols(3);
    vorlage->setMaxRows(4);
    // The columns are mark, formula and value. Row 2 has no mark, so L*2 is not offered as a
    // variable.
    const char* zeilen[][3] = {
        {"#", "L=4,25", "4,25"}, {"", "L*2", "8,5"}, {"#", "B=L*2", "8,5"}, {"#", "H = 2,8", "2,8"}};
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c) vorlage->setText(c, r, QString::fromLatin1(zeilen[r - 1][c - 1]));
    // The dialog scans upward from the active row, so the last row has to be active for the
    // definitions above it to be found.
    vorlage->setActiveCell(2, 4);
    w->setVorlSS(vorlage);
    w->setPAnsCol(2);
    w->setPErgCol(3);
    w->setPosNrBez(QStringLiteral("Pos. 01.002"));
    w->AddZusatzVariable(QStringLiteral("LV"), 12.5, QStringLiteral("Länge der Vorlage"));
    // Formulas and values are two lists matched by position: F=G/4 belongs to 25.
    w->GlobaleVariablen({QStringLiteral("G=100"), QStringLiteral("F=G/4")}, {100, 25});
    return w;
}

}  // namespace FormelnGalerieDetail

void FormelnGalerie(zk::ShellHooks& shell) {
    namespace D = FormelnGalerieDetail;
    shell.gallery().add(QStringLiteral("Tq4BerFrm"), [] { return D::BeispielBlatt(); });
    shell.gallery().add(QStringLiteral("Tq4BermGlVarsFrm"), [] { return D::BeispielMenge(); });
    shell.gallery().add(QStringLiteral("GlobVarsDefFrm"), [] { return D::BeispielDefinition(); });
    shell.gallery().add(QStringLiteral("FormelShowFrm"), [] { return D::BeispielVariablen(); });
}
