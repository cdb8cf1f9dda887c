// Loading and saving the text server's document in its formats.
#include <QDateTime>
#include <QFile>
#include <QScopedValueRollback>

#include "base/core/AnsiCodec.h"
#include "base/core/WholeFileWriter.h"
#include "base/diag/Trace.h"
#include "printengine/core/PrintEngine.h"
#include "richtext/core/RtfReader.h"
#include "richtext/core/RtfWriter.h"
#include "textserver/core/TextServer.h"
#include "textserver/core/TextServerPages.h"

namespace zk::textserver {

namespace TextServerFilesDetail {

// A merged letter is a scratch copy made again from its template and data at
// any time: it is written in place without waiting for the disk, and a file
// not written whole is removed so that no half letter goes out.
bool WriteScratch(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Truncate drops the previous content as soon as the open succeeds. When the open fails, the
    // function returns here and an existing file stays as it was.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // The flush hands Qt's buffer to the system, so that a full disk shows up here and not after
    // success was reported.
    const bool whole = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    // Asked after close(), because closing can fail as well and leaves its error in the file
    // object.
    if (whole && file.error() == QFileDevice::NoError) return true;
    file.remove();
    return false;
}

bool WriteWhole(const QString& path, const QByteArray& bytes, bool scratch) {
    if (scratch) return WriteScratch(path, bytes);
    // The optional holds a value on failure, so an empty one means the file was written.
    return !WriteWholeFile(path, bytes).has_value();
}

bool IsRtfFormat(int format) { return format == kFormatRtf || format == kFormatRtf5; }

}  // namespace TextServerFilesDetail

// Templates come from anywhere: the bounded RTF reader reads them, no field
// is run and nothing outside the file is loaded. HTML is written, not read.
bool TextServer::LoadDocument(const QString& path, int format) {
    if (!TextServerFilesDetail::IsRtfFormat(format) && format != kFormatText) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        BIBModul01::Trace(QStringLiteral("TextServer"), QStringLiteral("LoadDocument: cannot open ") + path,
                          1);
        return false;
    }
    // Memory stays bounded however large the file is; the one extra byte tells a file over the
    // limit from one exactly at it.
    const QByteArray bytes = file.read(zk::rtf::kMaxInputBytes + 1);
    ownKeys_.clear();
    if (format == kFormatText) {
        doc_.clear();
        // Plain text brings no properties of its own. Left in place, the previous template's
        // kPropFileType would be found below and taken for this file's.
        zk::rtf::ClearDocumentProps(doc_);
        QString text = zk::FromAnsi(bytes);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QTextCursor(&doc_).insertText(text);
    } else {
        const zk::rtf::RtfReadResult r = zk::rtf::Read(bytes, doc_);
        if (!r.ok) BIBModul01::Trace(QStringLiteral("TextServer"), path + QStringLiteral(": ") + r.error, 1);
    }
    cursor_ = QTextCursor(&doc_);
    // The kind the template was saved as; the sinks build its fields now,
    // before any field of the text is resolved.
    bool typed = false;
    const qint32 type = zk::rtf::UserPropertyValue(doc_, QString::fromLatin1(kPropFileType)).toInt(&typed);
    // A missing or non-numeric property leaves the kind that the owner set up.
    if (typed) setup_.fileType = type;
    raise([](TextServerSink& sink) { sink.BeforeLoadingText(); });
    resolveFields();
    // Set between the two events: in BeforeLoadingText a sink still sees the former FileName() and
    // State(), in OnDocumentLoaded the new ones.
    fileName_ = path;
    fileFormat_ = format;
    state_ = kStateLoaded;
    raise([&](TextServerSink& sink) { sink.OnDocumentLoaded(path); });
    return true;
}

// The kind, its description and the time of saving go into the template.
void TextServer::writeProps() {
    // The properties are set on doc_ itself, so this has to run before zk::rtf::Write makes the
    // bytes.
    zk::rtf::SetUserProperty(doc_, QString::fromLatin1(kPropFileType), QString::number(setup_.fileType));
    if (!setup_.docTypeDescription.isEmpty())
        zk::rtf::SetUserProperty(doc_, QString::fromLatin1(kPropDescription), setup_.docTypeDescription);
    zk::rtf::DocumentInfo info = zk::rtf::GetDocumentInfo(doc_).value_or(zk::rtf::DocumentInfo{});
    const QDateTime now = QDateTime::currentDateTime();
    // The creation time is set once and survives later saves; only the revision time moves on.
    if (!info.created.isValid()) info.created = now;
    info.revised = now;
    if (!setup_.userName.isEmpty()) info.author = setup_.userName;
    zk::rtf::SetDocumentInfo(doc_, info);
}

