/*
 * Converts long texts between stored HTML and the XHTML control's content, keeping the gap tags
 * readable as plain text in the control. On the way in, the converter runs first and the tags in
 * its output are then turned into character references. On the way out, the converter runs first
 * again and the references become tags. Escaping depends on the current project's year, unescaping
 * doesn't.
 */
#include "richtext/core/ControlHtmlText.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "richtext/core/HtmlTextConverter.h"
#include "richtext/core/XhtmlTextControl.h"

namespace ControlHtmlTextDetail {

constexpr const char* kModul = "BIBModul01";
constexpr int kDetail = 4;
// The year itself is included: 2015 gets the further escapes, 2014 doesn't.
constexpr qint16 kYearOfFurtherTags = 2015;

using Replacement = std::pair<const char*, const char*>;

// Into the control: always.
constexpr Replacement kEscapeAlways[] = {
    {"<al>", "&#60;al&#62;"},
    {"</al>", "&#60;/al&#62;"},
    {"<bl>", "&#60;bl&#62;"},
    {"</bl>", "&#60;/bl&#62;"},
};
// Into the control: bills of quantities of 2015 and later.
constexpr Replacement kEscapeFrom2015[] = {
    {"<al ", "&#60;al "},         {"<bl ", "&#60;bl "},   {"<blo>", "&#60;blo&#62;"},
    {"</blo>", "&#60;/blo&#62;"}, {"<blo ", "&#60;blo "}, {"<rw>", "&#60;rw&#62;"},
    {"</rw>", "&#60;/rw&#62;"},   {"<rw ", "&#60;rw "},
};
// Out of the control, in this order.
constexpr Replacement kUnescape[] = {
    {"&#60;al&#62;", "<al>"},
    {"&#60;/al&#62;", "</al>"},
    {"&#60;bl&#62;", "<bl>"},
    {"&#60;/bl&#62;", "</bl>"},
    {"&#60;blo&#62;", "<blo>"},
    {"&#60;/blo&#62;", "</blo>"},
    {"&#60;rw&#62;", "<rw>"},
    {"&#60;/rw&#62;", "</rw>"},
    {"&#60;al ", "<al "},
    {"&#60;bl ", "<bl "},
    {"&#60;blo ", "<blo "},
    {"&#60;rw ", "<rw "},
    {"&#34; kennung=&#34;", "\" kennung=\""},
    {"=&#34;", "=\""},
    {"&#34;&#62;", "\">"},
    {"<ul> <ul>", "<ul>"},
    {"</ul> </ul>", "</ul>"},
};

// Entries run one after another, each over the result of the one before, so table order counts.
// When unescaping, "=&#34;" must come after the longer "kennung" entry, which contains it and
// would otherwise never match. Matching is case-sensitive.
template <std::size_t N>
void ReplaceAll(QString& text, const Replacement (&table)[N]) {
    for (const auto& [found, by] : table)
        text.replace(QLatin1String(found), QLatin1String(by), Qt::CaseSensitive);
}

// Whether the text holds a tag of the gap tags' initials ("<a", "</b",
// "<r", ...): without one no escape of the tables can match.
bool HoldsGapTagStart(const QString& text) {
    // Only a cheap pre-check: "<br>" passes it too, and the tables then leave it unchanged. The
    // size tests cover a "<" or "</" at the very end.
    for (qsizetype i = text.indexOf(QLatin1Char('<')); i >= 0; i = text.indexOf(QLatin1Char('<'), i + 1)) {
        qsizetype j = i + 1;
        if (j < text.size() && text[j] == QLatin1Char('/')) ++j;
        if (j < text.size() &&
            (text[j] == QLatin1Char('a') || text[j] == QLatin1Char('b') || text[j] == QLatin1Char('r')))
            return true;
    }
    return false;
}

void EscapeGapTags(QString& text) {
    if (!HoldsGapTagStart(text)) return;
    ReplaceAll(text, kEscapeAlways);
    // The year is read on each call, so the same text can come out differently after a change of
    // project. Before 2015 a "<blo>" stays a tag.
    if (zk::currentProject().gLVJahr >= kYearOfFurtherTags) ReplaceAll(text, kEscapeFrom2015);
}

// Most unescapes need a character reference, and none puts one in.
void UnescapeGapTags(QString& text) {
    if (text.contains(QLatin1String("&#"))) {
        ReplaceAll(text, kUnescape);
        return;
    }
    // Without a reference just the two list entries, which join doubled ul tags, can still match.
    // A new table entry whose replacement contains "&#" would break this shortcut.
    for (const auto& [found, by] : kUnescape)
        if (!std::strstr(found, "&#"))
            text.replace(QLatin1String(found), QLatin1String(by), Qt::CaseSensitive);
}

void Detail(const QString& text) { BIBModul01::Trace(QString::fromLatin1(kModul), text, kDetail); }

// True for an empty text as well; tabs and line breaks don't count as blanks.
bool OnlyBlanks(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char(' '); });
}

}  // namespace ControlHtmlTextDetail

namespace BIBModul01 {

QString Set_HTMLTextToControl(QString& text, const zk::richtext::XhtmlTextControl* control) {
    ControlHtmlTextDetail::Detail(QStringLiteral("Set_HTMLTextToControl$"));
    // Returns before the converter, so empty and blank texts are neither changed nor wrapped in
    // markup.
    if (ControlHtmlTextDetail::OnlyBlanks(text)) return text;

    const int setting = control ? control->numericSetting() : 0;
    const zk::richtext::HtmlConverterOptions options;
    const zk::richtext::HtmlTextConverter converter;
    text = converter.HtmlToControlText(text, setting, options);

    // Has to follow the conversion, as the tables are matched against the converter's output.
    ControlHtmlTextDetail::EscapeGapTags(text);

    ControlHtmlTextDetail::Detail(QStringLiteral("~Set_HTMLTextToControl$"));
    return text;
}

QString Get_HTMLTextFormControl(const zk::richtext::XhtmlTextControl* control, const QString& /*unbenutzt*/,
                                QString& fehlerText) {
    ControlHtmlTextDetail::Detail(QStringLiteral("Get_HTMLTextFormControl$"));
    // Unlike the way in, a missing control is an error here. fehlerText is written only in this
    // case, so the caller must clear it beforehand to tell success from failure.
    if (!control) {
        fehlerText = zk::Txt(15863);
        ControlHtmlTextDetail::Detail(fehlerText);
        return {};
    }
    zk::richtext::HtmlConverterOptions options;
    // The setting and the control's four styles travel in the options here, while the way in
    // passes the setting separately and leaves the options at their defaults.
    options.setting = control->numericSetting();
    options.styles.h1 = control->style(QStringLiteral("H1"));
    options.styles.h2 = control->style(QStringLiteral("H2"));
    options.styles.h3 = control->style(QStringLiteral("H3"));
    options.styles.tt = control->style(QStringLiteral("tt"));

    QString html = zk::richtext::HtmlTextConverter().ControlTextToHtml(control->content(), options);
    if (!html.isEmpty()) GapTagsToMarkup(html);

    ControlHtmlTextDetail::Detail(QStringLiteral("~Get_HTMLTextFormControl$"));
    return html;
}

void GapTagsToMarkup(QString& html) { ControlHtmlTextDetail::UnescapeGapTags(html); }

// Depends on the current project's year just like Set_HTMLTextToControl, whereas GapTagsToMarkup
// takes back all tags whatever the year.
void GapTagsToText(QString& html) { ControlHtmlTextDetail::EscapeGapTags(html); }

}  // namespace BIBModul01
