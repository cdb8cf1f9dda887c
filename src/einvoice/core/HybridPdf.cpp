/*
 * Rebuilds a printed PDF in memory as a hybrid invoice: it reads the pages with qpdf, replaces the
 * document information and metadata, adds the colour profile and the XML, and writes the result to
 * a new buffer. Title, program name and time are settled once and go into both the information
 * dictionary and the XMP, since PDF/A wants the two to agree. The helpers build single objects or
 * texts; HybridPdf puts them into the catalogue and trailer before the writer runs. qpdf reports
 * trouble by exceptions, which end here as a text in the result.
 */
#include "einvoice/core/HybridPdf.h"

#include <QColorSpace>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <string>

#include "base/core/ProgramIdentity.h"

namespace HybridPdfDetail {

using Objekt = QPDFObjectHandle;

std::string Utf8(const QString& text) { return text.toStdString(); }

// A time in the PDF's date form and in the XMP's, both in UTC.
std::string PdfDatum(const QDateTime& zeit) {
    // Quoted parts are literal and a doubled quote inside them stands for one apostrophe, so 5
    // March 2024, 14:07:09 UTC gives D:20240305140709+00'00'. The fixed offset is true only
    // because toUTC() comes first.
    return Utf8(zeit.toUTC().toString(QStringLiteral("'D:'yyyyMMddHHmmss'+00''00'''")));
}
QString XmpDatum(const QDateTime& zeit) {
    return zeit.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'+00:00'"));
}

// Title and program name are free text; an unescaped "&" or "<" in them would break the XMP
// packet.
QString Xml(const QString& text) { return text.toHtmlEscaped(); }

struct Eigenschaft {
    const char* name;
    const char* beschreibung;
};

// The XMP packet: PDF/A-3 level B, the document information, the hybrid
// invoice's own properties and the extension schema that declares them.
QByteArray Xmp(const QString& titel, const QString& werkzeug, const QString& produzent,
               const QDateTime& erstellt, const QDateTime& geaendert) {
    // PDF/A allows properties outside its predefined schemas only when the file declares them, so
    // these names must be the same four that the fx block below fills.
    static constexpr Eigenschaft kEigenschaften[] = {
        {"DocumentFileName", "The name of the embedded XML document"},
        {"DocumentType", "The type of the hybrid document in capital letters, e.g. INVOICE or ORDER"},
        {"Version", "The actual version of the standard applying to the embedded XML document"},
        {"ConformanceLevel", "The conformance level of the embedded XML document"},
    };
    QString eigenschaften;
    for (const Eigenschaft& e : kEigenschaften)
        eigenschaften += QStringLiteral(
                             "<rdf:li rdf:parseType=\"Resource\">\n"
                             "<pdfaProperty:name>%1</pdfaProperty:name>\n"
                             "<pdfaProperty:valueType>Text</pdfaProperty:valueType>\n"
                             "<pdfaProperty:category>external</pdfaProperty:category>\n"
                             "<pdfaProperty:description>%2</pdfaProperty:description>\n"
                             "</rdf:li>\n")
                             .arg(QLatin1String(e.name), QLatin1String(e.beschreibung));
    // Without a title the whole dc:title block is left out, just as HybridPdf then leaves /Title
    // out of the document information.
    const QString titelTeil =
        titel.isEmpty()
            ? QString()
            : QStringLiteral(
                  "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
                  "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
                  "</rdf:Description>\n")
                  .arg(Xml(titel));
    // The values go in through one arg() call, which replaces all markers in a single pass: a
    // title holding "%2" stays as typed, where chained calls would put the next value into it. %5
    // is used twice, for the modification and the metadata date.
    const QString xmp =
        QStringLiteral(
            "<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
            "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
            "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
            "<rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n"
            "<pdfaid:part>3</pdfaid:part>\n<pdfaid:conformance>B</pdfaid:conformance>\n"
            "</rdf:Description>\n"
            "%1"
            "<rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
            "<pdf:Producer>%2</pdf:Producer>\n"
            "</rdf:Description>\n"
            "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
            "<xmp:CreatorTool>%3</xmp:CreatorTool>\n"
            "<xmp:CreateDate>%4</xmp:CreateDate>\n<xmp:ModifyDate>%5</xmp:ModifyDate>\n"
            "<xmp:MetadataDate>%5</xmp:MetadataDate>\n"
            "</rdf:Description>\n"
            "<rdf:Description rdf:about=\"\" "
            "xmlns:fx=\"urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#\">\n"
            "<fx:DocumentType>INVOICE</fx:DocumentType>\n"
            "<fx:DocumentFileName>%6</fx:DocumentFileName>\n"
            "<fx:Version>1.0</fx:Version>\n"
            "<fx:ConformanceLevel>EN 16931</fx:ConformanceLevel>\n"
            "</rdf:Description>\n"
            "<rdf:Description rdf:about=\"\" xmlns:pdfaExtension=\"http://www.aiim.org/pdfa/ns/extension/\" "
            "xmlns:pdfaSchema=\"http://www.aiim.org/pdfa/ns/schema#\" "
            "xmlns:pdfaProperty=\"http://www.aiim.org/pdfa/ns/property#\">\n"
            "<pdfaExtension:schemas><rdf:Bag>\n<rdf:li rdf:parseType=\"Resource\">\n"
            "<pdfaSchema:schema>Factur-X PDFA Extension Schema</pdfaSchema:schema>\n"
            "<pdfaSchema:namespaceURI>urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#</"
            "pdfaSchema:namespaceURI>\n"
            "<pdfaSchema:prefix>fx</pdfaSchema:prefix>\n"
            "<pdfaSchema:property><rdf:Seq>\n%7</rdf:Seq></pdfaSchema:property>\n"
            "</rdf:li>\n</rdf:Bag></pdfaExtension:schemas>\n"
            "</rdf:Description>\n"
            "</rdf:RDF>\n</x:xmpmeta>\n"
            "<?xpacket end=\"w\"?>")
            .arg(titelTeil, Xml(produzent), Xml(werkzeug), XmpDatum(erstellt), XmpDatum(geaendert),
                 QLatin1String(zk::einvoice::kXmlImPdf), eigenschaften);
    return xmp.toUtf8();
}

// The output intent of sRGB, which the printed pages' colours are in.
Objekt AusgabeAbsicht(QPDF& pdf) {
    const QByteArray icc = QColorSpace(QColorSpace::SRgb).iccProfile();
    Objekt profil = Objekt::newStream(&pdf, std::string(icc.constData(), std::size_t(icc.size())));
    // The number of colour components in the profile, three for RGB; an ICC stream must state it.
    profil.getDict().replaceKey("/N", Objekt::newInteger(3));
    Objekt absicht = Objekt::newDictionary();
    absicht.replaceKey("/Type", Objekt::newName("/OutputIntent"));
    absicht.replaceKey("/S", Objekt::newName("/GTS_PDFA1"));
    absicht.replaceKey("/OutputConditionIdentifier", Objekt::newString("sRGB"));
    absicht.replaceKey("/Info", Objekt::newString("sRGB IEC61966-2.1"));
    absicht.replaceKey("/DestOutputProfile", profil);
    return pdf.makeIndirectObject(absicht);
}

// Empty when there is no information dictionary, no such key or a value that is no string, so a
// PDF without a title is no error. getUTF8Value() decodes the text encodings a PDF string may
// have.
QString InfoText(Objekt info, const char* schluessel) {
    if (!info.isDictionary() || !info.hasKey(schluessel)) return {};
    Objekt wert = info.getKey(schluessel);
    return wert.isString() ? QString::fromStdString(wert.getUTF8Value()) : QString();
}

}  // namespace HybridPdfDetail

