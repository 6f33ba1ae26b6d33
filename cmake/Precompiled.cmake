# Precompiled headers. A source of this tree spends most of its compile time in the Qt,
# GoogleTest and standard headers it includes (a widgets test: seconds before its first
# own line), so the larger targets parse them once for all their sources. A target of one
# or two sources gets none: compiling the headers ahead costs it as much as it saves.
#
# The sources still include what they use. clang-tidy reads every source without these
# headers (scripts/tidy.py leaves them out of the compile commands it hands on), so a
# missing include fails there.
option(VARROW_PCH "Precompile the common headers of the larger targets" ON)

# Each list is what most sources of that kind include, not everything any of them does.
set(VARROW_PCH_CORE
  <algorithm> <array> <functional> <memory> <optional> <span> <string_view> <vector>
  <QByteArray> <QDir> <QFile> <QFileInfo> <QString> <QStringList>)
set(VARROW_PCH_WIDGETS ${VARROW_PCH_CORE}
  <QDialog> <QHeaderView> <QLabel> <QListWidget> <QPushButton> <QTableView> <QVBoxLayout>
  <QWidget>)
set(VARROW_PCH_TESTS <gtest/gtest.h> <QTest>)

# varrow_precompile(<target> <header>...)
function(varrow_precompile target)
  if(VARROW_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()
