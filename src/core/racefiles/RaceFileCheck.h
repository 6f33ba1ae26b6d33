#pragma once

#include <QByteArrayView>
#include <QString>

namespace varrow::racefiles {

// Whether a file's first bytes can be a race file's header: the run count in five
// digits, a printable mode character from "0" on and two timing-point masks as
// hexadecimal digits. The readers themselves take any bytes; this
// is for work that should not run on some other file given by mistake. Returns why the
// bytes are no race file's header, or an empty text when they can be one.
QString notARaceFileReason(QByteArrayView header);

} // namespace varrow::racefiles
