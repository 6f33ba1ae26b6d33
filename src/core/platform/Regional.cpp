#include "platform/Regional.h"

#include <QRegularExpression>

namespace varrow::platform {

QChar Regional::decimalSeparator() const
{
    const QString point = m_locale.decimalPoint();
    return point.isEmpty() ? QChar('.') : point.front();
}

QString Regional::shortDate(const QDate &date) const
{
    return m_locale.toString(date, QLocale::ShortFormat);
}

QString Regional::longTime(const QTime &time) const
{
    // The locale's long form may name the time zone ("t"); the connect time does not.
    QString format = m_locale.timeFormat(QLocale::LongFormat);
    format.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*")));
    return m_locale.toString(time, format.trimmed());
}

} // namespace varrow::platform
