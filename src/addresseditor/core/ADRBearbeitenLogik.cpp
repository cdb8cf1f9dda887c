/*
 * Runs the address editor without widgets: it loads one record into maske and four grids, takes
 * edits there, and saves them back through cADR_. RecordToScreen reads the record AktSatzNr,
 * settles the lock and fills the controls; ScreenToRecord checks the input and writes notes, lists
 * and finally the record itself. Change flags per list decide what is written, and hidden grid
 * columns carry note texts and note heads along with their rows. Paging and closing with a save go
 * through ScreenToRecord first and stay on the address when it fails.
 */
#include "addresseditor/core/ADRBearbeitenLogik.h"

#include <algorithm>

#include <QStringBuilder>
#include <QVariant>

#include "addresseditor/core/ADRBearbeitenFelder.h"
#include "addresseditor/core/ADRBearbeitenTabellen.h"
#include "base/core/AppHelper.h"
#include "base/core/DateUtil.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/ProgramModes.h"
#include "base/core/Prozentsatz.h"
#include "base/core/TextCatalogue.h"
#include "base/core/ValueUtil.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "grid/core/GridCells.h"

namespace ADRBearbeitenLogikDetail {

// Removes white space at the end only; leading blanks remain, unlike with trimmed().
QString RTrim(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace()) --n;
    return s.left(n);
}

qint16 AlsInt(const QString& text) {
    QString t = text;
    return static_cast<qint16>(BIBModul01::FeldKompakt(QLatin1Char('I'), t).toInt());
}

qint32 AlsLong(const QString& text) {
    QString t = text;
    return BIBModul01::FeldKompakt(QLatin1Char('L'), t).toInt();
}

void Aufbauen(zk::grid::GridModel& grid, int spalten, int zeilen) {
    grid.setMaxCols(spalten);
    grid.setMaxRows(zeilen);
}

// An empty result means that no user code is set, and the lock rules below then take a different
// path.
QString Benutzer() { return zk::programIdentity().glUsr.trimmed(); }

// The text of a number for a grid cell. Most assignments, note heads and kinds
// of a shown address are 0: their cells share one text instead of each making
// its own.
QString Zahl(qint32 v) { return v == 0 ? QStringLiteral("0") : QString::number(v); }

}  // namespace ADRBearbeitenLogikDetail

ADRBearbeitenLogik::ADRBearbeitenLogik() {
    namespace D = ADRBearbeitenLogikDetail;
    D::Aufbauen(SSBra, 2, kBraZeilen);
    // The columns run up to the note mark, so an unsaved note is part of its row and moves with it
    // when rows are inserted, deleted or exchanged.
    D::Aufbauen(SSAnsp, kAnspNotizMarke, ADRV3Cls::pAnzAnspPers());
    for (int c = 2; c <= kAnspNotizMarke; ++c) SSAnsp.setColHidden(c, true);
    D::Aufbauen(SSwAdr, kwAdrSpalten, ADRV3Cls::pAnzWAdr());
    D::Aufbauen(SSKont, kKontNotizMarke, ADRV3Cls::pAnzKont());
    // Columns 3, 9 and 11 hold the list indexes of the combo boxes and 13 the note head; they are
    // data for saving, not for display.
    for (int c : {3, 9, 11, 13, kKontNotizSpalte, kKontNotizMarke}) SSKont.setColHidden(c, true);
    // Dates sort by day and times by time, not by the digits of their texts.
    for (const auto& [c, art] : {std::pair{1, zk::grid::CellType::Date},
                                 {2, zk::grid::CellType::Time},
                                 {7, zk::grid::CellType::Date},
                                 {8, zk::grid::CellType::Time}}) {
        // The format is read, changed in one property and set again, so the other settings of the
        // column survive.
        zk::grid::ColumnFormat f = SSKont.colFormat(c);
        f.cellType = art;
        SSKont.setColFormat(c, f);
    }
    FensterTitel = zk::Txt(96000);
    Titel = FensterTitel;
}

ADRBearbeitenLogik::~ADRBearbeitenLogik() {
    if (offen_) cADR_.CloseADR();
}

bool ADRBearbeitenLogik::Oeffnen(qint16 zugriff) {
    // Set before the attempt, so that the destructor also closes the store after an open that
    // failed.
    offen_ = true;
    if (!cADR_.OpenADR(zugriff)) return false;
    cADR_.BRAVerzInit();
    return true;
}

