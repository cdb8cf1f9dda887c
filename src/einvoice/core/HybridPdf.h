// The hybrid invoice PDF: the printed invoice with its e-invoice XML as an
// associated file, marked as PDF/A-3 with the metadata of the hybrid
// invoice standard (the XML's file name, its kind, version and profile).
//
// The printed pages stay as they are; the file gets PDF version 1.7, an
// sRGB output intent, XMP metadata that matches its document information,
// and the XML as embedded file "factur-x.xml" with the relationship
// "Alternative", listed in the catalogue's associated files.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace zk::einvoice {

// The name of the XML inside the PDF, as the hybrid standard fixes it.
inline constexpr const char* kXmlImPdf = "factur-x.xml";

struct HybridPdfErgebnis {
    QByteArray pdf;
    QString fehler;  // why there is none (the PDF could not be read or written)
    bool ok() const { return fehler.isEmpty(); }
};

// `pdf` (the printed invoice) with `xml` attached. `titel` becomes the
// document's title (information and XMP); empty, the PDF keeps its own.
// `zeit` is its modification time.
HybridPdfErgebnis HybridPdf(const QByteArray& pdf, const QByteArray& xml, const QString& titel,
                            const QDateTime& zeit);

}  // namespace zk::einvoice
