// What the composition pages show: the module kinds of each page with their
// captions, the page links and their enabling, the ГН-4.2 and reader
// settings, the two flag lists of the general page.

#include "editors/composition_pages.h"
#include "model/captions.h"

#include <QtTest>

namespace {

// Bundles one configuration with its navigation tree, so that set() always passes the same pair to
// setModulePresent, the call the page uses to tick a module's box. It returns that call's success
// flag, and the tests wrap it in QVERIFY so that a refused change fails at once.
struct Fixture {
    Configuration config;
    NavigationTree tree;

    bool set(ModuleKind kind, int address, bool on = true) { return setModulePresent(config, tree, kind, address, on); }
};

// Turns each link into one string, "caption -> target", and appends " (off)" when the link is
// disabled. A disabled link to page 2 therefore reads "Извещатели -> 2 (off)". This lets a page's
// whole link list be compared with a single QStringList.
QStringList linkCaptions(const QList<PageLink> &links)
{
    QStringList captions;
    for (const PageLink &l : links)
        captions << l.caption + QStringLiteral(" -> ") + QString::number(int(l.target))
                        + (l.enabled ? QString() : QStringLiteral(" (off)"));
    return captions;
}

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name without that suffix.
class CompositionPagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every kind stands on exactly one page, and its tree nodes (other than
    // the ГН-2 and ГН-8 partition pages, the reader's page and the radio
    // detector settings) lead to the page with its boxes.
    void everyKindOnOnePage_data()
    {
        // The kind and page are carried as int columns and cast back to the enums in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        // The rows are grouped by the page moduleBoxPage must return: the kinds on page 0 come
        // first, then the addressable detectors on page 2, then three kinds on page 18, and the
        // dialler and radio detectors last.
        QTest::newRow("ГН-2") << int(ModuleKind::Keypad) << 0 << QStringLiteral("Список ГН-2 в приборе");
        QTest::newRow("ГН-3") << int(ModuleKind::LoopExpanderEx) << 0 << QStringLiteral("Список ГН-3 (ЕХ) в приборе");
        QTest::newRow("ГН-6") << int(ModuleKind::IndicationUnit) << 0 << QStringLiteral("Список ГН-6 в приборе");
        QTest::newRow("ГН-5") << int(ModuleKind::RelayUnit) << 0 << QStringLiteral("Список ГН-5 в приборе");
        QTest::newRow("ГН-13") << int(ModuleKind::AddressableLoopModule) << 0
                               << QStringLiteral("Наличие ГН-13 в приборе");
        QTest::newRow("ГН-11") << int(ModuleKind::OutputUnit) << 0 << QStringLiteral("Список ГН-11 в приборе");
        QTest::newRow("ГН-7") << int(ModuleKind::PowerUnit) << 0 << QStringLiteral("Список ГН-7 в приборе");
        QTest::newRow("addressable") << int(ModuleKind::AddressableDetector) << 2
                                     << QStringLiteral("Список адресных извещателей в приборе");
        QTest::newRow("ГН-8") << int(ModuleKind::ArmingDevice) << 18 << QStringLiteral("Список ГН-8 в приборе");
        QTest::newRow("ГН-4.2") << int(ModuleKind::RadioExpander) << 18 << QStringLiteral("Список ГН-4.2 в приборе");
        QTest::newRow("reader") << int(ModuleKind::CentralReader) << 18
                                << QStringLiteral("Устройство пост/снятия на ГН-1");
        QTest::newRow("ГН-9") << int(ModuleKind::Dialler) << 24 << QStringLiteral("Список ГН-9 в приборе");
        // The leading and trailing spaces belong to the expected caption, because QCOMPARE matches
        // the string exactly.
        QTest::newRow("radio") << int(ModuleKind::RadioDetector) << 25
                               << QStringLiteral(" Список радиоканальных извещателей ");
    }
    void everyKindOnOnePage()
    {
        QFETCH(int, kind);
        QFETCH(int, page);
        QFETCH(QString, caption);
        const auto k = ModuleKind(kind);
        QCOMPARE(int(moduleBoxPage(k)), page);
        QCOMPARE(moduleGroupCaption(k), caption);
        // Counts how often the kind appears across all PageCount pages. A kind listed on two
        // pages, or on none, gives a total other than 1.
        int pagesWithKind = 0;
        for (int p = 0; p < PageCount; ++p)
            pagesWithKind += pageModuleKinds(Page(p)).count(k);
        QCOMPARE(pagesWithKind, 1);
        const Page group = moduleGroupPage(k);
        if (k != ModuleKind::Keypad && k != ModuleKind::ArmingDevice && k != ModuleKind::CentralReader)
            QCOMPARE(int(group), page);
        // An empty Configuration still yields one box per address, so the box count does not
        // depend on which modules are present.
        QCOMPARE(moduleBoxes(Configuration{}, k).size(), moduleAddressCount(k));
    }

    void singleBoxCaptions()
    {
        // ГН-13 and the reader each have a single box with its own caption. Multi-address kinds
        // name box i "Адрес i+1"; for example, index 1 of the dialler is "Адрес 2".
        QCOMPARE(moduleBoxes(Configuration{}, ModuleKind::AddressableLoopModule).at(0).caption,
                 QStringLiteral("Вкл/Выкл"));
        QCOMPARE(moduleBoxes(Configuration{}, ModuleKind::CentralReader).at(0).caption,
                 QStringLiteral("Разрешить пост/снятие"));
        QCOMPARE(moduleBoxes(Configuration{}, ModuleKind::Dialler).at(1).caption, QStringLiteral("Адрес 2"));
    }

    // The boxes follow the ГН-3/ГН-11 exclusivity and ГН-13.
    void boxesFollowExclusivity()
    {
        Fixture f;
        // With ГН-11 at address 2, the ГН-3 box for address 1 is expected to be both unticked and
        // disabled, while the box for address 2 stays enabled.
        QVERIFY(f.set(ModuleKind::OutputUnit, 2));
        CheckBoxViews gn3 = moduleBoxes(f.config, ModuleKind::LoopExpanderEx);
        QCOMPARE(gn3.at(0), (CheckBoxView{QStringLiteral("Адрес 1"), false, false}));
        QVERIFY(gn3.at(1).enabled);
        // After ГН-13 is switched on at address 1, the ГН-3 box for address 1 is expected to be
        // enabled and the box at index 2 (address 3) disabled. The addressable detector box at
        // index 63 (address 64) is expected to be enabled.
        QVERIFY(f.set(ModuleKind::AddressableLoopModule, 1));
        gn3 = moduleBoxes(f.config, ModuleKind::LoopExpanderEx);
        QVERIFY(gn3.at(0).enabled);
        QVERIFY(!gn3.at(2).enabled);
        QVERIFY(moduleBoxes(f.config, ModuleKind::AddressableDetector).at(63).enabled);
    }

    void pageLinks_data()
    {
        // Each row holds the expected link strings twice: once for a bare configuration, and once
        // after ГН-13 and ГН-4.2 are switched on in the test body.
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("without");
        QTest::addColumn<QStringList>("withModules");
        // The previous/next captions already end in " -> ", so each row only appends the target
        // page number.
        const QString prev = QStringLiteral("<--- Предыдущая страница -> ");
        const QString next = QStringLiteral("Следующая страница ---> -> ");
        // Page 0's link to the detectors page stays disabled until ГН-13 is present; its next link
        // always leads to page 18.
        QTest::newRow("0") << 0 << QStringList{QStringLiteral("Извещатели -> 2 (off)"), next + QStringLiteral("18")}
                           << QStringList{QStringLiteral("Извещатели -> 2"), next + QStringLiteral("18")};
        // Both radio links on page 18 stay disabled until a radio expander is present.
        QTest::newRow("18") << 18
                            << QStringList{prev + QStringLiteral("0"),
                                           QStringLiteral("Радиоканальные извещатели -> 25 (off)"),
                                           QStringLiteral("Радиоканальные роутеры -> 27 (off)"),
                                           next + QStringLiteral("24")}
                            << QStringList{prev + QStringLiteral("0"),
                                           QStringLiteral("Радиоканальные извещатели -> 25"),
                                           QStringLiteral("Радиоканальные роутеры -> 27"), next + QStringLiteral("24")};
        // The main pages form the chain 0, 18, 24, 28, 29. Page 29 is last, so it has only a
        // previous link.
        QTest::newRow("24") << 24 << QStringList{prev + QStringLiteral("18"), next + QStringLiteral("28")}
                            << QStringList{prev + QStringLiteral("18"), next + QStringLiteral("28")};
        QTest::newRow("28") << 28 << QStringList{prev + QStringLiteral("24"), next + QStringLiteral("29")}
                            << QStringList{prev + QStringLiteral("24"), next + QStringLiteral("29")};
        QTest::newRow("29") << 29 << QStringList{prev + QStringLiteral("28")}
                            << QStringList{prev + QStringLiteral("28")};
        // Sub-pages 2 and 27 link back only to the page that opens them, and page 13 has no links.
        QTest::newRow("2 back to 0") << 2 << QStringList{prev + QStringLiteral("0")}
                                     << QStringList{prev + QStringLiteral("0")};
        QTest::newRow("27 back to 18") << 27 << QStringList{prev + QStringLiteral("18")}
                                       << QStringList{prev + QStringLiteral("18")};
        QTest::newRow("13 none") << 13 << QStringList{} << QStringList{};
    }
    void pageLinks()
    {
        QFETCH(int, page);
        QFETCH(QStringList, without);
        QFETCH(QStringList, withModules);
        Fixture f;
        // The leading :: is required because, inside this class, the name pageLinks refers to the
        // test slot, which hides the free function.
        QCOMPARE(linkCaptions(::pageLinks(f.config, Page(page))), without);
        QVERIFY(f.set(ModuleKind::AddressableLoopModule, 1));
        // ГН-13 enables the detectors link and ГН-4.2 enables the radio links. Pages whose rows
        // are identical in both columns must not change.
        QVERIFY(f.set(ModuleKind::RadioExpander, 4));
        QCOMPARE(linkCaptions(::pageLinks(f.config, Page(page))), withModules);
    }

    void radioExpanderSettings_data()
    {
        // "shown" is the text the setter returns for the field; it is empty when the input is
        // refused. "stored" is the value left in the expander record afterwards.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        // An input of 300, empty or 0 is accepted but shown and stored as 1. An input of 1 to 255
        // is kept as typed.
        QTest::newRow("300") << QStringLiteral("300") << QStringLiteral("1") << 1;
        QTest::newRow("empty") << QString() << QStringLiteral("1") << 1;
        QTest::newRow("0") << QStringLiteral("0") << QStringLiteral("1") << 1;
        QTest::newRow("255") << QStringLiteral("255") << QStringLiteral("255") << 255;
        QTest::newRow("17") << QStringLiteral("17") << QStringLiteral("17") << 17;
        // A refused input returns empty text and leaves the preset 9 in place.
        QTest::newRow("letters refused") << QStringLiteral("1a") << QString() << 9;
        QTest::newRow("four digits refused") << QStringLiteral("1000") << QString() << 9;
    }
    void radioExpanderSettings()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        Fixture f;
        // Index 2 is expander 3, because the record index is the address minus one. The value 9
        // makes a refused entry visible, since refusal leaves it unchanged.
        f.config.RadioExpanders[2].NetworkNumber = 9;
        // Absent: the fields are disabled and refuse.
        QCOMPARE(setRadioExpanderNetworkNumber(f.config, 3, QStringLiteral("5")), QString());
        QVERIFY(!setRadioExpanderLetter(f.config, 3, 2));
        QVERIFY(!radioExpanderFields(f.config, 3).enabled);
        QVERIFY(f.set(ModuleKind::RadioExpander, 3));
        // The expander is now present, so the row's input goes through the setter's checks.
        QCOMPARE(setRadioExpanderNetworkNumber(f.config, 3, typed), shown);
        QCOMPARE(f.config.RadioExpanders[2].NetworkNumber, stored);
        // Letter 4 is accepted and letter 5 refused. The fields then report letter 3 after the
        // accepted 4.
        QVERIFY(setRadioExpanderLetter(f.config, 3, 4));
        QVERIFY(!setRadioExpanderLetter(f.config, 3, 5));
        const RadioExpanderFields fields = radioExpanderFields(f.config, 3);
        QCOMPARE(fields.letter, 3);
        // The field shows the stored number as text; for example, it reads "9" after a refusal.
        QCOMPARE(fields.network, QString::number(stored));
        QVERIFY(fields.enabled);
        // Expander 2's record keeps its letter of 1, so a write to expander 3 must not touch its
        // neighbour.
        QCOMPARE(f.config.RadioExpanders[1].FrequencyLetter, 1);
    }