bool ADRBearbeitenLogik::Schliessen(bool abgebrochen) {
    if (!abgebrochen) {
        // A refused or failed save leaves everything open, so the user can correct the input and
        // close again.
        if (!ScreenToRecord()) return false;
    } else if (!adrFileReadOnly_) {
        const QString mark = cADR_.LockFlg();
        // A cancelled edit gives back only this user's own lock. The test for an empty mark is
        // needed because without a user code both texts would be empty and compare equal.
        if (!mark.isEmpty() && mark == ADRBearbeitenLogikDetail::Benutzer()) cADR_.UnLockADR();
    }
    cADR_.CloseADR();
    offen_ = false;
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::ClearComment, 0, 0, QString());
    return true;
}

// ---- Showing ----------------------------------------------------------------

void ADRBearbeitenLogik::leeren(zk::grid::GridModel& grid) {
    grid.clearBlock({1, 1, grid.maxCols(), grid.maxRows()});
}

void ADRBearbeitenLogik::RecordToScreen() {
    namespace D = ADRBearbeitenLogikDetail;
    // Everything shown is emptied first, since the filling below writes only the rows that have
    // data; rows of the previous address would otherwise remain.
    maske.TX.clear();
    for (zk::grid::GridModel* g : {&SSBra, &SSAnsp, &SSwAdr, &SSKont}) leeren(*g);
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::ClearComment, 0, 0, QString());
    cADR_.GetADR(AktSatzNr);
    if (gelesen) gelesen();
    sperreNehmen();

    if (cADR_.IntLizVW()) {
        const QString partner = cADR_.GetPartnerFromMatch();
        Titel = partner.isEmpty() ? FensterTitel : FensterTitel + QStringLiteral(" (") + partner + u')';
    }
    ADRV3Cls& a = cADR_;
    maske.LMatch = a.Nr();
    ADRBearbeitenFelder::Anzeigen(a, maske);
    // Keeps the discounts as displayed, Im1[6] to Im1[8] in elements 0 to 2. SkontoPruefen
    // compares with them to tell typed values from loaded ones.
    for (std::size_t i = 0; i < skontoGezeigt_.size(); ++i) skontoGezeigt_[i] = maske.Im1[6 + i];
    // The address tab as displayed; StammdatenPruefen uses it to see whether anything was changed
    // and whether the customer number is a new one.
    for (std::size_t i = 0; i < imGezeigt_.size(); ++i) imGezeigt_[i] = maske.Im[i];
    QString anderer;
    maske.L11 = a.LndKen().trimmed().isEmpty() ? QString() : a.GetLänderCodeName(1, a.LndKen(), anderer);

    // Assignments count from 1 to 10, as in the store; element 0 is not used here.
    for (int i = 1; i <= 10; ++i) AdrZuo[static_cast<std::size_t>(i)] = a.Zuo(i);

    maske.TX = a.AnmTxt();
    AnmGeaendert = false;

    QString capt, msg;
    a.GetWarnung(capt, msg, true);
    // With caption "A" and message "B" this gives " A: B". With both empty only the blank is left,
    // so the trimmed test below finds no warning and clears the text.
    maske.Warnung =
        capt.isEmpty() ? QStringLiteral(" ") + msg : QStringLiteral(" ") + capt + QStringLiteral(": ") + msg;
    maske.WarnungRot = !maske.Warnung.trimmed().isEmpty();
    if (!maske.WarnungRot) maske.Warnung.clear();

    gridsFuellen();

    maske.LD0 = a.Nr();
    maske.LD1 = D::RTrim(a.Nam1()) + u' ' + D::RTrim(a.PLZ()) + u' ' + D::RTrim(a.Ort());

    // With CRM support the title set above is replaced by the CRM number and the two
    // synchronisation dates, joined by hyphens.
    if (zk::programModes().glCRMSupportEnabled) {
        QString id;
        a.CRMId(1, id);
        Titel = id.trimmed() + u'-' + BIBModul01::NumToDate(a.LastCRMSyncDate()) + u'-' +
                BIBModul01::NumToDate(a.LastCRMContactSyncDate());
    }
}

// Decides from the mark in the record who may edit. A free address is locked for the user, or
// opened without a lock when there is no user code; a mark of someone else makes it read-only and
// names the holder in the status bar.
void ADRBearbeitenLogik::sperreNehmen() {
    namespace D = ADRBearbeitenLogikDetail;
    const QString mark = cADR_.LockFlg();
    const QString user = D::Benutzer();
    if (mark.isEmpty()) {
        if (user.isEmpty()) {
            // Without a code there is nothing to mark the record with. The protection then comes
            // at saving, where PutADRWennFrei is used instead of PutADR.
            sperre_ = Sperre::OhneCode;
            SetEditMode(true);
            return;
        }
        QString code = user;
        if (cADR_.LockADR(AktSatzNr, code)) {
            sperre_ = Sperre::Genommen;
            SetEditMode(true);
            return;
        }
        // Refused (another user took it since the read) or not written.
        sperre_ = Sperre::Fremd;
        SetEditMode(false);
        // The mark is asked for again because it was empty at the first look. If it is still
        // empty, the lock failed for another reason and there is no holder to name.
        const QString holder = cADR_.LockFlg();
        if (!holder.isEmpty())
            zk::Progress::current().StatusBar_Handler(
                zk::StatusAction::Comment, 0, 0, zk::AppHelper::FillPlaceholders(zk::Txt(26210), {holder}));
        return;
    }
    if (mark != user) {
        sperre_ = Sperre::Fremd;
        SetEditMode(false);
        zk::Progress::current().StatusBar_Handler(zk::StatusAction::Comment, 0, 0,
                                                  zk::AppHelper::FillPlaceholders(zk::Txt(26210), {mark}));
        return;
    }
    sperre_ = Sperre::Eigene;
}

