/*
 * Builds a fixed table of caption rules and turns an entry into the text to show. The table holds
 * text numbers and not texts; the catalogue is asked only when Text runs on an entry, so the same
 * table serves whichever language is current. Small builder functions in the detail namespace fill
 * the entries, Aufbauen puts them in order, and Tabelle keeps the result. Text then joins prefix,
 * catalogue text with its access key, suffix and an optional second text.
 */
#include "addresseditor/core/ADRBeschriftungen.h"

#include "base/core/TextCatalogue.h"

namespace ADRBeschriftungenDetail {

using ADRBeschriftungen::Art;
using ADRBeschriftungen::Eintrag;

// The base of the other builders, which change single fields afterwards. `art` keeps its default
// Beschriftung. `design` is read as UTF-8 because it holds umlauts, whereas `control` and `nach`
// are read as Latin-1 and should stay plain ASCII.
Eintrag Text(const char* control, int nummer, const char* design, int zugriff = 0, const char* nach = "") {
    Eintrag e;
    e.control = QString::fromLatin1(control);
    e.nummer = nummer;
    e.zugriff = zugriff;
    e.nach = QString::fromLatin1(nach);
    e.design = QString::fromUtf8(design);
    return e;
}

// A caption that stands as designed: the catalogue's number for it carries
// another text in this program (180 is a date column's "Datum", 30725 a wage
// field's "Lohn 2"), so the number would show the wrong word.
Eintrag Fest(const char* control, const char* design) {
    // The number 0 is what makes ADRBeschriftungen::Text return `fest` without asking the
    // catalogue.
    Eintrag e = Text(control, 0, design);
    e.fest = e.design;
    return e;
}

// The suffix starts with a blank. Entries that need the dots directly after the word pass "..." to
// Text themselves.
Eintrag Punkte(const char* control, int nummer, const char* design, int zugriff = 0) {
    return Text(control, nummer, design, zugriff, " ...");
}

// `mitte` is stored in `nach`, which stands between the two texts when they are joined. The access
// key counts in the first text only.
Eintrag Zwei(const char* control, int nummer, int zugriff, const QString& mitte, int nummer2,
             const char* design) {
    Eintrag e = Text(control, nummer, design, zugriff);
    e.nach = mitte;
    e.nummer2 = nummer2;
    return e;
}

// A tooltip replaces no design caption, so `design` is empty.
Eintrag Tip(const char* control, int nummer) {
    Eintrag e = Text(control, nummer, "");
    e.art = Art::Tooltip;
    return e;
}

// `tab` counts from 0 but the shown number from 1: TabText(2, 5255) gets the prefix "&3 - " and
// the design "Tab 2". The access key is the digit in the prefix, so `zugriff` stays 0 and the
// catalogue text is taken over unmarked.
Eintrag TabText(int tab, int nummer) {
    Eintrag e = Text("SSTab", nummer, "");
    e.art = Art::Tab;
    e.index = tab;
    e.vor = QStringLiteral("&%1 - ").arg(tab + 1);
    e.design = QStringLiteral("Tab %1").arg(tab);
    return e;
}

// List entries are appended and not set by position, so the calls in Aufbauen must stand in
// ascending order of `index`, without gaps.
Eintrag Liste(int index, int nummer) {
    Eintrag e = Text("CmbAdrArt", nummer, "");
    e.art = Art::Listeneintrag;
    e.index = index;
    return e;
}

// The order of the entries is part of the result, because the window sets them in this order. A
// control may occur several times, as SSTab and CmbAdrArt do, so `control` alone is no unique key;
// `index` tells those entries apart.
QList<Eintrag> Aufbauen() {
    // Built ahead of the list because no builder sets Art::Fenster.
    Eintrag fenster = Text("ADRBearbeitenFrm", 5065, "Adressverwaltung");
    fenster.art = Art::Fenster;
    // Number 0 with `fest` set by hand: Fest would also copy the caption into `design`, which
    // stays empty here.
    Eintrag velmar = Text("menDatAus(7)", 0, "");
    velmar.fest = QStringLiteral("Velmar financials");
    return {
        fenster,
        // Menus, in menu order.
        Text("menBearb", 50, "&Bearbeiten"),
        Zwei("menB(0)", 16015, 1, QString(10, u' '), 23370, "&Neue Adresse anlegen     Alt + Einfg"),
        Text("menB(1)", 5295, "&Adresse kopieren", 1),
        Text("menB(2)", 5135, "Adresse in &Zwischenablage kopieren"),
        Zwei("menB(3)", 5305, 0, QString(15, u' '), 23365, "Adresse &löschen               Alt + Entf"),
        Text("menB(5)", 23375, "Adresse nach &Matchcode suchen"),
        Text("menB(6)", 23380, "Adresse nach &Text suchen"),
        Text("menB(8)", 5255, "&Branchen", 1),
        Fest("menB(10)", "&Suchtabellen"),
        Text("menDrucken", 280, "&Drucken"),
        Punkte("menDruck(0)", 5145, "&Adressenliste ..."),
        Punkte("menDruck(1)", 23385, "&Druckvorlagen bearbeiten ..."),
        Punkte("menDruck(3)", 2890, "&Serienbrief ...", 1),
        Text("menDruck(5)", 5155, "E&tiketten"),
        Punkte("menEtDruck(0)", 23390, "Einzele&tikette ..."),
        Punkte("menEtDruck(1)", 6725, "Etiketten&liste ..."),
        Punkte("menEtDruck(3)", 5170, "&Etikettenoptionen ..."),
        Punkte("menDruck(7)", 5150, "&Branchenliste ..."),
        Zwei("menDruck(9)", 23210, 1, QStringLiteral(" - "), 9885, "&Kontakte"),
        Text("menAbfragen", 505, "&Abfragen"),
        Text("menAbfr(0)", 23210, "&Kontakte", 1),
        Text("menAbfr(1)", 37745, "Branchen/Partner aktualisieren"),
        Text("menDatenaustausch", 550, "&Datenaustausch"),
        Text("menDatAus(0)", 645, "&Office Schnittstelle"),
        Text("menExportImport(0)", 5160, "Adressen &Import"),
        Text("menExportImport(1)", 5165, "Adressen &Export"),
        Text("menDatAus(1)", 31055, "&XML Schnittstelle"),
        Text("menXMLExportImport(0)", 5160, "Adressen &Import"),
        Text("menXMLExportImport(1)", 5165, "Adressen &Export"),
        Text("menDatAus(3)", 31060, "&Lieferantenbeurteilung importieren", 1),
        Text("menDatAus(5)", 31065, "Synchronisation mit MS-Outlook"),
        velmar,
        Text("menBFExportImport(1)", 5160, "Adressen &Import"),
        Text("menBFExportImport(2)", 5165, "Adressen &Export"),
        Text("menFenster", 1030, "&Fenster"),
        // The tabs.
        TabText(0, 3915),
        TabText(1, 5120),
        TabText(2, 5255),
        TabText(3, 3895),
        TabText(4, 23205),
        TabText(5, 23210),
        // Tab 0, address.
        Text("L(0)", 5115, "Matchcode"),
        Text("L(1)", 6105, "Kundennummer"),
        Text("LL2", 6110, "UID-Nummer"),
        Text("L(3)", 5105, "Anrede"),
        Text("L(4)", 1005, "Name"),
        Text("L(5)", 3530, "Straße"),
        Text("L(6)", 3535, "Postfach"),
        Text("L(7)", 3540, "PLZ / Ort"),
        Text("L(10)", 31070, "Ländercode"),
        Tip("CSCmd", 31271),
        Text("L(8)", 3545, "Telefon"),
        Text("L(9)", 3550, "Telefax"),
        Text("LinkLabelCtl(0)", 5210, "E-Mail"),
        Text("LinkLabelCtl(1)", 23215, "Homepage"),
        Text("Chk1(0)", 31075, "Export nach Outlook erlauben"),
        Text("Chk1(1)", 31080, "Abgleich durch Outlook erlauben"),
        Text("L(12)", 31085, "Adressart"),
        Liste(0, 12875),
        Liste(1, 31090),
        Liste(2, 31095),
        Text("Cmd0", 9540, "&Zuordnungen...", 1, "..."),
        // Tab 1, bank and payment terms.
        Text("Frm1(0)", 23220, "Bankverbindung"),
        Text("L1(0)", 23230, "Bankname"),
        Text("L1(1)", 23235, "Bankleitzahl"),
        Text("L1(2)", 23240, "Kontonummer"),
        Text("L1(15)", 50720, "BIC"),
        Text("L1(16)", 50725, "IBAN"),
        Text("L1(17)", 50730, "Kreditorennummer (ERB)"),
        Text("Frm1(1)", 23225, "Generelle Zahlungsbedingungen"),
        Text("L1(3)", 18770, "innerhalb"),
        Text("L1(4)", 18775, "Tage"),
        Text("L1(5)", 18775, "Tage"),
        Text("L1(6)", 18775, "Tage"),
        Text("L1(10)", 23245, "Zahlungsart"),
        Text("L1(11)", 23250, "Kundenkategorie"),
        Text("L1(12)", 31100, "Rechnungsmatch"),
        Text("L1(13)", 31105, "Mitgliedsnummer"),
        Fest("L1(14)", "Kostenstellennummer"),
        // Tab 2, quality features.
        Text("Frm2", 23255, "Qualitätsmerkmale"),
        Text("L2(0)", 23260, "Heroldnummer"),
        Text("L2(1)", 23265, "Kreditschutzverbandnummer"),
        Text("L2(2)", 23270, "Firmenbuchnummer"),
        Text("L2(6)", 31110, "Lieferantennummer"),
        Text("L2(3)", 23275, "Bonität (1-999)"),
        Text("L2(4)", 23280, "Firmengrösse in Mitarbeiter"),
        Text("L2(5)", 23285, "Qualitätskennung (1-10)"),
        Tip("cmdLiefBeurteilung", 77),
        Text("L2(7)", 31115, "Kunde seit"),
        Text("L2(8)", 36665, "Debitorenkontonummer"),
        // Tab 3, contact persons.
        Text("L3(0)", 5105, "Anrede"),
        Text("L3(1)", 23295, "Vorname"),
        Text("L3(2)", 23300, "Nachname"),
        Text("L3(3)", 23305, "Funktion"),
        Text("L3(4)", 15145, "Abteilung"),
        Text("L3(5)", 23310, "Geburtsdatum"),
        Text("L3(6)", 3545, "Telefon"),
        Text("LinkLabelCtl3", 5210, "E-Mail"),
        Text("L3(7)", 3800, "Fax"),
        Text("L3(8)", 23320, "Hobby"),
        Text("L3(9)", 23315, "Geschlecht"),
        Text("L3(10)", 23325, "Kennung"),
        Text("CmdAnspZuo", 9540, "&Zuordnungen...", 1, "..."),
        Text("CmdAnspAnm", 3805, "An&merkung ...", 3, "..."),
        // Tab 5, contacts.
        Text("Frm5(0)", 23345, "Aktueller Kontakt"),
        Text("L5(0)", 1245, "Datum"),
        Text("L5(1)", 4780, "Zeit"),
        Text("L5(2)", 23350, "Kontaktart"),
        Text("L5(3)", 23330, "Thema"),
        Text("L5(4)", 23334, "Ansprechpartner"),
        Text("L5(5)", 23340, "Kontakter"),
        Text("Frm5(1)", 23355, "Nächster Kontakt"),
        Text("L5(6)", 1245, "Datum"),
        Text("L5(7)", 4781, "Uhrzeit"),
        Text("L5(8)", 23350, "Kontaktart"),
        Text("L5(9)", 23334, "Ansprechpartner"),
        Text("CmdKontAnm", 3805, "An&merkung ...", 3, "..."),
        Text("cmdKontakteHistorie", 9885, "Historie"),
        // The buttons below the tabs.
        Text("Cmd(0)", 820, "&Ok"),
        Text("Cmd(1)", 815, "&Abbrechen"),
    };
}

}  // namespace ADRBeschriftungenDetail

