// The exchange run: one import or export of a text file or a workbook, line
// by line through the record routines, from preparation to finishing.
#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/ImportBilanz.h"
#include "base/core/PathSplit.h"
#include "base/core/TextCatalogue.h"
#include "base/core/WholeFileDevice.h"
#include "base/diag/Trace.h"
#include "base/platform/ImportBilanzMeldung.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/records/AddressRecords.h"
#include "base/workbook/Workbook.h"
#include "office/core/ExImContrLogik.h"
#include "office/core/ExImElemente.h"
#include "office/core/ExImPositionen.h"
#include "office/core/ExImTextDatei.h"
#include "office/core/ExImZeilentabellen.h"
#include "office/core/ExcelMappe.h"

namespace zk::office {

namespace ExImLaufDetail {

inline constexpr int kZeilenJeBlatt = 16000;         // the row counter that opens the next sheet
inline constexpr qint16 kModus = 2;                  // the workbook helpers' access mode
inline constexpr int kZeilenLaenge = kZeilenBreite;  // a line of the bill-of-quantities tables
// The captions of the component columns of a price-element workbook.
inline constexpr const char* kBestandteilKoepfe[] = {"WK: BM-Nummer", "WK: Bezeichnung", "WK: Ansatz",
                                                     "WK: Ergebnis",  "WK: Einheit",     "WK: Stunden",
                                                     "WK: Kosten",    "WK: Preis"};

// One entry of the rebuilt work list of an import: a field and its column.
struct Spalte {
    QString feld;
    int spalte = -1;  // from 0
};

// The field part and the column part of a pair line ("Feld <==> Spalte").
bool PaarZerlegen(const QString& paar, QString& feld, QString& spalte) {
    const qsizetype at = paar.indexOf(QStringLiteral("<==>"));
    if (at < 0) return false;
    feld = paar.left(at).trimmed();
    spalte = paar.mid(at + 5).trimmed();
    return true;
}

// The work list of an import in header order: for each header column the
// first pair line whose column part is that name. The header names are
// compared as a pair line holds them (trimmed, cut to 50 characters).
std::vector<Spalte> Zuordnen(const QStringList& paare, const QStringList& kopf) {
    std::vector<Spalte> liste;
    for (int c = 0; c < kopf.size(); ++c) {
        const QString name = KopfName(kopf.at(c));
        for (const QString& paar : paare) {
            QString feld, spalte;
            if (!PaarZerlegen(paar, feld, spalte) || spalte != name) continue;
            liste.push_back({feld, c});
            break;
        }
    }
    return liste;
}

QString WertText(const QVariant& wert) {
    if (!wert.isValid() || wert.isNull()) return {};
    return wert.typeId() == QMetaType::QString ? wert.toString() : modExpImp::ZellText(wert);
}

// The text a value holds, seen in place; null for a value of another type.
const QString* TextIn(const QVariant& wert) {
    return wert.typeId() == QMetaType::QString ? static_cast<const QString*>(wert.constData()) : nullptr;
}

// The length of WertText(wert), a text's without a copy of it.
qsizetype WertLaenge(const QVariant& wert) {
    if (const QString* text = TextIn(wert)) return text->size();
    return WertText(wert).size();
}

// Whether WertText(wert) holds nothing but blanks, a text's seen in place.
bool WertLeer(const QVariant& wert) {
    if (const QString* text = TextIn(wert)) return QStringView(*text).trimmed().isEmpty();
    return WertText(wert).trimmed().isEmpty();
}

// The rows of the active sheet below row `zeile` (from 1) that hold a value.
int ZeilenMitWerten(const modExpImp::ExcelMappe& mappe, qint32 zeile) {
    const workbook::Sheet* blatt = mappe.aktiv();
    if (!blatt) return 0;
    int anzahl = 0;
    for (size_t r = size_t(std::max(zeile, 0)); r < blatt->rows.size(); ++r)
        if (std::any_of(blatt->rows[r].cbegin(), blatt->rows[r].cend(),
                        [](const QVariant& w) { return !WertLeer(w); }))
            ++anzahl;
    return anzahl;
}

// A value as the record holds it after its write: a text through the
// record's code page.
QVariant WieGespeichert(const QVariant& wert) {
    if (const QString* text = TextIn(wert)) return FromAnsi(ToAnsi(*text));
    return wert;
}

// Whether two lists of branch slots (from index 1) differ in what a slot
// holds once written: its number cut to the slot's width, blanks at the end dropped.
bool BranchenAnders(const QStringList& vorher, const QStringList& nachher) {
    constexpr int breite = GLTyp::FindField(GLTyp::BranchenSatz::kFields, "BrNr")->width;
    const auto slot = [](const QStringList& l, qsizetype j) {
        return FromAnsi(ToAnsi(l.value(j).left(breite))).trimmed();
    };
    for (qsizetype j = 1; j <= ADRV3Cls::kBranchenSlots; ++j)
        if (slot(vorher, j) != slot(nachher, j)) return true;
    return false;
}

// Why a record whose quote did not close within the limit was left out.
QString OffenGrund(const TextLeser& leser) {
    if (leser.satzEnde() <= leser.satzAnfang())
        return leser.schluss() > 0 ? AppHelper::FillPlaceholders(Txt(98074), {kMaxSatzZeilen}) : Txt(98070);
    return AppHelper::FillPlaceholders(Txt(98071), {leser.satzEnde(), kMaxSatzZeilen, leser.satzAnfang()});
}

workbook::Sheet NeuesBlatt(size_t nummer) {
    workbook::Sheet blatt;
    blatt.name = QStringLiteral("Tabelle%1").arg(nummer);
    return blatt;
}

// Column widths from the longest text of each column.
void BreitenAnpassen(workbook::Sheet& blatt) {
    blatt.columnWidths.clear();
    for (const workbook::Row& zeile : blatt.rows) {
        if (blatt.columnWidths.size() < zeile.size()) blatt.columnWidths.resize(zeile.size(), 0.0);
        for (size_t c = 0; c < zeile.size(); ++c) {
            const double laenge = static_cast<double>(WertLaenge(zeile[c]));
            blatt.columnWidths[c] = std::max(blatt.columnWidths[c], std::min(laenge + 2.0, 255.0));
        }
    }
}

// The run's parts, each working on the state of one exchange.
class Lauf {
public:
    Lauf(ExImContrLogik& s, UebernahmeOptionen& o) : s_(s), o_(o) {}

