// ABFComCls: the phase texts between XHTML, RTF and plain text.
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include <QByteArray>
#include <QString>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/ListenReparatur.h"
#include "a2063/core/XhtmlConverter.h"
#include "a2063/core/XhtmlRtfDirekt.h"
#include "base/core/AnsiCodec.h"
#include "base/diag/Trace.h"
#include "richtext/core/ControlHtmlText.h"
#include "richtext/core/RtfPlainText.h"

namespace zk::a2063 {

namespace ABFComClsTexteDetail {

// Converts texts in both directions through an optional XhtmlConverter. OnHtml2RtfAndPlainAscii
// turns one XHTML text into RTF and plain text; ConvertXHTMLText goes the other way and collects a
// reported error in the object's validation results. The two header methods run these over the
// fields that HeaderTexteBesuchen hands them by reference, so each visited field is replaced in
// place.
const QString kModul = QStringLiteral("ABFComCls");
constexpr int kKlasse = 4;

// The header texts in their order of visiting; the remark only when
// `mitBemerkung`. A missing object skips the texts below it.
void HeaderTexteBesuchen(AbfComHeader& h, bool mitBemerkung, const std::function<void(QString&)>& f) {
    if (mitBemerkung) f(h.Bemerkung);
    if (const auto& v = h.LbStaendigeVorbemerkungen) {
        f(v->Langtext);
        if (const auto& td = v->TextDaten) {
            f(td->Zusatztext);
            f(td->Kommentar);
            f(td->Aenderungstext);
        }
    }
    if (const auto& lv = h.Preisangaben) f(lv->Text);
}

}  // namespace ABFComClsTexteDetail

// Besides filling `rtf` and `ascii` this rewrites `text` itself, so a caller that still needs its
// own text passes a copy. A text of white space only stays as it is and gives two empty results;
// without a control both results stay empty too.
void ABFComCls::OnHtml2RtfAndPlainAscii(QString& text, XhtmlConverter* control, QString& rtf,
                                        QString& ascii) {
    namespace D = ABFComClsTexteDetail;
    BIBModul01::Trace(D::kModul, QStringLiteral("OnHtml2RtfAndPlainAscii"), D::kKlasse);
    rtf.clear();
    ascii.clear();
    if (text.trimmed().isEmpty()) return;
    text.remove(QChar(129));
    text = RepairTextabsatzInListe(text, QStringLiteral("li"),
                                   AbfComPosition_ ? AbfComPosition_->PosNr : QString());
    if (control) {
        // A direct result brings the RTF, the plain text and the text for the control together.
        // The control then only receives its content and is not asked for RTF; with no direct
        // result the steps below do the work.
        if (std::optional<XhtmlRtfErgebnis> direkt = AustauschXhtmlZuRtf(text)) {
            rtf = zk::FromAnsi(direkt->rtf);
            ascii = std::move(direkt->ascii);
            text = std::move(direkt->steuerung);
            control->setContent(text);
            BIBModul01::Trace(D::kModul, QStringLiteral("~OnHtml2RtfAndPlainAscii"), D::kKlasse);
            return;
        }
    }
    BIBModul01::Set_HTMLTextToControl(text, control);
    QByteArray rtfBytes;
    if (control) {
        control->setContent(text);
        rtfBytes = control->RtfText();
        rtf = zk::FromAnsi(rtfBytes);
    }
    // The RTF comes from this state of the text, the plain text from the state with line breaks
    // turned into empty paragraphs. A second conversion is needed only if the two differ.
    const QString erster = text;
    text.replace(QStringLiteral("<br />"), QStringLiteral("<p></p>"));
    text.replace(QStringLiteral("<br/>"), QStringLiteral("<p></p>"));
    BIBModul01::Set_HTMLTextToControl(text, control);
    if (control) {
        // The same content again gives the same RTF: its plain text is
        // taken from the first conversion.
        if (text == erster) {
            ascii = erster.trimmed().isEmpty() ? QString() : zk::rtf::ToPlainText(rtfBytes);
        } else {
            control->setContent(text);
            ascii = control->AsciiText();
        }
    }
    BIBModul01::Trace(D::kModul, QStringLiteral("~OnHtml2RtfAndPlainAscii"), D::kKlasse);
}

void ABFComCls::ConvertXHTMLText(const QString& rtf, XhtmlConverter* control, const QString& stelle,
                                 QString& ausgabe) {
    ausgabe.clear();
    QString fehler;
    QString xhtml;
    if (control) {
        control->SetRtfText(zk::ToAnsi(rtf));
        xhtml = control->HtmlTextGeprueft(fehler);
    } else {
        xhtml = BIBModul01::Get_HTMLTextFormControl(nullptr, stelle, fehler);
    }
    // A reported error empties the result even if the converter returned some XHTML. The results
    // object may be null until the first error, which creates it.
    if (!fehler.trimmed().isEmpty()) {
        if (!AbfComValidationResults_) AbfComValidationResults_ = std::make_shared<AbfComValidationResults>();
        AbfComValidationResults_->add(AbfComValidationResults_->Meldungen, 1, fehler, {}, stelle, {});
        AbfComValidationResult =
            AbfComValidationResults_->Meldungen.GetItem(AbfComValidationResults_->Meldungen.Count() - 1);
        xhtml.clear();
    }
    ausgabe = xhtml;
}

void ABFComCls::ConvertHeaderTexteToRtf(AbfComHeader* header, XhtmlConverter* control) {
    if (!header) return;
    ABFComClsTexteDetail::HeaderTexteBesuchen(*header, false, [&](QString& feld) {
        QString kopie = feld;
        QString rtf;
        QString ascii;
        // The call rewrites its first argument, hence the copy; the plain text is dropped here.
        OnHtml2RtfAndPlainAscii(kopie, control, rtf, ascii);
        feld = rtf;
    });
}

void ABFComCls::ConvertHeaderTexteToXHTML(AbfComHeader* header, XhtmlConverter* control) {
    if (!header) return;
    ABFComClsTexteDetail::HeaderTexteBesuchen(*header, true, [&](QString& feld) {
        // ConvertXHTMLText clears its output before it reads the RTF, so the field cannot serve as
        // both input and output.
        QString xhtml;
        ConvertXHTMLText(feld, control, QString(), xhtml);
        feld = xhtml;
    });
}

}  // namespace zk::a2063