void ADRBearbeitenLogik::gridsFuellen() {
    namespace D = ADRBearbeitenLogikDetail;
    ADRV3Cls& a = cADR_;
    // The lists count from 1, hence one element more than there are rows; the size test in the
    // loop covers a list that comes back shorter.
    QList<zk::adr::AdrBranche> bra(kBraZeilen + 1);
    qint16 anzBra = 0;
    a.GetAdrBra(bra, anzBra);
    SSBra.setRedraw(false);
    for (int i = 1; i <= kBraZeilen && i < bra.size(); ++i) {
        SSBra.setText(1, i, bra.at(i).nr);
        SSBra.setText(2, i, bra.at(i).name);
    }
    SSBra.setRedraw(true);
    BraGeaendert = false;

    qint16 anzAnsp = 0;
    a.GetAnspPers(anzAnsp);
    // Each grid is told once that its rows changed, not once a cell.
    SSAnsp.setRedraw(false);
    for (int i = 1; i <= anzAnsp; ++i) {
        // Salutation and names read once, for the name column and their own.
        const QString anrede = a.apAnr(i), name1 = a.apNam1(i), name2 = a.apNam2(i);
        // Joined in one buffer, which the simplification then reuses.
        QString name = QString(anrede % QLatin1Char(' ') % name1 % QLatin1Char(' ') % name2).simplified();
        // Column n stands in element n - 1. The first 14 are texts, the loop fills elements 14 to
        // 23 with the assignments (columns 15 to 24), and element 24 holds the note head (column
        // 25). schreibeAnspPers reads the same layout back, so both must change together.
        std::array<QString, 25> spalten{std::move(name), anrede,      name1,       name2,       a.apFkt(i),
                                        a.apAbt(i),      a.apGDat(i), a.apTel1(i), a.apTel2(i), a.ApEmail(i),
                                        a.apFax(i),      a.apSex(i),  a.apHob(i),  a.apKenn(i)};
        for (int z = 1; z <= 10; ++z) spalten[static_cast<std::size_t>(13 + z)] = D::Zahl(a.apZuo(i, z));
        spalten[24] = D::Zahl(a.apzAnm(i));
        SSAnsp.setRowTexts(1, i, spalten);
    }
    SSAnsp.setRedraw(true);
    SSAnsp.setActiveCell(1, 1);
    AnspZeileAnzeigen(SSAnsp.activeRow());

    QList<zk::adr::WeitereAdresse> wadr(ADRV3Cls::pAnzWAdr() + 1);
    a.GetwAdr(wadr);
    SSwAdr.setRedraw(false);
    for (int i = 1; i <= ADRV3Cls::pAnzWAdr() && i < wadr.size(); ++i) {
        QString match = wadr.at(i).match.trimmed();
        // An empty entry is passed over but keeps its place: row i of the grid remains entry i of
        // the record.
        if (match.isEmpty()) continue;
        // The match code as it stood before the look-up, which may change it.
        std::array<QString, kwAdrSpalten> zeile{match, wadr.at(i).bez};
        std::array<QString, 4> bez;
        a.wAdrBez(match, bez);
        // Descriptions 1 to 3 go into elements 2 to 4, which are columns 3 to 5, behind the match
        // code and its label.
        for (int c = 1; c <= 3; ++c)
            zeile[static_cast<std::size_t>(1 + c)] = D::RTrim(bez[static_cast<std::size_t>(c)]);
        SSwAdr.setRowTexts(1, i, zeile);
    }
    SSwAdr.setRedraw(true);
    wAdrGeaendert = false;

    qint16 anzKont = 0;
    a.GetKont(anzKont);
    SSKont.setRedraw(false);
    for (int i = 1; i <= anzKont; ++i) {
        const qint32 kozAnm = a.KozAnm(i);
        // Column 12 only shows an X when there is a note; the head itself follows in column 13,
        // which is the one that is saved.
        std::array<QString, kKontSpalten> spalten{
            a.koDat(i),     a.koZeit(i),          D::Zahl(a.koArt(i)),
            a.koThem(i),    a.koAnsp(i),          a.koWer(i),
            a.konxtD(i),    a.konxtZ(i),          D::Zahl(a.konxtArt(i)),
            a.konxtAnsp(i), D::Zahl(a.koStat(i)), kozAnm != 0 ? QStringLiteral("X") : QString(),
            D::Zahl(kozAnm)};
        SSKont.setRowTexts(1, i, spalten);
    }
    SSKont.setRedraw(true);
    // The rows have just been filled in stored order, so a sort arrow left from the previous
    // address would be wrong.
    for (int c = 1; c <= kKontSpalten; ++c) SSKont.setSortIndicator(c, 0);
    SSKont.setActiveCell(1, 1);
    KontZeileAnzeigen(SSKont.activeRow());
}

