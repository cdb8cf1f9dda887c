// The customer module editor's searches and choice lists, the menu commands
// that go through all customers (the internal walks, the version
// designations, the invoice import) and the four data-check lists.
#include <set>

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/core/FolderSettings.h"
#include "base/core/IniFile.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "internal/core/BefundlisteDruck.h"
#include "internal/core/Liz2004Cls.h"
#include "internal/core/LizVerwLogik.h"
#include "internal/core/LizVerwSpalten.h"
#include "printengine/core/PrintEngine.h"
#include "ui/core/InputMaskRules.h"

namespace LizVerwBefehleDetail {

// Runs the customer module editor's searches, choice lists, walks over all customers and check
// lists. Dialogs are reached through callbacks in dienste_ that may be unset; without one, or
// after a cancel, the old value stays. Walks that write go customer by customer: take the lock,
// read the record again under it, change it, write it and free it. They move the shared record
// object liz_, so what was typed is saved beforehand and a customer is shown again at the end.
// Choice tables carry their captions in row 0, so a valid pick starts at row 1.
zk::grid::WerteFeld Tabelle(const QString& code, const QString& bez,
                            const QList<QPair<QString, QString>>& zeilen) {
    zk::grid::WerteFeld w;
    w.untergrenze = 0;
    w.zeilen.push_back({code, bez + QString(10, u' ')});
    for (const auto& [c, b] : zeilen) w.zeilen.push_back({c, b});
    return w;
}

// The findings of a check, one (match, description) pair a line; a rest of
// two characters or fewer ends them.
QList<QPair<QString, QString>> Befunde(const QString& log) {
    QList<QPair<QString, QString>> b;
    for (const QString& zeile : log.split(QStringLiteral("\r\n"))) {
        // The piece after a closing line break is empty and ends the list here; a blank line in
        // the middle would end it too.
        if (zeile.size() <= 2) break;
        // Split at the first bar only: "A1|x|y" gives "A1" and "x|y". A line without a bar becomes
        // a match with no description.
        const int p = zeile.indexOf(u'|');
        b.append({p < 0 ? zeile : zeile.left(p), p < 0 ? QString() : zeile.mid(p + 1)});
    }
    return b;
}

// The version designations every desk shares.
struct Versionen {
    QString neueste, mittlere, aelteste;
};

// Read from the file at each call. A designation that comes back empty makes VersionenSetzen leave
// the module's version alone.
Versionen VersionenLesen() {
    const QString pfad = zk::folderSettings().glAdrPf + QStringLiteral("Wartungsdaten.ini");
    const auto lesen = [&](const char* key) {
        return zk::QPTrim(
            zk::IniFile::ReadString(pfad, QStringLiteral("Versionen"), QString::fromLatin1(key), QString()));
    };
    return {lesen("Neueste"), lesen("Mittlere"), lesen("Aelteste")};
}

}  // namespace LizVerwBefehleDetail

// ---- Searches ------------------------------------------------------------------

void LizVerwLogik::Suchen(int index, Fokus fokus, int feld) {
    if (!liz_) return;
    const int taste = index == 0 ? 113 : 114;
    if (fokus == Fokus::Grid || (fokus == Fokus::Kopf && feld == 0)) {
        // Searched on a copy, so a cancelled search leaves the header field as it was.
        QString match = Im[0].trimmed();
        if (dienste_.adresseSuchen && dienste_.adresseSuchen(taste, match)) {
            Im[0] = match;
            WechsleZuMatch(match);
        }
        return;
    }
    if (fokus != Fokus::Detail || feld < 0 || feld >= LizVerwSpalten::kDetailFelder) return;
    QString& text = Im2[static_cast<size_t>(feld)];
    if (feld == 0) {
        // Stays false without a search service, so number, designation and price then remain
        // unchanged.
        bool ok = false;
        qint32 satz = 0;
        if (dienste_.artikelSuchen)
            dienste_.artikelSuchen(index + 1, zk::currentProject().gPreisliste, text, ok, satz);
        if (!ok) return;
        QString art, bez;
        double preis = 0;
        liz_->PLSatz2MatchBezPreis(satz, art, bez, preis);
        // Number, designation and price are all taken from the same price-list record, so the
        // three fields agree.
        text = art;
        L2[7] = bez;
        L2[8] = InputMaskRules::FormatZahl(preis, QStringLiteral("#,0.00;;\\ \\"));
    } else if (feld == 2) {
        text = LizTypAuswahl(text);
    } else if (feld == 13) {
        text = GleitungAuswahl(text);
    } else if (LizVerwSpalten::istDatumsfeld(feld) && dienste_.datumSuchen) {
        AuswahlAktiv = true;
        text = dienste_.datumSuchen(text);
        AuswahlAktiv = false;
    }
}

