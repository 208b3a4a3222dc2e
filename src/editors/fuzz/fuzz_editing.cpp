// Drives the page editors with arbitrary sequences of the edits a window can
// make and checks after each one that the model and the navigation tree
// still agree.

#include "editors/access_editor.h"
#include "editors/composition_editor.h"
#include "editors/general_editor.h"
#include "editors/radio_editor.h"
#include "editors/relay_editor.h"
#include "editors/text_editor.h"
#include "editors/tree_nodes.h"
#include "editors/user_editor.h"
#include "editors/zone_list_editor.h"
#include "model/captions.h"
#include "model/event_code.h"

#include <QSet>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
// Cursor over the fuzzer bytes. Once they run out, byte() keeps returning 0, so a step started
// near the end still gets arguments and the main loop then stops.
struct Input {
    const uint8_t *data;
    size_t size;
    size_t pos = 0;

    bool done() const { return pos >= size; }
    int byte() { return pos < size ? data[pos++] : 0; }
    // Maps one byte into 1..count. For example, count 16 and byte 35 give 1 + 3 = 4, and an
    // exhausted input gives 1.
    int number(int count) { return 1 + byte() % count; }
};

// Aborting makes libFuzzer record the current input as a crashing case.
void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Recursive: at every depth, no node may have two children with the same text.
void checkNoTwins(const NavigationTree::Node *node)
{
    QSet<QString> seen;
    for (int i = 0; i < node->childCount(); ++i) {
        require(!seen.contains(node->child(i)->text));
        seen.insert(node->child(i)->text);
        checkNoTwins(node->child(i));
    }
}

// A module's address node must have one child per partition in its row. Equal counts, plus a child
// found for each partition, plus no twins, mean the children are exactly the row. An absent node
// means nothing is shown, so there is nothing to compare.
void checkRowMatchesNodes(const NavigationTree &tree, const QString &category, int device, const PartitionSet &row)
{
    const NavigationTree::Node *node = moduleAddressNode(tree, category, device);
    if (!node)
        return;
    require(node->childCount() == row.count());
    for (int p : row.toList())
        require(node->child(TreeText::partition(p)));
}

void checkInvariants(const Configuration &config, const NavigationTree &tree, const PasswordDrafts &drafts)
{
    checkNoTwins(tree.root());
    // Each user node must belong to a user with a valid password. The user number is taken from
    // the node text by nodeElementNumber.
    const NavigationTree::Node *users = tree.topLevel(NavigationTree::UsersNode);
    for (int i = 0; i < users->childCount(); ++i)
        require(isValidPassword(config.user(nodeElementNumber(users->child(i)->text)).Password));
    for (int u = 1; u <= UserCount; ++u) {
        const QString &password = config.user(u).Password;
        require(password.isEmpty() || isValidPassword(password));
        require(config.user(u).Card.isEmpty() || config.user(u).Card.size() == CardLength);
    }
    // Password drafts held between edits must stay 1 to 3 characters long.
    for (const QString &draft : drafts.texts)
        require(draft.size() >= 1 && draft.size() <= 3);

    const NavigationTree::Node *algorithms = tree.topLevel(NavigationTree::AlgorithmsNode);
    for (int n = 1; n <= AlgorithmCount; ++n) {
        const RelayAlgorithm &a = config.algorithm(n);
        // An algorithm node exists exactly when that algorithm's type is not NotUsed.
        require((algorithms->child(TreeText::algorithm(n)) != nullptr) == (a.Type != AlgorithmType::NotUsed));
        require(usesEventLists(a.Type) || (a.OnEvents.isEmpty() && a.OffEvents.isEmpty()));
        require(a.OnEvents.size() <= MaxEventListLength && a.OffEvents.size() <= MaxEventListLength);
        require(a.Source == EventSource::None || sourceAllowed(a.Type, a.Source));
    }
    require(config.Dialler.ExcludedEvents.size() <= MaxEventListLength);

    // A keypad address missing from the composition must have no partitions. Both keypad and
    // arming-device rows must match their tree nodes.
    for (int a = 1; a <= KeypadCount; ++a) {
        if (!config.Composition.KeypadAddresses.contains(a))
            require(config.KeypadPartitions[size_t(a - 1)].isEmpty());
        checkRowMatchesNodes(tree, TreeText::keypads(), a, config.KeypadPartitions[size_t(a - 1)]);
        checkRowMatchesNodes(tree, TreeText::armingDevices(), a, config.ArmingDevicePartitions[size_t(a - 1)]);
    }

    const NavigationTree::Node *lists = tree.topLevel(NavigationTree::ZoneListsNode);
    for (int n = 1; n <= ZoneListCount; ++n) {
        const NavigationTree::Node *node = lists->child(TreeText::zoneList(n));
        const ZoneSet &set = config.ZoneLists[size_t(n - 1)];
        // A non-empty zone list must have a node, and a node's child count must equal the list's
        // size. An empty list may still have a node with no children.
        require(node || set.isEmpty());
        if (node)
            require(node->childCount() == set.count());
    }

    for (const RelayBinding &b : config.RelayBindings) {
        require(b.Algorithm >= 0 && b.Algorithm <= AlgorithmCount);
        require(b.SourceNumber >= 0 && b.SourceNumber <= UserCount);
        // A binding may name an algorithm only while an output is chosen; algorithm 0 is allowed
        // without one.
        require(b.Output.isSet() || b.Algorithm == 0);
    }
    for (const Zone &z : config.Zones)
        require(z.Text.size() <= TextLength);
    for (const Partition &p : config.Partitions)
        require(p.Text.size() <= TextLength);
    for (int t : config.Timers)
        require(t >= 0 && t <= 255);
}

