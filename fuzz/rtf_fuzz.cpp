// Fuzz target of the RTF reader and writer.
//
// Any bytes are read into a QTextDocument (refused or read in part, never a
// crash or a hang), written back as RTF and read once more. The writer's
// output must be RTF the reader reads without a fault, and that second read
// must give the same text as the first: the round trip loses no character
// but the control characters the writer drops (all below U+0020 except tab).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QTextDocument>

#include "richtext/core/RtfReader.h"
#include "richtext/core/RtfWriter.h"

namespace RtfFuzzDetail {

// QTextDocument needs the font database of a QGuiApplication; one per
// process, on the offscreen platform so no display is needed.
void EnsureApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "rtf_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

// The document's text without the control characters the writer drops;
// paragraph ends are '\n' in toPlainText and stay.
QString KeptText(const QTextDocument& doc) {
    QString text = doc.toPlainText();
    text.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t' && c != u'\n'; });
    return text;
}

[[noreturn]] void Fail(const char* what, const QByteArray& detail) {
    std::fprintf(stderr, "rtf_fuzz: %s\n%s\n", what, detail.constData());
    std::abort();
}

}  // namespace RtfFuzzDetail

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RtfFuzzDetail::EnsureApplication();
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    QTextDocument first;
    zk::rtf::Read(input, first);
    const QByteArray written = zk::rtf::Write(first);

    QTextDocument second;
    const zk::rtf::RtfReadResult again = zk::rtf::Read(written, second);
    if (!again.ok) RtfFuzzDetail::Fail("the writer's output is refused by the reader", again.error.toUtf8());
    if (RtfFuzzDetail::KeptText(second) != RtfFuzzDetail::KeptText(first))
        RtfFuzzDetail::Fail("the round trip changes the text", written);
    return 0;
}
