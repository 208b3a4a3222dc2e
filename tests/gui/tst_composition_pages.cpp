// The composition pages as the installer sees them: which boxes are enabled
// and checked after each click, the tree's category and "Адрес" nodes, the
// ГН-4.2 settings and the page links.

#include "comp_page_fixture.h"

#include "pages/composition_page.h"
#include "pages/detector_list_page.h"
#include "pages/dialler_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

// Each test builds its own CompPageFixture and pages, so nothing carries over between tests or
// data rows except what the fixture itself makes.
class CompositionPagesGuiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Clicks on page 0, then the boxes that must be checked, the boxes that
    // must be disabled among those named, and the composition tree.
    void exclusivityAndGn13_data()
    {
        // The clicks are applied in order, so a name listed twice toggles its box back: in the
        // third row gn11Box2 is clicked on and then off, which leaves only gn11Box1 checked.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("checked");
        // These are boxes that must be disabled. Other boxes may be disabled too, because the test
        // checks this list only as a subset of the gn3 and gn11 boxes it finds disabled.
        QTest::addColumn<QStringList>("disabled");
        // The expected compositionNodes texts, compared as a whole list in the fixture's order.
        QTest::addColumn<QStringList>("tree");
        QTest::newRow("ГН-11 2 blocks ГН-3 1")
            << QStringList{"gn11Box2"} << QStringList{"gn11Box2"} << QStringList{"gn3Box1"}
            << QStringList{QStringLiteral("ГН-11: Адрес 2")};
        QTest::newRow("ГН-3 1 blocks ГН-11 1 and 2")
            << QStringList{"gn3Box1"} << QStringList{"gn3Box1"} << QStringList{"gn11Box1", "gn11Box2"}
            << QStringList{QStringLiteral("ГН-3: Адрес 1")};
        QTest::newRow("ГН-11 1 and 2 off frees ГН-3 1")
            << QStringList{"gn11Box1", "gn11Box2", "gn11Box2"} << QStringList{"gn11Box1"} << QStringList{"gn3Box1"}
            << QStringList{QStringLiteral("ГН-11: Адрес 1")};
        // gn3Box5 is checked before ГН-13 goes on, and the row expects it unchecked afterwards
        // while gn3Box1 stays checked. Boxes 3, 5 and 10 of ГН-3 end disabled.
        QTest::newRow("ГН-13 on drops ГН-3 5, frees the partners")
            << QStringList{"gn3Box1", "gn3Box5", "gn13Box"} << QStringList{"gn3Box1", "gn13Box"}
            << QStringList{"gn3Box3", "gn3Box5", "gn3Box10"}
            << QStringList{QStringLiteral("ГН-3: Адрес 1"), QStringLiteral("ГН-13: ")};
        // ГН-13 is switched on and then off around the ГН-3 and ГН-11 clicks. The row expects
        // gn11Box2 checked and gn3Box1 unchecked and disabled.
        QTest::newRow("ГН-13 off: ГН-11 wins over ГН-3")
            << QStringList{"gn13Box", "gn3Box1", "gn11Box2", "gn13Box"} << QStringList{"gn11Box2"}
            << QStringList{"gn3Box1"} << QStringList{QStringLiteral("ГН-11: Адрес 2")};
        // Kinds that the gn3, gn11 and gn13 rules do not touch: all four stay checked, and the
        // expected tree texts follow the order of the clicks.
        QTest::newRow("every kind of page 0")
            << QStringList{"gn2Box16", "gn6Box4", "gn5Box1", "gn7Box3"}
            << QStringList{"gn2Box16", "gn6Box4", "gn5Box1", "gn7Box3"} << QStringList{}
            << QStringList{QStringLiteral("ГН-2: Адрес 16"), QStringLiteral("ГН-6: Адрес 4"),
                           QStringLiteral("ГН-5: Адрес 1"), QStringLiteral("ГН-7: Адрес 3")};
    }
    void exclusivityAndGn13()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, checked);
        QFETCH(QStringList, disabled);
        QFETCH(QStringList, tree);
        CompPageFixture f;
        auto *page = f.open<CompositionPage>(Page::Composition);
        QVERIFY(page);
        // Each box must be enabled when its turn comes, so a row cannot click through a box that
        // an earlier click disabled.
        for (const QString &name : clicks) {
            auto *box = findControl<QCheckBox>(page, name);
            QVERIFY2(box->isEnabled(), qPrintable(name));
            box->click();
        }
        QStringList shownChecked, shownDisabled;
        // findChildren with no name collects every check box of the page, so the checked set must
        // match exactly, not just include the expected boxes.
        for (QCheckBox *box : page->findChildren<QCheckBox *>()) {
            if (box->isChecked())
                shownChecked << box->objectName();
            // Only the gn3 and gn11 boxes are gathered as disabled, because these are the only
            // kinds the rows name in their disabled lists.
            if (!box->isEnabled() && (box->objectName().startsWith(u"gn3") || box->objectName().startsWith(u"gn11")))
                shownDisabled << box->objectName();
            // A disabled box is never shown checked.
            QVERIFY2(box->isEnabled() || !box->isChecked(), qPrintable(box->objectName()));
        }
        // Both lists are sorted because findChildren returns the boxes in child order, not in
        // click order.
        shownChecked.sort();
        checked.sort();
        QCOMPARE(shownChecked, checked);
        for (const QString &name : disabled)
            QVERIFY2(shownDisabled.contains(name), qPrintable(name));
        QCOMPARE(f.compositionNodes(), tree);
        // The AddressableDetectors link must be enabled exactly when the configuration reports an
        // addressable loop module present, whatever the row clicked.
        QCOMPARE(linkButton(page, Page::AddressableDetectors)->isEnabled(),
                 f.workspace.configuration().Composition.AddressableLoopModulePresent);
        // Every row clicks at least one box, so the workspace must report an edit.
        QVERIFY(f.workspace.isEdited());
    }

    // The addressable detectors through page 2 follow ГН-13: its range
    // buttons act on enabled boxes only; ГН-13 off removes all 64.
    void addressableDetectorsFollowGn13()
    {
        CompPageFixture f;
        auto *composition = f.open<CompositionPage>(Page::Composition);
        auto *detectors = f.open<DetectorListPage>(Page::AddressableDetectors);
        // Before any loop module exists, the range button runs with the fields as the page first
        // shows them. It must select nothing, because every detector box is disabled.
        findControl<QPushButton>(detectors, "selectRange")->click();
        QVERIFY(f.workspace.configuration().Composition.AddressableDetectors.isEmpty());
        QVERIFY(!moduleBox(detectors, ModuleKind::AddressableDetector, 1)->isEnabled());

        // Checking the loop module on page 0 enables the detector boxes on the other page, so the
        // range buttons have boxes to act on.
        moduleBox(composition, ModuleKind::AddressableLoopModule, 1)->click();
        linkButton(composition, Page::AddressableDetectors)->click();
        // shownPages must hold this one page and nothing else, so the link asks for its own target
        // exactly once.
        QCOMPARE(f.shownPages, QList<Page>{Page::AddressableDetectors});
        // The range 5 to 8 is inclusive: it gives four detectors, 5, 6, 7 and 8, and the tree
        // joins their addresses into one node.
        findControl<QLineEdit>(detectors, "rangeFrom")->setText(QStringLiteral("5"));
        findControl<QLineEdit>(detectors, "rangeTo")->setText(QStringLiteral("8"));
        findControl<QPushButton>(detectors, "selectRange")->click();
        QCOMPARE(f.workspace.configuration().Composition.AddressableDetectors.toList(), (QList<int>{5, 6, 7, 8}));
        QVERIFY(moduleBox(detectors, ModuleKind::AddressableDetector, 6)->isChecked());
        QVERIFY(f.compositionNodes().contains(
            QStringLiteral("Список адресных извещателей: Адрес 5, Адрес 6, Адрес 7, Адрес 8")));
        // Only rangeFrom changes, so the clear runs over 7 to 8 with the rangeTo left from before
        // and leaves 5 and 6.
        findControl<QLineEdit>(detectors, "rangeFrom")->setText(QStringLiteral("7"));
        findControl<QPushButton>(detectors, "clearRange")->click();
        QCOMPARE(f.workspace.configuration().Composition.AddressableDetectors.toList(), (QList<int>{5, 6}));

        // A second click unchecks the loop module. All detectors leave the configuration, their
        // boxes become unchecked and disabled, and the composition tree becomes empty.
        moduleBox(composition, ModuleKind::AddressableLoopModule, 1)->click();
        QVERIFY(f.workspace.configuration().Composition.AddressableDetectors.isEmpty());
        QVERIFY(!moduleBox(detectors, ModuleKind::AddressableDetector, 5)->isChecked());
        QVERIFY(!moduleBox(detectors, ModuleKind::AddressableDetector, 5)->isEnabled());
        QCOMPARE(f.compositionNodes(), QStringList{});
    }

    // Removing the last ГН-4.2 disables the radio buttons and clears the
    // radio detectors; removing one of two keeps them. The expander's
    // fields follow its box, and "Номер сети" keeps to 1..255.
    void radioExpandersAndDetectors()
    {
        CompPageFixture f;
        auto *page = f.open<CompositionPage>(Page::CompositionArming);
        auto *radio = f.open<DetectorListPage>(Page::RadioDetectors);
        QPushButton *detectorsButton = linkButton(page, Page::RadioDetectors);
        QPushButton *routersButton = linkButton(page, Page::RadioRouters);
        // With no ГН-4.2 checked, both links and the network fields start disabled.
        QVERIFY(!detectorsButton->isEnabled());
        QVERIFY(!routersButton->isEnabled());
        QVERIFY(!findControl<CommitLineEdit>(page, "gn42Network2")->isEnabled());

        // Checking expanders 2 and 4 enables only their own fields; gn42Network1 stays disabled.
        moduleBox(page, ModuleKind::RadioExpander, 2)->click();
        moduleBox(page, ModuleKind::RadioExpander, 4)->click();
        QVERIFY(detectorsButton->isEnabled() && routersButton->isEnabled());
        QVERIFY(findControl<CommitLineEdit>(page, "gn42Network2")->isEnabled());
        QVERIFY(findControl<QComboBox>(page, "gn42Letter4")->isEnabled());
        QVERIFY(!findControl<CommitLineEdit>(page, "gn42Network1")->isEnabled());
        // The range button on the radio page, with its fields as the page shows them, yields 80
        // detectors. The later steps expect that count to be kept.
        findControl<QPushButton>(radio, "selectRange")->click();
        QCOMPARE(f.workspace.configuration().Composition.RadioDetectors.toList().size(), 80);

        // Field 4 belongs to expander 4, which is RadioExpanders[3] in the zero-based list.
        QLineEdit *network = findControl<CommitLineEdit>(page, "gn42Network4");
        network->setFocus();
        network->selectAll();
        // keyClicks sends 3, 0 and 0 one at a time over the selection. The test expects the field
        // and NetworkNumber to end at 1, so 300 never stands.
        QTest::keyClicks(network, QStringLiteral("300"));
        QCOMPARE(network->text(), QStringLiteral("1"));
        QCOMPARE(f.workspace.configuration().RadioExpanders[3].NetworkNumber, 1);
        network->selectAll();
        QTest::keyClicks(network, QStringLiteral("42"));
        QCOMPARE(f.workspace.configuration().RadioExpanders[3].NetworkNumber, 42);
        network->selectAll();
        // Deleting the whole text leaves "1" in the field, not an empty text.
        QTest::keyClick(network, Qt::Key_Backspace);
        QCOMPARE(network->text(), QStringLiteral("1"));

        // Removing expander 2 while 4 remains keeps all 80 detectors and the links. Removing 4 as
        // well clears them.
        moduleBox(page, ModuleKind::RadioExpander, 2)->click();
        QCOMPARE(f.workspace.configuration().Composition.RadioDetectors.toList().size(), 80);
        QVERIFY(detectorsButton->isEnabled());
        moduleBox(page, ModuleKind::RadioExpander, 4)->click();
        QVERIFY(f.workspace.configuration().Composition.RadioDetectors.isEmpty());
        QVERIFY(!detectorsButton->isEnabled() && !routersButton->isEnabled());
        QVERIFY(!findControl<CommitLineEdit>(page, "gn42Network4")->isEnabled());
        QCheckBox *firstDetector = moduleBox(radio, ModuleKind::RadioDetector, 1);
        QVERIFY(!firstDetector->isChecked() && !firstDetector->isEnabled());
        QCOMPARE(f.compositionNodes(), QStringList{});
    }

    void readerAndLetter()
    {
        CompPageFixture f;
        auto *page = f.open<CompositionPage>(Page::CompositionArming);
        // The reader type combo is disabled until the central reader box is checked, yet it
        // already shows Ольвек-Р.
        QVERIFY(!findControl<QComboBox>(page, "readerType")->isEnabled());
        QCOMPARE(findControl<QComboBox>(page, "readerType")->currentText(), QStringLiteral("Ольвек-Р"));
        moduleBox(page, ModuleKind::CentralReader, 1)->click();
        QVERIFY(findControl<QComboBox>(page, "readerType")->isEnabled());
        QCOMPARE(f.compositionNodes(), QStringList{QStringLiteral("Считыватель ГН-1: ")});
        // The activated signal is emitted directly, as a user's pick would emit it, and index 0
        // must be stored as ReaderType::Universal.
        findControl<QComboBox>(page, "readerType")->activated(0);
        QCOMPARE(f.workspace.configuration().Reader.Type, ReaderType::Universal);

        moduleBox(page, ModuleKind::RadioExpander, 3)->click();
        // setCurrentIndex does not emit activated, so the test emits it too. Index 2 on expander 3
        // is stored as FrequencyLetter 3 in RadioExpanders[2].
        findControl<QComboBox>(page, "gn42Letter3")->setCurrentIndex(2);
        findControl<QComboBox>(page, "gn42Letter3")->activated(2);
        QCOMPARE(f.workspace.configuration().RadioExpanders[2].FrequencyLetter, 3);
    }

    // Page numbers: forward runs 0 to 18 to 24 to 28; back leads from 2 to 0, and from 25 and 27
    // to 18.
    void pageChain_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("target");
        QTest::newRow("0 next") << 0 << "nextPage" << 18;
        QTest::newRow("18 back") << 18 << "previousPage" << 0;
        QTest::newRow("18 next") << 18 << "nextPage" << 24;
        QTest::newRow("24 back") << 24 << "previousPage" << 18;
        QTest::newRow("24 next") << 24 << "nextPage" << 28;
        QTest::newRow("2 back") << 2 << "previousPage" << 0;
        QTest::newRow("25 back") << 25 << "previousPage" << 18;
        QTest::newRow("27 back") << 27 << "previousPage" << 18;
    }
    void pageChain()
    {
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(int, target);
        CompPageFixture f;
        PageWidget *widget = f.open(Page(page));
        auto *b = findControl<QPushButton>(widget, button);
        // The button texts are fixed, checked here so that a button's object name and its arrow
        // text cannot drift apart.
        QCOMPARE(b->text(), button == u"nextPage" ? QStringLiteral("Следующая страница --->")
                                                  : QStringLiteral("<--- Предыдущая страница"));
        b->click();
        QCOMPARE(f.shownPages, QList<Page>{Page(target)});
    }

    // The dialler group is enabled by a ГН-9; its fields fix themselves up
    // on leaving; "Голосовая передача" disables the identifier.
    void diallerSettings()
    {
        CompPageFixture f;
        auto *page = f.open<DiallerCompositionPage>(Page::CompositionDialler);
        // The later steps depend on focus moving between fields, so the page must be the active
        // window first.
        QVERIFY(QTest::qWaitForWindowActive(page));
        QVERIFY(!findControl<QGroupBox>(page, "diallerSettings")->isEnabled());
        moduleBox(page, ModuleKind::Dialler, 2)->click();
        QVERIFY(findControl<QGroupBox>(page, "diallerSettings")->isEnabled());
        QCOMPARE(f.compositionNodes(), QStringList{QStringLiteral("ГН-9: Адрес 2")});

        CommitLineEdit *account = findControl<CommitLineEdit>(page, "diallerAccount");
        account->setFocus();
        account->selectAll();
        // "72" followed by Return is expected to come out as "7211". The field's committed text
        // differs from what was typed, and that final text is what the configuration stores.
        QTest::keyClicks(account, QStringLiteral("72"));
        QTest::keyClick(account, Qt::Key_Return);
        QCOMPARE(account->text(), QStringLiteral("7211"));
        QCOMPARE(f.workspace.configuration().Dialler.Account, QStringLiteral("7211"));

        CommitLineEdit *attempts = findControl<CommitLineEdit>(page, "diallerAttempts");
        attempts->setFocus();
        attempts->selectAll();
        QTest::keyClick(attempts, Qt::Key_Backspace);
        QTest::keyClicks(attempts, QStringLiteral("16")); // the 6 is refused: at most 15
        QCOMPARE(attempts->text(), QStringLiteral("1"));
        // Backspace empties the field; moving focus to diallerSeries is the leave that commits it,
        // and the empty field comes back as 1.
        QTest::keyClick(attempts, Qt::Key_Backspace);
        findControl<CommitLineEdit>(page, "diallerSeries")->setFocus(); // leaving the empty field
        QCOMPARE(attempts->text(), QStringLiteral("1"));
        QCOMPARE(f.workspace.configuration().Dialler.AttemptsPerNumber, 1);

        // keyClicks goes straight to the widget without setting focus. The x is dropped, so only
        // the digits reach Phones[2], the third phone.
        QTest::keyClicks(findControl<CommitLineEdit>(page, "diallerPhone3"), QStringLiteral("8495x1"));
        QCOMPARE(f.workspace.configuration().Dialler.Phones[2], QStringLiteral("84951"));

        // Protocol index 1 disables the account field and index 0 enables it again.
        findControl<QComboBox>(page, "diallerProtocol")->activated(1);
        QVERIFY(!findControl<CommitLineEdit>(page, "diallerAccount")->isEnabled());
        findControl<QComboBox>(page, "diallerProtocol")->activated(0);
        QVERIFY(findControl<CommitLineEdit>(page, "diallerAccount")->isEnabled());

        // Unchecking the only ГН-9 disables the whole settings group again.
        moduleBox(page, ModuleKind::Dialler, 2)->click();
        QVERIFY(!findControl<QGroupBox>(page, "diallerSettings")->isEnabled());
    }
};

// QTEST_MAIN provides main with a QApplication, which these widget tests need.
QTEST_MAIN(CompositionPagesGuiTest)
#include "tst_composition_pages.moc"
