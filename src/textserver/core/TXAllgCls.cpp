/*
 * Connects a text server with the rest of the program: it prepares the server's setup, opens or
 * starts a document in it and answers the events the server sends back. EditTxFile fills the setup
 * and binds this object to the server before it touches the document, because the helpers for
 * fields and document kinds work on the bound server. The event handlers fetch addresses and text
 * modules through installable callbacks and leave the values alone when none is installed. The
 * bound server is the state they share; it is dropped when the document closes, so handlers that
 * need it test for it first.
 */
#include "textserver/core/TXAllgCls.h"

#include <QFileInfo>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/FolderSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "textserver/core/TXFelder.h"
#include "textserver/core/TXLVTabelle.h"

using zk::textserver::FeldV3;
using zk::textserver::TextServer;

TXAllgCls::TXAllgCls() = default;

// The server is shared and may outlive this object; without the unbinding it would keep a pointer
// to a destroyed sink.
TXAllgCls::~TXAllgCls() {
    if (server_) server_->Unbind(this);
}

// Builds the field table from the mask and this object's current state. Without fields the result
// is 0 and the caller's list stays as it was.
qint16 TXAllgCls::GetFelder(qint32 Aktion, QList<FeldV3>& FelderV3) const {
    zk::textserver::TXFelderKontext k;
    k.sbDruckAktiv = sbDruckAktiv_;
    k.isLeerLV = isLeerLV_;
    k.abfWrapper = abfWrapper_.get();
    k.abfWrapperK = abfWrapperK_.get();
    QList<FeldV3> table = zk::textserver::TXFelder::Bauen(Aktion, k);
    if (table.isEmpty()) return 0;
    FelderV3 = std::move(table);
    // Counts the target list, as `table` has been moved from.
    return qint16(FelderV3.size());
}

// Keeps this object bound to one server at a time: the old one is let go before the new one is
// bound. The same server again changes nothing, and null only unbinds.
void TXAllgCls::bind(const std::shared_ptr<TextServer>& server) {
    if (server_ == server) return;
    if (server_) server_->Unbind(this);
    server_ = server;
    if (server_) server_->Bind(this);
}

// Needs a bound server, which both callers make sure of. The fields are added one by one and
// committed once at the end; an empty table commits nothing.
void TXAllgCls::handFields(qint32 mask) {
    QList<FeldV3> table;
    if (GetFelder(mask, table) <= 0) return;
    for (const FeldV3& f : table) server_->AddField(f);
    server_->CommitFields();
}

