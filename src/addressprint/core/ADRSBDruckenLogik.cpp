/*
 * Runs a serial print: it reads the control file, opens the main document in a text server and
 * lets that server produce one letter per row. Laufen drives the run, while ADRSBSerienSink is
 * called back before each letter and sets the merge variables that MergeWerte derives from the
 * row. The sink only holds references to the server, the control file and the address object, so
 * all three must outlive its binding. Failures come back as a Lauf with a message for the caller
 * to show. The remaining methods supply file filters, button states, the label page and the
 * control file recorded in a template.
 */
#include "addressprint/core/ADRSBDruckenLogik.h"

#include <QFileInfo>

#include <cmath>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/AppHelper.h"
#include "base/core/FolderSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintOutput.h"
#include "printengine/core/PrintSettingsApply.h"
#include "textserver/core/TXAllgCls.h"
#include "textserver/core/TextServer.h"

namespace ADRSBDruckenLogikDetail {

// "*.ext" in the spellings a user's files may have: as given, lower and upper case.
QString Muster(const QString& art) {
    // For "SBSt" this gives "*.SBSt *.sbst *.SBST *.SbSt". Spellings that coincide are listed
    // once, so "SbDrVo" yields three patterns, its last variant being equal to the first.
    QStringList m{QStringLiteral("*.") + art};
    for (const QString& s :
         {art.toLower(), art.toUpper(), art.left(1) + art.mid(1, 1).toLower() + art.mid(2)})
        if (!m.contains(QStringLiteral("*.") + s)) m << QStringLiteral("*.") + s;
    return m.join(u' ');
}

// One centimetre is 100 tenths of a millimetre. Rounding matters because the float 8.9 lies
// slightly below 8.9: truncating would give 889 instead of 890.
int Zehntel(float cm) { return static_cast<int>(std::lround(static_cast<double>(cm) * 100.0)); }

ADRSBDruckenLogik::Lauf Meldung(const QString& text, int stil, const QString& titel) {
    ADRSBDruckenLogik::Lauf l;
    l.meldung = text;
    l.stil = stil;
    l.titel = titel;
    return l;
}

}  // namespace ADRSBDruckenLogikDetail

QString ADRSBDruckenLogik::VorlagenFilter() const {
    return zk::Txt(p_Modus == kEtiketten ? 25705 : 25700) + QStringLiteral(" (") +
           ADRSBDruckenLogikDetail::Muster(Art()) + u')';
}

QString ADRSBDruckenLogik::SteuerFilter() {
    return zk::Txt(25715) + QStringLiteral(" (") + ADRSBDruckenLogikDetail::Muster(QStringLiteral("SBSt")) +
           u')';
}

// Output needs both files, each editor only its own. E-mail additionally depends on the mode, so
// with both files set in mode 2 screen and printer are usable while e-mail stays hidden and
// disabled.
ADRSBDruckenLogik::Knoepfe ADRSBDruckenLogik::Zustand() const {
    Knoepfe k;
    k.hauptBearbeiten = !hauptdokument.isEmpty();
    k.datenBearbeiten = !datenquelle.isEmpty();
    const bool beide = k.hauptBearbeiten && k.datenBearbeiten;
    k.bildschirm = beide;
    k.drucker = beide;
    k.emailSichtbar = p_Modus == kSerienbriefe;
    k.email = beide && k.emailSichtbar;
    return k;
}

