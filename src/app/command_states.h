#pragma once

// The main window's commands as data: menu, caption, shortcut, tool-bar
// hint, and when each is enabled. The window builds its menus and tool bar
// from these tables and applies commandEnabled() whenever its state changes.

#include <QList>
#include <QString>

#include <optional>

enum class Command {
    NewConfiguration,
    ChooseObject,
    OpenFile,
    SaveFile,
    SaveAs,
    Print,
    PrintPreview,    // "Предварительный просмотр..."
    CompareWithFile, // "Сравнить с файлом..."
    Exit,
    ToolBarShown,
    StatusBarShown,
    ConfigurationView,
    EventLogView,
    WriteIdentification,
    ReadConfiguration,
    WriteConfiguration,
    ReadEventLog,
    Help,
    About,
    RecentFiles, // the "Последние файлы" submenu
};
constexpr int CommandCount = int(Command::RecentFiles) + 1;

// Where the window stands. The configuration view is Start until a
// configuration has been loaded and Loaded after; the log view is one state
// whether a configuration is loaded or not; Busy covers a running
// memory-module operation.
enum class WindowState { Start, Loaded, LogView, Busy };
constexpr int WindowStateCount = int(WindowState::Busy) + 1;

enum class View { Configuration, EventLog };
WindowState windowState(bool loaded, View view, bool busy);

bool commandEnabled(Command command, WindowState state);

struct CommandInfo {
    Command command = Command::NewConfiguration;
    QString menu{};     // "Файл", "Вид", "МППЗУ", "Справка"
    QString caption{};  // menu item and tool button text
    QString shortcut{}; // QKeySequence text, empty for none
    QString hint{};     // tool bar hint, empty when not on the tool bar
    bool checkable = false;
    bool checkedAtStart = false;
    // Object name of the action (and of its tool button after
    // "toolButton_"), for tests and UI automation.
    QString id{};
    // The icon: a desktop theme name and the name of the style's own
    // picture (a QStyle::StandardPixmap key) where the theme has none;
    // both empty for a command without an icon.
    QString themeIcon{};
    QString styleIcon{};
    // The item opens a group of its own in the menu (a separator above it).
    bool startsMenuGroup = false;
};

// Every command in menu order.
const QList<CommandInfo> &commandTable();
const CommandInfo &commandInfo(Command command);
// The menus in order.
QList<QString> menuTitles();

// The tool bar from left to right; nullopt is a separator.
QList<std::optional<Command>> toolBarLayout();

// "Вызов справки".
struct UserMessage;
UserMessage helpMessage();
