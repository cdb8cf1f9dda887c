#include "printengine/core/PageTemplate.h"

#include <QFile>

static void zkPrintTemplatesInitResource() { Q_INIT_RESOURCE(printtemplates); }

namespace zk::print::PageTemplates {

namespace PageTemplateDetail {

std::optional<double> Number(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// "120", "B", "B/2", "B-300", "B+10", "B/2-100".
std::optional<TemplateX> Position(const QString& text) {
    QString t = text.trimmed();
    TemplateX x;
    if (t.startsWith(QLatin1Char('B'), Qt::CaseInsensitive)) {
        x.bodyFraction = 1.0;
        t = t.mid(1).trimmed();
        if (t.startsWith(QLatin1Char('/'))) {
            qsizetype end = 1;
            while (end < t.size() && (t[end].isDigit() || t[end] == QLatin1Char('.'))) ++end;
            const auto divisor = Number(t.mid(1, end - 1));
            if (!divisor || *divisor == 0) return std::nullopt;
            x.bodyFraction = 1.0 / *divisor;
            t = t.mid(end).trimmed();
        }
        if (t.isEmpty()) return x;
        if (!t.startsWith(QLatin1Char('+')) && !t.startsWith(QLatin1Char('-'))) return std::nullopt;
    }
    const auto offset = Number(t.remove(QLatin1Char(' ')));
    if (!offset) return std::nullopt;
    x.offset = *offset;
    return x;
}

std::optional<TemplateElement::Area> AreaOf(const QString& text) {
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("kopf")) return TemplateElement::Area::Header;
    if (t == QStringLiteral("fuß") || t == QLatin1String("fuss")) return TemplateElement::Area::Footer;
    return std::nullopt;
}

std::optional<int> AlignOf(const QString& text) {
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("links")) return 1;
    if (t == QLatin1String("rechts")) return 2;
    if (t == QLatin1String("mitte")) return 3;
    return std::nullopt;
}

// One element line ("text = kopf; 0; 0; links; Arial; 14; f; <Titel1>");
// the content is the rest of the line, semicolons included.
std::optional<TemplateElement> Element(const QString& key, const QString& value) {
    TemplateElement e;
    const QString k = key.toLower();
    int fields = 0;
    if (k == QLatin1String("text")) {
        e.kind = TemplateElement::Kind::Text;
        fields = 8;
    } else if (k == QLatin1String("linie")) {
        e.kind = TemplateElement::Kind::Line;
        fields = 6;
    } else if (k == QLatin1String("rahmen")) {
        e.kind = TemplateElement::Kind::Box;
        fields = 6;
    } else if (k == QLatin1String("logo")) {
        e.kind = TemplateElement::Kind::Logo;
        fields = 6;
    } else {
        return std::nullopt;
    }
    QStringList parts = value.split(QLatin1Char(';'));
    if (parts.size() < fields) return std::nullopt;
    const QString last = parts.mid(fields - 1).join(QLatin1Char(';'));
    parts = parts.mid(0, fields - 1);
    parts.append(last);

    const auto area = AreaOf(parts[0]);
    const auto x1 = Position(parts[1]);
    const auto y1 = Number(parts[2]);
    if (!area || !x1 || !y1) return std::nullopt;
    e.area = *area;
    e.x1 = *x1;
    e.y1 = *y1;
    if (e.kind == TemplateElement::Kind::Text) {
        const auto align = AlignOf(parts[3]);
        const auto size = Number(parts[5]);
        if (!align || !size || *size <= 0) return std::nullopt;
        e.align = *align;
        e.font = parts[4].trimmed();
        e.size = *size;
        const QString style = parts[6].trimmed().toLower();
        e.bold = style.contains(QLatin1Char('f'));
        e.italic = style.contains(QLatin1Char('k'));
        e.underline = style.contains(QLatin1Char('u'));
        e.content = parts[7].trimmed();
        return e;
    }
    const auto x2 = Position(parts[3]);
    const auto y2 = Number(parts[4]);
    if (!x2 || !y2) return std::nullopt;
    e.x2 = *x2;
    e.y2 = *y2;
    if (e.kind == TemplateElement::Kind::Logo) {
        e.content = parts[5].trimmed();
    } else {
        const auto width = Number(parts[5]);
        if (!width || *width < 0) return std::nullopt;
        e.width = *width;
    }
    return e;
}

QString ReadAll(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace PageTemplateDetail

QString BuiltInFile() {
    zkPrintTemplatesInitResource();
    return QStringLiteral(":/printengine/Standard.dkf");
}

std::optional<PageTemplate> Parse(const QString& content, const QString& section, QStringList* errors) {
    using namespace PageTemplateDetail;
    std::optional<PageTemplate> result;
    bool inSection = false;
    const QStringList lines = content.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            if (result) break;  // the section has ended
            inSection = line.mid(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            if (inSection) {
                result.emplace();
                result->name = line.mid(1, line.size() - 2).trimmed();
            }
            continue;
        }
        if (!inSection) continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? line : line.left(eq).trimmed();
        const QString value = eq < 0 ? QString() : line.mid(eq + 1);
        const QString k = key.toLower();
        bool read = true;
        if (k == QLatin1String("kopf") || k == QLatin1String("legende") || k == QStringLiteral("fuß") ||
            k == QLatin1String("fuss")) {
            const auto height = Number(value);
            read = height && *height >= 0;
            if (read) {
                if (k == QLatin1String("kopf"))
                    result->headerHeight = *height;
                else if (k == QLatin1String("legende"))
                    result->legendHeight = *height;
                else
                    result->footerHeight = *height;
            }
        } else if (auto element = Element(key, value)) {
            result->elements.push_back(std::move(*element));
        } else {
            read = false;
        }
        if (!read && errors) errors->append(QStringLiteral("%1: %2").arg(n + 1).arg(line));
    }
    return result;
}

std::optional<PageTemplate> Load(const QString& file, const QString& section) {
    if (section.trimmed().isEmpty()) return std::nullopt;
    if (auto fromFile = Parse(PageTemplateDetail::ReadAll(file), section)) return fromFile;
    return Parse(PageTemplateDetail::ReadAll(BuiltInFile()), section);
}

}  // namespace zk::print::PageTemplates
