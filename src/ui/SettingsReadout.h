#pragma once

#include "link/Settings.h"

#include <array>

class QWidget;

namespace varrow::ui {

class AutoLabel;

// The Setup group's readout of the timing system's settings: a caption and a value per
// setting in two columns, both named after the setting (printerCaption, printerValue).
// The labels belong to the group; a value shows "N/C" until the timing system names it.
class SettingsReadout
{
  public:
    explicit SettingsReadout(QWidget *group);

    AutoLabel *value(link::Setting setting) const
    {
        return m_values[static_cast<std::size_t>(setting)];
    }
    // The values the reply names; the others keep their text.
    void show(const link::Settings &settings);
    // Every value back to "N/C".
    void clear();

  private:
    std::array<AutoLabel *, link::kSettingCount> m_values{};
};

} // namespace varrow::ui
