/*
 * Edits radio detectors and ГН-4.2 routers and builds the views of their pages. Detector presence
 * goes through the composition functions, which also receive the tree and decide which boxes are
 * enabled. Detector settings are kept in the zone record of the same number and are edited
 * directly. Table cells are addressed from 0 and turned into 1-based addresses before the setters
 * validate them.
 */
#include "radio_editor.h"

#include "composition_editor.h"
#include "model/captions.h"
#include "tree_nodes.h"

namespace {
bool validDetector(int a)
{
    return a >= 1 && a <= RadioDetectorCount;
}

// A range field's value; *ok becomes false for an empty or non-numeric text.
int rangeValue(const QString &text, bool *ok)
{
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            *ok = false;
    bool parsed = false;
    const int value = text.toInt(&parsed);
    // An empty text has no characters to reject, so it is caught here by the failed parse.
    if (!parsed)
        *ok = false;
    return value;
}
} // namespace

bool radioPagesReachable(const Configuration &config)
{
    // The radio pages are reachable only while at least one ГН-4.2 address is in the composition.
    return !config.Composition.RadioExpanderAddresses.isEmpty();
}

bool setRadioDetectorPresent(Configuration &config, NavigationTree &tree, int address, bool present)
{
    if (!validDetector(address))
        return false;
    return setModulePresent(config, tree, ModuleKind::RadioDetector, address, present);
}

int setRadioDetectorRange(Configuration &config, NavigationTree &tree, const QString &from, const QString &to,
                          bool present)
{
    // Both fields share one flag that rangeValue only ever clears. So either bad field cancels the
    // whole range: "1" and "8a" change nothing and return 0.
    bool ok = true;
    const int low = rangeValue(from, &ok);
    const int high = rangeValue(to, &ok);
    if (!ok)
        return 0;
    return setModuleRange(config, tree, ModuleKind::RadioDetector, low, high, present);
}

RadioDetectorListView radioDetectorListView(const Configuration &config)
{
    RadioDetectorListView page;
    page.caption = QStringLiteral(" Список радиоканальных извещателей ");
    for (int a = 1; a <= RadioDetectorCount; ++a)
        page.detectors << CheckBoxView{TreeText::address(a), config.Composition.RadioDetectors.contains(a),
                                       isModuleBoxEnabled(config, ModuleKind::RadioDetector, a)};
    return page;
}

GridView radioDetectorSettingsGrid(const Configuration &config)
{
    GridView grid;
    grid.columnHeaders = QStringList{QStringLiteral("\rПериод выхода в эфир"), QStringLiteral("\rСветовая\rиндикация"),
                                     QStringLiteral("\rЗвуковая\rиндикация")};
    grid.headerRowHeight = 60;
    for (int a = 1; a <= RadioDetectorCount; ++a) {
        // A detector's settings are read from the zone with its address, so rows exist for all 80
        // addresses whether or not the detector is present.
        const Zone &z = config.zone(a);
        grid.rowHeaders << TreeText::address(a);
        grid.cells << QStringList{caption(z.Period), memberMark(z.RadioLightIndication),
                                  memberMark(z.RadioSoundIndication)};
    }
    return grid;
}

void setRadioPeriod(Configuration &config, int address, RadioPeriod period)
{
    // A period outside the known values, or an invalid address, leaves the zone unchanged.
    if (validDetector(address) && int(period) >= 0 && int(period) < RadioPeriodCount)
        config.zone(address).Period = period;
}

bool toggleRadioLight(Configuration &config, int address)
{
    if (!validDetector(address))
        return false;
    bool &on = config.zone(address).RadioLightIndication;
    on = !on;
    return true;
}

bool toggleRadioSound(Configuration &config, int address)
{
    if (!validDetector(address))
        return false;
    bool &on = config.zone(address).RadioSoundIndication;
    on = !on;
    return true;
}

CellTraits radioDetectorSettingsTraits(const Configuration &config, int row, int column)
{
    CellTraits t;
    // Rows count from 0. A row past the last detector, and any column beyond 2, keep the default
    // traits.
    if (!validDetector(row + 1))
        return t;
    if (column == 0) {
        t.kind = CellKind::Choice;
        t.choices = radioPeriodCaptions();
        t.currentChoice = int(config.zone(row + 1).Period);
    } else if (column == 1 || column == 2) {
        t.kind = CellKind::Toggle;
    }
    return t;
}

void commitRadioDetectorSetting(Configuration &config, int row, int column, const QVariant &value)
{
    const int address = row + 1;
    // Only the period column reads the value; the toggle columns flip the stored flag whatever
    // value is committed.
    if (column == 0)
        setRadioPeriod(config, address, RadioPeriod(value.toInt()));
    else if (column == 1)
        toggleRadioLight(config, address);
    else if (column == 2)
        toggleRadioSound(config, address);
}

void setRouter(Configuration &config, int expander, int router, bool on)
{
    // Only the expander number is checked here; the router number goes to Routers.set as given.
    if (expander >= 1 && expander <= RadioExpanderCount)
        config.RadioExpanders[size_t(expander - 1)].Routers.set(router, on);
}

QList<RouterGroup> routerGroups(const Configuration &config)
{
    QList<RouterGroup> groups;
    for (int e = 1; e <= RadioExpanderCount; ++e) {
        RouterGroup g;
        g.caption = QStringLiteral("ГН-4.2 с адресом %1").arg(e);
        // Every expander gets a group and every router box is enabled, whether or not that ГН-4.2
        // is present.
        for (int r = 1; r <= RouterCount; ++r)
            g.routers << CheckBoxView{TreeText::address(r), config.RadioExpanders[size_t(e - 1)].Routers.contains(r),
                                      true};
        groups << g;
    }
    return groups;
}