// The first column is what a choice puts into the field; the normal licence is a single space, not
// an empty text.
zk::grid::WerteFeld LizVerwLogik::LizTypTabelle() {
    return LizVerwBefehleDetail::Tabelle(QStringLiteral("Lizenztyp"), QStringLiteral("Lizenzbezeichnung"),
                                         {{QStringLiteral(" "), QStringLiteral("Normale Lizenz")},
                                          {QStringLiteral("F"), QStringLiteral("Firmenlizenz")},
                                          {QStringLiteral("T"), QStringLiteral("Terminalserverlizenz")},
                                          {QStringLiteral("R"), QStringLiteral("Ruhende Lizenz")},
                                          {QStringLiteral("L"), QStringLiteral("Gelöschte Lizenz")},
                                          {QStringLiteral("D"), QStringLiteral("Demolizenz")},
                                          {QStringLiteral("S"), QStringLiteral("Schulversion Lizenz")},
                                          {QStringLiteral("G"), QStringLiteral("Gratislizenz")}});
}

// No escalation is stored as two spaces, the same length as the codes WB and WG.
zk::grid::WerteFeld LizVerwLogik::GleitungTabelle() {
    return LizVerwBefehleDetail::Tabelle(QStringLiteral("Gleitung"), QStringLiteral("Bezeichnung"),
                                         {{QStringLiteral("  "), QStringLiteral("Keine Gleitung")},
                                          {QStringLiteral("WB"), QStringLiteral("Wohnbau")},
                                          {QStringLiteral("WG"), QStringLiteral("Gesamtbau")}});
}

namespace LizVerwBefehleDetail {

QString Waehlen(LizVerwLogik& l, const QString& caption, const zk::grid::WerteFeld& tabelle,
                const QString& text) {
    if (!l.dienste().auswahl) return text;
    qint32 zeile = 0;
    l.AuswahlAktiv = true;
    const bool ok = l.dienste().auswahl(caption, tabelle, zeile);
    // Lowered before the result is checked, so a cancel does not leave the flag set.
    l.AuswahlAktiv = false;
    // Row 0 is the caption row. In the escalation table row 2 returns "WB", while 0 or a row past
    // the end returns the old text.
    if (!ok || zeile < 1 || zeile > tabelle.obergrenze1()) return text;
    return tabelle.text(zeile, 0);
}

}  // namespace LizVerwBefehleDetail

QString LizVerwLogik::LizTypAuswahl(const QString& text) {
    return LizVerwBefehleDetail::Waehlen(*this, QStringLiteral("Lizenztyp"), LizTypTabelle(), text);
}

QString LizVerwLogik::GleitungAuswahl(const QString& text) {
    return LizVerwBefehleDetail::Waehlen(*this, QStringLiteral("Gleitung"), GleitungTabelle(), text);
}

// ---- Menu commands -------------------------------------------------------------

void LizVerwLogik::AnmerkungBearbeiten() {
    if (!liz_) return;
    (void)liz_->ReadWriteAnmerkung();  // a refusal is shown by the record class
    // Asked again whatever the edit returned, so the flag follows the record.
    anmerkung = liz_->HasAdrAnm();
}

void LizVerwLogik::RechnungImportieren() {
    if (!liz_) return;
    QString nr;
    if (dienste_.rechnungSuchen) dienste_.rechnungSuchen(nr);
    // Without an invoice number nothing is saved or reloaded.
    if (nr.trimmed().isEmpty()) return;
    // What was typed so far is saved before the invoice's customer is read.
    Sichern();
    const QString match = liz_->RechnungImport(nr);
    if (!zk::QPTrim(match).isEmpty()) {
        const qint32 n = liz_->LizSatzNrvonMatch(match);
        // An invoice whose customer has no record leaves AktSaNr alone, and the customer shown
        // before is simply loaded again.
        if (n > 0) AktSaNr = n;
    }
    zeigeSatz(AktSaNr);
}

