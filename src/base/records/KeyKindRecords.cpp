#include "base/records/KeyKindRecords.h"

namespace GLTyp {

ZK_RECORD_DEFINE(Satz11, ZK_SATZ11_FIELDS)
ZK_RECORD_DEFINE(Satz20, ZK_SATZ20_FIELDS)
ZK_RECORD_DEFINE(Satz60, ZK_SATZ60_FIELDS)
ZK_RECORD_DEFINE(Satz70, ZK_SATZ70_FIELDS)
ZK_RECORD_DEFINE(Satz130, ZK_SATZ130_FIELDS)
ZK_RECORD_DEFINE(Satz150, ZK_SATZ150_FIELDS)
ZK_RECORD_DEFINE(Satz160, ZK_SATZ160_FIELDS)
ZK_RECORD_DEFINE(Satz170, ZK_SATZ170_FIELDS)
ZK_RECORD_DEFINE(Satz180, ZK_SATZ180_FIELDS)
ZK_RECORD_DEFINE(Satz190, ZK_SATZ190_FIELDS)

void Satz11Leeren(Satz11& satz) { satz = Satz11{}; }
void Satz20Leeren(Satz20& satz) { satz = Satz20{}; }
void Satz60Leeren(Satz60& satz) { satz = Satz60{}; }
void Satz70Leeren(Satz70& satz) { satz = Satz70{}; }
void Satz130Leeren(Satz130& satz) { satz = Satz130{}; }
void Satz150Leeren(Satz150& satz) { satz = Satz150{}; }
void Satz160Leeren(Satz160& satz) { satz = Satz160{}; }
void Satz170Leeren(Satz170& satz) { satz = Satz170{}; }
void Satz180Leeren(Satz180& satz) { satz = Satz180{}; }
void Satz190Leeren(Satz190& satz) { satz = Satz190{}; }

}  // namespace GLTyp