void ADRBearbeitenLogik::AnspZeileAnzeigen(int row) {
    if (row <= 0) return;
    // Field i shows column i + 2, from 2 for the salutation to 14. Column 1 is left out because it
    // is the name joined from columns 2 to 4.
    for (int i = 0; i < 13; ++i)
        maske.Im3[static_cast<std::size_t>(i)] = ADRBearbeitenLogikDetail::RTrim(SSAnsp.text(i + 2, row));
}

void ADRBearbeitenLogik::KontZeileAnzeigen(int row) {
    namespace D = ADRBearbeitenLogikDetail;
    if (row <= 0) return;
    const auto t = [&](int c) { return D::RTrim(SSKont.text(c, row)); };
    // The three combo boxes lie between the text fields, so the columns are not consecutive per
    // array: 3, 9 and 11 go to Cmb5, the rest up to 10 to Im5. KontFeldUebernehmen and
    // KontListeUebernehmen write back by the same assignment. An empty list cell gives index 0.
    maske.Im5[0] = t(1);
    maske.Im5[1] = t(2);
    maske.Cmb5[0] = t(3).toInt();
    for (int i = 2; i <= 6; ++i) maske.Im5[static_cast<std::size_t>(i)] = t(i + 2);
    maske.Cmb5[1] = t(9).toInt();
    maske.Im5[7] = t(10);
    maske.Cmb5[2] = t(11).toInt();
}

bool ADRBearbeitenLogik::Blaettern(int schritt) {
    const qint32 ziel = AktSatzNr + schritt;
    // The range is tested before saving, so a step beyond the first or last address writes
    // nothing.
    if (ziel < ADRV3Cls::FirstSatz() || ziel > cADR_.Ind()) return false;
    if (!ScreenToRecord()) return false;
    AktSatzNr = ziel;
    RecordToScreen();
    return true;
}

// ---- Edit mode ----------------------------------------------------------------

void ADRBearbeitenLogik::SetEditMode(bool editierbar) {
    // Once the file is read-only the mode is frozen, and a lock taken later cannot switch editing
    // on again.
    if (adrFileReadOnly_) return;
    editierbar_ = editierbar;
    if (editModeGeaendert) editModeGeaendert(editierbar);
}

void ADRBearbeitenLogik::DateiNurLesen() {
    // The order matters: with the flag set first, SetEditMode would return at once and the window
    // would not be told.
    SetEditMode(false);
    adrFileReadOnly_ = true;
}

bool ADRBearbeitenLogik::DarfSchreiben() {
    if (adrFileReadOnly_ || cADR_.FileReadOnly()) return false;
    const QString user = ADRBearbeitenLogikDetail::Benutzer();
    const QString mark = cADR_.LockFlg();
    // With a user code the record must carry exactly that code; an empty mark is not enough.
    // Without one, the record has to be unmarked and its lock field free.
    if (!user.isEmpty()) return mark == user;
    return mark.isEmpty() && cADR_.SperrfeldFrei();
}

// ---- Saving --------------------------------------------------------------------

