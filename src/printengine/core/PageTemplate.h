// Page templates of the list printouts: the header and footer every page of
// a list carries, read from a template file of named sections (format in
// TEMPLATES.md; the default sections ship inside the library).
//
// An element is a text, a rule, a box or a logo in the header or footer
// area; x counts from the left margin ("B" is the body's width, so "B" is
// its right edge and "B/2" its middle), y from the top of the element's area.
// Texts carry placeholders ("<Titel1>", "<#LOGO>", ...) that the print run
// fills in.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zk::print {

// An x or y of a template: fraction of the body width plus an offset.
struct TemplateX {
    double bodyFraction = 0.0;
    double offset = 0.0;
    double at(double bodyWidth) const { return bodyFraction * bodyWidth + offset; }
    bool operator==(const TemplateX&) const = default;
};

struct TemplateElement {
    enum class Kind { Text, Line, Box, Logo } kind = Kind::Text;
    enum class Area { Header, Footer } area = Area::Header;
    TemplateX x1, x2;
    double y1 = 0.0, y2 = 0.0;
    int align = 1;  // texts: 1 left, 2 right, 3 centred at x1
    QString font = QStringLiteral("Arial");
    double size = 10.0;
    bool bold = false, italic = false, underline = false;
    double width = 1.0;  // rules and frames: stroke width
    QString content;     // texts and logos, with placeholders
};

struct PageTemplate {
    QString name;
    double headerHeight = 0.0;
    double legendHeight = 0.0;
    double footerHeight = 0.0;
    std::vector<TemplateElement> elements;

    bool isEmpty() const { return name.isEmpty(); }
};

namespace PageTemplates {

// The name of the section that gives the footer of runs without a section.
inline constexpr const char* kFooterOnly = "Fusszeile";
// The file of the default sections, inside the library.
QString BuiltInFile();

// Reads `section` from a template file's text (names compared without
// regard to case). `errors`, when given, receives one line per line of the
// section that could not be read (that line is left out).
std::optional<PageTemplate> Parse(const QString& content, const QString& section,
                                  QStringList* errors = nullptr);

// The section from `file`; when the file cannot be read or lacks the
// section, the built-in section of that name; nothing when neither has it.
std::optional<PageTemplate> Load(const QString& file, const QString& section);

}  // namespace PageTemplates

}  // namespace zk::print
