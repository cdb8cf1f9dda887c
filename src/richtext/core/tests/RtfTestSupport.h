// Helpers of the RTF tests: a document described as one line per paragraph
// and per run, so that a test compares what matters in one string.
//
//   P qc fi=-283 li=567 ri=283 tabs=L1134,C3000,R5670,D8000 pb cell
//     'text' Arial 10 b i ul|uldb s #ff0000
#pragma once

#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

#include <string>

#include "richtext/core/RichTextFormat.h"
#include "richtext/core/RtfReader.h"

namespace RtfTestSupport {

// A document is turned into text by walking its blocks in order, cells of tables included.
// Describe calls DescribeBlock for each block, which adds one line per fragment from DescribeRun;
// DescribeRtf reads the source first. Properties left at their default are mostly left out, so
// expected strings stay short and anything unexpected shows as an extra word. The order of the
// words is fixed, as the tests compare whole strings.
inline std::string Utf8(const QString& s) { return s.toStdString(); }

inline std::string DescribeRun(const QTextCharFormat& f, const QString& text) {
    QString t = text;
    // A line break within a paragraph is U+2028 in Qt. It is shown as a backslash and an n, so a
    // run stays on one line.
    t.replace(QChar::LineSeparator, QStringLiteral("\\n"));
    std::string line = "  '" + Utf8(t) + "'";
    // Gives an empty string when no family is set, and then none is listed.
    const QString family = f.fontFamilies().toStringList().value(0);
    if (!family.isEmpty()) line += " " + Utf8(family);
    if (f.fontPointSize() > 0) line += " " + Utf8(QString::number(f.fontPointSize()));
    if (f.fontWeight() > QFont::Medium) line += " b";
    if (f.fontItalic()) line += " i";
    switch (zk::rtf::Underline(f)) {
        case zk::rtf::UnderlineKind::Single: line += " ul"; break;
        case zk::rtf::UnderlineKind::Double: line += " uldb"; break;
        case zk::rtf::UnderlineKind::None: break;
    }
    if (f.fontStrikeOut()) line += " s";
    // Asks for the property and not for the colour, because a run without a foreground would
    // otherwise look the same as one set to black.
    if (f.hasProperty(QTextFormat::ForegroundBrush)) line += " " + Utf8(f.foreground().color().name());
    if (f.hasProperty(QTextFormat::BackgroundBrush)) line += " bg" + Utf8(f.background().color().name());
    if (zk::rtf::IsField(f)) line += " field=" + Utf8(f.stringProperty(zk::rtf::kFieldName));
    return line;
}

inline std::string DescribeBlock(const QTextBlock& b) {
    const QTextBlockFormat f = b.blockFormat();
    std::string line = "P";
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignJustify)
        line += " qj";
    else if (a & Qt::AlignHCenter)
        line += " qc";
    else if (a & Qt::AlignRight)
        line += " qr";
    // Adds a measure only if it is not 0 after rounding to twips; negative values, as for a
    // hanging indent, are kept.
    auto twips = [&](const char* name, double units) {
        if (const int v = zk::rtf::UnitsToTwips(units))
            line += std::string(" ") + name + "=" + std::to_string(v);
    };
    twips("fi", f.textIndent());
    twips("li", f.leftMargin());
    twips("ri", f.rightMargin());
    if (!f.tabPositions().isEmpty()) {
        line += " tabs=";
        bool first = true;
        for (const QTextOption::Tab& t : f.tabPositions()) {
            if (!first) line += ",";
            first = false;
            line += t.type == QTextOption::RightTab       ? "R"
                    : t.type == QTextOption::CenterTab    ? "C"
                    : t.type == QTextOption::DelimiterTab ? "D"
                                                          : "L";
            line += std::to_string(zk::rtf::UnitsToTwips(t.position));
        }
    }
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) line += " pb";
    // Paragraphs in a cell are only marked; row and column are not given, so tests of the table's
    // shape need the table itself.
    if (QTextCursor(b).currentTable()) line += " cell";
    line += "\n";
    for (auto it = b.begin(); !it.atEnd(); ++it)
        line += DescribeRun(it.fragment().charFormat(), it.fragment().text()) + "\n";
    return line;
}

inline std::string Describe(const QTextDocument& doc) {
    std::string all;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) all += DescribeBlock(b);
    return all;
}

// The description of what `rtf` reads as; the read must succeed.
inline std::string DescribeRtf(const QByteArray& rtf) {
    QTextDocument doc;
    const zk::rtf::RtfReadResult r = zk::rtf::Read(rtf, doc);
    // The error takes the place of the description, so the caller's comparison fails and prints
    // it.
    if (!r.ok) return "read failed: " + Utf8(r.error);
    return Describe(doc);
}

}  // namespace RtfTestSupport