// One byte gives the length 0..maxLength, and each further byte gives a digit. For example,
// maxLength 5 and a first byte of 13 give a one-digit text.
QString digits(Input &in, int maxLength)
{
    QString text;
    const int length = in.byte() % (maxLength + 1);
    for (int i = 0; i < length; ++i)
        text += QChar(u'0' + in.byte() % 10);
    return text;
}

// Each character takes two bytes, so any UTF-16 code unit can appear, lone surrogates and control
// characters included.
QString anyText(Input &in)
{
    QString text;
    const int length = in.byte() % 6;
    for (int i = 0; i < length; ++i)
        text += QChar(char16_t(in.byte() | (in.byte() << 8)));
    return text;
}

void step(Configuration &config, NavigationTree &tree, PasswordDrafts &drafts, std::optional<EventListView> &dialog,
          Input &in)
{
    // The first byte picks one of 24 window edits, and the following bytes supply its arguments.
    switch (in.byte() % 24) {
    case 0:
        toggleKeypadCell(config, tree, in.number(16), in.number(32));
        break;
    case 1:
        toggleArmingDeviceCell(config, tree, in.number(16), in.number(32));
        break;
    case 2: {
        const int a = in.number(16);
        if (config.Composition.KeypadAddresses.contains(a))
            setKeypadPartition(config, tree, a, in.number(32), in.byte() & 1);
        break;
    }
    case 3:
        setReaderPartition(config, tree, in.number(32), in.byte() & 1);
        break;
    case 4:
        // Addresses 1..80 are tried for every kind, so many fall outside a kind's range or hit a
        // disabled box and exercise the refusal path.
        setModulePresent(config, tree, ModuleKind(in.byte() % ModuleKindCount), in.number(80), in.byte() & 1);
        break;
    case 5:
        editPasswordCell(config, tree, drafts, in.number(UserCount), digits(in, 5));
        break;
    case 6:
        clearShortPasswords(config, tree, drafts);
        break;
    case 7:
        toggleUserCell(config, in.number(UserCount), in.byte() % UserColumnCount);
        break;
    case 8:
        commitUserCard(config, in.number(UserCount), anyText(in));
        break;
    case 9:
        setAlgorithmType(config, tree, in.number(AlgorithmCount), AlgorithmType(in.byte() % AlgorithmTypeCount));
        break;
    case 10:
        setAlgorithmSource(config, in.number(AlgorithmCount), EventSource(in.byte() % 4));
        break;
    case 11:
        // The dialog is kept across steps and replaced on each reopen. Cases 12 and 13 do nothing
        // until one has been opened.
        dialog = openEventListDialog(config, EventListTarget(in.byte() % 3), in.number(AlgorithmCount));
        break;
    case 12:
        if (dialog)
            dialog->toggle(in.byte() % EventCatalogueSize);
        break;
    case 13:
        if (dialog)
            saveEventListDialog(config, *dialog);
        break;
    case 14: {
        const QList<RelayOutput> outputs = allRelayOutputs();
        // Position outputs.size() picks an empty RelayOutput, so clearing an output is fuzzed as
        // well as choosing each real one.
        const int i = in.byte() % (outputs.size() + 1);
        chooseRelayOutput(config, in.number(RelayBindingCount), i < outputs.size() ? outputs.at(i) : RelayOutput{});
        break;
    }
    case 15:
        commitRelayAlgorithm(config, in.number(RelayBindingCount), digits(in, 3));
        break;
    case 16:
        openRelayObjectField(config, in.number(RelayBindingCount));
        break;
    case 17:
        commitRelayObject(config, in.number(RelayBindingCount), digits(in, 2));
        break;
    case 18:
        toggleZoneListMember(config, tree, in.number(ZoneListCount), in.number(ZoneCount));
        break;
    case 19:
        // The bounds range over -40..215 and 40..295, so ranges reaching outside the zones and
        // reversed ranges such as 215..40 both occur.
        setZoneListRange(config, tree, in.number(ZoneListCount), in.byte() - 40, in.byte() + 40, in.byte() & 1);
        break;
    case 20:
        // The key code is the byte shifted by 3, covering 0..2040 in steps of 8, which reaches
        // ASCII and Cyrillic letters.
        typeDescriptionKey(config, TextTarget(in.byte() & 1), in.number(80), QChar(char16_t(in.byte() << 3)));
        break;
    case 21:
        typeTimerCell(config, in.number(TimerCount), digits(in, 4));
        break;
    case 22:
        setGeneralField(config, GeneralField(in.byte() % 9), digits(in, 6));
        break;
    case 23:
        setRadioDetectorRange(config, tree, digits(in, 2), digits(in, 2), in.byte() & 1);
        break;
    }
}
} // namespace

// Model, tree, drafts and dialog start fresh for each input and carry over between its steps. The
// invariants are checked after every step, not only at the end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Configuration config;
    NavigationTree tree;
    PasswordDrafts drafts;
    std::optional<EventListView> dialog;
    Input in{data, size};
    while (!in.done()) {
        step(config, tree, drafts, dialog, in);
        checkInvariants(config, tree, drafts);
    }
    // The page views must cope with whatever the edits left.
    relayBindingsGrid(config, tree);
    algorithmsGrid(config);
    usersGrid(config, drafts);
    for (int a = 1; a <= AlgorithmCount; ++a)
        algorithmView(config, a);
    return 0;
}
