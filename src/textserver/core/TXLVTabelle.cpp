/*
 * Reads a chain of table lines from the project's files and writes it as a four-column table into
 * a text-server document. Zeilen() finds the chain's head through TXLVKopf and decodes each line
 * into a fixed-width record. Einfuegen() goes through these records twice: first to count the rows
 * the table needs, then to fill and format the cells. Both passes have to skip rule lines and stop
 * at the end line in the same way, or the rows would not fit the table.
 */
#include "textserver/core/TXLVTabelle.h"

#include <QFile>
#include <QStringList>

#include <cmath>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/records/BillTableRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/RecordFileStore.h"
#include "textserver/core/TXLVKopf.h"
#include "textserver/core/TextServer.h"
#include "ui/core/Desktop.h"

namespace zk::textserver::TXLVTabelle {

namespace TXLVTabelleDetail {

constexpr qint16 kZeilenBreite = GLTyp::LVTabellenZeile::kSize;
constexpr int kSpalten = 4;
constexpr qint16 kErsteZeilen = 100;  // the list grows with the chain

QString OhneBlanks(const QString& s) {
    qsizetype a = 0;
    qsizetype e = s.size();
    while (a < e && s.at(a) == QLatin1Char(' ')) ++a;
    while (e > a && s.at(e - 1) == QLatin1Char(' ')) --e;
    return s.mid(a, e - a);
}

// Cuts blanks and 0 characters at the right only, so that leading blanks, and with them the
// indentation of a name, stay.
QString RechtsGetrimmt(QString s) {
    qsizetype e = s.size();
    while (e > 0 && (s.at(e - 1) == QLatin1Char(' ') || s.at(e - 1) == QChar(0))) --e;
    s.truncate(e);
    return s;
}

// Exactly one "-" between blanks makes a rule line; a name such as "--" is an ordinary row.
bool IstLinie(const GLTyp::LVTabellenZeile& z) { return OhneBlanks(z.Name) == QLatin1String("-"); }

// The table ends before a name of nothing but 0 characters (and blanks).
bool IstEnde(const GLTyp::LVTabellenZeile& z) {
    // The first test keeps a name of blanks only from ending the table: it is empty without its
    // blanks, and so counts as a row with an empty name.
    return !OhneBlanks(z.Name).isEmpty() && zk::QPTrim(z.Name).isEmpty();
}

QString Spalte(const GLTyp::LVTabellenZeile& z, int spalte) {
    switch (spalte) {
        case 1: return RechtsGetrimmt(z.Name);
        case 2: return z.Wert1.trimmed();
        case 3: return z.Wert2.trimmed();
        default: return z.Wert3.trimmed();
    }
}

// Round half to even, as the widths are rounded.
int Gerundet(double v) { return int(std::nearbyint(v)); }

}  // namespace TXLVTabelleDetail

int TabellenNummer(qint16 id) {
    if (id == kSummenFeld) return kSummenTabelle;
    if (id == kAbrechnungsFeld) return kAbrechnungsTabelle;
    return 0;
}

std::vector<GLTyp::LVTabellenZeile> Zeilen(qint16 id) {
    namespace D = TXLVTabelleDetail;
    if (TabellenNummer(id) == 0) return {};
    const QString projekt = zk::currentProject().gProjekt;
    if (projekt.isEmpty()) return {};
    const QString plt = projekt + QStringLiteral(".PLT");
    if (!QFile::exists(plt)) return {};
    qint32 kopf = 0;
    {
        // The inner block ends the life of this object, which closes the ".PLV" before the ".PLT"
        // is opened.
        const TXLVKopf lv;  // the ".PLV" read-only, when it exists
        if (!lv.offen()) return {};
        using Rechnung = GLTyp::LVRechnungsSatz;
        kopf = id == kSummenFeld ? lv.zahl<Rechnung>("PtrSummentabelle")
                                 : lv.zahl<Rechnung>("PtrAbrechnungstabelle");
    }
    // Record numbers 0 and 1 both mean that there is no chain to read.
    if (kopf <= 1) return {};

    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool warOffen = false;
    QStringList zeilen;
    QList<qint32> bloecke;
    qint16 anzahl = 0;
    if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, plt, D::kZeilenBreite, QString(),
                                   QString(), kanal, hoechster, zeilen, bloecke, anzahl, &warOffen))
        return {};
    // Lines and blocks count from 1 and slot 0 stays unused, so 100 lines take 101 entries; the
    // head of the chain goes into block 1.
    zeilen.resize(D::kErsteZeilen + 1);
    bloecke = QList<qint32>(D::kErsteZeilen + 2, 0);
    bloecke[1] = kopf;
    // This call reads over the channel that the first one opened. What it reports does not end the
    // function: the channel still gets closed and the lines counted in anzahl are decoded.
    zk::ShowMessages(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(),
                                               D::kZeilenBreite,
                                               id == kSummenFeld ? QStringLiteral("s") : QStringLiteral("b"),
                                               QString(), kanal, hoechster, zeilen, bloecke, anzahl));
    BIBModul01::DB_Close(kanal, warOffen);
    std::vector<GLTyp::LVTabellenZeile> out;
    for (int n = 1; n <= anzahl && n < zeilen.size(); ++n)
        out.push_back(GLTyp::LVTabellenZeile::fromBytes(zk::ToAnsi(zeilen.at(n))));
    return out;
}

