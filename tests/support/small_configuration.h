#pragma once

// A small configuration set up through the editors, as an installer would:
// a few modules, zones 5 and 70 in partition 3, two users, an event
// algorithm driving a relay, a zone list, a described object. The section
// and comparison tests read it; each call builds a fresh one, so a test can
// edit one copy and compare it with another.

#include "app/configuration_sections.h"
#include "editors/access_editor.h"
#include "editors/composition_editor.h"
#include "editors/composition_pages.h"
#include "editors/general_editor.h"
#include "editors/image_decoder.h"
#include "editors/radio_editor.h"
#include "editors/relay_editor.h"
#include "editors/text_editor.h"
#include "editors/user_editor.h"
#include "editors/zone_editor.h"
#include "editors/zone_list_editor.h"
#include "editors/zone_table.h"
#include "model/event_code.h"
#include "model/factory_defaults.h"
#include "model/image_encoder.h"

struct SmallConfiguration {
    ConfigurationImage image = makeFactoryDefaultImage();
    Configuration config;
    NavigationTree tree;

    ConfigurationView view() const { return {config, tree, image}; }
    // Writes the model into the image, as saving the file does.
    void save() { encodeConfiguration(config, tree, image); }
};

inline void buildSmallConfiguration(SmallConfiguration &s)
{
    decodeImage(s.image, s.config, s.tree);
    Configuration &c = s.config;
    NavigationTree &t = s.tree;
    setModulePresent(c, t, ModuleKind::Keypad, 1, true);
    setModulePresent(c, t, ModuleKind::Keypad, 3, true);
    setModulePresent(c, t, ModuleKind::LoopExpanderEx, 1, true); // zones 1..8
    setModulePresent(c, t, ModuleKind::RadioExpander, 2, true);
    setModulePresent(c, t, ModuleKind::RadioDetector, 20, true);
    setRadioExpanderNetworkNumber(c, 2, QStringLiteral("7"));
    setRouter(c, 2, 3, true);
    setModulePresent(c, t, ModuleKind::CentralReader, 1, true);
    setReaderPartition(c, t, 2, true);

    togglePartitionZone(c, t, 3, 5);  // "Немедленной тревоги"
    togglePartitionZone(c, t, 3, 70); // not provided by any module
    togglePartitionZone(c, t, 1, 6);
    selectZoneType(c, 70, ZoneType::Fire);
    setDescriptionText(c, TextTarget::Partition, 3, QStringLiteral("ВХОД"));
    setKeypadPartition(c, t, 1, 3, true);

    commitUserPassword(c, t, 11, QStringLiteral("1111"));
    for (int p : {1, 2, 3})
        setUserPartition(c, 11, p, true);
    for (int r = 0; r < UserRightCount; ++r)
        setUserRight(c, 11, r, true);
    commitUserPassword(c, t, 12, QStringLiteral("1234"));
    setUserRight(c, 12, 0, true);
    setUserPartition(c, 12, 3, true);
    commitUserCard(c, 12, QStringLiteral("00112233AABBCC"));

    setAlgorithmType(c, t, 4, AlgorithmType::ByEventsT5);
    auto on = openEventListDialog(c, EventListTarget::AlgorithmOn, 4);
    on->toggle(eventCatalogueIndex(4)); // "Пожар в зоне"
    saveEventListDialog(c, *on);
    chooseRelayOutput(c, 2, RelayOutput{0, 1});
    commitRelayAlgorithm(c, 2, QStringLiteral("4"));
    openRelayObjectField(c, 2);
    commitRelayObject(c, 2, QStringLiteral("3"));

    setZoneListMember(c, t, 6, 9, true);
    typeTimerCell(c, 3, QStringLiteral("30"));
    setSabotageControl(c, 0, true);
    setGeneralField(c, GeneralField::DiallerPhone1, QStringLiteral("123"));

    s.save();
    s.image.writeDescription({QStringLiteral("СКЛАД №2"), QString(), QStringLiteral("УЛ. ЛЕСНАЯ, 1")});
    s.image.setInstallerPassword(QStringLiteral("123456"));
}
