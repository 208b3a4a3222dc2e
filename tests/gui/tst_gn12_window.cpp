// The "гн-12 ip-дозвон" page in the real window against the unit simulator:
// a fault of the unit or of the line ends with a message and the page back
// at its start, never a page that waits for ever; a malformed station cell
// is refused before anything is sent; the new password is typed twice.

#include "grid/grid_table_model.h"
#include "grid/grid_table_view.h"
#include "ipunit/ip_endpoint.h"
#include "ipunit/network_unit_client.h"
#include "ipunit/network_unit_texts.h"
#include "main_window_fixture.h"
#include "network_unit_controls.h"
#include "network_unit_simulator.h"
#include "pages/network_unit_tcp_page.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

namespace T = NetworkUnitTexts;
using Fault = NetworkUnitSimulator::Fault;

constexpr int WaitMs = 5000;

// The window with a configuration open and page 29 reached from page 28's
// "Следующая страница --->", pointed at the simulator.
struct UnitWindow {
    MainWindowFixture f;
    NetworkUnitSimulator unit;
    NetworkUnitTcpPage *page = nullptr;
    UnitPageControls ui;

    bool start()
    {
        if (!unit.listen() || !f.openFullSample())
            return false;
        f.window->showPage(Page::NetworkUnit);
        QTest::mouseClick(findControl<QPushButton>(f.window->page(Page::NetworkUnit), "nextPageButton"),
                          Qt::LeftButton);
        page = qobject_cast<NetworkUnitTcpPage *>(f.window->page(Page::NetworkUnitTcp));
        if (!page || f.window->currentPage() != Page::NetworkUnitTcp)
            return false;
        ui.page = page;
        ui.addressEdit()->selectAll();
        QTest::keyClicks(ui.addressEdit(), QStringLiteral("127.0.0.1"));
        ui.portEdit()->selectAll();
        QTest::keyClicks(ui.portEdit(), QString::number(unit.port()));
        return true;
    }

    NetworkUnitClient &client() { return f.workspace().networkUnit(); }

    bool load()
    {
        QTest::mouseClick(ui.loadButton(), Qt::LeftButton);
        return QTest::qWaitFor([this]() { return ui.loadButton()->text() == T::storeCaption(); }, WaitMs);
    }

    QString stationText(int row, int column) const
    {
        return ui.stationGrid()->gridModel()->index(row, column).data().toString();
    }

    bool setStation(int row, int column, const QString &text)
    {
        GridTableModel *model = ui.stationGrid()->gridModel();
        return model->setData(model->index(row, column), text);
    }

    // A store that goes through, after what the test did before it. The line
    // keeps the order, so anything the page should not have sent before would
    // stand ahead of this store's requests 7 and 8 in the unit's list.
    bool storeGoesThrough()
    {
        const int before = int(f.script.messages.size());
        f.script.textInputs = {QStringLiteral("1234")};
        QTest::mouseClick(ui.loadButton(), Qt::LeftButton);
        return QTest::qWaitFor([&] { return f.script.messages.size() > before; }, WaitMs)
               && f.script.messages.last().text == T::configurationStored();
    }

    // The page at its start: nothing to wait for, nothing to cancel.
    bool pageIdle() const
    {
        return ui.stateLabel()->text() == T::stateClosed() && ui.loadButton()->text() == T::loadCaption()
               && !ui.cancelButton()->isEnabled() && !ui.waitingLabel()->isVisible() && !ui.routingGroup()->isEnabled()
               && !ui.changePasswordButton()->isEnabled();
    }
};

} // namespace

Q_DECLARE_METATYPE(Fault)

