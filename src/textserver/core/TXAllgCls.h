// The link between the program and a text server: knows the template kinds,
// opens a template or a new document of a kind in the server (EditTxFile),
// hands it the merge-field table of the kind and answers the server's
// requests for a field value, an address or a text module.
//
// One instance serves one server document; it receives the server's events
// while it lives and is bound (from EditTxFile until the server closes).
// The dialogs that ask the user sit in higher layers: the registration of
// the windows passes them in as functions (TXDialoge); without them the
// requests are answered as cancelled.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/core/ProcessWide.h"
#include "textserver/core/TXDokumentArten.h"
#include "textserver/core/TXWerte.h"
#include "textserver/core/TextServer.h"

namespace zk::textserver {

// What an address gives the merge fields.
struct TXAnsprechperson {
    QString Anr, Sex, Nam1, Nam2;
};

struct TXAdresse {
    QString Nr, KdNr, UIDNr, Anr, Nam1, Nam2, Nam3, Str, pf, PLZ, Ort, Tel1, Tel2, Fax, LndKen;
    QString landName;  // the print-language name of LndKen (GetLänderCodeName mode 2)
    std::vector<TXAnsprechperson> ansprechpersonen;
};

// The dialogs and the address store that TXAllgCls uses; the registration
// installs the program's own, tests theirs.
struct TXDialoge {
    // The address search from `startMatch`; true and `match` on OK.
    std::function<bool(const QString& startMatch, QString& match)> adresseSuchen;
    // The text-module search with `filter`; true and the module's RTF on OK.
    std::function<bool(const QString& filter, QString& rtf)> textbausteinSuchen;
    // The address of `match` (an exact match code); none when not found.
    std::function<std::optional<TXAdresse>(const QString& match)> adresseLesen;
};

inline TXDialoge& InstalledTXDialoge() { return zk::ProcessWide<TXDialoge>::get(); }

// Whom a saved document is reported to (the template manager).
class TXDokuVerwaltung {
public:
    virtual ~TXDokuVerwaltung() = default;
    virtual void OnTXSDocumentSaved(qint32& index, QString& filePath) = 0;
};

}  // namespace zk::textserver

class TXAllgCls : public zk::textserver::TextServerSink {
public:
    TXAllgCls();
    ~TXAllgCls() override;
    TXAllgCls(const TXAllgCls&) = delete;
    TXAllgCls& operator=(const TXAllgCls&) = delete;

    qint16 GetFelder(qint32 Aktion, QList<zk::textserver::FeldV3>& FelderV3) const;

    qint16 EditTxFile(qint32 Action, const QString& FilePath, qint32 WhichDocument, bool bUseDocTemplate,
                      const QString& TemplateFile, const QString& DefaultDir,
                      std::shared_ptr<zk::textserver::TextServer>& Tx, qint32 SaveMode, bool bPredefinedVars,
                      const QString& DocTypeDesc, qint32 InvisibleMenuItems, bool bHide, qint32 DefaultFormat,
                      const QString& DefaultExt, const QString& DefaultExtDesc, bool bUseStdDocType,
                      bool SBDruckAktiv);

    static QString GetFileFilters(qint32 Which);
    static qint32 GetFileTypeForKnownDocument(qint32 KnownDocument);
    static QString GetFileDescForKnownDocument(qint32 KnownDocument);
    static QString GetFileExtensionForKnownDocument(qint32 KnownDocument);
    // True for a file type other than 0; for 0 with bShowErrorMsg a warning.
    static bool IsDocTypeValid(qint32 lDocType, bool bShowErrorMsg);
    static QString DefaultExtension() { return QStringLiteral(".ATD"); }

    qint32 Index() const { return index_; }
    void Index(qint32 index) { index_ = index; }
    void SetTxDokuVWObjRef(zk::textserver::TXDokuVerwaltung* ref) { manager_ = ref; }
    void IsLeerLV(bool on) { isLeerLV_ = on; }
    // The exchange phases of the surcharge lists (tender, billing), set by
    // the exchange of bills of quantities; none until then.
    void AbfWrapper(std::shared_ptr<const zk::textserver::TXWerte::TXAbfWrapper> wrapper) {
        abfWrapper_ = std::move(wrapper);
    }
    void AbfWrapperK(std::shared_ptr<const zk::textserver::TXWerte::TXAbfWrapper> wrapper) {
        abfWrapperK_ = std::move(wrapper);
    }
    bool SBDruckAktiv() const { return sbDruckAktiv_; }
    zk::textserver::TextServer* Server() const { return server_.get(); }

    // The server's events.
    void BeforeLoadingText() override;
    void OnChangeAdrMatch(const QString& CurMatch, QString& NewMatch, bool& bValid) override;
    void OnInsertTextModule(QString& strRTFText) override;
    void OnUpdateVarValue(qint16 ID, qint32 nTXFieldID, QString& value) override;
    void OnDocumentSaved(const QString& FilePath) override;
    void OnClosed() override;

private:
    void bind(const std::shared_ptr<zk::textserver::TextServer>& server);
    void handFields(qint32 mask);
    void DokTypStandard(qint32 mask);
    // The bill-of-quantities table of field 524 or 537 at its place (TXLVTabelle.h).
    void LVTabelle(QString& value, qint32 nTXFieldID, qint16 ID);

    qint32 index_ = 0;
    zk::textserver::TXDokuVerwaltung* manager_ = nullptr;
    bool sbDruckAktiv_ = false;
    bool isLeerLV_ = false;
    std::shared_ptr<const zk::textserver::TXWerte::TXAbfWrapper> abfWrapper_;
    std::shared_ptr<const zk::textserver::TXWerte::TXAbfWrapper> abfWrapperK_;
    std::shared_ptr<zk::textserver::TextServer> server_;
};
