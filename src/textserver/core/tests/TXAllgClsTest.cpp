// The template kinds and the link class: the kinds table, the file filters,
// the standard settings of each file type, EditTxFile's refusals and its
// set-up, and the answers to the server's requests with a fake address
// store and scripted dialogs.
#include <QFile>

#include <gtest/gtest.h>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/FolderSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/TextCatalogue.h"
#include "richtext/core/RichTextFormat.h"
#include "testsupport/Fixture.h"
#include "textserver/core/TXAllgCls.h"

namespace TXAllgClsTestDetail {

using zk::textserver::TextServer;
using zk::textserver::TXAdresse;
using zk::textserver::TXDialoge;

// Kinds are single bits from 1 to 4096. A combination such as 3, the next bit 8192, 0 and -1 are
// not in the table and must give type 0 and empty texts.
TEST(TXAllgClsKinds, TheKindsTable) {
    struct Row {
        qint32 kind;
        const char* ext;
        int text;
        qint32 type;
    };
    const Row rows[] = {
        {1, ".DBLV", 24310, 19},
        {2, ".DBRE", 24315, 21},
        {4, ".ATV", 24250, 57},
        {8, ".ATD", 24245, 27},
        {16, ".QnTD", 24320, 72},
        {32, ".BspProt", 26325, 137},
        {64, ".SbDrVo", 26320, 315},
        {128, ".AdDrVo", 26345, 544},
        {256, ".EtDrVo", 25685, 1064},
        {512, ".Tq4KMA", 26330, 6176},
        {1024, ".Tq4KMR", 26335, 10272},
        {2048, ".Tq4KMZ", 26340, 18464},
        {4096, ".RKF", 28475, -32751},
        {0, "", 0, 0},
        {3, "", 0, 0},
        {8192, "", 0, 0},
        {-1, "", 0, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(TXAllgCls::GetFileTypeForKnownDocument(r.kind), r.type) << r.kind;
        EXPECT_EQ(TXAllgCls::GetFileExtensionForKnownDocument(r.kind), QString::fromLatin1(r.ext)) << r.kind;
        EXPECT_EQ(TXAllgCls::GetFileDescForKnownDocument(r.kind), r.text ? zk::Txt(r.text) : QString())
            << r.kind;
        // Two missing texts would compare equal above, so the catalogue has to be checked for
        // having one.
        if (r.text) {
            EXPECT_FALSE(zk::Txt(r.text).isEmpty()) << r.kind;
        }
    }
    EXPECT_EQ(TXAllgCls::DefaultExtension(), QStringLiteral(".ATD"));
    // The negative type is a bit mask with the sign bit set: -32751 is 0xFFFF8011, which holds the
    // bits 1, 0x10 and 0x8000 as well as the high word.
    EXPECT_EQ(quint32(TXAllgCls::GetFileTypeForKnownDocument(4096)), 0xFFFF8011u);
}

TEST(TXAllgClsKinds, FileFilters) {
    // Builds one filter in the form "description (.ext)|*.ext".
    const auto pair = [](qint32 kind) {
        const QString e = TXAllgCls::GetFileExtensionForKnownDocument(kind);
        return TXAllgCls::GetFileDescForKnownDocument(kind) + QStringLiteral(" (") + e +
               QStringLiteral(")|*") + e;
    };
    EXPECT_EQ(TXAllgCls::GetFileFilters(0), QString());
    EXPECT_EQ(TXAllgCls::GetFileFilters(1), pair(8));
    // Bit 8 turns the first filter from kind 8 into kind 16; it does not add a second one.
    EXPECT_EQ(TXAllgCls::GetFileFilters(1 | 8), pair(16));
    // The filters follow a fixed order, with the one for bit 1 in front, joined by a bar.
    EXPECT_EQ(TXAllgCls::GetFileFilters(1 | 2 | 4 | 0x1000),
              pair(8) + u'|' + pair(2) + u'|' + pair(4) + u'|' + pair(4096));
    EXPECT_EQ(TXAllgCls::GetFileFilters(2), u'|' + pair(2));
}

TEST(TXAllgClsKinds, StandardRows) {
    struct Row {
        qint32 type;
        qint32 kind;
        bool folder, s1, s2;
        qint32 menus;
        int format;
    };
    // Type 0, which belongs to no kind, gets the same row as type 27, so an unknown type is
    // handled as kind 8. Rows without the folder flag hide no particular menus (-1), and 57 is the
    // one type here with a format other than 3.
    const Row rows[] = {
        {19, 1, false, false, false, -1, 3},        {21, 2, false, false, false, -1, 3},
        {57, 4, true, true, false, 2048, 65536},    {72, 16, false, false, false, -1, 3},
        {137, 32, true, false, false, 2880, 3},     {315, 64, true, false, false, 576, 3},
        {544, 128, true, false, false, 2624, 3},    {1064, 256, true, false, false, 2624, 3},
        {6176, 512, true, false, false, 2624, 3},   {10272, 1024, true, false, false, 2624, 3},
        {18464, 2048, true, false, false, 2624, 3}, {-32751, 4096, true, true, true, 2880, 3},
        {27, 8, false, false, false, -1, 3},        {0, 8, false, false, false, -1, 3},
    };
    for (const Row& r : rows) {
        const zk::textserver::DokTypZeile z = zk::textserver::DokTypStandardZeile(r.type);
        EXPECT_EQ(z.knownDocument, r.kind) << r.type;
        EXPECT_EQ(z.folderAndSwitches, r.folder) << r.type;
        EXPECT_EQ(z.switch1, r.s1) << r.type;
        EXPECT_EQ(z.switch2, r.s2) << r.type;
        EXPECT_EQ(z.hiddenMenus, r.menus) << r.type;
        EXPECT_EQ(z.format, r.format) << r.type;
    }
}

class TXAllgClsTest : public zk::test::Fixture {
protected:
    // The folder needs its closing slash because file names such as NORMAL.ATV are appended
    // directly. The country "AT" decides which addresses count as foreign in
    // FieldValuesFromTheAddressStore.
    TXAllgClsTest() : dialoge_() {
        zk::folderSettings().glDocVorlPf = folder() + QLatin1Char('/');
        zk::languageSettings().Länderkennung = QStringLiteral("AT");
    }
    // Holds the process-wide dialog hooks for the length of a test; the tests put their scripted
    // functions in here.
    zk::ProcessWide<TXDialoge>::Scope<> dialoge_;

    // Creates a new document (mode 2) and returns its server. The ".x" and "X" are used just when
    // `std` is false, so a test can tell whether the standard settings or the caller's were taken.
    // `tx` answers the server's requests, so it has to live as long as the test uses them.
    std::shared_ptr<TextServer> neu(TXAllgCls& tx, qint32 kind, bool std = true, const QString& file = {}) {
        std::shared_ptr<TextServer> server;
        EXPECT_EQ(tx.EditTxFile(2, file, kind, false, QString(), QString(), server, 0, false, QString(), 0,
                                true, 3, QStringLiteral(".x"), QStringLiteral("X"), std, false),
                  1);
        return server;
    }
};

TEST_F(TXAllgClsTest, EditTxFileRefusesAndSetsUp) {
    TXAllgCls tx;
    std::shared_ptr<TextServer> server;
    // Mode 1 opens an existing file and fails when it is missing.
    EXPECT_EQ(tx.EditTxFile(1, path(QStringLiteral("fehlt.AdDrVo")), 0, false, {}, {}, server, 0, false, {},
                            0, true, 3, {}, {}, true, false),
              0);
    // Mode 2 with kind 0 is refused; any other number gets through, even one that is not in the
    // kinds table, as the next step shows.
    EXPECT_EQ(tx.EditTxFile(2, {}, 0, false, {}, {}, server, 0, false, {}, 0, true, 3, {}, {}, true, false),
              0);
    EXPECT_FALSE(server);  // untouched

    // an unlisted kind: the ".ATD" row and no fields
    server = neu(tx, 3);
    ASSERT_TRUE(server);
    // Kind 3 has no type, and type 0 leads to the row of kind 8, whose extension is ".ATD". The
    // mask 0 selects no field groups.
    EXPECT_EQ(server->Setup().fileType, 0);
    EXPECT_EQ(server->Setup().extension[0], QStringLiteral(".ATD"));
    EXPECT_EQ(server->Setup().docTypeDescription, zk::Txt(24245));
    EXPECT_TRUE(server->Fields().isEmpty());

    // kind 128: its standard settings and the 19 free print variables
    TXAllgCls tx2;
    server = neu(tx2, 128, true, path(QStringLiteral("Brief1.AdDrVo")));
    EXPECT_EQ(server->Setup().fileType, 544);
    EXPECT_EQ(server->Setup().hiddenMenus, 2624);
    EXPECT_EQ(server->Setup().defaultFolder, zk::folderSettings().glDocVorlPf);
    // The option is kept as text, not as a bool.
    EXPECT_EQ(server->Setup().extensionOption[1], QStringLiteral("False"));
    // Type 544 is 0x220; its bit 0x200 selects the 19 fields, while 0x20 selects none.
    EXPECT_EQ(server->Fields().size(), 19);
    EXPECT_EQ(server->FileName(), path(QStringLiteral("Brief1.AdDrVo")));
    for (const auto& f : server->Fields()) {
        EXPECT_GT(f.Id, 0);
        EXPECT_EQ(f.Typ, 16);
    }
    // without the standard type: the caller's extension
    TXAllgCls tx3;
    // The same kind as before, but ".x" replaces its own ".AdDrVo".
    server = neu(tx3, 128, false);
    EXPECT_EQ(server->Setup().extension[0], QStringLiteral(".x"));
}

TEST_F(TXAllgClsTest, NormalAtvIsTheBaseOfNewDocumentsWhenItExists) {
    TXAllgCls tx;
    std::shared_ptr<TextServer> server;
    ASSERT_EQ(tx.EditTxFile(2, {}, 128, true, {}, {}, server, 0, false, {}, 0, true, 3, {}, {}, true, false),
              1);
    // The template's path is set whether or not the file exists; a missing file just leaves the
    // text empty.
    EXPECT_EQ(server->Setup().templateFile, zk::folderSettings().glDocVorlPf + QStringLiteral("NORMAL.ATV"));
    EXPECT_TRUE(server->Text().isEmpty());  // not there: an empty document

    QFile normal(zk::folderSettings().glDocVorlPf + QStringLiteral("NORMAL.ATV"));
    ASSERT_TRUE(normal.open(QIODevice::WriteOnly));
    // A merge field named F2010 is field 2010 of the table. Loading shows its placeholder {Ort}
    // and discards the stored result "x".
    normal.write("{\\rtf1 Briefkopf {\\field{\\*\\fldinst MERGEFIELD F2010}{\\fldrslt x}}}");
    // Closing flushes the buffered bytes, so the file is complete when EditTxFile reads it.
    normal.close();
    TXAllgCls tx2;
    server.reset();
    ASSERT_EQ(tx2.EditTxFile(2, {}, 128, true, {}, {}, server, 0, false, {}, 0, true, 3, {}, {}, true, false),
              1);
    EXPECT_EQ(server->Text(), QStringLiteral("Briefkopf {Ort}"));
}

TEST_F(TXAllgClsTest, FieldValuesFromTheAddressStore) {
    int reads = 0;
    // The fake store compares the match exactly, so it also reveals whether the caller has trimmed
    // it. It counts its calls in `reads`.
    dialoge_->adresseLesen = [&](const QString& match) -> std::optional<TXAdresse> {
        ++reads;
        TXAdresse a;
        if (match == QLatin1String("HUBER")) {
            // The members are set by position, so this list has to follow the order of TXAdresse.
            a = {QStringLiteral("HUBER"),
                 QStringLiteral("K1"),
                 QStringLiteral("ATU1"),
                 QStringLiteral("Herr"),
                 QStringLiteral("Hans"),
                 QStringLiteral("Huber"),
                 QStringLiteral("Bau"),
                 QStringLiteral("Gasse 1"),
                 QStringLiteral("PF 3"),
                 QStringLiteral("1010"),
                 QStringLiteral("Wien"),
                 QStringLiteral("01"),
                 QStringLiteral("02"),
                 QStringLiteral("03"),
                 QStringLiteral("AT"),
                 QStringLiteral("Österreich"),
                 {}};
            a.ansprechpersonen.push_back(
                {QStringLiteral("Frau"), QStringLiteral("w"), QStringLiteral("Eva"), QStringLiteral("Berg")});
            return a;
        }
        if (match == QLatin1String("SCHULZ")) {
            // SCHULZ has a number and a country but no contact person, so the address fields come
            // back empty while the contact fields have nothing to answer.
            a.Nr = match;
            a.LndKen = QStringLiteral("DE");
            a.landName = QStringLiteral("Deutschland");
            return a;
        }
        return std::nullopt;
    };
    TXAllgCls tx;
    std::shared_ptr<TextServer> server = neu(tx, 128);
    // "alt" as the expected value means the variable was left alone, an empty text that it was
    // overwritten with an empty field. For 2017 SCHULZ keeps "alt" because there is no contact
    // person; for 2004 the first name is set to empty.
    struct Case {
        qint16 id;
        const char* huber;
        const char* schulz;  // no contact person, foreign
    };
    // 2025 is the country line: nothing is set for the home country AT, while DE gives the name in
    // capitals. 2021 joins salutation, first name and name to "Frau Eva Berg". 2014 gets no answer
    // from this class for either address.
    const Case cases[] = {
        {2000, "HUBER", "SCHULZ"},
        {2001, "K1", ""},
        {2002, "ATU1", ""},
        {2003, "Herr", ""},
        {2004, "Hans", ""},
        {2005, "Huber", ""},
        {2006, "Bau", ""},
        {2007, "Gasse 1", ""},
        {2008, "PF 3", ""},
        {2009, "1010", ""},
        {2010, "Wien", ""},
        {2011, "01", ""},
        {2012, "02", ""},
        {2013, "03", ""},
        {2025, "alt", "DEUTSCHLAND"},
        {2017, "Frau", "alt"},
        {2019, "Eva", "alt"},
        {2020, "Berg", "alt"},
        {2021, "Frau Eva Berg", "alt"},
        {2014, "alt", "alt"},
    };
    for (const Case& c : cases) {
        for (const char* match : {"HUBER", "SCHULZ"}) {
            // The trailing blanks have to be cut before the lookup, or the fake store would not
            // find the address.
            server->SetCurrentAdrMatch(QString::fromLatin1(match) + QStringLiteral("   "));
            QString value = QStringLiteral("alt");
            tx.OnUpdateVarValue(c.id, 1, value);
            const char* want = match[0] == 'H' ? c.huber : c.schulz;
            EXPECT_EQ(value, QString::fromUtf8(want)) << c.id << " " << match;
        }
    }
    QString value = QStringLiteral("alt");
    // The loop ended with SCHULZ, which is still the server's current match.
    tx.OnUpdateVarValue(2018, 1, value);  // SCHULZ: no contact person
    EXPECT_EQ(value, QStringLiteral("alt"));
    server->SetCurrentAdrMatch(QStringLiteral("HUBER"));
    tx.OnUpdateVarValue(2018, 1, value);
    // 2018 does not return the stored "w" but the text that AnspPersLogik makes of it, which is
    // why it is not in the table above.
    EXPECT_EQ(value, ADRV3Cls::AnspPersLogik(QStringLiteral("w")));
    // unknown or empty match: unchanged, the store not asked for an empty one
    const int before = reads;
    server->SetCurrentAdrMatch(QStringLiteral("   "));
    value = QStringLiteral("alt");
    tx.OnUpdateVarValue(2004, 1, value);
    // Blanks alone are trimmed to an empty match, and the lookup is skipped.
    EXPECT_EQ(reads, before);
    server->SetCurrentAdrMatch(QStringLiteral("NIEMAND"));
    tx.OnUpdateVarValue(2004, 1, value);
    EXPECT_EQ(value, QStringLiteral("alt"));
}

TEST_F(TXAllgClsTest, AddressAndTextModuleRequests) {
    QStringList asked;
    // Both scripted dialogs capture this by reference, so changing it later turns them from
    // accepted to cancelled.
    bool ok = true;
    dialoge_->adresseSuchen = [&](const QString& start, QString& match) {
        asked << start;
        match = QStringLiteral("NEU");
        return ok;
    };
    dialoge_->textbausteinSuchen = [&](const QString& filter, QString& rtf) {
        // The brackets make the blanks around the filter visible in the comparison.
        asked << QLatin1Char('[') + filter + QLatin1Char(']');
        rtf = QStringLiteral("{\\rtf1 TB}");
        return ok;
    };
    TXAllgCls tx;
    std::shared_ptr<TextServer> server = neu(tx, 128);
    QString next;
    bool valid = false;
    // The search dialog must start with the trimmed "ALT", which the list of questions below
    // confirms.
    tx.OnChangeAdrMatch(QStringLiteral("ALT   "), next, valid);
    EXPECT_TRUE(valid);
    EXPECT_EQ(next, QStringLiteral("NEU"));
    QString rtf = QStringLiteral("vorher");
    tx.OnInsertTextModule(rtf);
    EXPECT_EQ(rtf, QStringLiteral("{\\rtf1 TB}"));

    ok = false;  // cancelled: the flag as the server passed it, the text unchanged
    // The flag still holds true from the first call, and a cancelled search does not clear it, so
    // it has to be reset for the check to mean something.
    valid = false;
    tx.OnChangeAdrMatch(QStringLiteral("ALT"), next, valid);
    EXPECT_FALSE(valid);
    rtf = QStringLiteral("vorher");
    tx.OnInsertTextModule(rtf);
    // The fake writes its text even when cancelled, so the method has to take over the result
    // after checking the answer.
    EXPECT_EQ(rtf, QStringLiteral("vorher"));
    EXPECT_EQ(asked, (QStringList{QStringLiteral("ALT"), QStringLiteral("[   X   ]"), QStringLiteral("ALT"),
                                  QStringLiteral("[   X   ]")}));

    // through the server: the editor's Address entry updates the fields
    ok = true;
    // The request travels from the server to the bound TXAllgCls, on to the scripted search and
    // back into the server's current match.
    server->ChangeAdrMatch();
    EXPECT_EQ(server->CurrentAdrMatch(), QStringLiteral("NEU"));
}

TEST_F(TXAllgClsTest, SavedNoticeReachesTheManager) {
    // The manager is declared before `tx`, which keeps a plain pointer to it, and is therefore
    // destroyed after it.
    struct Manager : zk::textserver::TXDokuVerwaltung {
        void OnTXSDocumentSaved(qint32& index, QString& file) override {
            got << QStringLiteral("%1 %2").arg(index).arg(file);
        }
        QStringList got;
    } manager;
    TXAllgCls tx;
    // The number set here comes back as the first part of the notice, telling the manager which
    // document was saved.
    tx.Index(3);
    tx.SetTxDokuVWObjRef(&manager);
    std::shared_ptr<TextServer> server = neu(tx, 128);
    ASSERT_TRUE(server->SaveAs(path(QStringLiteral("a.AdDrVo")), 3));
    EXPECT_EQ(manager.got, QStringList{QStringLiteral("3 ") + path(QStringLiteral("a.AdDrVo"))});
    // a template opened later gets its fields from the type it was saved with
    TXAllgCls tx2;
    std::shared_ptr<TextServer> opened;
    // Kind 0 is accepted when opening, because the type is taken from the saved file: 544 and its
    // 19 fields return although the caller names neither.
    ASSERT_EQ(tx2.EditTxFile(1, path(QStringLiteral("a.AdDrVo")), 0, false, {}, {}, opened, 0, false, {}, 0,
                             true, 3, {}, {}, false, false),
              1);
    EXPECT_EQ(opened->Setup().fileType, 544);  // the kind the file was saved as
    EXPECT_EQ(opened->Fields().size(), 19);
    // closing unbinds the instance
    server->CloseDocument();
    // `server` is still held here, so it is the closing and not the end of the object that clears
    // the reference.
    EXPECT_EQ(tx.Server(), nullptr);
}

TEST_F(TXAllgClsTest, IsDocTypeValid) {
    EXPECT_TRUE(TXAllgCls::IsDocTypeValid(544, true));
    // Without the flag the refusal is silent; the expectation is registered just before the call
    // that shows the box.
    EXPECT_FALSE(TXAllgCls::IsDocTypeValid(0, false));
    interaction_->expectMessage(zk::Txt(28503));
    EXPECT_FALSE(TXAllgCls::IsDocTypeValid(0, true));
}

}  // namespace TXAllgClsTestDetail