namespace zk::einvoice {

HybridPdfErgebnis HybridPdf(const QByteArray& eingabe, const QByteArray& xml, const QString& titelVorgabe,
                            const QDateTime& zeit) {
    namespace D = HybridPdfDetail;
    using D::Objekt;
    HybridPdfErgebnis ergebnis;
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        // qpdf reads from the caller's bytes without copying them, so `eingabe` must stay
        // unchanged until the writer is done; as a reference parameter it outlives `pdf`.
        pdf.processMemoryFile("invoice", eingabe.constData(), std::size_t(eingabe.size()));
        if (pdf.isEncrypted()) {
            ergebnis.fehler = QStringLiteral("verschlüsselt");
            return ergebnis;
        }
        Objekt wurzel = pdf.getRoot();
        // Fetched before the trailer gets its new dictionary, because the old title is still
        // needed when no title is given.
        Objekt altInfo = pdf.getTrailer().getKey("/Info");

        // The print run names its document after the kind ("Rechnungen"):
        // the invoice's own title replaces that.
        const QString titel = titelVorgabe.isEmpty() ? D::InfoText(altInfo, "/Title") : titelVorgabe;
        const QString werkzeug = zk::programIdentity().gProgName;
        const QString produzent = werkzeug;
        const std::string datum = D::PdfDatum(zeit);

        // The document information, matching the XMP below.
        Objekt info = Objekt::newDictionary();
        if (!titel.isEmpty()) info.replaceKey("/Title", Objekt::newUnicodeString(D::Utf8(titel)));
        info.replaceKey("/Creator", Objekt::newUnicodeString(D::Utf8(werkzeug)));
        info.replaceKey("/Producer", Objekt::newUnicodeString(D::Utf8(produzent)));
        info.replaceKey("/CreationDate", Objekt::newString(datum));
        info.replaceKey("/ModDate", Objekt::newString(datum));
        // The old dictionary is replaced as a whole: an entry left over from the print run, such
        // as an author, would have no counterpart in the XMP.
        pdf.getTrailer().replaceKey("/Info", pdf.makeIndirectObject(info));

        const QByteArray xmp = D::Xmp(titel, werkzeug, produzent, zeit, zeit);
        Objekt metadaten = Objekt::newStream(&pdf, std::string(xmp.constData(), std::size_t(xmp.size())));
        metadaten.getDict().replaceKey("/Type", Objekt::newName("/Metadata"));
        metadaten.getDict().replaceKey("/Subtype", Objekt::newName("/XML"));
        wurzel.replaceKey("/Metadata", metadaten);
        wurzel.replaceKey("/OutputIntents", Objekt::newArray({D::AusgabeAbsicht(pdf)}));

        // The XML as associated file of the document.
        QPDFEFStreamObjectHelper strom = QPDFEFStreamObjectHelper::createEFStream(
            pdf, std::string(xml.constData(), std::size_t(xml.size())));
        strom.setSubtype("text/xml").setCreationDate(datum).setModDate(datum);
        QPDFFileSpecObjectHelper datei = QPDFFileSpecObjectHelper::createFileSpec(pdf, kXmlImPdf, strom);
        datei.setDescription("Factur-X/ZUGFeRD Invoice");
        Objekt dateiObjekt = datei.getObjectHandle();
        // PDF/A-3 requires each embedded file to state its relation to the document; "Alternative"
        // says the XML is the same invoice in another form.
        dateiObjekt.replaceKey("/AFRelationship", Objekt::newName("/Alternative"));
        // The file is registered twice, in the name tree for the attachment lists of viewers and
        // in /AF as associated file. An attachment already under that key is replaced, and so is
        // an /AF array.
        QPDFEmbeddedFileDocumentHelper(pdf).replaceEmbeddedFile(kXmlImPdf, datei);
        wurzel.replaceKey("/AF", Objekt::newArray({dateiObjekt}));

        QPDFWriter schreiber(pdf);
        schreiber.setOutputMemory();
        schreiber.setMinimumPDFVersion("1.7");
        // PDF/A wants a line end before the endstream keyword, which qpdf adds only when told to.
        schreiber.setNewlineBeforeEndstream(true);
        schreiber.write();
        const std::shared_ptr<Buffer> puffer = schreiber.getBufferSharedPointer();
        ergebnis.pdf =
            QByteArray(reinterpret_cast<const char*>(puffer->getBuffer()), qsizetype(puffer->getSize()));
    } catch (const std::exception& e) {
        ergebnis.pdf.clear();
        ergebnis.fehler = QString::fromStdString(e.what());
        // ok() goes by an empty `fehler`, so an exception without a text must still leave one, or
        // the failure would count as success.
        if (ergebnis.fehler.isEmpty()) ergebnis.fehler = QStringLiteral("PDF");
    }
    return ergebnis;
}

}  // namespace zk::einvoice
