// The dialog wrappers of FreieFormel.
#include "ui/dialogs/FreieFormelDialogs.h"

#include "base/core/ModalParameters.h"
#include "base/core/ValueUtil.h"
#include "base/platform/Interaction.h"
#include "ui/core/MessageBoxParams.h"
#include "ui/dialogs/DialogWindows.h"
#include "ui/dialogs/Tq4InputBoxFrm.h"

namespace FreieFormelDetail {

// Common body of both InputBoxZeigen overloads. A null passwordChar means the overload without one
// was called, and the window's password setting is then not touched.
QString InputBox(const QString& caption, const QString& prompt, const QVariant& defaultValue,
                 qint16 maxLength, const QString& mask, const QVariant* passwordChar, qint16& ok) {
    Tq4InputBoxFrm frm;
    frm.setFrmCaption(caption);
    frm.setLCaption(prompt);
    frm.setImText(1, defaultValue);
    frm.setImText(2, maxLength);
    frm.setImText(3, mask);
    if (passwordChar) frm.setPasswordChar(passwordChar->toString());
    zk::Interaction::current().runWindow(frm);
    // Both answers are read while the window still exists; it is destroyed on return.
    const QString answer = frm.Eingabe();
    ok = frm.p_Ok();
    return answer;
}

}  // namespace FreieFormelDetail

namespace FreieFormel {

QString InputBoxZeigen(const QString& caption, const QString& prompt, const QVariant& defaultValue,
                       qint16 maxLength, const QString& mask, qint16& ok) {
    return FreieFormelDetail::InputBox(caption, prompt, defaultValue, maxLength, mask, nullptr, ok);
}

QString InputBoxZeigen(const QString& caption, const QString& prompt, const QVariant& defaultValue,
                       qint16 maxLength, const QString& mask, const QVariant& passwordChar, qint16& ok) {
    return FreieFormelDetail::InputBox(caption, prompt, defaultValue, maxLength, mask, &passwordChar, ok);
}

void RTFTextZeigen(const QString& caption, const QString& fontName, float fontSize, float indentL,
                   float indentR, QString& rtf, qint16& ok) {
    // Set first, so that without a window the caller gets 0 and rtf stays unchanged.
    ok = 0;
    std::unique_ptr<QObject> w = DialogWindows::Oeffnen(DialogWindows::kRtfTextWindow);
    if (!w) return;
    // The values go through setProperty by name because the window is known here just as a
    // QObject; a misspelt name would not be reported by the compiler.
    w->setProperty("pCapt", caption);
    w->setProperty("pFontName", fontName);
    w->setProperty("pFontSize", fontSize);
    w->setProperty("pIndentL", indentL);
    w->setProperty("pIndentR", indentR);
    w->setProperty("pRTFText", rtf);
    zk::Interaction::current().runWindow(*w);
    rtf = w->property("pRTFText").toString();
    ok = DialogWindows::OkFlag(w->property("pOk"));
}

void TextFensterZeigen(const QString& caption, QString& text, qint16 top, qint16 left, qint16& ok) {
    auto& p = zk::modalParameters().gParameter;
    p[1] = caption;
    p[2] = text;
    p[3] = top;
    p[4] = left;
    {
        const DialogWindows::BusyPointer busy;
        if (std::unique_ptr<QObject> w = DialogWindows::Oeffnen(DialogWindows::kTextWindow))
            zk::Interaction::current().runWindow(*w);
    }
    // Once the window has closed, place 1 holds the edited text instead of the caption and place 2
    // the flag instead of the text. Both must be copied before the list is emptied below.
    text = p[1].toString();
    ok = static_cast<qint16>(p[2].toInt());
    BIBModul01::MsgBoxParamLoeschen();
}

// With no window, ok and result are 0 while lines and count keep what the caller passed.
void BerechnungZeigen(QByteArrayList& lines, qint16& count, double& result, qint16& ok,
                      const QString& caption) {
    ok = 0;
    result = 0;
    std::unique_ptr<QObject> w = DialogWindows::Oeffnen(DialogWindows::kCalculationWindow);
    if (!w) return;
    w->setProperty("FrmCap", caption);
    const QMetaObject* meta = w->metaObject();
    // The method is looked up by its exact signature, as the window is known just as a QObject. A
    // window without it still runs, but does not receive the lines.
    if (meta->indexOfMethod("Let_SS(QByteArrayList,int)") >= 0)
        QMetaObject::invokeMethod(w.get(), "Let_SS", Q_ARG(QByteArrayList, lines), Q_ARG(int, count));
    zk::Interaction::current().runWindow(*w);
    ok = DialogWindows::OkFlag(w->property("pOk"));
    QByteArrayList used;
    // Runs whatever the OK flag says, so edits come back after a cancel too. Without this method,
    // lines and count stay as they were.
    if (meta->indexOfMethod("Get_SS()") >= 0 &&
        QMetaObject::invokeMethod(w.get(), "Get_SS", Q_RETURN_ARG(QByteArrayList, used))) {
        count = static_cast<qint16>(used.size());
        // Grows the list but does not shrink it. Three returned lines need a size of 4, since they
        // go to indexes 1 to 3; a longer list keeps its further entries.
        if (lines.size() < used.size() + 1) lines.resize(used.size() + 1);
        for (qsizetype i = 0; i < used.size(); ++i) lines[i + 1] = used[i];
    }
    QVariant erg = w->property("pErg");
    result = BIBModul01::FeldKompakt(u'D', erg).toDouble();
}

qint16 DruckAuswahlZeigen(qint16& preview, qint16& firstPage, qint16 hideScreenButton, QVariant& option1,
                          QVariant& option2, const QVariant& quickMenu) {
    std::unique_ptr<QObject> w = DialogWindows::Oeffnen(DialogWindows::kPrintChoiceWindow);
    // This return comes before the outputs are written, so preview, firstPage and both options
    // keep the caller's values.
    if (!w) return 0;
    w->setProperty("NrErste", firstPage);
    w->setProperty("HideScreenButton", hideScreenButton);
    w->setProperty("DruckOption1", option1);
    w->setProperty("DruckOption2", option2);
    w->setProperty("QMHer", quickMenu.toBool());
    zk::Interaction::current().runWindow(*w);
    const qint16 weiter = static_cast<qint16>(w->property("Weiter").toInt());
    preview = DialogWindows::OkFlag(w->property("Vorschau"));
    firstPage = static_cast<qint16>(w->property("NrErste").toInt());
    // The options go in as captions and come back as states when the user went on. After a cancel
    // the windows here leave the captions in place, so the return value has to be checked before
    // the options are used.
    option1 = w->property("DruckOption1");
    option2 = w->property("DruckOption2");
    return weiter;
}

}  // namespace FreieFormel