class Gn12WindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One table for the unit: fault x message x what the page shows.
    void faults_data()
    {
        QTest::addColumn<QString>("action"); // load or store
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("textStart");
        QTest::addColumn<QString>("textEnd");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("stationsCleared"); // the page's station cells emptied

        QTest::newRow("reply 5 one byte short") << "load" << Fault::Truncated << 5 << "Ответ ГН-12 не распознан (код 5"
                                                << "Настройки ГН-12 не загружены."
                                                << "Ошибка ..." << true;
        QTest::newRow("the unit drops the line while loading")
            << "load" << Fault::Disconnect << 6 << "ГН-12 закрыл соединение."
            << "Настройки ГН-12 не загружены."
            << "Ошибка ..." << true;
        QTest::newRow("the unit drops the line between the store requests")
            << "store" << Fault::Disconnect << 8 << "ГН-12 закрыл соединение."
            << "Загрузите конфигурацию и сохраните её снова."
            << "Ошибка ..." << false;
        QTest::newRow("a wrong password") << "store" << Fault::None << 0 << "Конфигурация не сохранена. Нет доступа"
                                          << "(неверный пароль)."
                                          << "Ошибка доступа" << false;
    }

    void faults()
    {
        QFETCH(QString, action);
        QFETCH(Fault, fault);
        QFETCH(int, code);
        QFETCH(QString, textStart);
        QFETCH(QString, textEnd);
        QFETCH(QString, title);
        QFETCH(bool, stationsCleared);
        UnitWindow w;
        QVERIFY(w.start());
        Gn12::StationTable stations{};
        stations[0] = IpEndpoint{{10, 0, 0, 1}, 5000};
        w.unit.setStations(stations);
        if (action == QLatin1String("store")) {
            QVERIFY(w.load());
            QVERIFY(w.setStation(0, 1, QStringLiteral("10.0.0.2:5001")));
            w.f.script.textInputs = {fault == Fault::None ? QStringLiteral("wrong") : QStringLiteral("1234")};
        }
        if (fault != Fault::None)
            w.unit.injectFault(fault, code);
        QTest::mouseClick(w.ui.loadButton(), Qt::LeftButton);

        QTRY_COMPARE_WITH_TIMEOUT(w.f.script.messages.size(), 1, WaitMs);
        const UserMessage &m = w.f.script.messages.first();
        QCOMPARE(m.title, title);
        QVERIFY2(m.text.startsWith(textStart) && m.text.endsWith(textEnd), qPrintable(m.text));
        QTRY_VERIFY(w.pageIdle());
        QCOMPARE(w.stationText(0, 0).isEmpty(), stationsCleared);
    }

    // While the unit works on a store the page says it waits, and "Отмена"
    // cuts it short with a word on what the unit kept.
    void waitingAndCancel()
    {
        UnitWindow w;
        QVERIFY(w.start());
        QVERIFY(w.load());
        QVERIFY(!w.ui.waitingLabel()->isVisible());
        QVERIFY(w.ui.cancelButton()->isEnabled()); // connected: available throughout
        w.unit.injectFault(Fault::Silence, 8);
        w.f.script.textInputs = {QStringLiteral("1234")};
        QTest::mouseClick(w.ui.loadButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.unit.requestCodes().endsWith(8), WaitMs);
        QTRY_VERIFY(w.ui.waitingLabel()->isVisible());
        QCOMPARE(w.ui.waitingLabel()->text(), QStringLiteral("Ожидание ответа ГН-12... (до 15 с)"));
        QVERIFY(w.ui.cancelButton()->isEnabled());
        QTest::mouseClick(w.ui.cancelButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(w.f.script.messages.size(), 1, WaitMs);
        QVERIFY2(w.f.script.messages.first().text.contains(QStringLiteral("Конфигурация сохранена не полностью")),
                 qPrintable(w.f.script.messages.first().text));
        QTRY_VERIFY(w.pageIdle());
    }

    void malformedStationCellIsRefused()
    {
        UnitWindow w;
        QVERIFY(w.start());
        QVERIFY(w.load());
        const Gn12::StationTable before = w.unit.stations();
        QVERIFY(w.setStation(1, 0, QStringLiteral("10,0,0,3:5002")));
        w.f.script.textInputs = {QStringLiteral("1234")};
        QTest::mouseClick(w.ui.loadButton(), Qt::LeftButton);
        QTRY_COMPARE(w.f.script.messages.size(), 1); // queued from the client
        QCOMPARE(w.f.script.messages.first(),
                 infoMessage(QStringLiteral("IP2, Основной IP-адрес: \"10,0,0,3:5002\" не является адресом станции "
                                            "вида A.B.C.D:PORT."),
                             T::inputErrorTitle()));
        QCOMPARE(w.unit.stations(), before);
        QCOMPARE(w.ui.loadButton()->text(), T::storeCaption()); // still loaded, to correct the cell

        // Corrected, it is stored; nothing of the refused store reached the unit.
        QVERIFY(w.setStation(1, 0, QStringLiteral("10.0.0.3:5002")));
        QVERIFY(w.storeGoesThrough());
        QCOMPARE(w.unit.requestCodes(), (QList<int>{1, 5, 6, 7, 8}));
        QCOMPARE(formatStationCell(w.unit.stations()[3]), QStringLiteral("10.0.0.3:5002"));
    }

    void newPasswordTypedTwice_data()
    {
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<bool>("changed");
        QTest::newRow("the same twice") << "5678" << true;
        QTest::newRow("a typing error") << "5687" << false;
    }

    void newPasswordTypedTwice()
    {
        QFETCH(QString, repeat);
        QFETCH(bool, changed);
        UnitWindow w;
        QVERIFY(w.start());
        QVERIFY(w.load());
        const QByteArray before = w.unit.passwordField();
        w.f.script.textInputs = {QStringLiteral("1234"), QStringLiteral("5678"), repeat};
        QTest::mouseClick(w.ui.changePasswordButton(), Qt::LeftButton);
        QCOMPARE(w.f.script.textInputTitles, QStringList(3, T::passwordChangePromptTitle()));
        QTRY_COMPARE_WITH_TIMEOUT(w.f.script.messages.size(), 1, WaitMs);
        if (changed) {
            QCOMPARE(w.f.script.messages.first().text, T::passwordChanged());
            QCOMPARE(w.unit.passwordField(), Gn12::passwordField(QStringLiteral("5678")));
            // The connection stays, and the page no longer waits.
            QTRY_VERIFY(!w.ui.waitingLabel()->isVisible());
            QCOMPARE(w.ui.loadButton()->text(), T::storeCaption());
        } else {
            QCOMPARE(w.f.script.messages.first(), infoMessage(T::passwordsDiffer(), T::inputErrorTitle()));
            // Nothing was sent: a store made next is the unit's next request.
            QVERIFY(w.storeGoesThrough());
            QCOMPARE(w.unit.requestCodes(), (QList<int>{1, 5, 6, 7, 8}));
            QCOMPARE(w.unit.passwordField(), before);
        }
    }
};

QTEST_MAIN(Gn12WindowTest)
#include "tst_gn12_window.moc"