qint16 TXAllgCls::EditTxFile(qint32 Action, const QString& FilePath, qint32 WhichDocument,
                             bool bUseDocTemplate, const QString& TemplateFile, const QString& DefaultDir,
                             std::shared_ptr<TextServer>& Tx, qint32 SaveMode, bool bPredefinedVars,
                             const QString& DocTypeDesc, qint32 InvisibleMenuItems, bool bHide,
                             qint32 DefaultFormat, const QString& DefaultExt, const QString& DefaultExtDesc,
                             bool bUseStdDocType, bool SBDruckAktiv) {
    BIBModul01::Trace(QStringLiteral("TXAllgCls"), QStringLiteral("EditTxFile"), 4);
    sbDruckAktiv_ = SBDruckAktiv;
    qint32 mask = 0;
    // Both refusals come before a server is made, so `Tx` stays untouched when the result is 0.
    if (Action == 1 && !QFileInfo::exists(FilePath)) return 0;
    if (Action == 2) {
        if (WhichDocument == 0) return 0;
        mask = GetFileTypeForKnownDocument(WhichDocument);
    }
    // A server passed in is reused; a new one goes back to the caller through `Tx`.
    if (!Tx) Tx = zk::textserver::CreateTextServer();
    zk::textserver::TextServerSetup& s = Tx->Setup();
    s.fileType = mask;
    s.docTypeDescription = DocTypeDesc;
    const auto& id = zk::programIdentity();
    const QString language = BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, id.gProgramKey,
                                                      id.gExeName + QStringLiteral("_Sprache"), QString())
                                 .toString();
    const QString printLanguage =
        BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, id.gProgramKey,
                                 id.gExeName + QStringLiteral("_PRNSprache"), QString())
            .toString();
    Tx->Init(zk::folderSettings().glExePf, id.gExeName, language, printLanguage);
    // The search is case-sensitive, so both names are lowered first. A match in either the program
    // or the print language is enough.
    const QString l = language.toLower(), p = printLanguage.toLower();
    if (l.contains(QLatin1String("england")) || p.contains(QLatin1String("england")) ||
        l.contains(QLatin1String("tschechien")) || p.contains(QLatin1String("tschechien")))
        s.languageCallMade = true;
    s.useTemplate = bUseDocTemplate;
    s.templateFile = TemplateFile;
    // Slot 1 is the same for all documents; slot 0 is filled further down, from the document kind
    // or from the caller's defaults.
    s.extensionDescription[1] = GetFileDescForKnownDocument(4);
    s.extension[1] = QStringLiteral(".ATV");
    // Falls back to the standard template only when one is wanted but not named; a named template
    // is kept even if its file is missing.
    if (TemplateFile.trimmed().isEmpty() && bUseDocTemplate)
        s.templateFile = zk::folderSettings().glDocVorlPf + QStringLiteral("NORMAL.ATV");
    s.defaultFolder = DefaultDir;
    s.defaultFormat = DefaultFormat;
    s.saveMode = SaveMode;
    s.predefinedVariables = bPredefinedVars;
    s.programName = id.gProgName;
    s.userName = BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, id.gCommonKey,
                                          QStringLiteral("UsrName"), QString())
                     .toString();
    s.firmName = id.gFirma;
    // From here on the helpers reach the server through server_ and not through `Tx`, so this has
    // to come before handFields and DokTypStandard. An Action other than 1 or 2 ends after this
    // step, still with result 1.
    bind(Tx);

    if (Action == 1) {
        s.hiddenMenus = InvisibleMenuItems;
        Tx->ClearDocument();
        Tx->LoadDocument(FilePath, DefaultFormat);
        Tx->UpdateFields();
        if (!bHide) {
            Tx->Show(QString());
            if (auto* w = Tx->Window()) w->BringToFront();
        }
    } else if (Action == 2) {
        // The standard kind overwrites the description and format set above, and for some kinds
        // the folder too; otherwise the caller's extension fills slot 0.
        if (bUseStdDocType) {
            DokTypStandard(mask);
        } else {
            s.extension[0] = DefaultExt;
            s.extensionDescription[0] = DefaultExtDesc;
        }
        // Joins the caller's hidden menus with those already in the setup: 4 and 2 give 6. It must
        // follow DokTypStandard, which can assign the value anew.
        s.hiddenMenus = InvisibleMenuItems | s.hiddenMenus;
        // Set after DokTypStandard, which can switch the address fields off.
        if (mask & 8) s.addressFields = true;
        handFields(mask);
        Tx->ClearDocument();
        // The base of new documents, used only when it is there.
        if (bUseDocTemplate && QFileInfo::exists(s.templateFile)) {
            // The template gives only content: the file name from before is put back, so that the
            // new document does not go by the template's name.
            const QString fileName = Tx->FileName();
            Tx->LoadDocument(s.templateFile, zk::textserver::kFormatRtf);
            Tx->SetFileName(fileName);
        }
        if (bUseDocTemplate) Tx->UpdateFields();
        if (!bHide) Tx->Show(QString());
        // The path names the new document and need not exist yet; it is set after the template
        // step, which restores the earlier name.
        if (!FilePath.trimmed().isEmpty()) {
            Tx->SetFileName(FilePath);
            Tx->SetFileFormat(DefaultFormat);
        }
    }
    BIBModul01::Trace(QStringLiteral("TXAllgCls"), QStringLiteral("~EditTxFile"), 4);
    return 1;
}

