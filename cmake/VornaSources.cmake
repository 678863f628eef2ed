# Source lists by folder: a new file in a subsystem folder joins its library without edits here.
function(vorna_glob out)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Headers nearly every file includes, compiled once per target (keeps a 2-core build short).
set(VORNA_STD_PCH <algorithm> <array> <cstdint> <deque> <filesystem> <functional> <map> <memory>
                  <optional> <span> <string> <string_view> <vector>)
set(VORNA_QT_PCH <QApplication> <QCheckBox> <QEvent> <QEventLoop> <QKeyEvent> <QLabel> <QLineEdit>
                 <QListWidget> <QMouseEvent> <QPainter> <QPixmap> <QPushButton> <QScrollBar> <QTimer>
                 <QWidget>)
