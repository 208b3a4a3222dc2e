// The configuration as sections of rows: spot checks of the rows of a small
// configuration in the pages' texts, passwords masked and shown, and the
// tree node each row opens.

#include "app/configuration_sections.h"
#include "support/small_configuration.h"

#include <QtTest>

namespace {

// Linear search that returns the first section whose id matches, or null when none does. The
// pointer points into the caller's list, so that list must outlive it.
const ConfigurationSection *findSection(const QList<ConfigurationSection> &sections, const QString &id)
{
    for (const ConfigurationSection &s : sections)
        if (s.id == id)
            return &s;
    return nullptr;
}

// Same search over one section's rows by key. It returns the first match, which is why
// sectionsAreWhole requires keys to be unique within a section.
const SectionRow *findRow(const ConfigurationSection &section, const QString &key)
{
    for (const SectionRow &row : section.rows)
        if (row.key == key)
            return &row;
    return nullptr;
}

// "Разделы/Раздел 3/Зона 5": the node's texts below the root.
QString nodePath(const NavigationTree::Node *node)
{
    // Collects the node texts from the given node up to, but not including, the top node. The top
    // node is the one whose parent is null.
    QStringList texts;
    // Each step prepends, so the path reads top-down. For Зона 5 under Раздел 3 under Разделы, the
    // result is "Разделы/Раздел 3/Зона 5".
    for (; node && node->parent; node = node->parent)
        texts.prepend(node->text);
    // When the loop collected nothing and the node is non-null, the node itself has no parent, so
    // its own text is returned. A null node gives an empty string.
    return texts.isEmpty() && node ? node->text : texts.join(QLatin1Char('/'));
}

} // namespace

// Most tests read one configuration, built once in initTestCase. The tests that change bytes or
// partitions build their own copy, so the shared one stays as built for every other test.
class ConfigurationSectionsTest : public QObject
{
    Q_OBJECT

private:
    // Filled by buildSmallConfiguration before the first test and never modified afterwards. Each
    // test calls configurationSections on its view afresh.
    SmallConfiguration small_;

    // The cell's text, "<нет строки>" when the row is missing.
    QString cellText(const QList<ConfigurationSection> &sections, const QString &id, const QString &key,
                     const QString &column)
    {
        // Each missing lookup gets its own marker, so a failed comparison shows whether the
        // section, the row or the column was absent. The data rows expect only the row marker.
        const ConfigurationSection *s = findSection(sections, id);
        if (!s)
            return QStringLiteral("<нет раздела>");
        const SectionRow *row = findRow(*s, key);
        if (!row)
            return QStringLiteral("<нет строки>");
        // A column is found by its header text, matched exactly, and that index is used into the
        // row's cells. This works because sectionsAreWhole checks that every row has one cell per
        // column.
        const qsizetype c = s->columns.indexOf(column);
        if (c < 0)
            return QStringLiteral("<нет столбца>");
        // QList::value returns a default-constructed cell, with empty text, for an index out of
        // range.
        return row->cells.value(c).text;
    }

private Q_SLOTS:
    // Runs once before all test functions.
    void initTestCase() { buildSmallConfiguration(small_); }

    // Checks the shape of every section. Each must have a title and a key column, no two rows in
    // it may share a key, and every row needs exactly as many cells as there are columns. The 14
    // section ids must come in exactly the listed order.
    void sectionsAreWhole()
    {
        const QList<ConfigurationSection> sections = configurationSections(small_.view());
        QStringList ids;
        for (const ConfigurationSection &s : sections) {
            ids << s.id;
            // The failure message names the section id, so a failure points at the section that is
            // missing a title or key column.
            QVERIFY2(!s.title.isEmpty() && !s.keyColumn.isEmpty(), qPrintable(s.id));
            QSet<QString> keys;
            for (const SectionRow &row : s.rows) {
                // A duplicate key would hide the second row from findRow, so it fails here with
                // both the section and the key in the message.
                QVERIFY2(!keys.contains(row.key), qPrintable(s.id + u' ' + row.key));
                keys.insert(row.key);
                QCOMPARE(row.cells.size(), s.columns.size());
            }
        }
        // QStringList comparison is order-sensitive, so reordering the sections fails this check
        // even with the same ids.
        QCOMPARE(ids, (QStringList{"description", "composition", "access", "zones", "partitions", "users", "relays",
                                   "algorithms", "zoneLists", "general", "dialler", "radioExpanders", "radioDetectors",
                                   "networkUnit"}));
    }

