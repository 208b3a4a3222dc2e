#include "app/command_states.h"

#include "common/user_message.h"

#include <array>

namespace {

// One row per command, one column per WindowState: Start, Loaded, LogView, Busy.
struct EnabledRow {
    Command command;
    std::array<bool, WindowStateCount> enabled;
};

// While the memory module is busy only the window's own toggles and the
// help stay usable; the operation dialog's "Отмена" ends the operation.
constexpr EnabledRow enabledTable[] = {
    //                              Start  Loaded LogView Busy
    {Command::NewConfiguration,    {true,  true,  false,  false}},
    {Command::ChooseObject,        {true,  true,  false,  false}},
    {Command::OpenFile,            {true,  true,  true,   false}},
    {Command::SaveFile,            {false, true,  true,   false}},
    {Command::SaveAs,              {false, true,  false,  false}},
    {Command::Print,               {false, true,  true,   false}},
    {Command::PrintPreview,        {false, true,  true,   false}},
    {Command::CompareWithFile,     {false, true,  false,  false}},
    {Command::Exit,                {true,  true,  true,   false}},
    {Command::ToolBarShown,        {true,  true,  true,   true}},
    {Command::StatusBarShown,      {true,  true,  true,   true}},
    {Command::ConfigurationView,   {true,  true,  true,   false}},
    {Command::EventLogView,        {true,  true,  true,   false}},
    {Command::WriteIdentification, {true,  true,  true,   false}},
    {Command::ReadConfiguration,   {true,  true,  false,  false}},
    {Command::WriteConfiguration,  {false, true,  false,  false}},
    {Command::ReadEventLog,        {false, false, true,   false}},
    {Command::Help,                {true,  true,  true,   true}},
    {Command::About,               {true,  true,  true,   true}},
    {Command::RecentFiles,         {true,  true,  true,   false}},
};
static_assert(std::size(enabledTable) == CommandCount);

constexpr bool rowsInCommandOrder()
{
    for (int i = 0; i < CommandCount; ++i)
        if (int(enabledTable[i].command) != i)
            return false;
    return true;
}
static_assert(rowsInCommandOrder(), "one row per command, in the order of the enum");

const QString fileMenu = QStringLiteral("Файл");
const QString viewMenu = QStringLiteral("Вид");
const QString moduleMenu = QStringLiteral("МППЗУ");
const QString helpMenu = QStringLiteral("Справка");

} // namespace

WindowState windowState(bool loaded, View view, bool busy)
{
    if (busy)
        return WindowState::Busy;
    if (view == View::EventLog)
        return WindowState::LogView;
    return loaded ? WindowState::Loaded : WindowState::Start;
}

bool commandEnabled(Command command, WindowState state)
{
    return enabledTable[int(command)].enabled[size_t(state)];
}

const QList<CommandInfo> &commandTable()
{
    static const QList<CommandInfo> table = {
        {Command::NewConfiguration, fileMenu, QStringLiteral("Новая конфигурация"), {},
         QStringLiteral("Создание новой конфигурации")},
        {Command::ChooseObject, fileMenu, QStringLiteral("Выбрать объект..."), {}, QStringLiteral("Выбор объекта")},
        {Command::OpenFile, fileMenu, QStringLiteral("Открыть файл..."), QStringLiteral("Ctrl+O"),
         QStringLiteral("Открыть файл конфигурации или журнала событий")},
        {Command::SaveFile, fileMenu, QStringLiteral("Сохранить в файл..."), QStringLiteral("Ctrl+S"),
         QStringLiteral("Сохранить в файл конфигурацию или журнал событий")},
        {Command::SaveAs, fileMenu, QStringLiteral("Сохранить как ..."), {}, {}},
        {Command::RecentFiles, fileMenu, QStringLiteral("Последние файлы"), {}, {}},
        {Command::CompareWithFile, fileMenu, QStringLiteral("Сравнить с файлом..."), {}, {}},
        {Command::Print, fileMenu, QStringLiteral("Печать..."), QStringLiteral("Ctrl+P"), QStringLiteral("Печать")},
        {Command::PrintPreview, fileMenu, QStringLiteral("Предварительный просмотр..."), {}, {}},
        {Command::Exit, fileMenu, QStringLiteral("Выход"), QStringLiteral("Ctrl+X"), {}},
        {Command::ToolBarShown, viewMenu, QStringLiteral("Панель инструментов"), {}, {}, true, true},
        {Command::StatusBarShown, viewMenu, QStringLiteral("Строка состояния"), {}, {}, true, true},
        {Command::ConfigurationView, viewMenu, QStringLiteral("Конфигурация прибора"), QStringLiteral("Ctrl+C"),
         QStringLiteral("Конфигурация прибора"), true, true},
        {Command::EventLogView, viewMenu, QStringLiteral("Журнал событий"), QStringLiteral("Ctrl+V"),
         QStringLiteral("Просмотр журнала событий"), true, false},
        {Command::WriteIdentification, moduleMenu, QStringLiteral("Запись кода идентификации"), {}, {}},
        {Command::ReadConfiguration, moduleMenu, QStringLiteral("Считать конфигурацию"), QStringLiteral("Ctrl+L"),
         QStringLiteral("Считывание конфигурации с МППЗУ")},
        {Command::WriteConfiguration, moduleMenu, QStringLiteral("Запись конфигурации"), {},
         QStringLiteral("Запись конфигурации на МППЗУ")},
        {Command::ReadEventLog, moduleMenu, QStringLiteral("Считать журнал событий"), QStringLiteral("Ctrl+M"),
         QStringLiteral("Считывание журнала событий с МППЗУ")},
        {Command::Help, helpMenu, QStringLiteral("Вызов справки"), QStringLiteral("F1"), {}},
        {Command::About, helpMenu, QStringLiteral("О программе..."), {}, {}},
    };
    return table;
}

const CommandInfo &commandInfo(Command command)
{
    for (const CommandInfo &info : commandTable())
        if (info.command == command)
            return info;
    Q_UNREACHABLE();
}

QList<QString> menuTitles()
{
    return {fileMenu, viewMenu, moduleMenu, helpMenu};
}

QList<std::optional<Command>> toolBarLayout()
{
    return {Command::NewConfiguration,
            Command::ChooseObject,
            std::nullopt,
            Command::OpenFile,
            Command::SaveFile,
            std::nullopt,
            Command::Print,
            std::nullopt,
            Command::ReadConfiguration,
            Command::WriteConfiguration,
            std::nullopt,
            Command::ReadEventLog,
            std::nullopt,
            Command::EventLogView,
            Command::ConfigurationView};
}

UserMessage helpMessage()
{
    return infoMessage(QStringLiteral("Справка будет подготовлена в следующей версии."), QStringLiteral("Информация"));
}