    void ausfuehren();

private:
    void nachrichten() {
        if (s_.NachrichtenLaufen) s_.NachrichtenLaufen();
    }
    void meldung(const QString& text) { MsgBox(text, MsgStyle::vbOKOnly, Txt(780)); }

    bool schluesselSpalte(const std::vector<Spalte>& liste, int& spalte);
    bool nehmen(bool gefunden) const;
    void satzLeeren();
    // Searches the line's key and decides by the options and the kind's rules
    // whether the line is taken; gefunden_ takes the search result.
    bool zeileEntscheiden(const QString& schluessel, bool ausMappe);
    void zeileUebernehmen(bool gefunden, const std::vector<std::pair<QString, QString>>& werte);
    // Whether the line's key is left to the insertion to search: a new
    // article is inserted whole in one step that searches its key under its
    // lock anyway, so a seek before it would search twice.
    bool insertionSucht() const;
    // The line not searched before turned out to be one of a stored record
    // (AktSatzNr): what its transfer noted is dropped, and it is decided and
    // taken as one of a stored record.
    void alsVorhandeneUebernehmen(const zk::ImportBilanz::Marke& vorher,
                                  const std::vector<std::pair<QString, QString>>& werte);
    void bibliothekOeffnen();
    bool dateiPruefen();
    void textImport();
    void mappenImport();
    void exportieren(bool mappe);
    void blattAufsetzen(modExpImp::ExcelMappe& m);
    QStringList spaltenKoepfe() const;
    // Whether the work list of a price-element export holds the component field.
    bool mitBestandteilen() const;

