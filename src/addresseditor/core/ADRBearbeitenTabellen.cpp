#include "addresseditor/core/ADRBearbeitenTabellen.h"

namespace ADRBearbeitenTabellen {

const QList<EditModeZeile>& EditModeControls() {
    using S = Schalter;
    static const QList<EditModeZeile> zeilen = {
        {QStringLiteral("menB(0)"), S::Aktiv},
        {QStringLiteral("menB(1)"), S::Aktiv},
        {QStringLiteral("menB(3)"), S::Aktiv},
        {QStringLiteral("menB(8)"), S::Aktiv},
        {QStringLiteral("menB(10)"), S::Aktiv},
        {QStringLiteral("menExportImport(0)"), S::Aktiv},
        {QStringLiteral("menXMLExportImport(0)"), S::Aktiv},
        {QStringLiteral("menDatAus(3)"), S::Aktiv},
        {QStringLiteral("menDatAus(5)"), S::Aktiv},
        {QStringLiteral("menDatAus(7)"), S::Aktiv},
        {QStringLiteral("ID_Del"), S::Aktiv},
        {QStringLiteral("ID_New"), S::Aktiv},
        {QStringLiteral("ID_Copy"), S::Aktiv},
        {QStringLiteral("Im"), S::Schreiben},
        {QStringLiteral("Cmd0"), S::Aktiv},
        {QStringLiteral("CSCmd"), S::Aktiv},
        {QStringLiteral("Chk1"), S::Aktiv},
        {QStringLiteral("CmbAdrArt"), S::Aktiv},
        {QStringLiteral("TX"), S::Schreiben},
        {QStringLiteral("Im1"), S::Schreiben},
        {QStringLiteral("It"), S::Schreiben},
        {QStringLiteral("Im2"), S::Schreiben},
        {QStringLiteral("Im3"), S::Schreiben},
        {QStringLiteral("TaBaAnspPers"), S::Aktiv},
        {QStringLiteral("CmdAnspZuo"), S::Aktiv},
        {QStringLiteral("CmdAnspAnm"), S::Aktiv},
        {QStringLiteral("It4"), S::Schreiben},
        {QStringLiteral("Frm5(0)"), S::Aktiv},
        {QStringLiteral("Frm5(1)"), S::Aktiv},
        {QStringLiteral("Im5"), S::Schreiben},
        {QStringLiteral("Cmb5"), S::Schreiben},
        {QStringLiteral("CmdKontAnm"), S::Aktiv},
    };
    return zeilen;
}

QStringList TabControls(int tab) {
    switch (tab) {
        case 0: return {QStringLiteral("Im")};
        case 1: return {QStringLiteral("TX"), QStringLiteral("Im1")};
        case 2: return {QStringLiteral("SSBra"), QStringLiteral("It"), QStringLiteral("Im2")};
        case 3: return {QStringLiteral("SSAnsp"), QStringLiteral("Im3")};
        case 4: return {QStringLiteral("SSwAdr"), QStringLiteral("It4")};
        case 5: return {QStringLiteral("SSKont"), QStringLiteral("Im5"), QStringLiteral("Cmb5")};
        default: return {};
    }
}

QStringList AlleTabControls() {
    QStringList alle;
    for (int tab = 0; tab <= 5; ++tab) alle << TabControls(tab);
    return alle;
}

QString ZahlungsFormat(int index) {
    if (index >= 3 && index <= 5) return QStringLiteral("#,0;;\\ \\");
    if (index >= 6 && index <= 8) return QStringLiteral("#,0.00;;\\ \\");
    return {};
}

zk::grid::EditColumnTable BraEditSpalten() {
    zk::grid::EditColumnTable t;
    t.spalten = {{}, {QStringLiteral("A"), 6, {}}};
    return t;
}

zk::grid::EditColumnTable wAdrEditSpalten() {
    zk::grid::EditColumnTable t;
    t.spalten = {{}, {QStringLiteral("A"), 10, {}}, {QStringLiteral("a"), 30, {}}};
    return t;
}

}  // namespace ADRBearbeitenTabellen
