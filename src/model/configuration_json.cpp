/*
 * Builds a JSON object of a whole Configuration for display or export. configurationToJson calls
 * one helper per area and places each result under its own key. Enumerations are written as
 * caption-table texts, event codes as catalogue names, and number sets as arrays of member
 * numbers. Zones, partitions, algorithms and zone lists emit every row, while keypad and
 * arming-device partitions, users and relay bindings skip rows that hold nothing. Nothing here
 * changes the configuration.
 */
#include "configuration_json.h"

#include "captions.h"
#include "event_code.h"

#include <QJsonArray>

namespace {

// Member numbers in the order NumberSet::toList returns them; an empty set gives an empty array.
template<int N>
QJsonArray numbers(const NumberSet<N> &set)
{
    QJsonArray out;
    for (int k : set.toList())
        out.append(k);
    return out;
}

// Each code becomes its catalogue name through eventName, and list order is kept.
QJsonArray events(const EventList &list)
{
    QJsonArray out;
    for (EventCode code : list)
        out.append(eventName(code));
    return out;
}

// Used for the fixed phone and description arrays, so empty strings stay as empty entries and the
// array length always equals N.
template<size_t N>
QJsonArray texts(const std::array<QString, N> &list)
{
    QJsonArray out;
    for (const QString &s : list)
        out.append(s);
    return out;
}

// Integer-coded settings without an enum go through this; an index outside the table, e.g. 7 in a
// three-entry table, is written as the text "7" instead of failing.
QString pickCaption(const QStringList &table, int i)
{
    return i >= 0 && i < table.size() ? table.at(i) : QString::number(i);
}

QJsonObject composition(const Configuration &c)
{
    const DeviceComposition &d = c.Composition;
    QJsonArray sabotage;
    // Kind k is held in SabotageControl as number k+1; sabotageControlled does that shift, and the
    // caption is looked up by k itself, e.g. Gn5 (k 4) checks number 5 and writes caption 4.
    for (int k = 0; k < SabotageKindCount; ++k)
        if (d.sabotageControlled(SabotageKind(k)))
            sabotage.append(sabotageKindCaptions().at(k));
    QJsonArray expanders;
    // Settings are written for each of the five array slots by address 1..5, independent of which
    // addresses are in RadioExpanderAddresses.
    for (int a = 1; a <= RadioExpanderCount; ++a) {
        const RadioExpander &e = c.RadioExpanders[size_t(a - 1)];
        expanders.append(QJsonObject{{QStringLiteral("address"), a},
                                     {QStringLiteral("networkNumber"), e.NetworkNumber},
                                     {QStringLiteral("frequencyLetter"), e.FrequencyLetter},
                                     {QStringLiteral("routers"), numbers(e.Routers)}});
    }
    return {
        {QStringLiteral("keypads"), numbers(d.KeypadAddresses)},
        {QStringLiteral("relayUnits"), numbers(d.RelayUnitAddresses)},
        {QStringLiteral("loopExpandersEx"), numbers(d.LoopExpanderExAddresses)},
        {QStringLiteral("indicationUnits"), numbers(d.IndicationUnitAddresses)},
        {QStringLiteral("powerUnits"), numbers(d.PowerUnitAddresses)},
        {QStringLiteral("armingDevices"), numbers(d.ArmingDeviceAddresses)},
        {QStringLiteral("diallers"), numbers(d.DiallerAddresses)},
        {QStringLiteral("outputUnits"), numbers(d.OutputUnitAddresses)},
        {QStringLiteral("radioExpanders"), numbers(d.RadioExpanderAddresses)},
        {QStringLiteral("addressableLoopModule"), d.AddressableLoopModulePresent},
        {QStringLiteral("addressableDetectors"), numbers(d.AddressableDetectors)},
        {QStringLiteral("radioDetectors"), numbers(d.RadioDetectors)},
        {QStringLiteral("sabotageControl"), sabotage},
        {QStringLiteral("systemKeypads"), numbers(d.SystemKeypads)},
        {QStringLiteral("radioExpanderSettings"), expanders},
    };
}

QJsonArray zones(const Configuration &c)
{
    QJsonArray out;
    // Every zone is written, Off ones included, numbered 1..80 through zone(z).
    for (int z = 1; z <= ZoneCount; ++z) {
        const Zone &zone = c.zone(z);
        out.append(QJsonObject{
            {QStringLiteral("zone"), z},
            {QStringLiteral("type"), caption(zone.Type)},
            {QStringLiteral("loopType"), caption(zone.Loop)},
            {QStringLiteral("delay"), caption(zone.Delay)},
            {QStringLiteral("crossZone"), zone.CrossZone},
            {QStringLiteral("doubleViolation"), zone.DoubleViolation},
            {QStringLiteral("excludableAtPartialArming"), zone.ExcludableAtPartialArming},
            {QStringLiteral("notExcludable"), zone.NotExcludable},
            {QStringLiteral("autoReset"), zone.AutoReset},
            {QStringLiteral("autoRestore"), zone.AutoRestore},
            {QStringLiteral("radioPeriod"), caption(zone.Period)},
            {QStringLiteral("radioLightIndication"), zone.RadioLightIndication},
            {QStringLiteral("radioSoundIndication"), zone.RadioSoundIndication},
            {QStringLiteral("text"), zone.Text},
        });
    }
    return out;
}

QJsonArray partitions(const Configuration &c)
{
    QJsonArray out;
    for (int p = 1; p <= PartitionCount; ++p) {
        const Partition &part = c.partition(p);
        // All 32 partitions are written; AccountSuffix goes out as a plain number, since it is
        // carried through unedited.
        out.append(QJsonObject{{QStringLiteral("partition"), p},
                               {QStringLiteral("zones"), numbers(part.Zones)},
                               {QStringLiteral("text"), part.Text},
                               {QStringLiteral("accountSuffix"), int(part.AccountSuffix)}});
    }
    return out;
}

// The key names the row kind ("keypad" or "device"), and the row number is index+1, so index 0 is
// keypad 1; rows with no partitions are left out, so the array can be shorter than N.
template<size_t N>
QJsonArray rows(const std::array<PartitionSet, N> &table, const QString &key)
{
    QJsonArray out;
    for (size_t i = 0; i < N; ++i)
        if (!table[i].isEmpty())
            out.append(QJsonObject{{key, int(i + 1)}, {QStringLiteral("partitions"), numbers(table[i])}});
    return out;
}

QJsonArray users(const Configuration &c)
{
    QJsonArray out;
    for (int u = 1; u <= UserCount; ++u) {
        const User &user = c.user(u);
        // A user is kept when it has either a password or a card, so a card-only user appears with
        // an empty password.
        if (!user.exists() && user.Card.isEmpty())
            continue;
        const UserRights &r = user.Rights;
        out.append(QJsonObject{
            {QStringLiteral("user"), u},
            {QStringLiteral("password"), user.Password},
            {QStringLiteral("card"), user.Card},
            {QStringLiteral("rights"), QJsonObject{{QStringLiteral("arm"), r.Arm},
                                                   {QStringLiteral("disarm"), r.Disarm},
                                                   {QStringLiteral("bypass"), r.Bypass},
                                                   {QStringLiteral("viewLog"), r.ViewLog},
                                                   {QStringLiteral("clearFaults"), r.ClearFaults},
                                                   {QStringLiteral("relayControl"), r.RelayControl},
                                                   {QStringLiteral("administrator"), r.Administrator}}},
            {QStringLiteral("partitions"), numbers(user.Partitions)},
        });
    }
    return out;
}

QJsonArray algorithms(const Configuration &c)
{
    QJsonArray out;
    // All sixteen algorithms are written, NotUsed ones too; event lists keep their stored order.
    for (int n = 1; n <= AlgorithmCount; ++n) {
        const RelayAlgorithm &a = c.algorithm(n);
        out.append(QJsonObject{{QStringLiteral("algorithm"), n},
                               {QStringLiteral("type"), caption(a.Type)},
                               {QStringLiteral("source"), caption(a.Source)},
                               {QStringLiteral("onEvents"), events(a.OnEvents)},
                               {QStringLiteral("offEvents"), events(a.OffEvents)}});
    }
    return out;
}

QJsonArray bindings(const Configuration &c)
{
    QJsonArray out;
    for (int r = 0; r < RelayBindingCount; ++r) {
        const RelayBinding &b = c.RelayBindings[size_t(r)];
        // Rows whose output is "Не задан" (Unit -1) are skipped, but each kept row carries its
        // 1-based table position, e.g. a lone binding in slot 3 is written with row 3.
        if (!b.Output.isSet())
            continue;
        // Algorithm and source stay raw numbers (0 meaning unset), not captions.
        out.append(QJsonObject{{QStringLiteral("row"), r + 1},
                               {QStringLiteral("relay"), relayOutputCaption(b.Output)},
                               {QStringLiteral("algorithm"), b.Algorithm},
                               {QStringLiteral("sourceNumber"), b.SourceNumber}});
    }
    return out;
}

QJsonObject general(const Configuration &c)
{
    QJsonArray timers;
    // T1..T6 in array order, as plain seconds.
    for (int t : c.Timers)
        timers.append(t);
    const SirenSettings &s = c.Siren;
    const KeypadSettings &k = c.Keypad;
    return {
        {QStringLiteral("timers"), timers},
        {QStringLiteral("siren"),
         QJsonObject{
             {QStringLiteral("delaySeconds"), s.DelaySeconds},
             {QStringLiteral("runMinutes"), s.RunMinutes},
             {QStringLiteral("triggerLimit"), pickCaption(sirenTriggerLimitCaptions(), s.TriggerLimit)},
             {QStringLiteral("lowPowerOperation"), s.LowPowerOperation},
             {QStringLiteral("inverseOperation"), s.InverseOperation},
             {QStringLiteral("centralRelayMode"), pickCaption(sirenCentralRelayModeCaptions(), s.CentralRelayMode)}}},
        {QStringLiteral("keypad"),
         QJsonObject{{QStringLiteral("soundMode"), pickCaption(keypadSoundModeCaptions(), k.SoundMode)},
                     {QStringLiteral("soundTime"), k.SoundTime},
                     {QStringLiteral("textOutput"), k.TextOutput},
                     {QStringLiteral("armedIndicationAfterReport"), k.ArmedIndicationAfterReport}}},
    };
}

QJsonObject dialler(const Configuration &c)
{
    const DiallerSettings &d = c.Dialler;
    return {
        {QStringLiteral("phones"), texts(d.Phones)},
        {QStringLiteral("account"), d.Account},
        {QStringLiteral("protocol"), pickCaption(diallerProtocolCaptions(), int(d.Protocol))},
        {QStringLiteral("attemptsPerNumber"), d.AttemptsPerNumber},
        {QStringLiteral("seriesCount"), d.SeriesCount},
        {QStringLiteral("dialType"), pickCaption(dialTypeCaptions(), int(d.Dial))},
        {QStringLiteral("waitTone"), d.WaitTone},
        {QStringLiteral("retryDelay"), pickCaption(retryDelayCaptions(), d.RetryDelay)},
        {QStringLiteral("excludedEvents"), events(d.ExcludedEvents)},
    };
}

QJsonObject networkUnit(const Configuration &c)
{
    const NetworkUnitSettings &n = c.NetworkUnit;
    QJsonArray lines;
    // Both subscriber lines are written in array order, each with its own dial-type caption.
    for (const SubscriberLine &l : n.Lines)
        lines.append(QJsonObject{{QStringLiteral("dialType"), pickCaption(dialTypeCaptions(), int(l.Dial))},
                                 {QStringLiteral("waitTone"), l.WaitTone}});
    // Attempts and SeriesCount stay plain numbers, while the other coded fields go through
    // pickCaption.
    return {
        {QStringLiteral("centralUnitAddress"), n.CentralUnitAddress},
        {QStringLiteral("enabled"), n.Enabled},
        {QStringLiteral("remoteProgramming"), n.RemoteProgramming},
        {QStringLiteral("mode"), pickCaption(networkUnitModeCaptions(), n.Mode)},
        {QStringLiteral("phones"), texts(n.Phones)},
        {QStringLiteral("account"), n.Account},
        {QStringLiteral("attempts"), n.Attempts},
        {QStringLiteral("lines"), lines},
        {QStringLiteral("retryDelay"), pickCaption(retryDelayCaptions(), n.RetryDelay)},
        {QStringLiteral("seriesDelay"), pickCaption(seriesDelayCaptions(), n.SeriesDelay)},
        {QStringLiteral("seriesCount"), n.SeriesCount},
        {QStringLiteral("testPeriod"), pickCaption(testPeriodCaptions(), n.TestPeriod)},
    };
}

} // namespace

