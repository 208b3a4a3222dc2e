// The window's commands: when each is enabled in each state, how the states
// follow from loaded / view / busy, and the menu and tool bar tables.

#include "app/command_states.h"
#include "common/user_message.h"
#include "eventlog/event_log_file.h"

#include <QSet>
#include <QtTest>

// Checks the window's command tables and state rules with data-driven Qt Test slots. Each slot
// ending in _data builds named rows; QtTest then runs the slot of the same name once per row,
// which reads the row with QFETCH and checks it with QTEST against the named column. Commands are
// looked up through commandInfo and commandTable, and the tool bar through toolBarLayout, where an
// empty optional stands for a separator. Command is declared a metatype on this line so that it
// can be a column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(Command)

class CommandStatesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row holds one command and whether it is enabled in each of the four window states. The
    // booleans follow the column order start, loaded, logView, busy, and the row names are the
    // command captions.
    void enabling_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("logView");
        QTest::addColumn<bool>("busy");
        // Start: nothing to save, print or write, and the log can't be read
        // from the configuration view. Loaded: save, save as, write and
        // print come on. Log view: save and print act on the log, the
        // configuration's own commands go off and the log read comes on.
        // Busy: only the window's toggles and the help.
        QTest::newRow("Новая конфигурация") << Command::NewConfiguration << true << true << false << false;
        QTest::newRow("Выбрать объект...") << Command::ChooseObject << true << true << false << false;
        QTest::newRow("Открыть файл...") << Command::OpenFile << true << true << true << false;
        QTest::newRow("Сохранить в файл...") << Command::SaveFile << false << true << true << false;
        QTest::newRow("Сохранить как ...") << Command::SaveAs << false << true << false << false;
        QTest::newRow("Печать...") << Command::Print << false << true << true << false;
        // The preview goes with "Печать..."; the comparison needs a configuration on show.
        QTest::newRow("Предварительный просмотр...") << Command::PrintPreview << false << true << true << false;
        QTest::newRow("Сравнить с файлом...") << Command::CompareWithFile << false << true << false << false;
        QTest::newRow("Выход") << Command::Exit << true << true << true << false;
        // ToolBarShown, StatusBarShown, Help and About are the only rows with busy true. Every
        // other command must report disabled while the window is busy.
        QTest::newRow("Панель инструментов") << Command::ToolBarShown << true << true << true << true;
        QTest::newRow("Строка состояния") << Command::StatusBarShown << true << true << true << true;
        QTest::newRow("Конфигурация прибора") << Command::ConfigurationView << true << true << true << false;
        QTest::newRow("Журнал событий") << Command::EventLogView << true << true << true << false;
        QTest::newRow("Запись кода идентификации") << Command::WriteIdentification << true << true << true << false;
        QTest::newRow("Считать конфигурацию") << Command::ReadConfiguration << true << true << false << false;
        QTest::newRow("Запись конфигурации") << Command::WriteConfiguration << false << true << false << false;
        QTest::newRow("Считать журнал событий") << Command::ReadEventLog << false << false << true << false;
        QTest::newRow("Вызов справки") << Command::Help << true << true << true << true;
        QTest::newRow("О программе...") << Command::About << true << true << true << true;
        QTest::newRow("Последние файлы") << Command::RecentFiles << true << true << true << false;
    }
    // Makes four QTEST checks per row, one per window state, each naming its data column. A
    // failure therefore reports both the command's row and the state that differs.
    void enabling()
    {
        QFETCH(Command, command);
        QTEST(commandEnabled(command, WindowState::Start), "start");
        QTEST(commandEnabled(command, WindowState::Loaded), "loaded");
        QTEST(commandEnabled(command, WindowState::LogView), "logView");
        QTEST(commandEnabled(command, WindowState::Busy), "busy");
    }

    void everyCommandHasARow()
    {
        // A command added to the enum without its menu entry would be
        // unreachable; one without a row would read past the table.
        QCOMPARE(commandTable().size(), CommandCount);
        // Command(c) walks every value from 0 to CommandCount - 1. The check that commandInfo
        // returns a row for that same command ties the table's order to the enum's.
        for (int c = 0; c < CommandCount; ++c)
            QCOMPARE(commandInfo(Command(c)).command, Command(c));
    }

    // View and the expected WindowState are stored as int because only Command is declared a
    // metatype here. The states slot casts them back.
    void states_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<int>("view");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<int>("state");
        QTest::newRow("nothing loaded") << false << int(View::Configuration) << false << int(WindowState::Start);
        QTest::newRow("loaded") << true << int(View::Configuration) << false << int(WindowState::Loaded);
        // LogView follows from the view alone. With EventLog shown, loaded false and loaded true
        // both give LogView.
        QTest::newRow("log, nothing loaded") << false << int(View::EventLog) << false << int(WindowState::LogView);
        QTest::newRow("log, loaded") << true << int(View::EventLog) << false << int(WindowState::LogView);
        // Busy outranks everything else. Loaded true, view EventLog and busy true give Busy, not
        // LogView.
        QTest::newRow("busy beats the view") << true << int(View::EventLog) << true << int(WindowState::Busy);
        QTest::newRow("busy at start") << false << int(View::Configuration) << true << int(WindowState::Busy);
    }
    void states()
    {
        QFETCH(bool, loaded);
        QFETCH(int, view);
        QFETCH(bool, busy);
        QTEST(int(windowState(loaded, View(view), busy)), "state");
    }

    // An empty expected shortcut or hint requires the table's entry for that command to be exactly
    // the empty string.
    void menusShortcutsAndHints_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("hint");
        QTest::newRow("new") << Command::NewConfiguration << "Файл"
                             << ""
                             << "Создание новой конфигурации";
        QTest::newRow("choose") << Command::ChooseObject << "Файл"
                                << ""
                                << "Выбор объекта";
        QTest::newRow("open") << Command::OpenFile << "Файл"
                              << "Ctrl+O"
                              << "Открыть файл конфигурации или журнала событий";
        QTest::newRow("save") << Command::SaveFile << "Файл"
                              << "Ctrl+S"
                              << "Сохранить в файл конфигурацию или журнал событий";
        QTest::newRow("save as") << Command::SaveAs << "Файл"
                                 << ""
                                 << "";
        QTest::newRow("print") << Command::Print << "Файл"
                               << "Ctrl+P"
                               << "Печать";
        QTest::newRow("preview") << Command::PrintPreview << "Файл"
                                 << ""
                                 << "";
        QTest::newRow("compare") << Command::CompareWithFile << "Файл"
                                 << ""
                                 << "";
        QTest::newRow("exit") << Command::Exit << "Файл"
                              << "Ctrl+X"
                              << "";
        QTest::newRow("configuration") << Command::ConfigurationView << "Вид"
                                       << "Ctrl+C"
                                       << "Конфигурация прибора";
        QTest::newRow("log") << Command::EventLogView << "Вид"
                             << "Ctrl+V"
                             << "Просмотр журнала событий";
        QTest::newRow("write id") << Command::WriteIdentification << "МППЗУ"
                                  << ""
                                  << "";
        QTest::newRow("read config") << Command::ReadConfiguration << "МППЗУ"
                                     << "Ctrl+L"
                                     << "Считывание конфигурации с МППЗУ";
        QTest::newRow("write config") << Command::WriteConfiguration << "МППЗУ"
                                      << ""
                                      << "Запись конфигурации на МППЗУ";
        QTest::newRow("read log") << Command::ReadEventLog << "МППЗУ"
                                  << "Ctrl+M"
                                  << "Считывание журнала событий с МППЗУ";
        QTest::newRow("help") << Command::Help << "Справка"
                              << "F1"
                              << "";
        QTest::newRow("about") << Command::About << "Справка"
                               << ""
                               << "";
    }
    void menusShortcutsAndHints()
    {
        QFETCH(Command, command);
        const CommandInfo &info = commandInfo(command);
        QTEST(info.menu, "menu");
        QTEST(info.shortcut, "shortcut");
        QTEST(info.hint, "hint");
    }

    // The whole layout is turned into one caption list, with "|" for each separator. A single
    // QCOMPARE then checks the order and the grouping together, and on a mismatch it prints both
    // lists.
    void toolBarOrder()
    {
        // Groups: new/choose; open/save; print; read/write configuration;
        // read log; the two view toggles.
        const QList<std::optional<Command>> layout = toolBarLayout();
        QStringList captions;
        for (const std::optional<Command> &item : layout)
            captions.append(item ? commandInfo(*item).caption : QStringLiteral("|"));
        QCOMPARE(captions,
                 (QStringList{"Новая конфигурация", "Выбрать объект...", "|", "Открыть файл...", "Сохранить в файл...",
                              "|", "Печать...", "|", "Считать конфигурацию", "Запись конфигурации", "|",
                              "Считать журнал событий", "|", "Журнал событий", "Конфигурация прибора"}));
        // Everything on the tool bar has its hint.
        for (const std::optional<Command> &item : layout)
            if (item)
                QVERIFY2(!commandInfo(*item).hint.isEmpty(), qPrintable(commandInfo(*item).caption));
    }

    // Ids are gathered in a set as the table is walked. An empty id fails with the caption, and a
    // repeated id fails with the id itself. The icon check then covers only the tool bar's
    // commands, not separators.
    void objectNamesAndIcons()
    {
        // Tests and UI automation find an action (and its tool button) by
        // its object name: each one present and no two alike. The tool bar
        // shows icons only, so a command there without an icon would be a
        // blank button.
        QSet<QString> ids;
        for (const CommandInfo &info : commandTable()) {
            QVERIFY2(!info.id.isEmpty(), qPrintable(info.caption));
            QVERIFY2(!ids.contains(info.id), qPrintable(info.id));
            ids.insert(info.id);
        }
        for (const std::optional<Command> &item : toolBarLayout())
            if (item)
                QVERIFY2(!commandInfo(*item).styleIcon.isEmpty(), qPrintable(commandInfo(*item).caption));
    }

    // Both view toggles must be checkable. Only the configuration view starts checked, which
    // matches the window opening on the configuration.
    void viewTogglesStartInTheConfigurationView()
    {
        QVERIFY(commandInfo(Command::ConfigurationView).checkable);
        QVERIFY(commandInfo(Command::ConfigurationView).checkedAtStart);
        QVERIFY(commandInfo(Command::EventLogView).checkable);
        QVERIFY(!commandInfo(Command::EventLogView).checkedAtStart);
    }

    // helpMessage must compare equal to the infoMessage built from these two strings.
    void messages()
    {
        QCOMPARE(helpMessage(), infoMessage("Справка будет подготовлена в следующей версии.", "Информация"));
    }
};

// Builds main with a QCoreApplication only, so none of these checks needs a GUI application. The
// .moc include follows because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(CommandStatesTest)
#include "tst_command_states.moc"
