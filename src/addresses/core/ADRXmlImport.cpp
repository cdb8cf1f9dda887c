// Import of addresses from an XML exchange file into the address store.
//
// An address found in the file is updated with what the document carries:
// the fields of the groups present and the related data of the sections
// present; everything else of the stored address (bank account numbers,
// debtor account, assignment flags, sections the document leaves out) stays
// as it was. An address that another user holds under the edit lock is
// skipped and logged. Indexes taken from the file (slot and row numbers, the
// number of contact persons and contacts) are checked against the tables
// they index; an entry out of range is skipped and logged.
#include <algorithm>
#include <cstring>
#include <span>
#include <type_traits>

#include "addresses/core/ADRXmlImport.h"

#include "addresses/core/ADRV3Cls.h"
#include "addresses/core/ADRXmlFelder.h"
#include "addresses/core/ADRXmlFormat.h"
#include "base/core/AnsiCodec.h"
#include "base/core/DateUtil.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordCheck.h"
#include "base/xml/XmlDocument.h"

namespace ADRXmlImportDetail {

QString T(const pugi::xml_node& n) { return zk::xml::XmlText(n); }

bool Is(const pugi::xml_node& n, const char* name) { return std::strcmp(n.name(), name) == 0; }

// The first child element of `node` named `name`.
pugi::xml_node Child(const pugi::xml_node& node, const char* name) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && Is(c, name)) return c;
    return {};
}

qint16 I16(const pugi::xml_node& n) { return static_cast<qint16>(ADRXml::GanzzahlWert(T(n))); }
qint32 I32(const pugi::xml_node& n) { return ADRXml::GanzzahlWert(T(n)); }

// A long text: XML reading turns every line end into a line feed; the
// program's texts end their lines with carriage return and line feed.
QString Langtext(const pugi::xml_node& n) {
    QString t = T(n);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

// Reads element `n` into the field its row `feld` names. The match code and
// the country code are read apart (the latter needs the store's table).
template <class Satz>
void FeldLesen(Satz& satz, const ADRXml::XmlFeld& feld, const pugi::xml_node& n) {
    using ADRXml::XmlForm;
    const GLTyp::FieldInfo* info = GLTyp::FindField(Satz::kFields, feld.feld);
    GLTyp::FeldVon(satz, feld.feld, [&](auto& wert) {
        using W = std::decay_t<decltype(wert)>;
        if constexpr (std::is_same_v<W, QString>) {
            wert = BIBModul01::PadRight(T(n), info->width);
        } else if constexpr (std::is_same_v<W, double>) {
            wert = ADRXml::DezimalWert(T(n));
        } else if constexpr (std::is_same_v<W, qint16>) {
            if (feld.form == XmlForm::Flag) {
                wert = ADRXml::FlagWert(T(n));
            } else if (feld.form == XmlForm::Art) {
                const QString t = T(n).trimmed().toUpper();
                wert = (t == QLatin1String("0") || t == QLatin1String("1") || t == QLatin1String("2"))
                           ? static_cast<qint16>(t.toInt())
                           : qint16(0);
            } else {
                wert = I16(n);
            }
        } else if constexpr (std::is_same_v<W, qint32>) {
            wert = feld.form == XmlForm::Datum ? BIBModul01::DateToNum(T(n)) : I32(n);
        }
    });
}

// Reads the children of `node` that `felder` names into `satz`; children of
// rows for version 4.00 only when `v4`; other children are left alone.
template <class Satz>
void FelderLesen(Satz& satz, const pugi::xml_node& node, std::span<const ADRXml::XmlFeld> felder, bool v4) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        const ADRXml::XmlFeld* feld = ADRXml::FeldZuTag(felder, c.name());
        if (feld == nullptr || (feld->nurV4 && !v4)) continue;
        FeldLesen(satz, *feld, c);
    }
}

// The match code (the key) and the edit lock field of the address record.
constexpr const GLTyp::FieldInfo& kKeyField = *GLTyp::FindField(GLTyp::ADRSatz::kFields, "Nr");
constexpr const GLTyp::FieldInfo& kLockField = *GLTyp::FindField(GLTyp::ADRSatz::kFields, "LockFlg");
constexpr const GLTyp::FieldInfo& kLandField = *GLTyp::FindField(GLTyp::ADRSatz::kFields, "LndKen");