QString TXAllgCls::GetFileFilters(qint32 Which) {
    // One filter entry: description D and extension .E give "D (.E)|*.E". The extension brings its
    // own dot.
    const auto pair = [](qint32 kind) {
        const QString ext = GetFileExtensionForKnownDocument(kind);
        return GetFileDescForKnownDocument(kind) + QStringLiteral(" (") + ext + QStringLiteral(")|*") + ext;
    };
    QString out;
    // The bits of `Which` are not the kind numbers: bit 8 stands for kind 16 and bit 1 for kind 8.
    // Bit 8 wins when both are set. For example, 5 gives the entries of kinds 8 and 4, joined by a
    // bar.
    if (Which & 8)
        out = pair(16);
    else if (Which & 1)
        out = pair(8);
    if (Which & 2) out += QLatin1Char('|') + pair(2);
    if (Which & 4) out += QLatin1Char('|') + pair(4);
    if (Which & 0x1000) out += QLatin1Char('|') + pair(4096);
    return out;
}

// An unknown kind gives 0, the one value that IsDocTypeValid refuses.
qint32 TXAllgCls::GetFileTypeForKnownDocument(qint32 KnownDocument) {
    const auto* a = zk::textserver::DokumentArtVon(KnownDocument);
    return a ? a->fileType : 0;
}

QString TXAllgCls::GetFileDescForKnownDocument(qint32 KnownDocument) {
    const auto* a = zk::textserver::DokumentArtVon(KnownDocument);
    return a ? zk::Txt(a->descriptionText) : QString();
}

QString TXAllgCls::GetFileExtensionForKnownDocument(qint32 KnownDocument) {
    const auto* a = zk::textserver::DokumentArtVon(KnownDocument);
    return a ? QString::fromLatin1(a->extension) : QString();
}

bool TXAllgCls::IsDocTypeValid(qint32 lDocType, bool bShowErrorMsg) {
    if (lDocType != 0) return true;
    if (bShowErrorMsg) {
        const QString crlf = QStringLiteral("\r\n");
        zk::MsgBox(zk::Txt(28500) + crlf + crlf + zk::Txt(28501) + crlf + zk::Txt(28502) + crlf +
                       zk::Txt(28503) + crlf + zk::Txt(28504),
                   zk::MsgStyle::vbExclamation, zk::Txt(780));
    }
    return false;
}

// Overwrites the setup with the standard row for `mask`; without a bound server nothing happens.
void TXAllgCls::DokTypStandard(qint32 mask) {
    if (!server_) return;
    const zk::textserver::DokTypZeile z = zk::textserver::DokTypStandardZeile(mask);
    zk::textserver::TextServerSetup& s = server_->Setup();
    // Rows without this mark leave the folder, the switches and the address setting as they are.
    if (z.folderAndSwitches) {
        s.defaultFolder = zk::folderSettings().glDocVorlPf;
        s.kindSwitch1 = z.switch1;
        s.addressFields = false;
        s.kindSwitch2 = z.switch2;
    }
    // A negative entry means that the kind has no menus of its own and keeps the present value; 0
    // is a real value and hides none.
    if (z.hiddenMenus >= 0) s.hiddenMenus = z.hiddenMenus;
    s.fileType = mask;
    s.docTypeDescription = GetFileDescForKnownDocument(z.knownDocument);
    s.extensionDescription[0] = s.docTypeDescription;
    s.extension[0] = GetFileExtensionForKnownDocument(z.knownDocument);
    s.defaultFormat = z.format;
    s.extensionOption[1] = QStringLiteral("False");
}

// Prepares fields and setup again from the file type the setup already holds, so that type must
// have been set before.
void TXAllgCls::BeforeLoadingText() {
    if (!server_) return;
    const qint32 type = server_->Setup().fileType;
    handFields(type);
    server_->Setup().addressFields = (type & 8) != 0;
    DokTypStandard(type);
}

// Only trailing blanks are cut from the match before the search. `NewMatch` is set even when the
// search is given up, so `bValid` is what tells success; it is only ever raised here, never
// cleared.
void TXAllgCls::OnChangeAdrMatch(const QString& CurMatch, QString& NewMatch, bool& bValid) {
    const auto& ask = zk::textserver::InstalledTXDialoge().adresseSuchen;
    if (!ask) return;
    if (auto* w = server_ ? server_->Window() : nullptr) w->SetTopmost(true);
    QString match = CurMatch;
    while (match.endsWith(QLatin1Char(' '))) match.chop(1);
    const bool ok = ask(match, match);
    NewMatch = match;
    // The window is looked up anew, because OnClosed may have dropped the server while the dialog
    // was open.
    if (auto* w = server_ ? server_->Window() : nullptr) w->SetTopmost(false);
    if (ok) bValid = true;
}

