// Reading and writing rich text: our RTF reader and writer (zk::rtf::Read,
// zk::rtf::Write) against QTextDocument::setHtml and toHtml on the same
// content, for one large document (about 200 KB of RTF) and for 2,000 small
// long texts (about 300 bytes of RTF each).
// The content is made here, from a fixed pattern.
#include <benchmark/benchmark.h>

#include <iterator>

#include <QBrush>
#include <QByteArray>
#include <QColor>
#include <QGuiApplication>
#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "richtext/core/RtfReader.h"
#include "richtext/core/RtfWriter.h"

namespace RichTextBenchDetail {

constexpr qsizetype kLargeBytes = 200 * 1024;
constexpr int kSmallTexts = 2000;

const QString kWords[] = {
    QStringLiteral("Mauerwerk"),
    QStringLiteral("aus"),
    QStringLiteral("Hochlochziegeln"),
    QStringLiteral("liefern"),
    QStringLiteral("und"),
    QStringLiteral("versetzen,"),
    QStringLiteral("Wandstärke"),
    QStringLiteral("25 cm,"),
    QStringLiteral("Mörtelgruppe"),
    QStringLiteral("IIa;"),
    QStringLiteral("Überlappung"),
    QStringLiteral("gemäß"),
    QStringLiteral("Herstellerangabe."),
    QStringLiteral("Preis"),
    QStringLiteral("je m²"),
    QStringLiteral("inkl. Gerüst"),
};

// One paragraph of `words` words with a bold, an italic, a coloured and a
// larger run among plain ones.
void AppendParagraph(QTextCursor& cursor, int seed, int words) {
    QTextCharFormat plain;
    plain.setFontPointSize(10);
    for (int w = 0; w < words; ++w) {
        QTextCharFormat format = plain;
        // Seed 0 with five words gives remainders 0 to 4, so only the third word stands out, in
        // bold; thirty words meet every case at least twice.
        switch ((seed + w) % 11) {
            case 2: format.setFontWeight(QFont::Bold); break;
            case 5: format.setFontItalic(true); break;
            case 7: format.setForeground(QColor(0xC0, 0x20, 0x20)); break;
            case 9: format.setFontPointSize(14); break;
            default: break;
        }
        // With 16 entries, seed 2 starts at entry 14, takes 15 next and goes on at 0. An entry
        // such as "25 cm," counts as one word.
        const QString& word = kWords[(seed * 7 + w) % std::size(kWords)];
        cursor.insertText(w == 0 ? word : QStringLiteral(" ") + word, format);
    }
}

// Grows one document until its RTF has at least 204,800 bytes. The size is checked once per ten
// paragraphs, because each check has to write the whole document again.
QByteArray LargeRtf() {
    QTextDocument doc;
    QTextCursor cursor(&doc);
    QByteArray rtf;
    for (int p = 0; rtf.size() < kLargeBytes; ++p) {
        for (int i = 0; i < 10; ++i, ++p) {
            // A new QTextDocument already holds one empty block, which the first paragraph fills;
            // a break there would leave an empty paragraph at the top.
            if (p > 0) cursor.insertBlock();
            AppendParagraph(cursor, p, 30);
        }
        rtf = zk::rtf::Write(doc);
    }
    return rtf;
}

// A long text of two short paragraphs; about 300 bytes of RTF.
QByteArray SmallRtf(int n) {
    QTextDocument doc;
    QTextCursor cursor(&doc);
    // Formats repeat after 11 seeds and words after 16, so the same text comes back every 176
    // values of n.
    AppendParagraph(cursor, n, 5);
    cursor.insertBlock();
    AppendParagraph(cursor, n + 3, 3);
    return zk::rtf::Write(doc);
}

// Goes through zk::rtf::Read, not the document the RTF was written from, so the HTML holds what
// the reader took over and both sides of a comparison start from the same content.
QString HtmlOf(const QByteArray& rtf) {
    QTextDocument doc;
    zk::rtf::Read(rtf, doc);
    return doc.toHtml();
}

// Members are initialised in the order of their declaration: largeHtml is made from largeRtf and
// must stay below it. smallHtml[n] is the HTML of smallRtf[n].
struct Content {
    QByteArray largeRtf = LargeRtf();
    QString largeHtml = HtmlOf(largeRtf);
    QList<QByteArray> smallRtf;
    QList<QString> smallHtml;
    Content() {
        for (int n = 0; n < kSmallTexts; ++n) {
            smallRtf.append(SmallRtf(n));
            smallHtml.append(HtmlOf(smallRtf.back()));
        }
    }
};

// Built on the first call and kept until the program ends, so benchmarks can hold references into
// it. main() makes that call after the application exists and before the benchmarks run, which
// keeps the building out of the measured times.
const Content& content() {
    static const Content c;
    return c;
}

qsizetype TotalSize(const QList<QByteArray>& texts) {
    qsizetype total = 0;
    for (const auto& t : texts) total += t.size();
    return total;
}

}  // namespace RichTextBenchDetail

