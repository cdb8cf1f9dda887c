/*
 * Saves a laid-out document as one binary stream and rebuilds it from there. Write and Read pass
 * through the same fields in the same order, with WriteItem paired to ReadItem and WriteFont to
 * ReadFont. The stream carries no field names, so a change on one side needs the same change on
 * the other and a new kVersion. Reading gives up as a whole at the first bad count, enum value or
 * stream error.
 */
#include "printengine/core/PrintDocumentFile.h"

#include <QDataStream>
#include <QFile>
#include <QTextDocument>

#include "base/core/WholeFileDevice.h"
#include "richtext/core/RtfReader.h"
#include "richtext/core/RtfWriter.h"

namespace zk::print::PrintDocumentFile {

namespace PrintDocumentFileDetail {

// Counts beyond these are taken for a damaged file.
constexpr quint32 kMaxPages = 100000;
// Counted per page, not over the whole document.
constexpr quint32 kMaxItems = 1000000;

void WriteFont(QDataStream& out, const PrintFontSpec& f) {
    out << f.requested << f.family << f.size << f.bold << f.italic << f.underline;
}

void ReadFont(QDataStream& in, PrintFontSpec& f) {
    in >> f.requested >> f.family >> f.size >> f.bold >> f.italic >> f.underline;
}

// The common fields are written for every kind, used or not; only the part after them depends on
// the kind.
void WriteItem(QDataStream& out, const PrintItem& item) {
    out << qint32(item.kind) << item.box << item.baseline << item.anchorX << item.text;
    WriteFont(out, item.font);
    out << qint32(item.align) << item.colour << item.angle << item.line << item.penWidth
        << qint32(item.penStyle) << item.filled << item.fill;
    switch (item.kind) {
        case ItemKind::Image: out << item.image; break;
        // A missing picture is written as an empty one, because ReadItem expects a picture after
        // each item of this kind.
        case ItemKind::Picture: out << (item.picture ? *item.picture : QPicture()); break;
        case ItemKind::RichText: out << (item.richText ? rtf::Write(*item.richText) : QByteArray()); break;
        default: break;
    }
}

bool ReadItem(QDataStream& in, PrintItem& item) {
    qint32 kind = 0, align = 1, penStyle = 1;
    in >> kind >> item.box >> item.baseline >> item.anchorX >> item.text;
    ReadFont(in, item.font);
    in >> align >> item.colour >> item.angle >> item.line >> item.penWidth >> penStyle >> item.filled >>
        item.fill;
    // The kind decides what is read next, so it is checked before the cast.
    if (kind < int(ItemKind::Text) || kind > int(ItemKind::RichText)) return false;
    // Qt::CustomDashLine lies above the limit and is refused; an item has no field for a dash
    // pattern.
    if (align < 1 || align > 3 || penStyle < 0 || penStyle > int(Qt::DashDotDotLine)) return false;
    item.kind = ItemKind(kind);
    item.align = TextAlign(align);
    item.penStyle = Qt::PenStyle(penStyle);
    switch (item.kind) {
        case ItemKind::Image: in >> item.image; break;
        case ItemKind::Picture: {
            auto picture = std::make_shared<QPicture>();
            in >> *picture;
            item.picture = std::move(picture);
            break;
        }
        case ItemKind::RichText: {
            QByteArray rtf;
            in >> rtf;
            auto doc = std::make_shared<QTextDocument>();
            rtf::Read(rtf, *doc);
            item.richText = std::move(doc);
            break;
        }
        default: break;
    }
    // QDataStream keeps its first error, so this one test covers all the reads above.
    return in.status() == QDataStream::Ok;
}

}  // namespace PrintDocumentFileDetail

bool Write(const PrintDocument& document, const QString& path) {
    using namespace PrintDocumentFileDetail;
    zk::WholeFileDevice file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(kMagic, sizeof kMagic);
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_0);
    out << kVersion << document.title << quint32(document.pages.size());
    for (const PrintPage& page : document.pages) {
        out << qint32(page.kind) << qint32(page.number) << page.paper << quint32(page.items.size());
        for (const PrintItem& item : page.items) WriteItem(out, item);
    }
    // A failed stream must not reach commit, or a partial document would replace the existing
    // file.
    if (out.status() != QDataStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<PrintDocument> Read(const QString& path) {
    using namespace PrintDocumentFileDetail;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    if (file.read(sizeof kMagic) != QByteArray(kMagic, sizeof kMagic)) return std::nullopt;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 version = 0, pages = 0;
    PrintDocument document;
    in >> version >> document.title >> pages;
    if (in.status() != QDataStream::Ok || version != kVersion || pages > kMaxPages) return std::nullopt;
    for (quint32 p = 0; p < pages; ++p) {
        PrintPage page;
        qint32 kind = 0, number = 0;
        quint32 items = 0;
        in >> kind >> number >> page.paper >> items;
        if (in.status() != QDataStream::Ok || items > kMaxItems) return std::nullopt;
        page.kind = kind;
        page.number = number;
        // The list grows with the items really read and is not reserved from the count, so a wrong
        // count ends at the first failed read.
        for (quint32 i = 0; i < items; ++i) {
            PrintItem item;
            if (!ReadItem(in, item)) return std::nullopt;
            page.items.push_back(std::move(item));
        }
        document.pages.push_back(std::move(page));
    }
    return document;
}

}  // namespace zk::print::PrintDocumentFile