bool TextServer::writeFile(const QString& path, int format, bool scratch) {
    if (path.trimmed().isEmpty()) return false;
    bool saved = false;
    if (TextServerFilesDetail::IsRtfFormat(format)) {
        writeProps();
        saved = TextServerFilesDetail::WriteWhole(path, zk::rtf::Write(doc_), scratch);
    } else if (format == kFormatText) {
        QString text = doc_.toPlainText();
        // The reverse of the replacement in LoadDocument: "a\nb" in the document becomes "a\r\nb"
        // in the file.
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        saved = TextServerFilesDetail::WriteWhole(path, zk::ToAnsi(text), scratch);
    } else if (format == kFormatHtml) {
        saved = TextServerFilesDetail::WriteWhole(path, doc_.toHtml().toUtf8(), scratch);
    } else if (format == kFormatPdf) {
        zk::print::PrintEngine engine;
        LayOutPages(engine, Page(), QString(), 3);
        engine.PrintRTF(0, zk::rtf::Write(doc_));
        // SaveDocument is tried only when EndDoc has succeeded.
        saved = engine.EndDoc() && engine.SaveDocument(path, 1);
    } else {
        return false;  // a format this server does not write
    }
    if (!saved) BIBModul01::Trace(QStringLiteral("TextServer"), QStringLiteral("not written: ") + path, 1);
    return saved;
}

bool TextServer::SaveAs(const QString& path, int format) {
    if (!writeFile(path, format, false)) return false;
    // Only RTF becomes the document's own file. After loading a.rtf, SaveAs("b.pdf", 12) leaves
    // name, format and modified flag alone, so Save() still writes a.rtf.
    if (TextServerFilesDetail::IsRtfFormat(format)) {
        fileName_ = path;
        fileFormat_ = format;
        doc_.setModified(false);
    }
    raise([&](TextServerSink& sink) { sink.OnDocumentSaved(path); });
    return true;
}

bool TextServer::SaveLetter(const QString& file, int format) { return writeFile(file, format, true); }

void TextServer::mergeLetter(int letter, zk::print::PrintEngine* engine) {
    {
        // The inner block ends before UpdateFields, which must find the flag at its former value
        // to show the values. The rollback also resets it when a sink throws.
        const QScopedValueRollback<bool> keepOnly(settingLetterValues_, true);
        RaiseBeforePrintingLetter(letter, engine);
    }
    UpdateFields();
}

void TextServer::restoreTemplate(const QByteArray& rtf) {
    merging_ = false;
    // Only the text goes back to the template; the field table stays as the run left it and is in
    // place again before resolveFields needs it.
    const QList<FeldV3> fields = fields_;
    ownKeys_.clear();
    zk::rtf::Read(rtf, doc_);
    cursor_ = QTextCursor(&doc_);
    fields_ = fields;
    resolveFields();
}

qint16 TextServer::PrintSerialLetters(int count, const QString& title, bool preview, bool flag,
                                      const QString& printer, const QVariantMap& settings) {
    Q_UNUSED(flag)
    const QByteArray template_ = zk::rtf::Write(doc_);
    zk::print::PrintEngine engine;
    engine.ApplySettings(settings);
    if (!preview) engine.SetPrinter(printer);
    // Nothing has been merged yet, so this exit needs no restoreTemplate.
    if (!LayOutPages(engine, Page(), title, preview ? 1 : 0)) return 0;
    merging_ = true;
    int printed = 0;
    for (int letter = 1; letter <= count && !engine.Cancelled(); ++letter) {
        // Letters are merged over one another in the same doc_: the field runs remain and show the
        // next letter's values.
        mergeLetter(letter, &engine);
        engine.PrintRTF(0, zk::rtf::Write(doc_));
        ++printed;
    }
    // A step of its own, because inside the && below a cancelled run would skip EndDoc.
    const bool ended = engine.EndDoc();
    restoreTemplate(template_);
    return printed == count && ended ? 1 : 0;
}

qint16 TextServer::PrintLetters(int count) {
    const QByteArray template_ = zk::rtf::Write(doc_);
    merging_ = true;
    int made = 0;
    for (int letter = 1; letter <= count; ++letter) {
        // There is no print run here, so sinks get a null engine in BeforePrintingLetter.
        mergeLetter(letter, nullptr);
        // Counted before the sinks can cancel: with count 3, a cancel after letter 2 returns 0,
        // one after letter 3 still returns 1.
        ++made;
        qint32 value = 0;
        bool cancel = false;
        RaiseAfterLetterPrinted(letter, value, cancel);
        if (cancel) break;
    }
    // Reached after a cancel too, so the template always returns.
    restoreTemplate(template_);
    return made == count ? 1 : 0;
}

bool TextServer::Print(bool preview) {
    zk::print::PrintEngine engine;
    if (!LayOutPages(engine, Page(), DocumentTitle(), preview ? 1 : 0)) return false;
    engine.PrintRTF(0, zk::rtf::Write(doc_));
    return engine.EndDoc();
}

}  // namespace zk::textserver
