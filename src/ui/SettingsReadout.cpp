#include "SettingsReadout.h"

#include "Widgets.h"

#include <QCoreApplication>

namespace varrow::ui {

namespace {

struct Row
{
    const char *name;
    const char *caption;
    link::Setting setting;
};

using link::Setting;
// The captions are translated where the labels are made; the names are identifiers. The
// timing system's terms: the "tree" is the starting light tree, "stage" the staging
// beams, "win lights" the lights that show the winning lane.
// Room: bold italic 15 px Arial, right-aligned against the values.
constexpr Row kLeftColumn[] = {
    //: A setting of the timing system. Room: about 115 px at 100 %
    {"printer", QT_TRANSLATE_NOOP("SettingsReadout", "Printer:"), Setting::Printer},
    //: A setting of the timing system. Room: about 115 px at 100 %
    {"signSetup", QT_TRANSLATE_NOOP("SettingsReadout", "Sign Setup:"), Setting::SignSetup},
    //: A setting of the timing system. Room: about 115 px at 100 %
    {"treeType", QT_TRANSLATE_NOOP("SettingsReadout", "Tree Type:"), Setting::TreeType},
    //: A setting of the timing system. Room: about 115 px at 100 %
    {"treeSpeed", QT_TRANSLATE_NOOP("SettingsReadout", "Tree Speed:"), Setting::TreeSpeed},
    //: A setting of the timing system. Room: about 115 px at 100 %
    {"topBulbLock", QT_TRANSLATE_NOOP("SettingsReadout", "Top Bulb Lock:"), Setting::TopBulbLock},
    //: A setting of the timing system. Room: about 115 px at 100 %
    {"dualRed", QT_TRANSLATE_NOOP("SettingsReadout", "Dual Red:"), Setting::DualRed},
    //: A setting of the timing system. Room: about 115 px at 100 %
    {"perfectTree", QT_TRANSLATE_NOOP("SettingsReadout", "Perfect Tree:"), Setting::PerfectTree},
    //: A setting of the timing system. Room: about 115 px at 100 %
    {"autoReset", QT_TRANSLATE_NOOP("SettingsReadout", "Auto Reset:"), Setting::AutoReset},
    //: A setting of the timing system. Room: about 115 px at 100 %
    {"realRed", QT_TRANSLATE_NOOP("SettingsReadout", "Real Red:"), Setting::RealRed},
};
constexpr Row kRightColumn[] = {
    //: A setting of the timing system. Room: about 125 px at 100 %
    {"autoStart", QT_TRANSLATE_NOOP("SettingsReadout", "Autostart:"), Setting::AutoStart},
    //: A setting of the timing system. Room: about 125 px at 100 %
    {"autoStartTime", QT_TRANSLATE_NOOP("SettingsReadout", "Autostart Time:"),
     Setting::AutoStartTime},
    //: A setting of the timing system. Room: about 125 px at 100 %
    {"stageOnTime", QT_TRANSLATE_NOOP("SettingsReadout", "Stage On Time:"), Setting::StageOnTime},
    //: A setting of the timing system. Room: about 125 px at 100 %
    {"stageToStart", QT_TRANSLATE_NOOP("SettingsReadout", "Stage to Start:"),
     Setting::StageToStart},
    //: A setting of the timing system. Room: about 125 px at 100 %
    {"startDelay", QT_TRANSLATE_NOOP("SettingsReadout", "Start Delay:"), Setting::StartDelay},
    //: A setting of the timing system. Room: about 125 px at 100 %
    {"autoNumber", QT_TRANSLATE_NOOP("SettingsReadout", "Auto Number:"), Setting::AutoNumber},
    //: A setting of the timing system. Room: about 125 px at 100 %
    {"winLights", QT_TRANSLATE_NOOP("SettingsReadout", "Win Lights:"), Setting::WinLights},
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
                                    QCoreApplication::translate("SettingsReadout", r.caption), 0, y,
                                    caption);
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
