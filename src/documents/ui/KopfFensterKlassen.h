// The controls the header windows are built of, declared only: a header
// window's class names its controls by these, its source files include what
// they use of them (like <iosfwd> for the streams).
#pragma once

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace zk {
class MaskedLineEdit;
namespace grid {
class ToolbarUI;
}
namespace richtext {
class RichTextButtonBar;
class RichTextControl;
class RichTextRuler;
class RichTextStatusBar;
}  // namespace richtext
}  // namespace zk