namespace RichTextBench {

namespace D = RichTextBenchDetail;

// The document is made inside the loop, so each read starts with an empty one; its construction
// and destruction count in the time.
void RtfLargeReadWrite(benchmark::State& state) {
    const QByteArray& rtf = D::content().largeRtf;
    for (auto _ : state) {
        QTextDocument doc;
        zk::rtf::Read(rtf, doc);
        benchmark::DoNotOptimize(zk::rtf::Write(doc));
    }
    state.counters["bytes"] = double(rtf.size());
}

void HtmlLargeReadWrite(benchmark::State& state) {
    const QString& html = D::content().largeHtml;
    for (auto _ : state) {
        QTextDocument doc;
        doc.setHtml(html);
        benchmark::DoNotOptimize(doc.toHtml());
    }
    // QString counts UTF-16 units; the conversion to UTF-8 gives a size in bytes, comparable with
    // that of the RTF.
    state.counters["bytes"] = double(html.toUtf8().size());
}

void RtfLargeRead(benchmark::State& state) {
    const QByteArray& rtf = D::content().largeRtf;
    for (auto _ : state) {
        QTextDocument doc;
        zk::rtf::Read(rtf, doc);
        benchmark::DoNotOptimize(doc.blockCount());
    }
}

void HtmlLargeRead(benchmark::State& state) {
    const QString& html = D::content().largeHtml;
    for (auto _ : state) {
        QTextDocument doc;
        doc.setHtml(html);
        benchmark::DoNotOptimize(doc.blockCount());
    }
}

// The reading is done before the loop and not timed; each iteration writes the same document.
void RtfLargeWrite(benchmark::State& state) {
    QTextDocument doc;
    zk::rtf::Read(D::content().largeRtf, doc);
    for (auto _ : state) benchmark::DoNotOptimize(zk::rtf::Write(doc));
}

void HtmlLargeWrite(benchmark::State& state) {
    QTextDocument doc;
    doc.setHtml(D::content().largeHtml);
    for (auto _ : state) benchmark::DoNotOptimize(doc.toHtml());
}

// One iteration handles all the texts, so a shown time of 10 ms would mean 5 µs per text.
void RtfSmallReadWrite(benchmark::State& state) {
    const QList<QByteArray>& texts = D::content().smallRtf;
    for (auto _ : state) {
        for (const QByteArray& rtf : texts) {
            QTextDocument doc;
            zk::rtf::Read(rtf, doc);
            benchmark::DoNotOptimize(zk::rtf::Write(doc));
        }
    }
    state.counters["texts"] = double(texts.size());
    state.counters["bytes"] = double(D::TotalSize(texts));
}

void HtmlSmallReadWrite(benchmark::State& state) {
    const QList<QString>& texts = D::content().smallHtml;
    for (auto _ : state) {
        for (const QString& html : texts) {
            QTextDocument doc;
            doc.setHtml(html);
            benchmark::DoNotOptimize(doc.toHtml());
        }
    }
    state.counters["texts"] = double(texts.size());
}

}  // namespace RichTextBench

BENCHMARK(RichTextBench::RtfLargeReadWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(RichTextBench::HtmlLargeReadWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(RichTextBench::RtfLargeRead)->Unit(benchmark::kMillisecond);
BENCHMARK(RichTextBench::HtmlLargeRead)->Unit(benchmark::kMillisecond);
BENCHMARK(RichTextBench::RtfLargeWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(RichTextBench::HtmlLargeWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(RichTextBench::RtfSmallReadWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(RichTextBench::HtmlSmallReadWrite)->Unit(benchmark::kMillisecond);

// QTextDocument needs a QGuiApplication; the offscreen platform needs no
// display.
int main(int argc, char** argv) {
    // Must come before the QGuiApplication, which picks its platform when it is made; a platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Qt sees just the program name. QGuiApplication keeps a reference to qtArgc, which therefore
    // has to outlive app.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    RichTextBenchDetail::content();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
