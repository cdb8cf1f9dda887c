// The supplier assessments of the address register: the criteria table, the
// file STAMM___.ADB, the import of a sheet and the list of one address.
#include <cerrno>
#include <cmath>

#include <QFileInfo>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/IniFile.h"
#include "base/core/ModalParameters.h"
#include "base/core/NumberSettings.h"
#include "base/core/PathSplit.h"
#include "base/core/Paths.h"
#include "base/core/QuickPak.h"
#include "base/core/Rounding.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/core/ValueUtil.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/StorageFailure.h"
#include "base/workbook/CellText.h"
#include "base/workbook/Workbook.h"
#include "grid/core/GridCells.h"
#include "grid/core/GridModel.h"
#include "ui/core/MessageBoxParams.h"

namespace ADRV3ClsLiefBeurtDetail {

constexpr qint16 kSchluesselArt = 52;
constexpr int kSchluesselLaenge = 68;
constexpr qint16 kTextBreite = 363;
constexpr int kTextBloecke = 1002;  // entries 0 to 1001: texts of up to 1000 lines
constexpr int kMaxSpalten = 256;    // wider sheets are no assessment sheets
constexpr int kTitel = 780;
constexpr int kTextBreiteSheet = 97600;
constexpr int kTextNoteBereich = 97601;
constexpr int kTextIniFehler = 97602;
constexpr int kTextMappeFehler = 97603;
constexpr int kTextDurchschnitt = 40480;

QString AdbPfad() {
    return BIBModul01::MitSlash(zk::folderSettings().glAdrPf) + QStringLiteral("STAMM___.ADB");
}

QString Breite(const QString& text, int n) { return text.left(n).leftJustified(n, u' '); }

// A weight in hundredths: the text as a number (decimal comma or point); a
// text that is no number counts 0.
qint64 Hundertstel(const QVariant& gewicht) {
    QString t = gewicht.toString().trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double w = t.toDouble(&ok);
    return ok ? qRound64(w * 100.0) : 0;
}

QString Zahltext(double wert) {
    QString t = QString::number(wert, 'f', 2);
    while (t.endsWith(u'0')) t.chop(1);
    if (t.endsWith(u'.')) t.chop(1);
    return t.replace(u'.', zk::numberSettings().gDezimalTrenner);
}

// A note or total of the grid: the stored value / 100, empty for 0.
QString NotenText(qint16 gespeichert) {
    const QVariant v = BIBModul01::GetSSDisplayValue(gespeichert / 100.0);
    return v.toDouble() == 0.0 || !v.isValid() || v.toString().isEmpty() ? QString() : Zahltext(v.toDouble());
}

// The 68-character key of an assessment.
QString Schluessel(const GLTyp::ADBSatz& s) { return s.AdrMatch.left(10) + s.Baust + s.Gew; }

// The key parts 2 and 3 are handed to the storage layer in gParameter.
struct KeyTeile {
    KeyTeile(const QString& baust, const QString& gew) {
        auto& p = zk::modalParameters().gParameter;
        p[1] = Breite(baust, 43);
        p[2] = Breite(gew, 15);
    }
    ~KeyTeile() { BIBModul01::MsgBoxParamLoeschen(); }
    KeyTeile(const KeyTeile&) = delete;
    KeyTeile& operator=(const KeyTeile&) = delete;
};

}  // namespace ADRV3ClsLiefBeurtDetail