bool ADRBearbeitenLogik::ScreenToRecord() {
    namespace D = ADRBearbeitenLogikDetail;
    ADRV3Cls& a = cADR_;
    // Nothing is taken while a value the user typed is refused.
    if (DarfSchreiben() && (!SkontoPruefen() || !StammdatenPruefen())) return false;
    // The country code is checked first: an unknown one is emptied.
    LaenderNameAnzeigen();
    // The fields enter the record in memory even if the user may not write it. In that case the
    // function returns below before the record is put to the file.
    ADRBearbeitenFelder::Uebernehmen(maske, a, a.IntLizVW());
    for (int i = 1; i <= 10; ++i) a.Zuo(i, AdrZuo[static_cast<std::size_t>(i)]);

    // The note and the lists only while this user may write the address:
    // never into an address another user holds. A mark is cleared only when
    // its write succeeded, so that a failed save can be repeated.
    const bool darf = DarfSchreiben();
    // One failed part does not stop the others: each is still tried, and ok decides at the end
    // about the lock and the message.
    bool ok = true;
    if (darf) {
        if (AnmGeaendert) {
            if (a.AnmTxt(maske.TX))
                AnmGeaendert = false;
            else
                ok = false;
        }
        if (BraGeaendert) {
            QStringList bra;
            bra.reserve(kBraZeilen + 1);
            // PutAdrBra gets a list that counts from 1, so element 0 is a placeholder; the further
            // addresses below are built the same way.
            bra << QString();
            for (int i = 1; i <= SSBra.maxRows(); ++i) bra << SSBra.text(1, i);
            if (a.PutAdrBra(bra))
                BraGeaendert = false;
            else
                ok = false;
        }
        // Notes go first, because writing one can change its head in column 25. It also sets
        // AnspGeaendert, so the person list that follows stores the new heads; in the reverse
        // order the list would keep the old ones.
        if (!notizenSchreiben()) ok = false;
        if (AnspGeaendert) {
            if (schreibeAnspPers())
                AnspGeaendert = false;
            else
                ok = false;
        }
        if (wAdrGeaendert) {
            QList<zk::adr::WeitereAdresse> wadr;
            wadr.reserve(SSwAdr.maxRows() + 1);
            wadr << zk::adr::WeitereAdresse{};
            for (int i = 1; i <= SSwAdr.maxRows(); ++i)
                wadr << zk::adr::WeitereAdresse{SSwAdr.text(1, i), SSwAdr.text(2, i)};
            if (a.PutwAdr(wadr))
                wAdrGeaendert = false;
            else
                ok = false;
        }
        // Same order as with the persons: the note heads must stand in column 13 before
        // schreibeKont reads it.
        if (!kontNotizenSchreiben()) ok = false;
        if (KontGeaendert) {
            if (schreibeKont())
                KontGeaendert = false;
            else
                ok = false;
        }
        if (CRMKontoAnlegen && zk::programModes().glCRMSupportEnabled && crmKontoAnlegen) {
            // A refused CRM account does not make the save fail; the request stays set and is
            // repeated with the next save.
            if (crmKontoAnlegen(a.Nr())) CRMKontoAnlegen = false;
        }
    } else {
        // Nothing of this user's goes into an address another user holds.
        AnspGeaendert = false;
        wAdrGeaendert = false;
        KontGeaendert = false;
        // Reported as success, so that paging and closing are not held up on an address the user
        // may only read.
        return true;
    }
    const QString user = D::Benutzer();
    if (!user.isEmpty()) {
        // The record takes the fields and the heads of what was written; the
        // lock is released only by a complete save. After a failed part, or a
        // failed record write, this user keeps the address to save it again.
        a.LockFlg(ok ? QString() : user);
        if (!a.PutADR()) {
            // The mark in memory was cleared for a complete save. Unless it is restored,
            // DarfSchreiben would find it different from the user at the next attempt, and the
            // changes would be dropped instead of saved.
            a.LockFlg(user);
            ok = false;
        }
    } else if (!a.PutADRWennFrei()) {
        // Without a user code no lock was held, so the write itself can be refused; the user then
        // gets the same message as for a failed part.
        ok = false;
    }
    if (!ok)
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(96020), {a.Nr().trimmed()}),
                   zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly, zk::Txt(780));
    return ok;
}

bool ADRBearbeitenLogik::notizenSchreiben() {
    bool ok = true;
    for (int i = 1; i <= SSAnsp.maxRows(); ++i) {
        // Only notes edited since loading carry the mark; for the others the head in column 25 is
        // still right.
        if (SSAnsp.text(kAnspNotizMarke, i) != u"1") continue;
        qint32 kopf = SSAnsp.text(25, i).toInt();
        // Reading the note first hands the write its own blocks to reuse, and a
        // note without blocks none: never the blocks of the note written before.
        QString alt;
        cADR_.apAnmTxt(1, kopf, alt);
        QString text = SSAnsp.text(kAnspNotizSpalte, i);
        // A note not written stays in its row with its mark.
        if (cADR_.apAnmTxt(2, kopf, text)) {
            // From here on the stored note counts: the row keeps just the head, and AnspNotiz
            // reads the text through it again.
            SSAnsp.setText(25, i, QString::number(kopf));
            SSAnsp.setText(kAnspNotizSpalte, i, QString());
            SSAnsp.setText(kAnspNotizMarke, i, QString());
        } else {
            ok = false;
        }
        // Set after a failed write too, so the person list is written in any case where a note was
        // touched.
        AnspGeaendert = true;
    }
    return ok;
}

