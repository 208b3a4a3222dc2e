/*
 * Holds the main window's commands as constant tables, and the rules that follow from them.
 * windowState() folds the window's flags into one WindowState. commandEnabled() looks that state
 * up in enabledTable, whose rows are kept in enum order by static_asserts, so a command's value is
 * its row index. commandTable() gives each command's menu, caption, shortcut, icon and id in menu
 * order, which is not enum order, and commandInfo() searches it. menuTitles() and toolBarLayout()
 * give the order of the menus and of the tool-bar buttons.
 */
#include "app/command_states.h"

#include "common/user_message.h"

#include <array>

namespace {

// One row per command, one column per WindowState: Start, Loaded, LogView, Busy.
struct EnabledRow {
    // The command this row is for; rowsInCommandOrder() requires it to equal the row's index.
    Command command;
    // Indexed by size_t(WindowState), so the columns must follow the enum's order. Example:
    // SaveFile's row gives false at Start and true at Loaded.
    std::array<bool, WindowStateCount> enabled;
};

// While the memory module is busy only the window's own toggles and the
// help stay usable; the operation dialog's "Отмена" ends the operation.
// clang-format off: a table read by its columns
constexpr EnabledRow enabledTable[] = {
    //                              Start  Loaded LogView Busy
    {Command::NewConfiguration, {true, true, false, false}},
    {Command::ChooseObject, {true, true, false, false}},
    {Command::OpenFile, {true, true, true, false}},
    {Command::SaveFile, {false, true, true, false}},
    {Command::SaveAs, {false, true, false, false}},
    {Command::Print, {false, true, true, false}},
    {Command::PrintPreview, {false, true, true, false}},
    {Command::CompareWithFile, {false, true, false, false}},
    {Command::Exit, {true, true, true, false}},
    {Command::ToolBarShown, {true, true, true, true}},
    {Command::StatusBarShown, {true, true, true, true}},
    {Command::ConfigurationView, {true, true, true, false}},
    {Command::EventLogView, {true, true, true, false}},
    {Command::WriteIdentification, {true, true, true, false}},
    {Command::ReadConfiguration, {true, true, false, false}},
    {Command::WriteConfiguration, {false, true, false, false}},
    {Command::ReadEventLog, {false, false, true, false}},
    {Command::Help, {true, true, true, true}},
    {Command::About, {true, true, true, true}},
    {Command::RecentFiles, {true, true, true, false}},
};
// clang-format on
static_assert(std::size(enabledTable) == CommandCount);

// Checked at compile time. Row i must name the command whose value is i, because commandEnabled()
// indexes the table by int(command) and never reads the command field. RecentFiles therefore stays
// the last row, as it is last in the enum, even though the menu lists it after SaveAs.
constexpr bool rowsInCommandOrder()
{
    for (int i = 0; i < CommandCount; ++i)
        if (int(enabledTable[i].command) != i)
            return false;
    return true;
}
static_assert(rowsInCommandOrder(), "one row per command, in the order of the enum");

// One QString per menu, used both as the .menu of each CommandInfo and in menuTitles(), so a
// command's menu always matches one of the titles exactly.
const QString fileMenu = QStringLiteral("Файл");
const QString viewMenu = QStringLiteral("Вид");
const QString moduleMenu = QStringLiteral("МППЗУ");
const QString helpMenu = QStringLiteral("Справка");

} // namespace

// Busy outranks everything, then the log view, then whether a configuration is loaded. Example:
// loaded true, view EventLog and busy false give LogView; the same with busy true give Busy;
// loaded false in the configuration view gives Start.
WindowState windowState(bool loaded, View view, bool busy)
{
    if (busy)
        return WindowState::Busy;
    if (view == View::EventLog)
        return WindowState::LogView;
    return loaded ? WindowState::Loaded : WindowState::Start;
}

// A plain array lookup with no bounds check, so command and state must be real enumerators, below
// CommandCount and WindowStateCount. Example: ReadEventLog is enabled only in LogView, and in Busy
// only ToolBarShown, StatusBarShown, Help and About are enabled.
bool commandEnabled(Command command, WindowState state)
{
    return enabledTable[int(command)].enabled[size_t(state)];
}