QList<zk::adr::Kriterium> ADRV3Cls::GetLiefBeuKritTab() {
    namespace D = ADRV3ClsLiefBeurtDetail;
    const QString pfad =
        BIBModul01::MitSlash(zk::folderSettings().glAdrPf) + QStringLiteral("ADRKriterien.INI");
    QList<zk::adr::Kriterium> tab(2);  // index 0 unused, one empty criterion
    const QFileInfo info(pfad);
    if (!info.exists() || info.size() <= 0) return tab;
    const std::optional<zk::IniFile> ini = zk::IniFile::fromFile(pfad);
    if (!ini) {
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(D::kTextIniFehler), {pfad}),
                   zk::MsgStyle::vbCritical, zk::Txt(D::kTitel));
        return tab;
    }
    const auto wert = [&](const QString& key) {
        return ini->value(QStringLiteral("KRITERIEN"), key).value_or(QString()).left(255).trimmed();
    };
    QString anzahlText = wert(QStringLiteral("Anzahlzeilen"));
    int n = BIBModul01::FeldKompakt(u'I', anzahlText).toInt();
    if (n < 1) {
        zk::MsgBox(QStringLiteral("Die Anzahl der Zeilen ist falsch!"), zk::MsgStyle::vbOKOnly,
                   zk::Txt(D::kTitel));
        n = 1;
    } else if (n > zk::adr::kMaxKriterien) {
        zk::MsgBox(QStringLiteral("Maximal 10 Kriterien möglich!"), zk::MsgStyle::vbCritical,
                   zk::Txt(D::kTitel));
        n = zk::adr::kMaxKriterien;
    }
    tab = QList<zk::adr::Kriterium>(n + 1);
    qint64 summe = 0;  // in hundredths: 33.4 + 33.3 + 33.3 is 100 exactly
    for (int i = 1; i <= n; ++i) {
        const QString zeile = wert(QStringLiteral("Z%1").arg(i, 2, 10, QLatin1Char('0')));
        const QStringList teile = zeile.split(u'|');
        tab[i].name = teile.value(0);
        tab[i].gewicht = teile.value(1);
        summe += D::Hundertstel(tab[i].gewicht);
    }
    if (summe != 10000) {
        zk::MsgBox(QStringLiteral("Die Summe der Gewichtungen muss 100 betragen!"), zk::MsgStyle::vbCritical,
                   zk::Txt(D::kTitel));
        for (int i = 1; i <= n; ++i) tab[i].gewicht = 0;
    }
    return tab;
}

void ADRV3Cls::OpenLiefBeuAdr() {
    QString pfad = ADRV3ClsLiefBeurtDetail::AdbPfad();
    if (liefBeurt_.adbKanal > 0) return;
    if (!BIBModul01::DB_Open(pfad, 100, liefBeurt_.adbKanal, liefBeurt_.adbInd, liefBeurt_.adbWarOffen))
        liefBeurt_.adbKanal = 0;
}

void ADRV3Cls::CloseLiefBeuAdr() {
    if (liefBeurt_.adbKanal > 0) BIBModul01::DB_Close(liefBeurt_.adbKanal, liefBeurt_.adbWarOffen);
    liefBeurt_.adbKanal = 0;
}

bool ADRV3Cls::LiefBeurtAdrImport(zk::grid::GridModel& ss) {
    zk::FileRequest frage;
    frage.title = QStringLiteral("Lieferantenbeurteilung importieren");
    frage.folder = zk::folderSettings().glExpPf;
    frage.filter = zk::Txt(14615) + QStringLiteral(" (*.XLS *.xls *.XLSX *.xlsx)");
    const std::optional<QString> datei = zk::Interaction::current().chooseFile(frage);
    if (!datei || datei->isEmpty()) return false;
    return LiefBeurtAdrImportDatei(*datei, ss);
}

