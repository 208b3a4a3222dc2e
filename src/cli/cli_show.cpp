// velnar show / velnar resave: open a .cnf as the configurator does, decode
// it, and print it or save it again.

#include "cli_common.h"

#include "app/configuration_file.h"
#include "editors/image_decoder.h"
#include "model/captions.h"
#include "model/configuration_json.h"
#include "model/event_code.h"
#include "model/image_encoder.h"

#include <QJsonDocument>

namespace {

struct Loaded {
    ConfigurationImage image;
    Configuration config;
    NavigationTree tree;
};

// Checks the file, prints the load messages; false when the file could not be used.
bool openConfiguration(const QString &path, Loaded &loaded)
{
    if (!checkConfigurationInput(path))
        return false;
    const LoadResult result = loadConfigurationFile(path, loaded.image);
    for (const UserMessage &m : result.messages)
        cliFileFail(path, m.text, ExitOk);
    if (!result.ok)
        return false;
    decodeImage(loaded.image, loaded.config, loaded.tree);
    return true;
}

template <int N>
QString list(const NumberSet<N> &set)
{
    QStringList parts;
    for (int k : set.toList())
        parts << QString::number(k);
    return parts.isEmpty() ? QStringLiteral("-") : parts.join(QLatin1Char(' '));
}

QString yesNo(bool on)
{
    return on ? QStringLiteral("да") : QStringLiteral("нет");
}

QString eventNames(const EventList &events)
{
    QStringList names;
    for (EventCode code : events)
        names << eventName(code);
    return names.isEmpty() ? QStringLiteral("Пуст") : names.join(QStringLiteral(", "));
}

void printSummary(const Loaded &l)
{
    QTextStream &out = cliOut();
    const Configuration &c = l.config;
    const DeviceComposition &d = c.Composition;
    out << "Объект: " << visibleText(l.image.objectName()) << '\n';
    if (c.Description.Present)
        for (const QString &line : c.Description.Lines)
            if (!line.isEmpty())
                out << "  " << visibleText(line) << '\n';
    out << "Пароль установщика: " << (c.InstallerPassword.isEmpty() ? QStringLiteral("не задан") : visibleText(c.InstallerPassword))
        << "\n\nСостав прибора\n";
    out << "  ГН-2: " << list(d.KeypadAddresses) << '\n'
        << "  ГН-3(ЕХ): " << list(d.LoopExpanderExAddresses) << '\n'
        << "  ГН-5: " << list(d.RelayUnitAddresses) << '\n'
        << "  ГН-6: " << list(d.IndicationUnitAddresses) << '\n'
        << "  ГН-7: " << list(d.PowerUnitAddresses) << '\n'
        << "  ГН-8: " << list(d.ArmingDeviceAddresses) << '\n'
        << "  ГН-9: " << list(d.DiallerAddresses) << '\n'
        << "  ГН-11: " << list(d.OutputUnitAddresses) << '\n'
        << "  ГН-4.2: " << list(d.RadioExpanderAddresses) << '\n'
        << "  ГН-13: " << yesNo(d.AddressableLoopModulePresent) << '\n'
        << "  Адресные извещатели: " << list(d.AddressableDetectors) << '\n'
        << "  Радиоканальные извещатели: " << list(d.RadioDetectors) << '\n'
        << "  Системные клавиатуры: " << list(d.SystemKeypads) << '\n'
        << "  Считыватель ГН-1: " << yesNo(c.Reader.Enabled) << ", " << caption(c.Reader.Type)
        << ", разделы " << list(c.Reader.Partitions) << '\n';
    QStringList sabotage;
    for (int k = 0; k < SabotageKindCount; ++k)
        if (d.sabotageControlled(SabotageKind(k)))
            sabotage << sabotageKindCaptions().at(k);
    out << "  Контроль саботажа: " << (sabotage.isEmpty() ? QStringLiteral("-") : sabotage.join(QStringLiteral(", ")))
        << '\n';
    for (int a : d.RadioExpanderAddresses.toList()) {
        const RadioExpander &e = c.RadioExpanders[size_t(a - 1)];
        out << "  ГН-4.2 адрес " << a << ": литера " << e.FrequencyLetter << ", сеть " << e.NetworkNumber
            << ", роутеры " << list(e.Routers) << '\n';
    }
    for (int k : d.RadioDetectors.toList()) {
        const Zone &zone = c.zone(k);
        out << "  Радиоканальный извещатель " << k << ": " << caption(zone.Period) << ", свет. "
            << yesNo(zone.RadioLightIndication) << ", зв. " << yesNo(zone.RadioSoundIndication) << '\n';
    }

    out << "\nЗоны (кроме выключенных)\n";
    for (int z = 1; z <= ZoneCount; ++z) {
        const Zone &zone = c.zone(z);
        if (zone.Type == ZoneType::Off)
            continue;
        QStringList options;
        if (zone.CrossZone) options << QStringLiteral("перекрестная");
        if (zone.DoubleViolation) options << QStringLiteral("двойного нарушения");
        if (zone.ExcludableAtPartialArming) options << QStringLiteral("исключаемая");
        if (zone.NotExcludable) options << QStringLiteral("не исключаемая");
        if (zone.AutoReset) options << QStringLiteral("автопересброс");
        if (zone.AutoRestore) options << QStringLiteral("автовосстановление");
        out << "  Зона " << z << ": " << caption(zone.Type);
        if (zone.Delay != DelayTimer::None)
            out << ' ' << caption(zone.Delay);
        if (zone.Loop != LoopType::None)
            out << ", " << caption(zone.Loop);
        if (!options.isEmpty())
            out << ", " << options.join(QStringLiteral(", "));
        if (!zone.Text.trimmed().isEmpty())
            out << " \"" << visibleText(zone.Text) << '"';
        out << '\n';
    }

    out << "\nРазделы\n";
    for (int p = 1; p <= PartitionCount; ++p) {
        const Partition &part = c.partition(p);
        if (part.Zones.isEmpty() && part.Text.trimmed().isEmpty())
            continue;
        out << "  Раздел " << p << ": зоны " << list(part.Zones);
        if (!part.Text.trimmed().isEmpty())
            out << " \"" << visibleText(part.Text) << '"';
        out << '\n';
    }
    for (int a = 1; a <= KeypadCount; ++a)
        if (!c.KeypadPartitions[size_t(a - 1)].isEmpty())
            out << "  ГН-2 адрес " << a << ": разделы " << list(c.KeypadPartitions[size_t(a - 1)]) << '\n';
    for (int a = 1; a <= ArmingDeviceCount; ++a)
        if (!c.ArmingDevicePartitions[size_t(a - 1)].isEmpty())
            out << "  ГН-8 адрес " << a << ": разделы " << list(c.ArmingDevicePartitions[size_t(a - 1)]) << '\n';

    out << "\nПользователи\n";
    for (int u = 1; u <= UserCount; ++u) {
        const User &user = c.user(u);
        if (!user.exists())
            continue;
        const UserRights &r = user.Rights;
        QStringList rights;
        if (r.Arm) rights << QStringLiteral("пост.");
        if (r.Disarm) rights << QStringLiteral("снятие");
        if (r.Bypass) rights << QStringLiteral("искл.");
        if (r.ViewLog) rights << QStringLiteral("журнал");
        if (r.ClearFaults) rights << QStringLiteral("очистка");
        if (r.RelayControl) rights << QStringLiteral("реле");
        if (r.Administrator) rights << QStringLiteral("админ.");
        out << "  Пользователь " << u << ": пароль " << visibleText(user.Password) << ", права "
            << (rights.isEmpty() ? QStringLiteral("-") : rights.join(QLatin1Char(' '))) << ", разделы "
            << list(user.Partitions);
        if (!user.Card.isEmpty())
            out << ", карта " << visibleText(user.Card);
        out << '\n';
    }

    out << "\nАлгоритмы работы реле\n";
    for (int n = 1; n <= AlgorithmCount; ++n) {
        const RelayAlgorithm &a = c.algorithm(n);
        if (a.Type == AlgorithmType::NotUsed)
            continue;
        out << "  Алгоритм " << n << ": " << caption(a.Type);
        if (a.Source != EventSource::None)
            out << ", источник " << caption(a.Source);
        if (usesEventLists(a.Type))
            out << "; вкл.: " << eventNames(a.OnEvents) << "; выкл.: " << eventNames(a.OffEvents);
        out << '\n';
    }
    out << "\nРабота реле\n";
    for (int r = 0; r < RelayBindingCount; ++r) {
        const RelayBinding &b = c.RelayBindings[size_t(r)];
        if (!b.Output.isSet())
            continue;
        out << "  " << relayOutputCaption(b.Output) << ": Алгоритм " << b.Algorithm;
        const EventSource source = c.algorithm(b.Algorithm).Source;
        if (b.SourceNumber > 0 && source != EventSource::None)
            out << ", " << caption(source) << ' ' << b.SourceNumber;
        out << '\n';
    }
    out << "\nСписки зон\n";
    for (int l = 1; l <= ZoneListCount; ++l)
        if (!c.ZoneLists[size_t(l - 1)].isEmpty())
            out << "  Список зон " << l << ": " << list(c.ZoneLists[size_t(l - 1)]) << '\n';

    out << "\nОбщие параметры\n  Таймеры Т1..Т6, с:";
    for (int t : c.Timers)
        out << ' ' << t;
    out << "\n  Сирена: задержка " << c.Siren.DelaySeconds << " с, работа " << c.Siren.RunMinutes << " мин, "
        << sirenTriggerLimitCaptions().value(c.Siren.TriggerLimit) << ", "
        << sirenCentralRelayModeCaptions().value(c.Siren.CentralRelayMode) << '\n'
        << "  Клавиатуры: " << keypadSoundModeCaptions().value(c.Keypad.SoundMode) << ", "
        << c.Keypad.SoundTime << " с, текст " << yesNo(c.Keypad.TextOutput) << '\n';
    const DiallerSettings &dl = c.Dialler;
    out << "  ГН-9: " << diallerProtocolCaptions().value(int(dl.Protocol)) << ' ' << visibleText(dl.Account) << ", номера";
    for (const QString &phone : dl.Phones)
        out << ' ' << (phone.isEmpty() ? QStringLiteral("-") : visibleText(phone));
    out << ", искл.: " << eventNames(dl.ExcludedEvents) << '\n';
    const NetworkUnitSettings &n = c.NetworkUnit;
    out << "  ГН-12: " << (n.Enabled ? "вкл." : "выкл.") << ", адрес ГН-1 " << n.CentralUnitAddress << ", "
        << networkUnitModeCaptions().value(n.Mode) << ", идентификатор " << visibleText(n.Account) << ", номера";
    for (const QString &phone : n.Phones)
        out << ' ' << (phone.isEmpty() ? QStringLiteral("-") : visibleText(phone));
    out << ", попыток " << n.Attempts << ", серий " << n.SeriesCount << ", тест "
        << testPeriodCaptions().value(n.TestPeriod) << '\n';
}

} // namespace

