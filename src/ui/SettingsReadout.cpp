#include "SettingsReadout.h"

#include "Widgets.h"

namespace varrow::ui {

namespace {

struct Row
{
    const char *name;
    const char *caption;
    link::Setting setting;
};

using link::Setting;
constexpr Row kLeftColumn[] = {
    {"printer", "Printer:", Setting::Printer},
    {"signSetup", "Sign Setup:", Setting::SignSetup},
    {"treeType", "Tree Type:", Setting::TreeType},
    {"treeSpeed", "Tree Speed:", Setting::TreeSpeed},
    {"topBulbLock", "Top Bulb Lock:", Setting::TopBulbLock},
    {"dualRed", "Dual Red:", Setting::DualRed},
    {"perfectTree", "Perfect Tree:", Setting::PerfectTree},
    {"autoReset", "Auto Reset:", Setting::AutoReset},
    {"realRed", "Real Red:", Setting::RealRed},
};
constexpr Row kRightColumn[] = {
    {"autoStart", "Autostart:", Setting::AutoStart},
    {"autoStartTime", "Autostart Time:", Setting::AutoStartTime},
    {"stageOnTime", "Stage On Time:", Setting::StageOnTime},
    {"stageToStart", "Stage to Start:", Setting::StageToStart},
    {"startDelay", "Start Delay:", Setting::StartDelay},
    {"autoNumber", "Auto Number:", Setting::AutoNumber},
    {"winLights", "Win Lights:", Setting::WinLights},
};

} // namespace

SettingsReadout::SettingsReadout(QWidget *group)
{
    const QFont caption = arial(15, true, true);
    const QFont value = arial(15);
    const auto column = [&](const auto &rows, int valueX) {
        int y = 24;
        for (const Row &r : rows) {
            const QString name = QString::fromLatin1(r.name);
            auto *c = new AutoLabel(group, name + QStringLiteral("Caption"),
                                    QString::fromLatin1(r.caption), 0, y, caption);
            c->move(valueX - 4 - c->width(), y); // right edge just left of the values
            m_values[static_cast<std::size_t>(r.setting)] = new AutoLabel(
                group, name + QStringLiteral("Value"), kNotConnected, valueX, y, value);
            y += 22;
        }
    };
    column(kLeftColumn, 129);
    column(kRightColumn, 325);
}

void SettingsReadout::show(const link::Settings &settings)
{
    for (std::size_t i = 0; i < settings.values.size(); ++i) {
        if (settings.values[i])
            m_values[i]->setText(*settings.values[i]);
    }
}

void SettingsReadout::clear()
{
    for (AutoLabel *l : m_values)
        l->setText(kNotConnected);
}

} // namespace varrow::ui
