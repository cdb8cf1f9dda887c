/*
 * Registers sample windows of the address management under their class names, so that the gallery
 * can show them without an address store. What is handed over are factories, and each call of one
 * builds a fresh window. The factories write invented data straight into the logic objects, grids
 * and boxes instead of going through the opening routines. For the main window the order matters:
 * the mask and grids are filled first, then copied into the controls.
 */
#include "addresseditor/gallery/AdressverwaltungGalerie.h"

#include "addresseditor/ui/ADRBearbeitenFrm.h"
#include "addresseditor/ui/ADRBranchenBearbFrm.h"
#include "addresseditor/ui/ADRKontAbfraFrm.h"
#include "addresseditor/ui/ADRTelNrFrm.h"
#include "addresseditor/ui/ADRZuOrdFrm.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace AdressverwaltungGalerieDetail {

// The window with a sample address, without a register.
std::unique_ptr<QObject> Fenster() {
    // Form_Open is not called here, so the window keeps the state its constructor leaves: no
    // record is loaded and the commands that wait for the store stay off.
    auto frm = std::make_unique<ADRBearbeitenFrm>();
    AdressMaske& m = frm->logik().maske;
    m.LMatch = m.LD0 = QStringLiteral("MUSTERBAU");
    const char* felder[] = {"K-1001",
                            "ATU12345678",
                            "Firma",
                            "Musterbau GmbH",
                            "Hoch- und Tiefbau",
                            "",
                            "Hauptstraße 12",
                            "",
                            "5020",
                            "Salzburg",
                            "+43 (662) 123456 - 12",
                            "",
                            "+43 (662) 123456 - 99",
                            "office@musterbau.at",
                            "www.musterbau.at",
                            "AT"};
    // The list follows the index of the Im boxes: felder[8] "5020" lands in Im(8), felder[15] "AT"
    // in Im(15). fromUtf8 is needed for texts such as "Hauptstraße".
    for (int i = 0; i < 16; ++i) m.Im[static_cast<std::size_t>(i)] = QString::fromUtf8(felder[i]);
    m.L11 = QStringLiteral("Österreich");
    m.LD1 = QStringLiteral("Musterbau GmbH 5020 Salzburg");
    m.TX = QStringLiteral("Zahlt pünktlich.\n{[Achtung]Nur nach Terminvereinbarung liefern}");
    // The warning is written out by hand to match the bracketed part of the note above, since no
    // record is shown through the logic that would fill it.
    m.Warnung = QStringLiteral(" Achtung: Nur nach Terminvereinbarung liefern");
    m.WarnungRot = true;
    frm->logik().SSBra.setText(1, 1, QStringLiteral("000010"));
    frm->logik().SSBra.setText(2, 1, QStringLiteral("Baumeister"));
    frm->logik().SSAnsp.setText(1, 1, QStringLiteral("Herr Hans Maier"));
    // Filling maske alone changes nothing visible; this call copies it into the controls and has
    // to come after the last assignment to it.
    frm->AnzeigeAuffrischen();
    return frm;
}

// The store the branch editor of the gallery works on, never opened.
struct BranchenSpeicher {
    // The store sits in a base class of its own because bases are constructed in the order they
    // are listed: adr exists before ADRBranchenBearbFrm receives it and is destroyed after that
    // window. As a plain member of BranchenFenster it would be built too late.
    ADRV3Cls adr;
};

// The branch editor with a sample directory.
class BranchenFenster : private BranchenSpeicher, public ADRBranchenBearbFrm {
public:
    BranchenFenster() : ADRBranchenBearbFrm(BranchenSpeicher::adr) {
        zk::grid::GridModel& g = logik().SS;
        const char* zeilen[][3] = {{"AB1", "Baumeister", "Hoch- und Tiefbau"},
                                   {"DA2", "Dachdecker", ""},
                                   {"EL3", "Elektroinstallation", "nur Gewerbe"},
                                   {"TI4", "Tischlerei", ""}};
        g.setMaxRows(4);
        // Grid columns and rows count from 1, the array from 0: column 2 of row 3 takes
        // zeilen[2][1], "Elektroinstallation".
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 3; ++c) g.setText(c, r, QString::fromUtf8(zeilen[r - 1][c - 1]));
        g.setActiveCell(1, 1);
        // The two edit fields are filled by hand with columns 2 and 3 of the active row 1, so grid
        // and fields agree.
        Im0->setBoxText(QStringLiteral("Baumeister"));
        Tx->setPlainText(QStringLiteral("Hoch- und Tiefbau"));
    }
};

// The contact query with sample rows.
std::unique_ptr<QObject> KontaktAbfrage() {
    auto frm = std::make_unique<ADRKontAbfraFrm>();
    zk::grid::GridModel& g = frm->logik().SS;
    g.setMaxRows(2);
    const char* zeilen[][18] = {
        {"MUSTERBAU", "Musterbau GmbH", "Hoch- und Tiefbau", "5020", "Salzburg", "+43 662 123456",
         "03.04.2024", "09:15", "Angebot Dach", "Herr Maier", "TST", "Telefon", "offen", "10.04.2024",
         "10:00", "Herr Maier", "Besuch", "Rückruf wegen Termin"},
        {"HUBER", "Huber KG", "", "4020", "Linz", "+43 732 98765", "05.04.2024", "14:30", "Rechnung",
         "Frau Huber", "TST", "Brief", "erledigt", "", "", "", "", ""}};
    // Both rows must supply all 18 columns; the second ends in five empty texts for columns 14 to
    // 18. The cell (18, 1) takes zeilen[0][17], "Rückruf wegen Termin".
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 18; ++c) g.setText(c, r, QString::fromUtf8(zeilen[r - 1][c - 1]));
    frm->Im1[0]->setBoxText(QStringLiteral("A"));
    frm->Im1[1]->setBoxText(QStringLiteral("ZZZ"));
    return frm;
}

// The windows of the contacts and the branch directory.
void KontakteGalerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("ADRKontAbfraFrm"), &AdressverwaltungGalerieDetail::KontaktAbfrage);
    shell.gallery().add(QStringLiteral("ADRBranchenBearbFrm"),
                        [] { return std::make_unique<AdressverwaltungGalerieDetail::BranchenFenster>(); });
}

}  // namespace AdressverwaltungGalerieDetail

void AdressverwaltungGalerie(zk::ShellHooks& shell) {
    AdressverwaltungGalerieDetail::KontakteGalerie(shell);
    shell.gallery().add(QStringLiteral("ADRBearbeitenFrm"), &AdressverwaltungGalerieDetail::Fenster);
    shell.gallery().add(QStringLiteral("ADRTelNrFrm"), [] {
        auto frm = std::make_unique<ADRTelNrFrm>();
        frm->setTelNr(QStringLiteral("+43 (662) 123456 - 12"));
        return frm;
    });
    shell.gallery().add(QStringLiteral("ADRZuOrdFrm"), [] {
        const QList<ADRZuordnung::ZuordZeile> zeilen = {
            {QStringLiteral("Kundengruppe"), {QStringLiteral("Privat"), QStringLiteral("Gewerbe")}},
            {QStringLiteral("Region"),
             {QStringLiteral("Nord"), QStringLiteral("Süd"), QStringLiteral("West")}}};
        // Only the first three of the eleven numbers are given; the other eight are initialised to
        // 0.
        const std::array<qint16, 11> zuo{0, 2, 3};
        return std::make_unique<ADRZuOrdFrm>(zeilen, zuo);
    });
}