// The parts of one address element as the import collects them.
struct Eingang {
    pugi::xml_node daten, anm, branchen, ansp, wadr, kont;
};

// Writes `satz` where its match code stands now, by the checked change of the
// storage layer; refused (`gesperrt`) while another user holds the address
// under the edit lock. True when written.
bool SchreibenGeprueft(ADRV3Cls& store, qint32& satzNr, const GLTyp::ADRSatz& satz, bool& gesperrt) {
    gesperrt = false;
    const QString user = zk::programIdentity().glUsr.trimmed();
    const QByteArray bytes = satz.toBytes();
    // Written only while no other user holds the address under the edit lock.
    const auto replace = [&](QByteArray& disk) {
        const QString holder = zk::FromAnsi(disk.mid(kLockField.offset, kLockField.width)).trimmed();
        if (!holder.isEmpty() && holder != user) return false;
        disk = bytes;
        return true;
    };
    const auto seek = [&] {
        QString match = satz.Nr;
        return store.SucheADR(match, false);
    };
    const zk::storage::CheckedChange done = zk::storage::ChangeCheckedRecord(
        store.AdrKanal(), satzNr,
        {zk::ToAnsi(BIBModul01::PadRight(satz.Nr, kKeyField.width)), kKeyField.offset, kKeyField.width},
        replace, seek);
    gesperrt = done == zk::storage::CheckedChange::Declined;
    return done == zk::storage::CheckedChange::Written;
}

// No field or note of an address holds more: a longer text is no address
// data (the limit is far above the longest note the register keeps).
constexpr size_t kMaxElementText = 256 * 1024;

// The first element whose text is longer than kMaxElementText; null when none is.
pugi::xml_node UebergrossesElement(const pugi::xml_node& wurzel) {
    for (pugi::xml_node n = wurzel.first_child(); n;) {
        if ((n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) &&
            std::strlen(n.value()) > kMaxElementText)
            return n.parent();
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n && !n.next_sibling() && n != wurzel) n = n.parent();
        if (!n || n == wurzel) break;
        n = n.next_sibling();
    }
    return {};
}

}  // namespace ADRXmlImportDetail

namespace ADRXml {

void LadefehlerZeigen(const zk::xml::XmlResult& result, const QString& file) {
    QString text = result.message;
    if (result.offset >= 0) text += QStringLiteral("\nPosition In File: ") + QString::number(result.offset);
    text += QStringLiteral("\nDocument URL: ") + file;
    zk::MsgBox(text, zk::MsgStyle::vbCritical, QString::fromUtf8(kImportTitel));
}

QList<ProtokollAbschnitt> ProtokollAbschnitte(const ImportProtokoll& log) {
    const QList<ProtokollAbschnitt> all = {
        {QStringLiteral("ungültige MATCH-Codes"), log.ungueltig},
        {QStringLiteral("neue MATCH-Codes"), log.neu},
        {QStringLiteral("akutalisierte MATCH-Codes"), log.aktualisiert},
        {QStringLiteral("neue Branchen"), log.neueBranchen},
        {zk::Txt(37950), log.gesperrt},
        {zk::Txt(37955), log.verworfen},
    };
    QList<ProtokollAbschnitt> out;
    for (const ProtokollAbschnitt& a : all)
        if (!a.entries.isEmpty()) out.push_back(a);
    return out;
}

ImportProtokoll XML_Import(ADRV3Cls& store, const QString& quelldatei, int intFlag1, int intFlag2,
                           int intFlag3) {
    namespace D = ADRXmlImportDetail;
    ImportProtokoll log;
    pugi::xml_document doc;
    const zk::xml::XmlResult loaded = zk::xml::LoadXmlFile(doc, quelldatei);
    if (!loaded) {
        LadefehlerZeigen(loaded, quelldatei);
        return log;
    }
    const pugi::xml_node root = doc.document_element();
    int attributes = 0;
    for (pugi::xml_attribute a = root.first_attribute(); a; a = a.next_attribute()) ++attributes;
    const QString version = zk::xml::XmlText(root.attribute("Version"));
    if (attributes != 1 || !root.attribute("Version") ||
        (version != QLatin1String(kVersion3) && version != QLatin1String(kVersion4))) {
        zk::MsgBox(QStringLiteral("Üngültige XML-Datei - der Import kann nicht durchgeführt werden!") +
                       QStringLiteral("\nDocument URL: ") + quelldatei,
                   zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly, QString::fromUtf8(kImportTitel));
        return log;
    }
    if (const pugi::xml_node zuGross = D::UebergrossesElement(root)) {
        zk::MsgBox(QStringLiteral("Üngültige XML-Datei - der Import kann nicht durchgeführt werden!") +
                       QStringLiteral("\nDas Element <%1> hält mehr als %2 Zeichen.")
                           .arg(QString::fromUtf8(zuGross.name()))
                           .arg(D::kMaxElementText) +
                       QStringLiteral("\nDocument URL: ") + quelldatei,
                   zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly, QString::fromUtf8(kImportTitel));
        return log;
    }
    log.gelesen = true;
    const bool v4 = version == QLatin1String(kVersion4);

    QList<pugi::xml_node> elements;
    for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) elements.push_back(c);
    zk::Progress& progress = zk::Progress::current();
    progress.StatusBar_Handler(zk::StatusAction::StartProgress, 0, static_cast<int>(elements.size()) - 1,
                               QStringLiteral("Adressen werden importiert"));

