#include "pages/zone_settings_controls.h"

#include "pages/page_parts.h"

#include "editors/zone_editor.h"
#include "editors/zone_table.h"
#include "model/captions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

namespace {

// Uses one caption for the box title and for named's caption argument.
QGroupBox *captionedBox(const QString &caption, const QString &objectName, QWidget *parent)
{
    return named(new QGroupBox(caption, parent), objectName, caption);
}

} // namespace

// Builds the widgets that the single-zone page and the zone-group dialog share. It returns them
// unconnected, so each caller lays them out and wires their signals. radioColumn fills each group
// box and button group from a caption list, and the option boxes are named option0, option1 and so
// on in option order. checkOnly sets a button group to one checked button or to none.
ZoneSettingsControls buildZoneSettings(QWidget *parent, QWidget *optionsParent, QObject *groupOwner)
{
    ZoneSettingsControls c;
    c.typeBox = captionedBox(QStringLiteral("Тип зоны"), QStringLiteral("zoneTypeGroup"), parent);
    // The button groups are owned by groupOwner, not by the boxes that show their buttons.
    c.typeGroup = new QButtonGroup(groupOwner);
    c.types = radioColumn(c.typeBox, c.typeGroup, zoneTypeCaptions(), QStringLiteral("zoneType"));
    c.loopBox = captionedBox(QStringLiteral("Тип шлейфа"), QStringLiteral("loopTypeGroup"), parent);
    c.loopGroup = new QButtonGroup(groupOwner);
    c.loops = radioColumn(c.loopBox, c.loopGroup, zoneLoopChoices(), QStringLiteral("loopType"));
    c.delayBox = captionedBox(QStringLiteral("Время задержки"), QStringLiteral("delayGroup"), parent);
    c.delayGroup = new QButtonGroup(groupOwner);
    c.delays = radioColumn(c.delayBox, c.delayGroup, zoneDelayCaptions(), QStringLiteral("delay"));
    // One check box per option, made in optionsParent; the caller adds them to its layout.
    for (int o = 0; o < ZoneOptionCount; ++o) {
        const QString caption = zoneOptionCaptions().at(o);
        c.options << named(new QCheckBox(caption, optionsParent), QStringLiteral("option%1").arg(o), caption);
    }
    return c;
}

void checkOnly(QButtonGroup *group, int id)
{
    // For a valid id, checking the button is enough, because the exclusive group unchecks the
    // others.
    if (id >= 0) {
        group->button(id)->setChecked(true);
        return;
    }
    // An exclusive group will not let its checked button be unchecked, so exclusivity is switched
    // off while every button is cleared and then restored.
    group->setExclusive(false);
    for (QAbstractButton *b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}