namespace ADRBeschriftungen {

// The table is built on the first call and shared from then on. That is sound across a change of
// language because no catalogue text is stored in it.
const QList<Eintrag>& Tabelle() {
    static const QList<Eintrag> tabelle = ADRBeschriftungenDetail::Aufbauen();
    return tabelle;
}

// Works in two passes: the first copies the text without its single "&" marks, the second finds
// position k in that copy and inserts the new mark. Counting in the copy matters, since an old
// mark would otherwise shift the position.
QString MitZugriff(const QString& text, int k) {
    // Without a position the text keeps the marks it came with.
    if (k <= 0) return text;
    QString ohne;
    ohne.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&') {
            // "&&" stands for a shown ampersand and is copied as a pair. Stepping over its second
            // half keeps that from being taken for a mark of its own.
            if (i + 1 < text.size() && text.at(i + 1) == u'&') {
                ohne += QStringLiteral("&&");
                ++i;
            }
            // A single "&" is dropped here, also one at the very end of the text.
            continue;
        }
        ohne += text.at(i);
    }
    // Position k counts the characters as shown ("&&" is one).
    int shown = 0;
    for (qsizetype i = 0; i < ohne.size(); ++i) {
        ++shown;
        // With k = 3, "Anmerkung" is cut after two characters and becomes "An&merkung". In "A&&B"
        // the B is the third shown character, which gives "A&&&B".
        if (shown == k) return ohne.left(i) + u'&' + ohne.mid(i);
        // Skips the second half of "&&", so that the pair counts as one position.
        if (ohne.at(i) == u'&') ++i;
    }
    // k lies beyond the shown characters. The original is returned and not the stripped copy, so
    // "&Ort" with k = 5 keeps its own mark.
    return text;
}

QString Text(const Eintrag& e) {
    // For a fixed caption `vor`, `nach`, `zugriff` and `nummer2` have no effect.
    if (e.nummer == 0) return e.fest;
    // The mark is set before the prefix is joined, so `zugriff` counts from the start of the
    // catalogue text and not from the start of the shown caption.
    QString text = e.vor + MitZugriff(zk::Txt(e.nummer), e.zugriff) + e.nach;
    // The second text is appended as the catalogue gives it; an "&" in it is neither moved nor
    // removed.
    if (e.nummer2 != 0) text += zk::Txt(e.nummer2);
    return text;
}

// None of these controls has an entry in Aufbauen. A control that gets an entry there has to leave
// this list, and the other way round.
QStringList FesteBeschriftungen() {
    return {QStringLiteral("menB(11)"),   QStringLiteral("menB(12)"), QStringLiteral("menB(13)"),
            QStringLiteral("menVoskFin"), QStringLiteral("menHelp"),  QStringLiteral("L1(7)"),
            QStringLiteral("L1(8)"),      QStringLiteral("L1(9)"),    QStringLiteral("L2(9)"),
            QStringLiteral("L2(10)"),     QStringLiteral("L5(10)")};
}

}  // namespace ADRBeschriftungen