    void cells_data()
    {
        // Each data row names a section id, a row key, a column header and the expected cell text.
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        // Expected for rows that must not exist at all, such as modules that are not fitted or
        // unused items. This is distinct from an existing row with an empty cell.
        const QString missing = QStringLiteral("<нет строки>");
        const auto row
            = [](const char *name, const char *section, const char *key, const char *column, const QString &text) {
                  QTest::newRow(name) << QString::fromUtf8(section) << QString::fromUtf8(key)
                                      << QString::fromUtf8(column) << text;
              };
        row("object name", "description", "Наименование объекта", "Значение", "СКЛАД №2");
        row("empty description line", "description", "Примечание", "Значение", "");
        row("keypads", "composition", "ГН-2", "Адреса", "1, 3");
        row("keypad group caption", "composition", "ГН-2", "Состав", "Список ГН-2 в приборе");
        row("reader present", "composition", "Считыватель ГН-1", "Состав", "Устройство пост/снятия на ГН-1");
        row("radio detectors", "composition", "Список радиоканальных извещателей", "Адреса", "20");
        // An absent module gets no row, while fitted keypads list their addresses joined by ", ".
        row("absent module", "composition", "ГН-6", "Адреса", missing);
        row("keypad partitions", "access", "ГН-2: Адрес 1", "Разделы", "3");
        row("keypad without partitions", "access", "ГН-2: Адрес 3", "Разделы", "");
        row("reader type", "access", "Считыватель ГН-1", "Тип считывателя", "Ольвек-Р");
        row("zone type", "zones", "Зона 5", "Тип зоны", "Немедленной тревоги");
        row("zone loop", "zones", "Зона 5", "Тип шлейфа", "Адресный");
        // An option that is off in an active zone shows a dash string, whereas the same option of
        // a zone that is switched off is empty.
        row("zone option off", "zones", "Зона 5", "Перекресная", "------------");
        row("zone delay header", "zones", "Зона 5", "Задержка на вход-выход", "");
        row("zone partitions", "zones", "Зона 5", "Разделы", "3");
        row("fire zone loop", "zones", "Зона 70", "Тип шлейфа", "С окон. резистором");
        row("fire zone not excludable", "zones", "Зона 70", "Не исключаемая", "Включено");
        row("provided zone switched off", "zones", "Зона 1", "Тип зоны", "Выключена");
        row("option of a zone switched off", "zones", "Зона 1", "Перекресная", "");
        row("zone of a radio detector", "zones", "Зона 20", "Тип зоны", "Выключена");
        // A zone that is neither used nor provided has no row, but a zone that is switched off
        // still has one.
        row("unused zone", "zones", "Зона 40", "Тип зоны", missing);
        row("partition text", "partitions", "Раздел 3", "Текстовое описание", "ВХОД");
        row("partition zones", "partitions", "Раздел 3", "Зоны", "5, 70");
        row("partition account", "partitions", "Раздел 3", "Идентификатор Ademco на раздел", "4003");
        row("partition of a user only", "partitions", "Раздел 2", "Зоны", "");
        row("unused partition", "partitions", "Раздел 4", "Зоны", missing);
        // Consecutive partitions are collapsed into a range written with an en dash: partitions 1,
        // 2 and 3 become "1–3".
        row("user partitions as a range", "users", "Пользователь 11", "Разделы", "1–3");
        row("user right", "users", "Пользователь 12", "Постановка на охрану", "X");
        row("user right not given", "users", "Пользователь 12", "Снятие с охраны", "");
        // A user without a password produces no row in the users section.
        row("user without password", "users", "Пользователь 1", "Разделы", missing);
        row("relay output", "relays", "Строка 2", "Реле", "ГН-1 Реле 1");
        row("relay algorithm", "relays", "Строка 2", "Алгоритм", "Алгоритм 4");
        row("relay object", "relays", "Строка 2", "Объект", "Раздел 3");
        row("relay status", "relays", "Строка 2", "Состояние", "Раздел задан");
        row("unused relay line", "relays", "Строка 1", "Реле", missing);
        row("algorithm type", "algorithms", "Алгоритм 4", "Тип алгоритма", "По событиям с Т5");
        row("algorithm source", "algorithms", "Алгоритм 4", "Источник событий", "Раздел");
        row("algorithm events", "algorithms", "Алгоритм 4", "Сп. событий вкл. реле", "Пожар в зоне");
        // Empty event lists are shown with the text "Список пуст" rather than an empty cell.
        row("algorithm empty list", "algorithms", "Алгоритм 4", "Сп. событий выкл. реле", "Список пуст");
        row("unused algorithm", "algorithms", "Алгоритм 1", "Тип алгоритма", missing);
        row("zone list", "zoneLists", "Список зон 6", "Зоны", "9");
        row("empty zone list", "zoneLists", "Список зон 1", "Зоны", missing);
        row("timer", "general", "На проход Т3, с", "Значение", "30");
        row("siren choice", "general", "Число срабатывания", "Значение", "без ограничений");
        row("siren flag", "general", "Разрешить инверсную работу", "Значение", "Выключено");
        row("quoted caption", "general", "Инд. \"ОХРАНА\" после передачи", "Значение", "Выключено");
        row("tamper control", "general", "Контроль саботажа блоков", "Значение", "Велнар ГН-1");
        row("dialler phone", "dialler", "Номера для дозвона 1", "Значение", "123");
        row("dialler account", "dialler", "Идентификатор Ademco", "Значение", "4046");
        row("dialler exclusions", "dialler", "Искл. извещ.", "Значение", "Список пуст");
        row("network number", "radioExpanders", "ГН-4.2 с адресом 2", "Номер сети", "7");
        // The header is matched character for character against the section's columns, so its
        // spacing must stay as written here.
        row("frequency letter", "radioExpanders", "ГН-4.2 с адресом 2", "Номер  частотной литеры", "1");
        row("routers", "radioExpanders", "ГН-4.2 с адресом 2", "Радиоканальные роутеры", "3");
        row("absent expander", "radioExpanders", "ГН-4.2 с адресом 1", "Номер сети", missing);
        row("radio period", "radioDetectors", "Адрес 20", "Период выхода в эфир", "10 сек");
        row("ГН-12 mode", "networkUnit", "Режим работы ГН-12", "Значение", "Автодозвон (только для ГН-12 исп.2)");
        row("ГН-12 line", "networkUnit", "Абонентская линия 2, Тип набора номера", "Значение", "Тоновый");
    }
    // The sections are rebuilt for each data row from the shared configuration, with default
    // options.
    void cells()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, column);
        QFETCH(QString, text);
        QCOMPARE(cellText(configurationSections(small_.view()), section, key, column), text);
    }

    void membersAndNames()
    {
        // Kept as a named local because the row pointers below point into this list.
        const QList<ConfigurationSection> sections = configurationSections(small_.view());
        const SectionRow *partition
            = findRow(*findSection(sections, QStringLiteral("partitions")), QStringLiteral("Раздел 3"));
        QVERIFY(partition);
        // Besides its text, a list cell carries the numbers as an optional list. Column 1 of
        // Раздел 3 holds zones {5, 70}, matching its text "5, 70".
        QCOMPARE(partition->cells.at(1).members, std::optional<QList<int>>(QList<int>{5, 70}));
        const SectionRow *algorithm
            = findRow(*findSection(sections, QStringLiteral("algorithms")), QStringLiteral("Алгоритм 4"));
        QVERIFY(algorithm);
        // Column 2 of Алгоритм 4 holds event 4, and memberTexts holds the matching name in the
        // same order.
        QCOMPARE(algorithm->cells.at(2).members, std::optional<QList<int>>(QList<int>{4}));
        QCOMPARE(algorithm->cells.at(2).memberTexts, QStringList{QStringLiteral("Пожар в зоне")});
        // An empty list is still a set: adding an event to it is told as such.
        QCOMPARE(algorithm->cells.at(3).members, std::optional<QList<int>>(QList<int>{}));
    }

    // The panel keeps the partitions of a keypad or ГН-8 that is not fitted;
    // they are listed, an absent device without any is not.
    void absentDevicesKeepingPartitions_data()
    {
        // The key is the access row; the text is its Разделы cell, or the row marker when no row
        // is expected.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("absent keypad with partitions") << "ГН-2: Адрес 5"
                                                       << "7";
        QTest::newRow("absent ГН-8 with partitions") << "ГН-8: Адрес 2"
                                                     << "1, 2";
        QTest::newRow("absent keypad without partitions") << "ГН-2: Адрес 2"
                                                          << "<нет строки>";
        QTest::newRow("fitted keypad") << "ГН-2: Адрес 1"
                                       << "3";
    }
    // Builds its own configuration because it adds partitions to devices that are not fitted.
    void absentDevicesKeepingPartitions()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        SmallConfiguration s;
        buildSmallConfiguration(s);
        // Index 4 is the keypad at address 5, so it shows up as "ГН-2: Адрес 5" with partitions
        // "7".
        s.config.KeypadPartitions[4] = PartitionSet{7};
        // Index 1 is the ГН-8 at address 2. Its set {1, 2} appears as "1, 2".
        s.config.ArmingDevicePartitions[1] = PartitionSet{1, 2};
        QCOMPARE(cellText(configurationSections(s.view()), QStringLiteral("access"), key, QStringLiteral("Разделы")),
                 text);
    }

    void passwords_data()
    {
        // The show flag is copied into SectionOptions::showPasswords; the rest locates the cell.
        QTest::addColumn<bool>("show");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        // Masking always gives four stars, whatever the length: the four-digit user password, the
        // six-digit installer password and the fourteen-character card all read "****".
        QTest::newRow("user password masked") << false << "users"
                                              << "Пользователь 12"
                                              << "Пароль"
                                              << "****";
        QTest::newRow("user password shown") << true << "users"
                                             << "Пользователь 12"
                                             << "Пароль"
                                             << "1234";
        QTest::newRow("card masked") << false << "users"
                                     << "Пользователь 12"
                                     << "Код доступа"
                                     << "****";
        QTest::newRow("card shown") << true << "users"
                                    << "Пользователь 12"
                                    << "Код доступа"
                                    << "00112233AABBCC";
        // A user without a card keeps an empty cell even when masked, so the mask never suggests a
        // value that isn't there.
        QTest::newRow("no card") << false << "users"
                                 << "Пользователь 11"
                                 << "Код доступа"
                                 << "";
        QTest::newRow("installer password masked") << false << "description"
                                                   << "Пароль установщика"
                                                   << "Значение"
                                                   << "****";
        QTest::newRow("installer password shown") << true << "description"
                                                  << "Пароль установщика"
                                                  << "Значение"
                                                  << "123456";
    }
    void passwords()
    {
        QFETCH(bool, show);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, column);
        QFETCH(QString, text);
        // Only showPasswords is set; every other option keeps its default.
        SectionOptions options;
        options.showPasswords = show;
        QCOMPARE(cellText(configurationSections(small_.view(), options), section, key, column), text);
    }

    // Erases the three installer password bytes to 0xFF in a private copy. The description row
    // must then read "не задан" rather than showing digits.
    void unsetInstallerPassword()
    {
        SmallConfiguration s;
        buildSmallConfiguration(s);
        for (int i = 0; i < 3; ++i)
            s.image[ConfigurationImage::InstallerPasswordOffset + i] = 0xFF;
        QCOMPARE(cellText(configurationSections(s.view()), QStringLiteral("description"),
                          QStringLiteral("Пароль установщика"), QStringLiteral("Значение")),
                 QStringLiteral("не задан"));
    }

    // Each row names the node path that its target opens, as built by nodePath.
    void targets_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("node");
        QTest::newRow("zone in a partition") << "zones"
                                             << "Зона 5"
                                             << "Разделы/Раздел 3/Зона 5";
        // Rows without a node of their own fall back to an enclosing page. Зона 1, a zone that is
        // switched off, opens "Конфигурация зон"; a partition without zones opens "Разделы"; relay
        // lines open "Работа реле".
        QTest::newRow("zone without a node") << "zones"
                                             << "Зона 1"
                                             << "Конфигурация зон";
        QTest::newRow("partition") << "partitions"
                                   << "Раздел 3"
                                   << "Разделы/Раздел 3";
        QTest::newRow("partition without zones") << "partitions"
                                                 << "Раздел 2"
                                                 << "Разделы";
        QTest::newRow("user") << "users"
                              << "Пользователь 12"
                              << "Пользователи/Пользователь 12";
        QTest::newRow("algorithm") << "algorithms"
                                   << "Алгоритм 4"
                                   << "Алгоритмы работы реле/Алгоритм 4";
        QTest::newRow("relay line") << "relays"
                                    << "Строка 2"
                                    << "Работа реле";
        QTest::newRow("zone list") << "zoneLists"
                                   << "Список зон 6"
                                   << "Списки зон/Список зон 6";
        QTest::newRow("keypad address") << "access"
                                        << "ГН-2: Адрес 3"
                                        << "Состав прибора/ГН-2/Адрес 3";
        QTest::newRow("module group") << "composition"
                                      << "ГН-4.2"
                                      << "Состав прибора/ГН-4.2";
        QTest::newRow("radio detector") << "radioDetectors"
                                        << "Адрес 20"
                                        << "Состав прибора/Список радиоканальных извещателей/Адрес 20";
        // Rows whose target is a node without a parent yield that node's own text from nodePath.
        QTest::newRow("general page") << "general"
                                      << "На проход Т3, с"
                                      << "ППКОП Велнар-А";
        QTest::newRow("object description") << "description"
                                            << "Адрес объекта"
                                            << "ППКОП Велнар-А";
        QTest::newRow("dialler page without a node") << "dialler"
                                                     << "Искл. извещ."
                                                     << "Состав прибора";
    }
    // The row's target is resolved through sectionTargetNode against the shared tree, then turned
    // into a path for the comparison.
    void targets()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, node);
        const QList<ConfigurationSection> sections = configurationSections(small_.view());
        const ConfigurationSection *s = findSection(sections, section);
        QVERIFY(s);
        const SectionRow *row = findRow(*s, key);
        QVERIFY(row);
        QCOMPARE(nodePath(sectionTargetNode(small_.tree, row->target)), node);
    }
};

// Generates a main that runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(ConfigurationSectionsTest)
#include "tst_configuration_sections.moc"