// Rewrites every customer but the last and returns how many could not be locked.
int LizVerwLogik::Versionseintraege() {
    if (!liz_) return 0;
    const QString eigener = zk::QPTrim(zk::programIdentity().glUsr);
    std::set<qint32> fremd;
    // Fixed before the walk, so customers added while it runs are not visited.
    const qint32 letzter = liz_->LIVInd();
    // What the grid holds for the customer shown is saved first.
    Sichern();
    // With letzter at 2, customers 0 and 1 are read, locked, written back and freed, and customer
    // 2 ends up on screen.
    for (qint32 i = 0; i <= letzter; ++i) {
        // Each customer is switched to and rewritten at the next switch,
        // under its lock; those passed over are not shown, but written as
        // showing and taking them back would leave them. The last stays
        // shown and held.
        if (i == letzter)
            zeigeSatz(i);
        else
            AktSaNr = i, (void)liz_->GetLizenz(AktSaNr);
        // The lock counts only if the call succeeds and the record then names this user as holder.
        gesperrt_ = liz_->TableLock(eigener) && liz_->TableLock() == eigener;
        if (!gesperrt_) fremd.insert(AktSaNr);
        // Read before the lock: written back is the customer as it stands under it.
        const bool frisch = gesperrt_ && liz_->NachSperreLesen();
        // Taken from the record object after the second read, so showing and writing below use its
        // current number.
        if (gesperrt_) AktSaNr = liz_->CurSaNr();
        if (frisch && i == letzter) zeigeSatz(AktSaNr);
        if (dienste_.fortschritt)
            dienste_.fortschritt(QString::number(i) + QStringLiteral("/") + QString::number(letzter) +
                                 QStringLiteral(" ") + zk::QPTrim(liz_->Match()));
        // Leaves ahead of the write and freigeben(), which is what keeps the last customer held.
        if (i == letzter) break;
        Rundreise();
        // Without a successful read under the lock nothing is written, since the data could be out
        // of date.
        if (frisch) {
            qint32 nr = AktSaNr;
            // The lock is freed in the header's write; one the write left is freed on its own.
            if (liz_->PutLizenzFreigeben(nr) && liz_->TableLock().isEmpty()) gesperrt_ = false;
        }
        freigeben();
    }
    const int n = static_cast<int>(fremd.size());
    if (n > 0)
        zk::MsgBox(zk::Txt(88502).replace(QStringLiteral("{1}"), QString::number(n)),
                   zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbInformation);
    return n;
}

void LizVerwLogik::PointerPruefen(const std::function<void(const QString&)>& caption) {
    // Switches through every customer, reporting each in the caption. It ends on record 0,
    // whichever customer was shown before.
    if (!liz_) return;
    WechsleLizenz(0);
    for (qint32 i = 0; i <= liz_->LIVInd(); ++i) {
        WechsleLizenz(i);
        if (caption)
            caption(zk::QPTrim(liz_->Match()) + QStringLiteral(" | ") + QString::number(liz_->zLiz()));
    }
    WechsleLizenz(0);
}

