// The registration of the statistics with the shell: the sums window, the
// statistics print window and the accounting export's parameter window in
// the dialog registry; the invoice list's six operations ("Zk4RechListeFrm."
// ExportExcel, ExportExcelIntern, ExportFibuIntern, ExportFibuSite,
// ExportXML, SendEMail) where its menus and toolbar look them up; and the
// legend of the article statistics with the legend painter.
#pragma once

namespace zk {
class ShellHooks;
}

void StatistikAnmelden(zk::ShellHooks& shell);
