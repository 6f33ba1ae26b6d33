// The build without Qt Charts: the statistics window shows no chart.
#include "shell/RunChart.h"

namespace varrow::shell {

RunChart *makeRunChart(QWidget *)
{
    return nullptr;
}

} // namespace varrow::shell
