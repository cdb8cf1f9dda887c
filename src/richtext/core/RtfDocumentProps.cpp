/*
 * Keeps page setup, document information and user properties as dynamic properties on the
 * QTextDocument itself, so they live as long as that object. Each setter packs its values into
 * lists and the matching getter unpacks them by position, so the order in both must change
 * together. User properties are two parallel lists, names and values, matched by index.
 */
#include "richtext/core/RtfDocumentProps.h"

#include <QTextDocument>
#include <QVariant>

namespace zk::rtf {

namespace RtfDocumentPropsDetail {

constexpr const char* kPage = "zkRtfPage";
constexpr const char* kInfo = "zkRtfInfo";
constexpr const char* kUserNames = "zkRtfUserNames";
constexpr const char* kUserValues = "zkRtfUserValues";

}  // namespace RtfDocumentPropsDetail

std::optional<PageSetup> GetPageSetup(const QTextDocument& doc) {
    const QVariant v = doc.property(RtfDocumentPropsDetail::kPage);
    if (!v.isValid()) return std::nullopt;
    const QList<int> l = v.value<QList<int>>();
    // A list of another length counts as no page setup, which also keeps the indexing below in
    // range.
    if (l.size() != 6) return std::nullopt;
    return PageSetup{l[0], l[1], l[2], l[3], l[4], l[5]};
}

void SetPageSetup(QTextDocument& doc, const PageSetup& p) {
    const QList<int> l{p.paperWidth, p.paperHeight, p.marginLeft, p.marginRight, p.marginTop, p.marginBottom};
    doc.setProperty(RtfDocumentPropsDetail::kPage, QVariant::fromValue(l));
}

std::optional<DocumentInfo> GetDocumentInfo(const QTextDocument& doc) {
    const QVariant v = doc.property(RtfDocumentPropsDetail::kInfo);
    if (!v.isValid()) return std::nullopt;
    const QVariantList l = v.toList();
    if (l.size() != 4) return std::nullopt;
    return DocumentInfo{l[0].toString(), l[1].toString(), l[2].toDateTime(), l[3].toDateTime()};
}

void SetDocumentInfo(QTextDocument& doc, const DocumentInfo& i) {
    doc.setProperty(RtfDocumentPropsDetail::kInfo, QVariantList{i.title, i.author, i.created, i.revised});
}

QList<UserProperty> GetUserProperties(const QTextDocument& doc) {
    const QStringList names = doc.property(RtfDocumentPropsDetail::kUserNames).toStringList();
    const QStringList values = doc.property(RtfDocumentPropsDetail::kUserValues).toStringList();
    QList<UserProperty> out;
    // Stops at the shorter list, so a name without a value is left out.
    for (qsizetype i = 0; i < names.size() && i < values.size(); ++i) out.append({names[i], values[i]});
    return out;
}

QString UserPropertyValue(const QTextDocument& doc, const QString& name) {
    for (const UserProperty& p : GetUserProperties(doc))
        if (p.first == name) return p.second;
    // A missing name gives the same empty string as a property whose value is empty.
    return {};
}

void SetUserProperty(QTextDocument& doc, const QString& name, const QString& value) {
    QStringList names = doc.property(RtfDocumentPropsDetail::kUserNames).toStringList();
    QStringList values = doc.property(RtfDocumentPropsDetail::kUserValues).toStringList();
    while (values.size() < names.size()) values.append(QString());
    // The values were padded to the number of names first, so values[at] exists and a new pair
    // lands at one index. With three names and one value, two empty strings are added.
    const qsizetype at = names.indexOf(name);
    if (at >= 0) {
        values[at] = value;
    } else {
        names.append(name);
        values.append(value);
    }
    // The lists above are copies, so both have to be stored again for the change to take effect.
    doc.setProperty(RtfDocumentPropsDetail::kUserNames, names);
    doc.setProperty(RtfDocumentPropsDetail::kUserValues, values);
}

// Setting an invalid QVariant removes a dynamic property. The getters for page setup and
// information then return nullopt, and the user properties read as an empty list.
void ClearDocumentProps(QTextDocument& doc) {
    doc.setProperty(RtfDocumentPropsDetail::kPage, QVariant());
    doc.setProperty(RtfDocumentPropsDetail::kInfo, QVariant());
    doc.setProperty(RtfDocumentPropsDetail::kUserNames, QVariant());
    doc.setProperty(RtfDocumentPropsDetail::kUserValues, QVariant());
}

}  // namespace zk::rtf
