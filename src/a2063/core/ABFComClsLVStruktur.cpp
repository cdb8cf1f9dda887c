// The structure check of a bill of quantities before it is exchanged: one
// walk over the position records of the project's ".PLV" that stops at the
// first record breaking the levels' order or numbering, and the display
// text of an LV kind.
//
// Numbering: T, the top width, comes from the first data record (4 for a
// main group, 2 for an upper group, 0 for a work group). Main groups are 2
// long, upper groups T, sub-groups T + 4, base-text headings T + 6 and
// positions T + 7 or T + 8, each beginning with the number of the level
// above. Positions follow the A 2063 rules in LV mode 2 and the older rules
// in every other mode.
#include <QByteArray>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/ProjektLV.h"
#include "base/core/AnsiCodec.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/BoqLookup.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"

namespace zk::a2063 {

namespace ABFComClsLVStrukturDetail {

// Walks the position records in stored order and judges them against what came before.
// CheckLVStruktur reads the first record once so that oberstesNiveau can fix the top width, then
// starts the walk there and hands the decoded records to Pruefung::satz. satz compares a record
// with its predecessor, stufe applies the rules of its level and remembers its number, and
// positions go on to regelnA or regelnB. The order of records matters, because the open headings
// are state left by earlier ones. A failed rule sets the stop flag, and CheckLVStruktur passes
// number, index and message back.
const QString kModul = QStringLiteral("ABFComCls");
constexpr int kDetail = 4;

// The three fields the check reads of a position record.
struct StrukturSatz {
    QString kenn;      // level code as stored (2 characters)
    QString nummer;    // position number, 14 characters as stored
    QString kurztext;  // short text, 43 characters
};

constexpr const GLTyp::FieldInfo* kKenn = GLTyp::FindField(GLTyp::LVPosSatz::kFields, "Kenn");
constexpr const GLTyp::FieldInfo* kNr = GLTyp::FindField(GLTyp::LVPosSatz::kFields, "PosNr");
constexpr const GLTyp::FieldInfo* kText = GLTyp::FindField(GLTyp::LVPosSatz::kFields, "Kurztext");

// The fields are cut from the raw bytes before the ANSI conversion, since offset and width count
// bytes. They keep their padding blanks; satz trims where it needs the bare value.
StrukturSatz SatzFelder(const QByteArray& bytes) {
    auto text = [&bytes](const GLTyp::FieldInfo* f) { return FromAnsi(bytes.mid(f->offset, f->width)); };
    return {text(kKenn), text(kNr), text(kText)};
}

bool IstUeberschrift(const QString& c) {
    return c == u"HG" || c == u"OG" || c == u"LG" || c == u"UG" || c == u"U1" || c == u"U2" || c == u"GP";
}
bool IstUntergruppe(const QString& c) { return c == u"UG" || c == u"U1" || c == u"U2"; }

// One walk with the state it carries from record to record.
class Pruefung {
public:
    // meldung is held by reference, so it must outlive this object; fehler writes into it.
    Pruefung(qint16 kanal, qint32 letzter, const QString& aufruferNr, qint16 modus, QString& meldung)
        : kanal_(kanal),
          letzter_(letzter),
          aufruferNr_(aufruferNr.trimmed()),
          modus_(modus),
          meldung_(meldung) {}

    // Sets T from record 41; false (stop) when it is no group.
    bool oberstesNiveau(const StrukturSatz& s) {
        const QString c = s.kenn.toUpper();
        // With 4, headings run 01, 0102, 010203, 01020304, 0102030401 and positions have 11 or 12
        // characters. With 0 the work group is the top level and a position has 7 or 8.
        if (c == u"HG")
            t_ = 4;
        else if (c == u"OG")
            t_ = 2;
        else if (c == u"LG")
            t_ = 0;
        else
            fehler();
        BIBModul01::Trace1(kModul, QStringLiteral("TopGruppe = {1}"), t_, kDetail);
        return !stop_;
    }

