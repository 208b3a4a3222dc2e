// Sections of the single settings: page "Общие параметры", the dialler ГН-9
// and the ГН-12 settings held in the configuration. One row per setting,
// keyed by its caption.

#include "app/section_parts.h"

#include "editors/composition_pages.h"
#include "editors/general_editor.h"
#include "editors/page_captions.h"
#include "ipunit/network_unit_settings_captions.h"
#include "model/captions.h"

using namespace SectionParts;

namespace {

// Every parameter section has the same two columns, the key "Параметр" and one "Значение" cell.
// Each builder below therefore adds one-cell rows only.
ConfigurationSection parameterSection(const QString &id, const QString &title)
{
    return section(id, title, QStringLiteral("Параметр"), {QStringLiteral("Значение")});
}

// Keys the row by the caption passed through captionKey, so "Время работы, мин:" becomes the row
// "Время работы, мин". The row carries exactly one cell to match the single value column.
void addParameter(ConfigurationSection &s, const QString &caption, const SectionTarget &target, const SectionCell &cell)
{
    addRow(s, captionKey(caption), target, {cell});
}

// Overload for values already rendered as text: wraps them in a plain text cell before adding the
// row.
void addParameter(ConfigurationSection &s, const QString &caption, const SectionTarget &target, const QString &text)
{
    addParameter(s, caption, target, textCell(text));
}

// A flag list of a dialog as members named by its boxes.
SectionCell checkedBoxes(const CheckBoxViews &boxes)
{
    // Members are 1-based box positions, and names are gathered in step with them, so member i is
    // named by the caption of box i. Example: of four boxes, 1 and 3 checked → members {1, 3} and
    // those two captions. With none checked, both lists are empty.
    QList<int> numbers;
    QStringList names;
    for (int i = 0; i < boxes.size(); ++i)
        if (boxes.at(i).checked) {
            numbers << i + 1;
            names << boxes.at(i).caption;
        }
    return namedMemberCell(numbers, names);
}

} // namespace

// Adds one row per timer of the page's timer grid, keyed by its row header with the value from
// column 0, then the siren, keypad and reporting settings. Every row targets the general page.
ConfigurationSection generalSection(const ConfigurationView &view)
{
    const Configuration &c = view.config;
    const GeneralView page = generalView(c);
    const SectionTarget target = pageTarget(Page::General);
    ConfigurationSection s = parameterSection(QStringLiteral("general"), QStringLiteral("Общие параметры"));
    for (int t = 0; t < page.timers.rowCount(); ++t)
        addParameter(s, page.timers.rowHeaders.at(t), target, page.timers.cell(t, 0));
    addParameter(s, PageCaptions::sirenDelay(), target, page.sirenDelay);
    addParameter(s, PageCaptions::sirenRunTime(), target, page.sirenRunTime);
    // Choice settings are indices into caption lists. QStringList::value gives an empty string for
    // an index out of range, so an unknown stored value shows as a blank cell instead of failing.
    addParameter(s, PageCaptions::sirenTriggerLimit(), target,
                 sirenTriggerLimitCaptions().value(page.sirenTriggerLimit));
    addParameter(s, PageCaptions::sirenLowPower(), target, flagText(page.sirenLowPower));
    addParameter(s, PageCaptions::sirenInverse(), target, flagText(page.sirenInverse));
    addParameter(s, PageCaptions::sirenCentralRelayMode(), target,
                 sirenCentralRelayModeCaptions().value(page.sirenCentralRelayMode));
    addParameter(s, PageCaptions::keypadSoundMode(), target, keypadSoundModeCaptions().value(page.keypadSoundMode));
    addParameter(s, PageCaptions::keypadSoundTime(), target, page.keypadSoundTime);
    addParameter(s, PageCaptions::keypadTextOutput(), target, flagText(page.keypadTextOutput));
    // System keypads and sabotage control are check box lists of a dialog. The dialog title is the
    // row key, and the cell names the checked boxes.
    addParameter(s, systemKeypadsDialogTitle(), target, checkedBoxes(systemKeypadBoxes(c)));
    addParameter(s, PageCaptions::armedIndicationAfterReport(), target, flagText(page.armedIndicationAfterReport));
    addParameter(s, sabotageDialogTitle(), target, checkedBoxes(sabotageControlBoxes(c)));
    return s;
}

