// The build without Qt Charts: the statistics window shows no chart.
#include "RunChart.h"

namespace varrow::ui {

RunChart *makeRunChart(QWidget *)
{
    return nullptr;
}

} // namespace varrow::ui