bool ADRV3Cls::LiefBeurtAdrImportDatei(const QString& datei, zk::grid::GridModel& ss) {
    namespace D = ADRV3ClsLiefBeurtDetail;
    QString ordner, name, ext, laufwerk, ohneExt;
    BIBModul01::PfadZerlegen(datei, ordner, name, ext, laufwerk, &ohneExt);
    // Only sheets named for the import ("..._PLT", the case as written).
    if (!ohneExt.endsWith(QStringLiteral("_PLT"))) return false;
    zk::workbook::Workbook mappe;
    const zk::workbook::WorkbookResult gelesen =
        zk::workbook::ReadWorkbook(datei, mappe, zk::workbook::DateCells::AsDates);
    if (!gelesen || mappe.sheets.empty()) {
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(D::kTextMappeFehler), {datei, gelesen.message}),
                   zk::MsgStyle::vbExclamation, zk::Txt(D::kTitel));
        return false;
    }
    const zk::workbook::Sheet& blatt = mappe.sheets.front();
    int spalten = 0;
    for (const zk::workbook::Row& r : blatt.rows) spalten = std::max(spalten, static_cast<int>(r.size()));
    if (spalten > D::kMaxSpalten) {
        zk::MsgBox(
            zk::AppHelper::FillPlaceholders(zk::Txt(D::kTextBreiteSheet), {datei, spalten, D::kMaxSpalten}),
            zk::MsgStyle::vbExclamation, zk::Txt(D::kTitel));
        return false;
    }
    // The grid shows the sheet as it is, cells as the sheet shows them.
    ss.setRedraw(false);
    ss.setMaxRows(0);
    ss.setMaxCols(std::max(spalten, static_cast<int>(zk::adr::LiefBeurtSpalte::Anzahl)));
    ss.setMaxRows(static_cast<int>(blatt.rows.size()));
    for (int r = 0; r < static_cast<int>(blatt.rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(blatt.rows[static_cast<size_t>(r)].size()); ++c)
            ss.setText(c + 1, r + 1,
                       zk::workbook::CellText(blatt.rows[static_cast<size_t>(r)][static_cast<size_t>(c)]));
    ss.setRedraw(true);

    OpenLiefBeuAdr();
    if (liefBeurt_.adbKanal < 1) return false;
    bool eingelesen = false;
    for (int r = 1; r <= ss.maxRows(); ++r) {
        GLTyp::ADBSatz satz;
        satz.AdrMatch = D::Breite(ss.text(zk::adr::LiefBeurtSpalte::AdrMatch, r), 10);
        if (satz.AdrMatch.trimmed().isEmpty()) continue;
        satz.Baust = D::Breite(ss.text(zk::adr::LiefBeurtSpalte::Baust, r), 43);
        satz.Gew = D::Breite(ss.text(zk::adr::LiefBeurtSpalte::Gew, r), 15);
        satz.SubBL = D::Breite(ss.text(zk::adr::LiefBeurtSpalte::SubBL, r), 30);
        satz.SubPol = D::Breite(ss.text(zk::adr::LiefBeurtSpalte::SubPol, r), 30);
        satz.EigBL = D::Breite(ss.text(zk::adr::LiefBeurtSpalte::EigBL, r), 30);
        satz.EigOBL = D::Breite(ss.text(zk::adr::LiefBeurtSpalte::EigOBL, r), 30);
        satz.eUser = D::Breite(ss.text(zk::adr::LiefBeurtSpalte::eUser, r), 6);
        satz.Edat = BIBModul01::DateToNum(ss.text(zk::adr::LiefBeurtSpalte::Edat, r).trimmed());
        satz.uUser = D::Breite(ss.text(zk::adr::LiefBeurtSpalte::uUser, r), 6);
        satz.uDat = BIBModul01::DateToNum(ss.text(zk::adr::LiefBeurtSpalte::uDat, r).trimmed());
        satz.LstEdtUser = D::Breite(ss.text(zk::adr::LiefBeurtSpalte::LstEdtUser, r), 6);
        satz.LstEdtDat = BIBModul01::DateToNum(ss.text(zk::adr::LiefBeurtSpalte::LstEdtDat, r).trimmed());
        // Notes arrive as whole numbers, the total with two decimals; a value
        // outside what the record holds refuses the row.
        QString ausserhalb;
        for (int i = 0; i < zk::adr::kMaxKriterien && ausserhalb.isEmpty(); ++i) {
            QString zelle = ss.text(zk::adr::LiefBeurtSpalte::Note1 + i, r);
            const QString roh = zelle;
            bool ok = true;
            const qint64 note = static_cast<qint64>(BIBModul01::FeldKompakt(u'I', zelle, &ok).toInt()) * 100;
            if (!ok || note < -32768 || note > 32767) ausserhalb = roh;
            satz.Note[static_cast<size_t>(i)] = static_cast<qint16>(note);
        }
        if (ausserhalb.isEmpty()) {
            QString zelle = ss.text(zk::adr::LiefBeurtSpalte::GesNote, r);
            const QString roh = zelle;
            bool ok = true;
            const double ges =
                static_cast<double>(BIBModul01::FeldKompakt(u'S', zelle, &ok).toFloat()) * 100.0;
            const qint64 gerundet = static_cast<qint64>(std::nearbyint(ges));
            if (!ok || gerundet < -32768 || gerundet > 32767) ausserhalb = roh;
            satz.GesNote = static_cast<qint16>(gerundet);
        }
        if (!ausserhalb.isEmpty()) {
            zk::MsgBox(
                zk::AppHelper::FillPlaceholders(zk::Txt(D::kTextNoteBereich), {r, ausserhalb.trimmed()}),
                zk::MsgStyle::vbExclamation, zk::Txt(D::kTitel));
            continue;
        }
        const int ergebnis = liefBeurtZeileImportieren(satz, ss.text(zk::adr::LiefBeurtSpalte::Text, r));
        if (ergebnis > 0) eingelesen = true;
        if (ergebnis < 0) break;  // the storage failed: the rows before stay, the rest are not read
    }
    CloseLiefBeuAdr();
    return eingelesen;
}