    // Checks record `i`; true when the walk goes on.
    bool satz(qint32 i, const StrukturSatz& s) {
        const QString nr = s.nummer.trimmed();
        // Skipped before the previous code and number are updated, so the next record is compared
        // with the one before this.
        if (modus_ != 2 && nr == u"--") return true;
        const QString kenn = s.kenn.trimmed();
        // Two equal level codes in a row mean a heading with nothing beneath it. Positions are
        // exempt, as their code is blank or "--".
        if (kenn.size() == 2 && kenn != u"--" && kenn == vorKenn_) fehler(49525);
        // The record right after a base-text heading must begin with its number: after 010101,
        // 0101011 passes this test and 0101021 stops.
        if (vorKenn_ == u"GP" && !nr.startsWith(gp_)) fehler(49575);
        if (!stop_) {
            // Plain character order in stored width, and an equal number stops too. Before the
            // first record vorNr_ is empty, so a number with characters in it passes.
            if (!(s.nummer > vorNr_))
                fehler(49140, {vorNr_.trimmed(), nr});
            else
                stufe(kenn.toUpper(), nr, s);
        }
        // A heading as the last record has no position under it. This runs after stufe, so its
        // text replaces one set earlier for the same record.
        if (i == letzter_ && !kenn.isEmpty() && kenn != u"--") fehler(49145);
        if (stop_) return false;
        // Moved on after the checks, because stufe and the position rules still read the previous
        // values.
        vorKenn_ = kenn;
        vorNr_ = s.nummer;
        return true;
    }

    bool gestoppt() const { return stop_; }

private:
    // Stops without a text of its own, so the message stays as it was, at first the one passed to
    // CheckLVStruktur.
    void fehler() { stop_ = true; }
    // Does not leave the calling rule: later checks of the same record still run, and the last
    // text set is the one reported.
    void fehler(int text, const QVariantList& werte = {}) {
        stop_ = true;
        meldung_ = AppHelper::FillPlaceholders(Txt(text), werte);
    }
    // Fills in the number the caller of CheckLVStruktur handed over, not that of the failing
    // record.
    void fehlerAufrufer(int text) { fehler(text, {aufruferNr_}); }
    bool vorIn(std::initializer_list<const char16_t*> codes) const {
        for (const char16_t* c : codes)
            if (vorKenn_ == QStringView(c)) return true;
        return false;
    }
    // QString::left returns the whole string for a negative length, so a number shorter than n
    // comes back uncut.
    static QString ohneLetzte(const QString& nr, int n) { return nr.left(nr.size() - n); }