CliSyntax showSyntax()
{
    return {QStringLiteral("show FILE.cnf [--json]"),
            QStringLiteral("Показывает конфигурацию из файла .cnf."),
            {{{QStringLiteral("json")}, QString(), QStringLiteral("вывод в формате JSON")}}};
}

CliSyntax resaveSyntax()
{
    return {QStringLiteral("resave IN.cnf OUT.cnf [--name NAME] [--force]"),
            QStringLiteral("Открывает файл .cnf и сохраняет его заново, как программа конфигурации."),
            {{{QStringLiteral("name")}, QStringLiteral("NAME"),
              QStringLiteral("наименование объекта, если в файле нет описания объекта")},
             {{QStringLiteral("force")}, QString(), QStringLiteral("переписать существующий OUT.cnf")}}};
}

int runShow(const QStringList &arguments)
{
    const CliSyntax syntax = showSyntax();
    QCommandLineParser parser;
    const auto parsed = parseSingleConfiguration(parser, syntax, arguments);
    if (const int *code = std::get_if<int>(&parsed))
        return *code;
    const QString &file = std::get<QString>(parsed);
    Loaded loaded;
    if (!openConfiguration(file, loaded))
        return ExitBadInput;
    if (parser.isSet(QStringLiteral("json"))) {
        QJsonObject root = configurationToJson(loaded.config);
        root.insert(QStringLiteral("objectName"), loaded.image.objectName());
        cliOut() << QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
    } else {
        printSummary(loaded);
    }
    return ExitOk;
}