    void readerTypeOnlyWhileEnabled()
    {
        Fixture f;
        // While the reader is disabled the setter refuses the change, and the type stays at
        // OlvekR.
        QVERIFY(!setReaderType(f.config, ReaderType::Universal));
        QCOMPARE(f.config.Reader.Type, ReaderType::OlvekR);
        QVERIFY(f.set(ModuleKind::CentralReader, 1));
        QVERIFY(setReaderType(f.config, ReaderType::Universal));
        QCOMPARE(f.config.Reader.Type, ReaderType::Universal);
        // Unchecking keeps the type, as the panel keeps it.
        QVERIFY(f.set(ModuleKind::CentralReader, 1, false));
        QCOMPARE(f.config.Reader.Type, ReaderType::Universal);
    }

    void flagDialogs()
    {
        Configuration config;
        // The general page offers 16 system keypad boxes and 11 sabotage boxes, each captioned by
        // its position.
        QCOMPARE(systemKeypadBoxes(config).size(), 16);
        QCOMPARE(systemKeypadBoxes(config).at(15).caption, QStringLiteral("Клавиатура 16"));
        QCOMPARE(systemKeypadsHint(), QStringLiteral("Выводят сообщения о состоянии системных блоков"));
        QCOMPARE(sabotageControlBoxes(config).size(), 11);
        QCOMPARE(sabotageControlBoxes(config).at(10).caption, QStringLiteral("Велнар ГН-12 (исп.2)"));

        // The setters take a zero-based index but store one-based numbers, so index 15 stores
        // keypad 16.
        setSystemKeypad(config, 15, true);
        setSystemKeypad(config, 16, true); // no 17th keypad
        // Index 9 stores sabotage entry 10, which sabotageControlled reports as ГН-11. An index of
        // -1 must leave the set unchanged.
        setSabotageControl(config, 9, true);
        setSabotageControl(config, -1, true);
        QCOMPARE(config.Composition.SystemKeypads.toList(), QList<int>{16});
        QVERIFY(config.Composition.sabotageControlled(SabotageKind::Gn11));
        QCOMPARE(config.Composition.SabotageControl.toList(), QList<int>{10});
        QVERIFY(systemKeypadBoxes(config).at(15).checked);
        QVERIFY(sabotageControlBoxes(config).at(9).checked);
        // Clearing index 9 removes entry 10, which leaves the set empty.
        setSabotageControl(config, 9, false);
        QVERIFY(config.Composition.SabotageControl.isEmpty());
    }
};

// QTEST_GUILESS_MAIN builds main() on a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(CompositionPagesTest)
#include "tst_composition_pages.moc"