    void stufe(const QString& c, const QString& nr, const StrukturSatz& s) {
        // A group normally follows its shorter parent or a longer position, so equal lengths stop
        // the walk. At the first record this is 0.
        const qsizetype vorLaenge = vorNr_.trimmed().size();
        if (c == u"HG") {
            if (IstUeberschrift(vorKenn_)) fehler();
            if (nr.size() == vorLaenge) {
                fehler(49080);
            } else {
                hg_ = nr;
                // Opening a group closes the levels below it. With a stale gp_, a position ending
                // in a letter could pass regelnB on the base text of the previous group.
                og_.clear(), lg_.clear(), ug_.clear(), gp_.clear(), pos_.clear();
                if (t_ == 0)
                    fehler(49085);
                else if (hg_.size() != 2)
                    fehler(49090);
            }
        } else if (c == u"OG") {
            if (vorIn({u"OG", u"LG", u"UG", u"U1", u"U2", u"GP"})) fehler();
            if (nr.size() == vorLaenge) {
                fehlerAufrufer(49095);
            } else if (!nr.startsWith(hg_)) {
                fehler();
            } else {
                og_ = nr;
                lg_.clear(), ug_.clear(), gp_.clear(), pos_.clear();
                if (t_ == 0)
                    fehler(49100);
                else if (nr.size() != t_)
                    fehlerAufrufer(49095);
                // Without its last two characters the number must be the parent: 0102 gives 01.
                // With T = 2 no main group is open, and 01 gives the empty string that hg_ holds.
                if (nr.size() > 1 && ohneLetzte(nr, 2) != hg_) fehlerAufrufer(49095);
            }
        } else if (c == u"LG") {
            if (vorKenn_ == u"HG") fehler(49105);
            if (vorIn({u"LG", u"UG", u"U1", u"U2", u"GP"})) fehler();
            if (nr.size() == vorLaenge) {
                fehler();
            } else if (!nr.startsWith(og_)) {
                fehler();
            } else {
                lg_ = nr;
                ug_.clear(), gp_.clear(), pos_.clear();
                if (nr.size() > 1 && ohneLetzte(nr, 2) != og_) fehlerAufrufer(49095);
            }
        } else if (IstUntergruppe(c)) {
            if (vorIn({u"HG", u"OG"})) fehler(49110);
            if (vorIn({u"UG", u"U1", u"U2", u"GP"})) fehler();
            if (nr.size() == vorLaenge) {
                fehlerAufrufer(49095);
            } else if (!nr.startsWith(lg_)) {
                fehler();
            } else {
                ug_ = nr;
                gp_.clear(), pos_.clear();
                // With T = 0 this asks for 4 characters, such as 0101 under work group 01.
                if (nr.size() != t_ + 4) fehler(49115);
                if (ohneLetzte(nr, 2) != lg_ && !aufruferNr_.isEmpty()) fehlerAufrufer(49095);
            }
        } else if (c == u"GP") {
            // The base text stays open over the following positions until a group above it opens,
            // another base text replaces it or regelC closes it.
            gp_ = nr;
            pos_.clear();
            if (nr.size() != t_ + 6) fehler(49115);
            if (ohneLetzte(nr, 2) != ug_) fehlerAufrufer(49095);
            if (vorIn({u"HG", u"OG", u"LG", u"GP"})) fehler();
        } else if (c.isEmpty() || c == u"--") {
            if (modus_ == 2)
                regelnA(nr, s);
            else
                regelnB(nr);
            // Both rule sets have stored the number in pos_ by now. A position directly under a
            // work group stops here at the latest, because the work group has cleared ug_.
            if (lg_.isEmpty() || !pos_.startsWith(lg_)) fehler(49945);
            if (ug_.isEmpty() || !pos_.startsWith(ug_)) fehler(49950);
        } else {
            fehler(49135, {c});
        }
    }

    // The A 2063 numbering of positions.
    void regelnA(const QString& p, const StrukturSatz& s) {
        const qsizetype l = p.size();
        if (vorIn({u"HG", u"OG", u"LG"})) fehler(49120);
        pos_ = p;
        if (l == t_ + 6 && p == gp_) fehler(49125, {p});
        if (l == t_ + 7) {
            static const QString kZeichen = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
            if (kZeichen.contains(p.back())) {
                // One character is appended to the base text, as in 010101A under 010101. If the
                // rest is not the open base text, basisPasst has to find it as a stored position.
                const QString basis = ohneLetzte(p, 1).trimmed();
                if (basis != gp_ && !basisPasst(basis, s)) fehler(49130, {p});
            } else {
                if (ohneLetzte(p, 1) == gp_) fehler(49095, {p});
                if (p.endsWith(u'0')) fehler(49095, {p});
            }
        } else if (l == t_ + 8) {
            // Two characters follow the base text: under 010101, 01010112 passes and 01010110
            // stops for its final zero.
            if (ohneLetzte(p, 2) != gp_) fehler(49130, {p});
            if (p.endsWith(u'0')) fehler(49095, {p});
        } else {
            fehler(49095, {p});
        }
    }