void TXAllgCls::OnInsertTextModule(QString& strRTFText) {
    const auto& ask = zk::textserver::InstalledTXDialoge().textbausteinSuchen;
    if (!ask) return;
    if (auto* w = server_ ? server_->Window() : nullptr) w->SetTopmost(true);
    QString rtf;
    // The dialog fills a local text, so the caller's text changes only when a module was chosen.
    if (ask(QStringLiteral("   X   "), rtf)) strRTFText = rtf;
    if (auto* w = server_ ? server_->Window() : nullptr) w->SetTopmost(false);
}

void TXAllgCls::OnUpdateVarValue(qint16 ID, qint32 nTXFieldID, QString& value) {
    if (!server_) return;
    // Comes before the address checks because the table does not depend on an address being
    // selected.
    if (ID == zk::textserver::TXLVTabelle::kSummenFeld || ID == zk::textserver::TXLVTabelle::kAbrechnungsFeld)
        LVTabelle(value, nTXFieldID, ID);
    const QString match = server_->CurrentAdrMatch().trimmed();
    if (match.isEmpty()) return;
    const auto& read = zk::textserver::InstalledTXDialoge().adresseLesen;
    if (!read) return;
    const std::optional<zk::textserver::TXAdresse> a = read(match);
    if (!a) return;
    // Only the first contact person is used. The pointer refers into `a`; it is null without
    // contacts, and the contact fields then keep their value.
    const zk::textserver::TXAnsprechperson* p =
        a->ansprechpersonen.empty() ? nullptr : &a->ansprechpersonen[0];
    switch (ID) {
        case 2000: value = a->Nr; break;
        case 2001: value = a->KdNr; break;
        case 2002: value = a->UIDNr; break;
        case 2003: value = a->Anr; break;
        case 2004: value = a->Nam1; break;
        case 2005: value = a->Nam2; break;
        case 2006: value = a->Nam3; break;
        case 2007: value = a->Str; break;
        case 2008: value = a->pf; break;
        case 2009: value = a->PLZ; break;
        case 2010: value = a->Ort; break;
        case 2011: value = a->Tel1; break;
        case 2012: value = a->Tel2; break;
        case 2013: value = a->Fax; break;
        case 2025: {
            const QString code = a->LndKen.trimmed();
            // The country is filled in only for addresses abroad: with the own code "D", an
            // address with "A" gets its country name in capitals, while "D" or a blank code leaves
            // the value alone.
            if (!code.isEmpty() && code != zk::languageSettings().Länderkennung)
                value = a->landName.toUpper();
            break;
        }
        case 2017:
            if (p) value = p->Anr;
            break;
        case 2018:
            if (p) value = ADRV3Cls::AnspPersLogik(p->Sex);
            break;
        case 2019:
            if (p) value = p->Nam1;
            break;
        case 2020:
            if (p) value = p->Nam2;
            break;
        case 2021:
            // Trimming removes the blank left at the front when Anr is empty.
            if (p) value = (p->Anr + QLatin1Char(' ') + p->Nam1 + QLatin1Char(' ') + p->Nam2).trimmed();
            break;
        case 2024:
            if (p) value = ADRV3Cls::AnspPersLogik_2(p->Sex);
            break;
        default: break;
    }
}

// Dereferences server_ unchecked; OnUpdateVarValue has tested it before the call.
void TXAllgCls::LVTabelle(QString& value, qint32 nTXFieldID, qint16 ID) {
    namespace T = zk::textserver::TXLVTabelle;
    T::Einfuegen(*server_, T::Zeilen(ID), value, nTXFieldID, ID);
}

void TXAllgCls::OnDocumentSaved(const QString& FilePath) {
    if (!manager_) return;
    // The manager takes both arguments by reference; the copies keep its changes away from index_
    // and the caller's path.
    qint32 index = index_;
    QString path = FilePath;
    manager_->OnTXSDocumentSaved(index, path);
}

// Unbinds while the server is still held, since this may be its last reference. Afterwards the
// handlers find no server and return early or skip the window.
void TXAllgCls::OnClosed() {
    if (server_) server_->Unbind(this);
    server_.reset();
}