bool ADRBearbeitenLogik::schreibeAnspPers() {
    namespace D = ADRBearbeitenLogikDetail;
    ADRV3Cls& a = cADR_;
    // All rows are passed on, empty ones included, so that entries behind a deleted row do not
    // keep their old contents. Column 1 is not read, as it is only the joined name.
    for (int i = 1; i <= SSAnsp.maxRows(); ++i) {
        const auto t = [&](int c) { return SSAnsp.text(c, i); };
        a.apAnr(i, t(2));
        a.apNam1(i, t(3));
        a.apNam2(i, t(4));
        a.apFkt(i, t(5));
        a.apAbt(i, t(6));
        a.apGDat(i, t(7));
        a.apTel1(i, t(8));
        a.apTel2(i, t(9));
        a.ApEmail(i, t(10));
        a.apFax(i, t(11));
        a.apSex(i, t(12));
        a.apHob(i, t(13));
        a.apKenn(i, t(14));
        for (int z = 1; z <= 10; ++z) a.apZuo(i, z, D::AlsInt(t(14 + z)));
        a.apzAnm(i, D::AlsLong(t(25)));
    }
    return a.PutAnspPers();
}

bool ADRBearbeitenLogik::schreibeKont() {
    namespace D = ADRBearbeitenLogikDetail;
    ADRV3Cls& a = cADR_;
    // As with the persons, empty rows are written too. Column 12 is skipped because its X follows
    // from the head in column 13.
    for (int i = 1; i <= SSKont.maxRows(); ++i) {
        const auto t = [&](int c) { return SSKont.text(c, i); };
        a.koDat(i, t(1));
        a.koZeit(i, t(2));
        a.koArt(i, D::AlsInt(t(3)));
        a.koThem(i, t(4));
        a.koAnsp(i, t(5));
        a.koWer(i, t(6));
        a.konxtD(i, t(7));
        a.konxtZ(i, t(8));
        a.konxtArt(i, D::AlsInt(t(9)));
        a.konxtAnsp(i, t(10));
        a.koStat(i, D::AlsInt(t(11)));
        a.KozAnm(i, D::AlsLong(t(13)));
    }
    return a.PutKont();
}

// ---- Grid rules ------------------------------------------------------------------

void ADRBearbeitenLogik::BraNameAuffrischen(int row) {
    SSBra.setText(2, row, cADR_.GetBrBez(SSBra.text(1, row).trimmed()));
}

void ADRBearbeitenLogik::wAdrAuffrischen(int row) {
    QString match = SSwAdr.text(1, row).trimmed();
    std::array<QString, 4> bez;
    // For an empty match code the descriptions stay empty, and the loop then clears columns 3 to
    // 5.
    if (!match.isEmpty()) cADR_.wAdrBez(match, bez);
    for (int c = 1; c <= 3; ++c)
        SSwAdr.setText(2 + c, row, ADRBearbeitenLogikDetail::RTrim(bez[static_cast<std::size_t>(c)]));
}

// Gives the last row with contents, or 0 for an empty grid. A cell with "0" counts as empty,
// because number columns of loaded rows show 0 where nothing is assigned; a row of zeros alone
// must not block an insertion.
int ADRBearbeitenLogik::letzteBelegteZeile(const zk::grid::GridModel& grid) {
    for (int r = grid.maxRows(); r >= 1; --r) {
        for (int c = 1; c <= grid.maxCols(); ++c)
            if (!grid.text(c, r).trimmed().isEmpty() && grid.text(c, r) != u"0") return r;
    }
    return 0;
}

bool ADRBearbeitenLogik::ZeileEinfuegen(zk::grid::GridModel& grid, int row) {
    if (!editierbar_ || row < 1 || row > grid.maxRows()) return false;
    const int zeilen = grid.maxRows();
    // The grid has a fixed number of rows, so an insertion pushes the last one out. It is refused
    // while that row is in use, as its entry would be lost.
    if (letzteBelegteZeile(grid) >= zeilen) {
        zk::MsgBox(zk::Txt(96005), zk::MsgStyle::vbInformation | zk::MsgStyle::vbOKOnly, zk::Txt(780));
        return false;
    }
    const int col = std::max(1, grid.activeCol());
    // With 10 rows and an insertion at 3, the old rows 3 to 10 become 4 to 11, and the empty row
    // 11 is then removed. The count is 10 again.
    grid.insertRows(row, 1);
    grid.deleteRows(zeilen + 1, 1);
    grid.setActiveCell(col, row);
    grid.setCurrentCell(col, row);
    // The grid is recognised by its address, so callers have to pass one of the four members; a
    // copy would leave the flags unset and the change unsaved.
    if (&grid == &SSBra) BraGeaendert = true;
    if (&grid == &SSAnsp) AnspGeaendert = true;
    if (&grid == &SSwAdr) wAdrGeaendert = true;
    if (&grid == &SSKont) KontGeaendert = true;
    return true;
}