    ExImContrLogik& s_;
    UebernahmeOptionen& o_;
    QString ordner_, name_, ext_;
    qint64 zeile_ = 0;  // the line of the file in progress, from 1
    bool gefunden_ = false;
    bool ungesucht_ = false;  // the line's key is searched by its insertion (insertionSucht)
};

bool Lauf::schluesselSpalte(const std::vector<Spalte>& liste, int& spalte) {
    const QString key = s_.FeldNamen.value(0);
    for (const Spalte& e : liste) {
        if (e.feld != key) continue;
        spalte = e.spalte;
        return true;
    }
    meldung(Txt(6148).replace(QStringLiteral("%1"), key));
    s_.Abbruch = true;
    return false;
}

bool Lauf::nehmen(bool gefunden) const {
    using U = UebernahmeOptionen;
    if (!gefunden) return o_[U::kNeueImportieren];
    return !o_[U::kVorhandeneUnveraendert];
}

void Lauf::satzLeeren() {
    switch (s_.ExImArt) {
        case kArtArtikel: GLTyp::ArtikelLLeeren(s_.ArtikelSatz); break;
        case 1:
        case 2:
        case 3:
        case 41: ElementLeeren(s_); break;
        case kArtAdressen:
            if (!s_.AdrStamm) break;
            s_.AdrStamm->InitialisiereADRType();
            s_.AdrStamm->DimAnspPers();
            s_.AdrStamm->DimAdrBraPtr();
            s_.AdrBranchenLeeren();
            break;
        case 4:
        case 5:
        case 6:
        case 7: s_.AktuelleZeile = QString(ExImLaufDetail::kZeilenLaenge, QChar(0)); break;
        case 100:
            GLTyp::LVPositionLeeren(s_.LVPosition);
            s_.LvTexte = {};
            s_.LvLangtextZweitsprache.clear();
            s_.LvZusatzfelder = s_.SatzRoutinen ? s_.SatzRoutinen->NeuePositionsZusatzfelder() : nullptr;
            break;
        case 200:
            s_.LVPosition.PosNr = QString(14, QLatin1Char(' '));
            s_.Mengen = {};
            break;
        case kArtPersonal:
            if (s_.Personal) s_.Personal->PersonalNeu();
            break;
        case 400:
            // The next entry of the table, which grows by 50 when full.
            ++s_.Anzahl400;
            if (static_cast<size_t>(s_.Anzahl400) >= s_.Tabelle400.size())
                s_.Tabelle400.resize(static_cast<size_t>(s_.Anzahl400) + 51,
                                     QByteArray(Eintrag400::kLaenge, ' '));
            break;
        default: break;
    }
}

bool Lauf::zeileEntscheiden(const QString& schluessel, bool ausMappe) {
    using U = UebernahmeOptionen;
    if (s_.ExImArt == 400) {  // every line is taken, without a search
        gefunden_ = false;
        return true;
    }
    ungesucht_ = insertionSucht();
    if (ungesucht_) {
        // A new line until its insertion finds the key.
        s_.AktSatzNr = -1;
        gefunden_ = false;
        o_.set(U::kVorhanden, false);
        return true;
    }
    QString key = schluessel;
    const bool gefunden = s_.FindExistingRecord(key);
    // Material elements of a workbook: a ".#" key not on file is passed over.
    if (ausMappe && s_.ExImArt == 2 && !gefunden && key.contains(QStringLiteral(".#"))) return false;
    gefunden_ = gefunden;
    if (!nehmen(gefunden)) {
        if (gefunden) s_.Bilanz.belassen();
        return false;
    }
    o_.set(U::kVorhanden, gefunden);
    return true;
}

bool Lauf::insertionSucht() const {
    return s_.ExImArt == kArtArtikel && o_[UebernahmeOptionen::kNeueImportieren];
}

void Lauf::alsVorhandeneUebernehmen(const zk::ImportBilanz::Marke& vorher,
                                    const std::vector<std::pair<QString, QString>>& werte) {
    using U = UebernahmeOptionen;
    ungesucht_ = false;
    s_.Bilanz.zurueck(vorher);
    gefunden_ = true;
    if (!nehmen(true)) {
        s_.Bilanz.belassen();
        return;
    }
    o_.set(U::kVorhanden, true);
    zeileUebernehmen(true, werte);
}

void Lauf::zeileUebernehmen(bool gefunden, const std::vector<std::pair<QString, QString>>& werte) {
    using U = UebernahmeOptionen;
    if (s_.Abbruch) return;
    s_.NeueAnmerkung.reset();
    s_.NeuerLangtext.reset();
    s_.NeueNotiz.reset();
    satzLeeren();
    if ((gefunden && !o_[U::kVorhandeneUnveraendert]) || s_.ExImArt == 400) {
        qint32 nr = s_.AktSatzNr;
        if (!s_.LoadCurrentRecord(nr)) {
            meldung(Txt(6144).replace(QStringLiteral("%1"), s_.AktSchluessel.trimmed()));
            s_.Abbruch = true;
            return;
        }
        if (s_.ExImArt == kArtAdressen && s_.AdrStamm) {
            qint16 anzahl = 0;
            s_.AdrStamm->GetAnspPers(anzahl);
            s_.AdrBranchenLesen();
        }
    }
    // What the record routines note of this line counts only when it is taken.
    const zk::ImportBilanz::Marke vorher = s_.Bilanz.marke();
    // A stored address or article counts as changed only when a field reads
    // otherwise after the line than before it (a text kept for the save:
    // when it differs from the stored one).
    const bool vergleichen = gefunden && (s_.ExImArt == kArtAdressen || s_.ExImArt == kArtArtikel);
    bool veraendert = !vergleichen;
    // Values as the record will hold them once written: a letter its code
    // page cannot hold reads "?" then, as it does in the stored record.
    const auto gespeichert = [this](const QString& feld) {
        QString keiner;
        QVariant gelesen;
        (void)s_.TransferRecord(1, feld, o_, keiner, gelesen);
        return ExImLaufDetail::WieGespeichert(gelesen);
    };
    const auto ausstehend = [this] {
        std::array<std::optional<QString>, 3> texte{s_.NeueAnmerkung, s_.NeuerLangtext, s_.NeueNotiz};
        for (std::optional<QString>& t : texte)
            if (t) t = FromAnsi(ToAnsi(*t));
        return texte;
    };
    const QStringList branchenVorher = s_.AdrBranchen;
    for (const auto& [feld, text] : werte) {
        QString wert = text;
        QVariant leer;
        const QVariant alt = veraendert ? QVariant() : gespeichert(feld);
        const auto textVorher = ausstehend();
        if (!s_.TransferRecord(0, feld, o_, wert, leer)) {
            if (ungesucht_) {
                // Taken as new, the line holds a value the record cannot
                // hold; a stored record may not take that field at all.
                QString key = s_.ArtikelSatz.ArtNr;
                if (s_.FindExistingRecord(key)) return alsVorhandeneUebernehmen(vorher, werte);
            }
            // A value the record cannot hold: the line is left out, the run goes on.
            s_.Protokoll << Txt(28720)
                                .replace(QStringLiteral("%1"), QString::number(zeile_))
                                .replace(QStringLiteral("%2"), s_.FeldFehler);
            BIBModul01::Trace1(QStringLiteral("ExImContrFrm"), QStringLiteral("line left out: {1}"),
                               s_.FeldFehler, 2);
            s_.Bilanz.zurueck(vorher);
            s_.Bilanz.uebersprungen(zeile_, s_.FeldFehler);
            return;
        }
        if (veraendert) continue;
        const auto textNachher = ausstehend();
        for (std::size_t i = 0; i < textNachher.size() && !veraendert; ++i)
            if (textNachher[i] != textVorher[i])
                veraendert = textNachher[i].value_or(QString()) != alt.toString();
        if (!veraendert && gespeichert(feld) != alt) veraendert = true;
    }
    // The branch slots the line filled, as the save writes them.
    if (!veraendert && s_.ExImArt == kArtAdressen &&
        ExImLaufDetail::BranchenAnders(branchenVorher, s_.AdrBranchen))
        veraendert = true;
    if (s_.Abbruch) return;
    const qsizetype notiert = s_.Protokoll.size();
    const auto speichern = [this] {
        if (!ungesucht_)
            return s_.SaveRecord() ? ExImContrLogik::NewArticle::Saved : ExImContrLogik::NewArticle::Failed;
        ungesucht_ = false;
        return s_.InsertArticleUnlessStored();
    };
    const ExImContrLogik::NewArticle ausgang = speichern();
    if (ausgang == ExImContrLogik::NewArticle::KeyStands) return alsVorhandeneUebernehmen(vorher, werte);
    if (ausgang == ExImContrLogik::NewArticle::Failed) {
        meldung(Txt(6144).replace(QStringLiteral("%1"), werte.empty() ? QString() : werte.front().second));
        s_.Abbruch = true;
        return;
    }
    if (s_.Protokoll.size() > notiert) {
        // Another desk took the key meanwhile: nothing of the line was written.
        s_.Bilanz.zurueck(vorher);
        s_.Bilanz.uebersprungen(zeile_, s_.Protokoll.last());
    } else if (gefunden && s_.ExImArt != 400) {
        if (veraendert)
            s_.Bilanz.geaendert();
        else
            s_.Bilanz.unveraendert();
    } else {
        s_.Bilanz.neu();
    }
}

bool Lauf::dateiPruefen() {
    // The whole file is read once before anything is written: a line that
    // cannot be read refuses the import and names the file and the line.
    TextLeser pruefer;
    if (!pruefer.oeffnen(s_.DateiName)) {
        meldung(Txt(6149).replace(QStringLiteral("%1"), s_.DateiName));
        return false;
    }
    QString zeile, fehler, kopf;
    QChar trenner = u'\t';
    int kopfTrenner = 0;
    bool ersteZeile = true;
    for (;;) {
        // The records after the header, a quoted line break included.
        const TextLeser::Ergebnis e = ersteZeile ? pruefer.naechste(zeile, fehler)
                                                 : pruefer.naechsterSatz(zeile, fehler, trenner, kopfTrenner);
        if (e == TextLeser::Ergebnis::Zeile && ersteZeile) {
            kopf = zeile;
            trenner = TrennerVon(kopf);
            kopfTrenner = TrennerZaehlen(kopf, trenner);
        }
        // A last line without its line end and with fewer fields than the
        // header: the file was cut inside it.
        if (e == TextLeser::Ergebnis::Zeile && !ersteZeile && pruefer.ohneZeilenende() && !zeile.isEmpty() &&
            TrennerZaehlen(zeile, trenner) < kopfTrenner) {
            fehler =
                QStringLiteral("Die Zeile %1 bricht vor ihrem letzten Feld ab, die Datei ist abgeschnitten.")
                    .arg(pruefer.zeilenNr());
        }
        ersteZeile = false;
        if (e == TextLeser::Ergebnis::Ende) return true;
        if (e == TextLeser::Ergebnis::Fehler || !fehler.isEmpty()) {
            meldung(QStringLiteral("Die Datei \"") + s_.DateiName +
                    QStringLiteral("\" wird nicht eingelesen.\n") + fehler);
            return false;
        }
    }
}

void Lauf::textImport() {
    using U = UebernahmeOptionen;
    if (!dateiPruefen()) {
        s_.Abbruch = true;
        return;
    }
    TextLeser leser;
    if (!leser.oeffnen(s_.DateiName)) {
        meldung(Txt(6149).replace(QStringLiteral("%1"), s_.DateiName));
        s_.Abbruch = true;
        return;
    }
    Progress& fortschritt = Progress::current();
    const qint64 laenge = QFile(s_.DateiName).size();
    fortschritt.StatusBar_Handler(StatusAction::StartProgress, 1,
                                  static_cast<int>(std::min<qint64>(laenge, INT_MAX)), s_.Titel);
    QString kopf, fehler;
    const TextLeser::Ergebnis erste = leser.naechste(kopf, fehler);
    if (erste == TextLeser::Ergebnis::Fehler) {
        meldung(fehler);
        s_.Abbruch = true;
        return;
    }
    const QChar trenner = TrennerVon(kopf);
    if (!KopfPruefen(kopf, trenner, fehler)) {
        meldung(fehler);
        s_.Abbruch = true;
        return;
    }
    const int anzahl = TrennerZaehlen(kopf, trenner);
    const std::vector<Spalte> liste = ExImLaufDetail::Zuordnen(s_.FeldZuordnung, FelderTeilen(kopf, trenner));
    int keySpalte = -1;
    if (!schluesselSpalte(liste, keySpalte)) return;
    s_.FeldZuordnung.clear();
    for (const Spalte& e : liste) s_.FeldZuordnung << e.feld;
    qint64 zeichen = 0;
    QString zeile;
    // The line's fields and values, in one list the lines take in turn.
    const QString keyFeld = s_.FeldNamen.value(0);
    std::vector<std::pair<QString, QString>> werte;
    werte.reserve(liste.size() + 1);
    while (!s_.Abbruch) {
        const TextLeser::Ergebnis e = leser.naechsterSatz(zeile, fehler, trenner, anzahl);
        if (e == TextLeser::Ergebnis::Ende) break;
        zeile_ = leser.satzAnfang();
        if (e == TextLeser::Ergebnis::Fehler) {
            meldung(fehler);
            s_.Abbruch = true;
            break;
        }
        if (e == TextLeser::Ergebnis::Offen) {
            // Nothing of a record whose quote does not close in time is taken.
            s_.Bilanz.uebersprungen(zeile_, FelderTeilen(zeile, trenner).value(keySpalte),
                                    ExImLaufDetail::OffenGrund(leser));
            nachrichten();
            continue;
        }
        zeichen += zeile.size();
        fortschritt.StatusBar_Handler(StatusAction::Step,
                                      static_cast<int>(std::min<qint64>(zeichen, INT_MAX)), 0, QString());
        if (zeile.trimmed().isEmpty()) continue;  // an empty line holds no record
        s_.ImportZeile = zeile_;
        if (TrennerZaehlen(zeile, trenner) != anzahl) {
            s_.Bilanz.uebersprungen(
                zeile_, FelderTeilen(zeile, trenner).value(keySpalte).replace(u'\n', u' '),
                QStringLiteral("Die Anzahl der Trennzeichen stimmt nicht mit der Kopfzeile überein."));
            nachrichten();
            continue;
        }
        const QStringList felder = FelderTeilen(zeile, trenner);
        werte.clear();
        QString key = felder.value(keySpalte);
        key.replace(u'\n', u' ');
        werte.emplace_back(keyFeld, key);
        for (const Spalte& sp : liste) {
            if (sp.feld == keyFeld) continue;
            QString wert = felder.value(sp.spalte);
            // A quoted line break: kept where the field holds lines (a note,
            // a long text), a blank in a field of one line.
            if (wert.contains(u'\n'))
                wert.replace(QStringLiteral("\n"),
                             s_.MehrzeiligesFeld(sp.feld) ? QStringLiteral("\r\n") : QStringLiteral(" "));
            werte.emplace_back(sp.feld, wert);
        }
        if (s_.ExImArt == 200) {
            // Position amounts take no options: only existing records are updated.
            o_.set(U::kNeueImportieren, false);
            o_.set(U::kVorhandeneUnveraendert, false);
        }
        if (zeileEntscheiden(key, false)) zeileUebernehmen(gefunden_, werte);
        nachrichten();
    }
}

void Lauf::mappenImport() {
    std::shared_ptr<modExpImp::ExcelAnwendung> anw;
    std::shared_ptr<modExpImp::ExcelMappe> mappe;
    if (!modExpImp::ExcelOpen(anw, mappe, s_.DateiName, s_.Vorgelesen)) {
        s_.Abbruch = true;
        return;
    }
    QStringList kopf;
    for (qint32 c = 1; c <= workbook::kMaxCols; ++c) {
        const QString name = modExpImp::ExcelGetValue(*mappe, 1, c, ExImLaufDetail::kModus);
        if (name.isEmpty()) break;
        kopf << name;
    }
    const std::vector<Spalte> liste = ExImLaufDetail::Zuordnen(s_.FeldZuordnung, kopf);
    int keySpalte = -1;
    if (schluesselSpalte(liste, keySpalte)) {
        s_.FeldZuordnung.clear();
        for (const Spalte& e : liste) s_.FeldZuordnung << e.feld;
        // Position amounts from a price sheet: rows without a key may name a
        // position in their first cell, and only an empty first cell ends the data.
        const qint32 preisSpalte = s_.ExImArt == 200 ? PreisblattSpalte(*mappe) : 0;
        // The line's fields and values, in one list the lines take in turn.
        const QString keyFeld = s_.FeldNamen.value(0);
        std::vector<std::pair<QString, QString>> werte;
        werte.reserve(liste.size() + 1);
        for (qint32 j = 2; !s_.Abbruch && j <= workbook::kMaxRows; ++j) {
            zeile_ = j;
            s_.ImportZeile = j;
            QString key = modExpImp::ExcelGetValue(*mappe, j, keySpalte + 1, ExImLaufDetail::kModus);
            if (key.isEmpty() && preisSpalte > 0) {
                if (!PreisblattZeile(s_, *mappe, j, preisSpalte)) {
                    meldung(Txt(6144).replace(QStringLiteral("%1"), s_.GespeicherteNummer.trimmed()));
                    s_.Abbruch = true;
                    break;
                }
                if (modExpImp::ExcelGetValue(*mappe, j, 1, ExImLaufDetail::kModus).isEmpty()) {
                    s_.Bilanz.nichtGelesen(j, ExImLaufDetail::ZeilenMitWerten(*mappe, j));
                    break;
                }
                nachrichten();
                continue;
            }
            if (key.isEmpty()) {
                // The data end here; rows further down are not read, and the summary says so.
                s_.Bilanz.nichtGelesen(j, ExImLaufDetail::ZeilenMitWerten(*mappe, j));
                break;
            }
            werte.clear();
            werte.emplace_back(keyFeld, key);
            for (const Spalte& sp : liste)
                if (sp.feld != keyFeld)
                    werte.emplace_back(
                        sp.feld, modExpImp::ExcelGetValue(*mappe, j, sp.spalte + 1, ExImLaufDetail::kModus));
            if (zeileEntscheiden(key, true)) zeileUebernehmen(gefunden_, werte);
            nachrichten();
        }
    }
    modExpImp::ExcelQuit(anw, mappe);
}

bool Lauf::mitBestandteilen() const {
    if (!IstElementArt(s_.ExImArt)) return false;
    const QString bestandteile = Txt(9675).toUpper();
    for (const QString& feld : s_.FeldZuordnung)
        if (feld.trimmed().toUpper() == bestandteile) return true;
    return false;
}

QStringList Lauf::spaltenKoepfe() const {
    const QString bestandteile = Txt(9675).toUpper();
    QStringList koepfe;
    for (const QString& feld : s_.FeldZuordnung)
        if (!feld.isEmpty() && feld.trimmed().toUpper() != bestandteile) koepfe << feld;
    return koepfe;
}

void Lauf::blattAufsetzen(modExpImp::ExcelMappe& m) {
    workbook::Sheet& blatt = m.aktiv();
    blatt.boldFirstRow = true;
    m.spaltenFormate.clear();
    const QStringList koepfe = spaltenKoepfe();
    for (int k = 0; k < koepfe.size(); ++k) {
        QString typ;
        s_.SetExcelColumnFormats(koepfe.at(k), k, m, typ, ExImLaufDetail::kModus);
        modExpImp::ExcelSetValue(m, 1, k + 1, koepfe.at(k), ExImLaufDetail::kModus);
    }
    if (mitBestandteilen()) {
        // The component columns follow the last regular column.
        const qint32 n = static_cast<qint32>(koepfe.size()) + 1;
        for (int k = 0; k < static_cast<int>(std::size(ExImLaufDetail::kBestandteilKoepfe)); ++k) {
            const QString kopf = QString::fromUtf8(ExImLaufDetail::kBestandteilKoepfe[k]);
            QString typ;
            s_.SetExcelColumnFormats(kopf, n - 1 + k, m, typ, ExImLaufDetail::kModus);
            modExpImp::ExcelSetValue(m, 1, n + k, kopf, ExImLaufDetail::kModus);
        }
    }
    blatt.columnFormats = m.spaltenFormate;
}

void Lauf::exportieren(bool alsMappe) {
    const QStringList koepfe = spaltenKoepfe();
    const bool mitBestandteilen = this->mitBestandteilen();
    std::shared_ptr<modExpImp::ExcelAnwendung> anw;
    std::shared_ptr<modExpImp::ExcelMappe> mappe;
    // A text file is written beside the target and put in its place at the
    // end (also the lines before a stop): a failed write leaves the old file.
    zk::WholeFileDevice datei(s_.DateiName);
    if (alsMappe) {
        if (!modExpImp::ExcelOpen(anw, mappe)) {
            s_.Abbruch = true;
            return;
        }
        if (mappe->buch.sheets.empty()) mappe->buch.sheets.push_back(ExImLaufDetail::NeuesBlatt(1));
        mappe->aktivesBlatt = 0;
        mappe->buch.fontName = QStringLiteral("Arial");
        mappe->buch.fontSize = 10;
        blattAufsetzen(*mappe);
    } else {
        if (!datei.open(QIODevice::WriteOnly)) {
            meldung(Txt(6149).replace(QStringLiteral("%1"), s_.DateiName));
            s_.Abbruch = true;
            return;
        }
        datei.write(ExportZeile(koepfe));
    }
    s_.BlaetterBenutzt = 1;
    Progress& fortschritt = Progress::current();
    fortschritt.StatusBar_Handler(StatusAction::StartProgress, s_.VonSatz, s_.BisSatz, s_.Titel);
    qint32 zeile = 1;
    for (qint32 r = s_.VonSatz; r <= s_.BisSatz && !s_.Abbruch; ++r) {
        if (r % 10 == 0) fortschritt.StatusBar_Handler(StatusAction::Step, r, 0, QString());
        qint32 nr = r;
        if (!s_.LoadCurrentRecord(nr) || !s_.RecordSelected()) {
            nachrichten();
            continue;
        }
        s_.ZusatzZeilen = false;
        ++zeile;
        if (alsMappe && zeile >= ExImLaufDetail::kZeilenJeBlatt) {
            zeile = 2;
            auto& blaetter = mappe->buch.sheets;
            if (static_cast<size_t>(mappe->aktivesBlatt) + 1 >= blaetter.size())
                blaetter.insert(blaetter.begin() + mappe->aktivesBlatt + 1,
                                ExImLaufDetail::NeuesBlatt(blaetter.size() + 1));
            ++mappe->aktivesBlatt;
            s_.BlaetterBenutzt = mappe->aktivesBlatt + 1;
            blattAufsetzen(*mappe);
        }
        QStringList werte;
        for (int k = 0; k < koepfe.size(); ++k) {
            QString leer;
            QVariant wert;
            if (!s_.TransferRecord(1, koepfe.at(k), o_, leer, wert)) continue;
            if (alsMappe) {
                if (!ExImLaufDetail::WertLeer(wert))
                    modExpImp::ExcelSetValue(*mappe, zeile, k + 1, std::move(wert), ExImLaufDetail::kModus);
            } else {
                werte << ExImLaufDetail::WertText(wert);
            }
        }
        if (mitBestandteilen) {
            // The component field has no column: its export asks for the component
            // lines (an export never refuses a field).
            QString leer;
            QVariant wert;
            (void)s_.TransferRecord(1, Txt(9675), o_, leer, wert);
        }
        if (!alsMappe && datei.write(ExportZeile(werte)) < 0) {
            meldung(Txt(6149).replace(QStringLiteral("%1"), s_.DateiName));
            s_.Abbruch = true;
        }
        if (!s_.Abbruch && s_.ZusatzZeilen &&
            !s_.ExportComponentLines(r, alsMappe ? qint16(-1) : qint16(0), &datei, zeile, mappe.get(),
                                     ExImLaufDetail::kModus, static_cast<qint16>(koepfe.size() + 1))) {
            meldung(Txt(6149).replace(QStringLiteral("%1"), s_.DateiName));
            s_.Abbruch = true;
        }
        nachrichten();
    }
    if (alsMappe) {
        if (!s_.Abbruch) {
            for (workbook::Sheet& blatt : mappe->buch.sheets) ExImLaufDetail::BreitenAnpassen(blatt);
            QString geschrieben;
            const workbook::WorkbookResult r =
                workbook::WriteWorkbook(s_.DateiName, mappe->buch, &geschrieben);
            if (!r) {
                meldung(r.message);
                s_.Abbruch = true;
            } else {
                s_.DateiName = geschrieben;
            }
        }
        modExpImp::ExcelQuit(anw, mappe);
    } else if (!datei.commit() && !s_.Abbruch) {
        // A write that failed keeps the old file (its message is shown).
        meldung(Txt(6149).replace(QStringLiteral("%1"), s_.DateiName));
        s_.Abbruch = true;
    }
}

// The exchange library's document of the positions is not part of this
// program: opening it fails, and the run goes on at its closing steps.
void Lauf::bibliothekOeffnen() {
    const QString datei = currentProject().gProjekt + QStringLiteral(".XPLV");
    const int nummer = 429;  // the document object cannot be created
    const QString beschreibung = QStringLiteral("Die Austauschbibliothek ist nicht vorhanden.");
    BIBModul01::Trace3(QStringLiteral("ExImContrFrm"), QStringLiteral("Fehler {1} - {2}, {3}"), nummer,
                       beschreibung, QStringLiteral("RunExchange"), 1);
    QString text = Txt(46450) + QStringLiteral("\n") + Txt(1110) + QStringLiteral(": {2} - {3}");
    text.replace(QStringLiteral("{1}"), datei)
        .replace(QStringLiteral("{2}"), QString::number(nummer))
        .replace(QStringLiteral("{3}"), beschreibung);
    MsgBox(text, MsgStyle::vbCritical, Txt(1110));
}

void Lauf::ausfuehren() {
    s_.Bilanz = {};
    s_.ImportZeile = 0;
    s_.AbbruchGewuenscht = false;
    if (!s_.PrepareExchange()) return;
    if (s_.VonSatz == -1 && s_.BisSatz == -1) return;
    s_.ZusatzZeilen = false;
    s_.AbbruchFrage = true;
    QString laufwerk;
    BIBModul01::PfadZerlegen(s_.DateiName, ordner_, name_, ext_, laufwerk);
    const QString e = ext_.toUpper().remove(QLatin1Char('.'));
    const bool alsMappe = e == QStringLiteral("XLS") || e == QStringLiteral("XLSX");
    if (s_.Richtung == 0 && s_.ExImArt == 100 && currentProject().gLVModus == 2) {
        bibliothekOeffnen();
    } else if (s_.Richtung == 1) {
        exportieren(alsMappe);
    } else if (alsMappe) {
        mappenImport();
    } else {
        textImport();
    }
    Progress::current().StatusBar_Handler(StatusAction::EndProgress, 0, 0, QString());
    const bool einfuhr = s_.Richtung == 0 && s_.ExImArt != 400;
    if (!s_.Abbruch) {
        QString text = s_.Titel + QLatin1Char(' ') + Txt(6150);
        if (s_.Richtung == 1) {
            text += QStringLiteral("\n") + Txt(6300) + QLatin1Char(' ') + s_.DateiName + QLatin1Char(' ') +
                    Txt(6305);
            if (alsMappe && s_.BlaetterBenutzt > 1) text += QStringLiteral("\n\n") + Txt(45400);
        }
        if (einfuhr) text += QStringLiteral("\n\n") + s_.Bilanz.Text();
        const int symbol =
            einfuhr && s_.Bilanz.mitBefunden() ? MsgStyle::vbExclamation : MsgStyle::vbInformation;
        if (s_.Richtung == 1 || s_.ExImArt != 400)
            ImportBilanzZeigen(text, einfuhr ? s_.Bilanz : zk::ImportBilanz(), symbol, s_.Titel, ordner_);
    } else if (einfuhr && (s_.AbbruchGewuenscht || s_.Bilanz.neuAnzahl() + s_.Bilanz.geaendertAnzahl() > 0)) {
        // A run stopped half-way: what was already stored, and from where on
        // nothing was read.
        ImportBilanzZeigen(
            s_.ImportZeile > 0
                ? AppHelper::FillPlaceholders(Txt(98090), {QString::number(s_.ImportZeile), s_.Bilanz.Text()})
                : Txt(98091),
            s_.Bilanz, MsgStyle::vbExclamation, s_.Titel, ordner_);
    }
    s_.FinishExchange();
}
}  // namespace ExImLaufDetail

void ExImContrLogik::RunExchange(UebernahmeOptionen& optionen) {
    ExImLaufDetail::Lauf(*this, optionen).ausfuehren();
}

}  // namespace zk::office
