#pragma once

// Relay algorithms (table "Алгоритм ", per-algorithm page) and the relay
// table "Работа реле" that binds relay outputs to algorithms and objects.

#include "common/user_message.h"
#include "editors/cell_traits.h"
#include "editors/grid_view.h"
#include "model/configuration.h"
#include "model/navigation_tree.h"

#include <QVariant>

#include <optional>

// The type change of algorithm n (table drop-down or page radio) with its
// source and event-list cascade and the node "Алгоритм n".
void setAlgorithmType(Configuration &config, NavigationTree &tree, int algorithm, AlgorithmType type);

// Which sources the algorithm's type offers: all three for the event-driven
// types, only "Раздел" for "Сирена" and "Световая инд. по разделам", none
// otherwise.
bool sourceAllowed(AlgorithmType type, EventSource source);
// Choosing a source kind sets only the source; false when the type does not
// offer it.
bool setAlgorithmSource(Configuration &config, int algorithm, EventSource source);

// Algorithm table: "Алгоритм 1".."Алгоритм 16" with type, source and the two
// list cells ("Заполнен"/"Пуст" for the event-driven types, else empty).
GridView algorithmsGrid(const Configuration &config);
QString eventListCellText(const RelayAlgorithm &algorithm, const EventList &list);
// Whether the source cell's drop-down and the lists' "..." button appear.
bool algorithmSourceCellEditable(const RelayAlgorithm &algorithm);
bool algorithmListCellsEditable(const RelayAlgorithm &algorithm);

// Per-algorithm page.
struct AlgorithmView {
    QString caption;                  // "Алгоритм n"
    QList<AlgorithmType> typeChoices; // the six types other than "Не используется"
    AlgorithmType type = AlgorithmType::NotUsed;
    QList<EventSource> sourceChoices; // "Раздел", "Список зон", "Пользователь"
    QList<bool> sourceEnabled;        // parallel to sourceChoices
    EventSource source = EventSource::None;
    bool listsEnabled = false;
    QStringList onList;    // "Включение реле:", "Список пуст" when empty
    QStringList offList;   // "Выключение реле:"
    QString listMenuEntry; // context menu of the lists: "Добавить / Удалить "
};
AlgorithmView algorithmView(const Configuration &config, int algorithm);

// The event-list dialog: the relay ON/OFF lists and the dialler's list of
// events not transmitted. At most 32 events may be checked (the image holds
// 32 per list): the 33rd is refused with a message.
enum class EventListTarget { AlgorithmOn, AlgorithmOff, DiallerExclusion };
struct EventListView {
    EventListTarget target = EventListTarget::AlgorithmOn;
    int algorithm = 0; // 1..16 for the relay lists
    QString title;
    QStringList names;   // the 55 catalogue events
    QList<bool> checked; // parallel to names

    int checkedCount() const;
    // Clicking an event's box. Returns the message shown when the click is
    // refused (the box stays unchecked).
    std::optional<UserMessage> toggle(int index);
    // Checked events in catalogue order.
    EventList checkedEvents() const;
};
// Opens the dialog with the stored events checked; nullopt for a relay list
// of an algorithm whose type has no lists.
std::optional<EventListView> openEventListDialog(const Configuration &config, EventListTarget target,
                                                 int algorithm = 0);
// "Сохранить": the stored list is replaced by the checked events.
void saveEventListDialog(Configuration &config, const EventListView &dialog);
UserMessage eventListFullMessage();

// Relay table "Работа реле": 64 rows of relay, algorithm, object, status.
QStringList relayOutputChoices(); // "Не задан" and the 67 relay names
// Choosing from the relay drop-down (an unset output = "Не задан"): the
// algorithm and object of the row are cleared.
void chooseRelayOutput(Configuration &config, int row, const RelayOutput &output);
// Whether the number fields open: algorithm only with a relay chosen, object
// only with an algorithm that has a source kind.
bool relayAlgorithmFieldAvailable(const Configuration &config, int row);
bool relayObjectFieldAvailable(const Configuration &config, int row);
QString relayAlgorithmFieldCaption();                                  // "  Алгоритм:"
QString relayObjectFieldCaption(const Configuration &config, int row); // "  Раздел:"...
// Algorithm number committed: 1..16 sets it and clears the object; above 16
// the message "Алгоритм не может быть больше 16" and nothing changes; 0
// unsets the algorithm (empty cell, as in a row without one); an empty field
// changes nothing.
UserMessages commitRelayAlgorithm(Configuration &config, int row, const QString &text);
// Opening the object field of a row whose object is empty fills it with 1.
void openRelayObjectField(Configuration &config, int row);
// Object number committed: above 32 for a partition or zone list gives the
// message source kind + " не может быть больше 32"; 0 clears the object.
UserMessages commitRelayObject(Configuration &config, int row, const QString &text);

QString relayAlgorithmCellText(const RelayBinding &binding);
QString relayObjectCellText(const Configuration &config, const RelayBinding &binding);
QString relayStatusText(const Configuration &config, const NavigationTree &tree, const RelayBinding &binding);
GridView relayBindingsGrid(const Configuration &config, const NavigationTree &tree);

// The two grids as the window edits them (rows and columns from 0, data
// cells only). Algorithm table: the type drop-down of the 7 types; for the
// event-driven types the source drop-down of the 3 kinds and the "..." of
// the two lists.
enum AlgorithmsGridColumn { AlgorithmTypeColumn, AlgorithmSourceColumn, AlgorithmOnListColumn, AlgorithmOffListColumn };
CellTraits algorithmsGridTraits(const Configuration &config, int row, int column);
// A drop-down choice (the list position) committed into the type or source
// cell; other cells do nothing.
void commitAlgorithmsGridChoice(Configuration &config, NavigationTree &tree, int row, int column, int choice);
// The list a "..." cell opens.
std::optional<EventListTarget> algorithmsGridListTarget(int column);

// Relay table: the relay drop-down ("Не задан" and the 67 relays), then the
// algorithm and object number fields (digits up to 99, opening on the
// number with the caption before it) where they are available.
enum RelayGridColumn { RelayOutputColumn, RelayAlgorithmColumn, RelayObjectColumn, RelayStatusColumn };
CellTraits relayBindingsGridTraits(const Configuration &config, int row, int column);
// A value committed into a cell: the drop-down's list position or a number
// field's text. Returns the messages the commit gave.
UserMessages commitRelayBindingsCell(Configuration &config, int row, int column, const QVariant &value);