// Built once, on the first call, as a function-local static, and returned by reference for the
// rest of the run. Items appear in their menu in the order listed here, and startsMenuGroup marks
// where a separator goes above an item. Entries that have neither themeIcon nor styleIcon get no
// icon. Each command has exactly one entry, which commandInfo() depends on.
const QList<CommandInfo> &commandTable()
{
    // The icons: the desktop theme's where there is one, the style's own
    // otherwise.
    static const QList<CommandInfo> table = {
        {.command = Command::NewConfiguration,
         .menu = fileMenu,
         .caption = QStringLiteral("Новая конфигурация"),
         .hint = QStringLiteral("Создание новой конфигурации"),
         .id = QStringLiteral("newConfiguration"),
         .themeIcon = QStringLiteral("document-new"),
         .styleIcon = QStringLiteral("SP_FileIcon")},
        {.command = Command::ChooseObject,
         .menu = fileMenu,
         .caption = QStringLiteral("Выбрать объект..."),
         .hint = QStringLiteral("Выбор объекта"),
         .id = QStringLiteral("chooseObject"),
         .themeIcon = QStringLiteral("folder"),
         .styleIcon = QStringLiteral("SP_DirHomeIcon")},
        {.command = Command::OpenFile,
         .menu = fileMenu,
         .caption = QStringLiteral("Открыть файл..."),
         .shortcut = QStringLiteral("Ctrl+O"),
         .hint = QStringLiteral("Открыть файл конфигурации или журнала событий"),
         .id = QStringLiteral("openFile"),
         .themeIcon = QStringLiteral("document-open"),
         .styleIcon = QStringLiteral("SP_DialogOpenButton")},
        {.command = Command::SaveFile,
         .menu = fileMenu,
         .caption = QStringLiteral("Сохранить в файл..."),
         .shortcut = QStringLiteral("Ctrl+S"),
         .hint = QStringLiteral("Сохранить в файл конфигурацию или журнал событий"),
         .id = QStringLiteral("saveFile"),
         .themeIcon = QStringLiteral("document-save"),
         .styleIcon = QStringLiteral("SP_DialogSaveButton")},
        {.command = Command::SaveAs,
         .menu = fileMenu,
         .caption = QStringLiteral("Сохранить как ..."),
         .id = QStringLiteral("saveAs")},
        {.command = Command::RecentFiles,
         .menu = fileMenu,
         .caption = QStringLiteral("Последние файлы"),
         .id = QStringLiteral("recentFiles")},
        {.command = Command::CompareWithFile,
         .menu = fileMenu,
         .caption = QStringLiteral("Сравнить с файлом..."),
         .id = QStringLiteral("compareWithFile"),
         .startsMenuGroup = true},
        {.command = Command::Print,
         .menu = fileMenu,
         .caption = QStringLiteral("Печать..."),
         .shortcut = QStringLiteral("Ctrl+P"),
         .hint = QStringLiteral("Печать"),
         .id = QStringLiteral("print"),
         .themeIcon = QStringLiteral("document-print"),
         .styleIcon = QStringLiteral("SP_FileDialogContentsView"),
         .startsMenuGroup = true},
        {.command = Command::PrintPreview,
         .menu = fileMenu,
         .caption = QStringLiteral("Предварительный просмотр..."),
         .id = QStringLiteral("printPreview")},
        {.command = Command::Exit,
         .menu = fileMenu,
         .caption = QStringLiteral("Выход"),
         .shortcut = QStringLiteral("Ctrl+X"),
         .id = QStringLiteral("exit"),
         .startsMenuGroup = true},
        {.command = Command::ToolBarShown,
         .menu = viewMenu,
         .caption = QStringLiteral("Панель инструментов"),
         .checkable = true,
         .checkedAtStart = true,
         .id = QStringLiteral("toolBarShown")},
        {.command = Command::StatusBarShown,
         .menu = viewMenu,
         .caption = QStringLiteral("Строка состояния"),
         .checkable = true,
         .checkedAtStart = true,
         .id = QStringLiteral("statusBarShown")},
        {.command = Command::ConfigurationView,
         .menu = viewMenu,
         .caption = QStringLiteral("Конфигурация прибора"),
         .shortcut = QStringLiteral("Ctrl+C"),
         .hint = QStringLiteral("Конфигурация прибора"),
         .checkable = true,
         .checkedAtStart = true,
         .id = QStringLiteral("configurationView"),
         .themeIcon = QStringLiteral("preferences-system"),
         .styleIcon = QStringLiteral("SP_ComputerIcon"),
         .startsMenuGroup = true},
        {.command = Command::EventLogView,
         .menu = viewMenu,
         .caption = QStringLiteral("Журнал событий"),
         .shortcut = QStringLiteral("Ctrl+V"),
         .hint = QStringLiteral("Просмотр журнала событий"),
         .checkable = true,
         .checkedAtStart = false,
         .id = QStringLiteral("eventLogView"),
         .themeIcon = QStringLiteral("view-list-details"),
         .styleIcon = QStringLiteral("SP_FileDialogListView")},
        {.command = Command::WriteIdentification,
         .menu = moduleMenu,
         .caption = QStringLiteral("Запись кода идентификации"),
         .id = QStringLiteral("writeIdentification")},
        {.command = Command::ReadConfiguration,
         .menu = moduleMenu,
         .caption = QStringLiteral("Считать конфигурацию"),
         .shortcut = QStringLiteral("Ctrl+L"),
         .hint = QStringLiteral("Считывание конфигурации с МППЗУ"),
         .id = QStringLiteral("readConfiguration"),
         .themeIcon = QStringLiteral("go-down"),
         .styleIcon = QStringLiteral("SP_ArrowDown")},
        {.command = Command::WriteConfiguration,
         .menu = moduleMenu,
         .caption = QStringLiteral("Запись конфигурации"),
         .hint = QStringLiteral("Запись конфигурации на МППЗУ"),
         .id = QStringLiteral("writeConfiguration"),
         .themeIcon = QStringLiteral("go-up"),
         .styleIcon = QStringLiteral("SP_ArrowUp")},
        {.command = Command::ReadEventLog,
         .menu = moduleMenu,
         .caption = QStringLiteral("Считать журнал событий"),
         .shortcut = QStringLiteral("Ctrl+M"),
         .hint = QStringLiteral("Считывание журнала событий с МППЗУ"),
         .id = QStringLiteral("readEventLog"),
         .themeIcon = QStringLiteral("mail-receive"),
         .styleIcon = QStringLiteral("SP_FileDialogDetailedView")},
        {.command = Command::Help,
         .menu = helpMenu,
         .caption = QStringLiteral("Вызов справки"),
         .shortcut = QStringLiteral("F1"),
         .id = QStringLiteral("help")},
        {.command = Command::About,
         .menu = helpMenu,
         .caption = QStringLiteral("О программе..."),
         .id = QStringLiteral("about")},
    };
    return table;
}

// Linear search over the twenty entries. Each Command appears in the table once, so the loop
// always returns and Q_UNREACHABLE marks the end as impossible. A new enumerator therefore needs
// an entry here as well as a row in enabledTable.
const CommandInfo &commandInfo(Command command)
{
    for (const CommandInfo &info : commandTable())
        if (info.command == command)
            return info;
    Q_UNREACHABLE();
}

// The order of the menus in the menu bar; each title is one of the .menu values used in
// commandTable().
QList<QString> menuTitles()
{
    return {fileMenu, viewMenu, moduleMenu, helpMenu};
}

// Ten commands and five separators. Every command placed here has a hint and icon names in
// commandTable(), in line with the rule that an empty hint means the command is not on the tool
// bar. The two view toggles come last, EventLogView before ConfigurationView.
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

// The answer to the Help command: an informational message built from a text and a title.
UserMessage helpMessage()
{
    return infoMessage(QStringLiteral("Справка будет подготовлена в следующей версии."), QStringLiteral("Информация"));
}
