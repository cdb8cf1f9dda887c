// Reads a workbook back with python3-openpyxl, an independent reader, for the
// tests of the workbook layer and of the exports built on it.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace zk::test {

// The sheets of `path` as openpyxl reads them: an array of objects with
// "name", "rows" (arrays of cells {"v": value, a date as "yyyy-mm-dd", "b":
// bold, "f": font name, "z": font size, "n": number format}) and "widths"
// (column letter to width). False with `problem` set when no python3 with
// openpyxl is found or reading fails.
inline bool ReadWithOpenpyxl(const QString& path, QJsonArray& sheets, QString& problem) {
    static const char* const script = R"(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
out = []
for ws in wb.worksheets:
    rows = [[{'v': c.value.isoformat()[:10] if hasattr(c.value, 'isoformat') else c.value,
              'b': bool(c.font is not None and c.font.b),
              'f': c.font.name if c.font is not None else None,
              'z': float(c.font.sz) if c.font is not None and c.font.sz else None,
              'n': c.number_format} for c in row] for row in ws.iter_rows()]
    widths = {k: d.width for k, d in ws.column_dimensions.items() if d.customWidth}
    out.append({'name': ws.title, 'rows': rows, 'widths': widths})
sys.stdout.write(json.dumps(out))
)";
    // Debian's python3 has the module; a python3 earlier in PATH may not.
    for (const QString& python : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess p;
        p.start(python, {QStringLiteral("-c"), QString::fromLatin1(script), path});
        if (!p.waitForFinished(120000)) {
            problem = QStringLiteral("%1 did not run").arg(python);
            continue;
        }
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            problem = QString::fromUtf8(p.readAllStandardError());
            continue;
        }
        const QJsonDocument doc = QJsonDocument::fromJson(p.readAllStandardOutput());
        if (!doc.isArray()) {
            problem = QStringLiteral("no JSON from openpyxl");
            return false;
        }
        sheets = doc.array();
        return true;
    }
    return false;
}

}  // namespace zk::test