int runResave(const QStringList &arguments)
{
    const CliSyntax syntax = resaveSyntax();
    QCommandLineParser parser;
    if (const auto code = parseCommandLine(parser, syntax, arguments))
        return *code;
    const QStringList args = parser.positionalArguments();
    if (args.size() != 2)
        return usageFail(syntax, args.size() < 2 ? QStringLiteral("нужны входной и выходной файлы")
                                                 : QStringLiteral("лишние аргументы: ") + args.mid(2).join(u' '));
    const QString in = args.at(0), out = args.at(1);
    const bool hasName = parser.isSet(QStringLiteral("name"));
    const QString name = parser.value(QStringLiteral("name"));
    if (hasName)
        if (const auto error = objectNameError(name))
            return cliFail(*error);
    if (const auto code = checkOutputPath(out, {in}, parser.isSet(QStringLiteral("force"))))
        return *code;
    Loaded loaded;
    if (!openConfiguration(in, loaded))
        return ExitBadInput;
    QString error;
    if (!encodeConfiguration(loaded.config, loaded.tree, loaded.image, &error))
        return cliFail(error, ExitFailure);
    if (!loaded.image.isDescribed()) {
        if (!hasName)
            return cliFail(QStringLiteral("в конфигурации нет описания объекта; укажите --name NAME"));
        loaded.image.writeDescription({name});
    } else if (hasName) {
        cliWarn(QStringLiteral("описание объекта уже есть, --name не используется"));
    }
    QString reason;
    if (!writeWholeFile(out, loaded.image.toByteArray(), &reason))
        return cliFileFail(out, withReason(QStringLiteral("Файл конфигурации не сохранен !!!"), reason), ExitFailure);
    cliOut() << "Записано: " << out << " (объект: " << visibleText(loaded.image.objectName()) << ")\n";
    return ExitOk;
}
