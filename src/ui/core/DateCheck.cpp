#include "ui/core/DateCheck.h"

#include <QDate>

#include "base/core/TextCatalogue.h"
#include "base/core/ValueUtil.h"
#include "base/platform/Interaction.h"
#include "ui/core/Desktop.h"

namespace BIBModul01 {

void DatumUngueltigMelden() {
    zk::Desktop::current().beep();
    zk::MsgBox(zk::Txt(17020), zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly, zk::Txt(780));
}

QString DatumPruefen(const QVariant& datum) {
    const QString text = datum.toString();
    const auto zahl = [](QString teil) { return FeldKompakt(u'I', teil).toInt(); };
    const int tag = zahl(text.left(2));
    const int monat = zahl(text.mid(3, 2));
    const int jahr = zahl(text.right(4));
    if (jahr >= 1900 && jahr <= 2099 && QDate::isValid(jahr, monat, tag)) return text;
    DatumUngueltigMelden();
    return {};
}

}  // namespace BIBModul01
