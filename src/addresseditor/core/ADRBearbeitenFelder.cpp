/*
 * Copies values between the controls of an AdressMaske and the current address record by walking
 * kBindungen, once in each direction. For each row GLTyp::FeldVon calls a generic lambda with the
 * field in its real type, and the type together with the row's Form selects the conversion. The
 * VAT number goes through the store's UIDNr instead, because it spans two fields. Neither
 * direction reads or writes the file; they work on the record held by the store.
 */
#include "addresseditor/core/ADRBearbeitenFelder.h"

#include <type_traits>

#include <QVariant>

#include "addresseditor/core/ADRBearbeitenTabellen.h"
#include "addresses/core/ADRV3Cls.h"
#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/core/ValueUtil.h"
#include "grid/core/GridCells.h"
#include "ui/core/InputMaskRules.h"

namespace ADRBearbeitenFelderDetail {

using ADRBearbeitenFelder::Bindung;
using ADRBearbeitenFelder::Form;
using ADRBearbeitenFelder::Maske;

// The text of a bound input box, or nullptr for a list or a check box.
template <class M>
auto* TextVon(M& m, const Bindung& b) {
    const auto i = static_cast<std::size_t>(b.index);
    switch (b.maske) {
        case Maske::Im: return &m.Im[i];
        case Maske::Im1: return &m.Im1[i];
        case Maske::Im2: return &m.Im2[i];
        // The cast gives this return the same pointer type as the others, which the deduced return
        // type requires.
        default: return static_cast<decltype(&m.Im[i])>(nullptr);
    }
}

// The value of a bound list or check box.
template <class M>
auto& WertVon(M& m, const Bindung& b) {
    // Anything but AdrArt is taken as a check box, so this may be called only for rows of
    // Form::Wert; an Im row would address Chk1 with a foreign index.
    return b.maske == Maske::AdrArt ? m.CmbAdrArt : m.Chk1[static_cast<std::size_t>(b.index)];
}

QString Anzeige(double wert) {
    const QVariant v = BIBModul01::GetSSDisplayValue(QVariant(wert));
    return v.isNull() || !v.isValid() ? QString() : v.toString();
}

QVariant Kompakt(QChar art, const QString& text) {
    // Works on a copy, so the control's text stays as typed whatever FeldKompakt does to its
    // argument.
    QString t = text;
    return BIBModul01::FeldKompakt(art, t);
}

QString Text(const Bindung& b, const QString& wert) {
    switch (b.form) {
        case Form::RTrim: return zk::QPRTrim(wert);
        case Form::Trim: return zk::QPTrim(wert);
        default: return wert;
    }
}

QString Text(const Bindung& b, double wert) {
    switch (b.form) {
        case Form::Zahl: return Anzeige(wert);
        case Form::Zahlung:
            // The index of the box selects the format, so a payment term moved to another index of
            // Im1 would also change its format.
            return InputMaskRules::FormatZahl(wert, ADRBearbeitenTabellen::ZahlungsFormat(b.index));
        case Form::Datum: return BIBModul01::NumToDate(static_cast<int>(wert));
        default: return QString::number(wert);
    }
}

}  // namespace ADRBearbeitenFelderDetail

namespace ADRBearbeitenFelder {

void Anzeigen(const ADRV3Cls& store, AdressMaske& maske) {
    namespace D = ADRBearbeitenFelderDetail;
    for (const Bindung& b : kBindungen) {
        QString* text = D::TextVon(maske, b);
        if (b.form == Form::Uid) {
            *text = store.UIDNr();
            continue;
        }
        GLTyp::FeldVon(store.Satz(), b.feld, [&](const auto& wert) {
            using W = std::decay_t<decltype(wert)>;
            if constexpr (std::is_same_v<W, QString>) {
                *text = D::Text(b, wert);
            } else if constexpr (std::is_same_v<W, qint16> || std::is_same_v<W, qint32> ||
                                 std::is_same_v<W, double>) {
                // This test must come before text is used: rows of Form::Wert are lists and check
                // boxes, for which TextVon returned nullptr.
                if (b.form != Form::Wert)
                    *text = D::Text(b, static_cast<double>(wert));
                else if (b.maske == Maske::Haken)
                    D::WertVon(maske, b) = wert != 0 ? 1 : 0;
                else
                    D::WertVon(maske, b) = static_cast<int>(wert);
            }
        });
    }
}

void Uebernehmen(const AdressMaske& maske, ADRV3Cls& store, bool intern) {
    namespace D = ADRBearbeitenFelderDetail;
    for (const Bindung& b : kBindungen) {
        // KoStNr is bound twice, to Im1[13] and Im2[9]. In the internal mode the first row is
        // skipped and the second written, otherwise the reverse; without the skip the later row
        // would overwrite what was typed in the other box.
        if ((b.schreiben == Schreiben::NurIntern && !intern) ||
            (b.schreiben == Schreiben::OhneIntern && intern))
            continue;
        const QString* text = D::TextVon(maske, b);
        if (b.form == Form::Uid) {
            store.UIDNr(*text);
            continue;
        }
        GLTyp::FeldVon(store.Satz(), b.feld, [&](auto& wert) {
            using W = std::decay_t<decltype(wert)>;
            if constexpr (std::is_same_v<W, QString>) {
                // Record texts have a fixed width, so the blanks removed for display are put back
                // here.
                wert = BIBModul01::PadRight(*text, Feld(b).width);
            } else if constexpr (std::is_same_v<W, qint16>) {
                wert = b.form == Form::Wert
                           ? static_cast<qint16>(D::WertVon(maske, b))
                           : static_cast<qint16>(D::Kompakt(QLatin1Char('I'), *text).toInt());
            } else if constexpr (std::is_same_v<W, qint32>) {
                wert = b.form == Form::Datum ? BIBModul01::DateToNum(*text)
                                             : D::Kompakt(QLatin1Char('L'), *text).toInt();
            } else if constexpr (std::is_same_v<W, double>) {
                wert = D::Kompakt(QLatin1Char('D'), *text).toDouble();
            }
        });
    }
}

}  // namespace ADRBearbeitenFelder
