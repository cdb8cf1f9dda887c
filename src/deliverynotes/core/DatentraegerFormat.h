// The text forms of the XML data carrier of delivery notes and quotes.
//
// The carrier is made of elements and their texts; only the root's
// "Version" and the print options' "Index" are attributes. Numbers are
// written with "." and no grouping, up to 15 significant digits, so a
// carrier reads the same under every locale; "," is read as well. Dates are
// "dd.mm.yyyy" (empty for no date), flag bits a string of 31 "0"/"1" for
// bits 1 to 31 of the header's bit field.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <pugixml.hpp>

namespace zk::deliverynotes {

inline constexpr char kDatentraegerVersion[] = "5.00";
inline constexpr int kBitZeichen = 31;
inline constexpr int kMaxZeilen = 999;       // lines or positions of one document
inline constexpr int kMaxRechenZeilen = 50;  // calculation lines of one kind and line
inline constexpr int kTextBloecke = 1001;    // the block list of a chain text

QString ZahlText(double wert);
QString ZahlText(qint16 wert);
std::optional<double> ZahlLesen(const QString& text);
std::optional<qint16> GanzzahlLesen(const QString& text);

// Empty for day 0 and days outside -19999 .. 30999.
QString DatumText(qint32 tag);
// The day of a non-empty date text; nothing when it is no date. An empty
// text is no value (the field keeps what it had).
std::optional<qint32> DatumLesen(const QString& text);

QString BitText(const QByteArray& bits);
// Sets bits 1 .. text length from the digits of `text` (not "0": set), then bit 2.
void BitsSetzen(QByteArray& bits, const QString& text);

// Lines of width `breite` that `text` needs as a chain.
int TextZeilen(const QString& text, int breite);

// The carrier's root: the template `vorlage` in the master-data folder when
// it is there and loads, else the shipped one with root `wurzel`. Empty
// document (and false) when the folder's template cannot be read.
bool VorlageLaden(pugi::xml_document& doc, const QString& vorlage, const char* wurzel);

// Appends element `name` with `text` (trailing blanks removed) to `eltern`.
pugi::xml_node Element(pugi::xml_node eltern, const char* name, const QString& text);

// The file saved: UTF-8, no whitespace between elements.
bool DatentraegerSpeichern(const pugi::xml_document& doc, const QString& datei, QString* fehler = nullptr);

}  // namespace zk::deliverynotes