    // The position `basis` stands after record 41 as a position of the same
    // short text as `s`.
    bool basisPasst(const QString& basis, const StrukturSatz& s) const {
        QString gesucht = basis;
        qint32 letzter = 0;
        const qint32 gefunden =
            BIBModul01::PLV_PositionSuchen(gesucht, currentProject().gProjekt, -1, letzter);
        // The first position record was accepted as a group at the start, so a hit there cannot be
        // a position.
        if (gefunden <= kLVErsterPositionsSatz) return false;
        QByteArray puffer(kLVSatzLaenge, '\0');
        if (!zk::storage::GetRecord(kanal_, gefunden, puffer).ok()) return false;
        const StrukturSatz b = SatzFelder(puffer);
        const QString kenn = b.kenn.trimmed();
        return (kenn.isEmpty() || kenn == u"--") && b.nummer.trimmed() == basis &&
               b.kurztext.trimmed() == s.kurztext.trimmed();
    }

    // The older numbering of positions.
    void regelnB(const QString& p) {
        const qsizetype l = p.size();
        // A position straight after a work group is not caught here but in stufe, where no
        // sub-group is open.
        if (vorIn({u"HG", u"OG"})) fehler(49795);
        pos_ = p;
        // back() needs a non-empty string; the null character matches none of the branches below.
        const QChar letztes = p.isEmpty() ? QChar() : p.back();
        // A number ending in zero lies outside a base text. While 010101 is open, 0101020 closes
        // it and 0101010 stops. gp_ is tested before regelC because a string always starts with an
        // empty one.
        if (letztes == u'0') {
            if (l != t_ + 7)
                fehler(49095, {p});
            else if (!gp_.isEmpty())
                regelC(p);
        } else if (letztes >= u'A' && letztes <= u'Z') {
            if (l != t_ + 7)
                fehler(49095, {p});
            else if (gp_.isEmpty())
                fehler(49130, {p});
        } else if (letztes >= u'1' && letztes <= u'9') {
            // The length test also guards the index below. With T = 0 it picks the seventh
            // character: 01010112 needs an open base text, while 01010201 goes to regelC.
            if (l != t_ + 8) {
                fehlerAufrufer(49095);
            } else if (p.at(t_ + 6) != u'0') {
                if (gp_.isEmpty()) fehler(49130, {p});
            } else {
                regelC(p);
            }
        }
    }

    // Closes the open base text when a position outside it arrives, so a later position ending in
    // a letter needs a new heading. A position that still begins with its number stops the walk.
    void regelC(const QString& p) {
        if (p.startsWith(gp_))
            fehler(49125, {gp_});
        else
            gp_.clear();
    }

