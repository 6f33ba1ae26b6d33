#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace varrow::platform {

// The operator's regional settings: numbers, the connect date and the connect time
// are shown the way the desktop shows them.
class Regional
{
  public:
    explicit Regional(const QLocale &locale = QLocale::system())
        : m_locale(locale)
    {
    }

    QChar decimalSeparator() const;
    QString shortDate(const QDate &date) const;
    // Hours, minutes and seconds, without a time zone.
    QString longTime(const QTime &time) const;

  private:
    QLocale m_locale;
};

} // namespace varrow::platform