std::vector<std::pair<int, QString>> ADRSBDruckenLogik::MergeWerte(const QStringList& zeile,
                                                                   const ADRV3Cls& adr) {
    // Columns count from 1 as in the control file, list entries from 0. QStringList::value returns
    // an empty text beyond the end, so short rows need no check of their own.
    const auto spalte = [&zeile](int c) { return zeile.value(c - 1); };
    // The pairing is not a plain offset: variables 2007 and 2008 take columns 10 and 11, while
    // 2009 and 2010 take columns 8 and 9. Column 18 feeds two variables, each through its own
    // conversion.
    std::vector<std::pair<int, QString>> w = {{2000, spalte(1)},
                                              {2001, spalte(2)},
                                              {2002, spalte(3)},
                                              {2003, spalte(4)},
                                              {2004, spalte(5)},
                                              {2005, spalte(6)},
                                              {2006, spalte(7)},
                                              {2007, spalte(10)},
                                              {2008, spalte(11)},
                                              {2009, spalte(8)},
                                              {2010, spalte(9)},
                                              {2011, spalte(12)},
                                              {2012, spalte(13)},
                                              {2013, spalte(14)},
                                              {2017, spalte(15)},
                                              {2019, spalte(16)},
                                              {2020, spalte(17)},
                                              {2018, ADRV3Cls::AnspPersLogik(spalte(18))},
                                              {2024, ADRV3Cls::AnspPersLogik_2(spalte(18))},
                                              {2014, spalte(27)}};
    QString land;
    const QString code = spalte(28).trimmed();
    // The country is named only for addresses abroad: a blank code or the home country's own code
    // leaves the variable empty. It is still set below, so a previous letter's country does not
    // carry over.
    if (!code.isEmpty() && code != zk::languageSettings().Länderkennung.trimmed()) {
        QString anderer;
        land = adr.GetLänderCodeName(2, code, anderer).toUpper();
    }
    w.emplace_back(2025, land);
    return w;
}

ADRSBDruckenLogik::EtikettSeite ADRSBDruckenLogik::SeiteVon(const zk::adressdruck::EtikettEinstellungen& e) {
    namespace D = ADRSBDruckenLogikDetail;
    // The settings hold one horizontal and one vertical margin, so left also serves as right and
    // top as bottom.
    return {D::Zehntel(e.AdETB),  D::Zehntel(e.AdETH),  D::Zehntel(e.AdETlR),
            D::Zehntel(e.AdETlR), D::Zehntel(e.AdEToR), D::Zehntel(e.AdEToR)};
}

QString ADRSBDruckenLogik::Drucker(const QStringList& installiert,
                                   const zk::adressdruck::EtikettEinstellungen& e) const {
    // A printer name that is stored but no longer installed also gives an empty result, so the run
    // falls back to the default printer.
    if (p_Modus != kEtiketten || e.AdETDr.isEmpty()) return {};
    return installiert.contains(e.AdETDr) ? e.AdETDr : QString();
}

QString ADRSBDruckenLogik::AufgezeichneteDatenquelle(const QString& vorlage) {
    zk::textserver::TextServer tx;
    if (!tx.LoadDocument(vorlage, zk::textserver::kFormatRtf)) return {};
    QString t, steuer;
    // Both values are output parameters; only the second, the control file, is of interest here.
    tx.GetDataSource(t, steuer);
    return steuer;
}

bool ADRSBDruckenLogik::DatenquelleAufzeichnen(const QString& vorlage, const QString& steuerdatei) {
    // Works on a server of its own, separate from the one of a run, and returns false if either
    // loading or saving fails.
    zk::textserver::TextServer tx;
    if (!tx.LoadDocument(vorlage, zk::textserver::kFormatRtf)) return false;
    tx.SetDataSource(vorlage, steuerdatei);
    return tx.SaveAs(vorlage, zk::textserver::kFormatRtf);
}

void ADRSBSerienSink::BeforePrintingLetter(int letter, zk::print::PrintEngine* engine) {
    const QStringList leer;
    // Letters count from 1, so letter 1 reads row 0. A number outside the file gets the empty row,
    // which blanks the variables instead of leaving the last letter's values; leer must be
    // declared first because zeile only refers to it.
    const QStringList& zeile =
        letter >= 1 && letter <= datei_.zeilen.size() ? datei_.zeilen[letter - 1] : leer;
    for (const auto& [id, wert] : ADRSBDruckenLogik::MergeWerte(zeile, adr_)) server_.SetVarValue(id, wert);
    // The engine may be null; the variables are then set without a page break.
    if (engine && letter >= 2) engine->PageBreak(3);
}