void Einfuegen(TextServer& server, const std::vector<GLTyp::LVTabellenZeile>& zeilen, QString& value,
               qint32 nTXFieldID, qint16 id) {
    namespace D = TXLVTabelleDetail;
    const int tabelle = TabellenNummer(id);
    if (zeilen.empty() || tabelle == 0) return;
    const int zustand = server.State();
    server.TableDelete(tabelle);  // the table of an earlier update
    if (zustand != kStateLoaded) return;

    // The table needs its row count before it is inserted. The lines "A", "-", "B" give 2 rows,
    // because the rule line becomes a border of row A.
    int reihen = 0;
    for (const GLTyp::LVTabellenZeile& z : zeilen) {
        if (D::IstEnde(z)) break;
        if (!D::IstLinie(z)) ++reihen;
    }
    if (reihen == 0) return;

    // nTXFieldID is the key of one occurrence, not the field's id; FieldStart() returns -1 when
    // the document has no such occurrence.
    const int start = server.FieldStart(nTXFieldID);
    const int ende = server.FieldEnd(nTXFieldID);
    if (start < 0) return;
    // Selecting the field is the way to read its font, which the cells take over further down; it
    // has to happen before the table shifts the text.
    server.SelStart(start);
    server.SelLength(ende - start);
    const double groesse = server.FontSize();
    const QString schrift = server.FontName();
    server.SelStart(0);
    server.SelLength(0);
    value.clear();
    // In front of the field: the position before its first character.
    if (!server.TableInsert(tabelle, reihen, D::kSpalten, std::max(start - 1, 0))) return;

    // The setting found here is put back after the last cell; the returns above come before the
    // change and need no restoring.
    const bool schalter = server.TableSwitch();
    server.TableSwitch(true);
    const zk::rtf::PageSetup seite = server.Page();
    const double nutzbar = seite.paperWidth - seite.marginLeft - seite.marginRight;  // twips
    for (int r = 1; r <= reihen; ++r) {
        // With a paper width of 11906 and margins of 1134 on both sides, 9638 twips are usable:
        // column 1 gets 3855 and the other three 1928 each.
        server.TableCellAttribute(tabelle, r, 1, 1, D::Gerundet(nutzbar / 5 * 2));
        for (int s = 2; s <= D::kSpalten; ++s)
            server.TableCellAttribute(tabelle, r, s, 1, D::Gerundet(nutzbar / 5));
    }

    // At 96 dpi a pixel is 15 twips, so a single rule is 15 wide and a double one 30.
    const int pixel = D::Gerundet(zk::Desktop::current().twipsPerPixelY());
    // Counts table rows apart from the list index, since rule lines take up an index but no row.
    int reihe = 0;
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const GLTyp::LVTabellenZeile& z = zeilen[i];
        if (D::IstEnde(z)) break;
        if (D::IstLinie(z)) continue;
        ++reihe;
        const bool letzte = i + 1 == zeilen.size();
        const bool naechsteLinie = !letzte && D::IstLinie(zeilen[i + 1]);
        // In "A", "-", "B" row A gets the double rule of the line after it, while B, as the last
        // entry of the list, gets none even when its FlagB is set.
        const bool linieDarunter = !letzte && (z.FlagB != 0 || naechsteLinie);
        for (int s = 1; s <= D::kSpalten; ++s) {
            server.TableCellText(tabelle, reihe, s, D::Spalte(z, s));
            if (linieDarunter)
                server.TableCellAttribute(tabelle, reihe, s, 8, naechsteLinie ? 2 * pixel : pixel);
            if (server.TableCellText(tabelle, reihe, s).trimmed().isEmpty()) continue;
            // SelStart() takes a cursor position counted from 0, so one is taken off the cell's
            // start.
            server.SelStart(server.TableCellStart(tabelle, reihe, s) - 1);
            server.SelLength(server.TableCellLength(tabelle, reihe, s));
            server.Alignment(s == 1 ? 0 : 1);
            server.TextFormat(z.Format);
            if (groesse > 0) server.FontSize(groesse);
            if (!schrift.isEmpty()) server.FontName(schrift);
            if (z.FlagA != 0) server.Bold(true);
            if (z.FlagC != 0) server.Italic(true);
            if (z.FlagD != 0 && s >= 2) server.Underline(true);
        }
    }
    // Drops the selection of the last cell, so that later formatting through the cursor does not
    // hit it.
    server.SelLength(0);
    server.TableSwitch(schalter);
}

}  // namespace zk::textserver::TXLVTabelle