    qint16 kanal_;
    qint32 letzter_;
    QString aufruferNr_;
    qint16 modus_;
    QString& meldung_;
    int t_ = 0;
    // Numbers of the open headings from the top down, then the current position. A closed or
    // absent level is empty, and prefix tests against it succeed.
    QString hg_, og_, lg_, ug_, gp_, pos_;
    QString vorKenn_, vorNr_;
    bool stop_ = false;
};

// Ends the status-bar progress however the walk ends.
struct FortschrittEnde {
    ~FortschrittEnde() { Progress::current().StatusBar_Handler(StatusAction::EndProgress, 0, 0, QString()); }
};

// Closes the channel however the walk ends.
struct KanalZu {
    qint16 kanal = 0;
    bool geteilt = false;
    ~KanalZu() { BIBModul01::DB_Close(kanal, geteilt); }
};

}  // namespace ABFComClsLVStrukturDetail

// Returns the text "True" or "False". After a stop strPosNr and strErrMsg hold the failing number
// and the message, and lngPosInd the record index, or 0 when the opening read fails or finds no
// group. After success, or without position records, the three stay as they were.
QString ABFComCls::CheckLVStruktur(QString& strPosNr, qint32& lngPosInd, qint16 bShowErrMsg,
                                   QString& strErrMsg) {
    using namespace ABFComClsLVStrukturDetail;
    BIBModul01::Trace(kModul, QStringLiteral("CheckLVStruktur"), kDetail);
    bool ergebnis = true;
    {
        // Destruction runs in reverse order: the channel closes first, then the progress display
        // ends.
        const FortschrittEnde ende;
        KanalZu plv;
        QString datei = LVDatei(currentProject().gProjekt, QStringLiteral(".PLV"));
        qint32 letzter = 0;
        // A store that cannot be opened is treated like one without position records.
        if (!BIBModul01::DB_Open(datei, 102, plv.kanal, letzter, plv.geteilt)) letzter = 0;
        if (letzter <= kLVErsterPositionsSatz - 1) {
            // Only -1, the True of Visual Basic, shows the box; other non-zero values do not.
            if (bShowErrMsg == -1)
                zk::MsgBox(AppHelper::FillPlaceholders(Txt(47060), {QString()}), MsgStyle::vbCritical,
                           Txt(16870));
            ergebnis = false;
        } else {
            const QString titel = Txt(47070);
            Progress::current().StatusBar_Handler(StatusAction::StartProgress, kLVErsterPositionsSatz,
                                                  letzter, titel);
            // Starts with the caller's text, which is what goes back when a rule has no text or a
            // record cannot be read.
            QString meldung = strErrMsg;
            Pruefung pruefung(plv.kanal, letzter, strPosNr, currentProject().gLVModus, meldung);
            QByteArray puffer(kLVSatzLaenge, '\0');
            StrukturSatz satz;
            qint32 i = 0;
            // A record that cannot be read stops the walk there: the bill of
            // quantities counts as unsound.
            bool gelesen = true;
            auto lesen = [&](qint32 nr) {
                gelesen = zk::storage::GetRecord(plv.kanal, nr, puffer).ok();
                if (!gelesen)
                    BIBModul01::Trace1(kModul, QStringLiteral("CheckLVStruktur: Satz {1} nicht lesbar"), nr,
                                       2);
                satz = SatzFelder(puffer);
                return gelesen;
            };
            if (lesen(kLVErsterPositionsSatz) && pruefung.oberstesNiveau(satz)) {
                // Both breaks leave before the increment, so i still names the record that ended
                // the walk.
                for (i = kLVErsterPositionsSatz; i <= letzter; ++i) {
                    if (!lesen(i)) break;
                    if (i % 25 == 0)
                        Progress::current().StatusBar_Handler(StatusAction::Step, i, letzter, titel);
                    BIBModul01::Trace1(kModul, QStringLiteral("Position = {1}"), satz.nummer, kDetail);
                    if (!pruefung.satz(i, satz)) break;
                }
            }
            if (pruefung.gestoppt() || !gelesen) {
                strErrMsg = meldung;
                strPosNr = satz.nummer.trimmed();
                lngPosInd = i;
                const QString text =
                    AppHelper::FillPlaceholders(Txt(47065) + QStringLiteral("\n") + strErrMsg, {strPosNr});
                if (bShowErrMsg == -1) zk::MsgBox(text, MsgStyle::vbCritical, Txt(16870));
                BIBModul01::Trace(kModul, text, kDetail);
                ergebnis = false;
            }
        }
    }
    const QString text = ergebnis ? QStringLiteral("True") : QStringLiteral("False");
    BIBModul01::Trace1(kModul, QStringLiteral("~CheckLVStruktur = {1}"), text, kDetail);
    return text;
}

// A kind outside 0 to 3 gives an empty string.
QString ABFComCls::GetLVArtText(const qint16& art) {
    switch (art) {
        case 0: return Txt(10595);
        case 1: return Txt(10055);
        case 2: return Txt(10060);
        case 3: return Txt(10065);
        default: return {};
    }
}

}  // namespace zk::a2063