void LizVerwLogik::VersionenSetzen(bool matchHatFokus) {
    if (!liz_ || !matchHatFokus) return;
    // Has to come before the walk, which loads other customers into liz_.
    Sichern();
    const LizVerwBefehleDetail::Versionen v = LizVerwBefehleDetail::VersionenLesen();
    const qint32 d2003 = BIBModul01::DateToNum(QStringLiteral("30.06.2003"));
    const qint32 d2005a = BIBModul01::DateToNum(QStringLiteral("30.03.2005"));
    const qint32 d2005 = BIBModul01::DateToNum(QStringLiteral("30.06.2005"));
    const QString eigener = zk::QPTrim(zk::programIdentity().glUsr);
    for (qint32 r = Liz2004Cls::ErsterSatz(); r <= liz_->LIVInd(); ++r) {
        // A copy, because nr is replaced after the second read and the loop counter must not move
        // with it.
        qint32 nr = r;
        if (!liz_->GetLizenz(nr)) continue;
        // A customer held by someone else is passed over without a message and keeps its versions.
        if (!liz_->TableLock(eigener) || liz_->TableLock() != eigener) continue;
        // Read before the lock: changed and written is the customer as it stands under it.
        const QString match = liz_->Match();
        if (!liz_->NachSperreLesen()) {
            // The lock is freed only if liz_ still stands on the same customer; otherwise the call
            // would clear the holder of a different one.
            if (liz_->Match() == match) (void)liz_->TableLock(QString());
            continue;
        }
        nr = liz_->CurSaNr();
        for (int i = 1; i <= kZeilen; ++i) {
            if (!liz_->ModulNr(i).startsWith(QLatin1String("WS"))) continue;
            QString neu;
            const qint32 bis = liz_->WVerBis(i);
            // A maintenance type wins over everything and gives the newest version, even over one
            // already entered. Without it, only a module with no version and a maintenance end is
            // filled: 31.12.2005 gives the newest, 31.12.2004 the middle and 31.12.2002 the
            // oldest, while 15.05.2005 lies between the ranges and gives none.
            if (!zk::QPTrim(liz_->WartTyp(i)).isEmpty())
                neu = v.neueste;
            else if (zk::QPTrim(liz_->VerNr(i)).isEmpty() && bis > 0)
                neu = bis >= d2005                    ? v.neueste
                      : bis >= d2003 && bis <= d2005a ? v.mittlere
                      : bis < d2003                   ? v.aelteste
                                                      : QString();
            if (!neu.isEmpty()) liz_->VerNr(i, neu);  // an empty designation writes nothing
        }
        (void)liz_->PutLizenz(nr);
        (void)liz_->TableLock(QString());
    }
    // AktSaNr was not changed by the walk, so this brings back the customer shown before, with any
    // new versions.
    zeigeSatz(AktSaNr);
}

// ---- Data-check lists ------------------------------------------------------------

QString LizVerwLogik::DruckTitel(Pruefung p) {
    switch (p) {
        case Pruefung::WVerBis: return QStringLiteral("Wartung überfällig");
        case Pruefung::Firmenlizenz: return QStringLiteral("Firmenlizenz Test");
        case Pruefung::Mengen: return QStringLiteral("Fehlende Mengen");
        case Pruefung::Gleitung: return QStringLiteral("Gleitung");
    }
    return {};
}

QString LizVerwLogik::ListenTitel(Pruefung p) {
    // Only the company licence check has a list title that differs from its printed one.
    return p == Pruefung::Firmenlizenz ? QStringLiteral("FiLiz <-> Modul") : DruckTitel(p);
}

QString LizVerwLogik::DatenpflegeListe(Pruefung pruefung, const QString& match) {
    namespace D = LizVerwBefehleDetail;
    if (!liz_) return match;
    QString log;
    qint32 n = 0;
    switch (pruefung) {
        case Pruefung::WVerBis: n = liz_->DatenCheck_WVerBis(log); break;
        case Pruefung::Firmenlizenz: n = liz_->DatenCheck_FiLiz(log); break;
        case Pruefung::Mengen: n = liz_->DatenCheck_Mg(log, false); break;
        case Pruefung::Gleitung: n = liz_->DatenCheck_Gleitung(log); break;
    }
    // Without findings no question is asked and the caller keeps its match.
    if (n == 0) return match;
    const QList<QPair<QString, QString>> befunde = D::Befunde(log);
    if (zk::MsgBox(QStringLiteral("Soll die Liste gedruckt werden?"), zk::MsgStyle::vbYesNo, QString()) ==
        zk::MsgAnswer::vbYes) {
        // Held in a member, so the print engine lives on after this method returns.
        pp_ = std::make_shared<zk::print::PrintEngine>();
        (void)zk::intern::BefundlisteDrucken(*pp_, DruckTitel(pruefung), befunde);
        return match;
    }
    zk::grid::WerteFeld tabelle;
    tabelle.untergrenze = 0;
    tabelle.zeilen.push_back({QStringLiteral(" Match    "), QStringLiteral(" Offen") + QString(24, u' ')});
    for (const auto& [m, text] : befunde) tabelle.zeilen.push_back({m, text});
    if (!dienste_.auswahl) return match;
    qint32 zeile = 0;
    AuswahlAktiv = true;
    const bool ok = dienste_.auswahl(ListenTitel(pruefung), tabelle, zeile);
    AuswahlAktiv = false;
    // A cancel or a pick on the caption row returns the match that was passed in.
    if (!ok || zeile < 1 || zeile > tabelle.obergrenze1()) return match;
    // Column 0 holds the match, so picking row 2 returns the customer of the second finding.
    return tabelle.text(zeile, 0);
}