    QList<zk::adr::BranchenEintrag> verz;
    store.GetBRA(verz);
    QString keyText = QStringLiteral("|");
    for (int i = 1; i < verz.size(); ++i) keyText += verz.at(i).nr + QLatin1Char('|');

    const QString user = zk::programIdentity().glUsr.trimmed();
    for (int i = 0; i < elements.size(); ++i) {
        if (i % 10 == 0) progress.StatusBar_Handler(zk::StatusAction::Step, i, 0, QString());
        const pugi::xml_node adr = elements.at(i);
        D::Eingang in{D::Child(adr, "Adressdaten"),      D::Child(adr, "Anmerkungen"),
                      D::Child(adr, "Branchen"),         D::Child(adr, "Ansprechpersonen"),
                      D::Child(adr, "weiterenAdressen"), D::Child(adr, "Kontakte")};

        // The match code as written (the last one counts).
        bool hasMatch = false;
        QString matchText;
        for (pugi::xml_node c = in.daten.first_child(); c; c = c.next_sibling())
            if (const XmlFeld* f = FeldZuTag(kAdressdaten, c.name()); f && f->form == XmlForm::Schluessel) {
                hasMatch = true;
                matchText = D::T(c);
            }
        const QString shown = hasMatch ? matchText.trimmed() : QString();

        // Branches: new numbers enter the directory whatever becomes of the address.
        std::array<QString, ADRV3Cls::kBranchenSlots + 1> braSlots{};
        for (pugi::xml_node b = in.branchen.first_child(); b; b = b.next_sibling()) {
            if (!D::Is(b, "Branche")) continue;
            QString nummer, bez, zeile;
            bool hasZeile = false;
            for (pugi::xml_node c = b.first_child(); c; c = c.next_sibling()) {
                if (D::Is(c, "Nummer"))
                    nummer = D::T(c);
                else if (D::Is(c, "Bezeichnung"))
                    bez = D::T(c);
                else if (D::Is(c, "ZeilenNr")) {
                    zeile = D::T(c);
                    hasZeile = true;
                }
            }
            if (intFlag3 != 0 && !nummer.isEmpty() &&
                !keyText.contains(QLatin1Char('|') + nummer + QLatin1Char('|'))) {
                verz.push_back({nummer, bez, QString()});
                keyText += nummer + QLatin1Char('|');
                log.neueBranchen << nummer;
            }
            bool ok = false;
            const int slot = GanzzahlWert(zeile, &ok);
            if (hasZeile && ok && slot >= 1 && slot <= ADRV3Cls::kBranchenSlots)
                braSlots[static_cast<std::size_t>(slot)] = nummer;
            else
                log.verworfen << shown + QStringLiteral(": Branche ZeilenNr ") + zeile;
        }

        if (!hasMatch) continue;
        const QString match = MatchAusText(matchText);
        if (match.isEmpty()) {
            log.ungueltig << matchText;
            continue;
        }
        QString key = BIBModul01::PadRight(match, D::kKeyField.width);
        qint32 satzNr = store.AdrSatzNrvonMatch(key);
        const bool existing = satzNr > 0;
        if ((existing && intFlag1 == 0) || (!existing && intFlag2 == 0)) continue;
        GLTyp::ADRSatz rec;
        if (existing) {
            if (!store.ReadRecord(satzNr, rec)) continue;
            const QString holder = rec.LockFlg.trimmed();
            if (!holder.isEmpty() && holder != user) {
                log.gesperrt << key;
                continue;
            }
        } else {
            bool done = false;
            zk::ShowMessages(BIBModul01::DB_InsertKey(store.adrPfad_, key, ADRV3Cls::kKeyKind,
                                                      store.adrKanal_, store.ind_, satzNr, done));
            if (!done || !store.ReadRecord(satzNr, rec)) continue;
        }
        store.satz_ = rec;
        GLTyp::ADRSatz& s = store.satz_;

        for (pugi::xml_node c = in.daten.first_child(); c; c = c.next_sibling()) {
            const XmlFeld* feld = FeldZuTag(kAdressdaten, c.name());
            if (feld == nullptr || (feld->nurV4 && !v4)) continue;
            switch (feld->form) {
                case XmlForm::Schluessel:  // read above
                case XmlForm::LandName: break;
                case XmlForm::Uid: store.UIDNr(D::T(c)); break;
                case XmlForm::LandCode: {
                    // A known two-letter or three-letter code; the address keeps the
                    // two-letter code. Without a country table a two-letter code is
                    // taken as written; an unknown code leaves the stored one alone.
                    const QString code = D::T(c).trimmed().toUpper();
                    QString other;
                    if (!store.laender_.name(1, code, other).isEmpty())
                        s.LndKen = BIBModul01::PadRight(code.size() == 3 ? other : code, D::kLandField.width);
                    else if (store.laender_.isEmpty() && code.size() <= 2)
                        s.LndKen = BIBModul01::PadRight(code, D::kLandField.width);
                    break;
                }
                default: D::FeldLesen(s, *feld, c); break;
            }
        }

        bool noteGiven = false;
        QString note;
        if (in.anm) {
            for (pugi::xml_node c = in.anm.first_child(); c; c = c.next_sibling())
                if (D::Is(c, "Text")) {
                    noteGiven = true;
                    note = D::Langtext(c);
                }
            D::FelderLesen(s, D::Child(in.anm, "Bankverbindung"), kBankverbindung, v4);
            const pugi::xml_node zb = D::Child(in.anm, "Zahlungsbedingungen");
            for (pugi::xml_node c = zb.first_child(); c; c = c.next_sibling()) {
                for (const XmlZahlungsziel& ziel : kZahlungsziele) {
                    if (!D::Is(c, ziel.tag)) continue;
                    const XmlFeld teile[] = {ziel.tage, ziel.prozent};
                    D::FelderLesen(s, c, teile, v4);
                }
            }
            D::FelderLesen(s, zb, kZahlungsbedingungen, v4);
        }
        if (in.branchen)
            D::FelderLesen(s, D::Child(in.branchen, "Qualitaetsmerkmale"), kQualitaetsmerkmale, v4);

        // Related data, each only when the document carries its section. A
        // failed write (reported by the storage layer) keeps the address's old
        // heads: its record is then not written and it is not logged as done.
        bool verbunden = true;
        if (noteGiven) {
            store.DimAnmTxtPtr();
            verbunden = store.AnmTxt(note) && verbunden;
        }
        if (in.branchen) {
            store.DimAdrBraPtr();
            QStringList list{QString()};
            for (int j = 1; j <= ADRV3Cls::kBranchenSlots; ++j) list << braSlots[static_cast<std::size_t>(j)];
            verbunden = store.PutAdrBra(list) && verbunden;
        }
        if (in.ansp) {
            store.DimAnspPers();
            int n = 0;
            for (pugi::xml_node p = in.ansp.first_child(); p; p = p.next_sibling()) {
                if (!D::Is(p, "Ansprechperson")) continue;
                if (++n > ADRV3Cls::kAnzAnspPers) {
                    log.verworfen << key + QStringLiteral(": Ansprechperson ") + QString::number(n);
                    continue;
                }
                GLTyp::AnspPersSatz& e = *store.ap(n, "XML_Import");
                QString text;
                D::FelderLesen(e, p, kAnsprechperson, v4);
                for (pugi::xml_node c = p.first_child(); c; c = c.next_sibling())
                    if (D::Is(c, kAnsprechpersonText)) text = D::Langtext(c);
                store.apAnmBloecke_ = ADRV3Cls::emptyList(ADRV3Cls::kTextZeilen + 1);
                qint32 head = 0;
                store.apAnmTxt(2, head, text);
                e.apzAnm = head;
            }
            verbunden = store.PutAnspPers() && verbunden;
        }
        if (in.wadr) {
            QList<zk::adr::WeitereAdresse> w(ADRV3Cls::kAnzWAdr + 1);
            for (pugi::xml_node e = in.wadr.first_child(); e; e = e.next_sibling()) {
                if (!D::Is(e, "weiterenAdresse")) continue;
                int row = -1;
                QString zeile;
                for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling()) {
                    if (D::Is(c, "ZeilenNr")) {
                        zeile = D::T(c);
                        bool ok = false;
                        row = GanzzahlWert(zeile, &ok);
                        if (!ok || row < 0 || row > ADRV3Cls::kAnzWAdr) {
                            log.verworfen << key + QStringLiteral(": weiterenAdresse ZeilenNr ") + zeile;
                            row = -1;
                        }
                    } else if (row >= 0 && D::Is(c, "MATCH")) {
                        w[row].match = D::T(c);
                    } else if (row >= 0 && D::Is(c, "Anmerkung")) {
                        w[row].bez = D::T(c);
                    }
                }
            }
            store.wAdrBloecke_ = ADRV3Cls::emptyList(ADRV3Cls::kAnzWAdr + 1);
            verbunden = store.PutwAdr(w) && verbunden;
        }
        if (in.kont) {
            store.kont_.fill(GLTyp::KontaktSatz{});
            int n = 0;
            for (pugi::xml_node k = in.kont.first_child(); k; k = k.next_sibling()) {
                if (!D::Is(k, "Kontakt")) continue;
                if (++n > ADRV3Cls::kAnzKont) {
                    log.verworfen << key + QStringLiteral(": Kontakt ") + QString::number(n);
                    continue;
                }
                GLTyp::KontaktSatz& e = store.kont_[static_cast<std::size_t>(n)];
                QString text;
                D::FelderLesen(e, k, kKontakt, v4);
                for (pugi::xml_node c = k.first_child(); c; c = c.next_sibling())
                    if (D::Is(c, kKontaktText)) text = D::Langtext(c);
                store.koAnmBloecke_ = ADRV3Cls::emptyList(ADRV3Cls::kTextZeilen + 1);
                qint32 head = 0;
                store.KoAnmTxt(2, head, text);
                e.KozAnm = head;
            }
            store.kontBloecke_ = ADRV3Cls::emptyList(ADRV3Cls::kAnzKont + 1);
            verbunden = store.PutKont() && verbunden;
        }

        if (!verbunden) continue;
        const int today = zk::Date2Num();
        if (BIBModul01::TagesnummerPasstIn16Bit(today)) s.LetzteAenderung = static_cast<qint16>(today);
        bool gesperrt = false;
        if (D::SchreibenGeprueft(store, satzNr, s, gesperrt)) {
            (existing ? log.aktualisiert : log.neu) << key;
        } else if (gesperrt) {
            log.gesperrt << key;
        }
    }

    if (intFlag3 != 0) {
        std::sort(
            verz.begin() + 1, verz.end(),
            [](const zk::adr::BranchenEintrag& a, const zk::adr::BranchenEintrag& b) { return a.nr < b.nr; });
        store.branchenDict_.clear();
        if (!store.PutBRA(verz))
            BIBModul01::Trace(QStringLiteral("ADRXml"), QStringLiteral("branch directory not written"), 1);
    }
    progress.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, QString());
    return log;
}

}  // namespace ADRXml