ADRSBDruckenLogik::Lauf ADRSBDruckenLogik::Laufen(Ausgabe ausgabe, ADRV3Cls& adr,
                                                  const MailFenster& mail) const {
    namespace D = ADRSBDruckenLogikDetail;
    namespace M = zk::MsgStyle;
    zk::adressdruck::SteuerDatei datei;
    const auto gelesen = zk::adressdruck::SteuerDatei::LesenDatei(datenquelle, datei);
    if (!gelesen.ok) {
        // A line number above 0 places the error in a row and selects the message that names it;
        // otherwise the message has only the file and the error text.
        const QString text =
            gelesen.zeile > 0
                ? zk::AppHelper::FillPlaceholders(zk::Txt(94510),
                                                  {datenquelle, gelesen.zeile, gelesen.fehler})
                : zk::AppHelper::FillPlaceholders(zk::Txt(94511), {datenquelle, gelesen.fehler});
        return D::Meldung(text, M::vbCritical, zk::Txt(780));
    }
    if (!QFileInfo(hauptdokument).isFile())
        return D::Meldung(zk::AppHelper::FillPlaceholders(zk::Txt(94516), {hauptdokument}), M::vbCritical,
                          zk::Txt(780));

    std::shared_ptr<zk::textserver::TextServer> txDr = zk::textserver::CreateTextServer();
    TXAllgCls tx;
    tx.EditTxFile(1, hauptdokument, 0, false, QString(), zk::folderSettings().glDocVorlPf, txDr, 2, true,
                  QString(), 0, true, 3, QString(), QString(), true, true);
    // Success of the load is judged by the server's file name: if it is still empty, no document
    // was opened.
    if (txDr->FileName().isEmpty())
        return D::Meldung(zk::AppHelper::FillPlaceholders(zk::Txt(94517), {hauptdokument}), M::vbCritical,
                          zk::Txt(780));
    // The sink is bound only once file and document are in order, so the early returns above have
    // nothing to unbind.
    ADRSBSerienSink sink(*txDr, datei, adr);
    txDr->Bind(&sink);
    Lauf lauf;
    if (ausgabe == Ausgabe::EMail) {
        // The refusal is stored in lauf rather than returned, because the steps after the branch
        // must still run. If no mail callback was given, the result has neither a message nor
        // gelaufen set.
        if (datei.spalten() < 27) {
            lauf = D::Meldung(zk::AppHelper::FillPlaceholders(zk::Txt(27400), {datenquelle}), M::vbCritical,
                              zk::Txt(14870));
        } else if (mail) {
            mail(*txDr, datei);
            lauf.gelaufen = true;
        }
    } else {
        const QString drucker = Drucker(zk::print::PrintOutput::current().Printers(),
                                        zk::adressdruck::EtikettEinstellungen::Lesen());
        // One letter per data row: the count passed here is what ties letter n to row n - 1 in the
        // sink.
        txDr->PrintSerialLetters(static_cast<int>(datei.zeilen.size()), zk::Txt(2890),
                                 ausgabe == Ausgabe::Bildschirm, true, drucker,
                                 BIBModul01::PPEinstellungsBag(1, QString()));
        lauf.gelaufen = true;
    }
    // The sink is a local object, so it has to be unbound before the function ends; otherwise the
    // server would keep a pointer to a destroyed object.
    txDr->Unbind(&sink);
    // Reached by every run whose document was loaded, even one whose e-mail output was refused for
    // too few columns.
    DatenquelleAufzeichnen(hauptdokument, datenquelle);
    // After screen output the document is left open here; the printer and e-mail runs are finished
    // with it.
    if (ausgabe != Ausgabe::Bildschirm) txDr->CloseDocument();
    return lauf;
}
