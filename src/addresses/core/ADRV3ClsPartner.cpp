// The address store object: the partner list of the maker-internal mode,
// read from Zk4_Partner.xml of the address folder, and the partner of the
// current address, which follows from its branch numbers.
#include <cstring>

#include <QFileInfo>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/FolderSettings.h"
#include "base/xml/XmlDocument.h"

namespace ADRV3ClsPartnerDetail {

constexpr int kMaxPartner = 50;

QString Folder(const QString& folder) {
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) return folder;
    return folder + QLatin1Char('/');
}

}  // namespace ADRV3ClsPartnerDetail

// Every child element of the root is one partner (comments and other nodes
// are not); partners beyond the 50th are not read.
void ADRV3Cls::LoadPartnerList() {
    namespace D = ADRV3ClsPartnerDetail;
    partner_ = {zk::adr::PartnerEintrag{}};
    const QString pfad = D::Folder(zk::folderSettings().glAdrPf) + QStringLiteral("Zk4_Partner.xml");
    if (!QFileInfo::exists(pfad)) return;
    pugi::xml_document doc;
    if (!zk::xml::LoadXmlFile(doc, pfad)) return;
    const pugi::xml_node root = doc.document_element();
    if (!root) return;
    for (pugi::xml_node p = root.first_child(); p && partner_.size() <= D::kMaxPartner;
         p = p.next_sibling()) {
        if (p.type() != pugi::node_element) continue;
        zk::adr::PartnerEintrag e;
        for (pugi::xml_node c = p.first_child(); c; c = c.next_sibling()) {
            if (std::strcmp(c.name(), "Nr") == 0)
                e.nr = zk::xml::XmlText(c);
            else if (std::strcmp(c.name(), "Company") == 0)
                e.company = zk::xml::XmlText(c);
            else if (std::strcmp(c.name(), "Name") == 0)
                e.name = zk::xml::XmlText(c);
        }
        partner_.push_back(e);
    }
}

QList<zk::adr::PartnerEintrag> ADRV3Cls::GetAllPartners() const { return partner_; }

QString ADRV3Cls::GetPartnerFromMatch() {
    if (partner_.size() <= 1) return {};
    QList<zk::adr::AdrBranche> bra(kBranchenSlots + 1);
    qint16 anzahl = 0;
    GetAdrBra(bra, anzahl);
    for (int j = 1; j <= kBranchenSlots; ++j) {
        const QString& nr = bra.at(j).nr;
        for (int i = 1; i < partner_.size(); ++i) {
            const zk::adr::PartnerEintrag& p = partner_.at(i);
            if (!p.nr.isEmpty() && nr.startsWith(p.nr)) return p.company;
        }
    }
    return {};
}
