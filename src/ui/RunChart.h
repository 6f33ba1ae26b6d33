#pragma once

#include "racefiles/Statistics.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <vector>

namespace varrow::ui {

// The chart of one entry's runs in file order: ET and RT per run on two axes, the dial
// as a line where there is one, fouls marked. Drawn with Qt Charts where the build has
// it; makeRunChart gives nothing otherwise and the statistics window goes without.
class RunChart : public QWidget
{
  public:
    using QWidget::QWidget;

    virtual void showRuns(const QString &title, const std::vector<racefiles::EntryRun> &runs) = 0;
    virtual void clear() = 0;
    // The chart as it is shown, for saving as a picture.
    virtual QImage picture() = 0;
};

// nullptr when the program is built without charts.
RunChart *makeRunChart(QWidget *parent);

} // namespace varrow::ui
