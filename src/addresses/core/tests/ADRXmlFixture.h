// A fixed exchange document: what the export writes for the address VOLL of
// ADRXmlFixtureTest (every field the format carries, each text at its full
// width), byte for byte as the export writes it.
#pragma once

namespace ADRXmlFixture {

// clang-format off
inline constexpr const char kVollExport[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Adressen Version=\"4.00\"><Adresse><Adressdaten>"
    "<MATCH>VOLL</MATCH><KdNr>Kabcdefghi</KdNr><Anr>Anrabcdefghijklmnopqrstuvwxyza</Anr>"
    "<UIDNr>ATU1234567890123</UIDNr>"
    "<Nam1>Nam1 &lt;&amp;&gt; \303\244\342\202\254abcdefghijklmnopqrstuvwxyzabc</Nam1>"
    "<Nam2>Nam2abcdefghijklmnopqrstuvwxyzabcdefghij</Nam2>"
    "<Nam3>Nam3abcdefghijklmnopqrstuvwxyzabcdefghij</Nam3>"
    "<STr>Strabcdefghijklmnopqrstuvwxyzabcdefghijk</STr><pf>pfabcdefghijklmnopqr</pf><PLZ>Pabcdef"
    "</PLZ><Ort>Ortabcdefghijklmnopqrstuvwxyzabcdefghijk</Ort><LandID>DE</LandID><Land>Deutschland"
    "</Land><Tel1>Tel1abcdefghijklmnopqrstuvwxyzabcdefghij</Tel1>"
    "<Tel2>Tel2abcdefghijklmnopqrstuvwxyzabcdefghij</Tel2>"
    "<Fax>Faxabcdefghijklmnopqrstuvwxyzabcdefghijk</Fax>"
    "<Email>Emailabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabc</Email>"
    "<www>wwwabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcde</www><OutlookExp>1"
    "</OutlookExp><OutlookSync>1</OutlookSync><AdressArt>2</AdressArt></Adressdaten><Anmerkungen>"
    "<Text>Zeile 1\r\nZeile 2 mit \342\202\254 und &lt;&amp;&gt;</Text><Bankverbindung>"
    "<BaNa>BaNaabcdefghijklmnopqrstuvwxyzabcdefghij</BaNa><Blz>Blzabcdefg</Blz><Ktn>Ktnabcdefghijklm"
    "</Ktn></Bankverbindung><Zahlungsbedingungen><s1><t>14</t><p>2.5</p></s1><s2><t>30</t><p>1.25</p>"
    "</s2><s3><t>60</t><p>0</p></s3><ZA>BZ</ZA><KuKa>Kuabcd</KuKa><ReMatch>REabcdefgh</ReMatch>"
    "<MitgliedsNr>Mtgabcdefg</MitgliedsNr><KostenstellenNr>KoStabcdef</KostenstellenNr>"
    "</Zahlungsbedingungen></Anmerkungen><Branchen><Branche><ZeilenNr>2</ZeilenNr><Nummer>000020"
    "</Nummer><Bezeichnung>Maurer</Bezeichnung></Branche><Branche><ZeilenNr>4</ZeilenNr>"
    "<Nummer>000030</Nummer><Bezeichnung>Dachdecker</Bezeichnung></Branche><Qualitaetsmerkmale>"
    "<Herold>Heabcdef</Herold><KSV>KSVabcde</KSV><FBNr>FBabcdef</FBNr><LiefNr>Liefabcdef</LiefNr>"
    "<Bon>7</Bon><FGr>123456</FGr><QKen>3</QKen><KundeSeit>01.02.2020</KundeSeit>"
    "</Qualitaetsmerkmale></Branchen><Ansprechpersonen><Ansprechperson><AnPe_Anr>Anr1abcdefghijklmnop"
    "</AnPe_Anr><AnPe_Nam1>Vor1abcdefghijklmnopqrstuvwxyz</AnPe_Nam1>"
    "<AnPe_Nam2>Nach1abcdefghijklmnopqrstuvwxy</AnPe_Nam2><AnPe_Fkt>Fkt1abcdefghijklmnop</AnPe_Fkt>"
    "<AnPe_AbT>Abt1abcdef</AnPe_AbT><AnPe_GDat>1520</AnPe_GDat>"
    "<AnPe_Tel1>T1-1abcdefghijklmnopqrstuvwxyz</AnPe_Tel1><AnPe_Tel2>T2-1abcdefghijklmnopqrstuvwxyz"
    "</AnPe_Tel2><AnPe_Email>Mail1abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrs</AnPe_Email>"
    "<AnPe_Fax>Fax1abcdefghijklmnopqrstuvwxyz</AnPe_Fax><AnPe_Sex>w</AnPe_Sex>"
    "<AnPe_Hob>Hob1abcdefghijklmnopqrstuvwxyz</AnPe_Hob><AnPe_Kenn>K1abcd</AnPe_Kenn>"
    "<AnPe_Text>Notiz 1\r\nzweite Zeile</AnPe_Text></Ansprechperson><Ansprechperson>"
    "<AnPe_Anr>Anr2abcdefghijklmnop</AnPe_Anr><AnPe_Nam1>Vor2abcdefghijklmnopqrstuvwxyz</AnPe_Nam1>"
    "<AnPe_Nam2>Nach2abcdefghijklmnopqrstuvwxy</AnPe_Nam2><AnPe_Fkt>Fkt2abcdefghijklmnop</AnPe_Fkt>"
    "<AnPe_AbT>Abt2abcdef</AnPe_AbT><AnPe_GDat>1520</AnPe_GDat>"
    "<AnPe_Tel1>T1-2abcdefghijklmnopqrstuvwxyz</AnPe_Tel1><AnPe_Tel2>T2-2abcdefghijklmnopqrstuvwxyz"
    "</AnPe_Tel2><AnPe_Email>Mail2abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrs</AnPe_Email>"
    "<AnPe_Fax>Fax2abcdefghijklmnopqrstuvwxyz</AnPe_Fax><AnPe_Sex>m</AnPe_Sex>"
    "<AnPe_Hob>Hob2abcdefghijklmnopqrstuvwxyz</AnPe_Hob><AnPe_Kenn>K2abcd</AnPe_Kenn>"
    "<AnPe_Text>Notiz 2\r\nzweite Zeile</AnPe_Text></Ansprechperson></Ansprechpersonen>"
    "<weiterenAdressen><weiterenAdresse><ZeilenNr>1</ZeilenNr><MATCH>ANDERE</MATCH>"
    "<Anmerkung>Lagerabcdefghijklmnopqrstuvwxyzabcdefghi</Anmerkung></weiterenAdresse>"
    "<weiterenAdresse><ZeilenNr>3</ZeilenNr><MATCH>DRITTE</MATCH><Anmerkung>B\303\274ro</Anmerkung>"
    "</weiterenAdresse></weiterenAdressen><Kontakte><Kontakt><Dat>16164</Dat><Zeit>37800</Zeit><Art>1"
    "</Art><Them>Thema1abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqr</Them>"
    "<Ansp>Ansp1abcdefghijklmnopqrstuvwxy</Ansp><Wer>Wer1abcdefghijklmnopqrstuvwxyz</Wer><nxtD>16227"
    "</nxtD><nxtZ>51300</nxtZ><nxtArt>3</nxtArt><nxtAnsp>Next1abcdefghijklmnopqrstuvwxy</nxtAnsp>"
    "<Stat>2</Stat><Anmerkung>R\303\274ckruf 1</Anmerkung></Kontakt><Kontakt><Dat>16164</Dat>"
    "<Zeit>37800</Zeit><Art>2</Art><Them>Thema2abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqr</Them>"
    "<Ansp>Ansp2abcdefghijklmnopqrstuvwxy</Ansp><Wer>Wer2abcdefghijklmnopqrstuvwxyz</Wer><nxtD>16227"
    "</nxtD><nxtZ>51300</nxtZ><nxtArt>3</nxtArt><nxtAnsp>Next2abcdefghijklmnopqrstuvwxy</nxtAnsp>"
    "<Stat>2</Stat><Anmerkung>R\303\274ckruf 2</Anmerkung></Kontakt></Kontakte></Adresse></Adressen>";
// clang-format on

}  // namespace ADRXmlFixture