int ADRV3Cls::liefBeurtZeileImportieren(GLTyp::ADBSatz& satz, QString text) {
    namespace D = ADRV3ClsLiefBeurtDetail;
    QString pfad = D::AdbPfad();
    QString key = satz.AdrMatch;
    qint32 nr = 0;
    bool neu = false;
    bool eingefuegt = false;
    {
        const D::KeyTeile teile(satz.Baust, satz.Gew);
        eingefuegt = zk::ShowMessages(BIBModul01::DB_InsertKey(
            pfad, key, D::kSchluesselArt, liefBeurt_.adbKanal, liefBeurt_.adbInd, nr, neu));
    }
    if (!eingefuegt && nr <= 1) return -1;  // the insertion failed (reported by the storage layer)
    satz.AdrMatch = key.left(10);
    QList<qint32> bloecke(D::kTextBloecke, 0);
    const auto textSchreiben = [&]() {
        if (text.isEmpty()) return qint32(0);
        // A text the storage layer refuses (too long) is kept as none.
        if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, D::kTextBreite, QStringLiteral("L"), satz.AdrMatch,
                                                       adfKanal_, adfHoechster_, bloecke, text, 32)))
            return qint32(-1);
        return bloecke[1];
    };
    if (neu) {
        satz.zText = textSchreiben();
        const zk::storage::IoStatus st = zk::storage::PutRecord(liefBeurt_.adbKanal, nr, satz.toBytes());
        if (st) return 1;
        if (!st.reported) (void)zk::storage::ReportFailure(st, pfad);
        // The key inserted for this row goes again: no blank assessment stays behind.
        qint32 weg = nr;
        if (BIBModul01::DB_Delete(pfad, weg))
            (void)BIBModul01::DB_GetIndex(liefBeurt_.adbInd, liefBeurt_.adbKanal);
        return -1;
    }
    if (nr <= 1) return 0;
    if (zk::MsgBox(QStringLiteral("Vorhandenen Daten überschreiben?"),
                   zk::MsgStyle::vbYesNo | zk::MsgStyle::vbQuestion,
                   QStringLiteral("Frage")) != zk::MsgAnswer::vbYes)
        return 0;
    // The stored assessment is found by its key again: another user may have
    // inserted or deleted assessments while the question was open.
    const zk::storage::HeldKey gehalten{zk::ToAnsi(D::Schluessel(satz)), 0, D::kSchluesselLaenge};
    QByteArray alt;
    switch (zk::storage::ReadCheckedRecord(liefBeurt_.adbKanal, nr, gehalten, alt)) {
        case zk::storage::CheckedRead::Found: break;
        case zk::storage::CheckedRead::Gone: return 0;  // another user deleted it meanwhile
        case zk::storage::CheckedRead::Failed: return -1;
    }
    const GLTyp::ADBSatz gespeichert = GLTyp::ADBSatz::fromBytes(alt);
    if (gespeichert.zText > 1) {
        QString altText;
        bloecke[1] = gespeichert.zText;
        zk::ShowMessages(BIBModul01::DB_TextLines(1, D::kTextBreite, QStringLiteral("L"), satz.AdrMatch,
                                                  adfKanal_, adfHoechster_, bloecke, altText, 32));
    }
    satz.zText = textSchreiben();
    const QByteArray neuerSatz = satz.toBytes();
    const auto seek = [this, &satz, &pfad]() -> qint32 {
        const D::KeyTeile teile(satz.Baust, satz.Gew);
        QString k = satz.AdrMatch;
        qint32 letzter = 0, gefunden = 0;
        bool da = false;
        return BIBModul01::DB_Seek(k, letzter, D::kSchluesselArt, liefBeurt_.adbKanal, gefunden, da) && da
                   ? gefunden
                   : 0;
    };
    switch (zk::storage::ChangeCheckedRecord(
        liefBeurt_.adbKanal, nr, gehalten,
        [&](QByteArray& r) {
            r = neuerSatz;
            return true;
        },
        seek)) {
        case zk::storage::CheckedChange::Written: return 1;
        case zk::storage::CheckedChange::Declined:
        case zk::storage::CheckedChange::Gone: return 0;
        case zk::storage::CheckedChange::Failed: break;
    }
    (void)zk::storage::ReportFailure(zk::storage::IoStatus::failure(EIO), pfad);
    return -1;
}

