// vCard files: every field of the contact table written and read back, and
// files as other programs write them.
#include <gtest/gtest.h>

#include "base/groupware/FieldMap.h"
#include "base/groupware/VCard.h"

namespace G = zk::groupware;

namespace {

QVariant Tag(quint32 t) { return QVariant(qint64(t)); }

}  // namespace

TEST(VCard, EveryFieldOfTheContactTableIsWrittenAndReadBack) {
    G::Component c = G::NewVCard(QStringLiteral("abc-123"));
    const QString note = QStringLiteral("Erste Zeile; mit Strichpunkt,\nzweite Zeile \\ Rückstrich\n") +
                         QString(300, QLatin1Char('x'));
    struct Feld {
        QVariant key;
        QString set;
        QVariant value;
    };
    const QString adr = G::PsetAddress();
    const Feld felder[] = {
        {Tag(0x3001001E), {}, QStringLiteral("HUBER")},
        {Tag(0x3A11001E), {}, QStringLiteral("Huber Bau GmbH Zweigstelle Süd")},
        {Tag(0x3A4F001E), {}, QStringLiteral("HUBER")},
        {Tag(0x3A16001E), {}, QStringLiteral("Huber Bau GmbH; Zweigstelle")},
        {QStringLiteral("0x8046"), adr, QStringLiteral("Gmünd")},
        {QStringLiteral("0x8045"), adr, QStringLiteral("Hauptstraße 1, Stiege 2")},
        {QStringLiteral("0x804A"), adr, QStringLiteral("Postfach 12")},
        {QStringLiteral("0x8048"), adr, QStringLiteral("3950")},
        {QStringLiteral("0x8049"), adr, QStringLiteral("Österreich")},
        {QStringLiteral("0x8022"), adr, 2},
        {Tag(0x3A08001E), {}, QStringLiteral("+43 2852 1234")},
        {Tag(0x3A09001E), {}, QStringLiteral("+43 2852 9876")},
        {Tag(0x3A24001E), {}, QStringLiteral("+43 2852 1235")},
        {QStringLiteral("0x8083"), adr, QStringLiteral("office@huber.at")},
        {QStringLiteral("0x8082"), adr, QStringLiteral("SMTP")},
        {Tag(0x3A51001E), {}, QStringLiteral("www.huber.at")},
        {QStringLiteral("0x8535"), G::PsetCommon(), QStringLiteral("ATU12345678")},
        {Tag(0x1000001E), adr, note},
        {QStringLiteral("0x8005"), adr, QStringLiteral("HUBER")},
        {QStringLiteral("0x8006"), adr, -1},
    };
    for (const Feld& f : felder)
        EXPECT_TRUE(G::WriteField(c, f.key, f.value, f.set)) << f.key.toString().toStdString();
    const QByteArray bytes = G::WriteVCard(c);
    EXPECT_TRUE(bytes.startsWith("BEGIN:VCARD\r\nVERSION:4.0\r\n"));
    for (const QByteArray& l : bytes.split('\n')) EXPECT_LE(l.size(), 76);
    const G::ReadResult r = G::ReadVCard(bytes);
    ASSERT_TRUE(r.ok()) << r.detail.toStdString();
    for (const Feld& f : felder)
        EXPECT_EQ(G::ReadField(r.component, f.key, f.set), f.value) << f.key.toString().toStdString();
    // The display name and the address of the e-mail are one property.
    EXPECT_EQ(G::ReadField(r.component, QStringLiteral("0x8084"), adr).toString(),
              QStringLiteral("office@huber.at"));
    EXPECT_EQ(r.component.text(QStringLiteral("UID")), QStringLiteral("abc-123"));
    // A key without a row reads empty and writes nothing.
    EXPECT_FALSE(G::ReadField(r.component, QStringLiteral("0x9999"), adr).isValid());
    EXPECT_FALSE(G::WriteField(c, QStringLiteral("0x8046"), QStringLiteral("x"), G::PsetTask()));
    // Emptying a field removes its line; a part of the address stays a part.
    G::Component d = r.component;
    G::WriteField(d, Tag(0x3A09001E), QString());
    G::WriteField(d, QStringLiteral("0x8046"), QString(), adr);
    EXPECT_FALSE(G::ReadField(d, Tag(0x3A09001E)).isValid());
    EXPECT_EQ(G::ReadField(d, Tag(0x3A08001E)).toString(), QStringLiteral("+43 2852 1234"));
    EXPECT_EQ(G::ReadField(d, QStringLiteral("0x8046"), adr).toString(), QString());
    EXPECT_EQ(G::ReadField(d, QStringLiteral("0x8045"), adr).toString(),
              QStringLiteral("Hauptstraße 1, Stiege 2"));
}

