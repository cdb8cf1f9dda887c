// What the link labels of the address editor hand to the desktop.
#include <gtest/gtest.h>

#include "addresseditor/core/AdressLinks.h"

namespace AdressLinksTest {

TEST(AdressLinks, OnlyWebAddressesOpen) {
    const struct {
        const char* feld;
        const char* url;
    } faelle[] = {
        {"www.firma.at", "https://www.firma.at"},
        {"  https://firma.at/kontakt ", "https://firma.at/kontakt"},
        {"http://firma.at", "http://firma.at"},
        {"HTTPS://firma.at", "https://firma.at"},
        {"firma.at/seite", "https://firma.at/seite"},
        {"", ""},
        {"file:///etc/passwd", ""},
        {"/home/user/datei.sh", ""},
        {"C:\\Programme\\x.exe", ""},
        {"\\\\server\\share", ""},
        {"javascript:alert(1)", ""},
        {"mailto:a@b.at", ""},
        {"ftp://firma.at", ""},
        {"smb://server/share", ""},
        {"www.firma .at", ""},
        {"~/bin", ""},
        {"./start", ""},
    };
    for (const auto& f : faelle) {
        // The trace puts the field text into a failure message, which the compared addresses alone
        // would not show for refused input.
        SCOPED_TRACE(f.feld);
        const QUrl url = AdressLinks::Homepage(QString::fromUtf8(f.feld));
        EXPECT_EQ(url.toString(), QString::fromUtf8(f.url));
    }
}

// Blanks around the address are tolerated, blanks inside are not. Separators, "?", "&", "%" and
// line feeds are refused, so the text cannot add recipients or header fields to a mail.
TEST(AdressLinks, OnlyOnePlainEmailAddress) {
    const struct {
        const char* feld;
        bool ok;
    } faelle[] = {
        {"office@firma.at", true},
        {" office@firma.at ", true},
        {"", false},
        {"office", false},
        {"a@b@c.at", false},
        {"@firma.at", false},
        {"office@", false},
        {"a@b.at?subject=x", false},
        {"a@b.at&cc=c@d.at", false},
        {"a@b.at,c@d.at", false},
        {"a@b.at;c@d.at", false},
        {"a b@c.at", false},
        {"a%40@b.at", false},
        {"a@b.at\nBcc: c@d.at", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(AdressLinks::EinfacheEmail(QString::fromUtf8(f.feld)), f.ok) << f.feld;
}

}  // namespace AdressLinksTest
