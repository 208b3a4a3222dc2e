/*
 * Builds test configurations and images and checks the decode/encode round trip.
 * fillFullConfiguration loads every list to its maximum, mostly through editor operations that
 * keep the navigation tree in step. randomPlausibleImage applies random edits to factory defaults
 * and encodes the result over random bytes. roundTripMismatch decodes an image, encodes it,
 * decodes again, and encodes once more, comparing models, trees and images. A configuration and
 * its tree always travel together because encoding and decoding take both.
 */
#pragma once

// Images for the round-trip property, shared by the tests, the fuzz target
// and the benchmarks: a fully loaded configuration, random plausible
// configurations, and the property check itself.

#include "editors/composition_editor.h"
#include "editors/image_decoder.h"
#include "editors/relay_editor.h"
#include "editors/user_editor.h"
#include "editors/zone_editor.h"
#include "model/captions.h"
#include "model/configuration_json.h"
#include "model/event_code.h"
#include "model/factory_defaults.h"
#include "model/image_encoder.h"

#include <QJsonDocument>
#include <QRandomGenerator>

namespace ImageSamples {

// 32 partitions with all 80 zones, 32 full zone lists, 99 users with cards,
// every module, 16 event algorithms with full lists, 64 relay rows.
inline void fillFullConfiguration(Configuration &c, NavigationTree &tree)
{
    // The tree is reset first because the editor calls below add nodes to it.
    tree.reset();
    c = factoryDefaultConfiguration();
    for (int z = 1; z <= ZoneCount; ++z) {
        // Every seventh zone (7, 14, ..., 77) is EntryExit and the rest are Fire. Right-aligned
        // dot padding makes 16-character texts such as "ЗОНА ..........1".
        changeZoneType(c, z, z % 7 == 0 ? ZoneType::EntryExit : ZoneType::Fire);
        c.zone(z).Text = QStringLiteral("ЗОНА %1").arg(z, 11, 10, QLatin1Char('.'));
    }
    for (int p = 1; p <= PartitionCount; ++p) {
        for (int z = 1; z <= ZoneCount; ++z)
            setPartitionZone(c, tree, p, z, true);
        c.partition(p).Text = QStringLiteral("РАЗДЕЛ %1").arg(p, 9, 10, QLatin1Char('.'));
    }
    // Zone lists are filled directly and their nodes made with tree.ensure, not through an editor
    // call. Each list node gets one "Зона N" child per zone.
    NavigationTree::Node *lists = tree.topLevel(NavigationTree::ZoneListsNode);
    for (int l = 1; l <= ZoneListCount; ++l) {
        NavigationTree::Node *node = tree.ensure(lists, QStringLiteral("Список зон %1").arg(l), Page::PartitionZones);
        for (int z = 1; z <= ZoneCount; ++z) {
            c.ZoneLists[size_t(l - 1)].set(z);
            tree.ensure(node, QStringLiteral("Зона %1").arg(z), Page::ZoneSettings);
        }
    }
    for (int u = 1; u <= UserCount; ++u) {
        // Four-digit passwords 1000 + 7u, e.g. user 1 gets "1007" and user 99 gets "1693".
        commitUserPassword(c, tree, u, QStringLiteral("%1").arg(1000 + u * 7, 4, 10, QLatin1Char('0')));
        User &user = c.user(u);
        // Cards are 14 uppercase hex digits that differ per user, e.g. user 1 gets
        // "A1B2C3D4E5F601".
        user.Card = QStringLiteral("%1").arg(quint64(0xA1B2C3D4E5F600ull + u), 14, 16, QLatin1Char('0')).toUpper();
        user.Rights = UserRights{true, true, true, true, true, true, u == 1};
        for (int p = 1; p <= PartitionCount; ++p)
            user.Partitions.set(p);
    }
    // Keypads, arming devices and radio expanders are added first. setModuleRange changes only
    // enabled boxes, so the radio detectors come after the expanders.
    for (int a = 1; a <= 16; ++a)
        setModulePresent(c, tree, ModuleKind::Keypad, a, true);
    for (int a = 1; a <= 16; ++a)
        setModulePresent(c, tree, ModuleKind::ArmingDevice, a, true);
    for (int a = 1; a <= 5; ++a)
        setModulePresent(c, tree, ModuleKind::RadioExpander, a, true);
    setModuleRange(c, tree, ModuleKind::RadioDetector, 1, 80, true);
    for (int n = 1; n <= AlgorithmCount; ++n) {
        // The type is set through the editor so the tree node appears. Both event lists are then
        // filled directly to MaxEventListLength, so the catalogue needs at least
        // MaxEventListLength + 20 entries.
        setAlgorithmType(c, tree, n, AlgorithmType::ByEventsT5);
        for (int e = 0; e < MaxEventListLength; ++e) {
            c.algorithm(n).OnEvents.append(eventCatalogue().at(e).Code);
            c.algorithm(n).OffEvents.append(eventCatalogue().at(e + 20).Code);
        }
    }
    // Row r takes output r, algorithm 1 + r % 16 and 1 + r % 32 as its last field, so
    // allRelayOutputs must hold at least RelayBindingCount outputs.
    for (int r = 0; r < RelayBindingCount; ++r)
        c.RelayBindings[size_t(r)] = RelayBinding{allRelayOutputs().at(r), 1 + r % 16, 1 + r % 32};
}

// A random configuration made through the editor operations, encoded over
// an image whose other bytes are random too.
inline ConfigurationImage randomPlausibleImage(QRandomGenerator &rng)
{
    ConfigurationImage image;
    // Random bytes first, so any part of the image the encoder leaves untouched stays random.
    for (int i = 0; i < ConfigurationImage::Size; ++i)
        image[i] = quint8(rng.bounded(256));
    Configuration c = factoryDefaultConfiguration();
    NavigationTree tree;
    auto pick = [&](int n) { return int(rng.bounded(n)); };
    // Forty random module edits, checking a box in three cases of four. Addresses run 1..80 for
    // every kind, so refused edits occur too.
    for (int i = 0; i < 40; ++i)
        setModulePresent(c, tree, ModuleKind(pick(ModuleKindCount)), 1 + pick(80), pick(4) != 0);
    for (int z = 1; z <= ZoneCount; ++z) {
        if (pick(3) == 0)
            chooseZoneTypeOnPage(c, z, ZoneType(pick(ZoneTypeCount)));
        c.zone(z).Period = RadioPeriod(pick(RadioPeriodCount));
        c.zone(z).RadioLightIndication = pick(2);
        if (pick(5) == 0)
            c.zone(z).Text = QStringLiteral("ТЕКСТ %1 ЗОНЫ....").left(16).arg(z);
    }
    for (int i = 0; i < 60; ++i)
        togglePartitionZone(c, tree, 1 + pick(32), 1 + pick(80));
    for (int u = 1; u <= UserCount; ++u) {
        // About one user in three gets a password, one partition and, half the time, a card.
        if (pick(3) != 0)
            continue;
        commitUserPassword(c, tree, u, QStringLiteral("%1").arg(pick(10000), 4, 10, QLatin1Char('0')));
        c.user(u).Partitions.set(1 + pick(32));
        if (pick(2))
            c.user(u).Card
                = QStringLiteral("%1").arg(quint64(rng.generate64() >> 8), 14, 16, QLatin1Char('0')).toUpper();
    }
    for (int n = 1; n <= AlgorithmCount; ++n) {
        setAlgorithmType(c, tree, n, AlgorithmType(pick(AlgorithmTypeCount)));
        // Random event lists are added only to types that use them, with 0..MaxEventListLength - 1
        // entries.
        if (usesEventLists(c.algorithm(n).Type))
            for (int e = pick(MaxEventListLength); e > 0; --e)
                c.algorithm(n).OnEvents.append(eventCatalogue().at(pick(EventCatalogueSize)).Code);
    }
    // Rows are visited in random steps of 1..8, and the output is picked among the first 67.
    for (int r = 0; r < RelayBindingCount; r += 1 + pick(8))
        c.RelayBindings[size_t(r)] = RelayBinding{allRelayOutputs().at(pick(67)), 1 + pick(16), pick(100)};
    c.Dialler.Phones[0] = QString::number(rng.generate64() % 1000000000000ull);
    c.Timers[2] = pick(256);
    // The result of encoding is not checked here.
    encodeConfiguration(c, tree, image);
    return image;
}

inline QByteArray modelText(const Configuration &config, const NavigationTree &tree)
{
    // Compact JSON plus the tree dump; roundTripMismatch splits this text on commas to find the
    // first differing piece.
    return QJsonDocument(configurationToJson(config)).toJson(QJsonDocument::Compact) + tree.dump().toUtf8();
}

// Recursive comparison of text, page and child order; children in a different order count as a
// difference.
inline bool sameNodes(const NavigationTree::Node *a, const NavigationTree::Node *b)
{
    if (a->text != b->text || a->page != b->page || a->childCount() != b->childCount())
        return false;
    for (int i = 0; i < a->childCount(); ++i)
        if (!sameNodes(a->child(i), b->child(i)))
            return false;
    return true;
}

// Decode, encode, decode gives the same model and tree; encoding that model
// again gives the identical image. Returns what differed, or an empty string.
inline QString roundTripMismatch(const ConfigurationImage &input)
{
    // A working copy, since encoding writes into the image.
    ConfigurationImage image = input;
    Configuration first;
    NavigationTree firstTree;
    decodeImage(image, first, firstTree);
    QString error;
    if (!encodeConfiguration(first, firstTree, image, &error))
        return QStringLiteral("encoding the decoded model failed: ") + error;
    const ConfigurationImage encoded = image;
    Configuration second;
    NavigationTree secondTree;
    decodeImage(image, second, secondTree);
    // The image must stay as the encoder left it after being decoded again.
    if (!(image == encoded))
        return QStringLiteral("decoding an encoded image changed it");
    if (!(first == second) || !sameNodes(firstTree.root(), secondTree.root())) {
        // Name the first line that differs.
        const QList<QByteArray> a = modelText(first, firstTree).split(',');
        const QList<QByteArray> b = modelText(second, secondTree).split(',');
        qsizetype i = 0;
        // value(i) returns an empty array past the end, so when one text is a prefix of the other,
        // the message shows an empty side.
        while (i < a.size() && i < b.size() && a.at(i) == b.at(i))
            ++i;
        return QStringLiteral("decode(encode(decode(x))) differs from decode(x) at: %1 / %2")
            .arg(QString::fromUtf8(a.value(i)), QString::fromUtf8(b.value(i)));
    }
    // Encoding the second model must reproduce the first encoding byte for byte.
    if (!encodeConfiguration(second, secondTree, image, &error) || !(image == encoded))
        return QStringLiteral("encoding twice gave different images");
    return {};
}

} // namespace ImageSamples