TEST(VCard, ReadsFilesOfOtherPrograms) {
    const QString adr = G::PsetAddress();
    struct Fall {
        const char* name;
        QByteArray bytes;
        const char* city;
        const char* work;
        const char* note;
    };
    const Fall faelle[] = {
        {"4.0, folded, TYPE list",
         "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:x1\r\nFN:Berger\r\nADR;TYPE=work:;;Weg 3;Wi\r\n en;;1010;Öster"
         "reich\r\nTEL;TYPE=\"work,voice\";VALUE=uri:tel:+43-1-555\r\nNOTE:Zeile 1\\nZeile "
         "2\r\nEND:VCARD\r\n",
         "Wien", "tel:+43-1-555", "Zeile 1\nZeile 2"},
        {"3.0, bare LF, types apart",
         "BEGIN:VCARD\nVERSION:3.0\nN:Berger;Anna;;;\nitem1.ADR;TYPE=WORK;TYPE=PREF:;;Weg "
         "3;Linz;;4020;AT\nTEL;TYPE=WORK:0732 1"
         "\nTEL;TYPE=CELL:0664 2\nX-SOCIAL:egal\nNOTE:a\\, b\nEND:VCARD\n",
         "Linz", "0732 1", "a, b"},
        {"2.1, quoted-printable with a soft break",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN:M=FCller\r\nADR;WORK;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:;;"
         "Stra=C3=9Fe 1;Gm=C3=BC=\r\nnd;;3950;\r\n"
         "TEL;WORK;VOICE:02852 1\r\nNOTE;ENCODING=QUOTED-PRINTABLE:Erste=0D=0AZweite\r\nEND:VCARD\r\n",
         "Gmünd", "02852 1", "Erste\nZweite"},
        {"2.1 in Latin-1",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nADR;WORK;CHARSET=ISO-8859-1:;;Weg;Gm\xFCnd;;;\r\nTEL:1\r\nNOTE:-"
         "\r\nEND:VCARD\r\n",
         "Gmünd", "1", "-"},
    };
    for (const Fall& f : faelle) {
        const G::ReadResult r = G::ReadVCard(f.bytes);
        ASSERT_TRUE(r.ok()) << f.name << ": " << r.detail.toStdString();
        EXPECT_EQ(G::ReadField(r.component, QStringLiteral("0x8046"), adr).toString(),
                  QString::fromUtf8(f.city))
            << f.name;
        EXPECT_EQ(G::ReadField(r.component, Tag(0x3A08001E)).toString(), QString::fromUtf8(f.work)) << f.name;
        EXPECT_EQ(G::ReadField(r.component, Tag(0x1000001E)).toString(), QString::fromUtf8(f.note)) << f.name;
        EXPECT_FALSE(G::ReadField(r.component, Tag(0x3A24001E)).isValid())
            << f.name << ": a mobile is no fax";
    }
    // Unknown properties, groups and parameters survive a rewrite.
    G::ReadResult r = G::ReadVCard(faelle[1].bytes);
    G::WriteField(r.component, QStringLiteral("0x8046"), QStringLiteral("Wels"), adr);
    const QByteArray neu = G::WriteVCard(r.component);
    EXPECT_TRUE(neu.contains("X-SOCIAL:egal\r\n"));
    EXPECT_TRUE(neu.contains("item1.ADR;TYPE=WORK;TYPE=PREF:;;Weg 3;Wels;;4020;AT\r\n")) << neu.toStdString();
    EXPECT_TRUE(neu.contains("TEL;TYPE=CELL:0664 2\r\n"));
    EXPECT_TRUE(neu.contains("VERSION:4.0\r\n"));
    EXPECT_FALSE(neu.contains("VERSION:3.0"));
}