void ADRV3Cls::LiefBeurtAdrToSS(zk::grid::GridModel& ss, const QString& match) {
    namespace D = ADRV3ClsLiefBeurtDetail;
    if (ss.maxCols() < zk::adr::LiefBeurtSpalte::Anzahl) ss.setMaxCols(zk::adr::LiefBeurtSpalte::Anzahl);
    int n = 0;
    ss.setRedraw(false);
    for (qint32 satzNr = 2; liefBeurt_.adbKanal > 0 && satzNr <= liefBeurt_.adbInd; ++satzNr) {
        QByteArray puffer(GLTyp::ADBSatz::kSize, '\0');
        if (!zk::storage::GetRecord(liefBeurt_.adbKanal, satzNr, puffer)) break;
        const GLTyp::ADBSatz s = GLTyp::ADBSatz::fromBytes(puffer);
        if (zk::QPRTrim(s.AdrMatch) != match) continue;
        ++n;
        if (n >= ss.maxRows()) ss.setMaxRows(ss.maxRows() + n);
        const QString werte[zk::adr::LiefBeurtSpalte::Anzahl + 1] = {QString(),
                                                                     s.AdrMatch,
                                                                     zk::QPRTrim(s.Baust),
                                                                     s.Gew,
                                                                     s.SubBL,
                                                                     s.SubPol,
                                                                     zk::QPRTrim(s.EigBL),
                                                                     s.EigOBL,
                                                                     s.eUser,
                                                                     BIBModul01::NumToDate(s.Edat),
                                                                     s.uUser,
                                                                     BIBModul01::NumToDate(s.uDat),
                                                                     s.LstEdtUser,
                                                                     BIBModul01::NumToDate(s.LstEdtDat)};
        for (int c = 1; c <= zk::adr::LiefBeurtSpalte::LstEdtDat; ++c) ss.setText(c, n, werte[c]);
        for (int i = 0; i < zk::adr::kMaxKriterien; ++i)
            ss.setText(zk::adr::LiefBeurtSpalte::Note1 + i, n, D::NotenText(s.Note[static_cast<size_t>(i)]));
        ss.setText(zk::adr::LiefBeurtSpalte::GesNote, n, D::NotenText(s.GesNote));
        if (s.zText > 1) {
            QList<qint32> bloecke(D::kTextBloecke, 0);
            bloecke[1] = s.zText;
            QString text;
            if (zk::ShowMessages(BIBModul01::DB_TextLines(1, D::kTextBreite, QStringLiteral("L"), s.AdrMatch,
                                                          adfKanal_, adfHoechster_, bloecke, text, 32)))
                ss.setText(zk::adr::LiefBeurtSpalte::Text, n, text);
        }
        ss.setText(zk::adr::LiefBeurtSpalte::SatzNr, n, QString::number(satzNr));
    }
    ss.setMaxRows(n + 1);
    // The average row: each criterion's and the total's mean over the rows
    // that hold a note (a 0 is not counted).
    const int d = n + 1;
    for (int c = 1; c <= zk::adr::LiefBeurtSpalte::Anzahl; ++c) ss.setText(c, d, QString());
    ss.setText(zk::adr::LiefBeurtSpalte::Baust, d, zk::Txt(D::kTextDurchschnitt));
    BIBModul01::SetSSBlockType(ss, 3, true, d, d, 1, zk::adr::LiefBeurtSpalte::GesNote);
    BIBModul01::SetSSBlockType(ss, 1, true, d, d, -1, -1);
    BIBModul01::SetSSBlockType(ss, 2, true, d, d, -1, -1);
    for (int c = zk::adr::LiefBeurtSpalte::Note1; c <= zk::adr::LiefBeurtSpalte::GesNote; ++c) {
        float summe = 0;
        int anzahl = 0;
        for (int r = 1; r <= n; ++r) {
            const double v = ss.value(c, r);
            summe += static_cast<float>(v);
            if (v > 0) ++anzahl;
        }
        const double schnitt = BIBModul01::SichereDivision(summe, anzahl).toDouble();
        ss.setText(c, d,
                   schnitt > 0 ? D::Zahltext(BIBModul01::GetSSDisplayValue(schnitt).toDouble()) : QString());
    }
    ss.setRedraw(true);
}

bool ADRV3Cls::LiefBeurtAdrDel(qint32 satzNr) {
    QString pfad = ADRV3ClsLiefBeurtDetail::AdbPfad();
    return BIBModul01::DB_Delete(pfad, satzNr);
}

bool ADRV3Cls::LiefBeurtAdrDel(const QString& match, const QString& baust, const QString& gew) {
    namespace D = ADRV3ClsLiefBeurtDetail;
    QString pfad = D::AdbPfad();
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
    if (!BIBModul01::DB_Open(pfad, 100, kanal, letzter, warOffen)) return false;
    qint32 nr = 0;
    bool gefunden = false;
    {
        const D::KeyTeile teile(baust, gew);
        QString k = D::Breite(match, 10);
        BIBModul01::DB_Seek(k, letzter, D::kSchluesselArt, kanal, nr, gefunden);
    }
    const bool geloescht = gefunden && BIBModul01::DB_Delete(pfad, nr);
    BIBModul01::DB_Close(kanal, warOffen);
    return geloescht;
}