bool ADRBearbeitenLogik::ZeileLoeschen(zk::grid::GridModel& grid, int row) {
    if (!editierbar_ || row < 1 || row > grid.maxRows()) return false;
    const int zeilen = grid.maxRows();
    const int col = std::max(1, grid.activeCol());
    // After the deletion one row is missing, so the blank row inserted at the old count becomes
    // the new last one and the size stays the same.
    grid.deleteRows(row, 1);
    grid.insertRows(zeilen, 1);
    grid.setActiveCell(col, row);
    grid.setCurrentCell(col, row);
    if (&grid == &SSBra) BraGeaendert = true;
    if (&grid == &SSAnsp) AnspGeaendert = true;
    if (&grid == &SSwAdr) wAdrGeaendert = true;
    if (&grid == &SSKont) KontGeaendert = true;
    return true;
}

bool ADRBearbeitenLogik::AnspVerschiebbar(int row, int richtung) const {
    if (!editierbar_) return false;
    const int ziel = row + richtung;
    if (row < 1 || ziel < 1 || ziel > SSAnsp.maxRows()) return false;
    // Upwards any row in range will do. Downwards the target must have a name, so that a person
    // cannot be moved into the empty rows behind the list.
    return richtung < 0 || !SSAnsp.text(1, ziel).trimmed().isEmpty();
}

bool ADRBearbeitenLogik::AnspVerschieben(int row, int richtung) {
    if (!AnspVerschiebbar(row, richtung)) return false;
    const int ziel = row + richtung;
    // Exchanges every column, the hidden ones too: assignments, note head and an unsaved note with
    // its mark stay with their person.
    for (int c = 1; c <= SSAnsp.maxCols(); ++c) {
        const QString t = SSAnsp.text(c, row);
        SSAnsp.setText(c, row, SSAnsp.text(c, ziel));
        SSAnsp.setText(c, ziel, t);
    }
    SSAnsp.setActiveCell(1, ziel);
    AnspGeaendert = true;
    return true;
}

void ADRBearbeitenLogik::AnspFeldUebernehmen(int index, const QString& text) {
    const int row = SSAnsp.activeRow();
    if (!editierbar_ || row < 1 || index < 0 || index > 12) return;
    maske.Im3[static_cast<std::size_t>(index)] = text;
    // Field and column differ by 2, as in AnspZeileAnzeigen; index 12 ends at column 14, just
    // before the assignments.
    SSAnsp.setText(index + 2, row, text);
    // While editing, the name column joins the three fields as they stand.
    if (index <= 2)
        SSAnsp.setText(1, row, SSAnsp.text(2, row) + u' ' + SSAnsp.text(3, row) + u' ' + SSAnsp.text(4, row));
    AnspGeaendert = true;
}

QString ADRBearbeitenLogik::AnspNotiz(int row) {
    // An edited note is answered from its row, because the store still has the text from before
    // the edit.
    if (SSAnsp.text(kAnspNotizMarke, row) == u"1") return SSAnsp.text(kAnspNotizSpalte, row);
    qint32 kopf = SSAnsp.text(25, row).toInt();
    QString text;
    if (kopf != 0) cADR_.apAnmTxt(1, kopf, text);
    return text;
}

void ADRBearbeitenLogik::AnspNotizSetzen(int row, const QString& text) {
    if (!editierbar_ || row < 1 || row > SSAnsp.maxRows()) return;
    SSAnsp.setText(kAnspNotizSpalte, row, text);
    // The mark is set for an empty text as well. That is how a note emptied by the user reaches
    // the store at the next save instead of being taken for unchanged.
    SSAnsp.setText(kAnspNotizMarke, row, QStringLiteral("1"));
    AnspGeaendert = true;
}

std::array<qint16, 11> ADRBearbeitenLogik::AnspZuo(int row) const {
    std::array<qint16, 11> zuo{};
    // Assignments 1 to 10 are columns 15 to 24; element 0 stays 0.
    for (int z = 1; z <= 10; ++z)
        zuo[static_cast<std::size_t>(z)] = static_cast<qint16>(SSAnsp.text(14 + z, row).toInt());
    return zuo;
}

void ADRBearbeitenLogik::AnspZuoSetzen(int row, const std::array<qint16, 11>& zuo) {
    if (!editierbar_ || row < 1) return;
    for (int z = 1; z <= 10; ++z)
        SSAnsp.setText(14 + z, row, QString::number(zuo[static_cast<std::size_t>(z)]));
    AnspGeaendert = true;
}

// ---- Country code and debtor number ------------------------------------------------