QJsonObject configurationToJson(const Configuration &c)
{
    // Zone lists have no helper; all 32 are written with their list number, even empty ones.
    QJsonArray zoneLists;
    for (int l = 1; l <= ZoneListCount; ++l)
        zoneLists.append(
            QJsonObject{{QStringLiteral("list"), l}, {QStringLiteral("zones"), numbers(c.ZoneLists[size_t(l - 1)])}});
    // QJsonObject keeps its keys in sorted order, so serialized output does not follow this
    // listing; the description and installer password are the read-only copies the codec fills on
    // decode.
    return {
        {QStringLiteral("composition"), composition(c)},
        {QStringLiteral("zones"), zones(c)},
        {QStringLiteral("partitions"), partitions(c)},
        {QStringLiteral("keypadPartitions"), rows(c.KeypadPartitions, QStringLiteral("keypad"))},
        {QStringLiteral("armingDevicePartitions"), rows(c.ArmingDevicePartitions, QStringLiteral("device"))},
        {QStringLiteral("reader"), QJsonObject{{QStringLiteral("enabled"), c.Reader.Enabled},
                                               {QStringLiteral("type"), caption(c.Reader.Type)},
                                               {QStringLiteral("partitions"), numbers(c.Reader.Partitions)}}},
        {QStringLiteral("users"), users(c)},
        {QStringLiteral("zoneLists"), zoneLists},
        {QStringLiteral("algorithms"), algorithms(c)},
        {QStringLiteral("relayBindings"), bindings(c)},
        {QStringLiteral("general"), general(c)},
        {QStringLiteral("dialler"), dialler(c)},
        {QStringLiteral("networkUnit"), networkUnit(c)},
        {QStringLiteral("description"), QJsonObject{{QStringLiteral("present"), c.Description.Present},
                                                    {QStringLiteral("lines"), texts(c.Description.Lines)}}},
        {QStringLiteral("installerPassword"), c.InstallerPassword},
    };
}