ConfigurationSection diallerSection(const ConfigurationView &view)
{
    const Configuration &c = view.config;
    const DiallerView page = diallerView(c);
    // Held whether or not a ГН-9 is fitted; its page is the third of the composition.
    const SectionTarget target = pageTarget(Page::CompositionDialler);
    ConfigurationSection s = parameterSection(QStringLiteral("dialler"), page.caption);
    const QString phones = captionKey(PageCaptions::diallerPhones());
    // The phones share one caption, so each entry of the page's phone array gets a numbered key:
    // "<caption> 1", "<caption> 2" and so on.
    for (int n = 1; n <= int(page.phones.size()); ++n)
        addParameter(s, QStringLiteral("%1 %2").arg(phones).arg(n), target, page.phones[size_t(n - 1)]);
    addParameter(s, PageCaptions::diallerProtocol(), target, diallerProtocolCaptions().value(page.protocol));
    addParameter(s, PageCaptions::diallerAccount(), target, page.account);
    addParameter(s, PageCaptions::diallerWaitTone(), target, flagText(page.waitTone));
    addParameter(s, PageCaptions::diallerAttempts(), target, page.attempts);
    addParameter(s, PageCaptions::diallerSeries(), target, page.series);
    addParameter(s, PageCaptions::diallerRetryDelay(), target, retryDelayCaptions().value(page.retryDelay));
    addParameter(s, PageCaptions::diallerDialType(), target, dialTypeCaptions().value(page.dialType));
    // The exclusion list is shown like an algorithm's event list: "Список пуст" when empty, with
    // the events as members.
    addParameter(s, PageCaptions::diallerExclusions(), target, eventListSectionCell(c.Dialler.ExcludedEvents));
    return s;
}

ConfigurationSection networkUnitSection(const ConfigurationView &view)
{
    namespace P = NetworkUnitSettingsCaptions;
    // Reads the settings straight from the configuration rather than from a page view, so numeric
    // fields are turned into text with QString::number below.
    const NetworkUnitSettings &n = view.config.NetworkUnit;
    const SectionTarget target = pageTarget(Page::NetworkUnit);
    ConfigurationSection s = parameterSection(QStringLiteral("networkUnit"), QStringLiteral("ГН-12 (исп.2)"));
    addParameter(s, P::enabledCaption(), target, flagText(n.Enabled));
    addParameter(s, P::centralUnitAddressCaption(), target, QString::number(n.CentralUnitAddress));
    addParameter(s, P::remoteProgrammingCaption(), target, flagText(n.RemoteProgramming));
    addParameter(s, P::modeCaption(), target, networkUnitModeCaptions().value(n.Mode));
    const QString phones = captionKey(P::phonesCaption());
    for (int i = 1; i <= int(n.Phones.size()); ++i)
        addParameter(s, QStringLiteral("%1 %2").arg(phones).arg(i), target, n.Phones[size_t(i - 1)]);
    addParameter(s, P::accountCaption(), target, n.Account);
    addParameter(s, P::attemptsCaption(), target, QString::number(n.Attempts));
    addParameter(s, P::seriesCountCaption(), target, QString::number(n.SeriesCount));
    addParameter(s, P::retryDelayCaption(), target, retryDelayCaptions().value(n.RetryDelay));
    addParameter(s, P::seriesDelayCaption(), target, seriesDelayCaptions().value(n.SeriesDelay));
    addParameter(s, P::testPeriodCaption(), target, testPeriodCaptions().value(n.TestPeriod));
    // Each subscriber line adds two rows, each prefixed with the line's caption and ", ": one for
    // the dial type and one for the wait tone. The dial type enum is cast to int to index its
    // caption list.
    for (int line = 1; line <= int(n.Lines.size()); ++line) {
        const SubscriberLine &l = n.Lines[size_t(line - 1)];
        const QString prefix = P::lineCaption(line) + QStringLiteral(", ");
        addParameter(s, prefix + captionKey(P::dialTypeCaption()), target, dialTypeCaptions().value(int(l.Dial)));
        addParameter(s, prefix + P::waitToneCaption(), target, flagText(l.WaitTone));
    }
    return s;
}