bool ADRBearbeitenLogik::LaenderNameAnzeigen() {
    const QString code = maske.Im[15];
    if (code.trimmed().isEmpty()) {
        maske.L11.clear();
        return true;
    }
    QString anderer;
    const QString name = cADR_.GetLänderCodeName(1, code, anderer);
    if (!name.isEmpty()) {
        maske.L11 = name;
        return true;
    }
    zk::MsgBox(zk::Txt(31320), zk::MsgStyle::vbInformation | zk::MsgStyle::vbOKOnly, zk::Txt(780));
    // An unknown code is removed, not kept for correction. ScreenToRecord does not look at the
    // false result, so a save goes on with an empty country code after the message.
    maske.Im[15].clear();
    maske.L11.clear();
    return false;
}

bool ADRBearbeitenLogik::DebitorNrPruefen() {
    const QString nr = maske.Im2[8].trimmed();
    // A debtor number is optional, so an empty one passes without a search.
    if (nr.isEmpty() || cADR_.CheckDebitNr(nr, AktSatzNr)) return true;
    zk::MsgBox(zk::Txt(36670), zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly, zk::Txt(780));
    return false;
}

// ---- Windows the editor follows ---------------------------------------------------

bool ADRBearbeitenLogik::SkontoPruefen(int* falsch) const {
    for (int i = 6; i <= 8; ++i) {
        QString text = maske.Im1[static_cast<std::size_t>(i)];
        // A discount still shown as it was loaded is not tested, so an old value outside the range
        // does not prevent saving other changes.
        if (text == skontoGezeigt_[static_cast<std::size_t>(i - 6)]) continue;
        const double prozent = BIBModul01::FeldKompakt(QLatin1Char('D'), text).toDouble();
        if (zk::ProzentsatzGueltig(prozent)) continue;
        // The caller may ask for the index in Im1 of the refused box, 6 to 8, or pass nullptr.
        if (falsch) *falsch = i;
        zk::MsgBox(zk::ProzentsatzMeldung(QStringLiteral("Der Skonto")),
                   zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly, zk::Txt(780));
        return false;
    }
    return true;
}

bool ADRBearbeitenLogik::StammdatenPruefen() {
    const auto melden = [](const QString& text) {
        zk::MsgBox(text, zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly, zk::Txt(780));
        return false;
    };
    bool geaendert = false;
    // The name is demanded only after a change on the address tab; an address stored without one
    // can still be paged through.
    for (std::size_t i = 0; i < imGezeigt_.size(); ++i) geaendert = geaendert || maske.Im[i] != imGezeigt_[i];
    if (geaendert && maske.Im[3].trimmed().isEmpty())
        return melden(QStringLiteral("Die Adresse hat keinen Namen. Bitte geben Sie einen Namen ein."));
    const QString kdNr = maske.Im[0].trimmed();
    // Compared without surrounding blanks, so retyping the same customer number costs no search
    // and cannot be refused as a duplicate.
    if (kdNr == imGezeigt_[0].trimmed()) return true;
    const QString andere = cADR_.KundenNrVergeben(kdNr, AktSatzNr);
    if (!andere.isEmpty())
        return melden(zk::AppHelper::FillPlaceholders(
            QStringLiteral(
                "Die Kundennummer {1} hat schon die Adresse {2}. Bitte geben Sie eine andere ein."),
            {kdNr, andere}));
    return true;
}

bool ADRBearbeitenLogik::KontaktAbfrageZeile(const QString& match) {
    // The search works on a copy, and a result of 0 or less leaves the address on display
    // untouched.
    QString m = match;
    const qint32 n = cADR_.SucheADR(m, false);
    if (n <= 0) return false;
    AktSatzNr = n;
    RecordToScreen();
    return true;
}

std::optional<ADRXml::ImportProtokoll> ADRBearbeitenLogik::XmlImport(const QString& pXMLImportQuellDatei,
                                                                     bool pXMLImportFlag1,
                                                                     bool pXMLImportFlag2,
                                                                     bool pXMLImportFlag3) {
    std::optional<ADRXml::ImportProtokoll> log;
    if (!pXMLImportQuellDatei.isEmpty())
        log = cADR_.XML_Import(pXMLImportQuellDatei, pXMLImportFlag1 ? 1 : 0, pXMLImportFlag2 ? 1 : 0,
                               pXMLImportFlag3 ? 1 : 0);
    // Runs without a file name too: the index is read again and the first address shown, while the
    // returned log stays empty. After an import the old index need not match the addresses any
    // more, so it is renewed before RecordToScreen reads.
    cADR_.GetIndexADR();
    AktSatzNr = ADRV3Cls::FirstSatz();
    RecordToScreen();
    return log;
}
