/*
 * Loads a letterhead file into a text document that can then be measured and drawn repeatedly.
 * Loading runs through size check, bounded read, placeholder filling and RTF parsing, and the
 * members are set only once all of that has succeeded. Measuring and drawing do nothing useful
 * before that: the height is 0 and no text is drawn.
 */
#include "docprint/core/DruckTemp.h"

#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

#include <cmath>

#include "base/diag/Trace.h"
#include "printengine/core/PrintEngine.h"
#include "richtext/core/RichTextDrawing.h"
#include "richtext/core/RtfReader.h"

namespace DruckTempDetail {

constexpr double kDpi = 254.0;  // tenths of a millimetre

void Verweigert(const QString& pfad, const QString& grund) {
    BIBModul01::Trace2(QStringLiteral("Zk4DruckenCls"), QStringLiteral("Briefkopf {1} nicht gezeichnet: {2}"),
                       pfad, grund, 2);
}

}  // namespace DruckTempDetail

namespace zk::docprint {

DruckTemp::DruckTemp() = default;
DruckTemp::~DruckTemp() = default;

void DruckTemp::Leeren() {
    quelle_.clear();
    doc_.reset();
}

bool DruckTemp::Laden(const QString& pfad, const Fuellen& fuellen) {
    namespace D = DruckTempDetail;
    // Emptied first, so a failed load never leaves the previous letterhead in place.
    Leeren();
    const QFileInfo info(pfad);
    // A missing file returns without a trace entry, unlike a refused one.
    if (!info.isFile()) return false;
    if (info.size() > zk::rtf::kMaxInputBytes) {
        D::Verweigert(pfad, QStringLiteral("zu groß"));
        return false;
    }
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        D::Verweigert(pfad, datei.errorString());
        return false;
    }
    // Bounds the memory used even if the file grows after the size check.
    QByteArray quelle = datei.read(zk::rtf::kMaxInputBytes + 1);
    if (fuellen) quelle = fuellen(quelle);
    auto doc = std::make_unique<QTextDocument>();
    const zk::rtf::RtfReadResult gelesen = zk::rtf::Read(quelle, *doc);
    if (!gelesen.ok) {
        D::Verweigert(pfad, gelesen.error);
        return false;
    }
    quelle_ = std::move(quelle);
    doc_ = std::shared_ptr<const QTextDocument>(std::move(doc));
    return true;
}

double DruckTemp::TextRTFH(double breite) const {
    if (!doc_) return 0;
    return std::round(zk::richtext::MeasureHeight(*doc_, breite, DruckTempDetail::kDpi));
}

void DruckTemp::Zeichnen(zk::print::PrintEngine& pp, double x1, double x2, double y, double unten) const {
    // Passes shared ownership, so a later Leeren drops only this holder's reference.
    if (doc_) pp.DrawRichTextAt(doc_, x1, x2, y, unten);
}

}  // namespace zk::docprint
